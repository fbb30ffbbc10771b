#include "ImageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace eeprom {
namespace {

// Closes a descriptor when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Close(); }
    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    int Close() {
        int rc = 0;
        if (fd_ >= 0) rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// The texts the user sees for the common input/output failures; anything else is named by
// the system's own description of the error.
std::string IoErrorText(int err) {
    switch (err) {
        case ENOENT:
            return "File not found";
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

FileResult Failed(int err) {
    return {false, IoErrorText(err)};
}

// A folder, a FIFO, a device or a socket is never read as an image nor replaced by one:
// opening a FIFO would block for good, a device would give endless bytes or change a line.
FileResult NotARegularFile(const std::string& path, mode_t mode) {
    const char* what = nullptr;
    if (S_ISDIR(mode)) {
        what = "een map";
    } else if (S_ISFIFO(mode)) {
        what = "een FIFO (benoemde pijp)";
    } else if (S_ISCHR(mode) || S_ISBLK(mode)) {
        what = "een apparaat";
    } else if (S_ISSOCK(mode)) {
        what = "een socket";
    }
    if (what == nullptr) return {false, path + " is geen gewoon bestand."};
    return {false, path + " is geen gewoon bestand maar " + what + "."};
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

// Writes an existing file where it is: used when replacing it would break its other hard
// links, or when its folder may not be written. Owner, permissions and links stay. Space is
// reserved first, so a full disk refuses before any byte changes; should a write still fail,
// the old bytes are put back.
FileResult WriteInPlace(const Target& target, const std::uint8_t* data, std::size_t size) {
    bool canRestore = true;
    int raw = ::open(target.path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (raw < 0 && (errno == EACCES || errno == EPERM)) {
        // A file that may be written but not read: it can be written, not restored.
        canRestore = false;
        raw = ::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    }
    if (raw < 0) return Failed(errno);
    Fd fd(raw);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return Failed(errno);
    if (!S_ISREG(st.st_mode)) return NotARegularFile(target.path, st.st_mode);

    std::vector<std::uint8_t> old;
    if (canRestore) {
        old.resize(static_cast<std::size_t>(st.st_size));
        if (const int err = ReadAll(fd.get(), old)) return Failed(err);
    }
    if (size > 0 && ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
        return Failed(errno);
    }

    auto restore = [&](int err) {
        if (canRestore && WriteAll(fd.get(), old.data(), old.size(), 0) == 0) {
            // Best effort: the cause reported is the first failure, whatever happens here.
            if (::ftruncate(fd.get(), static_cast<off_t>(old.size())) == 0) (void)::fsync(fd.get());
        }
        return Failed(err);
    };
    if (const int err = WriteAll(fd.get(), data, size, 0)) return restore(err);
    if (::ftruncate(fd.get(), static_cast<off_t>(size)) != 0) return restore(errno);
    if (::fsync(fd.get()) != 0) return restore(errno);
    if (fd.Close() != 0) return Failed(errno);
    return {true, {}};
}

// Writes the bytes to a temporary file in the target's folder, flushes them to disk and
// renames it over the target: a failure never leaves a truncated file where a good one was.
// An existing file keeps its permissions and, where the system allows it, owner and group;
// where it does not, the file is written in place instead so that its owner stays.
FileResult Replace(const Target& target, const std::uint8_t* data, std::size_t size) {
    const std::string tmpl = FolderOf(target.path) + "/.korvain9-XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    Fd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (!fd.valid()) return Failed(errno);
    const std::string tmpPath(name.data());

    auto discard = [&] {
        fd.Close();
        ::unlink(tmpPath.c_str());
    };
    auto fail = [&](int err) {
        discard();
        return Failed(err);
    };

    mode_t mode = 0;
    if (target.exists) {
        mode = target.st.st_mode & 07777;
        struct stat mine {};
        if (::fstat(fd.get(), &mine) != 0) return fail(errno);
        if ((mine.st_uid != target.st.st_uid || mine.st_gid != target.st.st_gid) &&
            ::fchown(fd.get(), target.st.st_uid, target.st.st_gid) != 0) {
            discard();
            return WriteInPlace(target, data, size);
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (const int err = WriteAll(fd.get(), data, size, 0)) return fail(err);
    if (::fchmod(fd.get(), mode) != 0) return fail(errno);
    if (::fsync(fd.get()) != 0) return fail(errno);
    if (fd.Close() != 0) return fail(errno);
    if (::rename(tmpPath.c_str(), target.path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmpPath.c_str());
        return Failed(err);
    }
    return {true, {}};
}

}  // namespace

FileResult LaadImageBestand(const std::string& path, Image& image, ImageKind& kind) {
    // Look before opening: opening a FIFO waits for a writer, opening a device may act on it.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Failed(errno);
    if (!S_ISREG(st.st_mode)) return NotARegularFile(path, st.st_mode);
    // Non-blocking all the same, in case the name was swapped for something else meanwhile.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) return Failed(errno);
    if (::fstat(fd.get(), &st) != 0) return Failed(errno);
    if (!S_ISREG(st.st_mode)) return NotARegularFile(path, st.st_mode);

    // Read everything that belongs to the image first; the image changes only at the end.
    const bool is8k = st.st_size == static_cast<off_t>(kImageSize);
    std::vector<std::uint8_t> bytes(is8k ? kImageSize : kImageSize2K);
    const std::size_t wanted = bytes.size();
    if (const int err = ReadAll(fd.get(), bytes)) return Failed(err);
    if (bytes.size() < wanted) return {false, "Read beyond end of file"};
    std::copy(bytes.begin(), bytes.end(), image.begin());
    kind = is8k ? ImageKind::K8 : ImageKind::K2;
    return {true, {}};
}

FileResult SchrijfBestandVeilig(const std::string& path, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    Target target;
    if (const int err = FollowLinks(path, target)) return Failed(err);
    if (!target.exists) return Replace(target, bytes, size);

    if (!S_ISREG(target.st.st_mode)) return NotARegularFile(path, target.st.st_mode);
    // A write-protected file stays as it is, also for a user whom the system would let
    // replace it (the owner of the folder, or root): its protection says what its owner wants.
    if ((target.st.st_mode & 0222) == 0) return Failed(EACCES);
    if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) return Failed(errno);

    const bool folderWritable =
        ::faccessat(AT_FDCWD, FolderOf(target.path).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
    if (target.st.st_nlink > 1 || !folderWritable) return WriteInPlace(target, bytes, size);
    return Replace(target, bytes, size);
}

FileResult BewaarImageBestand(const std::string& path, const Image& image, ImageKind kind) {
    return SchrijfBestandVeilig(path, image.data(), ImageBytes(kind));
}

}  // namespace eeprom
