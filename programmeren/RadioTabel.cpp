/*
 * Reads a radio table from CSV text. The header row names the key column (Poort, or a setting from
 * the listing) and the setting columns; each later row is one radio, with its key and the values
 * to set. Lees checks everything in advance: unknown, repeated or type columns, row widths, empty
 * or duplicate keys, and each value by writing it into a scratch image. It stops at the first
 * fault with a message in `fout`. Zoek then finds a radio's row by its port or by the key setting
 * in the image read from it, and PasToe writes the row's values into an image.
 */
#include "RadioTabel.h"

#include <algorithm>

#include "Csv.h"
#include "ListingTekst.h"
#include "PoortKeuze.h"
#include "SettingsMap.h"
#include "Suggestie.h"
#include "TextUtil.h"
#include "ToonbareTekst.h"
#include "Vertaling.h"

namespace cli {
namespace {

// Plaats(3, "Kanaal") gives "regel 3, kolom Kanaal"; for a header column the kolom is its number
// or its label.
std::string Plaats(int regel, std::string_view kolom) {
    return vertaling::Vul(vertaling::Vertaal("RadioTabel", "regel %1, kolom %2"),
                          {std::to_string(regel), std::string(kolom)});
}

}  // namespace

// The candidates are the label of every listing setting, plus Poort when the name was in the first
// column, the only place Poort is accepted.
std::string BedoeldeInstelling(std::string_view naam, bool ookPoort) {
    std::vector<std::string_view> labels;
    if (ookPoort) labels.push_back(kPoortSleutel);
    for (const eeprom::InstellingVeld& v : eeprom::InstellingVelden()) labels.push_back(v.label);
    return BedoeldeU(naam, labels, /*hoofdletters=*/false);
}

// poortVorm turns a Poort key into the form rows store and compare. With VlootPoort, "1" and
// "com1" both become "COM1", so two rows naming one port in different forms count as duplicates.
std::optional<RadioTabel> RadioTabel::Lees(
    std::string_view tekst, std::optional<std::string> (*poortVorm)(const std::string&),
    std::string& fout) {
    const eeprom::CsvInhoud csv = eeprom::LeesCsv(tekst);
    if (!csv.fout.empty()) {
        fout = vertaling::Vul(vertaling::Vertaal("RadioTabel", "regel %1: %2"),
                              {std::to_string(csv.foutRegel), csv.fout});
        return std::nullopt;
    }
    // Empty text has no records, and so no header.
    if (csv.records.empty()) {
        fout = vertaling::Vertaal(
            "RadioTabel",
            "geen kopregel: de eerste kolom noemt de sleutel (Poort of een instelling)");
        return std::nullopt;
    }
    // A spreadsheet whose used range is wider than the table writes empty columns after it.
    std::vector<std::string> kopVelden = csv.records.front().velden;
    while (kopVelden.size() > 1 && eeprom::Trim(kopVelden.back()).empty()) kopVelden.pop_back();
    const int kopRegel = csv.records.front().regel;
    RadioTabel t;
    // kolommen follows the header column by column; its entry is null for the Poort column.
    std::vector<const eeprom::InstellingVeld*> kolommen;
    for (std::size_t k = 0; k < kopVelden.size(); ++k) {
        const std::string naam(eeprom::Trim(kopVelden[k]));
        // Poort is recognised only in the first column, in any case; elsewhere the name goes to
        // ZoekInstelling like any other.
        if (k == 0 && eeprom::GelijkZonderHoofdletters(naam, "poort")) {
            t.sleutelNaam_ = kPoortSleutel;
            kolommen.push_back(nullptr);
            continue;
        }
        const eeprom::InstellingVeld* veld = eeprom::ZoekInstelling(naam);
        if (!veld) {
            fout = vertaling::Vul(
                k == 0 ? vertaling::Vertaal("RadioTabel",
                                            "%1: '%2' is geen instelling uit de listing en niet "
                                            "Poort%3")
                       : vertaling::Vertaal("RadioTabel",
                                            "%1: '%2' is geen instelling uit de listing%3"),
                {Plaats(kopRegel, std::to_string(k + 1)), eeprom::ToonbareTekst(naam),
                 BedoeldeInstelling(naam, k == 0)});
            return std::nullopt;
        }
        if (std::find(kolommen.begin(), kolommen.end(), veld) != kolommen.end()) {
            fout = vertaling::Vul(
                vertaling::Vertaal("RadioTabel", "%1: deze kolom staat er twee keer"),
                {Plaats(kopRegel, veld->label)});
            return std::nullopt;
        }
        // The radio's type cannot be a column: it is not set per radio.
        if (veld->invoer == eeprom::VeldInvoer::Soort) {
            fout = vertaling::Vul(
                vertaling::Vertaal(
                    "RadioTabel",
                    "%1: de soort van de radio (8K of 2K) wordt niet per radio gezet"),
                {Plaats(kopRegel, veld->label)});
            return std::nullopt;
        }
        // A setting in the first column makes that setting the key; the table is then not keyed by
        // port.
        if (k == 0) {
            t.sleutelNaam_ = std::string(veld->label);
            t.sleutelVeld_ = veld;
        }
        kolommen.push_back(veld);
    }

    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        eeprom::CsvRecord rec = csv.records[r];
        // Only blank cells beyond the header's width are dropped. A row that is too short stays
        // short and is refused below.
        while (rec.velden.size() > kolommen.size() && eeprom::Trim(rec.velden.back()).empty()) {
            rec.velden.pop_back();
        }
        // A row with no fields, or only blank ones, is skipped.
        if (std::all_of(rec.velden.begin(), rec.velden.end(),
                        [](const std::string& v) { return eeprom::Trim(v).empty(); })) {
            continue;  // a spreadsheet's empty row
        }
        if (rec.velden.size() != kolommen.size()) {
            fout = vertaling::Vul(
                vertaling::Vertaal("RadioTabel", "regel %1: %2 kolommen, de kopregel heeft er %3"),
                {std::to_string(rec.regel), std::to_string(rec.velden.size()),
                 std::to_string(kolommen.size())});
            return std::nullopt;
        }
        RadioRegel regel;
        regel.regel = rec.regel;
        const std::string sleutel(eeprom::Trim(rec.velden[0]));
        if (sleutel.empty()) {
            fout = vertaling::Vul(vertaling::Vertaal("RadioTabel", "%1: de sleutel is leeg"),
                                  {Plaats(rec.regel, t.sleutelNaam_)});
            return std::nullopt;
        }
        if (t.OpPoort()) {
            // The refusal message comes from TPoortKeuze::Fout, whatever poortVorm was passed.
            const std::optional<std::string> p = poortVorm(sleutel);
            if (!p) {
                fout = Plaats(rec.regel, t.sleutelNaam_) + ": " + TPoortKeuze::Fout(sleutel);
                return std::nullopt;
            }
            regel.sleutel = *p;
        } else {
            // The key is written into sleutelBits, which keeps the bits of that value for
            // VeldGelijk. The trimmed text is kept for messages.
            if (const auto reden =
                    eeprom::SchrijfInstelling(regel.sleutelBits, *t.sleutelVeld_, sleutel)) {
                fout = Plaats(rec.regel, t.sleutelNaam_) + ": '" + eeprom::ToonbareTekst(sleutel) +
                       "': " + *reden;
                return std::nullopt;
            }
            regel.sleutel = sleutel;
        }
        // Each earlier row is checked. Setting keys compare by their bits, so two spellings of one
        // value count as the same key.
        for (const RadioRegel& eerder : t.regels_) {
            const bool zelfde =
                t.OpPoort()
                    ? eerder.sleutel == regel.sleutel
                    : eeprom::VeldGelijk(*t.sleutelVeld_, eerder.sleutelBits, regel.sleutelBits);
            if (zelfde) {
                fout = vertaling::Vul(vertaling::Vertaal("RadioTabel",
                                                         "regel %1 en regel %2 hebben dezelfde "
                                                         "sleutel %3 '%4'"),
                                      {std::to_string(rec.regel), std::to_string(eerder.regel),
                                       t.sleutelNaam_, sleutel});
                return std::nullopt;
            }
        }
        // An empty cell leaves that setting as the image has it. Each value is written into a
        // zeroed scratch image, so a bad value is refused while the file is read.
        for (std::size_t k = 1; k < kolommen.size(); ++k) {
            const std::string waarde(eeprom::Trim(rec.velden[k]));
            if (waarde.empty()) continue;
            eeprom::Image proef{};
            if (const auto reden = eeprom::SchrijfInstelling(proef, *kolommen[k], waarde)) {
                fout = Plaats(rec.regel, kolommen[k]->label) + ": '" +
                       eeprom::ToonbareTekst(waarde) + "': " + *reden;
                return std::nullopt;
            }
            regel.waarden.emplace_back(kolommen[k], waarde);
        }
        t.regels_.push_back(std::move(regel));
    }
    return t;
}

// The first row that matches is returned. `poort` must be in the form poortVorm gave the keys. A
// table keyed by a setting ignores `poort` and compares the key's bits with the image read from
// the radio.
const RadioRegel* RadioTabel::Zoek(const std::string& poort, const eeprom::Image& gelezen) const {
    for (const RadioRegel& r : regels_) {
        const bool past = OpPoort() ? r.sleutel == poort
                                    : eeprom::VeldGelijk(*sleutelVeld_, r.sleutelBits, gelezen);
        if (past) return &r;
    }
    return nullptr;
}

// The image is decoded and the listing's text for the key setting is returned; the result is empty
// when the listing has no row with that name.
std::string RadioTabel::SleutelWaarde(const std::string& poort,
                                      const eeprom::Image& gelezen) const {
    if (OpPoort()) return poort;
    eeprom::SettingsModel model;
    eeprom::DecodeerInstellingen(gelezen, model);
    for (const listing::InstellingRegel& r : listing::InstellingRegels()) {
        if (r.naam == sleutelVeld_->label) return r.waarde(model);
    }
    return {};
}

// Values are written in column order; Lees already wrote each of them once into a scratch image.
void RadioTabel::PasToe(const RadioRegel& regel, eeprom::Image& image) {
    for (const auto& [veld, waarde] : regel.waarden) {
        // Checked when the file was read: a refusal here cannot happen.
        (void)eeprom::SchrijfInstelling(image, *veld, waarde);
    }
}

}  // namespace cli
