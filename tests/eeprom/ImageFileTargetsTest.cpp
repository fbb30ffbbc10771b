// Saving to and opening from whatever a path may name: links, protected files, FIFOs,
// devices, folders, hard links, folders the user may not write, a full file system.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <grp.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "ImageFile.h"
#include "SignaalTijdensSchrijven.h"

namespace eeprom {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr uid_t kNobody = 65534;

class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/korvain-doel-XXXXXX";
        path_ = ::mkdtemp(tmpl);
        // Others (the non-root child) must be able to reach what lies inside.
        ::chmod(path_.c_str(), 0755);
    }
    ~TempDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
    [[nodiscard]] std::string operator/(const std::string& name) const {
        return path_ + "/" + name;
    }
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

Bytes Pattern(std::size_t n, std::uint8_t seed) {
    Bytes v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>(i * 13 + seed);
    return v;
}

const Bytes kOld = Pattern(100, 1);
const Bytes kNew = Pattern(kImageSize, 2);

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string LinkText(const std::string& path) {
    char buf[4096];
    const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf);
    return n < 0 ? std::string() : std::string(buf, static_cast<std::size_t>(n));
}

struct stat Stat(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

// Every temporary file a save may have left, in the folder and the folders below it.
std::vector<std::string> Leftovers(const std::string& folder) {
    std::vector<std::string> found;
    DIR* d = ::opendir(folder.c_str());
    if (d == nullptr) return found;
    while (dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        if (n.rfind(".korvain9-", 0) == 0) found.push_back(folder + "/" + n);
        if (e->d_type == DT_DIR) {
            const auto below = Leftovers(folder + "/" + n);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    ::closedir(d);
    return found;
}

std::string NotRegular(const std::string& path, const std::string& what) {
    return path + " is geen gewoon bestand maar " + what + ".";
}

void MakeSocket(const std::string& path) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(s);
}

// One save target: how to make it, what the save must answer, which file then holds which
// bytes, and what else must hold afterwards.
struct SaveCase {
    const char* name;
    std::function<std::string(const TempDir&)> make;       // returns the path to save to
    std::function<std::string(const std::string&)> error;  // expected message; null: success
    // The expected Dutch cause; null where it is the message itself (a Dutch sentence).
    std::function<std::string(const TempDir&)> oorzaak;
    const char* holder;  // file that holds the result, or null
    bool holdsNew;       // ... the new bytes, else the old
    std::function<void(const TempDir&)> after;
};

TEST(SaveTargets, EachTargetIsWrittenOrRefusedAsItShouldBe) {
    const SaveCase cases[] = {
        {"ordinary file",
         [](const TempDir& d) {
             WriteFile(d / "a.bin", kOld);
             ::chmod((d / "a.bin").c_str(), 0604);
             return d / "a.bin";
         },
         nullptr, nullptr, "a.bin", true,
         [](const TempDir& d) { EXPECT_EQ(Stat(d / "a.bin").st_mode & 07777, 0604u); }},
        {"new file", [](const TempDir& d) { return d / "nieuw.bin"; }, nullptr, nullptr,
         "nieuw.bin", true, nullptr},
        {"link to a file in another folder",
         [](const TempDir& d) {
             ::mkdir((d / "echt").c_str(), 0755);
             WriteFile(d / "echt/doel.bin", kOld);
             ::symlink("echt/doel.bin", (d / "link.bin").c_str());
             return d / "link.bin";
         },
         nullptr, nullptr, "echt/doel.bin", true,
         [](const TempDir& d) {
             EXPECT_TRUE(S_ISLNK(Stat(d / "link.bin").st_mode));
             EXPECT_EQ(LinkText(d / "link.bin"), "echt/doel.bin");
         }},
        {"absolute link to a link to a file",
         [](const TempDir& d) {
             ::mkdir((d / "echt").c_str(), 0755);
             WriteFile(d / "echt/doel.bin", kOld);
             ::symlink("doel.bin", (d / "echt/tussen.bin").c_str());
             ::symlink((d / "echt/tussen.bin").c_str(), (d / "link.bin").c_str());
             return d / "link.bin";
         },
         nullptr, nullptr, "echt/doel.bin", true,
         [](const TempDir& d) {
             EXPECT_EQ(LinkText(d / "echt/tussen.bin"), "doel.bin");
             EXPECT_EQ(LinkText(d / "link.bin"), d / "echt/tussen.bin");
         }},
        {"dangling link",
         [](const TempDir& d) {
             ::mkdir((d / "echt").c_str(), 0755);
             ::symlink("echt/komt.bin", (d / "link.bin").c_str());
             return d / "link.bin";
         },
         nullptr, nullptr, "echt/komt.bin", true,
         [](const TempDir& d) {
             EXPECT_TRUE(S_ISLNK(Stat(d / "link.bin").st_mode));
             EXPECT_TRUE(S_ISREG(Stat(d / "echt/komt.bin").st_mode));
         }},
        {"dangling link into a missing folder",
         [](const TempDir& d) {
             ::symlink("geen/map.bin", (d / "link.bin").c_str());
             return d / "link.bin";
         },
         // Not "File not found": what is missing is the folder.
         [](const std::string&) { return std::string("Path not found"); },
         [](const TempDir& d) { return "de map " + (d / "geen") + " bestaat niet"; }, nullptr,
         false, [](const TempDir& d) { EXPECT_EQ(LinkText(d / "link.bin"), "geen/map.bin"); }},
        {"links in a circle",
         [](const TempDir& d) {
             ::symlink("b.bin", (d / "a.bin").c_str());
             ::symlink("a.bin", (d / "b.bin").c_str());
             return d / "a.bin";
         },
         [](const std::string&) { return std::string(std::strerror(ELOOP)); },
         [](const TempDir&) { return std::string("te veel symbolische koppelingen (een kring?)"); },
         nullptr, false, [](const TempDir& d) { EXPECT_EQ(LinkText(d / "a.bin"), "b.bin"); }},
        {"write-protected file",
         [](const TempDir& d) {
             WriteFile(d / "ro.bin", kOld);
             ::chmod((d / "ro.bin").c_str(), 0444);
             return d / "ro.bin";
         },
         [](const std::string&) { return std::string("File access denied"); },
         [](const TempDir&) { return std::string("het bestand is beveiligd tegen schrijven"); },
         "ro.bin", false,
         [](const TempDir& d) { EXPECT_EQ(Stat(d / "ro.bin").st_mode & 07777, 0444u); }},
        {"link to a write-protected file",
         [](const TempDir& d) {
             WriteFile(d / "ro.bin", kOld);
             ::chmod((d / "ro.bin").c_str(), 0444);
             ::symlink("ro.bin", (d / "link.bin").c_str());
             return d / "link.bin";
         },
         [](const std::string&) { return std::string("File access denied"); },
         [](const TempDir&) { return std::string("het bestand is beveiligd tegen schrijven"); },
         "ro.bin", false, nullptr},
        {"FIFO",
         [](const TempDir& d) {
             ::mkfifo((d / "pijp").c_str(), 0644);
             return d / "pijp";
         },
         [](const std::string& p) { return NotRegular(p, "een FIFO (benoemde pijp)"); }, nullptr,
         nullptr, false, [](const TempDir& d) { EXPECT_TRUE(S_ISFIFO(Stat(d / "pijp").st_mode)); }},
        {"folder",
         [](const TempDir& d) {
             ::mkdir((d / "map.bin").c_str(), 0755);
             return d / "map.bin";
         },
         [](const std::string& p) { return NotRegular(p, "een map"); }, nullptr, nullptr, false,
         [](const TempDir& d) { EXPECT_TRUE(S_ISDIR(Stat(d / "map.bin").st_mode)); }},
        {"socket",
         [](const TempDir& d) {
             MakeSocket(d / "sok");
             return d / "sok";
         },
         [](const std::string& p) { return NotRegular(p, "een socket"); }, nullptr, nullptr, false,
         [](const TempDir& d) { EXPECT_TRUE(S_ISSOCK(Stat(d / "sok").st_mode)); }},
        {"link to a device",
         [](const TempDir& d) {
             ::symlink("/dev/null", (d / "null.bin").c_str());
             return d / "null.bin";
         },
         [](const std::string& p) { return NotRegular(p, "een apparaat"); }, nullptr, nullptr,
         false, [](const TempDir&) { EXPECT_TRUE(S_ISCHR(Stat("/dev/null").st_mode)); }},
        {"file with another hard link",
         [](const TempDir& d) {
             ::mkdir((d / "ander").c_str(), 0755);
             WriteFile(d / "a.bin", kOld);
             ::link((d / "a.bin").c_str(), (d / "ander/b.bin").c_str());
             return d / "a.bin";
         },
         nullptr, nullptr, "ander/b.bin", true,
         [](const TempDir& d) {
             EXPECT_EQ(ReadFile(d / "a.bin"), kNew);
             EXPECT_EQ(Stat(d / "a.bin").st_ino, Stat(d / "ander/b.bin").st_ino);
             EXPECT_EQ(Stat(d / "a.bin").st_nlink, 2u);
         }},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = c.make(dir);
        const FileResult r = SchrijfBestandVeilig(path, kNew.data(), kNew.size());
        if (c.error) {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.error, c.error(path));
            // The Dutch cause is the sentence itself where that is Dutch already.
            EXPECT_EQ(r.oorzaak, c.oorzaak ? c.oorzaak(dir) : r.error);
        } else {
            EXPECT_TRUE(r.ok) << r.error;
        }
        if (c.holder) {
            EXPECT_EQ(ReadFile(dir / c.holder), c.holdsNew ? kNew : kOld);
        }
        if (c.after) c.after(dir);
        EXPECT_EQ(Leftovers(dir.path()), std::vector<std::string>{});
    }
}

// Runs `body` in a forked child and returns the text it produced; the child's own failures
// come back as text too, so the parent's assertions stay in the parent.
std::string InChild(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return "pipe failed";
    const pid_t pid = ::fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        ::close(fds[0]);
        const std::string out = body();
        std::size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ::kill(pid, SIGKILL);
            out = "child did not finish";
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char buf[4096];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return out;
}

// The answer of a save as one line, followed by what the file then holds.
std::string Outcome(const FileResult& r, const std::string& file) {
    const Bytes now = ReadFile(file);
    std::string s = r.ok ? "ok" : r.error;
    s += now == kNew ? " / new" : now == kOld ? " / old" : " / other";
    return s;
}

// A user other than root, whom the system holds to the permissions.
bool BecomeNobody() {
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
           ::setresuid(kNobody, kNobody, kNobody) == 0;
}

TEST(SaveTargets, AsAnOrdinaryUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "switching to another user needs root";
    struct Case {
        const char* name;
        uid_t folderOwner;
        mode_t folderMode;
        uid_t fileOwner;
        mode_t fileMode;
        const char* expected;
        bool inPlace;  // the file keeps its inode
    };
    const Case cases[] = {
        // The folder is root's: no temporary file can be made beside the file.
        {"writable file in a read-only folder", 0, 0755, kNobody, 0644, "ok / new", true},
        {"someone else's file in a read-only folder", 0, 0755, 0, 0644, "File access denied / old",
         true},
        // The folder may be written, so the file could be replaced, but the file itself not.
        {"someone else's protected file in the user's folder", kNobody, 0755, 0, 0644,
         "File access denied / old", true},
        // The file may be written but a replacement could not be given its owner back.
        {"someone else's open file in the user's folder", kNobody, 0755, 0, 0666, "ok / new", true},
        {"own file in own folder", kNobody, 0755, kNobody, 0640, "ok / new", false},
        // Written in place, its old bytes could not be read to be put back after a failure.
        {"write-only file in a read-only folder", 0, 0755, kNobody, 0200,
         "File access denied / old", true},
        {"someone else's write-only file in the user's folder", kNobody, 0755, 0, 0222,
         "File access denied / old", true},
        // A folder that may not be read cannot be flushed; the save itself has succeeded.
        {"own file in own folder that may not be read", kNobody, 0300, kNobody, 0640, "ok / new",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string folder = dir / "map", file = dir / "map/k9.bin";
        ::mkdir(folder.c_str(), c.folderMode);
        WriteFile(file, kOld);
        ASSERT_EQ(::chown(file.c_str(), c.fileOwner, c.fileOwner), 0);
        ASSERT_EQ(::chmod(file.c_str(), c.fileMode), 0);
        ASSERT_EQ(::chown(folder.c_str(), c.folderOwner, c.folderOwner), 0);
        const struct stat before = Stat(file);

        const std::string out = InChild([&] {
            if (!BecomeNobody()) return std::string("cannot become nobody");
            const FileResult r = SchrijfBestandVeilig(file, kNew.data(), kNew.size());
            return r.ok ? std::string("ok") : r.error;
        });
        // What the file holds is read here, as root: the user may not be allowed to.
        const Bytes now = ReadFile(file);
        EXPECT_EQ(out + (now == kNew ? " / new" : now == kOld ? " / old" : " / other"), c.expected);
        const struct stat after = Stat(file);
        EXPECT_EQ(after.st_uid, c.fileOwner);
        EXPECT_EQ(after.st_gid, c.fileOwner);
        EXPECT_EQ(after.st_mode & 07777, c.fileMode);
        if (c.inPlace) {
            EXPECT_EQ(after.st_ino, before.st_ino);
        }
        EXPECT_EQ(Leftovers(dir.path()), std::vector<std::string>{});
    }
}

// A save that runs out of room: the old file stays whole, whether it would have been replaced
// or written in place, and no temporary file is left.
TEST(SaveTargets, FullFileSystemLeavesTheOldFile) {
    TempDir dir;
    const std::string mnt = dir / "klein";
    ::mkdir(mnt.c_str(), 0755);
    const std::string out = InChild([&]() -> std::string {
        // A private mount namespace: the small file system disappears with the child.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=64k") != 0) {
            return std::string("SKIP ") + std::strerror(errno);
        }
        WriteFile(mnt + "/gewoon.bin", kOld);
        WriteFile(mnt + "/hard.bin", kOld);
        ::link((mnt + "/hard.bin").c_str(), (mnt + "/hard2.bin").c_str());
        // Fill what is left.
        const int fill = ::open((mnt + "/vol").c_str(), O_WRONLY | O_CREAT, 0644);
        const Bytes block(4096, 0x55);
        while (::write(fill, block.data(), block.size()) > 0) {
        }
        while (::write(fill, block.data(), 1) > 0) {
        }
        ::close(fill);
        std::string s;
        for (const char* name : {"gewoon.bin", "hard.bin"}) {
            const std::string file = mnt + "/" + name;
            s += Outcome(SchrijfBestandVeilig(file, kNew.data(), kNew.size()), file) + "\n";
        }
        s += Leftovers(mnt).empty() ? "clean" : "leftovers";
        return s;
    });
    if (out.rfind("SKIP ", 0) == 0) GTEST_SKIP() << "cannot mount a small file system: " << out;
    EXPECT_EQ(out, "Disk full / old\nDisk full / old\nclean");
}

// A write that fails half-way (here: the file size limit) also leaves the old bytes, both
// for a replaced file and for one written in place.
TEST(SaveTargets, FailedWriteLeavesTheOldFile) {
    TempDir dir;
    WriteFile(dir / "gewoon.bin", kOld);
    WriteFile(dir / "hard.bin", kOld);
    ::link((dir / "hard.bin").c_str(), (dir / "hard2.bin").c_str());
    const std::string out = InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string s;
        for (const char* name : {"gewoon.bin", "hard.bin"}) {
            const std::string file = dir / name;
            s += Outcome(SchrijfBestandVeilig(file, kNew.data(), kNew.size()), file) + "\n";
        }
        return s;
    });
    const std::string tooLarge = std::strerror(EFBIG);
    EXPECT_EQ(out, tooLarge + " / old\n" + tooLarge + " / old\n");
    EXPECT_EQ(ReadFile(dir / "hard2.bin"), kOld);
    EXPECT_EQ(Leftovers(dir.path()), std::vector<std::string>{});
}

// A new file gets what the system gives every new file: the umask, or the folder's default
// access list where it has one, applied to 0666. The program sets no mode of its own on it.
TEST(SaveTargets, NewFileGetsThePermissionsTheSystemGives) {
    struct Case {
        const char* name;
        mode_t umask;
        bool defaultAcl;  // the folder lets new files be read and written by the group
        mode_t expected;
    };
    const Case cases[] = {
        {"umask 022", 022, false, 0644},
        {"umask 027", 027, false, 0640},
        {"umask 000", 0, false, 0666},
        // With a default access list the system ignores the umask.
        {"umask 077 under a default access list", 077, true, 0664},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string folder = dir / "map";
        ::mkdir(folder.c_str(), 0755);
        if (c.defaultAcl) {
            // The binary form of "u::rw-,g::rw-,o::r--" as a default list (acl_ea format 2).
            struct Entry {
                std::uint16_t tag, perm;
                std::uint32_t id;
            };
            struct {
                std::uint32_t version = 2;
                Entry entries[3] = {{0x01, 6, ~0u}, {0x04, 6, ~0u}, {0x20, 4, ~0u}};
            } acl;
            if (::setxattr(folder.c_str(), "system.posix_acl_default", &acl, sizeof acl, 0) != 0) {
                std::cout << "no default access list here (" << std::strerror(errno)
                          << "); case skipped\n";
                continue;
            }
        }
        const std::string file = folder + "/nieuw.bin";
        const std::string out = InChild([&] {
            ::umask(c.umask);
            const FileResult r = SchrijfBestandVeilig(file, kNew.data(), kNew.size());
            return r.ok ? std::string("ok") : r.error;
        });
        EXPECT_EQ(out, "ok");
        EXPECT_EQ(Stat(file).st_mode & 07777, c.expected);
        EXPECT_EQ(ReadFile(file), kNew);
    }
}

// SIGINT, SIGTERM or SIGHUP in the middle of a save waits until the save is done: the program
// then ends by the signal, the file holds the new bytes whole and no temporary file is left.
TEST(SaveTargets, SignalDuringASaveWaitsForItsEnd) {
    struct Target {
        const char* name;
        std::function<std::string(const TempDir&)> make;  // returns the path to save to
    };
    const Target targets[] = {
        {"new file", [](const TempDir& d) { return d / "nieuw.bin"; }},
        {"replaced file",
         [](const TempDir& d) {
             WriteFile(d / "oud.bin", kOld);
             return d / "oud.bin";
         }},
        {"file written in place",
         [](const TempDir& d) {
             WriteFile(d / "hard.bin", kOld);
             ::link((d / "hard.bin").c_str(), (d / "hard2.bin").c_str());
             return d / "hard.bin";
         }},
    };
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        for (const Target& t : targets) {
            SCOPED_TRACE(std::string(strsignal(sig)) + ", " + t.name);
            TempDir dir;
            const std::string path = t.make(dir);
            EXPECT_EQ(SignaalTijdensSchrijven(
                          sig, [&] { (void)SchrijfBestandVeilig(path, kNew.data(), kNew.size()); }),
                      sig);
            EXPECT_TRUE(ReadFile(path) == kNew) << "the file does not hold the new bytes";
            EXPECT_EQ(Leftovers(dir.path()), std::vector<std::string>{});
        }
    }
}

TEST(OpenTargets, OnlyRegularFilesOpenAndNothingWaits) {
    TempDir dir;
    const Bytes image8k = Pattern(kImageSize, 5);
    WriteFile(dir / "k8.bin", image8k);
    ::symlink("k8.bin", (dir / "link.bin").c_str());
    ::symlink("weg.bin", (dir / "los.bin").c_str());
    ::mkfifo((dir / "pijp").c_str(), 0644);
    ::mkdir((dir / "map.bin").c_str(), 0755);
    MakeSocket(dir / "sok");
    const struct {
        std::string path;
        std::string error;  // empty: opens as the 8K file
    } cases[] = {
        {dir / "link.bin", ""},
        {dir / "los.bin", "File not found"},
        {dir / "pijp", NotRegular(dir / "pijp", "een FIFO (benoemde pijp)")},
        {dir / "map.bin", NotRegular(dir / "map.bin", "een map")},
        {dir / "sok", NotRegular(dir / "sok", "een socket")},
        {"/dev/zero", NotRegular("/dev/zero", "een apparaat")},
        {"/dev/null", NotRegular("/dev/null", "een apparaat")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Image image;
        image.fill(0x77);
        ImageKind kind = ImageKind::K2;
        auto load =
            std::async(std::launch::async, [&] { return LaadImageBestand(c.path, image, kind); });
        if (load.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Give a reader stuck on the FIFO its writer, so the test can end.
            const int w = ::open((dir / "pijp").c_str(), O_WRONLY | O_NONBLOCK);
            ADD_FAILURE() << "the open did not return";
            load.wait();
            ::close(w);
            continue;
        }
        const FileResult r = load.get();
        if (c.error.empty()) {
            EXPECT_TRUE(r.ok) << r.error;
            EXPECT_EQ(kind, ImageKind::K8);
            EXPECT_TRUE(std::equal(image.begin(), image.end(), image8k.begin()));
        } else {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.error, c.error);
            EXPECT_EQ(kind, ImageKind::K2);
            EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](auto b) { return b == 0x77; }));
        }
    }
}

}  // namespace
}  // namespace eeprom
