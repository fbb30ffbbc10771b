/*
 * Keeps each transferred image as a private file in a per-user backup folder and removes the
 * backups that the retention rule no longer keeps. BackupMap finds the folder from the
 * environment, and BackupNaam builds a time-stamped name from the moment, port, image kind and
 * direction. BewaarBackup creates the folder, picks a free name by appending _2, _3, ..., writes
 * the bytes and then calls RuimBackupsOp. Pruning only touches names that MomentUitNaam parses
 * back exactly, and kRichtingen feeds both the naming and this check. Leftover temporary files
 * older than a day are removed as well.
 */
#include "Backup.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "ImageFile.h"
#include "PriveOpslag.h"
#include "Vertaling.h"

namespace eeprom {
namespace {

constexpr const char* kSubMap = "/korvain9/backups";

// The characters a port keeps in a name: ASCII letters and digits, and the dash that stands
// for every other character. The same in every locale, so that a name is recognised as the
// one it was given.
bool IsPoortTeken(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// Keeps the part after the last '/' and turns every other character into '-'. For example,
// "/dev/ttyUSB0" gives "ttyUSB0" and "COM 1" gives "COM-1". An empty result, as from a port ending
// in '/', becomes "poort", so the port part is never empty and IsPoortDeel always accepts it.
std::string PoortDeel(const std::string& poort) {
    std::string naam = poort;
    const auto slash = naam.find_last_of('/');
    if (slash != std::string::npos) naam = naam.substr(slash + 1);
    for (char& c : naam) {
        if (!IsPoortTeken(c)) c = '-';
    }
    return naam.empty() ? std::string("poort") : naam;
}

bool Bestaat(const std::string& pad) {
    struct stat st {};
    // Uses lstat, so a symbolic link at the name, even a dangling one, counts as taken and the
    // numbering moves on.
    return ::lstat(pad.c_str(), &st) == 0;
}

// The directions and their word in the name: the one table both the names and their
// recognition come from.
struct RichtingWoord {
    BackupRichting richting;
    std::string_view woord;
};
constexpr RichtingWoord kRichtingen[] = {
    {BackupRichting::Gelezen, "gelezen"},
    {BackupRichting::Geprogrammeerd, "geprogrammeerd"},
    {BackupRichting::Bewerkt, "bewerkt"},
};

std::string_view RichtingNaam(BackupRichting richting) {
    for (const RichtingWoord& r : kRichtingen) {
        if (r.richting == richting) return r.woord;
    }
    // Only reached for a value outside the table; it then falls back to "gelezen".
    return kRichtingen[0].woord;
}

bool IsRichting(std::string_view woord) {
    return std::any_of(std::begin(kRichtingen), std::end(kRichtingen),
                       [&](const RichtingWoord& r) { return r.woord == woord; });
}

bool IsCijfer(char c) {
    return c >= '0' && c <= '9';
}

// The number written in tekst[pos, pos + n), all digits; -1 otherwise.
int CijfersOp(std::string_view tekst, std::size_t pos, std::size_t n) {
    int waarde = 0;
    // An index past the end gives -1 instead of reading out of range. Callers read at most 4
    // digits, so waarde cannot overflow.
    for (std::size_t i = pos; i < pos + n; ++i) {
        if (i >= tekst.size() || !IsCijfer(tekst[i])) return -1;
        waarde = waarde * 10 + (tekst[i] - '0');
    }
    return waarde;
}

int DagenIn(int jaar, int maand) {
    static constexpr int kDagen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2024 and 2000 are leap years, 2100 is not. maand must be 1..12;
    // MomentUitNaam checks that before calling.
    const bool schrikkel = (jaar % 4 == 0 && jaar % 100 != 0) || jaar % 400 == 0;
    return maand == 2 && schrikkel ? 29 : kDagen[maand - 1];
}

// The parts of the name after the time, split at '_': port, kind, direction and maybe n.
std::vector<std::string_view> Delen(std::string_view tekst) {
    std::vector<std::string_view> delen;
    for (std::size_t begin = 0;;) {
        const std::size_t einde = tekst.find('_', begin);
        // When no '_' is left, the last part runs to the end. Empty parts (from "__" or a trailing
        // '_') are refused by the checks in MomentUitNaam.
        delen.push_back(
            tekst.substr(begin, einde == std::string_view::npos ? einde : einde - begin));
        if (einde == std::string_view::npos) return delen;
        begin = einde + 1;
    }
}

bool IsPoortDeel(std::string_view deel) {
    return !deel.empty() && std::all_of(deel.begin(), deel.end(), IsPoortTeken);
}

// The _n of a second, third, ... backup in the same second: 2 or more, no leading zero.
bool IsVolgnummer(std::string_view deel) {
    // Refuses "1" and anything starting with '0', so a name with _1 or _02, which BewaarBackup
    // never makes, is not taken for a backup and is never removed.
    return !deel.empty() && deel.size() <= 9 && deel[0] != '0' &&
           std::all_of(deel.begin(), deel.end(), IsCijfer) && deel != "1";
}

// The moment in a backup's name ("YYYY-MM-DD_HHMMSS_port_8K_richting[_n].bin"), nothing when
// the name is not exactly one BackupNaam gives.
std::optional<std::time_t> MomentUitNaam(std::string_view naam) {
    constexpr std::string_view kExtensie = ".bin";
    constexpr std::size_t kTijdLengte = 17;  // "YYYY-MM-DD_HHMMSS"
    // The name must be longer than 22 characters (17 for the time, '_', ".bin"). This guarantees
    // that indexes 4, 7, 10 and 17 exist and that something is left between the time and the
    // extension.
    if (naam.size() <= kTijdLengte + 1 + kExtensie.size() ||
        naam.substr(naam.size() - kExtensie.size()) != kExtensie || naam[4] != '-' ||
        naam[7] != '-' || naam[10] != '_' || naam[kTijdLengte] != '_') {
        return std::nullopt;
    }
    const int j = CijfersOp(naam, 0, 4), mo = CijfersOp(naam, 5, 2), d = CijfersOp(naam, 8, 2);
    const int h = CijfersOp(naam, 11, 2), mi = CijfersOp(naam, 13, 2), s = CijfersOp(naam, 15, 2);
    // Any -1 from CijfersOp fails one of these bounds. Short-circuiting makes sure mo is within
    // 1..12 before DagenIn uses it as an index.
    if (j < 1970 || mo < 1 || mo > 12 || d < 1 || d > DagenIn(j, mo) || h < 0 || h > 23 || mi < 0 ||
        mi > 59 || s < 0 || s > 59) {
        return std::nullopt;
    }
    const std::vector<std::string_view> delen =
        Delen(naam.substr(kTijdLengte + 1, naam.size() - kTijdLengte - 1 - kExtensie.size()));
    // Example: "COM1_8K_gelezen_2" gives four parts and "COM1_8K_gelezen" gives three. PoortDeel
    // turns '_' into '-', so a port never splits into two parts.
    if (delen.size() < 3 || delen.size() > 4 || !IsPoortDeel(delen[0]) ||
        (delen[1] != "8K" && delen[1] != "2K") || !IsRichting(delen[2]) ||
        (delen.size() == 4 && !IsVolgnummer(delen[3]))) {
        return std::nullopt;
    }
    std::tm tm{};
    tm.tm_year = j - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // -1 lets mktime work out daylight saving itself, because BackupNaam wrote the time through
    // localtime_r.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

bool IsGewoonBestand(const std::string& pad, struct stat& st) {
    // Uses lstat, so a symbolic link is never counted as a backup or removed.
    return ::lstat(pad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string BackupMap() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // XDG_DATA_HOME counts only when absolute, as the XDG base directory rules require; a relative
    // or empty value falls back to HOME.
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + kSubMap;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share" + kSubMap;
    // An empty folder makes BewaarBackup report a failure instead of writing.
    return {};
}

std::string BackupNaam(std::time_t moment, const std::string& poort, ImageKind kind,
                       BackupRichting richting) {
    std::tm tm{};
    ::localtime_r(&moment, &tm);
    char tijd[32];
    // The format always gives 17 characters for four-digit years, the kTijdLengte that
    // MomentUitNaam expects.
    std::strftime(tijd, sizeof tijd, "%Y-%m-%d_%H%M%S", &tm);
    return std::string(tijd) + "_" + PoortDeel(poort) + "_" +
           (kind == ImageKind::K8 ? "8K" : "2K") + "_" + std::string(RichtingNaam(richting)) +
           ".bin";
}

BackupResultaat BewaarBackup(const std::string& map, const std::string& poort, ImageKind kind,
                             BackupRichting richting, const Image& image, std::time_t moment) {
    BackupResultaat r;
    if (map.empty()) {
        r.fout = vertaling::Vertaal("Backup", "geen map voor reservekopieën (HOME is niet gezet)");
        return r;
    }
    // The backups hold the radios' passwords: for the user alone.
    if (!MaakPriveMap(map, EigenDelen(map, kSubMap), r.fout)) return r;

    const std::string naam = BackupNaam(moment, poort, kind, richting);
    std::string pad = map + "/" + naam;
    // Tries name_2.bin, name_3.bin, ... in turn; substr drops the four characters of ".bin".
    for (int n = 2; Bestaat(pad); ++n) {
        pad = map + "/" + naam.substr(0, naam.size() - 4) + "_" + std::to_string(n) + ".bin";
    }
    const FileResult f = SchrijfPriveBestand(pad, image.data(), ImageBytes(kind));
    if (!f.ok) {
        r.fout = pad + ": " + f.oorzaak;
        return r;
    }
    r.ok = true;
    r.pad = pad;
    // Runs only after a successful write, with moment as "now". The new file is therefore newer
    // than the age limit and is kept.
    RuimBackupsOp(map, moment);
    return r;
}

bool IsBackupNaam(const std::string& naam) {
    return MomentUitNaam(naam).has_value();
}

std::size_t RuimBackupsOp(const std::string& map, std::time_t nu) {
    struct Kopie {
        std::string naam;
        std::time_t moment;
    };
    std::vector<Kopie> kopieen;
    std::vector<std::string> achtergelaten;
    // Temporary files have no moment in their name, so their age comes from the modification time.
    const std::time_t dagGeleden = nu - 24 * 60 * 60;
    if (DIR* dir = ::opendir(map.c_str())) {
        while (const dirent* e = ::readdir(dir)) {
            const std::string naam = e->d_name;
            const std::string pad = map + "/" + naam;
            struct stat st {};
            // Checked before the backup-name test, so a temporary file is never counted as a
            // backup. One a day old or younger is left alone.
            if (IsTijdelijkeNaam(naam)) {
                if (IsGewoonBestand(pad, st) && st.st_mtime < dagGeleden) {
                    achtergelaten.push_back(naam);
                }
                continue;
            }
            const std::optional<std::time_t> moment = MomentUitNaam(naam);
            if (!moment || !IsGewoonBestand(pad, st)) continue;
            kopieen.push_back({naam, *moment});
        }
        ::closedir(dir);
    }
    std::size_t weg = 0;
    for (const std::string& naam : achtergelaten) {
        if (::unlink((map + "/" + naam).c_str()) == 0) ++weg;
    }
    // With 50 backups or fewer, nothing more is removed, whatever their age.
    if (kopieen.size() <= kBackupMinimum) return weg;

    // Newest first; the name breaks ties so that the order is the same on every run.
    std::sort(kopieen.begin(), kopieen.end(), [](const Kopie& a, const Kopie& b) {
        return a.moment != b.moment ? a.moment > b.moment : a.naam > b.naam;
    });
    // Example: with 60 backups, the 50 newest always stay. Of the other ten, only those whose
    // name's moment lies more than 365 days before nu are removed; one exactly at grens stays.
    const std::time_t grens = nu - static_cast<std::time_t>(kBackupDagen) * 24 * 60 * 60;
    for (std::size_t i = kBackupMinimum; i < kopieen.size(); ++i) {
        if (kopieen[i].moment >= grens) continue;
        // A failed unlink is skipped silently and is not counted in the result.
        if (::unlink((map + "/" + kopieen[i].naam).c_str()) == 0) ++weg;
    }
    return weg;
}

}  // namespace eeprom
