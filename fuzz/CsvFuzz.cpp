// The CSV reader and the CSV-to-image writer with any text. Whatever the text, the reader ends,
// a refused CSV changes nothing and every refusal is a short, harmless message; an accepted one
// changes channel records only, and the table written back out reads in again without a change.
#include <cstdint>
#include <string>
#include <string_view>

#include "Csv.h"
#include "FuzzEis.h"
#include "KanaalCsv.h"
#include "ToonbareTekst.h"

namespace {

using eeprom::Image;
using eeprom::ImageKind;

bool ZonderStuurtekens(std::string_view s) {
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) return false;
    }
    return true;
}

void Lezer(std::string_view tekst) {
    const eeprom::CsvInhoud inhoud = eeprom::LeesCsv(tekst);
    int vorige = 0;
    for (const eeprom::CsvRecord& r : inhoud.records) {
        Eis(r.regel > vorige, "records come in the order of their lines");
        Eis(!r.velden.empty(), "a record has a field");
        vorige = r.regel;
    }
    if (!inhoud.fout.empty()) return;
    // What was read, written out again and read back, gives the same fields; a record of one
    // empty field would come back as an empty line, which holds no record, and a first field
    // that begins with a byte order mark would lose it.
    if (inhoud.records.empty() ||
        inhoud.records[0].velden[0].substr(0, eeprom::kUtf8Bom.size()) == eeprom::kUtf8Bom) {
        return;
    }
    std::string uit;
    for (const eeprom::CsvRecord& r : inhoud.records) {
        if (r.velden.size() == 1 && r.velden[0].empty()) return;
        uit += eeprom::CsvRegel(r.velden, ';');
    }
    const eeprom::CsvInhoud terug = eeprom::LeesCsv(uit, ';');
    Eis(terug.fout.empty(), "the writer's own output reads");
    Eis(terug.records.size() == inhoud.records.size(), "as many records back as written");
    for (std::size_t i = 0; i < terug.records.size(); ++i) {
        Eis(terug.records[i].velden == inhoud.records[i].velden, "fields read back as written");
    }
}

void Schrijver(std::uint8_t keuze, std::string_view csv) {
    const ImageKind soort = keuze & 1 ? ImageKind::K2 : ImageKind::K8;
    // A base image of some pattern: the empty image, or one whose bytes follow the choice.
    Image image{};
    eeprom::MaakLeegImage(image, soort);
    if (keuze & 2) {
        for (std::size_t i = 0; i < eeprom::ImageBytes(soort); ++i) {
            image[i] = static_cast<std::uint8_t>(i * (keuze | 1) + keuze);
        }
    }
    const Image voor = image;
    const eeprom::CsvInvoerUitkomst r = eeprom::SchrijfCsv(image, soort, csv);
    if (!r.ok) {
        Eis(image == voor, "a refused CSV changes nothing");
        Eis(r.geschreven == 0, "a refused CSV writes no cell");
        Eis(!r.weigeringen.empty(), "a refusal says why");
        for (const eeprom::CsvWeigering& w : r.weigeringen) {
            const std::string t = w.Tekst();
            Eis(eeprom::IsGeldigeUtf8(t), "a refusal is valid UTF-8");
            Eis(ZonderStuurtekens(t), "a refusal holds no control characters");
            Eis(t.size() < 1024, "a refusal is short");
        }
        const std::string lijst = eeprom::WeigeringenTekst(r.weigeringen);
        Eis(lijst.size() < 22 * 1024, "the list of refusals is short");
        return;
    }
    Eis(r.weigeringen.empty(), "an accepted CSV has no refusals");
    const std::size_t tabelEinde =
        eeprom::RecordOffset(eeprom::ChannelCount(soort)) + eeprom::kRecordSize;
    Eis(Ongewijzigd(image, voor, 0, eeprom::kTableOffset), "the settings stay");
    Eis(Ongewijzigd(image, voor, tabelEinde, eeprom::kImageSize), "the bytes after the table stay");
    if (r.geschreven == 0) Eis(image == voor, "no cell written, no byte changed");

    // The table now shown, written out and read in again, changes nothing.
    const Image na = image;
    for (const eeprom::CsvVorm vorm : {eeprom::CsvVorm::Gewoon, eeprom::CsvVorm::Rekenblad}) {
        const eeprom::CsvInvoerUitkomst terug = eeprom::SchrijfCsv(
            image, soort, eeprom::TabelCsv(eeprom::DecodeerTabel(image, soort), vorm));
        Eis(terug.ok && terug.geschreven == 0 && image == na, "the export reads back unchanged");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view tekst(reinterpret_cast<const char*>(data + 1), size - 1);
    Lezer(tekst);
    const std::string toonbaar = eeprom::ToonbareTekst(tekst);
    Eis(eeprom::IsGeldigeUtf8(toonbaar) && ZonderStuurtekens(toonbaar), "shown text is harmless");
    Schrijver(data[0], tekst);
    return 0;
}
