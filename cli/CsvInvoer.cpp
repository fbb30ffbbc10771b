/*
 * Applies a CSV of the channel table to an image. LeesCsv splits the text, and the first record
 * must equal KolomNamen exactly. Each following row gives a position in its first field and the
 * column texts in the rest. A cell whose text differs from what DecodeerKanaal shows is checked by
 * Weigering and then written with SchrijfKanaalVeld into a working copy. The first fault stops
 * everything and leaves the caller's image untouched.
 */
#include "CsvInvoer.h"

#include <map>
#include <vector>

#include "ChannelCodec.h"
#include "Csv.h"
#include "KanaalTabel.h"
#include "TextUtil.h"
#include "ValueTables.h"

namespace cli {
namespace {

// Returns true for an empty string, so callers check for emptiness themselves.
bool AlleenCijfers(std::string_view s) {
    for (const char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::string Aangehaald(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

std::string Opsomming(const std::vector<std::string_view>& lijst) {
    std::string uit;
    for (const std::string_view t : lijst) {
        if (!uit.empty()) uit += ", ";
        uit += t;
    }
    return uit;
}

// Why column c (0..13) cannot take text; empty when it can. The same texts the grid's
// editors can produce: up to three digits, a frequency of the form ddd.ddddd, "Ja"/"Nee",
// or an entry of the column's list, exactly.
std::string Weigering(int c, std::string_view text) {
    // c counts the table's columns without the position field: row field c + 1 goes to column c.
    switch (c) {
        case 0: {
            // Only column 0 is trimmed here, so " 12" passes, but the writer still receives the
            // untrimmed text.
            const std::string_view t = eeprom::Trim(text);
            if (t.empty() || t.size() > 3 || !AlleenCijfers(t)) {
                return Aangehaald(text) + " is geen kanaalnummer van 1 tot 3 cijfers";
            }
            return {};
        }
        case 1:
        case 2:
            // "145.50000" passes, with nine characters, a dot at index 3 and digits around it;
            // "145.5" is refused.
            if (text.size() != 9 || text[3] != '.' || !AlleenCijfers(text.substr(0, 3)) ||
                !AlleenCijfers(text.substr(4))) {
                return Aangehaald(text) + " is geen frequentie van de vorm ddd.ddddd";
            }
            return {};
        case 6:
        case 7:
            if (text != eeprom::kJa && text != eeprom::kNee) {
                return Aangehaald(text) + " is geen Ja of Nee";
            }
            return {};
        default: {
            const std::vector<std::string_view> lijst = eeprom::ColumnListTexts(c);
            for (const std::string_view t : lijst) {
                if (t == text) return {};
            }
            return Aangehaald(text) + " staat niet in de lijst: " + Opsomming(lijst);
        }
    }
}

// kolom counts the CSV row's fields from 0, with the position field at 0, and is shown counted
// from 1: kolom 0 gives "kolom 1 (" followed by the first header name.
std::string Plaats(int regel, int kolom) {
    return "regel " + std::to_string(regel) + ", kolom " + std::to_string(kolom + 1) + " (" +
           std::string(KolomNamen()[static_cast<std::size_t>(kolom)]) + "): ";
}

}  // namespace

CsvInvoerUitkomst SchrijfCsv(eeprom::Image& image, eeprom::ImageKind soort, std::string_view csv) {
    CsvInvoerUitkomst uit;
    const CsvInhoud inhoud = LeesCsv(csv);
    if (!inhoud.fout.empty()) {
        uit.fout = "regel " + std::to_string(inhoud.foutRegel) + ": " + inhoud.fout;
        return uit;
    }

    const auto& namen = KolomNamen();
    const std::vector<std::string> kop(namen.begin(), namen.end());
    if (inhoud.records.empty() || inhoud.records.front().velden != kop) {
        std::string verwacht;
        for (const std::string& n : kop) verwacht += (verwacht.empty() ? "" : ",") + n;
        uit.fout = "regel " +
                   std::to_string(inhoud.records.empty() ? 1 : inhoud.records.front().regel) +
                   ": de kopregel moet precies zijn: " + verwacht;
        return uit;
    }

    // Every cell goes into a copy first; the image changes only when all were taken.
    eeprom::Image kopie = image;
    const int posities = eeprom::ChannelCount(soort);
    std::map<int, int> gezien;  // position -> the line it was on
    for (std::size_t i = 1; i < inhoud.records.size(); ++i) {
        const CsvRecord& rec = inhoud.records[i];
        if (rec.velden.size() != kop.size()) {
            uit.fout = "regel " + std::to_string(rec.regel) + ": " + std::to_string(kop.size()) +
                       " velden verwacht, " + std::to_string(rec.velden.size()) + " gevonden";
            return uit;
        }
        const std::string_view posTekst = rec.velden[0];
        int positie = 0;
        // Only one to three digits are parsed, so std::stoi cannot throw here. Texts such as "12a"
        // or "1000" leave 0, which the range check refuses.
        if (!posTekst.empty() && posTekst.size() <= 3 && AlleenCijfers(posTekst)) {
            positie = std::stoi(std::string(posTekst));
        }
        if (positie < 1 || positie > posities) {
            uit.fout = Plaats(rec.regel, 0) + Aangehaald(posTekst) + " is geen positie van 1 tot " +
                       std::to_string(posities);
            return uit;
        }
        // A second row for the same position is refused, naming the line of the first.
        if (const auto eerder = gezien.find(positie); eerder != gezien.end()) {
            uit.fout = Plaats(rec.regel, 0) + "positie " + std::to_string(positie) +
                       " staat al op regel " + std::to_string(eerder->second);
            return uit;
        }
        gezien.emplace(positie, rec.regel);

        // The row is decoded once, before any of its cells are written, so each cell is compared
        // with the channel as it stood before this row.
        const eeprom::ChannelRow getoond = eeprom::DecodeerKanaal(kopie, positie);
        for (int c = 0; c < eeprom::kColumns; ++c) {
            const std::string& tekst = rec.velden[static_cast<std::size_t>(c) + 1];
            // Cells equal to the displayed text are neither checked, written nor counted in
            // geschreven.
            if (tekst == getoond[static_cast<std::size_t>(c)]) continue;
            if (std::string reden = Weigering(c, tekst); !reden.empty()) {
                uit.fout = Plaats(rec.regel, c + 1) + reden;
                return uit;
            }
            // A refusal thrown by the writer becomes a message carrying the row's line and the
            // cell's column.
            try {
                eeprom::SchrijfKanaalVeld(kopie, c, positie, tekst);
            } catch (const std::exception& e) {
                uit.fout = Plaats(rec.regel, c + 1) + e.what();
                return uit;
            }
            ++uit.geschreven;
        }
    }
    // Reached only when every row was taken; the copy then replaces the caller's image in one
    // step.
    image = kopie;
    uit.ok = true;
    return uit;
}

}  // namespace cli
