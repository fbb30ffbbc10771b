#include "KanaalTabel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Vertaling.h"

namespace cli {
namespace {

// The grid's own two title rows: the header section over each column (empty where the
// section has no text) and the column title.
constexpr std::array<const char*, eeprom::kColumns> kSectie{
    "",
    VERTAALBAAR("KanaalTabel", "Frequentie"),
    "",
    "",
    "",
    "",
    VERTAALBAAR("KanaalTabel", "CTCSS"),
    "",
    VERTAALBAAR("KanaalTabel", "Tooncode"),
    "",
    VERTAALBAAR("KanaalTabel", "CTCSS"),
    "",
    VERTAALBAAR("KanaalTabel", "Scannen"),
    ""};
constexpr std::array<const char*, eeprom::kColumns> kTitel{
    VERTAALBAAR("KanaalTabel", "Kanaal"),    VERTAALBAAR("KanaalTabel", "TX freq."),
    VERTAALBAAR("KanaalTabel", "RX freq."),  VERTAALBAAR("KanaalTabel", "Squelch"),
    VERTAALBAAR("KanaalTabel", "Power"),     VERTAALBAAR("KanaalTabel", "Raster"),
    VERTAALBAAR("KanaalTabel", "TX"),        VERTAALBAAR("KanaalTabel", "RX"),
    VERTAALBAAR("KanaalTabel", "Standaard"), VERTAALBAAR("KanaalTabel", "Herhaal"),
    VERTAALBAAR("KanaalTabel", "TX"),        VERTAALBAAR("KanaalTabel", "RX"),
    VERTAALBAAR("KanaalTabel", "Toon"),      VERTAALBAAR("KanaalTabel", "Optie")};

// The titles in the user's language; an empty section stays empty.
std::array<std::string, eeprom::kColumns> VertaaldeTitels(
    const std::array<const char*, eeprom::kColumns>& titels) {
    std::array<std::string, eeprom::kColumns> uit;
    for (std::size_t c = 0; c < titels.size(); ++c) {
        if (titels[c][0] != '\0') uit[c] = vertaling::Vertaal("KanaalTabel", titels[c]);
    }
    return uit;
}

void Links(std::string& uit, std::string_view tekst, std::size_t breedte) {
    uit.append(tekst);
    if (tekst.size() < breedte) uit.append(breedte - tekst.size(), ' ');
}

void ZonderSpatiesAchteraan(std::string& regel) {
    const auto einde = regel.find_last_not_of(' ');
    regel.erase(einde == std::string::npos ? 0 : einde + 1);
}

}  // namespace

std::string TabelTekst(const std::vector<eeprom::ChannelRow>& rijen) {
    const std::array<std::string, eeprom::kColumns> sectie = VertaaldeTitels(kSectie);
    const std::array<std::string, eeprom::kColumns> titel = VertaaldeTitels(kTitel);
    // Each column as wide as its widest text; a section title runs on over its neighbours.
    std::array<std::size_t, eeprom::kColumns> breedte{};
    for (std::size_t c = 0; c < breedte.size(); ++c) breedte[c] = titel[c].size();
    for (const eeprom::ChannelRow& rij : rijen) {
        for (std::size_t c = 0; c < breedte.size(); ++c) {
            breedte[c] = std::max(breedte[c], rij[c].size());
        }
    }
    const std::string positieTitel = vertaling::Vertaal("KanaalTabel", "Positie");
    const std::size_t posBreedte = positieTitel.size();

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
            if (!sectie[c].empty()) {
                if (r.size() < begin)
                    r.append(begin - r.size(), ' ');
                else
                    r += ' ';
                r.append(sectie[c]);
            }
            begin += breedte[c];
        }
        uit.append(r).append("\n");
    }
    regel(positieTitel, false, [&](std::size_t c) -> std::string_view { return titel[c]; });
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        const std::string positie = std::to_string(i + 1);
        regel(positie, true, [&](std::size_t c) -> std::string_view { return rijen[i][c]; });
    }
    return uit;
}

}  // namespace cli
