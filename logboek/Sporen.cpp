#include "Sporen.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "ImageFile.h"
#include "UsbIdentiteit.h"

namespace logboek {
namespace {

constexpr const char* kSubMap = "/korvain9/sporen";
constexpr const char* kEinde = ".txt";

// "2026-12-12_153012.345_": the length of the time part of a name.
constexpr std::size_t kTijdLengte = 21;

// A name this program gave a trace: the time part in its form, then ".txt" at the end.
bool IsSpoorNaam(const std::string& naam) {
    if (naam.size() < kTijdLengte + 4 || naam.compare(naam.size() - 4, 4, kEinde) != 0)
        return false;
    const char* vorm = "dddd-dd-dd_dddddd.ddd_";
    for (std::size_t i = 0; i < kTijdLengte; ++i) {
        const char c = naam[i];
        if (vorm[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != vorm[i])
            return false;
    }
    return true;
}

std::string PoortDeel(const std::string& poort) {
    const std::size_t slash = poort.rfind('/');
    std::string s;
    for (const char c : slash == std::string::npos ? poort : poort.substr(slash + 1)) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') s += c;
    }
    return s.empty() ? "poort" : s;
}

std::string Adapter(const std::string& apparaat) {
    if (apparaat.empty()) return "onbekend";
    const poorten::TUsbIdentiteit id = poorten::UsbIdentiteit(apparaat);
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
            break;
    }
    return "afgebroken";
}

std::string SporenMap() {
    const char* xdg = std::getenv("XDG_STATE_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + kSubMap;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/state" + kSubMap;
    return {};
}

TOverdrachtRichting SpoorRichting(const TSpoorKop& kop) {
    return kop.Waarde("richting") == "programmeren" ? TOverdrachtRichting::Programmeren
                                                    : TOverdrachtRichting::Lezen;
}

int SpoorGrootte(const TSpoorKop& kop) {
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
    if (!r.Tekst().empty()) kop.Zet("oorzaak", r.Tekst());
    return kop;
}

std::string SpoorNaam(const TSpoor& spoor, const std::string& poort, TOverdrachtRichting richting) {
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
        b.fout = "geen map voor sporen (HOME is niet gezet)";
        return b;
    }
    std::error_code fout;
    std::filesystem::create_directories(map, fout);
    if (fout) {
        b.fout = "de map " + map + " kan niet gemaakt worden: " + fout.message();
        return b;
    }
    std::string pad = map + "/" + naam;
    struct stat st {};
    for (int n = 2; ::lstat(pad.c_str(), &st) == 0; ++n) {
        pad = map + "/" + naam.substr(0, naam.size() - 4) + "_" + std::to_string(n) + kEinde;
    }
    const eeprom::FileResult f = eeprom::SchrijfBestandVeilig(pad, tekst.data(), tekst.size());
    if (!f.ok) {
        b.fout = pad + ": " + f.oorzaak;
        return b;
    }
    b.ok = true;
    b.pad = pad;
    RuimSporenOp(map);
    return b;
}

std::vector<std::string> Sporen(const std::string& map) {
    std::vector<std::string> namen;
    std::error_code fout;
    for (const auto& e : std::filesystem::directory_iterator(map, fout)) {
        const std::string naam = e.path().filename().string();
        if (IsSpoorNaam(naam) && e.is_regular_file(fout)) namen.push_back(naam);
    }
    std::sort(namen.begin(), namen.end(), std::greater<>());
    for (std::string& n : namen) n = map + "/" + n;
    return namen;
}

std::size_t RuimSporenOp(const std::string& map, std::size_t houden) {
    const std::vector<std::string> sporen = Sporen(map);
    std::size_t weg = 0;
    for (std::size_t i = houden; i < sporen.size(); ++i) {
        if (::unlink(sporen[i].c_str()) == 0) ++weg;
    }
    return weg;
}

}  // namespace logboek
