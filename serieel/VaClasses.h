// VaClasses: the bases of the serial component: the component base on the toolkit's
// QObject, the persistent settings group with its update counter and change notification, and
// the exception class raised for every failure of the port.
#pragma once

#include <QObject>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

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

// What failed, one per fixed text of VaConst (a write that gave up on a line that stood still
// has a kind of its own; its text is the write error's with ETIMEDOUT).
enum class TVaErrorKind {
    Other,         // a text of the owner's own (a handler that raised it)
    InvalidPort,   // the device does not exist
    OpenFailed,    // the device exists but could not be opened
    PortIsOpen,    // a setting that cannot change while the port is open
    LineSettings,  // the line settings were refused
    Buffers,
    Timeouts,
    EventMask,  // the port could not be watched
    Write,
    WriteTimeout,  // the line stood still for the write time-out
    Read,
    Statistics,
};

// A failure of the port as a value: its kind, the error number, the port number and the device,
// and the component's own text of it, the one its message boxes show.
struct TVaError {
    TVaErrorKind kind = TVaErrorKind::Other;
    int code = 0;         // the errno; 0 when the kind has none
    int portNum = 0;      // the COM number the device name was made from
    std::string device;   // the device path, when one was known
    bool hangup = false;  // the device was gone when it failed (adapter pulled out)
    std::string text;     // the component's text

    // The error of `kind` with its fixed text filled in (`text` is used for Other only).
    [[nodiscard]] static TVaError Make(TVaErrorKind kind, int code = 0, int portNum = 0,
                                       std::string device = {}, std::string text = {});
};

// Raised for every failure of the port, with one of the texts of VaConst filled in and the
// failure as a value beside it.
// It derives from std::runtime_error (the toolkit's exception base for this program), so the
// application's general error handler shows what() in its message box.
class EVaCommError : public std::runtime_error {
public:
    explicit EVaCommError(const std::string& message)
        : EVaCommError(TVaError::Make(TVaErrorKind::Other, 0, 0, {}, message)) {}
    explicit EVaCommError(TVaError error)
        : std::runtime_error(error.text), error_(std::move(error)) {}
    [[nodiscard]] const TVaError& Error() const { return error_; }

private:
    TVaError error_;
};
