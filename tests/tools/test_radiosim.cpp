// The radio simulator, run as its own program on a pseudo-terminal: its protocol handling seen
// from a plain POSIX serial end, and one read and one programming run through TVaComm.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "ChannelCodec.h"
#include "Image.h"
#include "KindProces.h"
#include "PtyTestSupport.h"
#include "RadioProtocol.h"
#include "VaComm.h"

namespace {

using Bytes = std::string;

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), {});
}

Bytes RandomImage(std::size_t size, unsigned seed) {
    std::mt19937 gen(seed);
    Bytes image(size, '\0');
    for (char& c : image) c = static_cast<char>(gen() & 0xFF);
    return image;
}

// The simulator as a child process, registered as COM<port> in a private ports folder.
class Simulator {
public:
    Simulator(const PortsDir& ports, int port, std::vector<std::string> extra)
        : dir_(ports.Path()), port_(port) {
        ready_ = dir_ + "/ready";
        ::unlink(ready_.c_str());  // left by an earlier run
        std::vector<std::string> args = {KORVAIN9_RADIOSIM, "--poort", std::to_string(port),
                                         "--klaar-bestand", ready_};
        args.insert(args.end(), extra.begin(), extra.end());
        proces_.emplace(args);
        ready = proces_->Gestart() && WachtOpBestand(ready_, std::chrono::seconds(5));
        if (ready) {
            slave = ReadFile(ready_);
            while (!slave.empty() && slave.back() == '\n') slave.pop_back();
        }
    }
    ~Simulator() { CloseSerial(); }
    // SIGTERM, then the exit status (-1 if it did not end within 5 s).
    int Stop() { return proces_ ? proces_->Stop() : -1; }
    std::string LinkPath() const { return dir_ + "/com" + std::to_string(port_); }

    // The serial end, opened through the registered link with plain POSIX calls.
    bool OpenSerial() {
        fd_ = ::open(LinkPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) return false;
        termios t;
        ::tcgetattr(fd_, &t);
        ::cfmakeraw(&t);
        ::cfsetspeed(&t, B2400);
        return ::tcsetattr(fd_, TCSANOW, &t) == 0;
    }
    void CloseSerial() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    void Send(const Bytes& b) {
        std::size_t done = 0;
        while (done < b.size()) {
            const ssize_t n = ::write(fd_, b.data() + done, b.size() - done);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
            } else {
                pollfd p{fd_, POLLOUT, 0};
                ::poll(&p, 1, 100);
            }
        }
    }
    // Reads until `count` bytes came or `timeoutMs` passed.
    Bytes Receive(std::size_t count, int timeoutMs) {
        Bytes out;
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        char buf[4096];
        while (out.size() < count && std::chrono::steady_clock::now() < deadline) {
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n > 0) {
                out.append(buf, static_cast<std::size_t>(n));
            } else {
                pollfd p{fd_, POLLIN, 0};
                ::poll(&p, 1, 10);
            }
        }
        return out;
    }

    int Fd() const { return fd_; }

    bool ready = false;
    std::string slave;

private:
    std::string dir_, ready_;
    int port_;
    int fd_ = -1;
    std::optional<KindProces> proces_;  // last: stopped after the serial end is closed
};

Bytes ReadRequest(const Bytes& password, int size) {
    Bytes r = "\xF9\x0F" + password + Bytes("\x00\x00", 2);
    r += static_cast<char>(size >> 8);
    r += static_cast<char>(size & 0xFF);
    return r;
}

// The programming stream as the program sends it, with its closing bytes.
Bytes ProgramStream(const Bytes& password, const Bytes& image) {
    Bytes s = "\xF9\x07" + password;
    for (std::size_t a = 0; a < image.size(); ++a) {
        s += static_cast<char>(a >> 8);
        s += static_cast<char>(a & 0xFF);
        s += image[a];
    }
    return s + "\xF9\x27\xFF\x0D";
}

const Bytes kPassword("\xD2\xD2\xD2\xD2", 4);

class RadioSimTest : public ::testing::Test {
protected:
    std::string File(const char* name) const { return ports.Path() + "/" + name; }
    void WriteImage(const Bytes& image) {
        std::ofstream(File("image.bin"), std::ios::binary) << image;
    }
    PortsDir ports;
};

TEST_F(RadioSimTest, AnswersAReadWithTheRightPasswordOnly) {
    for (const std::size_t size : {std::size_t{2048}, std::size_t{8192}}) {
        SCOPED_TRACE(size);
        const Bytes image = RandomImage(size, static_cast<unsigned>(size));
        WriteImage(image);
        Simulator sim(ports, 4,
                      {"--ongetimed", "--beeld", File("image.bin"), "--paswoord", "0a1B2c3D"});
        ASSERT_TRUE(sim.ready);
        ASSERT_TRUE(sim.OpenSerial());
        // A wrong password: only the echo comes back.
        const Bytes wrong = ReadRequest(kPassword, static_cast<int>(size));
        sim.Send(wrong);
        EXPECT_EQ(sim.Receive(10, 5000), wrong);
        EXPECT_EQ(sim.Receive(1, 200), "");
        // The right one: echo, acknowledgement, the EEPROM.
        const Bytes right = ReadRequest(Bytes("\x0A\x1B\x2C\x3D", 4), static_cast<int>(size));
        sim.Send(right);
        const Bytes reply = sim.Receive(size + 12, 5000);
        ASSERT_EQ(reply.size(), size + 12);
        EXPECT_EQ(reply.substr(0, 10), right);
        EXPECT_EQ(reply.substr(10, 2), Bytes("\xF8\x46"));
        EXPECT_TRUE(reply.substr(12) == image);
        EXPECT_EQ(sim.Receive(1, 100), "");  // nothing more
    }
}

TEST_F(RadioSimTest, ProgrammingWritesTheImageAfterTheClosingBytes) {
    const Bytes before = RandomImage(2048, 1), programmed = RandomImage(2048, 2);
    WriteImage(before);
    Simulator sim(ports, 5,
                  {"--ongetimed", "--beeld", File("image.bin"), "--program-out", File("out.bin"),
                   "--received-log", File("rx.bin")});
    ASSERT_TRUE(sim.ready);
    ASSERT_TRUE(sim.OpenSerial());
    const Bytes stream = ProgramStream(kPassword, programmed);
    // Without the closing bytes nothing is written.
    sim.Send(stream.substr(0, stream.size() - 4));
    EXPECT_EQ(sim.Receive(stream.size() - 4, 5000).size(), stream.size() - 4);  // the echo
    struct stat st;
    EXPECT_NE(::stat(File("out.bin").c_str(), &st), 0);
    sim.Send(stream.substr(stream.size() - 4));
    EXPECT_EQ(sim.Receive(4, 3000), "\xF9\x27\xFF\x0D");
    ASSERT_TRUE(WachtOpBestand(File("out.bin"), std::chrono::seconds(10)));
    EXPECT_TRUE(ReadFile(File("out.bin")) == programmed);
    EXPECT_TRUE(ReadFile(File("rx.bin")) == stream);
    // The radio now holds the programmed image: a read returns it.
    sim.Send(ReadRequest(kPassword, 2048));
    const Bytes reply = sim.Receive(2060, 5000);
    ASSERT_EQ(reply.size(), 2060u);
    EXPECT_TRUE(reply.substr(12) == programmed);
}

// A dead EEPROM cell: programming leaves its old byte, every other address takes the new one.
// The option may be given more than once, for several dead cells.
TEST_F(RadioSimTest, ADeadCellKeepsItsOldByte) {
    const std::vector<std::vector<long>> gevallen = {{300}, {0, 300, 301, 2047}};
    for (const std::vector<long>& dood : gevallen) {
        SCOPED_TRACE(dood.size());
        const Bytes before = RandomImage(2048, 5), programmed = RandomImage(2048, 6);
        WriteImage(before);
        std::remove(File("out.bin").c_str());
        std::vector<std::string> opties = {"--ongetimed", "--beeld", File("image.bin"),
                                           "--program-out", File("out.bin")};
        for (const long a : dood) {
            opties.push_back("--dode-cel");
            opties.push_back(std::to_string(a));
        }
        Simulator sim(ports, 6, opties);
        ASSERT_TRUE(sim.ready);
        ASSERT_TRUE(sim.OpenSerial());
        const Bytes stream = ProgramStream(kPassword, programmed);
        sim.Send(stream);
        ASSERT_TRUE(WachtOpBestand(File("out.bin"), std::chrono::seconds(10)));
        Bytes expected = programmed;
        for (const long a : dood)
            expected[static_cast<std::size_t>(a)] = before[static_cast<std::size_t>(a)];
        EXPECT_TRUE(ReadFile(File("out.bin")) == expected);
    }
}

TEST_F(RadioSimTest, ProgrammingWithAWrongPasswordIsIgnored) {
    const Bytes before = RandomImage(2048, 4);
    WriteImage(before);
    Simulator sim(ports, 6,
                  {"--ongetimed", "--beeld", File("image.bin"), "--program-out", File("out.bin")});
    ASSERT_TRUE(sim.ready);
    ASSERT_TRUE(sim.OpenSerial());
    const Bytes stream = ProgramStream(Bytes("\x01\x02\x03\x04", 4), RandomImage(2048, 3));
    sim.Send(stream);
    EXPECT_EQ(sim.Receive(stream.size(), 5000).size(), stream.size());
    sim.Send(ReadRequest(kPassword, 2048));
    const Bytes reply = sim.Receive(2060, 5000);
    ASSERT_EQ(reply.size(), 2060u);
    EXPECT_TRUE(reply.substr(12) == before);  // still the image it started with
    struct stat st;
    EXPECT_NE(::stat(File("out.bin").c_str(), &st), 0);
}

// Without an image the simulator plays a radio in use: the default settings and a handful of
// channels with real frequencies, every cell of them a valid choice, the others empty.
TEST_F(RadioSimTest, DefaultImageIsAPlausibleRadio) {
    int port = 20;
    for (const eeprom::ImageKind kind : {eeprom::ImageKind::K8, eeprom::ImageKind::K2}) {
        const std::size_t size = eeprom::ImageBytes(kind);
        SCOPED_TRACE(size);
        std::vector<std::string> options = {"--ongetimed"};
        if (kind == eeprom::ImageKind::K2) options.insert(options.end(), {"--soort", "2k"});
        Simulator sim(ports, port++, options);
        ASSERT_TRUE(sim.ready);
        ASSERT_TRUE(sim.OpenSerial());
        sim.Send(ReadRequest(kPassword, static_cast<int>(size)));
        const Bytes reply = sim.Receive(size + 12, 5000);
        ASSERT_EQ(reply.size(), size + 12);
        eeprom::Image image{};
        std::copy(reply.begin() + 12, reply.end(), image.begin());

        auto expectBytes = [&](std::size_t offset, const auto& expected) {
            for (std::size_t i = 0; i < expected.size(); ++i)
                EXPECT_EQ(image[offset + i], expected[i]) << "offset " << offset + i;
        };
        auto settings = eeprom::kDefaultSettingsBlock;
        settings[eeprom::kHardwareByte] = kind == eeprom::ImageKind::K8 ? 0xFE : 0xFF;
        expectBytes(0, settings);
        if (kind == eeprom::ImageKind::K8)
            expectBytes(eeprom::kTrailerOffset, eeprom::kDefaultTrailer);

        const eeprom::Image zero{};
        const eeprom::ChannelRow empty = eeprom::DecodeerKanaal(zero, 1);
        std::set<std::string> numbers;
        for (int p = 1; p <= eeprom::ChannelCount(kind); ++p) {
            const eeprom::ChannelRow row = eeprom::DecodeerKanaal(image, p);
            if (row == empty) continue;
            SCOPED_TRACE(p);
            EXPECT_TRUE(numbers.insert(row[0]).second) << "channel " << row[0] << " twice";
            EXPECT_NE(row[0], "000");
            for (int c = 0; c < eeprom::kColumns; ++c)
                EXPECT_FALSE(row[c].empty()) << "column " << c;
            for (const int c : {1, 2}) {
                ASSERT_EQ(row[c].size(), 9u) << row[c];
                const double mhz = std::stod(row[c]);
                EXPECT_GE(mhz, 30.0) << row[c];
                EXPECT_LT(mhz, 1000.0) << row[c];
            }
        }
        EXPECT_GE(numbers.size(), 3u);
        EXPECT_LE(numbers.size(), 20u);
    }
}

TEST_F(RadioSimTest, FaultsForTests) {
    const Bytes request = ReadRequest(kPassword, 2048);
    const struct {
        const char* name;
        std::vector<std::string> options;
        std::size_t total;  // bytes that come back
        std::size_t ackAt;  // where F8 46 starts, or npos when it must not come
        bool swapped;
    } cases[] = {
        {"no answer", {"--geen-antwoord"}, 10, Bytes::npos, false},
        {"swapped", {"--ack-omgewisseld"}, 2060, Bytes::npos, true},
        {"stop after 5", {"--stop-na", "5"}, 17, 10, false},
        {"extra 3", {"--extra", "3"}, 2063, 10, false},
        {"noise 4", {"--ruis", "4"}, 2064, 14, false},
    };
    int port = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> options = {"--ongetimed", "--soort", "2k"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        Simulator sim(ports, port++, options);
        ASSERT_TRUE(sim.ready);
        ASSERT_TRUE(sim.OpenSerial());
        sim.Send(request);
        Bytes reply = sim.Receive(c.total, 5000);
        reply += sim.Receive(1, 200);  // and nothing after it
        EXPECT_EQ(reply.size(), c.total);
        EXPECT_EQ(reply.substr(0, 10), request);
        if (c.ackAt != Bytes::npos) {
            EXPECT_EQ(reply.substr(c.ackAt, 2), Bytes("\xF8\x46"));
        }
        if (c.swapped) {
            EXPECT_EQ(reply.substr(10, 2), Bytes("\x46\xF8"));
        }
        if (c.total == 2063) {
            EXPECT_EQ(reply.substr(2060), Bytes("\x55\x55\x55"));
        }
    }
}

// A radio that answers to the general password its EEPROM holds, also to a new one once it
// has been programmed with it.
TEST_F(RadioSimTest, PasswordFromImageFollowsTheProgrammedImage) {
    Bytes image = RandomImage(2048, 21);
    image.replace(0xB4, 4, "\x11\x22\x33\x44");
    WriteImage(image);
    Simulator sim(ports, 11,
                  {"--ongetimed", "--beeld", File("image.bin"), "--paswoord-uit-beeld",
                   "--program-out", File("out.bin")});
    ASSERT_TRUE(sim.ready);
    ASSERT_TRUE(sim.OpenSerial());
    const Bytes oud("\x11\x22\x33\x44", 4);
    const Bytes nieuw("\xAA\xBB\xCC\xDD", 4);
    // Answered with what its image holds, not with the password it would otherwise have.
    sim.Send(ReadRequest(kPassword, 2048));
    EXPECT_EQ(sim.Receive(11, 1000).size(), 10u);
    sim.Send(ReadRequest(oud, 2048));
    EXPECT_EQ(sim.Receive(2060, 5000).size(), 2060u);
    // Programmed with the old password, an image holding a new one.
    Bytes programmed = RandomImage(2048, 22);
    programmed.replace(0xB4, 4, nieuw);
    const Bytes stream = ProgramStream(oud, programmed);
    sim.Send(stream);
    EXPECT_EQ(sim.Receive(stream.size(), 5000).size(), stream.size());
    ASSERT_TRUE(WachtOpBestand(File("out.bin"), std::chrono::seconds(10)));
    sim.Send(ReadRequest(oud, 2048));
    EXPECT_EQ(sim.Receive(11, 1000).size(), 10u);
    sim.Send(ReadRequest(nieuw, 2048));
    const Bytes reply = sim.Receive(2060, 5000);
    ASSERT_EQ(reply.size(), 2060u);
    EXPECT_TRUE(reply.substr(12) == programmed);
}

// The line hangs up once the simulator has received the number of bytes asked for.
TEST_F(RadioSimTest, HangsUpAfterTheBytesAskedFor) {
    Simulator sim(ports, 12, {"--ongetimed", "--soort", "2k", "--ophangen-na", "100"});
    ASSERT_TRUE(sim.ready);
    ASSERT_TRUE(sim.OpenSerial());
    sim.Send(Bytes(99, '\x01'));
    EXPECT_EQ(sim.Receive(99, 5000).size(), 99u);  // the echo: still there
    sim.Send(Bytes(10, '\x01'));
    // Then the other end is gone: a hang-up, no more bytes.
    bool weg = false;
    const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!weg && std::chrono::steady_clock::now() < einde) {
        pollfd p{sim.Fd(), POLLIN, 0};
        ::poll(&p, 1, 50);
        weg = (p.revents & (POLLHUP | POLLERR)) != 0;
    }
    EXPECT_TRUE(weg);
    EXPECT_EQ(sim.Stop(), 0);
}

// At 2400 baud, 8N1, each byte takes 10 bit times: 12 bytes at least 50 ms.
TEST_F(RadioSimTest, OutputIsPacedAtTheLineSpeedByDefault) {
    Simulator sim(ports, 7, {"--soort", "2k", "--stop-na", "0"});
    ASSERT_TRUE(sim.ready);
    ASSERT_TRUE(sim.OpenSerial());
    const auto t0 = std::chrono::steady_clock::now();
    sim.Send(ReadRequest(kPassword, 2048));
    const Bytes reply = sim.Receive(12, 2000);
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0);
    ASSERT_EQ(reply.size(), 12u);
    EXPECT_GE(ms.count(), 12 * 10 * 1000.0 / 2400 - 1.0);
}

// At line rate the radio takes one byte per byte time (10 bit times at 2400 baud), however
// fast they are written; the echo (here unpaced) shows when each was taken. Bytes still on the
// line when the other end closes are taken all the same.
TEST_F(RadioSimTest, AtLineRateBytesAreTakenAtTheLineSpeed) {
    const Bytes before = RandomImage(2048, 7);
    WriteImage(before);
    Simulator sim(ports, 9,
                  {"--ongetimed", "--lijnsnelheid", "--beeld", File("image.bin"), "--program-out",
                   File("out.bin"), "--received-log", File("rx.bin")});
    ASSERT_TRUE(sim.ready);
    ASSERT_TRUE(sim.OpenSerial());
    const Bytes filler(240, '\x00');  // ignored by the radio: nothing but its echo comes back
    const auto t0 = std::chrono::steady_clock::now();
    sim.Send(filler);
    const Bytes half = sim.Receive(120, 10000);
    const auto halfMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0);
    const Bytes rest = sim.Receive(120, 10000);
    const auto allMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0);
    EXPECT_EQ(half + rest, filler);
    EXPECT_GE(halfMs.count(), 120 * 10 * 1000.0 / 2400 - 5.0);
    EXPECT_GE(allMs.count(), 240 * 10 * 1000.0 / 2400 - 5.0);
    EXPECT_LT(allMs.count(), 5000.0);  // not stuck: a loaded machine may be a little late

    // A short programming run, the port closed right after the last byte was written.
    Bytes programmed = before;
    Bytes stream = "\xF9\x07" + kPassword;
    for (std::size_t a = 100; a < 110; ++a) {
        programmed[a] = static_cast<char>(~before[a]);
        stream += Bytes{'\x00', static_cast<char>(a), programmed[a]};
    }
    stream += "\xF9\x27\xFF\x0D";
    sim.Send(stream);
    sim.CloseSerial();
    ASSERT_TRUE(WachtOpBestand(File("out.bin"), std::chrono::seconds(10)));
    EXPECT_TRUE(ReadFile(File("out.bin")) == programmed);
    EXPECT_EQ(ReadFile(File("rx.bin")), filler + stream);
}

TEST_F(RadioSimTest, StopsOnSigtermAndRemovesItsRegistration) {
    Simulator sim(ports, 8, {"--ongetimed"});
    ASSERT_TRUE(sim.ready);
    struct stat st;
    ASSERT_EQ(::lstat(sim.LinkPath().c_str(), &st), 0);
    EXPECT_EQ(sim.Stop(), 0);
    EXPECT_NE(::lstat(sim.LinkPath().c_str(), &st), 0);
}

// A trace to replay is read whole before the simulator starts: what is no regular file, or
// is far larger than any file of traces, is refused at once instead of filling the memory
// (/dev/zero) or waiting for a writer (a FIFO).
TEST_F(RadioSimTest, AReplayThatIsNoTraceFileIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(File("fifo").c_str(), 0600), 0);
    { std::ofstream groot(File("groot.txt")); }
    // Sparse: no room taken on the disk.
    ASSERT_EQ(::truncate(File("groot.txt").c_str(), 200LL * 1024 * 1024), 0);
    const struct {
        std::string pad;
        const char* reden;
    } gevallen[] = {
        {"/dev/zero", "geen gewoon bestand"},
        {File("fifo"), "geen gewoon bestand"},
        {ports.Path(), "geen gewoon bestand"},
        {File("groot.txt"), "te groot"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.pad);
        KindProces::Opties opties;
        opties.foutuitvoer = File("fout.txt");
        KindProces sim({KORVAIN9_RADIOSIM, "--speel", g.pad}, opties);
        ASSERT_TRUE(sim.Gestart());
        EXPECT_EQ(sim.Wacht(std::chrono::seconds(20)), 2);
        const Bytes fout = ReadFile(File("fout.txt"));
        EXPECT_NE(fout.find(g.reden), Bytes::npos) << fout;
    }
}

// A radio still busy after the closing bytes ignores requests for the quiet time, counted from
// the moment it took the last closing byte: a read request gets only its echo, a programming
// run is kept nowhere.
TEST(RadioProtocolQuiet, RequestsWithinTheQuietTimeAreIgnored) {
    const std::vector<std::uint8_t> image(2048, 0x5A);
    const std::uint8_t password[4] = {0xD2, 0xD2, 0xD2, 0xD2};
    const std::vector<std::uint8_t> read = {0xF9, 0x0F, 0xD2, 0xD2, 0xD2, 0xD2, 0, 0, 0x08, 0};
    const std::vector<std::uint8_t> closeRead = {0xF9, 0x27, 0xFF};
    const std::vector<std::uint8_t> program = {0xF9, 0x07, 0xD2, 0xD2, 0xD2, 0xD2, 0x00,
                                               0x05, 0x11, 0xF9, 0x27, 0xFF, 0x0D};
    const struct {
        const char* name;
        long quietMs;
        std::vector<std::uint8_t> closing;  // what ends the earlier transfer, taken at 1000
        std::int64_t requestAt;
        bool readRequest;  // else a programming run
        bool served;
    } cases[] = {
        {"read within", 800, closeRead, 1500, true, false},
        {"read on the edge", 800, closeRead, 1799, true, false},
        {"read after", 800, closeRead, 1800, true, true},
        {"after programming, read within", 800, program, 1001, true, false},
        {"after programming, read after", 800, program, 2000, true, true},
        {"programming within", 800, closeRead, 1200, false, false},
        {"programming after", 800, closeRead, 1900, false, true},
        {"no quiet time", 0, closeRead, 1000, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RadioFaults faults;
        faults.quietAfterCloseMs = c.quietMs;
        RadioProtocol radio(image, password, faults, false);
        std::vector<std::uint8_t> out;
        radio.Receive(c.closing.data(), c.closing.size(), out, 1000);
        (void)radio.TakeProgrammed();
        out.clear();
        const std::vector<std::uint8_t>& request = c.readRequest ? read : program;
        radio.Receive(request.data(), request.size(), out, c.requestAt);
        if (c.readRequest) {
            EXPECT_EQ(out.size(), c.served ? 2050u : 0u);
        } else {
            EXPECT_EQ(radio.TakeProgrammed(), c.served);
            EXPECT_EQ(radio.Image()[5], c.served ? 0x11 : 0x5A);
        }
    }
}

// A radio whose echo stops: the bytes up to the count come back, over every transfer, then none;
// what it does with the bytes is unchanged (a programming run is still taken in).
TEST(RadioProtocolEcho, TheEchoStopsAfterTheBytesAskedFor) {
    const std::vector<std::uint8_t> image(2048, 0x5A);
    const std::uint8_t password[4] = {0xD2, 0xD2, 0xD2, 0xD2};
    const std::vector<std::uint8_t> program = {0xF9, 0x07, 0xD2, 0xD2, 0xD2, 0xD2, 0x00,
                                               0x05, 0x11, 0xF9, 0x27, 0xFF, 0x0D};
    for (const long stop : {-1L, 0L, 4L, 20L}) {
        SCOPED_TRACE(stop);
        RadioFaults faults;
        faults.echoStopAfter = stop;
        RadioProtocol radio(image, password, faults);
        std::vector<std::uint8_t> out;
        radio.Receive(program.data(), 6, out, 0);
        radio.Receive(program.data() + 6, program.size() - 6, out, 10);
        radio.Receive(program.data(), program.size(), out, 20);
        const std::size_t n =
            stop < 0 ? 2 * program.size()
                     : std::min<std::size_t>(static_cast<std::size_t>(stop), 2 * program.size());
        std::vector<std::uint8_t> twice = program;
        twice.insert(twice.end(), program.begin(), program.end());
        EXPECT_EQ(out, std::vector<std::uint8_t>(twice.begin(), twice.begin() + n));
        EXPECT_TRUE(radio.TakeProgrammed());
        EXPECT_EQ(radio.Image()[5], 0x11);
    }
}

TEST(RadioPassword, DigitPairsMakeTheBytes) {
    const struct {
        const char* text;
        unsigned char bytes[4];
    } cases[] = {{"D2D2D2D2", {0xD2, 0xD2, 0xD2, 0xD2}},
                 {"0a1B2c3D", {0x0A, 0x1B, 0x2C, 0x3D}},
                 {"G1zz12", {0x01, 0x00, 0x12, 0x00}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::uint8_t out[4];
        RadioPasswordBytes(c.text, out);
        EXPECT_EQ(Bytes(reinterpret_cast<char*>(out), 4),
                  Bytes(reinterpret_cast<const char*>(c.bytes), 4));
    }
}

// The serial component against the simulator, as the read/program dialog will use them.
class ComponentWithSimTest : public RadioSimTest {
protected:
    void SetUp() override { TestApp(); }
    std::unique_ptr<TVaComm> Port(int n) {
        auto p = std::make_unique<TVaComm>();
        p->SetDTRControl(dtrDisable);
        p->SetRTSControl(rtsDisable);
        p->SetBaudrate(br2400);
        p->SetDatabits(db8);
        p->SetParity(paNone);
        p->SetStopbits(sb1);
        p->SetFlowControl(fcNone);
        p->SetPortNum(n);
        return p;
    }
};

TEST_F(ComponentWithSimTest, ReadsA2kImage) {
    const Bytes image = RandomImage(2048, 9);
    WriteImage(image);
    Simulator sim(ports, 2,
                  {"--ongetimed", "--beeld", File("image.bin"), "--received-log", File("rx.bin")});
    ASSERT_TRUE(sim.ready);
    auto port = Port(2);
    QByteArray got;
    port->OnRxChar = [&](QObject*, int) { got += port->ReadWaiting(); };
    port->OpenPort();
    const Bytes request = ReadRequest(kPassword, 2048);
    EXPECT_EQ(port->WriteBytes(request.data(), 10), 10);
    ASSERT_TRUE(PumpUntil([&] { return got.size() >= 2060; }, 10000)) << got.size();
    EXPECT_EQ(got.size(), 2060);
    EXPECT_EQ(got.mid(10, 2), QByteArray("\xF8\x46"));
    EXPECT_TRUE(got.mid(12).toStdString() == image);
    port->WriteBytes("\xF9\x27\xFF", 3);
    port->ClosePort();
    ASSERT_TRUE(PumpUntil([&] { return ReadFile(File("rx.bin")).size() == 13; }, 10000));
    EXPECT_EQ(ReadFile(File("rx.bin")), request + "\xF9\x27\xFF");
}

TEST_F(ComponentWithSimTest, ProgramsA2kImageInTheDialogsWrites) {
    const Bytes image = RandomImage(2048, 11);
    Simulator sim(ports, 1,
                  {"--ongetimed", "--soort", "2k", "--program-out", File("out.bin"),
                   "--received-log", File("rx.bin")});
    ASSERT_TRUE(sim.ready);
    auto port = Port(1);
    int rx = 0;
    port->OnRxChar = [&](QObject*, int) { rx += port->ReadWaiting().size(); };  // dropped
    port->OpenPort();
    // 8 bytes, then 3 per address (data byte, next address), then the last data byte.
    Bytes first = "\xF9\x07" + kPassword + Bytes("\x00\x00", 2);
    ASSERT_EQ(port->WriteBytes(first.data(), 8), 8);
    for (int a = 0; a < 2047; ++a) {
        const char three[3] = {image[a], static_cast<char>((a + 1) >> 8),
                               static_cast<char>((a + 1) & 0xFF)};
        ASSERT_EQ(port->WriteBytes(three, 3), 3);
        if (a % 64 == 0) QCoreApplication::processEvents();
    }
    ASSERT_EQ(port->WriteBytes(&image[2047], 1), 1);
    ASSERT_EQ(port->WriteBytes("\xF9\x27\xFF\x0D", 4), 4);
    ASSERT_TRUE(PumpUntil([&] { return rx >= 6150 + 4; }, 10000)) << rx;  // the whole echo
    port->ClosePort();
    ASSERT_TRUE(WachtOpBestand(File("out.bin"), std::chrono::seconds(10)));
    EXPECT_TRUE(ReadFile(File("out.bin")) == image);
    EXPECT_TRUE(ReadFile(File("rx.bin")) == ProgramStream(kPassword, image));
}

}  // namespace
