#pragma once
// The Qt core a radio command runs its transfers in: the command's own QCoreApplication,
// unless the caller (a test, the editor) already has one.

#include <memory>

class QCoreApplication;

namespace cli {

class QtKern {
public:
    QtKern();
    ~QtKern();
    QtKern(const QtKern&) = delete;
    QtKern& operator=(const QtKern&) = delete;

private:
    std::unique_ptr<QCoreApplication> app_;
};

}  // namespace cli
