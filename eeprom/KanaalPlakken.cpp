/*
 * Moves channel cells between the clipboard and an image. Copying produces tab-separated lines,
 * optionally with a header row and a position column, or the raw bytes of consecutive records.
 * PlakTekst splits pasted text into lines and cells and maps each cell to a channel column, either
 * by a header line of names or by offset from the target cell. It takes each line's position from
 * a Positie cell or from line order, lets LeesRijIn read the cells into a copy of the image, and
 * hands both to RondAf. PlakRecords checks the whole range, then writes records straight into the
 * image.
 */
#include "KanaalPlakken.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "AllesOfNiets.h"
#include "ChannelCodec.h"
#include "KanaalCel.h"
#include "KanaalCsv.h"
#include "RecordBewerking.h"
#include "TextUtil.h"
#include "ToonbareTekst.h"
#include "Vertaling.h"

namespace eeprom {
namespace {

// Distinct from kGeenKolom and from channel columns, which start at 0. A Positie cell can thus be
// found in a line's column map, while the cell loop, acting only on columns of 0 and up, passes
// over it.
constexpr int kPositieKolom = -2;  // the "Positie" column of a header
constexpr int kGeenKolom = -1;

// The lines of the text; a line end at the very end ends the last line, it starts no new one.
std::vector<std::string_view> Regels(std::string_view tekst) {
    std::vector<std::string_view> regels;
    // "a\r\nb\r\n" gives a and b, "a\n\nb" keeps the empty middle line, and an empty text gives no
    // lines, which PlakTekst refuses.
    while (!tekst.empty()) {
        const std::size_t eind = tekst.find('\n');
        std::string_view regel = tekst.substr(0, eind);
        if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
        regels.push_back(regel);
        if (eind == std::string_view::npos) break;
        tekst.remove_prefix(eind + 1);
    }
    return regels;
}

// The cells of one line. A cell a spreadsheet quoted (it held the separator or a quote) loses
// its quotes, its doubled quotes becoming one.
std::vector<std::string> Cellen(std::string_view regel, char scheiding) {
    std::vector<std::string> cellen;
    std::size_t begin = 0;
    while (true) {
        // Two adjacent separators give an empty cell between them; a line without the separator is
        // one cell.
        const std::size_t eind = regel.find(scheiding, begin);
        std::string_view cel =
            regel.substr(begin, eind == std::string_view::npos ? eind : eind - begin);
        std::string tekst(cel);
        if (cel.size() >= 2 && cel.front() == '"' && cel.back() == '"') {
            tekst.clear();
            // Skips the second quote of each pair, so the cell "a""b", with its outer quotes,
            // becomes a"b.
            for (std::size_t i = 1; i + 1 < cel.size(); ++i) {
                tekst += cel[i];
                if (cel[i] == '"' && cel[i + 1] == '"') ++i;
            }
        }
        cellen.push_back(std::move(tekst));
        if (eind == std::string_view::npos) break;
        begin = eind + 1;
    }
    return cellen;
}

// The columns a header line names, when every cell of it is a column name of the CSV:
// kPositieKolom for "Positie", the channel column otherwise.
std::optional<std::vector<int>> KopKolommen(const std::vector<std::string>& cellen) {
    const auto& namen = KolomNamen();
    std::vector<int> kolommen;
    for (const std::string& cel : cellen) {
        const std::string_view naam = Trim(cel);
        // One unknown or empty cell makes the line data rather than a header, and a name may
        // repeat. "Positie\tSquelch" gives kPositieKolom and 3.
        const auto gevonden = std::find(namen.begin(), namen.end(), naam);
        if (gevonden == namen.end()) return std::nullopt;
        const int i = static_cast<int>(gevonden - namen.begin());
        kolommen.push_back(i == 0 ? kPositieKolom : i - 1);
    }
    return kolommen;
}

}  // namespace

std::string KopieTekst(const CelBlok& blok, bool kolomNamen) {
    std::string uit;
    // The first row sets how many names the header line gets; an empty block gives "Positie"
    // alone.
    const std::size_t breedte = blok.cellen.empty() ? 0 : blok.cellen.front().size();
    if (kolomNamen) {
        uit += KolomNamen()[0];
        for (std::size_t c = 0; c < breedte; ++c) {
            uit.append("\t").append(KanaalKolomNaam(blok.kolom1 + static_cast<int>(c)));
        }
        uit += "\r\n";
    }
    for (std::size_t r = 0; r < blok.cellen.size(); ++r) {
        std::string regel;
        // Rows are numbered from rij1, so rij1 7 numbers them 7, 8, 9.
        if (kolomNamen) regel = std::to_string(blok.rij1 + static_cast<int>(r));
        for (std::size_t c = 0; c < blok.cellen[r].size(); ++c) {
            if (c > 0 || kolomNamen) regel += '\t';
            regel += blok.cellen[r][c];
        }
        uit.append(regel).append("\r\n");
    }
    return uit;
}

std::string RecordBytes(const Image& image, int rij1, int rij2) {
    std::string uit;
    // rij1 past rij2 gives an empty string; the records follow each other with nothing between
    // them.
    for (int p = rij1; p <= rij2; ++p) {
        const Record r = LeesRecord(image, p);
        uit.append(reinterpret_cast<const char*>(r.data()), r.size());
    }
    return uit;
}

std::string PlakWeigering::Tekst() const {
    // The column by the name the channel table's header gives it.
    const std::string plek = std::to_string(positie > 0 ? positie : regel);
    if (kolom < 0) {
        return vertaling::Vul(positie > 0 ? vertaling::Vertaal("KanaalPlakken", "positie %1: %2")
                                          : vertaling::Vertaal("KanaalPlakken", "regel %1: %2"),
                              {plek, reden});
    }
    return vertaling::Vul(positie > 0 ? vertaling::Vertaal("KanaalPlakken", "positie %1, %2: %3")
                                      : vertaling::Vertaal("KanaalPlakken", "regel %1, %2: %3"),
                          {plek, std::string(KanaalKolomNaam(kolom)), reden});
}

PlakUitkomst PlakTekst(Image& image, ImageKind soort, std::string_view tekst, int kolom, int rij) {
    PlakUitkomst uit;
    uit.kolom1 = uit.kolom2 = kolom;
    uit.rij1 = uit.rij2 = rij;
    const std::vector<std::string_view> regels = Regels(tekst);
    if (regels.empty()) {
        uit.weigeringen.push_back(
            {0, -1, 1, vertaling::Vertaal("KanaalPlakken", "er staat niets op het klembord")});
        return uit;
    }
    const bool tab = tekst.find('\t') != std::string_view::npos;
    // One tab anywhere makes every line tab-separated. A semicolon counts only when there is no
    // tab, and text with neither is read as tab-separated, one cell a line. "145.5;146" splits at
    // the semicolon.
    const char scheiding = tab || tekst.find(';') == std::string_view::npos ? '\t' : ';';

    std::size_t eerste = 0;
    std::optional<std::vector<int>> kop = KopKolommen(Cellen(regels.front(), scheiding));
    if (kop) eerste = 1;
    // Only a header with a Positie column takes positions from cells. A header without one still
    // maps columns by name but places lines one after another from rij.
    const bool metPositie = kop && std::find(kop->begin(), kop->end(), kPositieKolom) != kop->end();
    const int posities = ChannelCount(soort);

    Image kopie = image;
    std::map<int, int> gezien;  // position -> the line it was on
    bool eerstePlek = true;
    for (std::size_t i = eerste; i < regels.size(); ++i) {
        const int regel = static_cast<int>(i) + 1;
        const std::vector<std::string> cellen = Cellen(regels[i], scheiding);
        std::vector<int> kolommen(cellen.size(), kGeenKolom);
        for (std::size_t k = 0; k < cellen.size(); ++k) {
            // Under a header, cells beyond its width write nothing. Without one, cell k targets
            // kolom + k, which may pass the last column.
            kolommen[k] =
                kop ? (k < kop->size() ? (*kop)[k] : kGeenKolom) : kolom + static_cast<int>(k);
        }
        // Pasting at rij 5 under a header puts the first data line at 5 and the third at 7.
        int positie = rij + static_cast<int>(i - eerste);
        if (metPositie) {
            const auto p = std::find(kolommen.begin(), kolommen.end(), kPositieKolom);
            // A line too short to reach its Positie cell gets an empty field, which LeesPositie
            // turns into 0 and so into a refusal.
            const std::string veld = p == kolommen.end()
                                         ? std::string()
                                         : cellen[static_cast<std::size_t>(p - kolommen.begin())];
            positie = LeesPositie(veld);
            if (positie < 1 || positie > posities) {
                uit.weigeringen.push_back(
                    {0, -1, regel,
                     vertaling::Vul(
                         vertaling::Vertaal("KanaalPlakken", "%1 is geen positie van 1 tot %2"),
                         {AangehaaldeTekst(veld), std::to_string(posities)})});
                continue;
            }
            if (const auto eerder = gezien.find(positie); eerder != gezien.end()) {
                uit.weigeringen.push_back(
                    {positie, -1, regel,
                     vertaling::Vul(vertaling::Vertaal("KanaalPlakken", "staat al op regel %1"),
                                    {std::to_string(eerder->second)})});
                continue;
            }
            gezien.emplace(positie, regel);
        } else if (positie > posities) {
            uit.weigeringen.push_back(
                {0, -1, regel,
                 vertaling::Vul(
                     vertaling::Vertaal("KanaalPlakken", "valt voorbij de laatste positie (%1)"),
                     {std::to_string(posities)})});
            continue;
        }
        for (std::size_t k = 0; k < cellen.size(); ++k) {
            // An empty cell writes nothing, as an editor left empty.
            if (Trim(cellen[k]).empty()) {
                if (kolommen[k] >= 0) kolommen[k] = kGeenKolom;
                continue;
            }
            // Checked after the emptiness test, so only a non-empty cell past the last column is
            // refused; the line's other cells are still read.
            if (kolommen[k] >= kColumns) {
                uit.weigeringen.push_back(
                    {positie, -1, regel,
                     vertaling::Vul(vertaling::Vertaal("KanaalPlakken",
                                                       "%1 valt voorbij de laatste kolom (%2)"),
                                    {AangehaaldeTekst(cellen[k]),
                                     std::string(KanaalKolomNaam(kColumns - 1))})});
                kolommen[k] = kGeenKolom;
            } else if (kolommen[k] >= 0) {
                // The target cell is only a fallback for the box, and the first written cell
                // replaces it. A paste at (0, 1) whose only cell goes to position 40, column 3
                // therefore selects just that cell.
                if (eerstePlek) {
                    uit.kolom1 = uit.kolom2 = kolommen[k];
                    uit.rij1 = uit.rij2 = positie;
                    eerstePlek = false;
                }
                uit.kolom1 = std::min(uit.kolom1, kolommen[k]);
                uit.kolom2 = std::max(uit.kolom2, kolommen[k]);
                uit.rij1 = std::min(uit.rij1, positie);
                uit.rij2 = std::max(uit.rij2, positie);
            }
        }
        uit.geschreven += LeesRijIn(
            kopie, positie, kolommen, cellen, [&](std::size_t k, const std::string& reden) {
                // By now kolommen[k] holds kGeenKolom for cells emptied or refused above.
                uit.weigeringen.push_back({positie, kolommen[k], regel, reden});
            });
    }
    return RondAf(image, kopie, std::move(uit));
}

PlakUitkomst PlakRecords(Image& image, ImageKind soort, std::string_view bytes, int rij) {
    PlakUitkomst uit;
    // The remainder is checked below. 35 bytes with 17-byte records give 2 records and a remainder
    // of 1, which is a refusal.
    const int aantal = static_cast<int>(bytes.size() / kRecordSize);
    // The range is set before the checks, so a refusal still reports the intended range.
    uit.kolom1 = 0;
    uit.kolom2 = kColumns - 1;
    uit.rij1 = rij;
    uit.rij2 = rij + aantal - 1;
    const int posities = ChannelCount(soort);
    if (aantal == 0 || bytes.size() % kRecordSize != 0) {
        uit.weigeringen.push_back(
            {rij, -1, 0,
             vertaling::Vertaal("KanaalPlakken", "de records op het klembord zijn niet heel")});
        return uit;
    }
    // 3 records at rij 99 with 100 positions end at 101 and are refused. Both checks come before
    // the first write, because the records below go straight into image without a copy.
    if (uit.rij2 > posities) {
        uit.weigeringen.push_back(
            {rij, -1, 0,
             vertaling::Vul(vertaling::Vertaal("KanaalPlakken",
                                               "%1 records passen niet: ze lopen voorbij de "
                                               "laatste positie (%2)"),
                            {std::to_string(aantal), std::to_string(posities)})});
        return uit;
    }
    for (int i = 0; i < aantal; ++i) {
        Record r;
        std::copy_n(bytes.data() + static_cast<std::size_t>(i) * kRecordSize, kRecordSize,
                    reinterpret_cast<char*>(r.data()));
        SchrijfRecord(image, rij + i, r);
    }
    uit.geschreven = aantal;
    // Nothing after the checks adds a refusal, so ok is set here.
    uit.ok = true;
    return uit;
}

// Works like WeigeringenTekst without the indentation: up to max lines, then one summary line when
// more were refused.
std::string PlakWeigeringenTekst(const std::vector<PlakWeigering>& weigeringen, std::size_t max) {
    std::string uit;
    for (std::size_t i = 0; i < weigeringen.size() && i < max; ++i) {
        uit.append(weigeringen[i].Tekst()).append("\n");
    }
    if (weigeringen.size() > max) {
        uit.append(MeerWeigeringenTekst(weigeringen.size(), max)).append("\n");
    }
    return uit;
}

}  // namespace eeprom
