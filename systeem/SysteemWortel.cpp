/*
 * Maps system paths onto files under a root folder. Bestand only prefixes the root, while LosOp
 * walks a path component by component and follows each symbolic link inside the root. Werkelijk
 * chooses between them: on the running system the path is used as it is, under a test root it is
 * first resolved with LosOp. The readers open what Werkelijk gives, while LinkDoel and LosOp's
 * lstat look at the link itself through Bestand. Small owners close a directory stream or
 * descriptor when they go, and two helpers split a path into its name and its folder.
 */
#include "SysteemWortel.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace poorten {
namespace {

// The links followed for one path at the most, as the kernel's own limit for a lookup.
constexpr int kMaxLinks = 40;

// Empty pieces are dropped, so "//dev//tty/" gives {"dev","tty"} and "" or "/" gives none. Looping
// while begin <= size also takes a last piece that has no slash after it.
std::vector<std::string> Delen(const std::string& pad) {
    std::vector<std::string> delen;
    std::size_t begin = 0;
    while (begin <= pad.size()) {
        std::size_t einde = pad.find('/', begin);
        if (einde == std::string::npos) einde = pad.size();
        if (einde > begin) delen.push_back(pad.substr(begin, einde - begin));
        begin = einde + 1;
    }
    return delen;
}

// The result is always absolute; no components give "/".
std::string Samen(const std::vector<std::string>& delen) {
    if (delen.empty()) return "/";
    std::string pad;
    for (const std::string& d : delen) pad += "/" + d;
    return pad;
}

// Trims spaces, tabs, CR and LF at both ends; a text of blanks only gives "".
std::string Bijgesneden(const std::string& s) {
    const auto leeg = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t begin = 0;
    std::size_t einde = s.size();
    while (begin < einde && leeg(s[begin])) ++begin;
    while (einde > begin && leeg(s[einde - 1])) --einde;
    return s.substr(begin, einde - begin);
}

}  // namespace

// Trailing slashes are removed, so "/" becomes empty (the running system) and joining the root
// never doubles a slash.
TSysteemWortel::TSysteemWortel(std::string map) : map_(std::move(map)) {
    while (!map_.empty() && map_.back() == '/') map_.pop_back();
}

// An unset variable gives the running system, and so does an empty value.
TSysteemWortel TSysteemWortel::UitOmgeving() {
    const char* map = std::getenv("KORVAIN9_SYSTEEMWORTEL");
    return TSysteemWortel(map ? map : "");
}

// With root "/tmp/t", both "/dev/x" and "dev/x" become "/tmp/t/dev/x"; on the running system they
// become "/dev/x".
std::string TSysteemWortel::Bestand(const std::string& systeemPad) const {
    if (systeemPad.empty() || systeemPad[0] != '/') return map_ + "/" + systeemPad;
    return map_ + systeemPad;
}

// klaar holds the resolved components and rest the pending ones, reversed so that pop_back yields
// the next. ".." at the top pops nothing, which keeps the walk inside the root.
TSysteemWortel::Opgelost TSysteemWortel::LosOp(const std::string& systeemPad) const {
    std::vector<std::string> klaar;
    std::vector<std::string> rest = Delen(systeemPad);
    std::reverse(rest.begin(), rest.end());  // the next component at the back
    int links = 0;
    while (!rest.empty()) {
        const std::string deel = rest.back();
        rest.pop_back();
        if (deel == ".") continue;
        if (deel == "..") {
            if (!klaar.empty()) klaar.pop_back();
            continue;
        }
        klaar.push_back(deel);
        const std::string pad = Samen(klaar);
        struct stat st {};
        // The first component that does not exist stops the walk; the rest is added lexically, so
        // "/dev/a/../b" with no /dev/a gives "/dev/b" and bestaat false.
        if (::lstat(Bestand(pad).c_str(), &st) != 0) {
            // Nothing there: the rest is named, not found.
            for (auto it = rest.rbegin(); it != rest.rend(); ++it) {
                if (*it == "..") {
                    if (!klaar.empty()) klaar.pop_back();
                } else if (*it != ".") {
                    klaar.push_back(*it);
                }
            }
            return {Samen(klaar), false};
        }
        // Components that are not links stay as they are.
        if (!S_ISLNK(st.st_mode)) continue;
        const std::optional<std::string> doel = LinkDoel(pad);
        // The count covers every link of the whole path, so a loop of links ends here with the
        // link's own path.
        if (!doel || ++links > kMaxLinks) return {pad, false};
        // The link is replaced by its target: a relative one resolves from the link's folder, an
        // absolute one from the root. Example: "/dev/serial/by-id/x" pointing at "../../ttyUSB0"
        // leaves dev, serial, by-id, then reaches "/dev/ttyUSB0".
        klaar.pop_back();
        if (!doel->empty() && (*doel)[0] == '/') klaar.clear();
        std::vector<std::string> nieuw = Delen(*doel);
        // The target's components are pushed in reverse so that they come next, in order, and are
        // themselves checked for links and "..".
        for (auto it = nieuw.rbegin(); it != nieuw.rend(); ++it) rest.push_back(*it);
    }
    return {Samen(klaar), true};
}

// Every reader goes through here, so a test root's links are followed the same way the kernel
// follows them on the running system.
std::string TSysteemWortel::Werkelijk(const std::string& systeemPad) const {
    // The running system's kernel follows the links itself.
    if (Echt()) return systeemPad;
    return Bestand(LosOp(systeemPad).pad);
}

std::optional<std::string> TSysteemWortel::Inhoud(const std::string& systeemPad) const {
    // Plain reads: sysfs and /proc files are small, and a pass over every process reads
    // hundreds of them.
    const TDescriptor fd(::open(Werkelijk(systeemPad).c_str(), O_RDONLY | O_CLOEXEC));
    // Opening fails for a missing file or one without permission; both give nothing.
    if (fd.fd() < 0) return std::nullopt;
    std::string inhoud;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd.fd(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // A read error gives nothing rather than a partial content.
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        inhoud.append(buf, static_cast<std::size_t>(n));
    }
    return inhoud;
}

std::optional<std::string> TSysteemWortel::EersteRegel(const std::string& systeemPad) const {
    const std::optional<std::string> inhoud = Inhoud(systeemPad);
    if (!inhoud) return std::nullopt;
    // Without a newline find gives npos and substr takes the whole text; an empty file gives "".
    return Bijgesneden(inhoud->substr(0, inhoud->find('\n')));
}

std::vector<std::string> TSysteemWortel::Namen(const std::string& systeemPad) const {
    std::vector<std::string> namen;
    // A folder that cannot be opened gives the same empty list as an empty folder.
    const TMapLijst d = OpenMap(Werkelijk(systeemPad));
    if (!d) return namen;
    while (const dirent* e = ::readdir(d.get())) {
        const std::string naam = e->d_name;
        if (naam != "." && naam != "..") namen.push_back(naam);
    }
    // readdir has no fixed order; sorting by bytes makes the result repeatable.
    std::sort(namen.begin(), namen.end());
    return namen;
}

std::optional<std::string> TSysteemWortel::LinkDoel(const std::string& systeemPad) const {
    char doel[4096];
    // The path goes through Bestand, not Werkelijk, so the last component is read as a link and
    // not followed. A target that fills the whole buffer may be cut off, so it counts as nothing.
    const ssize_t n = ::readlink(Bestand(systeemPad).c_str(), doel, sizeof doel);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof doel) return std::nullopt;
    return std::string(doel, static_cast<std::size_t>(n));
}

bool TSysteemWortel::Bestaat(const std::string& systeemPad) const {
    // Under a test root the path must be resolved inside it; on the running system stat follows
    // the links itself. A dangling link is false in both cases.
    if (!Echt()) return LosOp(systeemPad).bestaat;
    struct stat st {};
    return ::stat(systeemPad.c_str(), &st) == 0;
}

TMapLijst OpenMap(const std::string& pad) {
    // When opendir fails the pointer is null, and unique_ptr never passes null to closedir.
    return TMapLijst(::opendir(pad.c_str()), &::closedir);
}

// A descriptor below zero, from a failed open, is not closed.
TDescriptor::~TDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

// A path without a slash is returned whole; a trailing slash gives "".
std::string Naam(const std::string& pad) {
    const std::size_t slash = pad.rfind('/');
    return slash == std::string::npos ? pad : pad.substr(slash + 1);
}

// Without a slash the folder is "."; a slash only at the front gives "/".
std::string Map(const std::string& pad) {
    const std::size_t slash = pad.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : pad.substr(0, slash);
}

}  // namespace poorten
