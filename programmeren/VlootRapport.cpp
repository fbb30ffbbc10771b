/*
 * Turns the results of a fleet run into its outputs: an exit code, a padded text table (with a
 * dry-run section first), a summary line, one JSON document and a CSV. The table and summary go
 * through Vertaal into the user's language. The JSON and CSV use the fixed codes of UitkomstCode
 * and the Dutch texts picked by TekstNl and WaarschuwingenNl, so machine output does not change
 * with the language. Every report function reads the same VlootRun and the results in the order
 * given, and changes neither. Port, device, key and outcome texts pass through ZichtbareTekst in
 * the table and the CSV.
 */
#include "VlootRapport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "Afsluitcode.h"
#include "Csv.h"
#include "JsonUitvoer.h"
#include "RadioTabel.h"
#include "ToonbareTekst.h"
#include "Vertaling.h"

namespace cli {
namespace {

// Characters, not bytes: a UTF-8 path is padded as wide as it shows.
std::size_t Breedte(const std::string& tekst) {
    // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so a character of two or three
    // bytes counts once: three ASCII letters and one two-byte letter measure 4.
    return static_cast<std::size_t>(std::count_if(tekst.begin(), tekst.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string Opgevuld(const std::string& tekst, std::size_t breedte) {
    const std::size_t b = Breedte(tekst);
    // Pads to at least breedte shown characters; a longer text is left whole, never cut.
    return tekst + std::string(breedte > b ? breedte - b : 0, ' ');
}

// Fixed outcome codes for the JSON and CSV, the same in every language; a value outside the enum
// gives an empty code.
const char* UitkomstCode(VlootUitkomst u) {
    switch (u) {
        case VlootUitkomst::Gecontroleerd:
            return "gecontroleerd";
        case VlootUitkomst::Proef:
            return "proef";
        case VlootUitkomst::Geprogrammeerd:
            return "geprogrammeerd";
        case VlootUitkomst::Verschilt:
            return "verschilt";
        case VlootUitkomst::GeenRegel:
            return "geen-regel";
        case VlootUitkomst::DubbeleRegel:
            return "dubbele-regel";
        case VlootUitkomst::Geweigerd:
            return "geweigerd";
        case VlootUitkomst::Verbinding:
            return "verbinding";
        case VlootUitkomst::Onderbroken:
            return "onderbroken";
    }
    return "";
}

// The outcome line in Dutch, as the JSON and the CSV keep it whatever the user's language. A
// result made with one form only (no Dutch of its own) has that one.
const std::string& TekstNl(const VlootResultaat& r) {
    return r.tekstNl.empty() ? r.tekst : r.tekstNl;
}

// The same for its warnings.
const std::vector<std::string>& WaarschuwingenNl(const VlootResultaat& r) {
    // The Dutch list is used only when it has one entry per warning; any other count, an empty
    // Dutch list beside warnings included, falls back to the list as shown.
    return r.waarschuwingenNl.size() == r.waarschuwingen.size() ? r.waarschuwingenNl
                                                                : r.waarschuwingen;
}

QJsonArray Lijst(const std::vector<std::string>& teksten) {
    QJsonArray a;
    for (const std::string& t : teksten) a.append(JsonTekst(t));
    return a;
}

}  // namespace

int VlootAfsluitcode(const std::vector<VlootResultaat>& radios, int signaal) {
    // A signal decides the code before any outcome is looked at.
    if (signaal != 0) return SignaalAfsluitcode(signaal);
    auto is = [&radios](VlootUitkomst u) {
        return std::any_of(radios.begin(), radios.end(),
                           [u](const VlootResultaat& r) { return r.uitkomst == u; });
    };
    // Link trouble outranks differences: a fleet with one Verbinding and one Verschilt radio ends
    // with kVerbindingsFout. Only Gecontroleerd, Proef and Geprogrammeerd outcomes, or no radios
    // at all, give kGelukt.
    if (is(VlootUitkomst::Verbinding) || is(VlootUitkomst::Onderbroken)) return kVerbindingsFout;
    if (is(VlootUitkomst::Verschilt) || is(VlootUitkomst::GeenRegel) ||
        is(VlootUitkomst::DubbeleRegel) || is(VlootUitkomst::Geweigerd)) {
        return kVerschillen;
    }
    return kGelukt;
}

std::string VlootTijd(double seconden) {
    // Negative times show as 0:00; rounding is to the whole second, so 65.4 gives "1:05" and 59.6
    // gives "1:00".
    const long s = std::lround(std::max(seconden, 0.0));
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%ld:%02ld", s / 60, s % 60);
    return tekst;
}

std::string VlootTekst(const VlootRun& run, const std::vector<VlootResultaat>& radios) {
    // Keyed on the port, a radio's key is its port, which has a column of its own already.
    const bool sleutelKolom = !run.sleutel.empty() && run.sleutel != kPoortSleutel;
    std::string uit;
    // Only radios whose outcome is Proef get a block here; any other radio of a dry run appears in
    // the table alone.
    if (run.proef) {
        for (const VlootResultaat& r : radios) {
            if (r.uitkomst != VlootUitkomst::Proef) continue;
            uit +=
                eeprom::ZichtbareTekst(r.poort) + " (" + eeprom::ZichtbareTekst(r.apparaat) + ")";
            if (sleutelKolom)
                uit += ", " + eeprom::ZichtbareTekst(run.sleutel) + " " +
                       eeprom::ZichtbareTekst(r.sleutel);
            uit += ": " + eeprom::ZichtbareTekst(r.tekst) + "\n";
            std::string lijst = listing::VerschillenTekst(r.wijzigingen);
            // Each line of the change list is indented by two spaces; the length einde - begin + 1
            // keeps the line's own newline.
            for (std::size_t begin = 0; begin < lijst.size();) {
                const std::size_t einde = lijst.find('\n', begin);
                uit += "  " + lijst.substr(begin, einde - begin + 1);
                begin = einde + 1;
            }
            uit += "\n";
        }
    }
    // The header row is the first row of rijen, so translated headings count in the column widths
    // too.
    std::vector<std::string> kop{vertaling::Vertaal("VlootRapport", "Poort"),
                                 vertaling::Vertaal("VlootRapport", "Apparaat")};
    if (sleutelKolom) kop.push_back(eeprom::ZichtbareTekst(run.sleutel));
    kop.push_back(vertaling::Vertaal("VlootRapport", "Uitkomst"));
    kop.push_back(vertaling::Vertaal("VlootRapport", "Tijd"));
    std::vector<std::vector<std::string>> rijen{kop};
    for (const VlootResultaat& r : radios) {
        std::vector<std::string> rij{eeprom::ZichtbareTekst(r.poort),
                                     eeprom::ZichtbareTekst(r.apparaat)};
        if (sleutelKolom)
            rij.push_back(r.sleutel.empty() ? "-" : eeprom::ZichtbareTekst(r.sleutel));
        rij.push_back(eeprom::ZichtbareTekst(r.tekst));
        rij.push_back(VlootTijd(r.seconden));
        rijen.push_back(std::move(rij));
    }
    // Widths are in shown characters: the widest cell of each column, heading included.
    std::vector<std::size_t> breedtes(kop.size(), 0);
    for (const auto& rij : rijen) {
        for (std::size_t k = 0; k < rij.size(); ++k) {
            breedtes[k] = std::max(breedtes[k], Breedte(rij[k]));
        }
    }
    for (const auto& rij : rijen) {
        std::string regel;
        for (std::size_t k = 0; k < rij.size(); ++k) {
            // The time, last, stands right-aligned; the other columns left.
            if (k + 1 == rij.size()) {
                // A time column 5 wide ("12:30") shows "1:05" as " 1:05"; the padding never goes
                // negative because breedtes holds each column's maximum.
                regel += std::string(breedtes[k] - Breedte(rij[k]), ' ') + rij[k];
            } else {
                // Two spaces separate columns; the last column is not padded after, so no line
                // ends in blanks.
                regel += Opgevuld(rij[k], breedtes[k]) + "  ";
            }
        }
        uit += regel + "\n";
    }
    return uit;
}

std::string VlootSamenvatting(const std::vector<VlootResultaat>& radios) {
    // The order of this table sets the order of the parts in the summary; each text is translated
    // through Vertaal only when used.
    const struct {
        VlootUitkomst uitkomst;
        const char* tekst;
    } soorten[] = {
        {VlootUitkomst::Gecontroleerd, VERTAALBAAR("VlootRapport", "%1 gecontroleerd")},
        {VlootUitkomst::Proef, VERTAALBAAR("VlootRapport", "%1 gelezen als proef")},
        {VlootUitkomst::Geprogrammeerd,
         VERTAALBAAR("VlootRapport", "%1 geprogrammeerd (niet gecontroleerd)")},
        {VlootUitkomst::Verschilt, VERTAALBAAR("VlootRapport", "%1 verschilt na programmeren")},
        {VlootUitkomst::GeenRegel,
         VERTAALBAAR("VlootRapport", "%1 niet geprogrammeerd (geen regel in radios.csv)")},
        {VlootUitkomst::DubbeleRegel,
         VERTAALBAAR("VlootRapport", "%1 niet geprogrammeerd (regel van een andere radio)")},
        {VlootUitkomst::Geweigerd,
         VERTAALBAAR("VlootRapport", "%1 niet geprogrammeerd (andere soort dan het plan)")},
        {VlootUitkomst::Verbinding, VERTAALBAAR("VlootRapport", "%1 met een verbindingsfout")},
        {VlootUitkomst::Onderbroken, VERTAALBAAR("VlootRapport", "%1 onderbroken")},
    };
    std::string delen;
    for (const auto& soort : soorten) {
        const auto n = std::count_if(radios.begin(), radios.end(), [&](const VlootResultaat& r) {
            return r.uitkomst == soort.uitkomst;
        });
        // Outcomes no radio had are left out; the first remaining part opens with ": ", each later
        // one with ", ".
        if (n == 0) continue;
        delen +=
            (delen.empty() ? ": " : ", ") +
            vertaling::Vul(vertaling::Vertaal("VlootRapport", soort.tekst), {std::to_string(n)});
    }
    const std::string aantal = std::to_string(radios.size());
    // %2 takes the whole list of parts: in Dutch, 4 radios with 1 Gecontroleerd and 3 Verbinding
    // give "4 radio's: 1 gecontroleerd, 3 met een verbindingsfout."; with no radios delen stays
    // empty and the line reads "0 radio's.". Only exactly one radio takes the singular.
    return vertaling::Vul(radios.size() == 1 ? vertaling::Vertaal("VlootRapport", "%1 radio%2.")
                                             : vertaling::Vertaal("VlootRapport", "%1 radio's%2."),
                          {aantal, delen}) +
           "\n";
}

std::string VlootJson(const VlootRun& run, const std::vector<VlootResultaat>& radios,
                      int afsluitcode) {
    QJsonObject doc;
    QJsonObject plan;
    plan["bestand"] = JsonTekst(run.plan);
    plan["sha256"] = JsonTekst(run.sha256);
    doc["plan"] = plan;
    doc["run"] = JsonTekst(run.id);
    doc["proef"] = run.proef;
    doc["sleutel"] = JsonTekstOfNull(run.sleutel);
    QJsonArray lijst;
    for (const VlootResultaat& r : radios) {
        QJsonObject o;
        o["poort"] = JsonTekst(r.poort);
        o["apparaat"] = JsonTekst(r.apparaat);
        // A radio's key is null both when the run has no key and when the radio has no key value.
        o["sleutel"] = run.sleutel.empty() || r.sleutel.empty() ? QJsonValue()
                                                                : QJsonValue(JsonTekst(r.sleutel));
        o["uitkomst"] = UitkomstCode(r.uitkomst);
        o["tekst"] = JsonTekst(TekstNl(r));
        // Rounded to tenths: 12.345 seconds becomes 123.45, then 123, then 12.3.
        o["seconden"] = std::round(r.seconden * 10) / 10;
        // verschillen is written only for outcomes that included a comparison; other radios have
        // no such field rather than a zero.
        if (r.uitkomst == VlootUitkomst::Gecontroleerd || r.uitkomst == VlootUitkomst::Verschilt) {
            o["verschillen"] = static_cast<qint64>(r.verschillen);
        }
        if (!r.terugPaswoord.empty()) o["paswoord"] = JsonTekst(r.terugPaswoord);
        if (r.uitkomst == VlootUitkomst::Proef) {
            o["wijzigingen"] = VerschillenLijst(r.wijzigingen);
        }
        // backups is always present, as an empty array when there are none, while paswoord and
        // waarschuwingen appear only when non-empty.
        o["backups"] = Lijst(r.backups);
        if (!r.waarschuwingen.empty()) o["waarschuwingen"] = Lijst(WaarschuwingenNl(r));
        lijst.append(o);
    }
    doc["radios"] = lijst;
    doc["afsluitcode"] = afsluitcode;
    return JsonDocument(doc);
}

std::string VlootCsv(const VlootRun& run, const std::vector<VlootResultaat>& radios,
                     int afsluitcode) {
    // The header has sixteen columns in the order of each row below; a new field must go into both
    // lists at the same place.
    std::string uit =
        eeprom::CsvRegel({"plan", "sha256", "run", "proef", "sleutelnaam", "afsluitcode", "poort",
                          "apparaat", "sleutel", "uitkomst", "tekst", "seconden", "verschillen",
                          "paswoord", "backups", "waarschuwingen"});
    // Joins a list into one cell with "; " between entries; an empty list gives an empty cell.
    const auto samen = [](const std::vector<std::string>& teksten) {
        std::string s;
        for (const std::string& t : teksten) s += (s.empty() ? "" : "; ") + t;
        return eeprom::ZichtbareTekst(s);
    };
    for (const VlootResultaat& r : radios) {
        const bool vergeleken =
            r.uitkomst == VlootUitkomst::Gecontroleerd || r.uitkomst == VlootUitkomst::Verschilt;
        char seconden[32];
        // The same tenths as the JSON, always with one decimal: 7 seconds is written "7.0".
        std::snprintf(seconden, sizeof seconden, "%.1f", std::round(r.seconden * 10) / 10);
        // The key cell is empty when the run has no key, and verschillen is empty unless the radio
        // was compared, matching the fields the JSON leaves out.
        uit += eeprom::CsvRegel({eeprom::ZichtbareTekst(run.plan), run.sha256, run.id,
                                 run.proef ? "ja" : "nee", eeprom::ZichtbareTekst(run.sleutel),
                                 std::to_string(afsluitcode), eeprom::ZichtbareTekst(r.poort),
                                 eeprom::ZichtbareTekst(r.apparaat),
                                 run.sleutel.empty() ? "" : eeprom::ZichtbareTekst(r.sleutel),
                                 UitkomstCode(r.uitkomst), eeprom::ZichtbareTekst(TekstNl(r)),
                                 seconden, vergeleken ? std::to_string(r.verschillen) : "",
                                 r.terugPaswoord, samen(r.backups), samen(WaarschuwingenNl(r))});
    }
    return uit;
}

}  // namespace cli
