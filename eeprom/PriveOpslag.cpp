#include "PriveOpslag.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "Descriptor.h"
#include "Systeemfout.h"
#include "Vertaling.h"

namespace eeprom {
namespace {

// Takes the permissions of group and others from a folder or file of this user. A link, or
// what belongs to someone else, is left as it is: it is not the program's to change.
void Verscherp(const std::string& pad) {
    struct stat st {};
    if (::lstat(pad.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return;
    if (st.st_uid != ::geteuid() || (st.st_mode & 077) == 0) return;
    // A shared folder (the sticky bit: /tmp, /var/tmp) is never one of the program's own.
    if (S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX) != 0) return;
    (void)::chmod(pad.c_str(), st.st_mode & 07700);
}

}  // namespace

std::size_t EigenDelen(const std::string& map, const std::string& eigenAchter) {
    std::string pad = map;
    while (pad.size() > 1 && pad.back() == '/') pad.pop_back();
    if (pad.size() < eigenAchter.size() ||
        pad.compare(pad.size() - eigenAchter.size(), eigenAchter.size(), eigenAchter) != 0) {
        return 1;
    }
    return static_cast<std::size_t>(std::count(eigenAchter.begin(), eigenAchter.end(), '/'));
}

bool MaakPriveMap(const std::string& gevraagd, std::size_t eigenDelen, std::string& fout) {
    std::string map = gevraagd;
    while (map.size() > 1 && map.back() == '/') map.pop_back();
    if (map.empty()) {
        fout = vertaling::Vertaal("PriveOpslag", "geen map opgegeven");
        return false;
    }
    // Where the program's own parts begin: after the last eigenDelen slashes.
    std::size_t eigenVanaf = map.size();
    for (std::size_t n = 0; n < eigenDelen && eigenVanaf > 0; ++n) {
        const std::size_t slash = map.rfind('/', eigenVanaf - 1);
        if (slash == std::string::npos) {
            eigenVanaf = 0;
            break;
        }
        eigenVanaf = slash;
    }
    for (std::size_t pos = 1; pos <= map.size(); ++pos) {
        if (pos != map.size() && map[pos] != '/') continue;
        if (map[pos - 1] == '/') continue;  // "a//b": nothing between the slashes
        const std::string deel = map.substr(0, pos);
        if (::mkdir(deel.c_str(), 0700) == 0) {
            // The umask may have taken the owner's own permissions too.
            (void)::chmod(deel.c_str(), 0700);
        } else if (const int err = errno; err != EEXIST) {
            fout = vertaling::Vul(
                vertaling::Vertaal("PriveOpslag", "de map %1 kan niet gemaakt worden: %2"),
                {deel, SysteemfoutTekst(err)});
            return false;
        } else if (pos > eigenVanaf) {
            Verscherp(deel);
        }
    }
    struct stat st {};
    if (::stat(map.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        fout = vertaling::Vul(vertaling::Vertaal("PriveOpslag", "%1 is geen map"), {map});
        return false;
    }
    return true;
}

FileResult SchrijfPriveBestand(const std::string& pad, const void* data, std::size_t size) {
    return SchrijfBestandVeilig(pad, data, size, Toegang::AlleenEigenaar);
}

bool MaakPriveBestand(const std::string& pad, bool maken, std::string& fout) {
    if (maken) {
        const Fd fd(
            ::open(pad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.valid()) {
            (void)::fchmod(fd.get(), 0600);
            return true;
        }
        if (const int err = errno; err != EEXIST) {
            fout =
                vertaling::Vul(vertaling::Vertaal("PriveOpslag", "%1 kan niet gemaakt worden: %2"),
                               {pad, SysteemfoutTekst(err)});
            return false;
        }
    }
    Verscherp(pad);
    return true;
}

}  // namespace eeprom
