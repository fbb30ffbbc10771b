#include "KanaalTabel.h"

#include <algorithm>

#include "Csv.h"
#include "Json.h"

namespace cli {
namespace {

constexpr std::array<std::string_view, eeprom::kColumns + 1> kNamen{
    "Positie",          "Kanaal",
    "TX freq.",         "RX freq.",
    "Squelch",          "Power",
    "Raster",           "CTCSS TX",
    "CTCSS RX",         "Tooncode Standaard",
    "Tooncode Herhaal", "CTCSS-toon TX",
    "CTCSS-toon RX",    "Scannen Toon",
    "Scannen Optie"};

// The grid's own two title rows: the header section over each column (empty where the
// section has no text) and the column title.
constexpr std::array<std::string_view, eeprom::kColumns> kSectie{
    "", "Frequentie", "", "", "", "", "CTCSS", "", "Tooncode", "", "CTCSS", "", "Scannen", ""};
constexpr std::array<std::string_view, eeprom::kColumns> kTitel{
    "Kanaal", "TX freq.",  "RX freq.", "Squelch", "Power", "Raster", "TX",
    "RX",     "Standaard", "Herhaal",  "TX",      "RX",    "Toon",   "Optie"};

constexpr std::string_view kPositieTitel = "Positie";

void Links(std::string& uit, std::string_view tekst, std::size_t breedte) {
    uit.append(tekst);
    if (tekst.size() < breedte) uit.append(breedte - tekst.size(), ' ');
}

void ZonderSpatiesAchteraan(std::string& regel) {
    const auto einde = regel.find_last_not_of(' ');
    regel.erase(einde == std::string::npos ? 0 : einde + 1);
}

}  // namespace

const std::array<std::string_view, eeprom::kColumns + 1>& KolomNamen() {
    return kNamen;
}

std::string_view KanaalKolomNaam(int c) {
    return kNamen.at(static_cast<std::size_t>(c) + 1);
}

std::vector<eeprom::ChannelRow> DecodeerTabel(const eeprom::Image& image, eeprom::ImageKind soort) {
    const int n = eeprom::ChannelCount(soort);
    std::vector<eeprom::ChannelRow> rijen;
    rijen.reserve(static_cast<std::size_t>(n));
    for (int p = 1; p <= n; ++p) rijen.push_back(eeprom::DecodeerKanaal(image, p));
    return rijen;
}

std::string TabelTekst(const std::vector<eeprom::ChannelRow>& rijen) {
    // Each column as wide as its widest text; a section title runs on over its neighbours.
    std::array<std::size_t, eeprom::kColumns> breedte{};
    for (std::size_t c = 0; c < breedte.size(); ++c) breedte[c] = kTitel[c].size();
    for (const eeprom::ChannelRow& rij : rijen) {
        for (std::size_t c = 0; c < breedte.size(); ++c) {
            breedte[c] = std::max(breedte[c], rij[c].size());
        }
    }
    const std::size_t posBreedte = kPositieTitel.size();

    std::string uit;
    uit.reserve((rijen.size() + 2) * 120);
    auto regel = [&](std::string_view eerste, bool rechts, auto&& cel) {
        std::string r;
        if (rechts && eerste.size() < posBreedte) r.append(posBreedte - eerste.size(), ' ');
        Links(r, eerste, rechts ? 0 : posBreedte);
        for (std::size_t c = 0; c < breedte.size(); ++c) {
            r.append("  ");
            Links(r, cel(c), breedte[c]);
        }
        ZonderSpatiesAchteraan(r);
        uit.append(r).append("\n");
    };
    // The section line: each section's text starts over its first column; one that is
    // wider than that column runs on over the next, which has no section of its own.
    {
        std::string r;
        std::size_t begin = posBreedte;
        for (std::size_t c = 0; c < breedte.size(); ++c) {
            begin += 2;
            if (!kSectie[c].empty()) {
                if (r.size() < begin)
                    r.append(begin - r.size(), ' ');
                else
                    r += ' ';
                r.append(kSectie[c]);
            }
            begin += breedte[c];
        }
        uit.append(r).append("\n");
    }
    regel(kPositieTitel, false, [](std::size_t c) { return kTitel[c]; });
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        const std::string positie = std::to_string(i + 1);
        regel(positie, true, [&](std::size_t c) -> std::string_view { return rijen[i][c]; });
    }
    return uit;
}

std::string TabelJson(const std::vector<eeprom::ChannelRow>& rijen) {
    std::vector<std::string> objecten;
    objecten.reserve(rijen.size());
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        std::string o = "{" + JsonTekst(kNamen[0]) + ": " + std::to_string(i + 1);
        for (std::size_t c = 0; c < eeprom::kColumns; ++c) {
            o += ", " + JsonTekst(kNamen[c + 1]) + ": " + JsonTekst(rijen[i][c]);
        }
        o += '}';
        objecten.push_back(std::move(o));
    }
    return JsonLijst(objecten);
}

std::string TabelCsv(const std::vector<eeprom::ChannelRow>& rijen) {
    std::string uit = CsvRegel({kNamen.begin(), kNamen.end()});
    std::vector<std::string> velden(eeprom::kColumns + 1);
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        velden[0] = std::to_string(i + 1);
        std::copy(rijen[i].begin(), rijen[i].end(), velden.begin() + 1);
        uit += CsvRegel(velden);
    }
    return uit;
}

}  // namespace cli
