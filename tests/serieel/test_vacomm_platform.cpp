// The POSIX layer of the serial component: device names, opening failures (also as a non-root
// user), the line-settings record, and the handling of the ioctls a pseudo-terminal cannot
// perform, through a seam that returns a table of results.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CommTestUtil.h"
#include "VaConst.h"
#include "VaUtils.h"

namespace {

// ---- Device names ----

TEST(DeviceNames, ComNamesResolveToTheLinkThenUsbThenOnBoardPorts) {
    PortsDir ports;
    ports.Link(2, "/dev/pts/nowhere");  // a dangling link still counts: the user's mapping
    struct stat st;
    const bool usb0 = ::stat("/dev/ttyUSB0", &st) == 0;
    const struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"COM2", ports.Path() + "/com2"},
        {"com2", ports.Path() + "/com2"},
        {"COM1", usb0 ? "/dev/ttyUSB0" : "/dev/ttyS0"},
        {"COM40", "/dev/ttyS39"},
        {"COM0", ""},  // no such device
        {"/dev/ttyACM0", "/dev/ttyACM0"},
        {"ttyACM1", "/dev/ttyACM1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VaResolveDeviceName(c.name), c.expected);
    }
}

TEST(DeviceNames, PortsFolderDefaultsToTheHomeFolder) {
    const char* saved = std::getenv("KORVAIN9_PORTS_DIR");
    const std::string keep = saved ? saved : "";
    ::unsetenv("KORVAIN9_PORTS_DIR");
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    if (!home.empty()) {
        EXPECT_EQ(VaPortsDir(), home + "/.korvain9/ports");
    }
    ::setenv("KORVAIN9_PORTS_DIR", "/x/y", 1);
    EXPECT_EQ(VaPortsDir(), "/x/y");
    if (saved) {
        ::setenv("KORVAIN9_PORTS_DIR", keep.c_str(), 1);
    } else {
        ::unsetenv("KORVAIN9_PORTS_DIR");
    }
}

TEST(Format, FillsOnlyNumberAndText) {
    EXPECT_EQ(VaFormat("COM%d", 7), "COM7");
    EXPECT_EQ(VaFormat("Write error (%d), %s", 5, "Input/output error"),
              "Write error (5), Input/output error");
    EXPECT_EQ(VaFormat("%s%s%n%x%%", 1, "a"), "a%s%n%x%");
}

// ---- Opening failures ----

class OpenFailureTest : public ::testing::Test {
protected:
    void SetUp() override { TestApp(); }
    PortsDir ports;
    PtyPair pty;
};

TEST_F(OpenFailureTest, EachCauseGivesItsText) {
    char file[] = "/tmp/korvain9-regular-XXXXXX";
    const int tmp = ::mkstemp(file);
    ASSERT_GE(tmp, 0);
    ::close(tmp);
    ports.Link(5, "/dev/pts/no-such-device");
    ports.Link(6, file);
    const struct {
        int portNum;
        std::string expected;
    } cases[] = {
        {0, "Invalid port number (COM0)"},  // nothing named COM0
        {5, "Invalid port number (COM5)"},  // a link to a device that is gone
        {6, "Can't open device COM6"},      // a regular file is no serial device
        {4000, "Invalid port number (COM4000)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.portNum);
        auto p = MakeDialogPort(c.portNum);
        EXPECT_EQ(ErrorText([&] { p->OpenPort(); }), c.expected);
        EXPECT_FALSE(p->IsOpen());
    }
    ::unlink(file);
}

// A pipe between parent and child, one byte at a time.
struct Pipe {
    int fd[2];
    Pipe() { EXPECT_EQ(::pipe2(fd, O_CLOEXEC), 0); }
    ~Pipe() {
        ::close(fd[0]);
        ::close(fd[1]);
    }
    void Put(char c) const { (void)::write(fd[1], &c, 1); }
    char Get() const {
        char c = 0;
        return ::read(fd[0], &c, 1) == 1 ? c : 0;
    }
};

TEST_F(OpenFailureTest, PortLockedByAnotherProcess) {
    ports.Link(7, pty.SlavePath());
    Pipe ready, release;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ready.Put(locked ? 'L' : 'x');
        (void)release.Get();
        ::_exit(0);
    }
    ASSERT_EQ(ready.Get(), 'L');
    auto p = MakeDialogPort(7);
    EXPECT_EQ(ErrorText([&] { p->OpenPort(); }), "Can't open device COM7");
    release.Put('r');
    int status = 0;
    ::waitpid(child, &status, 0);
    // With the other process gone the port opens.
    EXPECT_EQ(ErrorText([&] { p->OpenPort(); }), "");
}

// Runs OpenPort on COM<n> in a child under the user "nobody"; returns its failure text, "ok"
// when it opened, or a note when the child could not run.
std::string OpenAsNobody(int n) {
    Pipe out;
    const pid_t child = ::fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        std::string result;
        if (::setresgid(65534, 65534, 65534) != 0 || ::setgroups(0, nullptr) != 0 ||
            ::setresuid(65534, 65534, 65534) != 0) {
            result = "setresuid failed";
        } else {
            TVaComm p;
            p.SetMonitorEvents({});  // no thread in the forked child
            p.SetFlowControl(fcNone);
            p.SetDTRControl(dtrDisable);
            p.SetRTSControl(rtsDisable);
            p.SetPortNum(n);
            result = ErrorText([&] { p.OpenPort(); });
            if (result.empty()) result = "ok";
        }
        (void)::write(out.fd[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(out.fd[1]);
    out.fd[1] = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    std::string result;
    char buf[256];
    ssize_t r;
    while ((r = ::read(out.fd[0], buf, sizeof buf)) > 0) result.append(buf, r);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

TEST_F(OpenFailureTest, NonRootUserIsRefusedAnExclusiveOrPrivatePort) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a child as another user";
    ports.Link(8, pty.SlavePath());
    ASSERT_EQ(::chmod(pty.SlavePath().c_str(), 0666), 0);
    // Control: with the port free and readable by everyone, the child opens it.
    ASSERT_EQ(OpenAsNobody(8), "ok");
    // Held open by us, under TIOCEXCL: the kernel refuses the non-root child.
    auto p = MakeDialogPort(8);
    p->OpenPort();
    EXPECT_EQ(OpenAsNobody(8), "Can't open device COM8");
    p->ClosePort();
    EXPECT_EQ(OpenAsNobody(8), "ok");  // closing cleared TIOCEXCL again
    // A port only its owner may open.
    ASSERT_EQ(::chmod(pty.SlavePath().c_str(), 0600), 0);
    EXPECT_EQ(OpenAsNobody(8), "Can't open device COM8");
}

// ---- The line-settings record ----

TEST(LineSettingsRecord, DialogSettings) {
    auto p = MakeDialogPort(1);
    const TVaLineSettings d = p->BuildLineSettings();
    EXPECT_EQ(d.BaudRate, 2400);
    EXPECT_EQ(d.ByteSize, 8);
    EXPECT_EQ(d.Parity, paNone);
    EXPECT_EQ(d.StopBits, sb1);
    EXPECT_TRUE(d.fBinary);
    EXPECT_TRUE(d.fAbortOnError);
    EXPECT_FALSE(d.fOutX || d.fInX || d.fOutxCtsFlow || d.fOutxDsrFlow);
    EXPECT_EQ(d.fDtrControl, TVaLineSettings::DTR_CONTROL_DISABLE);
    EXPECT_EQ(d.fRtsControl, TVaLineSettings::RTS_CONTROL_DISABLE);
    EXPECT_EQ(d.XonChar, 17);
    EXPECT_EQ(d.XoffChar, 19);
    EXPECT_EQ(d.XonLim, 1024);
    EXPECT_EQ(d.XoffLim, 1024);
}

TEST(LineSettingsRecord, FlowControlOverridesTheLineModes) {
    TVaComm p;  // defaults: fcRtsCts, dtrEnable, rtsEnable
    TVaLineSettings d = p.BuildLineSettings();
    EXPECT_EQ(d.BaudRate, 1200);
    EXPECT_TRUE(d.fOutxCtsFlow);
    EXPECT_EQ(d.fRtsControl, TVaLineSettings::RTS_CONTROL_HANDSHAKE);
    EXPECT_EQ(d.fDtrControl, TVaLineSettings::DTR_CONTROL_ENABLE);
    p.SetRTSControl(rtsToggle);  // no effect under fcRtsCts
    EXPECT_EQ(p.BuildLineSettings().fRtsControl, TVaLineSettings::RTS_CONTROL_HANDSHAKE);
    p.SetFlowControl(fcDtrDsr);
    p.SetDTRControl(dtrDisable);  // no effect under fcDtrDsr
    d = p.BuildLineSettings();
    EXPECT_TRUE(d.fOutxDsrFlow);
    EXPECT_EQ(d.fDtrControl, TVaLineSettings::DTR_CONTROL_HANDSHAKE);
    EXPECT_EQ(d.fRtsControl, TVaLineSettings::RTS_CONTROL_TOGGLE);
    p.SetFlowControl(fcXonXoff);
    p.SetOptions({coContinueOnXOff, coNullStrip});
    d = p.BuildLineSettings();
    EXPECT_TRUE(d.fOutX && d.fInX && d.fTXContinueOnXoff && d.fNull);
    EXPECT_FALSE(d.fParity || d.fErrorChar || d.fDsrSensitivity);
    TVaBuffers small;
    small.SetReadSize(100);
    p.SetBuffers(small);
    EXPECT_EQ(p.BuildLineSettings().XonLim, 25);
    EXPECT_EQ(p.BuildLineSettings().XoffLim, 25);
}

TEST(Persistent, AssignNotifiesOnceAndTimeoutsNotAtAll) {
    TVaBuffers b;
    int changes = 0;
    b.OnChange = [&] { ++changes; };
    b.SetReadTimeout(5);
    b.SetWriteTimeout(6);
    EXPECT_EQ(changes, 0);
    b.SetReadSize(10);
    b.SetReadSize(10);  // the same value: nothing
    EXPECT_EQ(changes, 1);
    TVaBuffers other;
    other.SetReadSize(1);
    other.SetWriteSize(2);
    other.SetReadTimeout(3);
    other.SetWriteTimeout(4);
    b.Assign(other);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(b.ReadSize() + b.WriteSize() * 10 + b.ReadTimeout() * 100 + b.WriteTimeout() * 1000,
              4321);
    TVaEventChars c;
    int charChanges = 0;
    c.OnChange = [&] { ++charChanges; };
    TVaEventChars src;
    src.SetXonChar(1);
    src.SetXoffChar(2);
    src.SetErrorChar(3);
    src.SetEventChar(4);
    c.Assign(src);
    EXPECT_EQ(charChanges, 1);
    EXPECT_EQ(c.XonChar() + c.XoffChar() + c.ErrorChar() + c.EventChar(), 10);
}

TEST(EventMask, EachEventHasItsBit) {
    EXPECT_EQ(VaEventMask({ceError, ceRxChar, ceTxEmpty}),
              VaEv::EV_ERR | VaEv::EV_RXCHAR | VaEv::EV_TXEMPTY);
    EXPECT_EQ(VaEventMask({ceBreak, ceCts, ceDsr, ceRing, ceRlsd, ceRxFlag, cePErr, ceRx80Full,
                           ceEvent1, ceEvent2}),
              VaEv::EV_BREAK | VaEv::EV_CTS | VaEv::EV_DSR | VaEv::EV_RING | VaEv::EV_RLSD |
                  VaEv::EV_RXFLAG | VaEv::EV_PERR | VaEv::EV_RX80FULL | VaEv::EV_EVENT1 |
                  VaEv::EV_EVENT2);
    EXPECT_EQ(VaEventMask({}), 0u);
}

// The record's framing in termios, for what a pseudo-terminal cannot show.
TEST(LineSettingsRecord, TermiosFraming) {
    const struct {
        TVaDatabits bits;
        TVaParity parity;
        TVaStopbits stop;
        tcflag_t cflag;
    } cases[] = {
        {db5, paNone, sb15, CS5 | CSTOPB},
        {db6, paOdd, sb1, CS6 | PARENB | PARODD},
        {db7, paEven, sb2, CS7 | PARENB | CSTOPB},
        {db8, paMark, sb1, CS8 | PARENB | PARODD | CMSPAR},
        {db8, paSpace, sb1, CS8 | PARENB | CMSPAR},
        {db8, paNone, sb1, CS8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cflag);
        auto p = MakeDialogPort(1);
        p->SetDatabits(c.bits);
        p->SetParity(c.parity);
        p->SetStopbits(c.stop);
        termios t{};
        t.c_cflag = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS | HUPCL;
        t.c_lflag = ICANON | ECHO;
        ASSERT_EQ(VaMakeTermios(p->BuildLineSettings(), t), 0);
        EXPECT_EQ(t.c_cflag & (CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS | HUPCL),
                  c.cflag);
        EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
        EXPECT_EQ(t.c_lflag, 0u);
    }
}

// ---- The ioctl seam ----

TEST(IoctlVerdicts, Table) {
    const struct {
        int rc;
        bool pty;
        TVaIoctlVerdict verdict;
        int modemError;
    } cases[] = {
        {0, false, TVaIoctlVerdict::Ok, 0},
        {0, true, TVaIoctlVerdict::Ok, 0},
        {ENOTTY, true, TVaIoctlVerdict::Unsupported, 0},  // a pty has no modem lines
        {EINVAL, true, TVaIoctlVerdict::Unsupported, 0},
        {ENOTTY, false, TVaIoctlVerdict::Unsupported, ENOTTY},  // a real port must have them
        {EINVAL, false, TVaIoctlVerdict::Unsupported, EINVAL},
        {515, true, TVaIoctlVerdict::Unsupported, 0},
        {EIO, true, TVaIoctlVerdict::Failed, EIO},  // a device that is gone
        {EIO, false, TVaIoctlVerdict::Failed, EIO},
        {EPERM, false, TVaIoctlVerdict::Failed, EPERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rc) + (c.pty ? " pty" : " port"));
        EXPECT_EQ(VaClassifyIoctl(c.rc), c.verdict);
        EXPECT_EQ(VaModemLinesError(c.rc, c.pty), c.modemError);
    }
}

TEST(LineErrorBits, CounterGrowthGivesTheBits) {
    TVaLineCounters a, b;
    EXPECT_EQ(VaLineErrorBits(a, b), 0);
    b.frame = 1;
    b.parity = 2;
    EXPECT_EQ(VaLineErrorBits(a, b), VaCe::CE_FRAME | VaCe::CE_RXPARITY);
    b = a;
    b.overrun = 1;
    b.bufOverrun = 1;
    b.brk = 1;
    b.cts = 5;  // modem lines are no errors
    EXPECT_EQ(VaLineErrorBits(a, b), VaCe::CE_OVERRUN | VaCe::CE_RXOVER | VaCe::CE_BREAK);
}

// A seam whose answers the test sets; everything it does not fake goes to the real ioctls.
class FakeIoctls : public TVaSerialIoctls {
public:
    int LineCounters(int fd, TVaLineCounters& out) override {
        std::lock_guard<std::mutex> l(m);
        if (countersRc < 0) return TVaSerialIoctls::LineCounters(fd, out);
        out = counters;
        return countersRc;
    }
    int SetModemLines(int fd, int lines, bool on) override {
        std::lock_guard<std::mutex> l(m);
        if (modemRc < 0) return TVaSerialIoctls::SetModemLines(fd, lines, on);
        if (on)
            raised |= lines;
        else
            raised &= ~lines;
        return modemRc;
    }
    int OutputQueue(int fd, int& count) override {
        std::lock_guard<std::mutex> l(m);
        if (outqRc < 0) return TVaSerialIoctls::OutputQueue(fd, count);
        count = outq;
        if (drainMsPerByte > 0) {
            // A queue the line empties at its own pace, one byte every drainMsPerByte.
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - drainFrom)
                                .count();
            count = std::max(0, outq - static_cast<int>(ms / drainMsPerByte));
        }
        return outqRc;
    }
    bool IsPseudoTerminal(int fd) override {
        std::lock_guard<std::mutex> l(m);
        return pty < 0 ? TVaSerialIoctls::IsPseudoTerminal(fd) : pty == 1;
    }
    std::mutex m;
    int countersRc = -1, modemRc = -1, outqRc = -1, pty = -1;
    TVaLineCounters counters;
    int outq = 0;
    int drainMsPerByte = 0;
    std::chrono::steady_clock::time_point drainFrom;
    int raised = 0;
};

class SeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        ports.Link(9, pty.SlavePath());
        threads = ThreadCount();
        VaSetIoctls(&fake);
    }
    void TearDown() override {
        port.reset();
        // The fake must outlive every event thread that may still call it.
        EXPECT_TRUE(PumpUntil([&] { return ThreadCount() == threads; }, 10000));
        VaSetIoctls(nullptr);
    }
    int threads = 0;
    PortsDir ports;
    PtyPair pty;
    FakeIoctls fake;
    std::unique_ptr<TVaComm> port = MakeDialogPort(9);
};

TEST_F(SeamTest, ModemLinesOnOpening) {
    const struct {
        int rc;
        int pty;
        std::string expected;
    } cases[] = {
        {0, 0, ""},
        {ENOTTY, 1, ""},
        {EINVAL, 1, ""},
        {ENOTTY, 0, "Error writing dcb (25), Inappropriate ioctl for device"},
        {EINVAL, 0, "Error writing dcb (22), Invalid argument"},
        {EIO, 1, "Error writing dcb (5), Input/output error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rc) + " pty=" + std::to_string(c.pty));
        {
            std::lock_guard<std::mutex> l(fake.m);
            fake.modemRc = c.rc;
            fake.pty = c.pty;
        }
        auto p = MakeDialogPort(9);
        EXPECT_EQ(ErrorText([&] { p->OpenPort(); }), c.expected);
        EXPECT_EQ(p->IsOpen(), c.expected.empty());
    }
}

// A device that silently keeps other framing than asked for has refused the settings. A
// pseudo-terminal keeps 8 data bits whatever is asked, so posing as a real port it is refused.
TEST_F(SeamTest, FramingTheDeviceDoesNotKeepIsRefused) {
    fake.pty = 0;
    fake.modemRc = 0;
    port->SetDatabits(db5);
    EXPECT_EQ(ErrorText([&] { port->OpenPort(); }), "Error writing dcb (22), Invalid argument");
    EXPECT_FALSE(port->IsOpen());
    port->SetDatabits(db8);
    EXPECT_EQ(ErrorText([&] { port->OpenPort(); }), "");
}

TEST_F(SeamTest, DtrAndRtsFollowTheirModes) {
    fake.modemRc = 0;
    port->SetDTRControl(dtrEnable);
    port->SetRTSControl(rtsEnable);
    port->OpenPort();
    EXPECT_EQ(fake.raised, VaLineDTR | VaLineRTS);
    port->SetDTRControl(dtrDisable);
    EXPECT_EQ(fake.raised, VaLineRTS);
    port->SetRTSControl(rtsToggle);  // RTS only while sending
    EXPECT_EQ(fake.raised, 0);
    EXPECT_EQ(port->WriteBytes("abc", 3), 3);
    EXPECT_EQ(fake.raised, 0);
    EXPECT_EQ(pty.Read(3, 1000), "abc");
}

TEST_F(SeamTest, LineErrorCounters) {
    {
        std::lock_guard<std::mutex> l(fake.m);
        fake.countersRc = 0;
    }
    std::vector<int> reported;
    port->OnError = [&](QObject*, int errors) { reported.push_back(errors); };
    // Without ceRxChar: the character dispatch's fetch of the line status would clear the
    // error bits before the event dispatch looks at them.
    port->SetMonitorEvents({ceError});
    port->OpenPort();
    EXPECT_FALSE(port->CheckLineErrors());
    {
        std::lock_guard<std::mutex> l(fake.m);
        fake.counters.frame = 2;
        fake.counters.overrun = 1;
    }
    EXPECT_TRUE(port->CheckLineErrors());
    EXPECT_FALSE(port->CheckLineErrors());  // fetching cleared them
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], VaCe::CE_FRAME | VaCe::CE_OVERRUN);
    // The event thread notices the growth with the next bytes and dispatches EV_ERR.
    {
        std::lock_guard<std::mutex> l(fake.m);
        fake.counters.parity = 1;
    }
    pty.Write("p");
    ASSERT_TRUE(PumpUntil([&] { return reported.size() == 2; }, 10000));
    EXPECT_EQ(reported[1], VaCe::CE_RXPARITY);
    // A driver without counters reports no errors; a failing fetch raises.
    const struct {
        int rc;
        std::string expected;
    } cases[] = {
        {ENOTTY, ""}, {EINVAL, ""}, {EIO, "Error retrieving statistics (5), Input/output error"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rc);
        {
            std::lock_guard<std::mutex> l(fake.m);
            fake.countersRc = c.rc;
        }
        bool result = true;
        EXPECT_EQ(ErrorText([&] { result = port->CheckLineErrors(); }), c.expected);
        if (c.expected.empty()) {
            EXPECT_FALSE(result);
        }
        EXPECT_EQ(ErrorText([&] { (void)port->WaitingCount(); }), c.expected);
    }
}

TEST_F(SeamTest, WriteWaitsForTheOutputQueue) {
    TVaBuffers b;
    b.SetWriteTimeout(150);
    port->SetBuffers(b);
    port->OpenPort();
    const struct {
        int rc;
        int queued;
        int result;
        std::string error;
        bool waits;
    } cases[] = {
        {0, 0, 3, "", false},       // empty at once
        {ENOTTY, 0, 3, "", false},  // a driver that cannot tell: taken as empty
        {0, 5, 0, "", true},        // never empties: 0 after WriteTimeout
        {EIO, 0, 0, "Write error (5), Input/output error", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rc) + "/" + std::to_string(c.queued));
        {
            std::lock_guard<std::mutex> l(fake.m);
            fake.outqRc = c.rc;
            fake.outq = c.queued;
        }
        int result = -1;
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(ErrorText([&] { result = port->WriteBytes("abc", 3); }), c.error);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - t0)
                            .count();
        if (c.error.empty()) {
            EXPECT_EQ(result, c.result);
        }
        if (c.waits) {
            EXPECT_GE(ms, 140);
        } else {
            EXPECT_LT(ms, 140);
        }
        EXPECT_EQ(pty.Read(3, 1000), "abc");
    }
    // Closing with bytes still queued does not block.
    {
        std::lock_guard<std::mutex> l(fake.m);
        fake.outqRc = 0;
        fake.outq = 100;
    }
    const auto t0 = std::chrono::steady_clock::now();
    port->ClosePort();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(100));
}

// WriteTimeout is the time the line may stand still, not the time a write may take: a queue
// that keeps shrinking is waited for however long it takes, one that stops shrinking fails
// WriteTimeout after its last movement.
TEST_F(SeamTest, AWriteWaitsAsLongAsTheQueueShrinks) {
    TVaBuffers b;
    b.SetWriteTimeout(150);
    port->SetBuffers(b);
    port->OpenPort();
    const struct {
        const char* name;
        int queued, msPerByte;
        int result;
        int minMs, maxMs;
    } cases[] = {
        {"drains in 400 ms, 40 ms a byte", 10, 40, 3, 380, 3000},
        {"stalls after 2 bytes", 2, 0, 0, 140, 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard<std::mutex> l(fake.m);
            fake.outqRc = 0;
            fake.outq = c.queued;
            fake.drainMsPerByte = c.msPerByte;
            fake.drainFrom = std::chrono::steady_clock::now();
        }
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(port->WriteBytes("abc", 3), c.result);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - t0)
                            .count();
        EXPECT_GE(ms, c.minMs);
        EXPECT_LE(ms, c.maxMs);
        EXPECT_EQ(pty.Read(3, 1000), "abc");
    }
}

// A device that reports its output queue is a real serial port; a pseudo-terminal, or a driver
// without the queue, gives no such report.
TEST_F(SeamTest, OnlyARealPortReportsItsOutputQueue) {
    const struct {
        int pty, outqRc;
        bool reports;
    } cases[] = {{0, 0, true}, {1, 0, false}, {0, ENOTTY, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pty) + "/" + std::to_string(c.outqRc));
        {
            std::lock_guard<std::mutex> l(fake.m);
            fake.pty = c.pty;
            fake.modemRc = 0;
            fake.outqRc = c.outqRc;
            fake.outq = 0;
        }
        auto p = MakeDialogPort(9);
        EXPECT_FALSE(p->ReportsOutputQueue());  // closed
        p->OpenPort();
        EXPECT_EQ(p->ReportsOutputQueue(), c.reports);
        p->ClosePort();
        EXPECT_FALSE(p->ReportsOutputQueue());
    }
}

}  // namespace
