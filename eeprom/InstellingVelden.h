#pragma once
// Every settings field by the label the listing gives it: the bits of the settings area it is
// decoded from, and how a text in the listing's form is written back into exactly those bits.
// One table, used wherever a field is named by its label: comparing two images field by field,
// building a radio's image from a channel plan, and writing a value given per radio.
//
// A bit that no label covers is one the program does not interpret: 0x29 bit 7, the high
// nibble of 0x34, bits 4-7 of 0xBC, the stretches 0x78-0xB3 and 0xC7-0xD3.
//
// The settings windows write through this table too. Where a window writes more than the
// field's own bits (it rebuilds the byte whole), the field says so with its window rule.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Image.h"

namespace eeprom {

// The bits of one byte that belong to a field.
struct VeldBits {
    std::size_t adres;
    std::uint8_t masker;
};

// How a text in the listing's form becomes the field's bits.
enum class VeldInvoer {
    // Hexadecimal digits (either case), one per nibble the field covers, in image order,
    // high nibble first: "AAAAAFFF" for four bytes, "512" for AanzetKanaal.
    Hex,
    Cijfers,        // the same, decimal digits only (JaarTal)
    Getal,          // the whole byte as a decimal number 0 to 255
    Vlag,           // "Ja": the bit set, "Nee": clear
    VlagOmgekeerd,  // "Ja": the bit clear, "Nee": set (LuidSprekerOpen)
    // "Ja": the nibble 8, "Nee": any other (the two "= uitschakel" lines). Only the
    // difference between 8 and not 8 shows: a nibble that already shows the value asked for
    // stays, else it becomes 8 or 0.
    NibbleVlag,
    Soort,  // the image kind: never written from a text
};

// What a settings window writes besides what the field's value gives its own bits.
enum class VensterRegel {
    Geen,
    // The number is a list's selection, written as its low eight bits: no selection (-1)
    // is 0xFF.
    AchtBits,
    // The nibble flag is written as 8 or 0, also when the nibble already reads as asked.
    HeleNibble,
    // The window writes the byte whole: its bits that no field covers become 0.
    HeleByte,
    // The hardware byte rebuilt: the kind bit stays, every other bit but the field's own is
    // set (the loop-filter bits and bits 4-7 as the radio's hardware reads them).
    HardwareByte,
};

struct InstellingVeld {
    // The same in every language: users type it (a fleet's kept fields, the columns of a list
    // of radios) and files hold it.
    std::string_view label;
    std::vector<VeldBits> bits;
    VeldInvoer invoer;
    VensterRegel venster = VensterRegel::Geen;
};

// The 80 fields in listing order.
[[nodiscard]] const std::vector<InstellingVeld>& InstellingVelden();

// The field of a label, compared without regard to case; nothing for an unknown label.
[[nodiscard]] const InstellingVeld* ZoekInstelling(std::string_view label);

// The field's bits of `van` copied into `naar`; every other bit of naar stays.
void KopieerVeld(const InstellingVeld& veld, const Image& van, Image& naar);

// What the field shows in `van` written into `naar`, changing no bit of naar that does not
// show: the same as KopieerVeld for a field whose every bit shows, while a nibble flag keeps
// naar's nibble when it already shows the same ("Nee" is every nibble but 8).
void KopieerWaarde(const InstellingVeld& veld, const Image& van, Image& naar);

// The field whose bits begin with the bits `masker` of byte `adres`; nothing when no field
// begins there.
[[nodiscard]] const InstellingVeld* VeldOp(std::size_t adres, std::uint8_t masker);

// True when both images hold the same bits for the field.
[[nodiscard]] bool VeldGelijk(const InstellingVeld& veld, const Image& a, const Image& b);

// Writes the text (trimmed of blanks) into the field's bits of image, and nothing else.
// Answers nothing on success; otherwise the reason ("8 hexadecimale cijfers verwacht"),
// and image is unchanged.
[[nodiscard]] std::optional<std::string> SchrijfInstelling(Image& image, const InstellingVeld& veld,
                                                           std::string_view tekst);

// --- A settings window's writes: the field's bits as the value gives them, and what its
// window rule adds. Each answers nothing on success; otherwise the reason, and image is
// unchanged.

// A text field (Hex or Cijfers), the text trimmed of blanks first.
[[nodiscard]] std::optional<std::string> SchrijfVensterTekst(Image& image,
                                                             const InstellingVeld& veld,
                                                             std::string_view tekst);
// A whole-byte number (Getal): 0 to 255, or any number when the field takes the low eight bits.
[[nodiscard]] std::optional<std::string> SchrijfVensterGetal(Image& image,
                                                             const InstellingVeld& veld, int getal);
// A check box (Vlag, VlagOmgekeerd, NibbleVlag): aan is "Ja". For the image kind (Soort) aan
// sets the bit: the 2K kind.
[[nodiscard]] std::optional<std::string> SchrijfVensterVlag(Image& image,
                                                            const InstellingVeld& veld, bool aan);

}  // namespace eeprom
