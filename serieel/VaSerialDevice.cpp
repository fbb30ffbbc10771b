// POSIX serial-device layer; see VaSerialDevice.h for why each thing is done this way.
#include "VaSerialDevice.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <pwd.h>
#include <sys/epoll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include "ComKoppeling.h"
#include "SerieelApparaat.h"

// The kernel's termios2 (asm/termbits.h cannot be included beside <termios.h>): it carries a
// rate in plain numbers with BOTHER, for the rates that have no Bnnn constant.
namespace {
struct KernelTermios2 {
    tcflag_t c_iflag, c_oflag, c_cflag, c_lflag;
    cc_t c_line;
    cc_t c_cc[19];
    speed_t c_ispeed, c_ospeed;
};
constexpr unsigned long kTCGETS2 = _IOR('T', 0x2A, KernelTermios2);
constexpr unsigned long kTCSETS2 = _IOW('T', 0x2B, KernelTermios2);
#ifndef BOTHER
constexpr tcflag_t kBOTHER = 0010000;
#else
constexpr tcflag_t kBOTHER = BOTHER;
#endif
constexpr int kIBSHIFT = 16;       // the input rate's bits in c_cflag (asm-generic/termbits.h)
constexpr int kENOIOCTLCMD = 515;  // kernel-internal "no such ioctl", may leak through

// Retries a call that was interrupted by a signal.
template <class F>
int NoIntr(F f) {
    int r;
    do {
        r = f();
    } while (r < 0 && errno == EINTR);
    return r;
}
}  // namespace

int VaBaudValue(TVaBaudrate b) {
    static const int values[] = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                 19200, 38400, 56000, 57600, 115200, 128000, 256000};
    const int i = static_cast<int>(b);
    return (i >= 0 && i < 15) ? values[i] : 0;
}

// ---- Device names ------------------------------------------------------------------------

std::string VaPortsDir() {
    const char* env = std::getenv("KORVAIN9_PORTS_DIR");
    if (env && *env) return env;
    std::string home;
    if (const char* h = std::getenv("HOME"); h && *h) {
        home = h;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    }
    return home + "/.korvain9/ports";
}

std::vector<std::string> VaDeviceCandidates(const std::string& name) {
    if (!name.empty() && name[0] == '/') return {name};
    const std::optional<long long> n = poorten::ComNummer(name);
    if (!n) return {"/dev/" + name};
    std::vector<std::string> paths;
    for (const poorten::TComToewijzing& k : poorten::ComKandidaten(*n, VaPortsDir()))
        paths.push_back(k.pad);
    return paths;
}

std::string VaResolveDeviceName(const std::string& name) {
    if (!name.empty() && name[0] == '/') return name;
    const std::optional<long long> n = poorten::ComNummer(name);
    if (!n) return "/dev/" + name;
    const std::optional<poorten::TComToewijzing> k = poorten::ComApparaat(*n, VaPortsDir());
    return k ? k->pad : std::string();
}

// ---- Opening and closing -----------------------------------------------------------------

int VaOpenDevice(const std::string& path, int& error) {
    error = 0;
    if (path.empty()) {
        error = ENOENT;
        return -1;
    }
    // What cannot be a serial port is not opened at all: opening some devices does something.
    if (!poorten::GeenApparaatSoort(path).empty()) {
        error = ENOTTY;
        return -1;
    }
    const int fd =
        NoIntr([&] { return ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC); });
    if (fd < 0) {
        error = errno;
        return -1;
    }
    // flock keeps out every other program that asks (ours, minicom with locking, ...);
    // TIOCEXCL makes the kernel refuse further opens of the tty by non-root processes.
    if (NoIntr([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) < 0) {
        error = errno;
        ::close(fd);
        return -1;
    }
    // Only a character device answering tcgetattr is a serial port (ENOTTY otherwise): the
    // same checks as korvain9-cli dokter's.
    error = poorten::SerieelApparaatFout(fd);
    if (error == 0 && ::ioctl(fd, TIOCEXCL) < 0) error = errno;
    if (error != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool VaIsMissingDeviceError(int error) {
    return error == ENOENT || error == ENODEV || error == ENXIO;
}

bool VaDeviceGone(int fd) {
    if (fd < 0) return true;
    pollfd p{fd, 0, 0};  // POLLHUP and POLLERR are always reported
    const int r = NoIntr([&] { return ::poll(&p, 1, 0); });
    return r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void VaCloseDevice(int fd) {
    if (fd < 0) return;
    // close() of a tty waits for queued output to drain (up to 30 s on a stuck line); after a
    // completed WriteBytes the queue is already empty, so only a timed-out write is discarded.
    int queued = 0;
    if (VaIoctls().OutputQueue(fd, queued) == 0 && queued > 0) ::tcflush(fd, TCOFLUSH);
    ::ioctl(fd, TIOCNXCL);
    // The lock belongs to the open file description, which the event thread's duplicate keeps
    // alive a little longer: release it explicitly so that the port can be opened again at once.
    ::flock(fd, LOCK_UN);
    ::close(fd);
}

// ---- Line settings -----------------------------------------------------------------------

namespace {
speed_t StandardSpeed(int baud) {
    switch (baud) {
        case 110:
            return B110;
        case 300:
            return B300;
        case 600:
            return B600;
        case 1200:
            return B1200;
        case 2400:
            return B2400;
        case 4800:
            return B4800;
        case 9600:
            return B9600;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 57600:
            return B57600;
        case 115200:
            return B115200;
        default:
            return 0;  // 14400, 56000, 128000, 256000: through termios2
    }
}

int SetModemLine(int fd, int line, bool on) {
    TVaSerialIoctls& io = VaIoctls();
    return VaModemLinesError(io.SetModemLines(fd, line, on), io.IsPseudoTerminal(fd));
}
}  // namespace

int VaMakeTermios(const TVaLineSettings& s, termios& t) {
    if (s.ByteSize < 5 || s.ByteSize > 8) return EINVAL;  // termios has CS5..CS8 only
    if (s.BaudRate <= 0) return EINVAL;
    // No DTR/DSR flow control and no input-only handshake on a Linux tty.
    if (s.fOutxDsrFlow || s.fDtrControl == TVaLineSettings::DTR_CONTROL_HANDSHAKE)
        return EOPNOTSUPP;
    const bool rtscts = s.fOutxCtsFlow && s.fRtsControl == TVaLineSettings::RTS_CONTROL_HANDSHAKE;
    if (s.fOutxCtsFlow != rtscts ||
        (!rtscts && s.fRtsControl == TVaLineSettings::RTS_CONTROL_HANDSHAKE))
        return EOPNOTSUPP;

    // Raw mode: bytes pass unchanged, no echo, no signals, no line editing.
    t.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF |
                   IXANY | INPCK | IGNPAR | IUCLC | IMAXBEL);
    t.c_oflag &= ~OPOST;
    t.c_lflag &= ~(ECHO | ECHONL | ECHOE | ECHOK | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS | HUPCL);
    t.c_cflag |= CLOCAL | CREAD;  // ignore carrier, enable the receiver
    static const tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
    t.c_cflag |= sizes[s.ByteSize - 5];
    switch (s.Parity) {
        case paNone:
            break;
        case paOdd:
            t.c_cflag |= PARENB | PARODD;
            break;
        case paEven:
            t.c_cflag |= PARENB;
            break;
        case paMark:
            t.c_cflag |= PARENB | CMSPAR | PARODD;
            break;
        case paSpace:
            t.c_cflag |= PARENB | CMSPAR;
            break;
    }
    // 1.5 stop bits: the UART sends 1.5 for CSTOPB with 5 data bits (as Windows allows it).
    if (s.StopBits != sb1) t.c_cflag |= CSTOPB;
    if (s.fOutX) t.c_iflag |= IXON;
    if (s.fInX) t.c_iflag |= IXOFF;
    if (rtscts) t.c_cflag |= CRTSCTS;
    if (s.fParity) t.c_iflag |= INPCK;
    t.c_cc[VSTART] = s.XonChar;
    t.c_cc[VSTOP] = s.XoffChar;
    // A read returns as soon as one byte is there; with O_NONBLOCK it returns at once with
    // what is waiting, and a read of 0 bytes then can only mean the device is gone.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    return 0;
}

int VaApplyLineSettings(int fd, const TVaLineSettings& s) {
    termios t;
    if (::tcgetattr(fd, &t) < 0) return errno;
    if (const int e = VaMakeTermios(s, t)) return e;

    // Written through termios2, which carries any rate in plain numbers (BOTHER) as well as
    // the Bnnn constants, so the rates termios lacks need no second path.
    KernelTermios2 t2{};
    t2.c_iflag = t.c_iflag;
    t2.c_oflag = t.c_oflag;
    t2.c_cflag = t.c_cflag & ~(CBAUD | (CBAUD << kIBSHIFT));
    t2.c_lflag = t.c_lflag;
    t2.c_line = t.c_line;
    std::memcpy(t2.c_cc, t.c_cc, sizeof t2.c_cc);
    const speed_t std = StandardSpeed(s.BaudRate);
    if (std) {
        t2.c_cflag |= std;  // the input rate follows the output rate
    } else {
        t2.c_cflag |= kBOTHER | (kBOTHER << kIBSHIFT);
    }
    t2.c_ispeed = t2.c_ospeed = static_cast<speed_t>(s.BaudRate);
    if (NoIntr([&] { return ::ioctl(fd, kTCSETS2, &t2); }) < 0) return errno;

    // A driver silently keeps what it cannot do (a USB adapter without 5 data bits or mark
    // parity): read the framing back and refuse the settings when it differs. A
    // pseudo-terminal has no framing at all and keeps its own, so it is not checked.
    TVaSerialIoctls& io = VaIoctls();
    if (!io.IsPseudoTerminal(fd)) {
        KernelTermios2 back{};
        if (::ioctl(fd, kTCGETS2, &back) < 0) return errno;
        const tcflag_t framing = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CREAD;
        if ((back.c_cflag & framing) != (t2.c_cflag & framing)) return EINVAL;
    }

    // DTR and RTS. With fcRtsCts the driver drives RTS itself.
    if (int e = SetModemLine(fd, VaLineDTR, s.fDtrControl == TVaLineSettings::DTR_CONTROL_ENABLE))
        return e;
    const bool rtscts = s.fOutxCtsFlow;
    if (!rtscts) {
        // rtsToggle: RTS off now, raised by WriteBytes only while it sends.
        if (int e =
                SetModemLine(fd, VaLineRTS, s.fRtsControl == TVaLineSettings::RTS_CONTROL_ENABLE))
            return e;
    }
    return 0;
}

int VaSetRts(int fd, bool on) {
    return SetModemLine(fd, VaLineRTS, on);
}

// ---- Line status -------------------------------------------------------------------------

int VaLineErrorBits(const TVaLineCounters& before, const TVaLineCounters& now) {
    int bits = 0;
    if (now.bufOverrun != before.bufOverrun) bits |= VaCe::CE_RXOVER;
    if (now.overrun != before.overrun) bits |= VaCe::CE_OVERRUN;
    if (now.parity != before.parity) bits |= VaCe::CE_RXPARITY;
    if (now.frame != before.frame) bits |= VaCe::CE_FRAME;
    if (now.brk != before.brk) bits |= VaCe::CE_BREAK;
    return bits;
}

int VaInputCount(int fd, int& count) {
    count = 0;
    if (::ioctl(fd, FIONREAD, &count) < 0) return errno;
    return 0;
}

// ---- The ioctl seam ----------------------------------------------------------------------

int TVaSerialIoctls::LineCounters(int fd, TVaLineCounters& out) {
    serial_icounter_struct ic{};
    if (::ioctl(fd, TIOCGICOUNT, &ic) < 0) return errno;
    out.frame = ic.frame;
    out.parity = ic.parity;
    out.overrun = ic.overrun;
    out.bufOverrun = ic.buf_overrun;
    out.brk = ic.brk;
    out.cts = ic.cts;
    out.dsr = ic.dsr;
    out.rng = ic.rng;
    out.dcd = ic.dcd;
    return 0;
}

int TVaSerialIoctls::SetModemLines(int fd, int lines, bool on) {
    int bits = lines;
    if (::ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &bits) < 0) return errno;
    return 0;
}

int TVaSerialIoctls::OutputQueue(int fd, int& count) {
    count = 0;
    if (::ioctl(fd, TIOCOUTQ, &count) < 0) return errno;
    return 0;
}

bool TVaSerialIoctls::IsPseudoTerminal(int fd) {
    struct stat st;
    if (::fstat(fd, &st) < 0 || !S_ISCHR(st.st_mode)) return false;
    const unsigned maj = major(st.st_rdev);
    // 136-143: UNIX98 pty slaves (devpts); 3: legacy BSD pty slaves.
    return (maj >= 136 && maj <= 143) || maj == 3;
}

namespace {
TVaSerialIoctls gRealIoctls;
std::atomic<TVaSerialIoctls*> gIoctls{&gRealIoctls};
}  // namespace

TVaSerialIoctls& VaIoctls() {
    return *gIoctls.load();
}
void VaSetIoctls(TVaSerialIoctls* seam) {
    gIoctls.store(seam ? seam : &gRealIoctls);
}

TVaIoctlVerdict VaClassifyIoctl(int rc) {
    if (rc == 0) return TVaIoctlVerdict::Ok;
    if (rc == ENOTTY || rc == EINVAL || rc == kENOIOCTLCMD || rc == EOPNOTSUPP)
        return TVaIoctlVerdict::Unsupported;
    return TVaIoctlVerdict::Failed;
}

int VaModemLinesError(int rc, bool pseudoTerminal) {
    const TVaIoctlVerdict v = VaClassifyIoctl(rc);
    if (v == TVaIoctlVerdict::Ok) return 0;
    if (v == TVaIoctlVerdict::Unsupported && pseudoTerminal) return 0;
    return rc;
}

// ---- Waiting -----------------------------------------------------------------------------

namespace {
constexpr std::uint64_t kDeviceTag = 0xFFFFFFFFull;
}

TVaDeviceWaiter::TVaDeviceWaiter(int deviceFd) : deviceFd_(deviceFd) {
    epfd_ = ::epoll_create1(EPOLL_CLOEXEC);
    if (epfd_ < 0) {
        error_ = errno;
        return;
    }
    // Edge-triggered: one report per arrival of bytes (the tty wakes its readers on every
    // receive), none while earlier bytes wait unread, so an owner that reads nothing does not
    // make the thread spin. A hangup is reported once as well.
    epoll_event ev{};
    ev.events = EPOLLIN | EPOLLET;
    ev.data.u64 = kDeviceTag;
    if (::epoll_ctl(epfd_, EPOLL_CTL_ADD, deviceFd_, &ev) < 0) error_ = errno;
}

TVaDeviceWaiter::~TVaDeviceWaiter() {
    if (epfd_ >= 0) ::close(epfd_);
}

int TVaDeviceWaiter::AddEventFd(int fd, int index) {
    if (epfd_ < 0) return error_;
    epoll_event ev{};
    ev.events = EPOLLIN;  // level: an eventfd stays readable until reset
    ev.data.u64 = static_cast<std::uint64_t>(index);
    if (::epoll_ctl(epfd_, EPOLL_CTL_ADD, fd, &ev) < 0) return errno;
    return 0;
}

TVaDeviceWaiter::Result TVaDeviceWaiter::Wait(int timeoutMs) {
    Result r;
    if (epfd_ < 0) {
        r.error = error_ ? error_ : EBADF;
        return r;
    }
    epoll_event evs[8];
    const int n = ::epoll_wait(epfd_, evs, 8, timeoutMs < 0 ? -1 : timeoutMs);
    if (n < 0) {
        r.error = errno;
        return r;
    }
    if (n == 0) r.timeout = true;
    for (int i = 0; i < n; ++i) {
        if (evs[i].data.u64 == kDeviceTag) {
            if (evs[i].events & (EPOLLHUP | EPOLLERR)) r.hangup = true;
            if (evs[i].events & EPOLLIN) r.rx = true;
        } else if (evs[i].data.u64 < 32) {
            r.fired |= std::uint32_t{1} << evs[i].data.u64;
        }
    }
    return r;
}
