// VaClasses: the bases of the serial component: the component base on the toolkit's
// QObject, the persistent settings group with its update counter and change notification, and
// the exception class raised for every failure of the port.
#pragma once

#include <QObject>

#include <functional>
#include <stdexcept>
#include <string>

// Base of the serial component; adds nothing to the toolkit's component base.
class TVaComponent : public QObject {
    Q_OBJECT
public:
    explicit TVaComponent(QObject* owner = nullptr) : QObject(owner) {}
};

// A settings group owned by a component: an update counter, the owner and a change
// notification that the owner installs. Changed() notifies unless the counter is above zero.
class TVaPersistent {
public:
    explicit TVaPersistent(QObject* owner = nullptr) : owner_(owner) {}
    virtual ~TVaPersistent() = default;
    TVaPersistent(const TVaPersistent&) = delete;
    TVaPersistent& operator=(const TVaPersistent&) = delete;

    // Copies the values of another group of the same class (the toolkit's Assign).
    virtual void Assign(const TVaPersistent& source) = 0;

    void BeginUpdate() { ++updateCount_; }
    void EndUpdate() {
        if (updateCount_ > 0) --updateCount_;
    }
    [[nodiscard]] int UpdateCount() const { return updateCount_; }
    [[nodiscard]] QObject* Owner() const { return owner_; }

    std::function<void()> OnChange;

protected:
    void Changed() {
        if (updateCount_ == 0 && OnChange) OnChange();
    }

private:
    int updateCount_ = 0;
    QObject* owner_;
};

// Raised for every failure of the port, with one of the texts of VaConst filled in.
// It derives from std::runtime_error (the toolkit's exception base for this program), so the
// application's general error handler shows what() in its message box.
class EVaCommError : public std::runtime_error {
public:
    explicit EVaCommError(const std::string& message) : std::runtime_error(message) {}
};
