/*
 * Builds the text listing as one string. It walks a fixed table of 80 label and value accessors in
 * order, writing a right-aligned "label: value" line for each. Then come a blank line, two fixed
 * heading lines and one line per channel position from 1 to kListingRegels. Channel cells are
 * right-aligned to fixed widths and separated by two blanks. Every line ends in CR LF, so the
 * caller writes the string exactly as it is.
 */
#include "ListingTekst.h"

#include "ValueTables.h"

namespace listing {
namespace {

constexpr std::string_view kEinde = "\r\n";
constexpr std::size_t kLabelNaam = 29;  // the name, right-aligned; ": " follows

using M = eeprom::SettingsModel;

std::string Vlag(bool b) {
    return std::string(b ? eeprom::kJa : eeprom::kNee);
}

// The values are fetched through small lambdas so that the table below reads like the
// listing itself, in line order.
#define TEKST(veld) [](const M& m) { return m.veld; }
#define VLAG(veld) [](const M& m) { return Vlag(m.veld); }
#define GETAL(veld) [](const M& m) { return std::to_string(m.veld); }

// The count of 80 is also part of the type in the header, so adding or removing a line means
// changing both.
const std::array<InstellingRegel, 80> kInstellingen{{
    {"SoftWareVersie", TEKST(SoftWareVersie)},
    {"FaBrieksCode", TEKST(FaBrieksCode)},
    {"JaarTal", TEKST(JaarTal)},
    {"ToonGever", TEKST(ToonGever)},
    {"QuitOntv", TEKST(QuitOntv)},
    {"OproepCode", TEKST(OproepCode)},
    {"Groepsoproep", TEKST(Groepsoproep)},
    {"QuitGever", TEKST(QuitGever)},
    {"Ident", TEKST(Ident)},
    {"TweedeOproepCode", TEKST(TweedeOproepCode)},
    {"TweedeOproepSoort", GETAL(TweedeOproepSoort)},
    {"AantalKanaalDigits", GETAL(AantalKanaalDigits)},
    {"ZendTijdBegrenzing", TEKST(ZendTijdBegrenzing)},
    {"Inschakelkan = uitschakelkan", VLAG(AanzetGelijkUitzetKanaal)},
    {"AanzetKanaal", TEKST(AanzetKanaal)},
    {"Inschakelvol = uitschakelvol", VLAG(AanzetGelijkUitzetVolume)},
    {"AanZetVolume", TEKST(AanZetVolume)},
    {"ZenderPLL", TEKST(ZenderPLL)},
    {"DraagGolfBlokking1", VLAG(DraagGolfBlokking1)},
    {"DraagGolfBlokking2", VLAG(DraagGolfBlokking2)},
    {"ZenderVoorLoop", VLAG(ZenderVoorLoop)},
    {"QuiteringVerwacht", VLAG(QuiteringVerwacht)},
    {"PTTIdentificatie", VLAG(PTTIdentificatie)},
    {"IdentificatieVoorTweedeOproep", VLAG(IdentificatieVoorTweedeOproep)},
    {"IdentificatieNaTweedeOproep", VLAG(IdentificatieNaTweedeOproep)},
    {"VoorloopDuur", TEKST(VoorloopDuur)},
    {"VoorloopToon", TEKST(VoorloopToon)},
    {"Wachttijd", TEKST(Wachttijd)},
    {"AantalHerhalingen", TEKST(AantalHerhalingen)},
    {"ZoekToonTijd", TEKST(ZoekToonTijd)},
    {"Scannen", VLAG(Scannen)},
    {"SelectiefOproepen", VLAG(SelectiefOproepen)},
    {"GroepsOproepen", VLAG(GroepsOproepen)},
    {"VerzamelOproep", VLAG(VerzamelOproep)},
    {"QuiteringZenden", VLAG(QuiteringZenden)},
    {"OproepToon", VLAG(OproepToon)},
    {"LuidSprekerAan", VLAG(LuidSprekerAan)},
    {"SignaLeren", VLAG(SignaLeren)},
    {"RustTijd", TEKST(RustTijd)},
    {"VerzamelToon", TEKST(VerzamelToon)},
    {"VerzamelDuur", TEKST(VerzamelDuur)},
    {"AantalTonen", TEKST(AantalTonen)},
    {"ToonDuur", TEKST(ToonDuur)},
    {"LuidsprekerOpenTijd", TEKST(LuidsprekerOpenTijd)},
    {"VerTraging", TEKST(VerTraging)},
    {"KanaalWachttijd", TEKST(KanaalWachttijd)},
    {"KanaalPaswoord", TEKST(KanaalPaswoord)},
    {"AlgemeenPaswoord", TEKST(AlgemeenPaswoord)},
    {"ProgrammeerViaFront", VLAG(ProgrammeerViaFront)},
    {"FollowMe", VLAG(FollowMe)},
    {"BewaarOproepen", VLAG(BewaarOproepen)},
    {"VolgTelegram", VLAG(VolgTelegram)},
    {"IdentificatieOntvager1", VLAG(IdentificatieOntvager1)},
    {"IdentificatieOntvager2", VLAG(IdentificatieOntvager2)},
    {"ToetsPiep", VLAG(ToetsPiep)},
    {"AutoOff", VLAG(AutoOff)},
    {"KanaalUitvoering", VLAG(KanaalUitvoering)},
    {"LuidSprekerOpen", VLAG(LuidSprekerOpen)},
    // Two bits of the hardware byte, listed as flags (not as the dialog's "02" / "04").
    {"AantalLusFilters", VLAG(AantalLusFilters)},
    {"SoortLusFilter", VLAG(SoortLusFilter)},
    {"ToonCode0", TEKST(ToonCode[0])},
    {"ToonCode1", TEKST(ToonCode[1])},
    {"ToonCode2", TEKST(ToonCode[2])},
    {"ToonCode3", TEKST(ToonCode[3])},
    {"ToonCode4", TEKST(ToonCode[4])},
    {"ToonCode5", TEKST(ToonCode[5])},
    {"ToonCode6", TEKST(ToonCode[6])},
    {"ToonCode7", TEKST(ToonCode[7])},
    {"ToonCode8", TEKST(ToonCode[8])},
    {"ToonCode9", TEKST(ToonCode[9])},
    {"EnkelToon0", TEKST(EnkelToon[0])},
    {"EnkelToon1", TEKST(EnkelToon[1])},
    {"EnkelToon2", TEKST(EnkelToon[2])},
    {"EnkelToon3", TEKST(EnkelToon[3])},
    {"EnkelToon4", TEKST(EnkelToon[4])},
    {"EnkelToon5", TEKST(EnkelToon[5])},
    {"EnkelToon6", TEKST(EnkelToon[6])},
    {"EnkelToon7", TEKST(EnkelToon[7])},
    {"EnkelToon8", TEKST(EnkelToon[8])},
    {"EnkelToon9", TEKST(EnkelToon[9])},
}};

#undef TEKST
#undef VLAG
#undef GETAL

// The headings are fixed text, so changing kBreedtes does not move them; the two must be changed
// together.
constexpr std::string_view kKop1 =
    "                Frequentie                                CTCSS     Tooncode     CTCSS"
    "       Scannen";
constexpr std::string_view kKop2 =
    "Nr  Kanaal    TX         RX     Squelch  Power  Raster   TX   RX   Std.  Her.  TX    RX"
    "    Toon Optie";

// Widths of the fourteen channel columns.
constexpr std::array<std::size_t, eeprom::kColumns> kBreedtes{3, 9, 9, 7, 2, 10, 3,
                                                              3, 6, 1, 5, 5, 1,  8};

// Right-aligns text in width characters; a longer text is kept whole.
void Rechts(std::string& uit, std::string_view tekst, std::size_t breedte) {
    // A text at or beyond the width gets no padding, so an overlong cell pushes the rest of its
    // line to the right.
    if (tekst.size() < breedte) uit.append(breedte - tekst.size(), ' ');
    uit.append(tekst);
}

}  // namespace

// Callers get the same table the listing itself uses, with labels and accessors in listing order.
const std::array<InstellingRegel, 80>& InstellingRegels() {
    return kInstellingen;
}

std::string ListingTekst(const eeprom::SettingsModel& model,
                         const std::vector<eeprom::ChannelRow>& rijen) {
    std::string uit;
    // This is only an estimate, about 48 characters per settings line and 110 per heading or
    // channel line.
    uit.reserve(kInstellingen.size() * 48 + (kListingRegels + 3) * 110);
    for (const InstellingRegel& r : kInstellingen) {
        // Labels are padded on the left to 29 places so every ": " falls in the same column.
        // "SoftWareVersie" (14) gets 15 blanks, and "IdentificatieVoorTweedeOproep" (29) gets
        // none.
        Rechts(uit, r.naam, kLabelNaam);
        uit.append(": ");
        uit.append(r.waarde(model));
        uit.append(kEinde);
    }
    // A blank line separates the settings from the channel table.
    uit.append(kEinde);
    uit.append(kKop1).append(kEinde);
    uit.append(kKop2).append(kEinde);
    // Positions beyond the given rows use this empty row, so a short or empty vector still
    // produces all 469 channel lines.
    const eeprom::ChannelRow leeg{};
    for (int r = 1; r <= kListingRegels; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        const eeprom::ChannelRow& rij = i < rijen.size() ? rijen[i] : leeg;
        // The position is right-aligned in three places: 7 gives "  7", and 469 fills all three.
        Rechts(uit, std::to_string(r), 3);
        for (std::size_t c = 0; c < rij.size(); ++c) {
            uit.append("  ");
            Rechts(uit, rij[c], kBreedtes[c]);
        }
        // Two blanks follow the last cell just as they come before each cell, so every channel
        // line ends in "  \r\n".
        uit.append("  ").append(kEinde);
    }
    return uit;
}

}  // namespace listing
