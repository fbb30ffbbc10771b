/*
 * Names, writes, lists and prunes the transfer traces, and builds the header of each trace. A name
 * starts with the start time, so sorting names in reverse puts the newest first. IsSpoorNaam
 * accepts only names of the form SpoorNaam produces, and listing and pruning see only those names.
 * BewaarSpoor creates the folder, finds a free name, writes the file privately and then cuts the
 * folder back to the newest kSporenBewaard.
 */
#include "Sporen.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "PriveOpslag.h"
#include "UsbIdentiteit.h"
#include "Vertaling.h"

namespace logboek {
namespace {

constexpr const char* kSubMap = "/korvain9/sporen";
constexpr const char* kEinde = ".txt";

// The time part of a name, "2026-12-12_153012.345_", digits as 'd'.
constexpr std::string_view kTijdVorm = "dddd-dd-dd_dddddd.ddd_";

bool IsCijfer(char c) {
    return c >= '0' && c <= '9';
}

// The characters a port keeps in a name: ASCII letters and digits and the dash, the same in
// every locale, so that a name is recognised as the one it was given.
bool IsPoortTeken(char c) {
    return IsCijfer(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
}

// Exactly a name this program gives a trace: the time part, the port, the direction, maybe a
// second trace's "_2", ".txt". A trace a user renamed to keep it ("..._BEWAREN.txt") is theirs:
// it is neither listed nor removed.
bool IsSpoorNaam(std::string_view naam) {
    // Example: "2026-12-12_153012.345_COM1_lezen.txt" matches the 22-character time pattern,
    // leaving "COM1_lezen". The port "COM1" ends at the first '_', and "lezen" ends it with no
    // suffix.
    if (naam.size() < kTijdVorm.size() + 4 || naam.substr(naam.size() - 4) != kEinde) {
        return false;
    }
    for (std::size_t i = 0; i < kTijdVorm.size(); ++i) {
        if (kTijdVorm[i] == 'd' ? !IsCijfer(naam[i]) : naam[i] != kTijdVorm[i]) return false;
    }
    std::string_view rest = naam.substr(kTijdVorm.size(), naam.size() - kTijdVorm.size() - 4);
    const std::size_t poortEinde = rest.find('_');
    // An empty port, or one with characters outside IsPoortTeken, rejects the name.
    if (poortEinde == 0 || poortEinde == std::string_view::npos ||
        !std::all_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(poortEinde),
                     IsPoortTeken)) {
        return false;
    }
    rest.remove_prefix(poortEinde + 1);
    // The first direction that matches the start of the rest decides. Anything after it must be
    // empty or "_" followed by digits without a leading zero: "_2" passes, "_02" and "_BEWAREN"
    // fail.
    for (const std::string_view richting : {"lezen", "programmeren"}) {
        if (rest.substr(0, richting.size()) != richting) continue;
        const std::string_view volgnummer = rest.substr(richting.size());
        if (volgnummer.empty()) return true;
        // "_2", "_3", ...: a second trace begun in the same millisecond.
        return volgnummer.size() >= 2 && volgnummer[0] == '_' && volgnummer[1] != '0' &&
               std::all_of(volgnummer.begin() + 1, volgnummer.end(), IsCijfer);
    }
    return false;
}

// Only the last path part is kept, stripped to port characters: "/dev/ttyUSB0" gives "ttyUSB0".
// This keeps '_' out of the port, so IsSpoorNaam finds where the port ends. Nothing left gives
// "poort".
std::string PoortDeel(const std::string& poort) {
    const std::size_t slash = poort.rfind('/');
    std::string s;
    for (const char c : slash == std::string::npos ? poort : poort.substr(slash + 1)) {
        if (IsPoortTeken(c)) s += c;
    }
    return s.empty() ? "poort" : s;
}

std::string Adapter(const std::string& apparaat) {
    if (apparaat.empty()) return "onbekend";
    const poorten::TUsbIdentiteit id = poorten::UsbIdentiteit(apparaat);
    // An adapter that has gone since the transfer is marked as no longer present, not left blank.
    if (!id.bestaat) return "niet meer aanwezig";
    std::string s = id.apparaat;
    if (!id.stuurprogramma.empty()) s += ", " + id.stuurprogramma;
    if (id.usb) {
        s += ", " + id.VendorProduct();
        if (!id.fabrikant.empty()) s += ", " + id.fabrikant;
        if (!id.productNaam.empty()) s += ", " + id.productNaam;
        if (!id.serienummer.empty()) s += ", serienr. " + id.serienummer;
    }
    if (!id.byPath.empty()) s += ", aansluiting " + id.Aansluiting();
    return s;
}

}  // namespace

std::string UitkomstTekst(TOverdrachtUitkomst u) {
    switch (u) {
        case TOverdrachtUitkomst::Gelukt:
            return "gelukt";
        case TOverdrachtUitkomst::GeenAntwoord:
            return "geen antwoord";
        case TOverdrachtUitkomst::VerkeerdAntwoord:
            return "verkeerd antwoord";
        case TOverdrachtUitkomst::Onvolledig:
            return "onvolledig";
        case TOverdrachtUitkomst::Verbroken:
            return "verbroken";
        case TOverdrachtUitkomst::PoortFout:
            return "poortfout";
        case TOverdrachtUitkomst::Afgebroken:
            // Afgebroken, and any value outside the enumeration, falls through to "afgebroken".
            break;
    }
    return "afgebroken";
}

std::string SporenMap() {
    const char* xdg = std::getenv("XDG_STATE_HOME");
    // XDG_STATE_HOME counts only when it is absolute. An empty result makes BewaarSpoor report
    // that there is no folder.
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + kSubMap;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/state" + kSubMap;
    return {};
}

TOverdrachtRichting SpoorRichting(const TSpoorKop& kop) {
    // Any value other than "programmeren", a missing one included, reads as a read.
    return kop.Waarde("richting") == "programmeren" ? TOverdrachtRichting::Programmeren
                                                    : TOverdrachtRichting::Lezen;
}

int SpoorGrootte(const TSpoorKop& kop) {
    // Only the exact 2K number gives 2K. SpoorKop leaves out a size of 0, and that then reads as
    // 8K.
    return kop.Waarde("grootte") == std::to_string(TOverdracht::kGrootte2K)
               ? TOverdracht::kGrootte2K
               : TOverdracht::kGrootte8K;
}

TSpoorKop SpoorKop(const TOverdrachtResultaat& r, const std::string& programma) {
    TSpoorKop kop;
    kop.Zet("programma", programma);
    if (r.spoor) kop.Zet("begin", SpoorTijd(r.spoor->BeginTijd()));
    kop.Zet("poort", r.poort);
    kop.Zet("apparaat", Adapter(r.apparaat));
    kop.Zet("richting", r.richting == TOverdrachtRichting::Lezen ? "lezen" : "programmeren");
    if (r.grootte > 0) kop.Zet("grootte", std::to_string(r.grootte));
    kop.Zet("uitkomst", UitkomstTekst(r.uitkomst));
    kop.Zet("bytes", std::to_string(r.aantal));
    if (const std::string oorzaak = r.BewaarTekst(); !oorzaak.empty()) kop.Zet("oorzaak", oorzaak);
    return kop;
}

std::string SpoorNaam(const TSpoor& spoor, const std::string& poort, TOverdrachtRichting richting) {
    // The colons are removed and the space becomes '_': "2026-12-12 15:30:12.345" turns into
    // "2026-12-12_153012.345", the time part that IsSpoorNaam expects.
    std::string tijd = SpoorTijd(spoor.BeginTijd());  // "2026-12-12 15:30:12.345"
    tijd.erase(std::remove(tijd.begin(), tijd.end(), ':'), tijd.end());
    std::replace(tijd.begin(), tijd.end(), ' ', '_');
    return tijd + "_" + PoortDeel(poort) + "_" +
           (richting == TOverdrachtRichting::Lezen ? "lezen" : "programmeren") + kEinde;
}

TSpoorBewaard BewaarSpoor(const std::string& map, const std::string& naam,
                          const std::string& tekst) {
    TSpoorBewaard b;
    if (map.empty()) {
        b.fout = vertaling::Vertaal("Sporen", "geen map voor sporen (HOME is niet gezet)");
        return b;
    }
    // A trace holds the radio's password: folder and file are for the user alone.
    if (!eeprom::MaakPriveMap(map, eeprom::EigenDelen(map, kSubMap), b.fout)) return b;
    std::string pad = map + "/" + naam;
    struct stat st {};
    // lstat also sees a symlink or any other entry under the name. The ".txt" is cut off and "_2",
    // "_3" and so on are tried until a name is free, forms that IsSpoorNaam accepts.
    for (int n = 2; ::lstat(pad.c_str(), &st) == 0; ++n) {
        pad = map + "/" + naam.substr(0, naam.size() - 4) + "_" + std::to_string(n) + kEinde;
    }
    const eeprom::FileResult f = eeprom::SchrijfPriveBestand(pad, tekst.data(), tekst.size());
    if (!f.ok) {
        b.fout = pad + ": " + f.oorzaak;
        return b;
    }
    b.ok = true;
    b.pad = pad;
    // Pruning happens only after a successful write, so the new trace is one of those kept.
    RuimSporenOp(map);
    return b;
}

std::vector<std::string> Sporen(const std::string& map) {
    std::vector<std::string> namen;
    std::error_code fout;
    // With an error_code, a missing or unreadable folder gives an empty list instead of an
    // exception.
    for (const auto& e : std::filesystem::directory_iterator(map, fout)) {
        const std::string naam = e.path().filename().string();
        if (IsSpoorNaam(naam) && e.is_regular_file(fout)) namen.push_back(naam);
    }
    // Reverse name order is newest first, because each name starts with its start time.
    std::sort(namen.begin(), namen.end(), std::greater<>());
    for (std::string& n : namen) n = map + "/" + n;
    return namen;
}

std::size_t RuimSporenOp(const std::string& map, std::size_t houden) {
    const std::vector<std::string> sporen = Sporen(map);
    std::size_t weg = 0;
    // The first `houden` entries are kept. A failed unlink is not counted, and a folder with no
    // more than `houden` traces loses none.
    for (std::size_t i = houden; i < sporen.size(); ++i) {
        if (::unlink(sporen[i].c_str()) == 0) ++weg;
    }
    return weg;
}

}  // namespace logboek
