#pragma once
// The settings area, image bytes 0x00..0xD3: every setting of the radio that is not part of
// a channel record, its decoder into the settings model, and one writer per kind of field.
// The dialogs only call these writers; each writes the settings model and the image bytes
// together, so nothing has to decode again after an edit. The bytes are written through the
// field table (InstellingVelden.h) with its window rules, the one writer of settings bits.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Image.h"

namespace eeprom {

// One program-wide value per settings field, named as the export labels name them.
// Nibble texts are strings, whole bytes ints, bits and nibble flags bools.
struct SettingsModel {
    std::string SoftWareVersie;             // 0x00, decimal nibbles
    std::string FaBrieksCode;               // 0x01-0x03, decimal nibbles
    std::string JaarTal;                    // 0x04, decimal nibbles
    std::string ToonGever;                  // 0x05-0x08
    std::string QuitOntv;                   // 0x09-0x0C
    std::string OproepCode;                 // 0x0D-0x10
    std::string Groepsoproep;               // 0x11-0x14
    std::string QuitGever;                  // 0x15-0x18
    std::string Ident;                      // 0x19-0x1C
    int TweedeOproepSoort = 0;              // 0x1D, whole byte
    std::string TweedeOproepCode;           // 0x1E-0x21
    std::string ZendTijdBegrenzing;         // 0x22-0x23
    int AantalKanaalDigits = 0;             // 0x24, whole byte
    bool AanzetGelijkUitzetKanaal = false;  // 0x25 high nibble == 8
    std::string AanzetKanaal;               // 0x25 low nibble + 0x26
    bool AanzetGelijkUitzetVolume = false;  // 0x27 high nibble == 8
    std::string AanZetVolume;               // 0x27 low nibble

    // 0x28, bits 0..7
    bool ProgrammeerViaFront = false;
    bool FollowMe = false;
    bool BewaarOproepen = false;
    bool VolgTelegram = false;
    bool IdentificatieOntvager1 = false;
    bool IdentificatieOntvager2 = false;
    bool ToetsPiep = false;
    bool AutoOff = false;

    // 0x29, bits 0..6 (bit 7 not decoded, written as 0)
    bool DraagGolfBlokking1 = false;
    bool DraagGolfBlokking2 = false;
    bool ZenderVoorLoop = false;
    bool QuiteringVerwacht = false;
    bool PTTIdentificatie = false;
    bool IdentificatieVoorTweedeOproep = false;
    bool IdentificatieNaTweedeOproep = false;

    std::string VoorloopToon;       // 0x2A-0x2B
    std::string VoorloopDuur;       // 0x2C-0x2D
    std::string Wachttijd;          // 0x2E-0x2F
    std::string AantalHerhalingen;  // 0x30

    // 0x31, bits 0..7
    bool Scannen = false;
    bool SelectiefOproepen = false;
    bool GroepsOproepen = false;
    bool VerzamelOproep = false;
    bool QuiteringZenden = false;
    bool OproepToon = false;
    bool LuidSprekerAan = false;
    bool SignaLeren = false;

    std::string RustTijd;                   // 0x32-0x33
    std::string VerzamelToon;               // 0x34 low nibble
    std::string VerzamelDuur;               // 0x35-0x36
    std::string AantalTonen;                // 0x37
    std::string ToonDuur;                   // 0x38-0x39
    std::string LuidsprekerOpenTijd;        // 0x3A-0x3B
    std::array<std::string, 10> ToonCode;   // ToonCode0..9 at 0x3C + 4i
    std::array<std::string, 10> EnkelToon;  // EnkelToon0..9 at 0x64 + 2i
    std::string AlgemeenPaswoord;           // 0xB4-0xB7
    std::string VerTraging;                 // 0xB8-0xB9
    std::string KanaalWachttijd;            // 0xBA-0xBB

    // 0xBC hardware byte
    bool KanaalUitvoering = false;  // bit 0: 1 = 108 channels (2K)
    bool AantalLusFilters = false;  // bit 1
    bool SoortLusFilter = false;    // bit 2
    bool LuidSprekerOpen = false;   // bit 3 inverted: true when the bit is 0

    std::string ZenderPLL;       // 0xBD-0xC0
    std::string ZoekToonTijd;    // 0xC1-0xC2
    std::string KanaalPaswoord;  // 0xC3-0xC6

    bool operator==(const SettingsModel& other) const;
    bool operator!=(const SettingsModel& other) const { return !(*this == other); }
};

// A nibble-text field: where its bytes lie and how many characters a dialog demands.
struct TekstVeld {
    std::uint16_t offset;
    std::uint8_t bytes;
    std::uint8_t lengte;  // characters ControleerLengte demands (2 x bytes)
};

// The system password a radio answers to from the factory: the read/program window offers it
// when no image is loaded, the command line uses it when none is given, and the simulator plays
// a radio with it.
constexpr const char* kStandaardPaswoord = "D2D2D2D2";

namespace veld {
constexpr TekstVeld kSoftWareVersie{0x00, 1, 2};
constexpr TekstVeld kFaBrieksCode{0x01, 3, 6};
constexpr TekstVeld kToonGever{0x05, 4, 8};
constexpr TekstVeld kQuitOntv{0x09, 4, 8};
constexpr TekstVeld kOproepCode{0x0D, 4, 8};
constexpr TekstVeld kGroepsoproep{0x11, 4, 8};
constexpr TekstVeld kQuitGever{0x15, 4, 8};
constexpr TekstVeld kIdent{0x19, 4, 8};
constexpr TekstVeld kTweedeOproepCode{0x1E, 4, 8};
constexpr TekstVeld kZendTijdBegrenzing{0x22, 2, 4};
constexpr TekstVeld kVoorloopToon{0x2A, 2, 4};
constexpr TekstVeld kVoorloopDuur{0x2C, 2, 4};
constexpr TekstVeld kWachttijd{0x2E, 2, 4};
constexpr TekstVeld kAantalHerhalingen{0x30, 1, 2};
constexpr TekstVeld kRustTijd{0x32, 2, 4};
constexpr TekstVeld kVerzamelDuur{0x35, 2, 4};
constexpr TekstVeld kAantalTonen{0x37, 1, 2};
constexpr TekstVeld kToonDuur{0x38, 2, 4};
constexpr TekstVeld kLuidsprekerOpenTijd{0x3A, 2, 4};
constexpr TekstVeld kAlgemeenPaswoord{0xB4, 4, 8};
constexpr TekstVeld kVerTraging{0xB8, 2, 4};
constexpr TekstVeld kKanaalWachttijd{0xBA, 2, 4};
constexpr TekstVeld kZenderPLL{0xBD, 4, 8};
constexpr TekstVeld kZoekToonTijd{0xC1, 2, 4};
constexpr TekstVeld kKanaalPaswoord{0xC3, 4, 8};
[[nodiscard]] constexpr TekstVeld ToonCode(int i) {
    return {static_cast<std::uint16_t>(0x3C + 4 * i), 4, 8};
}
[[nodiscard]] constexpr TekstVeld EnkelToon(int i) {
    return {static_cast<std::uint16_t>(0x64 + 2 * i), 2, 4};
}

constexpr std::size_t kJaarTal = 0x04;
constexpr std::size_t kTweedeOproepSoort = 0x1D;
constexpr std::size_t kAantalKanaalDigits = 0x24;
constexpr std::size_t kAanzetKanaalHoog = 0x25;  // hi: 8 = "aan = uit", lo: first digit
constexpr std::size_t kAanzetKanaalLaag = 0x26;
constexpr std::size_t kAanZetVolume = 0x27;  // hi: 8 = "aan = uit", lo: the digit
constexpr std::size_t kAlgemeneVlaggen = 0x28;
constexpr std::size_t kZenderVlaggen = 0x29;
constexpr std::size_t kOntvangerVlaggen = 0x31;
constexpr std::size_t kVerzamelToon = 0x34;
}  // namespace veld

// Decodes the whole settings area into the model, replacing every value. Never fails,
// never changes the image.
void DecodeerInstellingen(const Image& image, SettingsModel& model);

// The general password as the radio takes it from an image it is programmed with: the four
// bytes at 0xB4, which every image of either kind holds. `bytes` has at least 0xB8 of them.
[[nodiscard]] inline std::array<std::uint8_t, 4> AlgemeenPaswoord(const std::uint8_t* bytes) {
    const std::size_t b = veld::kAlgemeenPaswoord.offset;
    return {bytes[b], bytes[b + 1], bytes[b + 2], bytes[b + 3]};
}

// Value of one hexadecimal digit: "0".."9" -> 0..9, "A".."F" -> 10..15; anything else 0.
[[nodiscard]] int HexWaarde(char c);

// The length check of a dialog field: the text trimmed of blanks and control characters;
// when it has exactly n characters it is stored into waarde and the answer is true.
// Otherwise waarde keeps its contents and the answer is false; the caller shows
// LengteMelding(n).
[[nodiscard]] bool ControleerLengte(std::string& waarde, std::string_view tekst, int n);
// "<n> Karakters ingeven."
[[nodiscard]] std::string LengteMelding(int n);

// Digit packing: byte k of the field gets 16 x HexWaarde(text[2k]) + HexWaarde(text[2k+1]).
void PakDigits(Image& image, std::size_t offset, std::size_t bytes, std::string_view text);

// --- Writers. Each answers false (writing nothing, in the image or the model) when the text,
// trimmed of blanks and control characters, is not exactly the field's number of hexadecimal
// digits (either case). A character that is no digit is refused rather than stored as 0. ---

// The field's digits packed into its bytes, two to a byte, high nibble first.
[[nodiscard]] bool SchrijfTekstVeld(Image& image, std::string& waarde, const TekstVeld& veld,
                                    std::string_view tekst);
// The year: trimmed text of exactly two decimal digits, byte 0x04 := 16 x d1 + d2.
// Anything else is refused (demanded length 2) and nothing is written.
[[nodiscard]] bool SchrijfJaarTal(Image& image, SettingsModel& model, std::string_view tekst);
// Selected list index (-1 for none) into the model, its low eight bits into byte 0x1D.
void SchrijfTweedeOproepSoort(Image& image, SettingsModel& model, int index);
// Selected list index + 1 into the model and byte 0x24.
void SchrijfAantalKanaalDigits(Image& image, SettingsModel& model, int index);
// High nibble of 0x25 := 8 when aan, else 0; the low nibble (the first digit of the
// switch-on channel) is kept.
void SchrijfAanzetGelijkUitzetKanaal(Image& image, SettingsModel& model, bool aan);
// Three digits: the first into the low nibble of 0x25, the other two packed into 0x26.
[[nodiscard]] bool SchrijfAanzetKanaal(Image& image, SettingsModel& model, std::string_view tekst);
// One digit: byte 0x27 := (0x80 when AanzetGelijkUitzetVolume) + the digit.
[[nodiscard]] bool SchrijfAanZetVolume(Image& image, SettingsModel& model, std::string_view tekst);
// One hex digit: byte 0x34 := its value (high nibble 0).
[[nodiscard]] bool SchrijfVerzamelToon(Image& image, SettingsModel& model, std::string_view tekst);
// The flag bytes, rebuilt whole from the check boxes (bit i = box i); bits without a flag 0.
void SchrijfAlgemeneVlaggen(Image& image, SettingsModel& model, const std::array<bool, 8>& boxes);
void SchrijfZenderVlaggen(Image& image, SettingsModel& model, const std::array<bool, 7>& boxes);
void SchrijfOntvangerVlaggen(Image& image, SettingsModel& model, const std::array<bool, 8>& boxes);
// Byte 0xBC := 0xF0 + 2 + 4 + (8 when the box "Luidspreker open" is clear) + KanaalUitvoering.
void SchrijfHardwareByte(Image& image, SettingsModel& model, bool luidsprekerOpen);

// The image-kind switch: sets the kind, bit 0 of byte 0xBC and KanaalUitvoering. The other
// bits of 0xBC stay. Callers set the grid rows themselves.
void SchakelImageSoort(Image& image, ImageKind& kind, SettingsModel& model, ImageKind nieuw);

}  // namespace eeprom
