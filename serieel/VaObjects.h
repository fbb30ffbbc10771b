// VaObjects: system objects of the serial component: an owned handle, waitable
// events and the component's lock. On Linux a waitable event is an eventfd: it can be polled
// together with the serial device, which is what the event thread needs.
#pragma once

#include <mutex>

// Owns one system handle (a file descriptor) and the error of a failed creation.
class TVaHandleObject {
public:
    TVaHandleObject() = default;
    virtual ~TVaHandleObject();
    TVaHandleObject(const TVaHandleObject&) = delete;
    TVaHandleObject& operator=(const TVaHandleObject&) = delete;

    [[nodiscard]] int Handle() const { return handle_; }
    [[nodiscard]] int LastError() const { return lastError_; }

protected:
    int handle_ = -1;
    int lastError_ = 0;
};

// A waitable event.
class TVaEvent : public TVaHandleObject {
public:
    TVaEvent();
    void SetEvent();
    void ResetEvent();
};

// A manual-reset event, created not signalled: it stays signalled until ResetEvent.
class TVaWaitEvent : public TVaEvent {
public:
    TVaWaitEvent() = default;
};

// The component's lock, with enter and leave. Recursive, because a failed write runs
// CheckLineErrors, which takes the lock again.
class TVaCriticalSection {
public:
    void Enter() { mutex_.lock(); }
    void Leave() { mutex_.unlock(); }

    class Guard {
    public:
        explicit Guard(TVaCriticalSection& cs) : cs_(cs) { cs_.Enter(); }
        ~Guard() { cs_.Leave(); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        TVaCriticalSection& cs_;
    };

private:
    std::recursive_mutex mutex_;
};
