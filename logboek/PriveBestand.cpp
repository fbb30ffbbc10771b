/*
 * Creates private folders and writes small files as a whole, readable only by their user.
 * SchrijfPriveBestand writes into a temporary file beside the target, flushes it, renames it over
 * the target and flushes the folder. A reader therefore sees either the old file or the new one,
 * never a mix. TDescriptor closes any descriptor that an early return leaves open.
 */
#include "PriveBestand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace logboek {
namespace {

std::string Reden(int fout) {
    return std::strerror(fout);
}

// Closes a descriptor when it goes.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : fd_(fd) {}
    ~TDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    [[nodiscard]] int Fd() const { return fd_; }
    // Closes it now; false when the close reports an error (a write that did not land).
    bool Sluit() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

}  // namespace

bool MaakPriveMap(const std::string& map, std::string& fout) {
    if (map.empty() || map[0] != '/') {
        fout = "geen map (" + map + ")";
        return false;
    }
    // Each prefix up to a slash, and then the whole path, is made in turn: "/a/b" tries "/a", then
    // "/a/b". A prefix that already exists is passed over.
    for (std::size_t i = 1; i <= map.size(); ++i) {
        if (i < map.size() && map[i] != '/') continue;
        const std::string deel = map.substr(0, i);
        if (::mkdir(deel.c_str(), 0700) != 0 && errno != EEXIST) {
            fout = "de map " + deel + " kan niet gemaakt worden: " + Reden(errno);
            return false;
        }
    }
    struct stat st {};
    if (::stat(map.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        fout = map + " is geen map";
        return false;
    }
    // The mode is tightened only on a folder the user owns. A failing chmod is ignored.
    if (st.st_uid == ::geteuid() && (st.st_mode & 0777) != 0700) (void)::chmod(map.c_str(), 0700);
    return true;
}

bool SchrijfPriveBestand(const std::string& pad, const std::string& inhoud, std::string& fout) {
    const auto slash = pad.rfind('/');
    // For a path with no slash, slash+1 wraps around to 0, so the whole path is the name and "."
    // is the folder.
    const std::string map = slash == std::string::npos ? std::string(".") : pad.substr(0, slash);
    const std::string tijdelijk =
        map + "/." + pad.substr(slash + 1) + "." + std::to_string(::getpid()) + ".tmp";
    (void)::unlink(tijdelijk.c_str());  // one this process left behind when it was stopped
    // O_EXCL refuses a temporary file that already exists, and O_NOFOLLOW refuses a symlink placed
    // under that name.
    TDescriptor f(
        ::open(tijdelijk.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (f.Fd() < 0) {
        fout = tijdelijk + " kan niet gemaakt worden: " + Reden(errno);
        return false;
    }
    // The mode given to open is cut by the umask; fchmod sets 0600 exactly.
    bool ok = ::fchmod(f.Fd(), 0600) == 0;
    for (std::size_t gedaan = 0; ok && gedaan < inhoud.size();) {
        const ssize_t n = ::write(f.Fd(), inhoud.data() + gedaan, inhoud.size() - gedaan);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes counts as a failure, so the loop cannot spin without end.
        ok = n > 0;
        if (ok) gedaan += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(f.Fd()) == 0;
    // errno is saved before close and rename can overwrite it, so the message names the write's
    // own error.
    const int schrijfFout = errno;
    ok = f.Sluit() && ok;
    if (!ok || ::rename(tijdelijk.c_str(), pad.c_str()) != 0) {
        fout = pad + " kan niet geschreven worden: " + Reden(ok ? errno : schrijfFout);
        (void)::unlink(tijdelijk.c_str());
        return false;
    }
    // The rename itself must reach the disk too before the row counts as kept.
    TDescriptor m(::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The folder is flushed so the rename lasts. A folder that cannot be opened does not fail the
    // write.
    if (m.Fd() >= 0) (void)::fsync(m.Fd());
    return true;
}

}  // namespace logboek
