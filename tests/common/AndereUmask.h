#pragma once
// For the length of a test: another umask, and the permissions of a path, to check that what
// the program keeps for the user alone is so whatever the umask.

#include <sys/stat.h>

#include <string>

class AndereUmask {
public:
    explicit AndereUmask(mode_t masker) : oud_(::umask(masker)) {}
    ~AndereUmask() { ::umask(oud_); }
    AndereUmask(const AndereUmask&) = delete;
    AndereUmask& operator=(const AndereUmask&) = delete;

private:
    mode_t oud_;
};

// The permission bits of pad (not following a link); -1 when it is not there.
inline int Rechten(const std::string& pad) {
    struct stat st {};
    if (::lstat(pad.c_str(), &st) != 0) return -1;
    return static_cast<int>(st.st_mode & 07777);
}
