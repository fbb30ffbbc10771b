/*
 * Answers two questions with stat and fstat: whether an open descriptor is a character device that
 * answers tcgetattr, and, for a path, a Dutch name for the kind of file that cannot be a serial
 * port.
 */
#include "SerieelApparaat.h"

#include <cerrno>

#include <sys/stat.h>
#include <termios.h>

namespace poorten {

// The checks run in order. An fstat failure gives its errno, a non-character file gives ENOTTY,
// and a tcgetattr failure gives its errno, so only a readable terminal gives 0.
int SerieelApparaatFout(int fd) {
    struct stat st;
    if (::fstat(fd, &st) < 0) return errno;
    if (!S_ISCHR(st.st_mode)) return ENOTTY;
    termios t;
    if (::tcgetattr(fd, &t) < 0) return errno;
    return 0;
}

std::string GeenApparaatSoort(const std::string& pad) {
    struct stat st;
    if (::stat(pad.c_str(), &st) < 0) return {};
    if (S_ISDIR(st.st_mode)) return "een map";
    if (S_ISREG(st.st_mode)) return "een gewoon bestand";
    if (S_ISFIFO(st.st_mode)) return "een FIFO (named pipe)";
    if (S_ISSOCK(st.st_mode)) return "een socket";
    if (S_ISBLK(st.st_mode)) return "een blokapparaat";
    return {};
}

}  // namespace poorten
