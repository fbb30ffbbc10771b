// The serial component over pseudo-terminals: the other end is the test's own master side.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "CommTestUtil.h"
#include "VaConst.h"
#include "VaUtils.h"

namespace {

class CommTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        ports.Link(kPort, pty.SlavePath());
        port = MakeDialogPort(kPort);
    }
    void TearDown() override {
        port.reset();
        PumpFor(5);  // lets ended event threads free themselves
    }
    static constexpr int kPort = 3;
    PortsDir ports;
    PtyPair pty;
    std::unique_ptr<TVaComm> port;
};

termios MasterTermios(int master) {
    termios t{};
    // On a pty master, the terminal ioctls read the slave's settings.
    EXPECT_EQ(::tcgetattr(master, &t), 0);
    return t;
}

speed_t MasterSpeed(int master) {
    const termios t = MasterTermios(master);
    return ::cfgetospeed(&t);
}

TEST_F(CommTest, OpensWritesReadsAndCloses) {
    int opened = 0, closed = 0;
    port->OnOpen = [&](QObject* s) { opened += s == port.get(); };
    port->OnClose = [&](QObject* s) { closed += s == port.get(); };
    port->OpenPort();
    EXPECT_TRUE(port->IsOpen());
    EXPECT_EQ(opened, 1);

    const unsigned char request[] = {0xF9, 0x0F, 0xD2, 0xD2, 0xD2, 0xD2, 0x00, 0x00, 0x20, 0x00};
    EXPECT_EQ(port->WriteBytes(request, sizeof request), 10);
    EXPECT_EQ(pty.Read(10, 2000), std::string(reinterpret_cast<const char*>(request), 10));

    QByteArray got;
    port->OnRxChar = [&](QObject*, int) { got += port->ReadWaiting(); };
    pty.Write(std::string("\xF8\x46\x00\x01\x02", 5));
    ASSERT_TRUE(PumpUntil([&] { return got.size() >= 5; }, 10000));
    EXPECT_EQ(got, QByteArray("\xF8\x46\x00\x01\x02", 5));

    port->ClosePort();
    EXPECT_FALSE(port->IsOpen());
    EXPECT_EQ(closed, 1);
    port->ClosePort();  // nothing when closed
    EXPECT_EQ(closed, 1);
}

// A port whose character dispatch a test can call at a moment of its choosing.
class DispatchPoort : public TVaComm {
public:
    using TVaCustomComm::DoRxCharDispatch;
};

// The other end goes away (adapter pulled out): the owner is told once, at once, even though
// no monitored event covers it, and the port then says the device is gone.
TEST_F(CommTest, AHangUpIsReportedOnce) {
    auto eigen = MakeDialogPort<DispatchPoort>(kPort);
    DispatchPoort* const dispatch = eigen.get();
    port = std::move(eigen);
    int hangups = 0;
    port->OnHangup = [&](QObject* s) { hangups += s == port.get(); };
    port->OpenPort();
    EXPECT_FALSE(port->DeviceGone());
    PumpFor(50);
    EXPECT_EQ(hangups, 0);
    pty.CloseMaster();
    EXPECT_TRUE(PumpUntil([&] { return hangups > 0; }, 1000));
    PumpFor(100);
    EXPECT_EQ(hangups, 1);
    EXPECT_TRUE(port->IsOpen());
    EXPECT_TRUE(port->DeviceGone());
    // Bytes announced just before the hang-up reach their dispatch after it: asking for them
    // fails, and the hang-up alone tells of it, without a second error.
    EXPECT_EQ(ErrorText([&] { dispatch->DoRxCharDispatch(); }), "");
    port->ClosePort();
    EXPECT_FALSE(port->DeviceGone());
}

TEST_F(CommTest, OpenOnOpenPortFailsAndLeavesItOpen) {
    port->OpenPort();
    EXPECT_EQ(ErrorText([&] { port->OpenPort(); }), VaConst::sPortIsOpen);
    EXPECT_TRUE(port->IsOpen());
    EXPECT_EQ(port->WriteBytes("x", 1), 1);
    EXPECT_EQ(pty.Read(1, 1000), "x");
}

TEST_F(CommTest, ClosedPortOperations) {
    EXPECT_EQ(port->WaitingCount(), 0);
    EXPECT_TRUE(port->ReadWaiting().isEmpty());
    EXPECT_FALSE(port->CheckLineErrors());
    EXPECT_EQ(ErrorText([&] { port->WriteBytes("abc", 3); }),
              VaFormat(VaConst::sWriteError, EBADF, VaSysErrorText(EBADF)));
    EXPECT_EQ(ErrorText([&] { port->WriteBytes("abc", 3); }),
              "Write error (9), Bad file descriptor");
    char buf[4];
    EXPECT_EQ(ErrorText([&] { (void)port->ReadBytes(buf, 4); }),
              "Read error (9), Bad file descriptor");
}

// Line settings as the device reports them, for the dialog's settings and the other modes.
struct LineCase {
    const char* name;
    std::function<void(TVaComm&)> set;
    speed_t speed;
    tcflag_t cflagMask, cflag;
    tcflag_t iflagMask, iflag;
};

class LineSettingsTest : public CommTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineSettingsTest, ReadBackFromTheDevice) {
    const LineCase& c = GetParam();
    c.set(*port);
    port->OpenPort();
    const termios t = MasterTermios(pty.Master());
    EXPECT_EQ(::cfgetospeed(&t), c.speed);
    // A pseudo-terminal keeps its own data bits and parity enable (VaMakeTermios' table
    // covers them); everything else is read back.
    const tcflag_t kept = ~tcflag_t(CSIZE | PARENB);
    EXPECT_EQ(t.c_cflag & c.cflagMask & kept, c.cflag & kept);
    EXPECT_EQ(t.c_iflag & c.iflagMask, c.iflag);
    // Raw mode with CLOCAL and CREAD, VMIN 1 and VTIME 0, in every case.
    EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
    EXPECT_EQ(t.c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP), 0u);
    EXPECT_EQ(t.c_cc[VMIN], 1);
    EXPECT_EQ(t.c_cc[VTIME], 0);
}

const tcflag_t kFrame = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS;
const tcflag_t kInFlags = IXON | IXOFF | INPCK;

INSTANTIATE_TEST_SUITE_P(
    Modes, LineSettingsTest,
    ::testing::Values(LineCase{"dialog_2400_8N1", [](TVaComm&) {}, B2400, kFrame, CS8, kInFlags, 0},
                      LineCase{"odd_7_2",
                               [](TVaComm& p) {
                                   p.SetBaudrate(br9600);
                                   p.SetDatabits(db7);
                                   p.SetParity(paOdd);
                                   p.SetStopbits(sb2);
                               },
                               B9600, kFrame, CS7 | PARENB | PARODD | CSTOPB, kInFlags, 0},
                      LineCase{"even_6",
                               [](TVaComm& p) {
                                   p.SetBaudrate(br115200);
                                   p.SetDatabits(db6);
                                   p.SetParity(paEven);
                               },
                               B115200, kFrame, CS6 | PARENB, kInFlags, 0},
                      LineCase{"mark_5_15",
                               [](TVaComm& p) {
                                   p.SetBaudrate(br110);
                                   p.SetDatabits(db5);
                                   p.SetParity(paMark);
                                   p.SetStopbits(sb15);
                               },
                               B110, kFrame, CS5 | PARENB | CMSPAR | PARODD | CSTOPB, kInFlags, 0},
                      LineCase{"space_parity_check",
                               [](TVaComm& p) {
                                   p.SetParity(paSpace);
                                   p.SetOptions({coParityCheck});
                               },
                               B2400, kFrame, CS8 | PARENB | CMSPAR, kInFlags, INPCK},
                      LineCase{"xonxoff", [](TVaComm& p) { p.SetFlowControl(fcXonXoff); }, B2400,
                               kFrame, CS8, kInFlags, IXON | IXOFF},
                      LineCase{"rtscts", [](TVaComm& p) { p.SetFlowControl(fcRtsCts); }, B2400,
                               kFrame, CS8 | CRTSCTS, kInFlags, 0}),
    [](const ::testing::TestParamInfo<LineCase>& i) { return std::string(i.param.name); });

TEST_F(CommTest, EventCharsBecomeStartAndStop) {
    TVaEventChars chars;
    chars.SetXonChar(0x11 + 1);
    chars.SetXoffChar(0x13 + 1);
    port->SetEventChars(chars);
    port->OpenPort();
    termios t = MasterTermios(pty.Master());
    EXPECT_EQ(t.c_cc[VSTART], 0x12);
    EXPECT_EQ(t.c_cc[VSTOP], 0x14);
    // While open, a change applies at once.
    port->EventChars().SetXonChar(0x01);
    t = MasterTermios(pty.Master());
    EXPECT_EQ(t.c_cc[VSTART], 0x01);
}

// The rates termios has no constant for go through the kernel's arbitrary-rate interface.
TEST_F(CommTest, RatesWithoutATermiosConstant) {
    struct K2 {
        tcflag_t c_iflag, c_oflag, c_cflag, c_lflag;
        cc_t c_line;
        cc_t c_cc[19];
        speed_t c_ispeed, c_ospeed;
    };
    const unsigned long kGet2 = _IOR('T', 0x2A, K2);
    const struct {
        TVaBaudrate rate;
        speed_t value;
    } cases[] = {{br14400, 14400}, {br56000, 56000}, {br128000, 128000}, {br256000, 256000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        port->SetBaudrate(c.rate);
        if (!port->IsOpen()) port->OpenPort();
        K2 t2{};
        ASSERT_EQ(::ioctl(pty.Master(), kGet2, &t2), 0);
        EXPECT_EQ(t2.c_ospeed, c.value);
        EXPECT_EQ(t2.c_ispeed, c.value);
    }
    port->SetBaudrate(br2400);  // back to a plain rate while open
    EXPECT_EQ(MasterSpeed(pty.Master()), B2400);
}

// Settings Linux termios cannot give are refused with the settings failure, and opening then
// leaves the port closed.
TEST_F(CommTest, RefusedLineSettingsCloseThePortAgain) {
    const struct {
        const char* name;
        std::function<void(TVaComm&)> set;
        int code;
    } cases[] = {
        {"4 data bits", [](TVaComm& p) { p.SetDatabits(db4); }, EINVAL},
        {"DTR/DSR flow control", [](TVaComm& p) { p.SetFlowControl(fcDtrDsr); }, EOPNOTSUPP},
        {"DTR handshake", [](TVaComm& p) { p.SetDTRControl(dtrHandshake); }, EOPNOTSUPP},
        {"RTS handshake alone", [](TVaComm& p) { p.SetRTSControl(rtsHandshake); }, EOPNOTSUPP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = MakeDialogPort(kPort);
        c.set(*p);
        EXPECT_EQ(ErrorText([&] { p->OpenPort(); }),
                  VaFormat(VaConst::sDcbError, c.code, VaSysErrorText(c.code)));
        EXPECT_FALSE(p->IsOpen());
    }
    // The device was released each time: the port opens normally now.
    port->OpenPort();
    EXPECT_TRUE(port->IsOpen());
    // A refused value set while open raises, and the port stays open with the old settings.
    EXPECT_EQ(ErrorText([&] { port->SetDatabits(db4); }),
              "Error writing dcb (22), Invalid argument");
    EXPECT_TRUE(port->IsOpen());
    EXPECT_EQ(MasterTermios(pty.Master()).c_cflag & CSIZE, tcflag_t(CS8));
}

TEST_F(CommTest, SetterRulesWhileOpen) {
    port->OpenPort();
    const struct {
        const char* name;
        std::function<void()> same, other, checkOld;
    } cases[] = {
        {"PortNum", [&] { port->SetPortNum(kPort); }, [&] { port->SetPortNum(kPort + 1); },
         [&] { EXPECT_EQ(port->PortNum(), kPort); }},
        {"MonitorEvents",
         [&] {
             port->SetMonitorEvents({ceError, ceRxChar, ceTxEmpty});
         },
         [&] { port->SetMonitorEvents({ceRxChar}); },
         [&] {
             EXPECT_EQ(port->MonitorEvents(), TVaCommEvents({ceError, ceRxChar, ceTxEmpty}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorText(c.same), "");
        EXPECT_EQ(ErrorText(c.other), VaConst::sPortIsOpen);
        c.checkOld();
    }
    // Line settings apply at once while open ...
    port->SetBaudrate(br4800);
    EXPECT_EQ(MasterSpeed(pty.Master()), B4800);
    port->SetStopbits(sb2);
    EXPECT_EQ(MasterTermios(pty.Master()).c_cflag & CSTOPB, tcflag_t(CSTOPB));
    // ... and while closed they are only stored, taking effect at the next opening.
    port->ClosePort();
    port->SetBaudrate(br19200);
    EXPECT_EQ(MasterSpeed(pty.Master()), B4800);
    port->OpenPort();
    EXPECT_EQ(MasterSpeed(pty.Master()), B19200);
    EXPECT_EQ(port->PortNum(), kPort);
    port->ClosePort();
    port->SetPortNum(kPort + 1);  // allowed while closed
    EXPECT_EQ(port->PortNum(), kPort + 1);
}

// Bytes that arrive in several bursts before the GUI thread runs the dispatch are reported by
// one OnRxChar with their total count.
TEST_F(CommTest, BurstsBeforeTheDispatchGiveOneRxCharWithTheTotal) {
    std::vector<int> counts;
    QByteArray got;
    port->OnRxChar = [&](QObject*, int count) {
        counts.push_back(count);
        got += port->ReadWaiting();
    };
    port->OpenPort();
    // The GUI thread is busy: no events run while three bursts arrive.
    pty.Write("0123456789");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    pty.Write("abcdefghij");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    pty.Write("ABCDEFGHIJ");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (port->WaitingCount() < 30 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(port->WaitingCount(), 30);
    ASSERT_TRUE(PumpUntil([&] { return got.size() == 30; }, 10000));
    PumpFor(100);  // a later dispatch finds nothing and calls nothing
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0], 30);
    EXPECT_EQ(got, QByteArray("0123456789abcdefghijABCDEFGHIJ"));
}

// "Bytes arrived" is reported when bytes arrive, not while unread bytes wait.
TEST_F(CommTest, AnOwnerThatReadsNothingCostsNoCpu) {
    std::atomic<int> calls{0};
    int lastCount = 0;
    port->OnRxChar = [&](QObject*, int count) {
        ++calls;
        lastCount = count;
    };
    port->OpenPort();
    pty.Write("hello");
    ASSERT_TRUE(PumpUntil([&] { return calls.load() == 1; }, 10000));
    const double cpu0 = ProcessCpuMs();
    const auto t0 = std::chrono::steady_clock::now();
    PumpFor(500);
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const double cpuMs = ProcessCpuMs() - cpu0;
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(lastCount, 5);
    EXPECT_LT(cpuMs, 0.25 * wallMs) << "the event thread spins on unread bytes";
    // New bytes are reported again, with everything that waits.
    pty.Write("!!");
    ASSERT_TRUE(PumpUntil([&] { return calls.load() == 2; }, 10000));
    EXPECT_EQ(lastCount, 7);
}

TEST_F(CommTest, TheHandOverDeliversBytesAndEvents) {
    QByteArray got;
    int txEmpty = 0;
    port->OnRxChar = [&](QObject*, int) { got += port->ReadWaiting(); };
    port->OnTxEmpty = [&](QObject*) { ++txEmpty; };
    port->OpenPort();
    pty.Write("ping");
    ASSERT_TRUE(PumpUntil([&] { return got == "ping"; }, 10000));
    EXPECT_EQ(port->WriteBytes("pong", 4), 4);
    EXPECT_EQ(pty.Read(4, 1000), "pong");
    ASSERT_TRUE(PumpUntil([&] { return txEmpty >= 1; }, 10000));
}

// With no events monitored no thread runs and no notification comes.
TEST_F(CommTest, EmptyMonitorEventsStartNoThread) {
    port->SetMonitorEvents({});
    int calls = 0;
    port->OnRxChar = [&](QObject*, int) { ++calls; };
    const int threads = ThreadCount();
    port->OpenPort();
    EXPECT_EQ(ThreadCount(), threads);
    pty.Write("data");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (port->WaitingCount() < 4 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    PumpFor(100);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(port->ReadWaiting(), QByteArray("data"));
}

// Exceptions in the owner's handlers go to the error report and do not stop the port.
TEST_F(CommTest, HandlerExceptionsGoToTheErrorReport) {
    std::vector<std::string> reports;
    VaSetErrorReport([&](const std::string& m) { reports.push_back(m); });
    port->OnOpen = [](QObject*) { throw std::runtime_error("open handler failed"); };
    int calls = 0;
    port->OnRxChar = [&](QObject*, int) {
        if (++calls == 1) throw EVaCommError("rx handler failed");
        (void)port->ReadWaiting();
    };
    port->OpenPort();
    EXPECT_TRUE(port->IsOpen());
    pty.Write("a");
    ASSERT_TRUE(PumpUntil([&] { return calls == 1; }, 10000));
    pty.Write("b");
    ASSERT_TRUE(PumpUntil([&] { return calls == 2; }, 10000));
    VaSetErrorReport(nullptr);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "open handler failed");
    EXPECT_EQ(reports[1], "rx handler failed");
}

// The other end goes away while bytes stream in: the waiting ends once (the thread leaves, no
// spinning), and later operations fail with clear errors.
TEST_F(CommTest, OtherEndClosedMidStream) {
    std::atomic<int> calls{0};
    port->OnRxChar = [&](QObject*, int) {
        ++calls;
        (void)port->ReadWaiting();
    };
    const int threadsBefore = ThreadCount();
    port->OpenPort();
    ASSERT_TRUE(PumpUntil([&] { return ThreadCount() == threadsBefore + 1; }, 10000));
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        const std::string chunk(64, 'z');
        while (!stop) {
            (void)::write(pty.Master(), chunk.data(), chunk.size());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    ASSERT_TRUE(PumpUntil([&] { return calls.load() >= 3; }, 10000));
    stop = true;
    writer.join();
    pty.CloseMaster();
    // The event thread ends by itself although the port is still open.
    ASSERT_TRUE(PumpUntil([&] { return ThreadCount() == threadsBefore; }, 10000));
    EXPECT_TRUE(port->IsOpen());
    const double cpu0 = ProcessCpuMs();
    PumpFor(300);
    EXPECT_LT(ProcessCpuMs() - cpu0, 100.0);
    EXPECT_EQ(ErrorText([&] { port->WriteBytes("abc", 3); }),
              "Write error (5), Input/output error");
    EXPECT_EQ(ErrorText([&] { (void)port->WaitingCount(); }),
              "Error retrieving statistics (5), Input/output error");
    EXPECT_EQ(ErrorText([&] { (void)port->ReadWaiting(); }),
              "Error retrieving statistics (5), Input/output error");
    port->ClosePort();
    EXPECT_FALSE(port->IsOpen());
    // The device is gone for good.
    EXPECT_EQ(ErrorText([&] { port->OpenPort(); }), "Invalid port number (COM3)");
}

// Destroying the component (or closing it from its own handler) while bytes stream in; run
// under the sanitizers this catches use of freed memory and of closed descriptors.
TEST_F(CommTest, DestroyOrCloseWhileBytesStreamIn) {
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        const std::string chunk(32, 'q');
        while (!stop) {
            (void)::write(pty.Master(), chunk.data(), chunk.size());
            char sink[256];
            while (::read(pty.Master(), sink, sizeof sink) > 0) {
            }
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    });
    for (int round = 0; round < 40; ++round) {
        auto p = MakeDialogPort(kPort);
        int calls = 0;
        const bool closeInHandler = round % 2 == 1;
        p->OnRxChar = [&](QObject*, int) {
            ++calls;
            (void)p->ReadWaiting();
            (void)p->WriteBytes("e", 1);
            if (closeInHandler && calls == 2) p->ClosePort();
        };
        p->OpenPort();
        EXPECT_TRUE(PumpUntil([&] { return calls >= 2; }, 10000)) << "round " << round;
        if (!closeInHandler) {
            // Destroy while a hand-over may be on its way or waiting for this thread.
            p.reset();
        } else {
            EXPECT_FALSE(p->IsOpen());
            p.reset();
        }
        PumpFor(2);
    }
    stop = true;
    writer.join();
}

TEST_F(CommTest, OpenAndClose1000TimesLeaksNothing) {
    const int threads = ThreadCount();
    port->OpenPort();  // the first opening may set up lasting things (event type, ...)
    port->ClosePort();
    ASSERT_TRUE(PumpUntil([&] { return ThreadCount() == threads; }, 10000)) << ThreadCount();
    const int fds = OpenFdCount();
    for (int i = 0; i < 1000; ++i) {
        port->OpenPort();
        port->ClosePort();
        if (i % 50 == 0) PumpFor(1);
    }
    EXPECT_TRUE(PumpUntil([&] { return ThreadCount() == threads; }, 10000)) << ThreadCount();
    // An ended thread's descriptors go with its object, which the event loop deletes a moment
    // after the thread itself is gone.
    EXPECT_TRUE(PumpUntil([&] { return OpenFdCount() <= fds; }, 10000)) << OpenFdCount();
}

}  // namespace
