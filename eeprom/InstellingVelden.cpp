/*
 * Maps each settings label to the image bits it occupies, and turns a text or window value into
 * those bits. MaakTabel builds the table once. Every lookup, copy, comparison and write goes
 * through InstellingVelden, so table order decides which entry ZoekInstelling and VeldOp find
 * first. Codeer is the one encoder, and it may write part of doel before it refuses, so each write
 * path encodes into a copy of the image and moves bits back only on success. Per-radio writes
 * merge just the field's masked bits. Window writes also apply the field's window rule and copy
 * its bytes whole.
 */
#include "InstellingVelden.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "SettingsMap.h"
#include "TextUtil.h"
#include "Vertaling.h"

namespace eeprom {
namespace {

using Bits = std::vector<VeldBits>;

// One entry per byte of the text field, each with every bit set, so a four-byte field gives
// Nibbles eight nibbles to fill.
Bits Veld(const TekstVeld& v) {
    Bits b;
    for (std::size_t k = 0; k < v.bytes; ++k) b.push_back({v.offset + k, 0xFF});
    return b;
}
// A single byte, whole by default; a mask of 0xF0 or 0x0F limits the field to one nibble.
Bits Byte(std::size_t adres, std::uint8_t masker = 0xFF) {
    return {{adres, masker}};
}
// A single bit of a byte: bit 3 gives mask 0x08.
Bits Bit(std::size_t adres, int bit) {
    return {{adres, static_cast<std::uint8_t>(1u << bit)}};
}

std::vector<InstellingVeld> MaakTabel() {
    namespace v = veld;
    using I = VeldInvoer;
    using R = VensterRegel;
    // Fields that share a byte each name only their own bits, so KopieerVeld and VeldGelijk treat
    // them apart. AanzetKanaal spans the low nibble of one byte and all of the next, three nibbles
    // in all, while the high nibble of that first byte belongs to the nibble flag listed just
    // before it.
    std::vector<InstellingVeld> t{
        {"SoftWareVersie", Veld(v::kSoftWareVersie), I::Hex},
        {"FaBrieksCode", Veld(v::kFaBrieksCode), I::Hex},
        {"JaarTal", Byte(v::kJaarTal), I::Cijfers},
        {"ToonGever", Veld(v::kToonGever), I::Hex},
        {"QuitOntv", Veld(v::kQuitOntv), I::Hex},
        {"OproepCode", Veld(v::kOproepCode), I::Hex},
        {"Groepsoproep", Veld(v::kGroepsoproep), I::Hex},
        {"QuitGever", Veld(v::kQuitGever), I::Hex},
        {"Ident", Veld(v::kIdent), I::Hex},
        {"TweedeOproepCode", Veld(v::kTweedeOproepCode), I::Hex},
        {"TweedeOproepSoort", Byte(v::kTweedeOproepSoort), I::Getal, R::AchtBits},
        {"AantalKanaalDigits", Byte(v::kAantalKanaalDigits), I::Getal, R::AchtBits},
        {"ZendTijdBegrenzing", Veld(v::kZendTijdBegrenzing), I::Hex},
        {"Inschakelkan = uitschakelkan", Byte(v::kAanzetKanaalHoog, 0xF0), I::NibbleVlag,
         R::HeleNibble},
        {"AanzetKanaal", {{v::kAanzetKanaalHoog, 0x0F}, {v::kAanzetKanaalLaag, 0xFF}}, I::Hex},
        {"Inschakelvol = uitschakelvol", Byte(v::kAanZetVolume, 0xF0), I::NibbleVlag,
         R::HeleNibble},
        {"AanZetVolume", Byte(v::kAanZetVolume, 0x0F), I::Hex},
        {"ZenderPLL", Veld(v::kZenderPLL), I::Hex},
        {"DraagGolfBlokking1", Bit(v::kZenderVlaggen, 0), I::Vlag, R::HeleByte},
        {"DraagGolfBlokking2", Bit(v::kZenderVlaggen, 1), I::Vlag, R::HeleByte},
        {"ZenderVoorLoop", Bit(v::kZenderVlaggen, 2), I::Vlag, R::HeleByte},
        {"QuiteringVerwacht", Bit(v::kZenderVlaggen, 3), I::Vlag, R::HeleByte},
        {"PTTIdentificatie", Bit(v::kZenderVlaggen, 4), I::Vlag, R::HeleByte},
        {"IdentificatieVoorTweedeOproep", Bit(v::kZenderVlaggen, 5), I::Vlag, R::HeleByte},
        {"IdentificatieNaTweedeOproep", Bit(v::kZenderVlaggen, 6), I::Vlag, R::HeleByte},
        {"VoorloopDuur", Veld(v::kVoorloopDuur), I::Hex},
        {"VoorloopToon", Veld(v::kVoorloopToon), I::Hex},
        {"Wachttijd", Veld(v::kWachttijd), I::Hex},
        {"AantalHerhalingen", Veld(v::kAantalHerhalingen), I::Hex},
        {"ZoekToonTijd", Veld(v::kZoekToonTijd), I::Hex},
        {"Scannen", Bit(v::kOntvangerVlaggen, 0), I::Vlag, R::HeleByte},
        {"SelectiefOproepen", Bit(v::kOntvangerVlaggen, 1), I::Vlag, R::HeleByte},
        {"GroepsOproepen", Bit(v::kOntvangerVlaggen, 2), I::Vlag, R::HeleByte},
        {"VerzamelOproep", Bit(v::kOntvangerVlaggen, 3), I::Vlag, R::HeleByte},
        {"QuiteringZenden", Bit(v::kOntvangerVlaggen, 4), I::Vlag, R::HeleByte},
        {"OproepToon", Bit(v::kOntvangerVlaggen, 5), I::Vlag, R::HeleByte},
        {"LuidSprekerAan", Bit(v::kOntvangerVlaggen, 6), I::Vlag, R::HeleByte},
        {"SignaLeren", Bit(v::kOntvangerVlaggen, 7), I::Vlag, R::HeleByte},
        {"RustTijd", Veld(v::kRustTijd), I::Hex},
        {"VerzamelToon", Byte(v::kVerzamelToon, 0x0F), I::Hex, R::HeleByte},
        {"VerzamelDuur", Veld(v::kVerzamelDuur), I::Hex},
        {"AantalTonen", Veld(v::kAantalTonen), I::Hex},
        {"ToonDuur", Veld(v::kToonDuur), I::Hex},
        {"LuidsprekerOpenTijd", Veld(v::kLuidsprekerOpenTijd), I::Hex},
        {"VerTraging", Veld(v::kVerTraging), I::Hex},
        {"KanaalWachttijd", Veld(v::kKanaalWachttijd), I::Hex},
        {"KanaalPaswoord", Veld(v::kKanaalPaswoord), I::Hex},
        {"AlgemeenPaswoord", Veld(v::kAlgemeenPaswoord), I::Hex},
        {"ProgrammeerViaFront", Bit(v::kAlgemeneVlaggen, 0), I::Vlag, R::HeleByte},
        {"FollowMe", Bit(v::kAlgemeneVlaggen, 1), I::Vlag, R::HeleByte},
        {"BewaarOproepen", Bit(v::kAlgemeneVlaggen, 2), I::Vlag, R::HeleByte},
        {"VolgTelegram", Bit(v::kAlgemeneVlaggen, 3), I::Vlag, R::HeleByte},
        {"IdentificatieOntvager1", Bit(v::kAlgemeneVlaggen, 4), I::Vlag, R::HeleByte},
        {"IdentificatieOntvager2", Bit(v::kAlgemeneVlaggen, 5), I::Vlag, R::HeleByte},
        {"ToetsPiep", Bit(v::kAlgemeneVlaggen, 6), I::Vlag, R::HeleByte},
        {"AutoOff", Bit(v::kAlgemeneVlaggen, 7), I::Vlag, R::HeleByte},
        {"KanaalUitvoering", Bit(kHardwareByte, 0), I::Soort},
        {"LuidSprekerOpen", Bit(kHardwareByte, 3), I::VlagOmgekeerd, R::HardwareByte},
        {"AantalLusFilters", Bit(kHardwareByte, 1), I::Vlag},
        {"SoortLusFilter", Bit(kHardwareByte, 2), I::Vlag},
    };
    // Labels are string_views, so each must point at storage that lasts as long as the table;
    // these static arrays give the generated tone labels that storage, which a label built at run
    // time would not have.
    static constexpr std::array<std::string_view, 10> kToonCode{
        "ToonCode0", "ToonCode1", "ToonCode2", "ToonCode3", "ToonCode4",
        "ToonCode5", "ToonCode6", "ToonCode7", "ToonCode8", "ToonCode9"};
    static constexpr std::array<std::string_view, 10> kEnkelToon{
        "EnkelToon0", "EnkelToon1", "EnkelToon2", "EnkelToon3", "EnkelToon4",
        "EnkelToon5", "EnkelToon6", "EnkelToon7", "EnkelToon8", "EnkelToon9"};
    // i runs 0 to 9, which matches both array sizes, and each tone's bytes come from the ToonCode
    // and EnkelToon helpers.
    for (int i = 0; i < 10; ++i) {
        t.push_back({kToonCode[static_cast<std::size_t>(i)], Veld(v::ToonCode(i)), I::Hex});
    }
    for (int i = 0; i < 10; ++i) {
        t.push_back({kEnkelToon[static_cast<std::size_t>(i)], Veld(v::EnkelToon(i)), I::Hex});
    }
    return t;
}

// The nibbles a field covers, in image order: (address, true for the high nibble).
std::vector<std::pair<std::size_t, bool>> Nibbles(const InstellingVeld& veld) {
    // Codeer assigns the text's characters to these nibbles in this order. For AanzetKanaal
    // ({hoog,0x0F},{laag,0xFF}) the list is (hoog,low), (laag,high), (laag,low), so "512" puts 5,
    // 1 and 2 there.
    std::vector<std::pair<std::size_t, bool>> n;
    for (const VeldBits& b : veld.bits) {
        // A mask that touches any bit of a nibble claims the whole nibble.
        if (b.masker & 0xF0) n.emplace_back(b.adres, true);
        if (b.masker & 0x0F) n.emplace_back(b.adres, false);
    }
    return n;
}

// Gives the digit's value, or -1 when the character is not a digit of the base: 'a' and 'A' give
// 10 only when hex is true.
int CijferWaarde(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    const char h = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (hex && h >= 'A' && h <= 'F') return h - 'A' + 10;
    return -1;
}

// A nibble flag reads "Ja" exactly when its nibble is 8.
bool NibbleVlagAan(const VeldBits& b, const Image& image) {
    // Compares the field's bits with 0x80 under the same mask: with mask 0xF0, byte 0x85 gives
    // 0x80 == 0x80 ("Ja"), while 0x95 or 0x05 reads "Nee".
    return (image[b.adres] & b.masker) == (0x80 & b.masker);
}

// The field's bits as the text gives them, written into `doel` (other bits untouched). A
// window's write follows the field's window rule for a nibble flag.
std::optional<std::string> Codeer(const InstellingVeld& veld, std::string_view tekst, Image& doel,
                                  bool venster = false) {
    // Each case either writes doel and answers nothing, or answers a translated reason; a Hex or
    // Cijfers refusal can come after earlier nibbles were already written, which is why every
    // public write encodes into a copy.
    switch (veld.invoer) {
        case VeldInvoer::Hex:
        case VeldInvoer::Cijfers: {
            const bool hex = veld.invoer == VeldInvoer::Hex;
            const auto nibbles = Nibbles(veld);
            // Worded only when refused: a fleet encodes every field of every radio.
            auto verwacht = [&] {
                // The reason states the nibble count, for example 8 for a four-byte field, with
                // the singular wording for a one-digit decimal field.
                return vertaling::Vul(
                    hex ? vertaling::Vertaal("InstellingVelden", "%1 hexadecimale cijfers verwacht")
                    : nibbles.size() == 1
                        ? vertaling::Vertaal("InstellingVelden", "%1 cijfer verwacht")
                        : vertaling::Vertaal("InstellingVelden", "%1 cijfers verwacht"),
                    {std::to_string(nibbles.size())});
            };
            // The length must match exactly, with no padding: for AanzetKanaal both "12" and
            // "0512" are refused.
            if (tekst.size() != nibbles.size()) return verwacht();
            for (std::size_t i = 0; i < nibbles.size(); ++i) {
                const int w = CijferWaarde(tekst[i], hex);
                if (w < 0) return verwacht();
                std::uint8_t& b = doel[nibbles[i].first];
                // Only the chosen nibble of the byte changes; w is at most 15, so shifting it left
                // by 4 still fits in a byte.
                b = nibbles[i].second ? static_cast<std::uint8_t>((b & 0x0F) | (w << 4))
                                      : static_cast<std::uint8_t>((b & 0xF0) | w);
            }
            return std::nullopt;
        }
        case VeldInvoer::Getal: {
            auto verwacht = [] {
                return vertaling::Vertaal("InstellingVelden", "een getal van 0 tot 255 verwacht");
            };
            // At most three characters, all digits, so "-1" and "0300" are refused while "007" is
            // read as 7.
            if (tekst.empty() || tekst.size() > 3) return verwacht();
            int w = 0;
            for (const char c : tekst) {
                if (c < '0' || c > '9') return verwacht();
                w = 10 * w + (c - '0');
            }
            if (w > 255) return verwacht();
            // The whole first byte is written, whatever the field's mask.
            doel[veld.bits.front().adres] = static_cast<std::uint8_t>(w);
            return std::nullopt;
        }
        case VeldInvoer::Vlag:
        case VeldInvoer::VlagOmgekeerd:
        case VeldInvoer::NibbleVlag: {
            // Case is ignored, so "ja" and "NEE" are accepted; any other text, the empty one
            // included, is refused.
            const bool ja = GelijkZonderHoofdletters(tekst, "Ja");
            if (!ja && !GelijkZonderHoofdletters(tekst, "Nee"))
                return vertaling::Vertaal("InstellingVelden", "Ja of Nee verwacht");
            const VeldBits& b = veld.bits.front();
            std::uint8_t waarde = 0;
            if (veld.invoer == VeldInvoer::NibbleVlag) {
                // The nibble's other values all read "Nee": one of them stays as it is,
                // unless the window writes the nibble whole.
                const bool heel = venster && veld.venster == VensterRegel::HeleNibble;
                // Unless a window writes the nibble whole, a nibble that already reads as asked
                // stays: a nibble of 5 asked "Nee" keeps 5.
                if (!heel && NibbleVlagAan(b, doel) == ja) return std::nullopt;
                waarde = ja ? 0x80 : 0x00;
            } else if (ja == (veld.invoer == VeldInvoer::Vlag)) {
                // Reached when the text asks for the bit to be set ("Ja" for Vlag, "Nee" for
                // VlagOmgekeerd); otherwise waarde stays 0 and the bit is cleared.
                waarde = b.masker;
            }
            // Only the mask's bits change: a nibble flag with mask 0xF0 asked "Ja" turns 0x35 into
            // 0x85.
            doel[b.adres] = static_cast<std::uint8_t>((doel[b.adres] & ~b.masker) | waarde);
            return std::nullopt;
        }
        // The image kind is never taken from a text; a window changes it only through
        // SchrijfVensterVlag.
        case VeldInvoer::Soort:
            return vertaling::Vertaal(
                "InstellingVelden", "de soort van de radio (8K of 2K) wordt niet per radio gezet");
    }
    // Reached only for a VeldInvoer value that no case names.
    return vertaling::Vertaal("InstellingVelden", "onbekend soort veld");
}

// The bits of byte `adres` that the fields for which `telt` holds cover.
template <typename Telt>
std::uint8_t Bedekt(std::size_t adres, Telt telt) {
    // Scans the whole table on every call, ORing the masks of matching fields on this byte: the
    // eight receiver flags give 0xFF.
    std::uint8_t masker = 0;
    for (const InstellingVeld& v : InstellingVelden()) {
        if (!telt(v)) continue;
        for (const VeldBits& b : v.bits) {
            if (b.adres == adres) masker = static_cast<std::uint8_t>(masker | b.masker);
        }
    }
    return masker;
}

// What the field's window rule writes into its byte besides the field's own bits.
void PasVensterRegelToe(const InstellingVeld& veld, Image& doel) {
    // Only the field's first byte is adjusted; the table gives each field with a rule that needs
    // work here a single byte.
    const VeldBits& b = veld.bits.front();
    std::uint8_t& byte = doel[b.adres];
    switch (veld.venster) {
        case VensterRegel::HeleByte:
            // Bits that no field covers become 0: the transmitter flag byte has entries only for
            // bits 0 to 6, so 0xFF becomes 0x7F.
            byte &= Bedekt(b.adres, [](const InstellingVeld&) { return true; });
            break;
        case VensterRegel::HardwareByte: {
            // For LuidSprekerOpen (bit 3) plus the Soort bit 0, blijft is 0x09, so OR-ing ~blijft
            // sets 0xF6 and only bits 0 and 3 keep their values.
            const std::uint8_t blijft = b.masker | Bedekt(b.adres, [](const InstellingVeld& v) {
                                            return v.invoer == VeldInvoer::Soort;
                                        });
            byte = static_cast<std::uint8_t>(byte | ~blijft);
            break;
        }
        case VensterRegel::Geen:
        // AchtBits takes effect in SchrijfVensterGetal and HeleNibble inside Codeer, so neither
        // changes anything here.
        case VensterRegel::AchtBits:
        case VensterRegel::HeleNibble:
            break;
    }
}

// A window's write: the value encoded into a copy with the window rule, then the field's bytes
// taken whole from the copy, so that a refused value leaves image as it was.
std::optional<std::string> SchrijfVenster(Image& image, const InstellingVeld& veld,
                                          std::string_view tekst) {
    Image kopie = image;
    if (auto fout = Codeer(veld, tekst, kopie, true)) return fout;
    PasVensterRegelToe(veld, kopie);
    // Whole bytes are copied, not just masked bits, so bits the window rule changed outside the
    // field's mask reach image too.
    for (const VeldBits& b : veld.bits) image[b.adres] = kopie[b.adres];
    return std::nullopt;
}

}  // namespace

const std::vector<InstellingVeld>& InstellingVelden() {
    // Built on the first call and kept for the life of the program, so pointers from
    // ZoekInstelling and VeldOp stay valid.
    static const std::vector<InstellingVeld> tabel = MaakTabel();
    return tabel;
}

// A linear scan in table order that answers the first label matching without regard to case.
const InstellingVeld* ZoekInstelling(std::string_view label) {
    for (const InstellingVeld& v : InstellingVelden()) {
        if (GelijkZonderHoofdletters(v.label, label)) return &v;
    }
    return nullptr;
}

void KopieerVeld(const InstellingVeld& veld, const Image& van, Image& naar) {
    for (const VeldBits& b : veld.bits) {
        // Bits outside the mask keep naar's values: with mask 0x0F, naar 0xA3 and van 0x57 give
        // 0xA7.
        naar[b.adres] =
            static_cast<std::uint8_t>((naar[b.adres] & ~b.masker) | (van[b.adres] & b.masker));
    }
}

void KopieerWaarde(const InstellingVeld& veld, const Image& van, Image& naar) {
    // A nibble flag is re-encoded from what van shows instead of being copied, so naar's nibble
    // stays when it already reads the same; Codeer's answer is dropped because "Ja" and "Nee" are
    // never refused for a nibble flag.
    if (veld.invoer != VeldInvoer::NibbleVlag) {
        KopieerVeld(veld, van, naar);
        return;
    }
    (void)Codeer(veld, NibbleVlagAan(veld.bits.front(), van) ? "Ja" : "Nee", naar);
}

const InstellingVeld* VeldOp(std::size_t adres, std::uint8_t masker) {
    for (const InstellingVeld& v : InstellingVelden()) {
        // Address and mask must both equal the field's first entry exactly; a mask covering only
        // part of those bits finds nothing.
        if (v.bits.front().adres == adres && v.bits.front().masker == masker) return &v;
    }
    return nullptr;
}

bool VeldGelijk(const InstellingVeld& veld, const Image& a, const Image& b) {
    // Compares masked bits only, so uncovered bits and neighbouring fields in a shared byte do not
    // count.
    return std::all_of(veld.bits.begin(), veld.bits.end(), [&](const VeldBits& v) {
        return (a[v.adres] & v.masker) == (b[v.adres] & v.masker);
    });
}

std::optional<std::string> SchrijfInstelling(Image& image, const InstellingVeld& veld,
                                             std::string_view tekst) {
    // Encoded into a copy first, so that a refused text leaves image as it was.
    Image kopie = image;
    // Trimming happens first, so " Ja " is accepted; KopieerVeld then takes only the field's
    // masked bits, and no window rule applies.
    if (auto fout = Codeer(veld, Trim(tekst), kopie)) return fout;
    KopieerVeld(veld, kopie, image);
    return std::nullopt;
}

std::optional<std::string> SchrijfVensterTekst(Image& image, const InstellingVeld& veld,
                                               std::string_view tekst) {
    if (veld.invoer != VeldInvoer::Hex && veld.invoer != VeldInvoer::Cijfers) {
        return vertaling::Vertaal("InstellingVelden", "dit veld neemt geen tekst");
    }
    return SchrijfVenster(image, veld, Trim(tekst));
}

std::optional<std::string> SchrijfVensterGetal(Image& image, const InstellingVeld& veld,
                                               int getal) {
    if (veld.invoer != VeldInvoer::Getal)
        return vertaling::Vertaal("InstellingVelden", "dit veld neemt geen getal");
    // With AchtBits, -1 (no selection) becomes 255 and 256 becomes 0; without it, the "-" of a
    // negative number makes Codeer refuse.
    if (veld.venster == VensterRegel::AchtBits) getal &= 0xFF;
    // Passing the number as decimal text puts it through the same range check as typed text.
    return SchrijfVenster(image, veld, std::to_string(getal));
}

std::optional<std::string> SchrijfVensterVlag(Image& image, const InstellingVeld& veld, bool aan) {
    switch (veld.invoer) {
        case VeldInvoer::Vlag:
        case VeldInvoer::VlagOmgekeerd:
        case VeldInvoer::NibbleVlag:
            return SchrijfVenster(image, veld, aan ? "Ja" : "Nee");
        case VeldInvoer::Soort: {
            const VeldBits& b = veld.bits.front();
            // The image kind skips Codeer, which would refuse it, and no window rule applies: only
            // its own bit changes.
            image[b.adres] = static_cast<std::uint8_t>(aan ? (image[b.adres] | b.masker)
                                                           : (image[b.adres] & ~b.masker));
            return std::nullopt;
        }
        case VeldInvoer::Hex:
        case VeldInvoer::Cijfers:
        case VeldInvoer::Getal:
            break;
    }
    // Reached for Hex, Cijfers and Getal fields, which take no check box.
    return vertaling::Vertaal("InstellingVelden", "dit veld is geen vlag");
}

}  // namespace eeprom
