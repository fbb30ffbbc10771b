/*
 * Decides whether a path or an open descriptor can be a serial port. GeenApparaatSoort stats the
 * path with links followed and names any file type that is not a character device. For a character
 * device, it finds the kernel class through the sysfs subsystem link for major:minor.
 * SerieelApparaatFout checks an already opened descriptor: it must be a character device that
 * answers tcgetattr.
 */
#include "SerieelApparaat.h"

#include <cerrno>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include "Vertaling.h"

namespace poorten {

std::string GeenApparaatSoort(const std::string& pad) {
    struct stat st;
    // A path that cannot be stat'ed gives an empty result, which leaves the explanation to the
    // open call.
    if (::stat(pad.c_str(), &st) < 0) return {};
    if (S_ISDIR(st.st_mode)) return vertaling::Vertaal("SerieelApparaat", "een map");
    if (S_ISREG(st.st_mode)) return vertaling::Vertaal("SerieelApparaat", "een gewoon bestand");
    if (S_ISFIFO(st.st_mode)) return vertaling::Vertaal("SerieelApparaat", "een FIFO (named pipe)");
    if (S_ISSOCK(st.st_mode)) return vertaling::Vertaal("SerieelApparaat", "een socket");
    if (S_ISBLK(st.st_mode)) return vertaling::Vertaal("SerieelApparaat", "een blokapparaat");
    if (!S_ISCHR(st.st_mode)) return vertaling::Vertaal("SerieelApparaat", "geen apparaat");
    // The class the kernel gives the device ("tty", "mem", "misc", ...). Pseudo-terminal
    // slaves have no entry there; they are terminals.
    const std::string klasse = "/sys/dev/char/" + std::to_string(major(st.st_rdev)) + ":" +
                               std::to_string(minor(st.st_rdev)) + "/subsystem";
    char doel[4096];
    const ssize_t n = ::readlink(klasse.c_str(), doel, sizeof doel - 1);
    // A missing subsystem link (for example a pty slave) gives an empty result, so the device is
    // treated as a possible terminal.
    if (n <= 0) return {};
    const std::string link(doel, static_cast<std::size_t>(n));
    // The class is the last component of the link: a link ending in "/class/mem" gives "mem".
    const std::string naam = link.substr(link.find_last_of('/') + 1);
    // A link ending in '/' yields an empty name, which is treated like tty.
    if (naam == "tty" || naam.empty()) return {};
    return vertaling::Vul(vertaling::Vertaal("SerieelApparaat", "een apparaat van de klasse %1"),
                          {naam});
}

int SerieelApparaatFout(int fd) {
    struct stat st;
    if (::fstat(fd, &st) < 0) return errno;
    // A descriptor that is not a character device gets ENOTTY, the same answer tcgetattr gives for
    // a non-terminal.
    if (!S_ISCHR(st.st_mode)) return ENOTTY;
    termios t;
    // The errno left by tcgetattr is returned as the reason.
    if (::tcgetattr(fd, &t) < 0) return errno;
    return 0;
}

}  // namespace poorten
