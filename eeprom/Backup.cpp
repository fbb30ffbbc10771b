#include "Backup.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ImageFile.h"

namespace eeprom {
namespace {

constexpr const char* kSubMap = "/korvain9/backups";

std::string PoortDeel(const std::string& poort) {
    std::string naam = poort;
    const auto slash = naam.find_last_of('/');
    if (slash != std::string::npos) naam = naam.substr(slash + 1);
    for (char& c : naam) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '-';
    }
    return naam.empty() ? std::string("poort") : naam;
}

// Creates the folder and its missing parents; the backups are the user's own, so new
// folders are private.
bool MaakMappen(const std::string& map, std::string& fout) {
    for (std::size_t pos = 1; pos <= map.size(); ++pos) {
        if (pos != map.size() && map[pos] != '/') continue;
        const std::string deel = map.substr(0, pos);
        if (::mkdir(deel.c_str(), 0700) != 0 && errno != EEXIST) {
            fout = deel + ": " + std::strerror(errno);
            return false;
        }
    }
    struct stat st {};
    if (::stat(map.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        fout = map + ": geen map";
        return false;
    }
    return true;
}

bool Bestaat(const std::string& pad) {
    struct stat st {};
    return ::lstat(pad.c_str(), &st) == 0;
}

// The moment in a backup's name, or -1 when the name is not a backup's.
std::time_t MomentUitNaam(const std::string& naam) {
    if (naam.size() < 22 || naam.compare(naam.size() - 4, 4, ".bin") != 0) return -1;
    int j = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char na = 0;
    if (std::sscanf(naam.c_str(), "%4d-%2d-%2d_%2d%2d%2d%c", &j, &mo, &d, &h, &mi, &s, &na) != 7 ||
        na != '_') {
        return -1;
    }
    const std::string rest = naam.substr(18);
    if (rest.find("_gelezen") == std::string::npos &&
        rest.find("_geprogrammeerd") == std::string::npos) {
        return -1;
    }
    std::tm tm{};
    tm.tm_year = j - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

}  // namespace

std::string BackupMap() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + kSubMap;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share" + kSubMap;
    return {};
}

std::string BackupNaam(std::time_t moment, const std::string& poort, ImageKind kind,
                       BackupRichting richting) {
    std::tm tm{};
    ::localtime_r(&moment, &tm);
    char tijd[32];
    std::strftime(tijd, sizeof tijd, "%Y-%m-%d_%H%M%S", &tm);
    return std::string(tijd) + "_" + PoortDeel(poort) + "_" +
           (kind == ImageKind::K8 ? "8K" : "2K") + "_" +
           (richting == BackupRichting::Gelezen ? "gelezen" : "geprogrammeerd") + ".bin";
}

BackupResultaat BewaarBackup(const std::string& map, const std::string& poort, ImageKind kind,
                             BackupRichting richting, const Image& image, std::time_t moment) {
    BackupResultaat r;
    if (map.empty()) {
        r.fout = "geen map voor reservekopieen (HOME is niet gezet)";
        return r;
    }
    if (!MaakMappen(map, r.fout)) return r;

    const std::string naam = BackupNaam(moment, poort, kind, richting);
    std::string pad = map + "/" + naam;
    for (int n = 2; Bestaat(pad); ++n) {
        pad = map + "/" + naam.substr(0, naam.size() - 4) + "_" + std::to_string(n) + ".bin";
    }
    const FileResult f = BewaarImageBestand(pad, image, kind);
    if (!f.ok) {
        r.fout = pad + ": " + f.error;
        return r;
    }
    r.ok = true;
    r.pad = pad;
    RuimBackupsOp(map, moment);
    return r;
}

std::size_t RuimBackupsOp(const std::string& map, std::time_t nu) {
    struct Kopie {
        std::string naam;
        std::time_t moment;
    };
    std::vector<Kopie> kopieen;
    if (DIR* dir = ::opendir(map.c_str())) {
        while (const dirent* e = ::readdir(dir)) {
            const std::string naam = e->d_name;
            const std::time_t moment = MomentUitNaam(naam);
            if (moment == -1) continue;
            struct stat st {};
            const std::string pad = map + "/" + naam;
            if (::lstat(pad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            kopieen.push_back({naam, moment});
        }
        ::closedir(dir);
    }
    if (kopieen.size() <= kBackupMinimum) return 0;

    // Newest first; the name breaks ties so that the order is the same on every run.
    std::sort(kopieen.begin(), kopieen.end(), [](const Kopie& a, const Kopie& b) {
        return a.moment != b.moment ? a.moment > b.moment : a.naam > b.naam;
    });
    const std::time_t grens = nu - static_cast<std::time_t>(kBackupDagen) * 24 * 60 * 60;
    std::size_t weg = 0;
    for (std::size_t i = kBackupMinimum; i < kopieen.size(); ++i) {
        if (kopieen[i].moment >= grens) continue;
        if (::unlink((map + "/" + kopieen[i].naam).c_str()) == 0) ++weg;
    }
    return weg;
}

}  // namespace eeprom
