/*
 * Turns decoded channel rows into CSV text and reads such text back into an image. TabelCsv writes
 * the kNamen header and then one record per row, numbered from 1. SchrijfCsv checks the header,
 * then each line's field count, position and uniqueness. It lets LeesRijIn read the cells into a
 * copy of the image and hands the original, the copy and all refusals to RondAf. The remaining
 * functions turn refusals and counts into translated sentences.
 */
#include "KanaalCsv.h"

#include <algorithm>
#include <map>
#include <utility>

#include "AllesOfNiets.h"
#include "Csv.h"
#include "KanaalCel.h"
#include "TextUtil.h"
#include "ToonbareTekst.h"
#include "Vertaling.h"

namespace eeprom {
namespace {

// Index 0 is the position. Channel column c sits at index c + 1, and a 1-based file column k at
// index k - 1, so file column 5 is kNamen[4], "Squelch".
constexpr std::array<std::string_view, kColumns + 1> kNamen{
    "Positie",          "Kanaal",
    "TX freq.",         "RX freq.",
    "Squelch",          "Power",
    "Raster",           "CTCSS TX",
    "CTCSS RX",         "Tooncode Standaard",
    "Tooncode Herhaal", "CTCSS-toon TX",
    "CTCSS-toon RX",    "Scannen Toon",
    "Scannen Optie"};

// Channel columns whose texts are decimal numbers: a Dutch spreadsheet reads them with a
// decimal comma.
bool IsGetalKolom(std::size_t c) {
    // These sit at kNamen indexes 2, 3, 11 and 12: the two frequencies and the two CTCSS tones.
    return c == 1 || c == 2 || c == 10 || c == 11;
}

// Joins the names with no quoting, and is used only for the message that shows the header a
// refused file should have had.
std::string Kop(char scheiding) {
    std::string uit;
    for (const std::string_view n : kNamen) {
        if (!uit.empty()) uit += scheiding;
        uit += n;
    }
    return uit;
}

// The fields without the empty ones after the first n: a spreadsheet whose used range is
// wider than the table writes empty columns after it.
std::vector<std::string> ZonderLegeStaart(std::vector<std::string> velden, std::size_t n) {
    while (velden.size() > n && velden.back().empty()) velden.pop_back();
    // Empty fields inside the first n stay: with n 15, a row of 17 fields ending in two empty ones
    // becomes 15, but a row of 12 stays 12.
    return velden;
}

bool IsLeeg(const CsvRecord& r) {
    return std::all_of(r.velden.begin(), r.velden.end(),
                       [](const std::string& v) { return v.empty(); });
}

}  // namespace

// At most six characters after trimming keeps p below 1,000,000, far from int overflow. Any
// non-digit gives 0, so " 007 " gives 7 while "+3" and "1 2" give 0.
int LeesPositie(std::string_view tekst) {
    tekst = Trim(tekst);
    if (tekst.empty() || tekst.size() > 6) return 0;
    int p = 0;
    for (const char c : tekst) {
        if (c < '0' || c > '9') return 0;
        p = p * 10 + (c - '0');
    }
    return p;
}

const std::array<std::string_view, kColumns + 1>& KolomNamen() {
    return kNamen;
}

// Unsigned wraparound sends c = -1 to index 0, "Positie"; any index past the array makes at()
// throw std::out_of_range.
std::string_view KanaalKolomNaam(int c) {
    return kNamen.at(static_cast<std::size_t>(c) + 1);
}

std::vector<ChannelRow> DecodeerTabel(const Image& image, ImageKind soort) {
    const int n = ChannelCount(soort);
    std::vector<ChannelRow> rijen;
    rijen.reserve(static_cast<std::size_t>(n));
    for (int p = 1; p <= n; ++p) rijen.push_back(DecodeerKanaal(image, p));
    return rijen;
}

std::string TabelCsv(const std::vector<ChannelRow>& rijen, CsvVorm vorm) {
    const bool rekenblad = vorm == CsvVorm::Rekenblad;
    const char scheiding = rekenblad ? ';' : ',';
    std::string uit;
    if (rekenblad) uit += kUtf8Bom;
    uit += CsvRegel({kNamen.begin(), kNamen.end()}, scheiding);
    // One vector is reused for every row, and each of its fields is overwritten per row, so
    // nothing carries over from the row before.
    std::vector<std::string> velden(kColumns + 1);
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        velden[0] = std::to_string(i + 1);
        for (std::size_t c = 0; c < kColumns; ++c) {
            velden[c + 1] = rijen[i][c];
            // Only the spreadsheet form swaps the dot, so "145.500" becomes "145,500".
            if (rekenblad && IsGetalKolom(c)) {
                std::replace(velden[c + 1].begin(), velden[c + 1].end(), '.', ',');
            }
        }
        uit += CsvRegel(velden, scheiding);
    }
    return uit;
}

std::string CsvWeigering::Tekst() const {
    if (kolom <= 0) {
        return vertaling::Vul(vertaling::Vertaal("KanaalCsv", "regel %1: %2"),
                              {std::to_string(regel), reden});
    }
    // The column's name is the file's own, as its header has it.
    const std::string_view naam =
        kolomNaam.empty() ? kNamen[static_cast<std::size_t>(kolom - 1)] : kolomNaam;
    return vertaling::Vul(vertaling::Vertaal("KanaalCsv", "regel %1, kolom %2 (%3): %4"),
                          {std::to_string(regel), std::to_string(kolom), std::string(naam), reden});
}

CsvInvoerUitkomst SchrijfCsv(Image& image, ImageKind soort, std::string_view csv) {
    CsvInvoerUitkomst uit;
    auto weiger = [&uit](int regel, int kolom, std::string reden) {
        uit.weigeringen.push_back({regel, kolom, std::move(reden), {}});
    };

    const CsvInhoud inhoud = LeesCsv(csv);
    const std::vector<std::string> kop(kNamen.begin(), kNamen.end());
    // After its empty trailing fields are dropped, the header must equal the names exactly; any
    // other text refuses the whole file before a single row is read.
    if (inhoud.records.empty() ||
        ZonderLegeStaart(inhoud.records.front().velden, kop.size()) != kop) {
        // With no records at all, LeesCsv's parse error is reported. Otherwise the message shows
        // the expected header with the file's own separator, a tab being shown as a comma.
        if (!inhoud.fout.empty() && inhoud.records.empty()) {
            weiger(inhoud.foutRegel, 0, inhoud.fout);
        } else {
            weiger(inhoud.records.empty() ? 1 : inhoud.records.front().regel, 0,
                   vertaling::Vul(vertaling::Vertaal("KanaalCsv",
                                                     "de kopregel moet precies zijn: %1 (met een "
                                                     "komma, puntkomma of tab tussen de namen)"),
                                  {Kop(inhoud.scheiding == '\t' ? ',' : inhoud.scheiding)}));
        }
        return uit;
    }

    // Every cell goes into a copy first; the image changes only when all were taken.
    Image kopie = image;
    const int posities = ChannelCount(soort);
    std::map<int, int> gezien;  // position -> the line it was on
    // Record 0 is the header. The first failing check of a row refuses that row whole, and its
    // cells are not read.
    for (std::size_t i = 1; i < inhoud.records.size(); ++i) {
        const CsvRecord& rec = inhoud.records[i];
        if (IsLeeg(rec)) continue;  // a spreadsheet's empty row
        const std::vector<std::string> velden = ZonderLegeStaart(rec.velden, kop.size());
        if (velden.size() != kop.size()) {
            weiger(
                rec.regel, 0,
                vertaling::Vul(vertaling::Vertaal("KanaalCsv", "%1 velden verwacht, %2 gevonden"),
                               {std::to_string(kop.size()), std::to_string(velden.size())}));
            continue;
        }
        const int positie = LeesPositie(velden[0]);
        if (positie < 1 || positie > posities) {
            weiger(
                rec.regel, 1,
                vertaling::Vul(vertaling::Vertaal("KanaalCsv", "%1 is geen positie van 1 tot %2"),
                               {AangehaaldeTekst(velden[0]), std::to_string(posities)}));
            continue;
        }
        // A refused row never enters gezien, so the message names the line that first held the
        // position.
        if (const auto eerder = gezien.find(positie); eerder != gezien.end()) {
            weiger(
                rec.regel, 1,
                vertaling::Vul(vertaling::Vertaal("KanaalCsv", "positie %1 staat al op regel %2"),
                               {std::to_string(positie), std::to_string(eerder->second)}));
            continue;
        }
        gezien.emplace(positie, rec.regel);

        // The first field is the position: the channel columns follow it.
        std::vector<int> kolommen(velden.size());
        // Field k goes to channel column k - 1, so the position field gets -1.
        for (std::size_t k = 0; k < kolommen.size(); ++k) kolommen[k] = static_cast<int>(k) - 1;
        uit.geschreven += LeesRijIn(kopie, positie, kolommen, velden,
                                    [&](std::size_t veld, const std::string& reden) {
                                        // Adds one to the 0-based field index to give the file's
                                        // 1-based column.
                                        weiger(rec.regel, static_cast<int>(veld) + 1, reden);
                                    });
    }
    if (!inhoud.fout.empty()) weiger(inhoud.foutRegel, 0, inhoud.fout);
    return RondAf(image, kopie, std::move(uit));
}

std::string AantalCellenTekst(int geschreven) {
    return vertaling::Vul(geschreven == 1 ? vertaling::Vertaal("KanaalCsv", "%1 cel gewijzigd")
                                          : vertaling::Vertaal("KanaalCsv", "%1 cellen gewijzigd"),
                          {std::to_string(geschreven)});
}

std::string AantalWeigeringenTekst(std::size_t n) {
    return vertaling::Vul(n == 1 ? vertaling::Vertaal("KanaalCsv", "%1 weigering")
                                 : vertaling::Vertaal("KanaalCsv", "%1 weigeringen"),
                          {std::to_string(n)});
}

// The count shown is the difference, so getoond must not exceed totaal: 45 and 20 give 25.
std::string MeerWeigeringenTekst(std::size_t totaal, std::size_t getoond) {
    return vertaling::Vul(vertaling::Vertaal("KanaalCsv", "en nog %1, %2 in totaal"),
                          {AantalWeigeringenTekst(totaal - getoond), std::to_string(totaal)});
}

std::string WeigeringenTekst(const std::vector<CsvWeigering>& weigeringen,
                             std::string_view inspringing, std::size_t max) {
    std::string uit;
    for (std::size_t i = 0; i < weigeringen.size() && i < max; ++i) {
        uit.append(inspringing).append(weigeringen[i].Tekst()).append("\n");
    }
    // Added only when something was left out; with max 0 it is the only line.
    if (weigeringen.size() > max) {
        uit.append(inspringing).append(MeerWeigeringenTekst(weigeringen.size(), max)).append("\n");
    }
    return uit;
}

}  // namespace eeprom
