#pragma once
// The Qt core the transfer engine runs in: a command's own QCoreApplication, unless the caller
// (a test, the editor) already has one. Made only by the commands that talk to a radio.

#include <memory>

#include <QCoreApplication>

namespace cli {

class QtKern {
public:
    QtKern() {
        if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc_, argv_);
    }

private:
    static inline int argc_ = 1;
    static inline char naam_[] = "korvain9-cli";
    static inline char* argv_[] = {naam_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
};

}  // namespace cli
