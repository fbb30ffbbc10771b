// Every channel and settings writer with any text. A writer that refuses writes nothing, in
// the image or the settings model; one that accepts writes its own field and nothing else.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ChannelCodec.h"
#include "FuzzEis.h"
#include "SettingsMap.h"

namespace {

using eeprom::Image;
using eeprom::SettingsModel;

// The bytes of a record that one grid column owns, and for a nibble column which nibble.
struct KanaalVeld {
    // Offset counts from the start of the record that RecordOffset(row) gives, and bytes is the
    // field's width; a one-byte field whose mask is 0xF0 or 0x0F is one nibble, shared with the
    // next column.
    std::size_t offset, bytes;
    std::uint8_t mask;  // the bits the column may change in a one-byte field
};
// Indexed by grid column, so two columns can own the same byte: columns 3 and 4 are the high and
// low nibble of byte 10, and columns 1 and 2 are four-byte fields at 2 and 6.
constexpr KanaalVeld kKanaalVelden[eeprom::kColumns] = {
    {0, 2, 0xFF},  {2, 4, 0xFF},  {6, 4, 0xFF},  {10, 1, 0xF0}, {10, 1, 0x0F},
    {11, 1, 0xF0}, {12, 1, 0xF0}, {12, 1, 0x0F}, {13, 1, 0xF0}, {13, 1, 0x0F},
    {14, 1, 0xFF}, {15, 1, 0xFF}, {16, 1, 0xF0}, {16, 1, 0x0F},
};

// The exception type is the verdict: a conversion failure is allowed only for columns 0 to 2
// inside the table, and out_of_range only for a cell outside it. Both must leave the image as it
// was.
void KanaalSchrijver(Image& image, int column, int row, std::string_view text) {
    const Image before = image;
    // Rows count from 1, columns from 0.
    const bool inTable =
        column >= 0 && column < eeprom::kColumns && row >= 1 && row <= eeprom::kMaxPositions;
    try {
        eeprom::SchrijfKanaalVeld(image, column, row, text);
    } catch (const eeprom::EConversieFout&) {
        Eis(inTable && column <= 2, "only number and frequency texts fail to convert");
        Eis(image == before, "a refused channel text writes nothing");
        return;
    } catch (const std::out_of_range&) {
        Eis(!inTable, "a cell inside the table is written");
        Eis(image == before, "a cell outside the table writes nothing");
        return;
    }
    Eis(inTable, "a cell outside the table is refused");
    const KanaalVeld& v = kKanaalVelden[column];
    // For row r and column 7 this is RecordOffset(r) + 12, and only its low nibble may change.
    const std::size_t start = eeprom::RecordOffset(row) + v.offset;
    Eis(Ongewijzigd(image, before, 0, start), "bytes before the field");
    Eis(Ongewijzigd(image, before, start + v.bytes, eeprom::kImageSize), "bytes after the field");
    if (v.bytes == 1) {
        // The XOR keeps the bits that changed, and ~mask keeps those outside the column. With mask
        // 0xF0, 0x3A becoming 0x5A gives 0x60 & 0x0F = 0, which passes.
        Eis(((image[start] ^ before[start]) & ~v.mask) == 0, "the other nibble stays");
    }
}

// Checks a settings writer of one field at [offset, offset + bytes).
template <typename Write>
void InstellingSchrijver(Image& image, SettingsModel& model, std::size_t offset, std::size_t bytes,
                         Write write) {
    // Both copies are taken before write runs, so that a refusal can be checked against the image
    // and the model alike.
    const Image before = image;
    const SettingsModel modelBefore = model;
    // write answers false for a refused text. After acceptance only the image bytes are checked,
    // not the model.
    if (!write()) {
        Eis(image == before, "a refused settings text writes nothing in the image");
        Eis(model == modelBefore, "a refused settings text writes nothing in the model");
        return;
    }
    Eis(Ongewijzigd(image, before, 0, offset), "bytes before the settings field");
    Eis(Ongewijzigd(image, before, offset + bytes, eeprom::kImageSize),
        "bytes after the settings field");
}

// Of the indexed tone fields, only the first and the tenth are tried.
const eeprom::TekstVeld kTekstVelden[] = {
    eeprom::veld::kSoftWareVersie,
    eeprom::veld::kFaBrieksCode,
    eeprom::veld::kToonGever,
    eeprom::veld::kQuitOntv,
    eeprom::veld::kOproepCode,
    eeprom::veld::kGroepsoproep,
    eeprom::veld::kQuitGever,
    eeprom::veld::kIdent,
    eeprom::veld::kTweedeOproepCode,
    eeprom::veld::kZendTijdBegrenzing,
    eeprom::veld::kVoorloopToon,
    eeprom::veld::kVoorloopDuur,
    eeprom::veld::kWachttijd,
    eeprom::veld::kAantalHerhalingen,
    eeprom::veld::kRustTijd,
    eeprom::veld::kVerzamelDuur,
    eeprom::veld::kAantalTonen,
    eeprom::veld::kToonDuur,
    eeprom::veld::kLuidsprekerOpenTijd,
    eeprom::veld::kAlgemeenPaswoord,
    eeprom::veld::kVerTraging,
    eeprom::veld::kKanaalWachttijd,
    eeprom::veld::kZenderPLL,
    eeprom::veld::kZoekToonTijd,
    eeprom::veld::kKanaalPaswoord,
    eeprom::veld::ToonCode(0),
    eeprom::veld::ToonCode(9),
    eeprom::veld::EnkelToon(0),
    eeprom::veld::EnkelToon(9),
};

void TekstVeldSchrijver(Image& image, const eeprom::TekstVeld& v, std::string_view text) {
    const Image before = image;
    // A sentinel value, so that a refusal which still touched waarde is caught.
    std::string waarde = "vorige waarde";
    if (!eeprom::SchrijfTekstVeld(image, waarde, v, text)) {
        Eis(image == before && waarde == "vorige waarde", "a refused text writes nothing");
        return;
    }
    Eis(waarde.size() == v.lengte, "the stored text has the demanded length");
    // The stored text must lie inside the typed one, which is what trimming can leave.
    Eis(text.find(waarde) != std::string_view::npos, "the stored text is the typed one trimmed");
    Eis(Ongewijzigd(image, before, 0, v.offset) &&
            Ongewijzigd(image, before, v.offset + v.bytes, eeprom::kImageSize),
        "a text field writes its own bytes only");
    // Hexadecimal digits come back as typed when the bytes are read again.
    if (waarde.find_first_not_of("0123456789ABCDEF") == std::string::npos) {
        // HexTekst gives two digits per byte, so this holds only if the stored text fills the
        // field exactly.
        Eis(HexTekst(image, v.offset, v.bytes) == waarde, "hex digits read back as typed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first four bytes steer the choice of writer, and the rest is the text under test.
    if (size < 4) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);

    // An image in use: the empty 8K image, decoded, so model and image agree.
    Image image{};
    eeprom::MaakLeegImage(image, eeprom::ImageKind::K8);
    SettingsModel model;
    eeprom::DecodeerInstellingen(image, model);

    // Cases 2 to 5 each name the offset and width of the one field their writer may touch.
    switch (data[0] % 6) {
        case 0: {
            // Mostly cells inside the table; now and then any column and row at all.
            const bool wild = data[0] & 0x80;
            // A wild column lies between -64 and 191, and a wild row between -1000 and 64535, so
            // that cells outside the table are reached as well.
            const int column = wild ? data[1] - 64 : data[1] % eeprom::kColumns;
            const int raw = data[2] * 256 + data[3];
            // With raw 1000, for example, the row is 1 + 1000 % kMaxPositions, which always lies
            // within 1..kMaxPositions.
            const int row = wild ? raw - 1000 : 1 + raw % eeprom::kMaxPositions;
            KanaalSchrijver(image, column, row, text);
            break;
        }
        case 1:
            TekstVeldSchrijver(image, kTekstVelden[data[1] % std::size(kTekstVelden)], text);
            break;
        case 2:
            InstellingSchrijver(image, model, eeprom::veld::kJaarTal, 1,
                                [&] { return eeprom::SchrijfJaarTal(image, model, text); });
            break;
        case 3:
            // Two bytes starting at the high byte's offset.
            InstellingSchrijver(image, model, eeprom::veld::kAanzetKanaalHoog, 2,
                                [&] { return eeprom::SchrijfAanzetKanaal(image, model, text); });
            break;
        case 4:
            InstellingSchrijver(image, model, eeprom::veld::kAanZetVolume, 1,
                                [&] { return eeprom::SchrijfAanZetVolume(image, model, text); });
            break;
        default:
            InstellingSchrijver(image, model, eeprom::veld::kVerzamelToon, 1,
                                [&] { return eeprom::SchrijfVerzamelToon(image, model, text); });
            break;
    }
    // A broken promise aborts inside Eis, so every input that gets this far answers 0.
    return 0;
}
