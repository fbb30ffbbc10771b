/*
 * Implements the owned handle and the waitable event as a non-blocking eventfd: SetEvent adds one
 * to its counter, ResetEvent reads the counter back to zero, and both do nothing when creation
 * failed.
 */
#include "VaObjects.h"

#include <cerrno>
#include <cstdint>

#include <sys/eventfd.h>
#include <unistd.h>

TVaHandleObject::~TVaHandleObject() {
    if (handle_ >= 0) ::close(handle_);
}

TVaEvent::TVaEvent() {
    handle_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (handle_ < 0) lastError_ = errno;
}

void TVaEvent::SetEvent() {
    if (handle_ < 0) return;
    const std::uint64_t one = 1;
    // A full counter (never reached in practice) still leaves the event signalled.
    while (::write(handle_, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void TVaEvent::ResetEvent() {
    if (handle_ < 0) return;
    std::uint64_t value;
    // Reading an eventfd empties its counter; on an event that is not set, EFD_NONBLOCK makes the
    // read fail at once with EAGAIN rather than wait.
    while (::read(handle_, &value, sizeof value) < 0 && errno == EINTR) {
    }
}
