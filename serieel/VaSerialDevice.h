// VaSerialDevice: the POSIX serial-device layer of the component, in place of the Win32
// serial interface. It exists so that VaComm holds the component's logic and this
// file holds every termios/ioctl/poll detail, each with the reason it is done that way:
//  - device names: "COMn" -> the user's link comN in the ports folder, else /dev/ttyUSB<n-1>,
//    else /dev/ttyS<n-1> (the program's one rule, ComKoppeling.h);
//  - open with O_NONBLOCK (never wait for carrier), exclusive through flock and TIOCEXCL;
//  - line settings into termios (raw, CLOCAL|CREAD, VMIN 1/VTIME 0, so that a read of 0 bytes
//    means the device is gone), rates termios lacks through the kernel's termios2/BOTHER;
//  - the ioctls a pseudo-terminal cannot perform (line-error counters, modem lines, output
//    queue) behind a thin seam, TVaSerialIoctls, whose results are classified by small pure
//    functions so their handling can be tested with a table of results;
//  - the event thread's wait: epoll on the device (edge-triggered, so bytes are reported when
//    they arrive, not while they wait unread) together with eventfds that wake it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <termios.h>

#include "VaTypes.h"

// The platform's line-settings record (the DCB), filled from zero by VaBuildLineSettings
// (VaComm) and written to the device by VaApplyLineSettings.
struct TVaLineSettings {
    enum DtrMode { DTR_CONTROL_DISABLE, DTR_CONTROL_ENABLE, DTR_CONTROL_HANDSHAKE };
    enum RtsMode {
        RTS_CONTROL_DISABLE,
        RTS_CONTROL_ENABLE,
        RTS_CONTROL_HANDSHAKE,
        RTS_CONTROL_TOGGLE
    };
    int BaudRate = 0;
    int ByteSize = 0;  // 4 to 8
    TVaParity Parity = paNone;
    TVaStopbits StopBits = sb1;
    std::uint8_t XonChar = 0, XoffChar = 0, ErrorChar = 0, EvtChar = 0, EofChar = 0;
    int XonLim = 0, XoffLim = 0;
    bool fBinary = false, fAbortOnError = false;
    bool fOutX = false, fInX = false, fOutxCtsFlow = false, fOutxDsrFlow = false;
    DtrMode fDtrControl = DTR_CONTROL_DISABLE;
    RtsMode fRtsControl = RTS_CONTROL_DISABLE;
    bool fTXContinueOnXoff = false, fErrorChar = false, fNull = false, fParity = false,
         fDsrSensitivity = false;
};

// The numeric rate of a TVaBaudrate (br14400 -> 14400).
[[nodiscard]] int VaBaudValue(TVaBaudrate b);

// ---- Device names ------------------------------------------------------------------------
// The folder of the user's port links: $KORVAIN9_PORTS_DIR if set and not empty, else
// ~/.korvain9/ports.
[[nodiscard]] std::string VaPortsDir();
// "COMn" (any case) -> <ports folder>/comN if that link exists (even dangling), else
// /dev/ttyUSB<n-1> if it exists, else /dev/ttyS<n-1> ("" for n < 1: no such device), by the
// rule of ComKoppeling.h.
// An absolute path is used as it is; any other name is taken as a name under /dev.
[[nodiscard]] std::string VaResolveDeviceName(const std::string& name);
// The paths VaResolveDeviceName looks at for `name`, in its order: for "COMn" the link in the
// ports folder (when it exists, alone), else /dev/ttyUSB<n-1> and /dev/ttyS<n-1>; otherwise the
// one path the name stands for. Empty for "COMn" with n < 1 and no link.
[[nodiscard]] std::vector<std::string> VaDeviceCandidates(const std::string& name);

// ---- Opening and closing -----------------------------------------------------------------
// Opens `path` for reading and writing (O_RDWR|O_NOCTTY|O_NONBLOCK|O_CLOEXEC), takes an
// exclusive flock and sets TIOCEXCL. Returns the descriptor, or -1 with the errno in `error`.
[[nodiscard]] int VaOpenDevice(const std::string& path, int& error);
// True for the errors that mean "the device does not exist" (ENOENT, ENODEV, ENXIO).
[[nodiscard]] bool VaIsMissingDeviceError(int error);
// True when the device is gone: a hang-up or error condition is pending on it (a pulled-out
// USB adapter, the other end of a pseudo-terminal closed). Does not wait.
[[nodiscard]] bool VaDeviceGone(int fd);
// Closes without blocking on a full output queue: whatever is still queued (only after a
// write that timed out) is discarded, TIOCNXCL and the lock are released, then close.
void VaCloseDevice(int fd);

// ---- Line settings -----------------------------------------------------------------------
// Puts the record into a termios structure (keeping its other fields); 0 or the errno of a
// setting termios cannot express.
[[nodiscard]] int VaMakeTermios(const TVaLineSettings& s, termios& t);
// Writes the record to the device; 0 or the errno of the refusal. Modes Linux termios cannot
// express (DTR/DSR flow control, DTR or RTS input handshake without fcRtsCts, 4 data bits)
// are refused with EOPNOTSUPP or EINVAL.
[[nodiscard]] int VaApplyLineSettings(int fd, const TVaLineSettings& s);
// Raises (on) or lowers RTS through the seam, with the verdict of VaModemLinesError.
[[nodiscard]] int VaSetRts(int fd, bool on);

// ---- Line status -------------------------------------------------------------------------
struct TVaLineCounters {
    int frame = 0, parity = 0, overrun = 0, bufOverrun = 0, brk = 0;
    int cts = 0, dsr = 0, rng = 0, dcd = 0;
};
// The CE_ bits for counter growth from `before` to `now`.
[[nodiscard]] int VaLineErrorBits(const TVaLineCounters& before, const TVaLineCounters& now);
// FIONREAD: 0 and the count, or the errno.
[[nodiscard]] int VaInputCount(int fd, int& count);

// ---- The ioctl seam ----------------------------------------------------------------------
// Each returns 0 or the errno of the ioctl.
class TVaSerialIoctls {
public:
    virtual ~TVaSerialIoctls() = default;
    virtual int LineCounters(int fd, TVaLineCounters& out);  // TIOCGICOUNT
    virtual int SetModemLines(int fd, int lines, bool on);   // TIOCMBIS / TIOCMBIC
    virtual int OutputQueue(int fd, int& count);             // TIOCOUTQ
    virtual bool IsPseudoTerminal(int fd);                   // a devpts (or BSD) slave
};
// The seam in force (the real ioctls unless a test installed another one).
[[nodiscard]] TVaSerialIoctls& VaIoctls();
void VaSetIoctls(TVaSerialIoctls* seam);  // nullptr restores the real ioctls

enum class TVaIoctlVerdict { Ok, Unsupported, Failed };
// 0 -> Ok; ENOTTY, EINVAL, ENOIOCTLCMD, EOPNOTSUPP (the driver lacks it) -> Unsupported;
// anything else (EIO of a device that is gone, ...) -> Failed.
[[nodiscard]] TVaIoctlVerdict VaClassifyIoctl(int rc);
// Modem lines: a pseudo-terminal has none and is accepted; a real port that refuses them is an
// error. Returns 0 when accepted, else the errno to report.
[[nodiscard]] int VaModemLinesError(int rc, bool pseudoTerminal);
// Modem line bits for SetModemLines.
inline constexpr int VaLineDTR = 0x002;  // TIOCM_DTR
inline constexpr int VaLineRTS = 0x004;  // TIOCM_RTS

// ---- Waiting -----------------------------------------------------------------------------
// The event thread's wait: the device, edge-triggered, plus any number of eventfds.
class TVaDeviceWaiter {
public:
    struct Result {
        bool rx = false;          // new bytes arrived (an edge, not "bytes are waiting")
        bool hangup = false;      // the device is gone (hangup or error condition)
        std::uint32_t fired = 0;  // bit i: extra fd i became readable
        bool timeout = false;
        int error = 0;  // errno of a failed wait
    };
    TVaDeviceWaiter(int deviceFd);
    ~TVaDeviceWaiter();
    TVaDeviceWaiter(const TVaDeviceWaiter&) = delete;
    TVaDeviceWaiter& operator=(const TVaDeviceWaiter&) = delete;
    // Adds an eventfd as extra fd number `index` (0..31); 0 or errno.
    int AddEventFd(int fd, int index);
    [[nodiscard]] int Error() const { return error_; }
    // Waits at most timeoutMs (negative: without a limit).
    [[nodiscard]] Result Wait(int timeoutMs);

private:
    int epfd_ = -1;
    int deviceFd_ = -1;
    int error_ = 0;
};
