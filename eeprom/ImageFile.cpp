#include "ImageFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "BestandSoort.h"
#include "Descriptor.h"
#include "Systeemfout.h"
#include "Vertaling.h"

namespace eeprom {
namespace {

constexpr std::string_view kTijdelijkVoorvoegsel = ".korvain9-";
constexpr std::size_t kTijdelijkLetters = 6;

std::function<void()>& SchrijfHaak() {
    static std::function<void()> haak;
    return haak;
}

void RoepSchrijfHaak() {
    if (SchrijfHaak()) SchrijfHaak()();
}

// Holds back SIGINT, SIGTERM and SIGHUP in this thread while it lives; those that came are
// delivered when it ends. A save is short, and cut in the middle it would leave a temporary
// file, or a file written in place only in part.
class SignalenUitgesteld {
public:
    SignalenUitgesteld() {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGINT);
        sigaddset(&set, SIGTERM);
        sigaddset(&set, SIGHUP);
        actief_ = ::pthread_sigmask(SIG_BLOCK, &set, &oud_) == 0;
    }
    ~SignalenUitgesteld() {
        if (actief_) ::pthread_sigmask(SIG_SETMASK, &oud_, nullptr);
    }
    SignalenUitgesteld(const SignalenUitgesteld&) = delete;
    SignalenUitgesteld& operator=(const SignalenUitgesteld&) = delete;

private:
    sigset_t oud_{};
    bool actief_ = false;
};

// The texts the editor shows for the common input/output failures, as the run-time library
// words them; anything else is named by the system's own description of the error.
std::string IoErrorText(int err) {
    switch (err) {
        case ENOENT:
            return "File not found";
        case ENOTDIR:
            return "Path not found";
        case EACCES:
        case EPERM:
            return "File access denied";
        case EISDIR:
            return "Is a directory";
        case ENOSPC:
        case EDQUOT:
            return "Disk full";
        case EROFS:
            return "Read-only file system";
        default:
            return std::strerror(err);
    }
}

// A failure with the system's error number; the worded cause is the table's unless the caller
// knows better what the number means where it came.
FileResult Failed(int err, std::string oorzaak = {}) {
    if (oorzaak.empty()) oorzaak = SysteemfoutTekst(err);
    return {false, IoErrorText(err), std::move(oorzaak)};
}

// A folder, a FIFO, a device or a socket is never read as an image nor replaced by one:
// opening a FIFO would block for good, a device would give endless bytes or change a line.
FileResult NotARegularFile(const std::string& path, mode_t mode) {
    const std::string what = BestandSoort(mode);
    const std::string tekst =
        what.empty()
            ? vertaling::Vul(vertaling::Vertaal("ImageFile", "%1 is geen gewoon bestand."), {path})
            : vertaling::Vul(vertaling::Vertaal("ImageFile", "%1 is geen gewoon bestand maar %2."),
                             {path, what});
    return {false, tekst, tekst};
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Where a save to `path` really goes: symbolic links in the last part of the path are
// followed, so that the file a link names is written and the link itself stays. A dangling
// link yields the path it points to, which does not exist yet.
struct Target {
    std::string path;
    bool exists = false;
    struct stat st {};
};

int FollowLinks(const std::string& path, Target& target) {
    std::string p = path;
    // As many links as the system itself follows before it gives up with ELOOP.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) {
            if (errno != ENOENT) return errno;
            target.path = p;
            target.exists = false;
            return 0;
        }
        if (!S_ISLNK(st.st_mode)) {
            target.path = p;
            target.exists = true;
            target.st = st;
            return 0;
        }
        // A link's text is at most PATH_MAX long (its st_size may be 0, as under /proc).
        std::vector<char> buf(PATH_MAX + 1);
        const ssize_t n = ::readlink(p.c_str(), buf.data(), buf.size());
        if (n < 0) return errno;
        if (static_cast<std::size_t>(n) >= buf.size()) return ENAMETOOLONG;
        const std::string next(buf.data(), static_cast<std::size_t>(n));
        p = (!next.empty() && next[0] == '/') ? next : FolderOf(p) + "/" + next;
    }
    return ELOOP;
}

// Writes all bytes at `offset`, going on after a short write or an interruption.
int WriteAll(int fd, const std::uint8_t* p, std::size_t size, off_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, p + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Reads up to `size` bytes from the start of the file; fewer only at its end.
int ReadAll(int fd, std::vector<std::uint8_t>& bytes) {
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n =
            ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return 0;
}

// A failure to make a file in `map`: a missing folder is named as one, not as a missing file.
FileResult MapFout(int err, const std::string& map) {
    switch (err) {
        case ENOENT:
            return {
                false, "Path not found",
                vertaling::Vul(vertaling::Vertaal("ImageFile", "de map %1 bestaat niet"), {map})};
        case EACCES:
            return Failed(
                err, vertaling::Vul(
                         vertaling::Vertaal("ImageFile", "geen schrijfrecht in de map %1"), {map}));
        default:
            return Failed(err);
    }
}

// Flushes the folder's list of names, so that a file just renamed into it is still there after
// a power loss. A folder that may not be opened for reading, or a file system that cannot
// flush a folder, is passed over: the rename itself has happened.
int SyncMap(const std::string& map) {
    Fd fd(::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) return 0;
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) {
        return errno;
    }
    return 0;
}

// Creates a new, empty file in `map` under a name of the temporary pattern that no file has
// yet. The file is made with `mode` and the system applies the umask (or the folder's default
// access list) to it, as to every new file. Answers 0 and the descriptor, or the error.
int MaakTijdelijk(const std::string& map, mode_t mode, std::string& pad, int& fd) {
    static constexpr char kTekens[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::atomic<std::uint64_t> teller{0};
    std::uint64_t x =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (static_cast<std::uint64_t>(::getpid()) << 32) ^
        (teller.fetch_add(1) * 0x9E3779B97F4A7C15ULL);
    for (int poging = 0; poging < 100; ++poging) {
        std::string naam(kTijdelijkVoorvoegsel);
        for (std::size_t k = 0; k < kTijdelijkLetters; ++k) {
            // splitmix64: every step a well-mixed new value.
            x += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = x;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            z ^= z >> 31;
            naam += kTekens[z % (sizeof kTekens - 1)];
        }
        pad = map + "/" + naam;
        fd = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) return 0;
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// Writes an existing file where it is: used when replacing it would break its other hard
// links, or when its folder may not be written. Owner, permissions and links stay. Space is
// reserved first, so a full disk refuses before any byte changes; should a write still fail,
// the old bytes are put back. A file that may be written but not read is refused: its old
// bytes could not be put back.
FileResult WriteInPlace(const Target& target, const std::uint8_t* data, std::size_t size,
                        Toegang toegang) {
    Fd fd(::open(target.path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == EACCES) {
            return Failed(
                EACCES, vertaling::Vertaal("ImageFile",
                                           "het bestand mag niet gelezen worden, zodat het na een "
                                           "mislukte schrijfpoging niet hersteld kan worden; het "
                                           "blijft zoals het was"));
        }
        return Failed(errno);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return Failed(errno);
    if (!S_ISREG(st.st_mode)) return NotARegularFile(target.path, st.st_mode);

    std::vector<std::uint8_t> old(static_cast<std::size_t>(st.st_size));
    if (const int err = ReadAll(fd.get(), old)) return Failed(err);
    if (size > 0 && ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
        return Failed(errno);
    }

    auto restore = [&](int err) {
        if (WriteAll(fd.get(), old.data(), old.size(), 0) == 0) {
            // Best effort: the cause reported is the first failure, whatever happens here.
            if (::ftruncate(fd.get(), static_cast<off_t>(old.size())) == 0) (void)::fsync(fd.get());
        }
        return Failed(err);
    };
    if (const int err = WriteAll(fd.get(), data, size, 0)) return restore(err);
    if (::ftruncate(fd.get(), static_cast<off_t>(size)) != 0) return restore(errno);
    RoepSchrijfHaak();
    if (::fsync(fd.get()) != 0) return restore(errno);
    // Only the owner may change who may read it; for anyone else the file keeps its access.
    if (toegang == Toegang::AlleenEigenaar && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0) {
        (void)::fchmod(fd.get(), st.st_mode & 07700);
    }
    if (fd.Close() != 0) return Failed(errno);
    return {true, {}, {}};
}

// Writes the bytes to a temporary file in the target's folder, flushes them to disk and
// renames it over the target: a failure never leaves a truncated file where a good one was.
// An existing file keeps its permissions and, where the system allows it, owner and group;
// where it does not, the file is written in place instead so that its owner stays.
FileResult Replace(const Target& target, const std::uint8_t* data, std::size_t size,
                   Toegang toegang) {
    const std::string map = FolderOf(target.path);
    // A replacement is never made with more permissions than the file it replaces has; it
    // gets exactly those once its bytes are in. A new file keeps what the system gave it.
    // A private file is made for its owner alone from the start, so that no other user can
    // open it while it is written, and keeps nothing of group and others.
    const bool prive = toegang == Toegang::AlleenEigenaar;
    const mode_t oud = target.exists ? (target.st.st_mode & 07777) : 0;
    const mode_t maakMode =
        prive ? (target.exists ? (oud & 0600) : 0600) : (target.exists ? (oud & 0666) : 0666);
    // The permissions set once the bytes are in; none for a new ordinary file.
    const bool zetMode = prive || target.exists;
    const mode_t doelMode = prive ? (target.exists ? (oud & 07700) : 0600) : oud;
    std::string tmpPath;
    int raw = -1;
    if (const int err = MaakTijdelijk(map, maakMode, tmpPath, raw)) return MapFout(err, map);
    Fd fd(raw);

    auto discard = [&] {
        fd.Close();
        ::unlink(tmpPath.c_str());
    };
    auto fail = [&](int err) {
        discard();
        return Failed(err);
    };

    if (target.exists) {
        struct stat mine {};
        if (::fstat(fd.get(), &mine) != 0) return fail(errno);
        if ((mine.st_uid != target.st.st_uid || mine.st_gid != target.st.st_gid) &&
            ::fchown(fd.get(), target.st.st_uid, target.st.st_gid) != 0) {
            discard();
            return WriteInPlace(target, data, size, toegang);
        }
    }
    if (const int err = WriteAll(fd.get(), data, size, 0)) return fail(err);
    if (zetMode && ::fchmod(fd.get(), doelMode) != 0) return fail(errno);
    if (::fsync(fd.get()) != 0) return fail(errno);
    if (fd.Close() != 0) return fail(errno);
    RoepSchrijfHaak();
    if (::rename(tmpPath.c_str(), target.path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmpPath.c_str());
        return Failed(err);
    }
    if (const int err = SyncMap(map)) {
        return Failed(err, vertaling::Vul(vertaling::Vertaal("ImageFile",
                                                             "het bestand is geschreven, maar de "
                                                             "map %1 kon niet naar de schijf: %2"),
                                          {map, SysteemfoutTekst(err)}));
    }
    return {true, {}, {}};
}

}  // namespace

FileResult LaadImageBestand(const std::string& path, Image& image, ImageKind& kind) {
    // Look before opening: opening a FIFO waits for a writer, opening a device may act on it.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        const int err = errno;
        return Failed(err, LeesfoutTekst(err));
    }
    if (!S_ISREG(st.st_mode)) return NotARegularFile(path, st.st_mode);
    // Non-blocking all the same, in case the name was swapped for something else meanwhile.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        const int err = errno;
        return Failed(err, LeesfoutTekst(err));
    }
    if (::fstat(fd.get(), &st) != 0) return Failed(errno);
    if (!S_ISREG(st.st_mode)) return NotARegularFile(path, st.st_mode);

    // Read everything that belongs to the image first; the image changes only at the end.
    const bool is8k = st.st_size == static_cast<off_t>(kImageSize);
    std::vector<std::uint8_t> bytes(is8k ? kImageSize : kImageSize2K);
    const std::size_t wanted = bytes.size();
    if (const int err = ReadAll(fd.get(), bytes)) return Failed(err);
    if (bytes.size() < wanted) {
        return {
            false, "Read beyond end of file",
            vertaling::Vul(vertaling::Vertaal("ImageFile", "het bestand is korter dan %1 bytes"),
                           {std::to_string(wanted)})};
    }
    std::copy(bytes.begin(), bytes.end(), image.begin());
    kind = is8k ? ImageKind::K8 : ImageKind::K2;
    return {true, {}, {}};
}

FileResult SchrijfBestandVeilig(const std::string& path, const void* data, std::size_t size,
                                Toegang toegang) {
    const SignalenUitgesteld uitgesteld;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    Target target;
    if (const int err = FollowLinks(path, target)) return Failed(err);
    if (!target.exists) return Replace(target, bytes, size, toegang);

    if (!S_ISREG(target.st.st_mode)) return NotARegularFile(path, target.st.st_mode);
    // A write-protected file stays as it is, also for a user whom the system would let
    // replace it (the owner of the folder, or root): its protection says what its owner wants.
    if ((target.st.st_mode & 0222) == 0) {
        return Failed(EACCES,
                      vertaling::Vertaal("ImageFile", "het bestand is beveiligd tegen schrijven"));
    }
    if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
        const int err = errno;
        return Failed(err, err == EACCES
                               ? vertaling::Vertaal("ImageFile", "geen schrijfrecht op het bestand")
                               : std::string());
    }

    const bool folderWritable =
        ::faccessat(AT_FDCWD, FolderOf(target.path).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
    if (target.st.st_nlink > 1 || !folderWritable) {
        return WriteInPlace(target, bytes, size, toegang);
    }
    return Replace(target, bytes, size, toegang);
}

FileResult BewaarImageBestand(const std::string& path, const Image& image, ImageKind kind) {
    return SchrijfBestandVeilig(path, image.data(), ImageBytes(kind));
}

bool IsTijdelijkeNaam(std::string_view naam) {
    if (naam.size() != kTijdelijkVoorvoegsel.size() + kTijdelijkLetters ||
        naam.substr(0, kTijdelijkVoorvoegsel.size()) != kTijdelijkVoorvoegsel) {
        return false;
    }
    return std::all_of(naam.begin() + static_cast<std::ptrdiff_t>(kTijdelijkVoorvoegsel.size()),
                       naam.end(), [](char c) {
                           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                  (c >= '0' && c <= '9');
                       });
}

void ZetSchrijfHaak(std::function<void()> haak) {
    SchrijfHaak() = std::move(haak);
}

}  // namespace eeprom
