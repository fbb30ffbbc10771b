#include "VaComm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "VaConst.h"
#include "VaUtils.h"

using namespace VaEv;

std::uint32_t VaEventMask(TVaCommEvents events) {
    static const std::uint32_t bits[] = {EV_BREAK,    EV_CTS,    EV_DSR,     EV_ERR,    EV_RING,
                                         EV_RLSD,     EV_RXCHAR, EV_TXEMPTY, EV_RXFLAG, EV_PERR,
                                         EV_RX80FULL, EV_EVENT1, EV_EVENT2};
    std::uint32_t mask = 0;
    for (int e = ceBreak; e <= ceEvent2; ++e)
        if (events.Contains(static_cast<TVaCommEvent>(e))) mask |= bits[e];
    return mask;
}

// ---- Shared state between the component and its event threads ----------------------------

// Lets an event thread reach the component while the component lives: the destructor clears
// `owner` under the mutex, and a thread posts only under it.
struct TVaCommAnchor {
    std::mutex mutex;
    TVaCustomComm* owner = nullptr;
};

// One event thread's terminated mark and its wait events. The component and the thread each
// hold it, so closing can mark and wake a thread that may already have ended.
struct TVaCommThreadControl {
    std::atomic<bool> terminated{false};
    TVaWaitEvent wake;     // the thread's own wait event: signalled when the port closes
    TVaWaitEvent txEmpty;  // signalled by WriteBytes when the output queue became empty
    bool watchTxEmpty = false;
    void Terminate() {
        terminated.store(true);
        wake.SetEvent();
    }
};

namespace {

// The hand-over: posted to the GUI thread; the thread waits until it has been handled. The
// event's destruction (after it ran, or when Qt discards it because its receiver is being
// destroyed) releases the waiting thread.
class TVaHandOverEvent : public QEvent {
public:
    static QEvent::Type Kind() {
        static const int kind = QEvent::registerEventType();
        return static_cast<QEvent::Type>(kind);
    }
    TVaHandOverEvent(std::uint32_t bits, std::shared_ptr<TVaWaitEvent> done)
        : QEvent(Kind()), bits(bits), done_(std::move(done)) {}
    ~TVaHandOverEvent() override { done_->SetEvent(); }
    const std::uint32_t bits;

private:
    std::shared_ptr<TVaWaitEvent> done_;
};

}  // namespace

// ---- The event thread ----------------------------------------------------------------------

// Waits for line events on its own duplicate of the device descriptor (so that closing or
// reusing the component's descriptor can never affect it) and hands each one over. It reads
// none of the component's settings after its creation, and frees itself when it ends.
class TVaCommThread : public QThread {
public:
    TVaCommThread(std::shared_ptr<TVaCommAnchor> anchor,
                  std::shared_ptr<TVaCommThreadControl> control, int deviceFd, std::uint32_t mask,
                  int readSize, const TVaLineCounters* counters)
        : anchor_(std::move(anchor)),
          control_(std::move(control)),
          fd_(deviceFd),
          mask_(mask),
          readSize_(readSize),
          haveCounters_(counters != nullptr) {
        if (counters) counters_ = *counters;
    }
    ~TVaCommThread() override {
        if (fd_ >= 0) ::close(fd_);
    }

protected:
    void run() override;

private:
    void HandOver(std::uint32_t bits);

    std::shared_ptr<TVaCommAnchor> anchor_;
    std::shared_ptr<TVaCommThreadControl> control_;
    int fd_;
    const std::uint32_t mask_;
    const int readSize_;
    const bool haveCounters_;
    TVaLineCounters counters_;     // the line counters at opening, then at the last wait
    std::uint32_t eventBits_ = 0;  // the event bits of the last wait
};

void TVaCommThread::run() {
    TVaDeviceWaiter waiter(fd_);
    if (waiter.Error() || waiter.AddEventFd(control_->wake.Handle(), 0) ||
        waiter.AddEventFd(control_->txEmpty.Handle(), 1)) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    TVaSerialIoctls& io = VaIoctls();
    TVaLineCounters& last = counters_;
    const bool counters = haveCounters_;
    // Modem-line changes do not wake a poll; with counters they are looked at every 100 ms,
    // and only when such events are monitored (not in this program).
    const bool watchModem = counters && (mask_ & (EV_CTS | EV_DSR | EV_RING | EV_RLSD));

    while (!control_->terminated.load()) {
        eventBits_ = 0;
        const TVaDeviceWaiter::Result r = waiter.Wait(watchModem ? 100 : -1);
        if (control_->terminated.load()) break;
        if (r.error) {
            if (r.error == EINTR) continue;
            break;  // a wait that cannot be made at all ends the thread instead of spinning
        }
        bool gone = r.hangup;
        if (r.fired & 2u) {
            control_->txEmpty.ResetEvent();
            eventBits_ |= EV_TXEMPTY;
        }
        if (r.rx && !gone) {
            int count = 0;
            const int rc = VaInputCount(fd_, count);
            if (rc != 0) {
                gone = true;
            } else if (count > 0) {
                eventBits_ |= EV_RXCHAR;
                if (readSize_ > 0 && count >= readSize_ - readSize_ / 5) eventBits_ |= EV_RX80FULL;
            }
        }
        if (counters && !gone) {
            TVaLineCounters now;
            const int rc = io.LineCounters(fd_, now);
            if (rc == 0) {
                const int errors = VaLineErrorBits(last, now);
                if (errors & ~VaCe::CE_BREAK) eventBits_ |= EV_ERR;
                if (errors & VaCe::CE_BREAK) eventBits_ |= EV_BREAK;
                if (now.cts != last.cts) eventBits_ |= EV_CTS;
                if (now.dsr != last.dsr) eventBits_ |= EV_DSR;
                if (now.rng != last.rng) eventBits_ |= EV_RING;
                if (now.dcd != last.dcd) eventBits_ |= EV_RLSD;
                last = now;
            } else if (VaClassifyIoctl(rc) == TVaIoctlVerdict::Failed) {
                gone = true;
            }
        }
        eventBits_ &= mask_;
        // The owner is told once that the device is gone, whatever the mask.
        if (gone) eventBits_ |= EV_HANGUP;
        if (eventBits_) HandOver(eventBits_);
        // A device that is gone (adapter pulled out, other end of a pty closed) ends the
        // waiting once; the component's later operations fail with their usual texts.
        if (gone) break;
    }
    ::close(fd_);
    fd_ = -1;
}

void TVaCommThread::HandOver(std::uint32_t bits) {
    // The terminated mark is checked before every hand-over, and again under the anchor's
    // mutex so that nothing is posted to a component that is being destroyed.
    if (control_->terminated.load()) return;
    auto done = std::make_shared<TVaWaitEvent>();
    {
        std::lock_guard<std::mutex> lock(anchor_->mutex);
        if (control_->terminated.load() || !anchor_->owner) return;
        QCoreApplication::postEvent(anchor_->owner, new TVaHandOverEvent(bits, done));
    }
    // Wait until the GUI thread has run it, or until the port closes: closing never waits for
    // this thread, so the thread must not wait for a GUI thread that is closing the port.
    pollfd p[2] = {{done->Handle(), POLLIN, 0}, {control_->wake.Handle(), POLLIN, 0}};
    for (;;) {
        const int r = ::poll(p, 2, -1);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0 || p[1].revents || p[0].revents) return;
    }
}

// ---- The component -------------------------------------------------------------------------

TVaCustomComm::TVaCustomComm(QObject* owner)
    : TVaComponent(owner),
      deviceName_(VaConst::sDefaultDeviceName),
      eventChars_(std::make_unique<TVaEventChars>(this)),
      buffers_(std::make_unique<TVaBuffers>(this)),
      anchor_(std::make_shared<TVaCommAnchor>()) {
    anchor_->owner = this;
    buffers_->OnChange = [this] { BuffersChanged(); };
    eventChars_->OnChange = [this] { EventCharsChanged(); };
}

TVaCustomComm::~TVaCustomComm() {
    destroying_ = true;
    try {
        ClosePort();
    } catch (...) {
    }
    {
        std::lock_guard<std::mutex> lock(anchor_->mutex);
        anchor_->owner = nullptr;
    }
    // QObject's destructor discards hand-overs still posted to the component, which releases
    // their waiting threads.
}

void TVaCustomComm::RaiseIoError(TVaErrorKind kind, int code) {
    TVaError e = TVaError::Make(kind, code, portNum_, devicePath_);
    e.hangup = IsOpen() && DeviceGone();
    throw EVaCommError(std::move(e));
}

void TVaCustomComm::RaisePortIsOpen() const {
    throw EVaCommError(TVaError::Make(TVaErrorKind::PortIsOpen, 0, portNum_, devicePath_));
}

// ---- Opening and closing ----

void TVaCustomComm::OpenPort() {
    if (IsOpen()) RaisePortIsOpen();
    CreateHandle();
    try {
        ApplyLineSettings();
        ApplyQueueSizes();
        // Time-outs: O_NONBLOCK with VMIN 1 / VTIME 0 already makes a read return at once with
        // whatever is waiting, and the driver has no write time-out; nothing can be refused.
        // Bytes left from an earlier user of the device are not ours: start with empty queues.
        ::tcflush(fd_, TCIOFLUSH);
        haveCounters_ = VaIoctls().LineCounters(fd_, counters_) == 0;
        int queued = 0;
        outputQueue_ = !VaIoctls().IsPseudoTerminal(fd_) &&
                       VaClassifyIoctl(VaIoctls().OutputQueue(fd_, queued)) == TVaIoctlVerdict::Ok;
        if (VaEventMask(monitorEvents_) != 0) CreateThread();
    } catch (...) {
        VaCloseDevice(fd_);
        fd_ = -1;
        thread_.reset();
        throw;
    }
    if (OnOpen) VaGuarded([&] { OnOpen(this); });
}

void TVaCustomComm::CreateHandle() {
    const std::string name = VaFormat(deviceName_, portNum_);
    int error = 0;
    const std::string path = VaResolveDeviceName(name);
    openPath_.clear();
    const int fd = VaOpenDevice(path, error);
    if (fd < 0) {
        openPath_ = path;
        throw EVaCommError(TVaError::Make(
            VaIsMissingDeviceError(error) ? TVaErrorKind::InvalidPort : TVaErrorKind::OpenFailed,
            error, portNum_, path));
    }
    devicePath_ = path;
    fd_ = fd;
}

void TVaCustomComm::CreateThread() {
    const int dup = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (dup < 0) RaiseIoError(TVaErrorKind::EventMask, errno);
    auto control = std::make_shared<TVaCommThreadControl>();
    if (control->wake.Handle() < 0 || control->txEmpty.Handle() < 0) {
        ::close(dup);
        RaiseIoError(TVaErrorKind::EventMask, control->wake.LastError()
                                                  ? control->wake.LastError()
                                                  : control->txEmpty.LastError());
    }
    control->watchTxEmpty = monitorEvents_.Contains(ceTxEmpty);
    // The thread compares the line counters with those at opening, so that nothing that
    // happens before it first runs is missed.
    auto* thread = new TVaCommThread(anchor_, control, dup, VaEventMask(monitorEvents_),
                                     buffers_->ReadSize(), haveCounters_ ? &counters_ : nullptr);
    // Created suspended, set to free itself when it ends, then started at normal priority.
    // It is freed by the application's thread, which outlives every owner: a port opened on a
    // thread of its own (one radio of a fleet run) may see that thread end first.
    if (QCoreApplication* app = QCoreApplication::instance()) thread->moveToThread(app->thread());
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread_ = control;
    thread->start(QThread::NormalPriority);
}

void TVaCustomComm::ClosePort() {
    if (!IsOpen()) return;
    if (thread_) {
        thread_->Terminate();  // closing never waits for the thread
        thread_.reset();
    }
    VaCloseDevice(fd_);
    fd_ = -1;
    if (!destroying_ && OnClose) OnClose(this);
}

// ---- Line settings ----

TVaLineSettings TVaCustomComm::BuildLineSettings() const {
    TVaLineSettings d;  // filled from zero
    d.BaudRate = VaBaudValue(baudrate_);
    d.ByteSize = 4 + static_cast<int>(databits_);
    d.Parity = parity_;
    d.StopBits = stopbits_;
    d.XonChar = eventChars_->XonChar();
    d.XoffChar = eventChars_->XoffChar();
    d.ErrorChar = eventChars_->ErrorChar();
    d.EvtChar = eventChars_->EventChar();
    d.EofChar = 0;
    d.XonLim = buffers_->ReadSize() / 4;
    d.XoffLim = buffers_->ReadSize() / 4;
    d.fBinary = true;
    d.fAbortOnError = true;
    switch (flowControl_) {
        case fcNone:
            break;
        case fcXonXoff:
            d.fOutX = true;
            d.fInX = true;
            break;
        case fcRtsCts:
            d.fOutxCtsFlow = true;
            d.fRtsControl = TVaLineSettings::RTS_CONTROL_HANDSHAKE;
            break;
        case fcDtrDsr:
            d.fOutxDsrFlow = true;
            d.fDtrControl = TVaLineSettings::DTR_CONTROL_HANDSHAKE;
            break;
    }
    if (flowControl_ != fcDtrDsr)
        d.fDtrControl = static_cast<TVaLineSettings::DtrMode>(dtrControl_);
    if (flowControl_ != fcRtsCts)
        d.fRtsControl = static_cast<TVaLineSettings::RtsMode>(rtsControl_);
    d.fTXContinueOnXoff = options_.Contains(coContinueOnXOff);
    d.fErrorChar = options_.Contains(coErrorChar);
    d.fNull = options_.Contains(coNullStrip);
    d.fParity = options_.Contains(coParityCheck);
    d.fDsrSensitivity = options_.Contains(coDsrSensitivity);
    return d;
}

void TVaCustomComm::ApplyLineSettings() {
    if (!IsOpen()) return;
    const TVaLineSettings d = BuildLineSettings();
    if (const int e = VaApplyLineSettings(fd_, d)) RaiseIoError(TVaErrorKind::LineSettings, e);
    baudValue_ = d.BaudRate;
}

void TVaCustomComm::ApplyQueueSizes() {
    // Linux sizes a tty's queues itself; ReadSize still sets the XON/XOFF limits of the record
    // and the RX80FULL mark. Nothing here can be refused.
}

void TVaCustomComm::BuffersChanged() {
    if (!IsOpen()) return;
    ApplyQueueSizes();
    ApplyLineSettings();
}

void TVaCustomComm::EventCharsChanged() {
    if (IsOpen()) ApplyLineSettings();
}

// ---- Setters that refuse while open ----

void TVaCustomComm::SetPortNum(TVaPortInt v) {
    if (v == portNum_) return;
    if (IsOpen()) RaisePortIsOpen();
    portNum_ = v;
}

void TVaCustomComm::SetMonitorEvents(TVaCommEvents v) {
    if (v == monitorEvents_) return;
    if (IsOpen()) RaisePortIsOpen();
    monitorEvents_ = v;
}

// ---- Line status ----

int TVaCustomComm::FetchLineStatus(int* queueCount) {
    TVaCriticalSection::Guard guard(lock_);
    int count = 0;
    if (const int e = VaInputCount(fd_, count)) RaiseIoError(TVaErrorKind::Statistics, e);
    int errors = 0;
    TVaLineCounters now;
    const int rc = VaIoctls().LineCounters(fd_, now);
    switch (VaClassifyIoctl(rc)) {
        case TVaIoctlVerdict::Ok:
            if (haveCounters_) errors = VaLineErrorBits(counters_, now);
            counters_ = now;  // fetching clears the bits
            haveCounters_ = true;
            break;
        case TVaIoctlVerdict::Unsupported:  // a driver without counters reports no errors
            break;
        case TVaIoctlVerdict::Failed:
            RaiseIoError(TVaErrorKind::Statistics, rc);
    }
    if (queueCount) *queueCount = count;
    return errors;
}

std::int32_t TVaCustomComm::WaitingCount() {
    if (!IsOpen()) return 0;
    int count = 0;
    FetchLineStatus(&count);  // the error bits are discarded here
    return count;
}

bool TVaCustomComm::CheckLineErrors() {
    if (!IsOpen()) return false;
    const int errors = FetchLineStatus(nullptr);
    if (errors && OnError) VaGuarded([&] { OnError(this, errors); });
    return errors != 0;
}

// A failed read or write is explained by a line error when CheckLineErrors finds one; a line
// status that cannot be fetched explains nothing (the read or write error is then reported).
bool TVaCustomComm::LineErrorsExplainFailure() {
    try {
        return CheckLineErrors();
    } catch (const EVaCommError&) {
        return false;
    }
}

// ---- Writing and reading ----

int TVaCustomComm::WriteBytes(const void* data, int count) {
    TVaCriticalSection::Guard guard(lock_);
    int error = 0;
    if (!IsOpen()) {
        error = EBADF;  // what the platform says for an invalid handle
    } else if (count > 0 && !data) {
        error = EFAULT;
    }
    // The write gives up only on a line that stands still: as long as the driver takes bytes
    // or its output queue shrinks, WriteTimeout counts from that moment again. At 2400 baud a
    // full queue takes many seconds to drain, and a slow line is no stalled one.
    using Clock = std::chrono::steady_clock;
    const auto timeout = std::chrono::milliseconds(buffers_->WriteTimeout());
    auto deadline = Clock::now() + timeout;
    const auto moved = [&] { deadline = Clock::now() + timeout; };
    const auto remainingMs = [&]() -> int {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        return left.count() > 0 ? static_cast<int>(left.count()) : 0;
    };
    const bool toggle = rtsControl_ == rtsToggle && flowControl_ != fcRtsCts;
    if (!error && toggle) error = VaSetRts(fd_, true);

    const auto* p = static_cast<const std::uint8_t*>(data);
    int written = 0;
    while (!error && written < count) {
        const ssize_t n = ::write(fd_, p + written, static_cast<std::size_t>(count - written));
        if (n > 0) {
            written += static_cast<int>(n);
            moved();
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The driver's queue is full: wait for room while the line moves.
            pollfd pf{fd_, POLLOUT, 0};
            const int left = remainingMs();
            if (left == 0) return 0;  // the line stood still for WriteTimeout: the result is 0
            const int r = ::poll(&pf, 1, left);
            if (r == 0) return 0;
            if (r < 0 && errno != EINTR) error = errno;
        } else {
            error = n < 0 ? errno : EIO;
        }
    }
    // Return only when the bytes have left the driver, so that the line paces the caller and
    // closing the port never cuts the stream short.
    int before = -1;
    while (!error) {
        int queued = 0;
        const int rc = VaIoctls().OutputQueue(fd_, queued);
        const TVaIoctlVerdict v = VaClassifyIoctl(rc);
        if (v == TVaIoctlVerdict::Failed) {
            error = rc;
            break;
        }
        if (v == TVaIoctlVerdict::Unsupported || queued <= 0) break;
        if (before >= 0 && queued < before) moved();
        before = queued;
        const int left = remainingMs();
        if (left == 0) return 0;
        // Sleep about as long as the queued bytes take on the line (10 bit times each).
        const long long us = std::max<long long>(
            500, std::min<long long>(100000, 10000000LL * queued / std::max(baudValue_, 1)));
        std::this_thread::sleep_for(
            std::min(std::chrono::microseconds(us), std::chrono::microseconds(left * 1000LL)));
    }
    if (error) {
        if (!LineErrorsExplainFailure()) RaiseIoError(TVaErrorKind::Write, error);
        return 0;
    }
    if (toggle) (void)VaSetRts(fd_, false);
    if (thread_ && thread_->watchTxEmpty && count > 0) thread_->txEmpty.SetEvent();
    return written;
}

int TVaCustomComm::ReadBytes(void* buffer, int count) {
    TVaCriticalSection::Guard guard(lock_);
    int error = 0;
    if (!IsOpen())
        error = EBADF;
    else if (count > 0 && !buffer)
        error = EFAULT;
    auto* p = static_cast<std::uint8_t*>(buffer);
    int got = 0;
    while (!error && got < count) {
        const ssize_t n = ::read(fd_, p + got, static_cast<std::size_t>(count - got));
        if (n > 0) {
            got += static_cast<int>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;  // the read returns at once with what was there
        } else {
            // With VMIN 1 a read of 0 bytes means the device is gone.
            if (got > 0) break;
            error = n < 0 ? errno : EIO;
        }
    }
    if (error) {
        if (!LineErrorsExplainFailure()) RaiseIoError(TVaErrorKind::Read, error);
        return 0;
    }
    if (options_.Contains(coNullStrip)) got = static_cast<int>(std::remove(p, p + got, 0) - p);
    return got;
}

QByteArray TVaCustomComm::ReadWaiting() {
    const int count = WaitingCount();
    if (count <= 0) return {};
    QByteArray bytes(count, Qt::Uninitialized);
    const int n = ReadBytes(bytes.data(), count);
    bytes.resize(n);
    return bytes;
}

// ---- Dispatch (on the GUI thread) ----

bool TVaCustomComm::event(QEvent* e) {
    if (e->type() != TVaHandOverEvent::Kind()) return TVaComponent::event(e);
    const auto* h = static_cast<TVaHandOverEvent*>(e);
    VaGuarded([&] { MethodDispatch(h->bits); });
    return true;
}

void TVaCustomComm::MethodDispatch(std::uint32_t bits) {
    if (bits & EV_RXCHAR) {
        DoRxCharDispatch();
        bits &= ~EV_RXCHAR;
    }
    if (bits) DoEventDispatch(bits);
}

void TVaCustomComm::DoRxCharDispatch() {
    try {
        const int count = WaitingCount();
        if (count > 0 && OnRxChar) OnRxChar(this, count);
    } catch (const EVaCommError&) {
        // The device went away between the bytes' arrival and their dispatch, so asking for
        // them failed. Its hang-up tells the owner, once; an error about the asking would be a
        // second message for the same event.
        if (!DeviceGone()) throw;
    }
}

void TVaCustomComm::DoEventDispatch(std::uint32_t bits) {
    if (bits & EV_ERR) CheckLineErrors();
    if ((bits & EV_RXFLAG) && OnRxFlag) OnRxFlag(this);
    if ((bits & EV_CTS) && OnCts) OnCts(this);
    if ((bits & EV_DSR) && OnDsr) OnDsr(this);
    if ((bits & EV_RING) && OnRing) OnRing(this);
    if ((bits & EV_RLSD) && OnRlsd) OnRlsd(this);
    if ((bits & EV_TXEMPTY) && OnTxEmpty) OnTxEmpty(this);
    if ((bits & EV_BREAK) && OnBreak) OnBreak(this);
    if ((bits & EV_PERR) && OnPErr) OnPErr(this);
    if ((bits & EV_RX80FULL) && OnRx80Full) OnRx80Full(this);
    if ((bits & EV_EVENT1) && OnEvent1) OnEvent1(this);
    if ((bits & EV_EVENT2) && OnEvent2) OnEvent2(this);
    if ((bits & EV_HANGUP) && OnHangup) OnHangup(this);
}
