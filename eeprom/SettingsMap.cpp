/*
 * Translates between the settings bytes of an image and the SettingsModel. DecodeerInstellingen
 * refills every model member from the bytes. Each writer takes a dialog's text, a selection or
 * check boxes and writes image and model together. Every write goes through a SchrijfVenster call
 * on a field that Veld finds by byte and bit mask. A refused text makes the writer return false
 * before the model changes. The flag tables bind each bit of a flag byte to its model member for
 * both decoding and writing, and Tie lists every member for equality.
 */
#include "SettingsMap.h"

#include <optional>
#include <stdexcept>
#include <tuple>

#include "InstellingVelden.h"
#include "TextUtil.h"
#include "Vertaling.h"

namespace eeprom {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Writes two uppercase hexadecimal characters per byte, high nibble first. Example: 0x1A gives
// "1A", so the text is always twice the byte count.
std::string HexText(const Image& image, std::size_t offset, std::size_t bytes) {
    std::string s;
    s.reserve(2 * bytes);
    for (std::size_t k = 0; k < bytes; ++k) {
        const std::uint8_t b = image[offset + k];
        s += kHexDigits[b >> 4];
        s += kHexDigits[b & 0x0F];
    }
    return s;
}

std::string HexText(const Image& image, const TekstVeld& v) {
    return HexText(image, v.offset, v.bytes);
}

// Each nibble as its decimal number without leading zero: 0..9 one character, 10..15 two.
std::string DecimalNibbleText(const Image& image, std::size_t offset, std::size_t bytes) {
    // Example: 0x1A gives "1" followed by "10", that is "110". The length therefore depends on the
    // values, unlike HexText.
    std::string s;
    for (std::size_t k = 0; k < bytes; ++k) {
        const std::uint8_t b = image[offset + k];
        s += std::to_string(b >> 4);
        s += std::to_string(b & 0x0F);
    }
    return s;
}

std::string LowNibbleText(std::uint8_t b) {
    // The high nibble is dropped: 0x87 gives "7".
    return std::string(1, kHexDigits[b & 0x0F]);
}

bool Bit(std::uint8_t b, int i) {
    return ((b >> i) & 1) != 0;
}

// The flags of the three flag bytes in bit order, so decoder and writers share one table.
std::array<bool*, 8> AlgemeneVlaggen(SettingsModel& m) {
    // Array index i is bit i of the byte. The pointers point into m and stay valid only while m
    // lives.
    return {&m.ProgrammeerViaFront,
            &m.FollowMe,
            &m.BewaarOproepen,
            &m.VolgTelegram,
            &m.IdentificatieOntvager1,
            &m.IdentificatieOntvager2,
            &m.ToetsPiep,
            &m.AutoOff};
}
// There are only seven entries, so bit 7 of this byte has no member and WriteFlags never writes
// it.
std::array<bool*, 7> ZenderVlaggen(SettingsModel& m) {
    return {&m.DraagGolfBlokking1,         &m.DraagGolfBlokking2, &m.ZenderVoorLoop,
            &m.QuiteringVerwacht,          &m.PTTIdentificatie,   &m.IdentificatieVoorTweedeOproep,
            &m.IdentificatieNaTweedeOproep};
}
std::array<bool*, 8> OntvangerVlaggen(SettingsModel& m) {
    return {&m.Scannen,         &m.SelectiefOproepen, &m.GroepsOproepen, &m.VerzamelOproep,
            &m.QuiteringZenden, &m.OproepToon,        &m.LuidSprekerAan, &m.SignaLeren};
}

template <std::size_t N>
void DecodeFlags(std::uint8_t b, const std::array<bool*, N>& flags) {
    // Every listed member is overwritten from its bit; no earlier value is kept.
    for (std::size_t i = 0; i < N; ++i) *flags[i] = Bit(b, static_cast<int>(i));
}

// The table's field that begins with the bits `masker` of byte `adres`. Every field these
// writers name is in the table; a missing one is a fault of the program, not of its input.
const InstellingVeld& Veld(std::size_t adres, std::uint8_t masker = 0xFF) {
    // The default mask 0xFF asks for a field that starts with the whole byte.
    const InstellingVeld* v = VeldOp(adres, masker);
    if (v == nullptr) throw std::logic_error("geen instellingveld op " + std::to_string(adres));
    return *v;
}

// A write the table cannot refuse (a flag, a selection's low eight bits).
void Zeker(const std::optional<std::string>& fout) {
    // An error text here means the table refused a value these writers treat as always valid. It
    // is raised as a logic_error instead of being returned.
    if (fout) throw std::logic_error(*fout);
}

template <std::size_t N>
void WriteFlags(Image& image, std::size_t offset, const std::array<bool*, N>& flags,
                const std::array<bool, N>& boxes) {
    for (std::size_t i = 0; i < N; ++i) {
        *flags[i] = boxes[i];
        Zeker(
            SchrijfVensterVlag(image, Veld(offset, static_cast<std::uint8_t>(1u << i)), boxes[i]));
    }
}

auto Tie(const SettingsModel& m) {
    // std::tie compares the members in this order. A member added to SettingsModel but not listed
    // here is ignored by == and !=.
    return std::tie(
        m.SoftWareVersie, m.FaBrieksCode, m.JaarTal, m.ToonGever, m.QuitOntv, m.OproepCode,
        m.Groepsoproep, m.QuitGever, m.Ident, m.TweedeOproepSoort, m.TweedeOproepCode,
        m.ZendTijdBegrenzing, m.AantalKanaalDigits, m.AanzetGelijkUitzetKanaal, m.AanzetKanaal,
        m.AanzetGelijkUitzetVolume, m.AanZetVolume, m.ProgrammeerViaFront, m.FollowMe,
        m.BewaarOproepen, m.VolgTelegram, m.IdentificatieOntvager1, m.IdentificatieOntvager2,
        m.ToetsPiep, m.AutoOff, m.DraagGolfBlokking1, m.DraagGolfBlokking2, m.ZenderVoorLoop,
        m.QuiteringVerwacht, m.PTTIdentificatie, m.IdentificatieVoorTweedeOproep,
        m.IdentificatieNaTweedeOproep, m.VoorloopToon, m.VoorloopDuur, m.Wachttijd,
        m.AantalHerhalingen, m.Scannen, m.SelectiefOproepen, m.GroepsOproepen, m.VerzamelOproep,
        m.QuiteringZenden, m.OproepToon, m.LuidSprekerAan, m.SignaLeren, m.RustTijd, m.VerzamelToon,
        m.VerzamelDuur, m.AantalTonen, m.ToonDuur, m.LuidsprekerOpenTijd, m.ToonCode, m.EnkelToon,
        m.AlgemeenPaswoord, m.VerTraging, m.KanaalWachttijd, m.KanaalUitvoering, m.AantalLusFilters,
        m.SoortLusFilter, m.LuidSprekerOpen, m.ZenderPLL, m.ZoekToonTijd, m.KanaalPaswoord);
}

}  // namespace

bool SettingsModel::operator==(const SettingsModel& other) const {
    return Tie(*this) == Tie(other);
}

void DecodeerInstellingen(const Image& image, SettingsModel& m) {
    m.SoftWareVersie = DecimalNibbleText(image, veld::kSoftWareVersie.offset, 1);
    m.FaBrieksCode = DecimalNibbleText(image, veld::kFaBrieksCode.offset, 3);
    m.JaarTal = DecimalNibbleText(image, veld::kJaarTal, 1);
    m.ToonGever = HexText(image, veld::kToonGever);
    m.QuitOntv = HexText(image, veld::kQuitOntv);
    m.OproepCode = HexText(image, veld::kOproepCode);
    m.Groepsoproep = HexText(image, veld::kGroepsoproep);
    m.QuitGever = HexText(image, veld::kQuitGever);
    m.Ident = HexText(image, veld::kIdent);
    m.TweedeOproepSoort = image[veld::kTweedeOproepSoort];
    m.TweedeOproepCode = HexText(image, veld::kTweedeOproepCode);
    m.ZendTijdBegrenzing = HexText(image, veld::kZendTijdBegrenzing);
    m.AantalKanaalDigits = image[veld::kAantalKanaalDigits];

    const std::uint8_t b25 = image[veld::kAanzetKanaalHoog];
    // Only a high nibble of exactly 8 counts as set. Example: 0x81 at 0x25 and 0x23 at 0x26 give
    // true and AanzetKanaal "123".
    m.AanzetGelijkUitzetKanaal = (b25 >> 4) == 8;
    m.AanzetKanaal = LowNibbleText(b25) + HexText(image, veld::kAanzetKanaalLaag, 1);
    const std::uint8_t b27 = image[veld::kAanZetVolume];
    m.AanzetGelijkUitzetVolume = (b27 >> 4) == 8;
    m.AanZetVolume = LowNibbleText(b27);

    DecodeFlags(image[veld::kAlgemeneVlaggen], AlgemeneVlaggen(m));
    DecodeFlags(image[veld::kZenderVlaggen], ZenderVlaggen(m));
    m.VoorloopToon = HexText(image, veld::kVoorloopToon);
    m.VoorloopDuur = HexText(image, veld::kVoorloopDuur);
    m.Wachttijd = HexText(image, veld::kWachttijd);
    m.AantalHerhalingen = HexText(image, veld::kAantalHerhalingen);
    DecodeFlags(image[veld::kOntvangerVlaggen], OntvangerVlaggen(m));
    m.RustTijd = HexText(image, veld::kRustTijd);
    m.VerzamelToon = LowNibbleText(image[veld::kVerzamelToon]);
    m.VerzamelDuur = HexText(image, veld::kVerzamelDuur);
    m.AantalTonen = HexText(image, veld::kAantalTonen);
    m.ToonDuur = HexText(image, veld::kToonDuur);
    m.LuidsprekerOpenTijd = HexText(image, veld::kLuidsprekerOpenTijd);
    // ToonCode(i) covers four bytes at 0x3C + 4i and EnkelToon(i) two bytes at 0x64 + 2i. For i =
    // 9 that is 0x60..0x63 and 0x76..0x77.
    for (int i = 0; i < 10; ++i) {
        m.ToonCode[static_cast<std::size_t>(i)] = HexText(image, veld::ToonCode(i));
        m.EnkelToon[static_cast<std::size_t>(i)] = HexText(image, veld::EnkelToon(i));
    }
    m.AlgemeenPaswoord = HexText(image, veld::kAlgemeenPaswoord);
    m.VerTraging = HexText(image, veld::kVerTraging);
    m.KanaalWachttijd = HexText(image, veld::kKanaalWachttijd);

    const std::uint8_t hw = image[kHardwareByte];
    m.KanaalUitvoering = Bit(hw, 0);
    m.AantalLusFilters = Bit(hw, 1);
    m.SoortLusFilter = Bit(hw, 2);
    // Bit 3 is inverted: a clear bit decodes as true.
    m.LuidSprekerOpen = !Bit(hw, 3);

    m.ZenderPLL = HexText(image, veld::kZenderPLL);
    m.ZoekToonTijd = HexText(image, veld::kZoekToonTijd);
    m.KanaalPaswoord = HexText(image, veld::kKanaalPaswoord);
}

int HexWaarde(char c) {
    // Only uppercase letters count as letter digits. Lowercase letters and every other character
    // give 0.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

bool ControleerLengte(std::string& waarde, std::string_view tekst, int n) {
    // Example: with n = 8, " 12345678 " stores "12345678". "1234567" is refused, and waarde keeps
    // its old text.
    const std::string_view trimmed = Trim(tekst);
    if (static_cast<int>(trimmed.size()) != n) return false;
    waarde = std::string(trimmed);
    return true;
}

std::string LengteMelding(int n) {
    // The translated template gets n in place of %1.
    return vertaling::Vul(vertaling::Vertaal("SettingsMap", "%1 Karakters ingeven."),
                          {std::to_string(n)});
}

void PakDigits(Image& image, std::size_t offset, std::size_t bytes, std::string_view text) {
    // Stops after the given number of bytes or when the text has no full pair left. An odd last
    // character is ignored, and bytes past the text keep their values. Example: "1A2" with two
    // bytes sets only the first byte, to 0x1A.
    for (std::size_t k = 0; k < bytes && 2 * k + 1 < text.size(); ++k) {
        image[offset + k] =
            static_cast<std::uint8_t>(16 * HexWaarde(text[2 * k]) + HexWaarde(text[2 * k + 1]));
    }
}

bool SchrijfTekstVeld(Image& image, std::string& waarde, const TekstVeld& v,
                      std::string_view tekst) {
    // A truthy answer from SchrijfVensterTekst is a refusal, and the model is then left as it was.
    // On success the model takes the trimmed text, not the raw input.
    if (SchrijfVensterTekst(image, Veld(v.offset), tekst)) return false;
    waarde = std::string(Trim(tekst));
    return true;
}

bool SchrijfJaarTal(Image& image, SettingsModel& model, std::string_view tekst) {
    if (SchrijfVensterTekst(image, Veld(veld::kJaarTal), tekst)) return false;
    model.JaarTal = std::string(Trim(tekst));
    return true;
}

void SchrijfTweedeOproepSoort(Image& image, SettingsModel& model, int index) {
    // The model holds the index as given, -1 included. The byte gets what the field makes of it.
    model.TweedeOproepSoort = index;
    Zeker(SchrijfVensterGetal(image, Veld(veld::kTweedeOproepSoort), index));
}

void SchrijfAantalKanaalDigits(Image& image, SettingsModel& model, int index) {
    // The model and the byte get index + 1, so index 0 stores 1.
    model.AantalKanaalDigits = index + 1;
    Zeker(SchrijfVensterGetal(image, Veld(veld::kAantalKanaalDigits), index + 1));
}

void SchrijfAanzetGelijkUitzetKanaal(Image& image, SettingsModel& model, bool aan) {
    model.AanzetGelijkUitzetKanaal = aan;
    // Only the high-nibble field is written, so the low nibble of 0x25 keeps its digit.
    Zeker(SchrijfVensterVlag(image, Veld(veld::kAanzetKanaalHoog, 0xF0), aan));
}

bool SchrijfAanzetKanaal(Image& image, SettingsModel& model, std::string_view tekst) {
    // This field starts at the low nibble of 0x25 and continues into byte 0x26.
    if (SchrijfVensterTekst(image, Veld(veld::kAanzetKanaalHoog, 0x0F), tekst)) return false;
    model.AanzetKanaal = std::string(Trim(tekst));
    return true;
}

bool SchrijfAanZetVolume(Image& image, SettingsModel& model, std::string_view tekst) {
    // The flag nibble goes with the digit: a refused digit leaves the whole byte as it was.
    if (SchrijfVensterTekst(image, Veld(veld::kAanZetVolume, 0x0F), tekst)) return false;
    model.AanZetVolume = std::string(Trim(tekst));
    // The flag is rewritten from the model's current AanzetGelijkUitzetVolume, not read back from
    // the byte.
    Zeker(
        SchrijfVensterVlag(image, Veld(veld::kAanZetVolume, 0xF0), model.AanzetGelijkUitzetVolume));
    return true;
}

bool SchrijfVerzamelToon(Image& image, SettingsModel& model, std::string_view tekst) {
    if (SchrijfVensterTekst(image, Veld(veld::kVerzamelToon, 0x0F), tekst)) return false;
    model.VerzamelToon = std::string(Trim(tekst));
    return true;
}

void SchrijfAlgemeneVlaggen(Image& image, SettingsModel& model, const std::array<bool, 8>& boxes) {
    // The same table serves decoding, so box i lands in the member and bit that decoding reads for
    // bit i.
    WriteFlags(image, veld::kAlgemeneVlaggen, AlgemeneVlaggen(model), boxes);
}

void SchrijfZenderVlaggen(Image& image, SettingsModel& model, const std::array<bool, 7>& boxes) {
    WriteFlags(image, veld::kZenderVlaggen, ZenderVlaggen(model), boxes);
}

void SchrijfOntvangerVlaggen(Image& image, SettingsModel& model, const std::array<bool, 8>& boxes) {
    WriteFlags(image, veld::kOntvangerVlaggen, OntvangerVlaggen(model), boxes);
}

void SchrijfHardwareByte(Image& image, SettingsModel& model, bool luidsprekerOpen) {
    model.LuidSprekerOpen = luidsprekerOpen;
    // The kind bit as the model holds it, then the rest of the byte rebuilt around the box.
    Zeker(SchrijfVensterVlag(image, Veld(kHardwareByte, 0x01), model.KanaalUitvoering));
    // The box's value goes to the bit-3 field as it is.
    Zeker(SchrijfVensterVlag(image, Veld(kHardwareByte, 0x08), luidsprekerOpen));
}

void SchakelImageSoort(Image& image, ImageKind& kind, SettingsModel& model, ImageKind nieuw) {
    model.KanaalUitvoering = nieuw == ImageKind::K2;
    // kind is assigned only after this write returns, because Zeker throws on a refusal.
    Zeker(SchrijfVensterVlag(image, Veld(kHardwareByte, 0x01), model.KanaalUitvoering));
    kind = nieuw;
}

}  // namespace eeprom
