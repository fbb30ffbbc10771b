/*
 * Turns a CSV cell of a channel column into the grid text it stands for, and writes a row's
 * changed cells into the image. LeesKanaalCel first takes an exact match as equal, then picks a
 * reader by column. Number readers normalise both the cell and the shown text with LeesGetal, so
 * different forms of one value compare equal, and they then build the padded grid text or a
 * refusal. LeesRijIn decodes the record once, reads each cell against that decoded text and hands
 * new texts to SchrijfKanaalVeld.
 */
#include "KanaalCel.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "ChannelCodec.h"
#include "TextUtil.h"
#include "ToonbareTekst.h"
#include "ValueTables.h"
#include "Vertaling.h"

namespace eeprom {
namespace {

bool IsCelCijfer(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number as its digits: the whole part without leading zeros and the fraction
// without trailing zeros, so that two forms of one number compare equal.
struct Getal {
    // An empty geheel stands for zero, since LeesGetal strips every leading zero: "0", "000" and
    // "0.0" all give {"", ""}.
    std::string geheel;
    std::string breuk;
    bool operator==(const Getal& o) const { return geheel == o.geheel && breuk == o.breuk; }
};

// Digits with at most one decimal mark ("." or ","), blanks around ignored; nothing else.
std::optional<Getal> LeesGetal(std::string_view tekst) {
    // Only the ends are trimmed, so an inner blank, a sign or a second mark makes the text no
    // number; ".5" gives {"", "5"}, and "." alone gives nothing because it has no digit.
    tekst = Trim(tekst);
    Getal g;
    bool teken = false;
    bool cijfer = false;
    for (const char c : tekst) {
        if (IsCelCijfer(c)) {
            (teken ? g.breuk : g.geheel) += c;
            cijfer = true;
        } else if ((c == '.' || c == ',') && !teken) {
            teken = true;
        } else {
            return std::nullopt;
        }
    }
    if (!cijfer) return std::nullopt;
    // find_first_not_of answers npos for an all-zero or empty part, and min caps the erase at the
    // whole string.
    g.geheel.erase(0, std::min(g.geheel.find_first_not_of('0'), g.geheel.size()));
    const std::size_t laatste = g.breuk.find_last_not_of('0');
    // npos means the fraction is all zeros and is erased whole; "145.500" keeps only "5".
    g.breuk.erase(laatste == std::string::npos ? 0 : laatste + 1);
    return g;
}

CelLezing Gelijk() {
    return {CelLezing::Uitkomst::Gelijk, {}, {}};
}
CelLezing Nieuw(std::string tekst) {
    return {CelLezing::Uitkomst::Nieuw, std::move(tekst), {}};
}
// The reason is a template: %1 the cell as it was given, quoted; %2 `waarde`.
CelLezing Geweigerd(std::string_view cel, const std::string& reden,
                    const std::string& waarde = {}) {
    return {
        CelLezing::Uitkomst::Geweigerd, {}, vertaling::Vul(reden, {AangehaaldeTekst(cel), waarde})};
}

// Joins with ", "; an empty list gives an empty text.
std::string Opsomming(const std::vector<std::string_view>& lijst) {
    std::string uit;
    for (const std::string_view t : lijst) {
        if (!uit.empty()) uit += ", ";
        uit += t;
    }
    return uit;
}

CelLezing Kanaal(std::string_view cel, std::string_view huidig) {
    const std::string_view t = Trim(cel);
    // Checks the trimmed text, so " 7 " passes but "1a" and a blank cell are refused; after this
    // check LeesGetal cannot fail, so nieuw is always set below.
    if (t.empty() || !std::all_of(t.begin(), t.end(), IsCelCijfer)) {
        return Geweigerd(
            cel, vertaling::Vertaal("KanaalCel",
                                    "%1 is geen kanaalnummer: alleen cijfers, hoogstens 3"));
    }
    const std::optional<Getal> nu = LeesGetal(huidig);
    const std::optional<Getal> nieuw = LeesGetal(t);
    if (nu && nieuw && *nu == *nieuw) return Gelijk();
    // Digits are counted after leading zeros are dropped, so "0007" is accepted as "007".
    if (nieuw->geheel.size() > 3) {
        return Geweigerd(
            cel, vertaling::Vertaal("KanaalCel", "%1 is geen kanaalnummer: hoogstens 3 cijfers"));
    }
    std::string tekst = nieuw->geheel;
    // Pads to three digits: "7" gives "007", and "0" (empty geheel) gives "000".
    tekst.insert(0, 3 - tekst.size(), '0');
    return Nieuw(std::move(tekst));
}

CelLezing Frequentie(std::string_view cel, std::string_view huidig) {
    const std::optional<Getal> nieuw = LeesGetal(cel);
    if (!nieuw) {
        return Geweigerd(cel, vertaling::Vertaal("KanaalCel",
                                                 "%1 is geen frequentie: een getal in MHz, zoals "
                                                 "145.50000 of 145,5, zonder scheiding van "
                                                 "duizendtallen"));
    }
    // Equality with the shown value is checked before the length rules, so a cell equal in value
    // is never refused.
    if (const std::optional<Getal> nu = LeesGetal(huidig); nu && *nu == *nieuw) return Gelijk();
    if (nieuw->geheel.size() > 3) {
        return Geweigerd(
            cel, vertaling::Vertaal("KanaalCel",
                                    "%1 is geen frequentie: meer dan 3 cijfers voor de komma. "
                                    "Een rekenblad dat de punt als scheiding van "
                                    "duizendtallen leest, maakt van 145.50000 het getal "
                                    "14550000: open het bestand met de kolommen als "
                                    "tekst, of exporteer in rekenbladvorm (csv-uit "
                                    "--rekenblad, of \"CSV exporteren\" in de editor)"));
    }
    if (nieuw->breuk.size() > 5) {
        return Geweigerd(
            cel,
            vertaling::Vertaal("KanaalCel",
                               "%1 is geen frequentie: meer dan 5 decimalen (stappen van 10 Hz)"));
    }
    // "145,5" gives "145" + "." + "5" + "0000" = "145.50000", and ",5" gives "000.50000".
    std::string tekst = nieuw->geheel;
    tekst.insert(0, 3 - tekst.size(), '0');
    tekst += '.';
    tekst += nieuw->breuk;
    tekst.append(5 - nieuw->breuk.size(), '0');
    return Nieuw(std::move(tekst));
}

CelLezing Schakelaar(std::string_view cel) {
    // An exact comparison, with no trimming or case folding.
    if (cel == kJa || cel == kNee) return Nieuw(std::string(cel));
    return Geweigerd(cel, vertaling::Vertaal("KanaalCel", "%1 is geen Ja of Nee"));
}

CelLezing CtcssToon(std::string_view cel, std::string_view huidig) {
    const std::optional<Getal> nieuw = LeesGetal(cel);
    if (nieuw) {
        // A number equal to the shown tone needs no write: "77" against "77.0".
        if (const std::optional<Getal> nu = LeesGetal(huidig); nu && *nu == *nieuw) return Gelijk();
    }
    // The first match in table order wins, and the table's own text is answered; a cell that is
    // not a number, such as "Geen", can only match its exact text.
    for (const std::string_view t : CtcssTexts()) {
        if (t == cel) return Nieuw(std::string(t));
        if (nieuw && LeesGetal(t) == nieuw) return Nieuw(std::string(t));
    }
    return Geweigerd(cel, vertaling::Vertaal("KanaalCel", "%1 staat niet in de lijst: %2"),
                     Opsomming(CtcssTexts()));
}

// The text with "," for every ".": a list text's decimal mark may come either way.
std::string MetKomma(std::string_view t) {
    std::string s(t);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

CelLezing Lijst(int kolom, std::string_view cel, std::string_view huidig) {
    const std::string vorm = MetKomma(cel);
    // Neither side is trimmed; only the decimal mark is made the same before comparing.
    if (vorm == MetKomma(huidig)) return Gelijk();
    const std::vector<std::string_view> lijst = ColumnListTexts(kolom);
    for (const std::string_view t : lijst) {
        if (vorm == MetKomma(t)) return Nieuw(std::string(t));
    }
    return Geweigerd(cel, vertaling::Vertaal("KanaalCel", "%1 staat niet in de lijst: %2"),
                     Opsomming(lijst));
}

}  // namespace

CelLezing LeesKanaalCel(int kolom, std::string_view cel, std::string_view huidig) {
    // An identical text counts as equal before any column rule, even one a reader would refuse.
    if (cel == huidig) return Gelijk();
    switch (kolom) {
        case 0:
            return Kanaal(cel, huidig);
        case 1:
        case 2:
            return Frequentie(cel, huidig);
        case 6:
        case 7:
            return Schakelaar(cel);
        case 10:
        case 11:
            return CtcssToon(cel, huidig);
        // Every column not named above goes to the list reader with the texts ColumnListTexts
        // gives for it.
        default:
            return Lijst(kolom, cel, huidig);
    }
}

int LeesRijIn(Image& image, int positie, const std::vector<int>& kolommen,
              const std::vector<std::string>& velden,
              const std::function<void(std::size_t, const std::string&)>& weiger) {
    // Decoded once, so each cell is compared with the record as it stood before this row, not
    // after earlier cells of the row were written.
    const ChannelRow getoond = DecodeerKanaal(image, positie);
    int geschreven = 0;
    // Cells or columns beyond the shorter list are ignored, and a column outside 0 to kColumns-1
    // is skipped without a refusal.
    for (std::size_t i = 0; i < velden.size() && i < kolommen.size(); ++i) {
        const int c = kolommen[i];
        if (c < 0 || c >= kColumns) continue;
        const CelLezing lezing = LeesKanaalCel(c, velden[i], getoond[static_cast<std::size_t>(c)]);
        switch (lezing.uitkomst) {
            case CelLezing::Uitkomst::Gelijk:
                break;
            case CelLezing::Uitkomst::Geweigerd:
                // i is the cell's index in velden, not its column number.
                weiger(i, lezing.reden);
                break;
            case CelLezing::Uitkomst::Nieuw:
                SchrijfKanaalVeld(image, c, positie, lezing.tekst);
                // Only written cells are counted; equal and refused ones are not.
                ++geschreven;
                break;
        }
    }
    return geschreven;
}

}  // namespace eeprom
