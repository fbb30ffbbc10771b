/*
 * Implements the serial tests' helpers with plain POSIX calls. PtyPair owns a nonblocking
 * pseudo-terminal master whose slave path the component opens, and PortsDir makes a temporary
 * folder of comN links and points KORVAIN9_PORTS_DIR at it. Reads and writes on the master loop
 * with short polls until they finish or a deadline passes, so a silent other end costs a bounded
 * wait rather than a hang. The remaining functions drive the one shared QCoreApplication and count
 * this process's descriptors, threads and CPU time.
 */
#include "PtyTestSupport.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

PtyPair::PtyPair() {
    // O_NONBLOCK lets Read and WriteAll return at once and poll instead, so their deadlines hold;
    // grantpt and unlockpt must succeed before the slave path can be opened.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) < 0 || ::unlockpt(master_) < 0)
        throw std::runtime_error("no pseudo-terminal");
    const char* name = ::ptsname(master_);
    if (!name) throw std::runtime_error("no pseudo-terminal name");
    slave_ = name;
}

PtyPair::~PtyPair() {
    CloseMaster();
}

void PtyPair::CloseMaster() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
}

bool PtyPair::WriteAll(const std::string& bytes) {
    std::size_t done = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (done < bytes.size() && std::chrono::steady_clock::now() < deadline) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{master_, POLLOUT, 0};
            ::poll(&p, 1, 10);
        } else {
            return false;
        }
    }
    return true;
}

void PtyPair::Write(const std::string& bytes) {
    if (!WriteAll(bytes)) throw std::runtime_error("write to the pseudo-terminal master failed");
}

std::string PtyPair::Read(std::size_t count, int timeoutMs) {
    std::string out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char buf[4096];
    while (out.size() < count && std::chrono::steady_clock::now() < deadline) {
        // Asks only for the bytes still missing, so the result never exceeds `count`.
        const ssize_t n = ::read(master_, buf, std::min(sizeof buf, count - out.size()));
        if (n > 0) {
            out.append(buf, static_cast<std::size_t>(n));
        } else {
            pollfd p{master_, POLLIN, 0};
            ::poll(&p, 1, 5);
            // Without an open slave, reads fail with EIO and the poll may return at once; the
            // short sleep keeps the loop from spinning until the deadline.
            if (n < 0 && errno == EIO) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    return out;
}

std::string PtyPair::ReadWithEcho(std::size_t count, int timeoutMs) {
    std::string out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (out.size() < count && std::chrono::steady_clock::now() < deadline) {
        // Each slice waits at most 5 ms and is echoed before the next is read, so the echo follows
        // the input closely; 10 bytes arriving as 4 then 6 are echoed in two writes.
        const std::string deel = Read(count - out.size(), 5);
        (void)WriteAll(deel);  // a closed other end simply misses its echo
        out += deel;
    }
    return out;
}

PortsDir::PortsDir() {
    char templ[] = "/tmp/korvain9-ports-XXXXXX";
    const char* d = ::mkdtemp(templ);
    if (!d) throw std::runtime_error("mkdtemp failed");
    dir_ = d;
    ::chmod(dir_.c_str(), 0755);  // a non-root child must be able to follow the links
    ::setenv("KORVAIN9_PORTS_DIR", dir_.c_str(), 1);
}

PortsDir::~PortsDir() {
    if (DIR* dir = ::opendir(dir_.c_str())) {
        while (dirent* e = ::readdir(dir)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") ::unlink((dir_ + "/" + name).c_str());
        }
        ::closedir(dir);
    }
    ::rmdir(dir_.c_str());
}

void PortsDir::Link(int n, const std::string& target) {
    const std::string link = dir_ + "/com" + std::to_string(n);
    ::unlink(link.c_str());
    if (::symlink(target.c_str(), link.c_str()) < 0) throw std::runtime_error("symlink failed");
}

std::vector<std::uint8_t> Patroon(std::size_t n, std::uint32_t zaad) {
    std::vector<std::uint8_t> v(n);
    for (auto& b : v) {
        // A linear congruential step; the top byte is taken because the low bits of such a
        // generator repeat with a short period.
        zaad = zaad * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(zaad >> 24);
    }
    return v;
}

QCoreApplication& TestApp() {
    static int argc = 1;
    static char name[] = "korvain9-tests";
    static char* argv[] = {name, nullptr};
    // Made on the first call and never deleted, so every test shares this one application.
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return *app;
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
    TestApp();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // processEvents does not run deferred deletions, so they are sent here to let objects
        // released with deleteLater go between checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done()) return true;
        // The condition is asked once more at the deadline, so one that turns true on the last
        // pass still counts.
        if (std::chrono::steady_clock::now() >= deadline) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PumpFor(int ms) {
    PumpUntil([] { return false; }, ms);
}

namespace {
int CountEntries(const char* path) {
    int n = 0;
    if (DIR* dir = ::opendir(path)) {
        while (dirent* e = ::readdir(dir))
            if (e->d_name[0] != '.') ++n;
        ::closedir(dir);
    }
    return n;
}
}  // namespace

int OpenFdCount() {
    return CountEntries("/proc/self/fd") - 1;
}  // less opendir's own
int ThreadCount() {
    return CountEntries("/proc/self/task");
}

double ProcessCpuMs() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    // User plus system time: seconds times 1000 plus microseconds over 1000, so 1 s and 500 µs
    // give 1000.5 ms.
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}
