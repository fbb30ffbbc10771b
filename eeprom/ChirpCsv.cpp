#include "ChirpCsv.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "AllesOfNiets.h"
#include "ChannelCodec.h"
#include "Csv.h"
#include "KanaalCel.h"
#include "TextUtil.h"
#include "ToonbareTekst.h"
#include "ValueTables.h"
#include "Vertaling.h"

namespace eeprom {
namespace {

// The columns, in the order the export writes them.
enum K : std::size_t {
    kLocation,
    kName,
    kFrequency,
    kDuplex,
    kOffset,
    kTone,
    kRToneFreq,
    kCToneFreq,
    kDtcsCode,
    kDtcsPolarity,
    kRxDtcsCode,
    kCrossMode,
    kMode,
    kTStep,
    kSkip,
    kPower,
    kComment,
    kUrcall,
    kRpt1call,
    kRpt2call,
    kDvcode,
    kAantalKolommen
};

const std::vector<std::string_view> kKolommen{
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

// Placeholders the tool writes in a column the row does not use.
constexpr std::string_view kToonOpvulling = "88.5";
constexpr std::string_view kDtcsOpvulling = "023";
constexpr std::string_view kPolariteitOpvulling = "NN";
constexpr std::string_view kCrossOpvulling = "Tone->Tone";

// Frequencies are counted in 10 Hz, the unit of the record's BCD digits.
constexpr long long kHoogsteFrequentie = 99999999;  // 999.99999 MHz
constexpr long long kStap5 = 500;                   // 5 kHz
constexpr long long kStap625 = 625;                 // 6.25 kHz

constexpr int kFrequentieKolom = 2;  // "RX freq.": read as a cell of the grid's frequency column
constexpr int kToonKolom = 10;       // "CTCSS-toon TX"

// The digits of a grid frequency text "ddd.ddddd" as a count of 10 Hz.
long long Tientallen(std::string_view tekst) {
    long long n = 0;
    for (const char c : tekst) {
        if (c != '.') n = n * 10 + (c - '0');
    }
    return n;
}

// The grid's frequency text of a count of 10 Hz (0 .. kHoogsteFrequentie).
std::string GridFrequentie(long long n) {
    std::string s = std::to_string(n);
    s.insert(0, 8 - s.size(), '0');
    s.insert(3, 1, '.');
    return s;
}

// Megahertz with six decimals, as the file has them: "145.625000".
std::string Megahertz(long long n) {
    std::string breuk = std::to_string(n % 100000);
    breuk.insert(0, 5 - breuk.size(), '0');
    return std::to_string(n / 100000) + "." + breuk + "0";
}

// A record's four BCD frequency bytes as a count of 10 Hz; nothing when a nibble is no digit.
std::optional<long long> BcdFrequentie(const std::uint8_t* b) {
    long long n = 0;
    for (int i = 0; i < 4; ++i) {
        for (const int nibble : {b[i] >> 4, b[i] & 0x0F}) {
            if (nibble > 9) return std::nullopt;
            n = n * 10 + nibble;
        }
    }
    return n;
}

bool IsGewist(const std::uint8_t* b) {
    return std::all_of(b, b + kRecordSize, [](std::uint8_t x) { return x == 0xFF; });
}

// The record an empty image holds: what an erased record starts from.
const std::uint8_t* LeegRecord() {
    static const Image leeg = [] {
        Image i{};
        MaakLeegImage(i, ImageKind::K8);
        return i;
    }();
    return leeg.data() + RecordOffset(1);
}

std::string Opsomming(const std::vector<std::string_view>& namen) {
    std::string uit;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (i == 0) {
            uit = namen[i];
        } else if (i + 1 < namen.size()) {
            uit.append(", ").append(namen[i]);
        } else {
            uit = vertaling::Vul(vertaling::Vertaal("ChirpCsv", "%1 en %2"),
                                 {uit, std::string(namen[i])});
        }
    }
    return uit;
}

// Watts of a cell such as "5.0W", "50W" or "2,5 W", in hundredths (a finer fraction is cut
// off, which never lifts the value over a whole number of watts); nothing for any other text,
// such as a level name.
std::optional<long long> HonderdstenWatt(std::string_view cel) {
    std::string_view t = Trim(cel);
    if (!t.empty() && (t.back() == 'W' || t.back() == 'w')) t = Trim(t.substr(0, t.size() - 1));
    long long geheel = 0;
    long long breuk = 0;
    int geheelCijfers = 0;
    int breukCijfers = 0;
    bool teken = false;
    for (const char c : t) {
        if (c >= '0' && c <= '9') {
            if (!teken) {
                if (++geheelCijfers > 6) return std::nullopt;
                geheel = geheel * 10 + (c - '0');
            } else if (++breukCijfers <= 2) {
                breuk = breuk * 10 + (c - '0');
            }
        } else if ((c == '.' || c == ',') && !teken) {
            teken = true;
        } else {
            return std::nullopt;
        }
    }
    if (geheelCijfers + breukCijfers == 0) return std::nullopt;
    if (breukCijfers == 1) breuk *= 10;
    return geheel * 100 + breuk;
}

// The header's column positions by name; -1 for a column the file lacks.
using Kop = std::array<int, kAantalKolommen>;

Kop LeesKop(const std::vector<std::string>& velden) {
    Kop kop;
    kop.fill(-1);
    for (std::size_t k = 0; k < kAantalKolommen; ++k) {
        for (std::size_t i = 0; i < velden.size(); ++i) {
            if (GelijkZonderHoofdletters(Trim(velden[i]), kKolommen[k])) {
                kop[k] = static_cast<int>(i);
                break;
            }
        }
    }
    return kop;
}

// A refusal of a whole line.
CsvWeigering RegelWeigering(int regel, std::string reden) {
    CsvWeigering w;
    w.regel = regel;
    w.reden = std::move(reden);
    return w;
}

bool IsLeeg(const CsvRecord& r) {
    return std::all_of(r.velden.begin(), r.velden.end(),
                       [](const std::string& v) { return Trim(v).empty(); });
}

// What a row asks of its record; each field is filled once its cells have been read.
struct Kanaal {
    long long rx = 0;
    long long tx = 0;
    std::string raster;  // the raster list's text
    bool ctcssTx = false;
    bool ctcssRx = false;
    std::optional<std::string> txToon;  // the CTCSS table's text; nothing keeps the record's
    std::optional<std::string> rxToon;
    std::optional<std::string> vermogen;  // the power list's text; nothing keeps the record's
};

// One row of the file being read: its cells by column, and its refusals.
class Rij {
public:
    Rij(const CsvRecord& rec, const Kop& kop, std::vector<CsvWeigering>& weigeringen)
        : rec_(rec), kop_(kop), weigeringen_(weigeringen), eerder_(weigeringen.size()) {}

    [[nodiscard]] bool HeeftKolom(K k) const { return kop_[k] >= 0; }

    [[nodiscard]] std::string_view Cel(K k) const { return Cel(rec_, kop_, k); }

    // The cell, blanks around it removed; empty when the row is shorter or the column missing.
    [[nodiscard]] static std::string_view Cel(const CsvRecord& rec, const Kop& kop, K k) {
        const int i = kop[k];
        if (i < 0 || static_cast<std::size_t>(i) >= rec.velden.size()) return {};
        return Trim(rec.velden[static_cast<std::size_t>(i)]);
    }

    void Weiger(K k, std::string reden) {
        if (kop_[k] < 0) {
            WeigerRij(vertaling::Vul(
                vertaling::Vertaal("ChirpCsv",
                                   "de kolom %1 ontbreekt, en deze regel heeft haar nodig"),
                {std::string(kKolommen[k])}));
        } else {
            weigeringen_.push_back(
                {rec_.regel, kop_[k] + 1, std::move(reden), std::string(kKolommen[k])});
        }
    }
    // The reason is a template: %1 the cell quoted, %2 and %3 the values given.
    void WeigerCel(K k, const std::string& reden, const std::string& waarde2 = {},
                   const std::string& waarde3 = {}) {
        Weiger(k, vertaling::Vul(reden, {AangehaaldeTekst(Cel(k)), waarde2, waarde3}));
    }
    void WeigerRij(std::string reden) {
        weigeringen_.push_back(RegelWeigering(rec_.regel, std::move(reden)));
    }

    // Whether this row has been refused anywhere.
    [[nodiscard]] bool Geweigerd() const { return weigeringen_.size() > eerder_; }

    [[nodiscard]] int Regel() const { return rec_.regel; }

    // The cell as a frequency in 10 Hz, read by the grid's frequency rules.
    std::optional<long long> Frequentie(K k) {
        const std::string_view cel = Cel(k);
        if (cel.empty()) {
            Weiger(k, vertaling::Vertaal("ChirpCsv", "is leeg: hier hoort een frequentie in MHz"));
            return std::nullopt;
        }
        const CelLezing l = LeesKanaalCel(kFrequentieKolom, cel, {});
        if (l.uitkomst == CelLezing::Uitkomst::Geweigerd) {
            Weiger(k, l.reden);
            return std::nullopt;
        }
        return Tientallen(l.tekst);
    }

    // The cell as a tone of the CTCSS table; the mode tells why it is needed.
    std::optional<std::string> Toon(K k, std::string_view modus) {
        const std::string_view cel = Cel(k);
        if (cel.empty()) {
            Weiger(k, vertaling::Vul(vertaling::Vertaal(
                                         "ChirpCsv", "is leeg: de toonmodus %1 gebruikt deze toon"),
                                     {std::string(modus)}));
            return std::nullopt;
        }
        // Read as the grid's tone cell, but "Geen" is no tone here: the mode switches one on.
        const std::string_view geen = CtcssTextOfTx(0xFF);
        const CelLezing l = LeesKanaalCel(kToonKolom, cel, {});
        if (l.uitkomst == CelLezing::Uitkomst::Geweigerd || l.tekst == geen) {
            std::vector<std::string_view> tonen = CtcssTexts();
            tonen.erase(std::remove(tonen.begin(), tonen.end(), geen), tonen.end());
            WeigerCel(k,
                      vertaling::Vertaal("ChirpCsv",
                                         "%1 is geen CTCSS-toon van de Korvain 9 (de toonmodus %2 "
                                         "gebruikt hem): %3"),
                      std::string(modus), Opsomming(tonen));
            return std::nullopt;
        }
        return l.tekst;
    }

private:
    const CsvRecord& rec_;
    const Kop& kop_;
    std::vector<CsvWeigering>& weigeringen_;
    std::size_t eerder_;
};

// Duplex and offset: the transmit frequency.
std::optional<long long> ZendFrequentie(Rij& rij, long long rx) {
    const std::string_view duplex = rij.Cel(kDuplex);
    std::optional<long long> tx;
    if (duplex.empty()) return rx;
    if (duplex == "+" || duplex == "-" || duplex == "split") {
        const std::optional<long long> offset = rij.Frequentie(kOffset);
        if (!offset) return std::nullopt;
        tx = duplex == "+" ? rx + *offset : duplex == "-" ? rx - *offset : *offset;
    } else if (duplex == "off") {
        rij.WeigerCel(kDuplex,
                      vertaling::Vertaal("ChirpCsv",
                                         "%1 (niet zenden) kan de Korvain 9 niet: elk kanaal "
                                         "heeft een zendfrequentie"));
        return std::nullopt;
    } else {
        rij.WeigerCel(
            kDuplex, vertaling::Vertaal("ChirpCsv", "%1 is geen duplex: leeg, +, -, split of off"));
        return std::nullopt;
    }
    if (*tx < 0 || *tx > kHoogsteFrequentie) {
        rij.Weiger(
            kOffset,
            vertaling::Vul(*tx < 0 ? vertaling::Vertaal(
                                         "ChirpCsv", "geeft met %1 de zendfrequentie onder 0 MHz")
                                   : vertaling::Vertaal("ChirpCsv",
                                                        "geeft met %1 de zendfrequentie boven "
                                                        "999.99999 MHz"),
                           {std::string(duplex)}));
        return std::nullopt;
    }
    return tx;
}

// The tone mode and its tones: the CTCSS switches and the tones they use.
void Tonen(Rij& rij, Kanaal& k) {
    const std::string_view modus = rij.Cel(kTone);
    auto zendToon = [&](std::string_view naam) {
        k.ctcssTx = true;
        k.txToon = rij.Toon(kRToneFreq, naam);
    };
    auto ontvangToon = [&](std::string_view naam) {
        k.ctcssRx = true;
        k.rxToon = rij.Toon(kCToneFreq, naam);
    };
    if (modus.empty()) return;
    if (modus == "Tone") {
        zendToon(modus);
    } else if (modus == "TSQL") {
        ontvangToon(modus);
        k.ctcssTx = true;
        k.txToon = k.rxToon;
    } else if (modus == "Cross") {
        // Files from before the cross mode column know one cross mode only: a tone each way.
        std::string_view cross = rij.Cel(kCrossMode);
        if (cross.empty()) cross = kCrossOpvulling;
        const std::string naam = "Cross " + std::string(cross);
        if (cross == "Tone->Tone") {
            zendToon(naam);
            ontvangToon(naam);
        } else if (cross == "->Tone") {
            ontvangToon(naam);
        } else if (cross == "Tone->") {
            zendToon(naam);
        } else {
            rij.WeigerCel(kCrossMode,
                          vertaling::Vertaal("ChirpCsv",
                                             "%1 kan de Korvain 9 niet: hij kent CTCSS, geen "
                                             "DTCS; alleen Tone->Tone, ->Tone en "
                                             "Tone-> gaan"));
        }
    } else if (modus == "DTCS" || modus == "DTCS-R") {
        rij.WeigerCel(
            kTone,
            vertaling::Vertaal("ChirpCsv", "%1 kan de Korvain 9 niet: hij kent CTCSS, geen DTCS"));
    } else if (modus == "TSQL-R") {
        rij.WeigerCel(kTone, vertaling::Vertaal(
                                 "ChirpCsv", "%1 (omgekeerde toonsquelch) kan de Korvain 9 niet"));
    } else {
        rij.WeigerCel(kTone,
                      vertaling::Vertaal("ChirpCsv",
                                         "%1 is geen toonmodus van de Korvain 9: leeg, Tone, TSQL "
                                         "of Cross"));
    }
}

// Mode and tuning step: the raster. Without the frequencies (refused already) only the cells
// themselves are checked.
void Raster(Rij& rij, Kanaal& k, bool metFrequenties) {
    const std::string_view mode = rij.Cel(kMode);
    std::string breedte;
    if (mode == "NFM") {
        breedte = "12,5";
    } else if (mode == "FM") {
        breedte = "20";
    } else {
        rij.WeigerCel(kMode,
                      vertaling::Vertaal("ChirpCsv",
                                         "%1 kan de Korvain 9 niet: alleen FM (raster 20) en NFM "
                                         "(raster 12,5)"));
        return;
    }
    std::optional<long long> stap;
    if (const std::string_view cel = rij.Cel(kTStep); !cel.empty()) {
        // Read as a frequency, kHz for MHz: 5 kHz gives the count 500000.
        const CelLezing l = LeesKanaalCel(kFrequentieKolom, cel, {});
        if (l.uitkomst == CelLezing::Uitkomst::Geweigerd) {
            rij.WeigerCel(kTStep, vertaling::Vertaal("ChirpCsv", "%1 is geen stap in kHz"));
            return;
        }
        const long long gelezen = Tientallen(l.tekst);
        if (gelezen == kStap5 * 1000) stap = kStap5;
        if (gelezen == kStap625 * 1000) stap = kStap625;
    }
    if (!metFrequenties) return;
    if (!stap) {
        // Any other step: the radio's step that fits both frequencies, 5 kHz first.
        for (const long long s : {kStap5, kStap625}) {
            if (k.rx % s == 0 && k.tx % s == 0) {
                stap = s;
                break;
            }
        }
    }
    if (!stap) {
        rij.Weiger(
            rij.HeeftKolom(kTStep) ? kTStep : kFrequency,
            vertaling::Vul(vertaling::Vertaal("ChirpCsv",
                                              "de frequenties %1 en %2 MHz liggen niet samen op "
                                              "een raster van 5 of 6,25 kHz"),
                           {Megahertz(k.rx), Megahertz(k.tx)}));
        return;
    }
    k.raster = breedte + (*stap == kStap5 ? "(5)" : "(6,25)");
}

// Power: the highest level not above the value asked.
void Vermogen(Rij& rij, Kanaal& k) {
    const std::string_view cel = rij.Cel(kPower);
    if (cel.empty()) return;
    const std::optional<long long> honderdsten = HonderdstenWatt(cel);
    if (!honderdsten) {
        rij.WeigerCel(kPower,
                      vertaling::Vertaal("ChirpCsv", "%1 is geen vermogen in watt, zoals 5.0W"));
        return;
    }
    for (const ListEntry& e : PowerList()) {
        if (std::stoll(std::string(e.text)) * 100 <= *honderdsten) k.vermogen = std::string(e.text);
    }
    if (!k.vermogen) {
        rij.WeigerCel(kPower,
                      vertaling::Vertaal("ChirpCsv",
                                         "%1 is minder dan 1 W, het laagste vermogen van de "
                                         "Korvain 9"));
    }
}

// Reads the row's cells; nothing when any is refused.
std::optional<Kanaal> LeesKanaal(Rij& rij) {
    Kanaal k;
    std::optional<long long> rx = rij.Frequentie(kFrequency);
    if (rx == 0) {
        // A record receiving on 0 MHz is how the table marks a position without a channel: it
        // would count as written, yet the editor, the export and the radio see nothing there.
        rij.WeigerCel(kFrequency,
                      vertaling::Vertaal("ChirpCsv",
                                         "%1 is 0 MHz: dat is geen kanaal maar een lege "
                                         "positie"));
        rx.reset();
    }
    const std::optional<long long> tx = rx ? ZendFrequentie(rij, *rx) : std::nullopt;
    Tonen(rij, k);
    if (rx && tx) {
        k.rx = *rx;
        k.tx = *tx;
    }
    Raster(rij, k, rx && tx);
    Vermogen(rij, k);
    if (rij.Geweigerd()) return std::nullopt;
    return k;
}

void SchrijfKanaal(Image& image, int positie, const Kanaal& k) {
    std::uint8_t* b = image.data() + RecordOffset(positie);
    // A record that held no channel (erased, or an empty image's with receive frequency 0)
    // takes its position as channel number; a channel keeps the number it had.
    const bool gewist = IsGewist(b);
    const bool geenKanaal = gewist || BcdFrequentie(b + rec::kRxFreq) == 0;
    if (gewist) std::copy(LeegRecord(), LeegRecord() + kRecordSize, b);
    if (geenKanaal) SchrijfKanaalVeld(image, 0, positie, std::to_string(positie));
    SchrijfKanaalVeld(image, 1, positie, GridFrequentie(k.tx));
    SchrijfKanaalVeld(image, 2, positie, GridFrequentie(k.rx));
    SchrijfKanaalVeld(image, 5, positie, k.raster);
    SchrijfKanaalVeld(image, 6, positie, k.ctcssTx ? kJa : kNee);
    SchrijfKanaalVeld(image, 7, positie, k.ctcssRx ? kJa : kNee);
    if (k.txToon) SchrijfKanaalVeld(image, 10, positie, *k.txToon);
    if (k.rxToon) SchrijfKanaalVeld(image, 11, positie, *k.rxToon);
    if (k.vermogen) SchrijfKanaalVeld(image, 4, positie, *k.vermogen);
}

// A Location cell: a whole number from 0; nothing for anything else.
std::optional<int> LeesLocation(std::string_view cel) {
    if (cel.empty() || cel.size() > 6) return std::nullopt;
    int n = 0;
    for (const char c : cel) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// A count in the template for one or for more (%1 the number).
std::string Meervoud(int n, const std::string& een, const std::string& meer) {
    return vertaling::Vul(n == 1 ? een : meer, {std::to_string(n)});
}

}  // namespace

bool IsChirpCsv(std::string_view csv) {
    // Only the header line matters; the rest of the file need not be read for it.
    if (csv.substr(0, kUtf8Bom.size()) == kUtf8Bom) csv.remove_prefix(kUtf8Bom.size());
    const std::size_t begin = std::min(csv.find_first_not_of("\r\n"), csv.size());
    const CsvInhoud inhoud = LeesCsv(csv.substr(begin, csv.find_first_of("\r\n", begin) - begin));
    if (inhoud.records.empty()) return false;
    const Kop kop = LeesKop(inhoud.records.front().velden);
    return kop[kLocation] >= 0 && kop[kFrequency] >= 0;
}

ChirpInvoerUitkomst SchrijfChirpCsv(Image& image, ImageKind soort, std::string_view csv,
                                    int vanaf) {
    ChirpInvoerUitkomst uit;
    const CsvInhoud inhoud = LeesCsv(csv);
    if (inhoud.records.empty()) {
        uit.weigeringen.push_back(
            inhoud.fout.empty()
                ? RegelWeigering(1, vertaling::Vertaal("ChirpCsv", "het bestand is leeg"))
                : RegelWeigering(inhoud.foutRegel, inhoud.fout));
        return uit;
    }
    const CsvRecord& kopRecord = inhoud.records.front();
    const Kop kop = LeesKop(kopRecord.velden);
    std::vector<std::string_view> ontbreekt;
    for (const K k : {kLocation, kFrequency, kMode}) {
        if (kop[k] < 0 && !(k == kLocation && vanaf > 0)) ontbreekt.push_back(kKolommen[k]);
    }
    if (!ontbreekt.empty()) {
        uit.weigeringen.push_back(RegelWeigering(
            kopRecord.regel,
            vertaling::Vul(
                vertaling::Vertaal("ChirpCsv",
                                   "de kopregel mist %1 (de kolommen worden op naam gezocht)"),
                {Opsomming(ontbreekt)})));
        return uit;
    }

    std::vector<const CsvRecord*> rijen;
    for (std::size_t i = 1; i < inhoud.records.size(); ++i) {
        if (!IsLeeg(inhoud.records[i])) rijen.push_back(&inhoud.records[i]);
    }
    uit.gelezen = static_cast<int>(rijen.size());

    // Locations first: a file that holds a 0 numbers from 0, and all its rows move one on.
    std::vector<std::optional<int>> locaties;
    for (const CsvRecord* r : rijen) {
        locaties.push_back(vanaf > 0 ? std::nullopt : LeesLocation(Rij::Cel(*r, kop, kLocation)));
        if (locaties.back() == 0) uit.vanNul = true;
    }

    Image kopie = image;
    const int posities = ChannelCount(soort);
    std::map<int, int> gezien;  // position -> the line it came from
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        Rij rij(*rijen[i], kop, uit.weigeringen);
        if (!rij.Cel(kName).empty()) ++uit.namenWeg;
        int positie = 0;
        if (vanaf > 0) {
            positie = vanaf + static_cast<int>(i);
            if (positie > posities) {
                rij.WeigerRij(vertaling::Vul(
                    vertaling::Vertaal("ChirpCsv", "positie %1 valt buiten de tabel (1 tot %2)"),
                    {std::to_string(positie), std::to_string(posities)}));
            }
        } else if (!locaties[i]) {
            rij.WeigerCel(
                kLocation,
                vertaling::Vertaal("ChirpCsv", "%1 is geen Location: een geheel getal vanaf 0"));
        } else {
            positie = *locaties[i] + (uit.vanNul ? 1 : 0);
            if (positie < 1 || positie > posities) {
                rij.Weiger(kLocation,
                           vertaling::Vul(
                               vertaling::Vertaal("ChirpCsv",
                                                  "Location %1 is positie %2, buiten de tabel (1 "
                                                  "tot %3)"),
                               {std::to_string(*locaties[i]), std::to_string(positie),
                                std::to_string(posities)}));
            } else if (const auto eerder = gezien.find(positie); eerder != gezien.end()) {
                rij.Weiger(kLocation,
                           vertaling::Vul(
                               vertaling::Vertaal("ChirpCsv", "positie %1 staat al op regel %2"),
                               {std::to_string(positie), std::to_string(eerder->second)}));
            } else {
                gezien.emplace(positie, rij.Regel());
            }
        }
        // LeesKanaal answers nothing when anything of the row, its position too, was refused.
        if (const std::optional<Kanaal> k = LeesKanaal(rij)) {
            SchrijfKanaal(kopie, positie, *k);
            ++uit.geschreven;
        }
    }
    if (!inhoud.fout.empty())
        uit.weigeringen.push_back(RegelWeigering(inhoud.foutRegel, inhoud.fout));
    return RondAf(image, kopie, std::move(uit));
}

std::string ChirpSamenvatting(const ChirpInvoerUitkomst& u) {
    const std::string regels = Meervoud(u.gelezen, vertaling::Vertaal("ChirpCsv", "%1 regel"),
                                        vertaling::Vertaal("ChirpCsv", "%1 regels"));
    if (!u.ok) {
        return vertaling::Vul(
            vertaling::Vertaal("ChirpCsv", "%1 gelezen, %2; er is niets geschreven"),
            {regels, AantalWeigeringenTekst(u.weigeringen.size())});
    }
    std::string uit =
        vertaling::Vul(vertaling::Vertaal("ChirpCsv", "%1 gelezen, %2 geschreven"),
                       {regels, Meervoud(u.geschreven, vertaling::Vertaal("ChirpCsv", "%1 kanaal"),
                                         vertaling::Vertaal("ChirpCsv", "%1 kanalen"))});
    if (u.namenWeg > 0) {
        uit = vertaling::Vul(
            vertaling::Vertaal("ChirpCsv", "%1, %2 niet overgenomen (de radio heeft geen namen)"),
            {uit, Meervoud(u.namenWeg, vertaling::Vertaal("ChirpCsv", "%1 naam"),
                           vertaling::Vertaal("ChirpCsv", "%1 namen"))});
    }
    if (u.vanNul) {
        uit = vertaling::Vul(
            vertaling::Vertaal("ChirpCsv",
                               "%1; het bestand nummert vanaf 0, dus staat elke regel een "
                               "positie verder (Location 0 is positie 1)"),
            {uit});
    }
    return uit;
}

ChirpUitvoer ChirpCsv(const Image& image, ImageKind soort, CsvVorm vorm) {
    const bool rekenblad = vorm == CsvVorm::Rekenblad;
    const char scheiding = rekenblad ? ';' : ',';
    ChirpUitvoer uit;
    if (rekenblad) uit.csv += kUtf8Bom;
    uit.csv += CsvRegel({kKolommen.begin(), kKolommen.end()}, scheiding);
    auto getal = [rekenblad](std::string t) {
        if (rekenblad) std::replace(t.begin(), t.end(), '.', ',');
        return t;
    };

    std::vector<std::string> velden(kAantalKolommen);
    for (int p = 1; p <= ChannelCount(soort); ++p) {
        const std::uint8_t* b = image.data() + RecordOffset(p);
        if (IsGewist(b)) continue;
        const std::optional<long long> tx = BcdFrequentie(b + rec::kTxFreq);
        const std::optional<long long> rx = BcdFrequentie(b + rec::kRxFreq);
        auto overslaan = [&](const std::string& reden) {
            uit.overgeslagen.push_back(vertaling::Vul(
                vertaling::Vertaal("ChirpCsv", "positie %1: %2"), {std::to_string(p), reden}));
        };
        if (rx == 0) continue;  // no channel: the slot of an empty image
        if (!tx || !rx) {
            overslaan(vertaling::Vertaal(
                "ChirpCsv", "een frequentie heeft een cijfer dat geen cijfer 0 tot 9 is"));
            continue;
        }
        const int raster = b[rec::kRaster] >> 4;
        if (RasterList().TextOfCode(static_cast<std::uint8_t>(raster)).empty()) {
            overslaan(vertaling::Vul(
                vertaling::Vertaal("ChirpCsv", "de rastercode %1 staat niet in de lijst"),
                {std::to_string(raster)}));
            continue;
        }
        const int zend = b[rec::kCtcssSwitch] >> 4;
        const int ontvang = b[rec::kCtcssSwitch] & 0x0F;
        if (zend > 1 || ontvang > 1) {
            overslaan(
                vertaling::Vertaal("ChirpCsv", "een CTCSS-schakelaar staat niet op Ja of Nee"));
            continue;
        }
        const std::string_view txToon = CtcssTextOfTx(b[rec::kCtcssTxTone]);
        const std::string_view rxToon = CtcssTextOfRx(b[rec::kCtcssRxTone]);
        const std::string_view geen = CtcssTextOfTx(0xFF);
        if ((zend == 1 && (txToon.empty() || txToon == geen)) ||
            (ontvang == 1 && (rxToon.empty() || rxToon == geen))) {
            overslaan(vertaling::Vertaal("ChirpCsv", "CTCSS staat aan zonder toon uit de lijst"));
            continue;
        }

        std::fill(velden.begin(), velden.end(), std::string());
        velden[kLocation] = std::to_string(p);
        velden[kFrequency] = getal(Megahertz(*rx));
        velden[kDuplex] = *tx == *rx ? "" : *tx > *rx ? "+" : "-";
        velden[kOffset] = getal(Megahertz(*tx > *rx ? *tx - *rx : *rx - *tx));
        velden[kRToneFreq] = getal(std::string(kToonOpvulling));
        velden[kCToneFreq] = getal(std::string(kToonOpvulling));
        velden[kCrossMode] = kCrossOpvulling;
        if (zend == 1 && ontvang == 0) {
            velden[kTone] = "Tone";
            velden[kRToneFreq] = getal(std::string(txToon));
        } else if (zend == 1 && txToon == rxToon) {
            velden[kTone] = "TSQL";
            velden[kCToneFreq] = getal(std::string(rxToon));
        } else if (zend == 1) {
            velden[kTone] = "Cross";
            velden[kRToneFreq] = getal(std::string(txToon));
            velden[kCToneFreq] = getal(std::string(rxToon));
        } else if (ontvang == 1) {
            velden[kTone] = "Cross";
            velden[kCrossMode] = "->Tone";
            velden[kCToneFreq] = getal(std::string(rxToon));
        }
        velden[kDtcsCode] = kDtcsOpvulling;
        velden[kDtcsPolarity] = kPolariteitOpvulling;
        velden[kRxDtcsCode] = kDtcsOpvulling;
        // Raster codes: bit 0 the 12,5 kHz channel, bit 1 the 6,25 kHz step.
        velden[kMode] = (raster & 1) != 0 ? "NFM" : "FM";
        velden[kTStep] = getal((raster & 2) != 0 ? "6.25" : "5.00");
        const std::string_view watt = PowerList().TextOfCode(b[rec::kSquelchPower] & 0x0F);
        if (!watt.empty())
            velden[kPower] = getal(std::string(watt) + (watt.size() == 1 ? ".0W" : "W"));
        uit.csv += CsvRegel(velden, scheiding);
        ++uit.rijen;
    }
    return uit;
}

}  // namespace eeprom
