/*
 * Renders ledger rows as text for display and export. Stored direction and outcome words go
 * through the translation table, and times go through Qt's ISO parser into local time.
 * LogboekRegels builds a table of strings, measures each column's widest cell and pads with
 * spaces. LogboekJson, LogboekCsv and LogboekRijVolledig walk the field list from Velden(),
 * putting "id" first and "wacht" last. The text forms pass values through ZichtbareTekst, while
 * JSON relies on JsonTekst.
 */
#include "LogboekTekst.h"

#include <algorithm>
#include <array>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include "Csv.h"
#include "JsonUitvoer.h"
#include "LogboekVelden.h"
#include "ToonbareTekst.h"
#include "Vertaling.h"

namespace logboek {
namespace {

// An empty field shows as "-", so an aligned column has no blank cell.
std::string OfStreep(const std::string& tekst) {
    return tekst.empty() ? "-" : tekst;
}

// The values a row stores for its direction and outcome, shown in the user's language. The
// row keeps the Dutch word; a word this version does not know (a newer one wrote it) is shown
// as stored.
[[maybe_unused]] constexpr const char* kOpgeslagenWoorden[] = {
    VERTAALBAAR("LogboekTekst", "gelezen"),       VERTAALBAAR("LogboekTekst", "geprogrammeerd"),
    VERTAALBAAR("LogboekTekst", "gecontroleerd"), VERTAALBAAR("LogboekTekst", "gelukt"),
    VERTAALBAAR("LogboekTekst", "geen antwoord"), VERTAALBAAR("LogboekTekst", "verkeerd antwoord"),
    VERTAALBAAR("LogboekTekst", "onvolledig"),    VERTAALBAAR("LogboekTekst", "verbroken"),
    VERTAALBAAR("LogboekTekst", "poortfout"),     VERTAALBAAR("LogboekTekst", "afgebroken"),
};

// An empty word is returned without a lookup.
std::string OpgeslagenWoord(const std::string& woord) {
    return woord.empty() ? woord : vertaling::Vertaal("LogboekTekst", woord.c_str());
}

}  // namespace

std::string RadioTekst(const TLogboekRij& r) {
    // The radio is "-" only when all four identity values are empty; if any one is set, the others
    // show as empty between slashes, so a row with only fabriekscode "ABC" gives "ABC///".
    if (r.fabriekscode.empty() && r.oproepcode.empty() && r.ident.empty() &&
        r.softwareversie.empty()) {
        return "-";
    }
    return r.fabriekscode + "/" + r.oproepcode + "/" + r.ident + "/" + r.softwareversie;
}

std::string RichtingTekst(const TLogboekRij& r) {
    return OpgeslagenWoord(r.richting);
}

std::string UitkomstTekst(const TLogboekRij& r) {
    std::string u = OpgeslagenWoord(r.uitkomst);
    // A row without a count gets no suffix; 0 adds the "equal" text, 1 the singular and any other
    // count the plural, so 3 gives ", 3 verschillen" in Dutch.
    if (r.verschillen) {
        const std::string n = std::to_string(*r.verschillen);
        u += *r.verschillen == 0 ? vertaling::Vertaal("LogboekTekst", ", gelijk")
             : *r.verschillen == 1
                 ? vertaling::Vul(vertaling::Vertaal("LogboekTekst", ", %1 verschil"), {n})
                 : vertaling::Vul(vertaling::Vertaal("LogboekTekst", ", %1 verschillen"), {n});
    }
    // The waiting mark comes after the count, when there is one.
    if (r.wacht) u += vertaling::Vertaal("LogboekTekst", " (wacht)");
    return u;
}

std::string LokaleTijd(const std::string& utc) {
    // A text that does not parse as an ISO time with milliseconds is shown unchanged rather than
    // dropped.
    const QDateTime t = QDateTime::fromString(QString::fromStdString(utc), Qt::ISODateWithMs);
    if (!t.isValid()) return utc;
    return t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

std::string LogboekRegels(const std::vector<TLogboekRij>& rijen) {
    // With no rows there is no header line either: the result is empty.
    if (rijen.empty()) return {};
    constexpr std::size_t kKolommen = 8;
    using Regel = std::array<std::string, kKolommen>;
    std::vector<Regel> regels;
    // The extra slot is for the header line.
    regels.reserve(rijen.size() + 1);
    regels.push_back(
        {vertaling::Vertaal("LogboekTekst", "Nr"), vertaling::Vertaal("LogboekTekst", "Tijd"),
         vertaling::Vertaal("LogboekTekst", "Bank"), vertaling::Vertaal("LogboekTekst", "Poort"),
         vertaling::Vertaal("LogboekTekst", "Richting"),
         vertaling::Vertaal("LogboekTekst", "Radio"),
         vertaling::Vertaal("LogboekTekst", "Uitkomst"),
         vertaling::Vertaal("LogboekTekst", "Reservekopie")});
    for (const TLogboekRij& r : rijen) {
        // Every field was written by some bench, maybe another one: shown, never obeyed.
        Regel regel{std::to_string(r.id), LokaleTijd(r.tijd), OfStreep(r.host), OfStreep(r.poort),
                    RichtingTekst(r),     RadioTekst(r),      UitkomstTekst(r), OfStreep(r.backup)};
        // Widths below are measured on these converted cells, in bytes, so the padding matches
        // what is printed byte for byte.
        for (std::string& cel : regel) cel = eeprom::ZichtbareTekst(cel);
        regels.push_back(std::move(regel));
    }
    std::array<std::size_t, kKolommen> breedte{};
    for (const Regel& regel : regels) {
        for (std::size_t k = 0; k < kKolommen; ++k) {
            // The header line takes part in the widths, so a column is never narrower than its
            // title.
            breedte[k] = std::max(breedte[k], regel[k].size());
        }
    }
    std::string uit;
    for (const Regel& regel : regels) {
        std::string lijn;
        for (std::size_t k = 0; k < kKolommen; ++k) {
            lijn += regel[k];
            // Every column but the last is padded to its widest cell plus two spaces; for example,
            // a width of 4 and a 2-byte cell give 4 spaces, and the last column gets no trailing
            // spaces.
            if (k + 1 < kKolommen) lijn.append(breedte[k] - regel[k].size() + 2, ' ');
        }
        uit += lijn + "\n";
    }
    return uit;
}

std::string LogboekJson(const std::vector<TLogboekRij>& rijen) {
    QJsonArray lijst;
    for (const TLogboekRij& r : rijen) {
        QJsonObject o;
        o.insert(QStringLiteral("id"), static_cast<qint64>(r.id));
        for (const TVeld& v : logboek::Velden()) {
            QJsonValue waarde;
            switch (v.soort) {
                case TVeld::Soort::Tekst:
                    // Each field's kind decides which of TVeld's member pointers is read from the
                    // row.
                    waarde = cli::JsonTekst(r.*v.tekst);
                    break;
                case TVeld::Soort::Getal:
                    waarde = static_cast<qint64>(r.*v.getal);
                    break;
                case TVeld::Soort::MisschienGetal:
                    // A verification's missing count is null.
                    waarde = (r.*v.misschien) ? QJsonValue(static_cast<qint64>(*(r.*v.misschien)))
                                              : QJsonValue(QJsonValue::Null);
                    break;
            }
            // The key is the field's column name, the same name the CSV header uses.
            o.insert(cli::JsonTekst(v.kolom), waarde);
        }
        o.insert(QStringLiteral("wacht"), r.wacht);
        lijst.append(o);
    }
    return cli::JsonDocument(lijst);
}

std::string LogboekCsv(const std::vector<TLogboekRij>& rijen) {
    // The header is built from the same Velden() list as each record, so the columns and values
    // stay in step.
    std::vector<std::string> kop{"id"};
    for (const TVeld& v : logboek::Velden()) kop.emplace_back(v.kolom);
    kop.emplace_back("wacht");
    std::string uit = eeprom::CsvRegel(kop);
    for (const TLogboekRij& r : rijen) {
        std::vector<std::string> velden{std::to_string(r.id)};
        for (const TVeld& v : logboek::Velden()) {
            // Tekst gives each field as text, and CSV values are made visible, while the JSON
            // above keeps the raw text and leaves escaping to Qt.
            velden.push_back(eeprom::ZichtbareTekst(logboek::Tekst(r, v)));
        }
        // wacht is written as 1 or 0.
        velden.emplace_back(r.wacht ? "1" : "0");
        uit += eeprom::CsvRegel(velden);
    }
    return uit;
}

std::string LogboekRijVolledig(const TLogboekRij& rij, const std::string& backupPad) {
    std::vector<std::pair<std::string, std::string>> regels{{"id", std::to_string(rij.id)}};
    for (const TVeld& v : logboek::Velden()) {
        regels.emplace_back(std::string(v.kolom), logboek::Tekst(rij, v));
        // The local time and the backup path go right after their own fields; backup_pad appears
        // only when a path is given.
        if (v.kolom == "tijd") regels.emplace_back("tijd_lokaal", LokaleTijd(rij.tijd));
        if (v.kolom == "backup" && !backupPad.empty()) regels.emplace_back("backup_pad", backupPad);
    }
    regels.emplace_back("wacht", rij.wacht ? "ja" : "nee");
    std::size_t breedte = 0;
    // Values are aligned on the longest name; if "tijd_lokaal" (11 letters) is the longest, "id:"
    // gets 10 spaces, so both values start at the same column.
    for (const auto& [naam, waarde] : regels) breedte = std::max(breedte, naam.size());
    std::string uit;
    for (const auto& [naam, waarde] : regels) {
        uit += naam + ":";
        // An empty value leaves just "name:" with no trailing spaces.
        if (!waarde.empty()) {
            uit += std::string(breedte - naam.size() + 1, ' ') + eeprom::ZichtbareTekst(waarde);
        }
        uit += "\n";
    }
    return uit;
}

}  // namespace logboek
