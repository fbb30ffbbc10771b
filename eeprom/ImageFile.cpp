#include "ImageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

FileResult LaadImageBestand(const std::string& path, Image& image, ImageKind& kind) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) return Failed(errno);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return Failed(errno);
    if (S_ISDIR(st.st_mode)) return Failed(EISDIR);

    // Read everything that belongs to the image first; the image changes only at the end.
    const bool is8k = st.st_size == static_cast<off_t>(kImageSize);
    const std::size_t wanted = is8k ? kImageSize : kImageSize2K;
    std::vector<std::uint8_t> bytes(wanted);
    std::size_t got = 0;
    while (got < wanted) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, wanted - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failed(errno);
        }
        if (n == 0) return {false, "Read beyond end of file"};
        got += static_cast<std::size_t>(n);
    }
    std::copy(bytes.begin(), bytes.end(), image.begin());
    kind = is8k ? ImageKind::K8 : ImageKind::K2;
    return {true, {}};
}

FileResult SchrijfBestandVeilig(const std::string& path, const void* data, std::size_t size) {
    struct stat target {};
    const bool exists = ::stat(path.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode)) return Failed(EISDIR);

    std::string tmpl = FolderOf(path) + "/.korvain9-XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    Fd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (!fd.valid()) return Failed(errno);
    const std::string tmpPath(name.data());

    auto fail = [&](int err) {
        fd.Close();
        ::unlink(tmpPath.c_str());
        return Failed(err);
    };

    const auto* p = static_cast<const std::uint8_t*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd.get(), p + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    // Keep the permissions an existing file had; a new file gets the usual 0666 & ~umask.
    mode_t mode = 0;
    if (exists) {
        mode = target.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd.get(), mode) != 0) return fail(errno);
    if (::fsync(fd.get()) != 0) return fail(errno);
    if (fd.Close() != 0) return fail(errno);
    if (::rename(tmpPath.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmpPath.c_str());
        return Failed(err);
    }
    return {true, {}};
}

FileResult BewaarImageBestand(const std::string& path, const Image& image, ImageKind kind) {
    return SchrijfBestandVeilig(path, image.data(), ImageBytes(kind));
}

}  // namespace eeprom
