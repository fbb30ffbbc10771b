/*
 * Compares two EEPROM images. A byte-by-byte pass yields the differing addresses in increasing
 * order. VergelijkImages uses that list to decide whether the settings and which channel records
 * need decoding at all. It then reports each field whose shown text differs and marks that field's
 * bits per byte, and last reports every byte with a differing bit that no reported field covers.
 * The text functions render the results through translated templates.
 */
#include "Vergelijking.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "ChannelCodec.h"
#include "InstellingVelden.h"
#include "KanaalCsv.h"
#include "ListingTekst.h"
#include "SettingsMap.h"
#include "Vertaling.h"

namespace listing {
namespace {

using Bits = eeprom::VeldBits;
using Ligging = std::vector<Bits>;

// Where each channel column is decoded from, relative to the record.
const std::array<Ligging, eeprom::kColumns>& KanaalLiggingen() {
    namespace r = eeprom::rec;
    // One entry per channel column, in column order: byte offsets within the record with the bits
    // each contributes. For example, column 0 takes the low nibble of kChannel plus the whole next
    // byte. A bit left out of every entry can only ever show up as an address difference.
    static const std::array<Ligging, eeprom::kColumns> tabel{{
        {{r::kChannel, 0x0F}, {r::kChannel + 1, 0xFF}},
        {{r::kTxFreq, 0xFF},
         {r::kTxFreq + 1, 0xFF},
         {r::kTxFreq + 2, 0xFF},
         {r::kTxFreq + 3, 0xFF}},
        {{r::kRxFreq, 0xFF},
         {r::kRxFreq + 1, 0xFF},
         {r::kRxFreq + 2, 0xFF},
         {r::kRxFreq + 3, 0xFF}},
        {{r::kSquelchPower, 0xF0}},
        {{r::kSquelchPower, 0x0F}},
        {{r::kRaster, 0xF0}},
        {{r::kCtcssSwitch, 0xF0}},
        {{r::kCtcssSwitch, 0x0F}},
        {{r::kToneCode, 0xF0}},
        {{r::kToneCode, 0x0F}},
        {{r::kCtcssTxTone, 0xFF}},
        {{r::kCtcssRxTone, 0xFF}},
        {{r::kScan, 0xF0}},
        {{r::kScan, 0x0F}},
    }};
    return tabel;
}

// Four chars hold two upper-case hex digits and the terminator, so 0x0A prints as "0A".
std::string Hex2(std::uint8_t b) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02X", b);
    return buf;
}

// Any kind other than K8 is named "2K".
std::string_view SoortNaam(eeprom::ImageKind soort) {
    return soort == eeprom::ImageKind::K8 ? "8K" : "2K";
}

std::string AdresRegel(std::size_t adres, const std::string& a, const std::string& b) {
    return vertaling::Vul(vertaling::Vertaal("Vergelijking", "adres %1: %2 -> %3"),
                          {AdresNaam(adres), a, b});
}

// Every address below n where the bytes differ, in increasing order.
std::vector<AdresVerschil> VerschillendeBytes(const std::uint8_t* a, const std::uint8_t* b,
                                              std::size_t n) {
    // A single forward scan, so the result is in increasing address order; both arrays must hold
    // at least n bytes.
    std::vector<AdresVerschil> uit;
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) uit.push_back({i, a[i], b[i]});
    }
    return uit;
}

}  // namespace

std::string AdresNaam(std::size_t adres) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04zX", adres);
    return buf;
}

std::vector<AdresVerschil> VerschillendeAdressen(const eeprom::Image& a, const eeprom::Image& b,
                                                 std::size_t lengte) {
    // The length is capped by a's size, so lengte may exceed the image.
    return VerschillendeBytes(a.data(), b.data(), std::min(lengte, a.size()));
}

std::vector<AdresVerschil> VerschillendeAdressen(const std::vector<std::uint8_t>& a,
                                                 const std::vector<std::uint8_t>& b) {
    // Only the common prefix is compared: with 10 and 12 bytes, addresses 0..9 are checked and the
    // two extra bytes are never reported.
    return VerschillendeBytes(a.data(), b.data(), std::min(a.size(), b.size()));
}

std::string AdresTekst(const AdresVerschil& v) {
    return AdresRegel(v.adres, Hex2(v.a), Hex2(v.b));
}

std::string AdresLijst(const std::vector<AdresVerschil>& verschillen, std::size_t max) {
    std::string uit;
    // At most max lines are listed, but the count covers all: 42 differences with max 20 give 20
    // lines and then "42 adressen verschillen.". Zero differences give only the plural count line.
    for (std::size_t i = 0; i < verschillen.size() && i < max; ++i) {
        uit += AdresTekst(verschillen[i]) + "\n";
    }
    const std::size_t n = verschillen.size();
    uit += vertaling::Vul(n == 1 ? vertaling::Vertaal("Vergelijking", "%1 adres verschilt.")
                                 : vertaling::Vertaal("Vergelijking", "%1 adressen verschillen."),
                          {std::to_string(n)}) +
           "\n";
    return uit;
}

std::vector<Verschil> VergelijkImages(const eeprom::Image& a, eeprom::ImageKind soortA,
                                      const eeprom::Image& b, eeprom::ImageKind soortB) {
    std::vector<Verschil> uit;
    // A kind mismatch comes first and carries no address or position.
    if (soortA != soortB) {
        uit.push_back({Verschil::Soort::Grootte,
                       {},
                       0,
                       -1,
                       0,
                       std::string(SoortNaam(soortA)),
                       std::string(SoortNaam(soortB))});
    }
    // Only the length both kinds hold is compared.
    const std::size_t lengte = std::min(eeprom::ImageBytes(soortA), eeprom::ImageBytes(soortB));
    const std::vector<AdresVerschil> bytes = VerschillendeAdressen(a, b, lengte);
    // With no differing byte, the result is just the kind difference, if any.
    if (bytes.empty()) return uit;

    // The bits of each byte that a reported difference already shows.
    std::array<std::uint8_t, eeprom::kImageSize> getoond{};
    auto toon = [&getoond](const Ligging& ligging, std::size_t basis) {
        // Settings pass base 0, so their offsets are absolute; channels pass their record's
        // offset.
        for (const Bits& bits : ligging) getoond[basis + bits.adres] |= bits.masker;
    };

    // The list is sorted, so if its smallest address lies past the settings area, no setting can
    // differ and decoding is skipped.
    if (bytes.front().adres < eeprom::kSettingsSize) {
        eeprom::SettingsModel ma;
        eeprom::SettingsModel mb;
        eeprom::DecodeerInstellingen(a, ma);
        eeprom::DecodeerInstellingen(b, mb);
        for (const InstellingRegel& regel : InstellingRegels()) {
            std::string wa = regel.waarde(ma);
            std::string wb = regel.waarde(mb);
            // Values are compared as shown text: bits that change but give the same text produce
            // no line and stay unmarked.
            if (wa == wb) continue;
            uit.push_back({Verschil::Soort::Instelling, std::string(regel.naam), 0, -1, 0,
                           std::move(wa), std::move(wb)});
            // A label with no matching field marks nothing, so its bytes still appear as address
            // differences.
            if (const eeprom::InstellingVeld* veld = eeprom::ZoekInstelling(regel.naam)) {
                toon(veld->bits, 0);
            }
        }
    }

    const int posities = std::min(eeprom::ChannelCount(soortA), eeprom::ChannelCount(soortB));
    // One forward cursor over the sorted differences serves every record, instead of searching
    // anew per position.
    auto volgende = bytes.begin();
    for (int p = 1; p <= posities; ++p) {
        const std::size_t begin = eeprom::RecordOffset(p);
        const std::size_t einde = begin + eeprom::kRecordSize;
        while (volgende != bytes.end() && volgende->adres < begin) ++volgende;
        // Once no differences remain, no later record can differ.
        if (volgende == bytes.end()) break;
        if (volgende->adres >= einde) continue;  // this record is equal in both
        const eeprom::ChannelRow ra = eeprom::DecodeerKanaal(a, p);
        const eeprom::ChannelRow rb = eeprom::DecodeerKanaal(b, p);
        for (int c = 0; c < eeprom::kColumns; ++c) {
            const auto k = static_cast<std::size_t>(c);
            // A cell whose text is equal is skipped and its bits stay unmarked.
            if (ra[k] == rb[k]) continue;
            uit.push_back({Verschil::Soort::Kanaal, std::string(eeprom::KanaalKolomNaam(c)), p, c,
                           0, ra[k], rb[k]});
            toon(KanaalLiggingen()[k], begin);
        }
    }

    for (const AdresVerschil& v : bytes) {
        // Only differing bits not yet shown count. For a=0x12, b=0x32 the xor is 0x20: with 0xF0
        // marked it is skipped, with 0x0F marked it is reported with both full bytes.
        if (((v.a ^ v.b) & ~getoond[v.adres]) == 0) continue;
        uit.push_back({Verschil::Soort::Adres, {}, 0, -1, v.adres, Hex2(v.a), Hex2(v.b)});
    }
    return uit;
}

std::string PlaatsTekst(const Verschil& v) {
    // Adres leaves the switch, so it and any unlisted kind use the address form below.
    switch (v.soort) {
        case Verschil::Soort::Grootte:
            return vertaling::Vertaal("Vergelijking", "grootte");
        case Verschil::Soort::Instelling:
            return v.veld;
        case Verschil::Soort::Kanaal:
            return vertaling::Vul(vertaling::Vertaal("Vergelijking", "positie %1, %2"),
                                  {std::to_string(v.positie), v.veld});
        case Verschil::Soort::Adres:
            break;
    }
    return vertaling::Vul(vertaling::Vertaal("Vergelijking", "adres %1"), {AdresNaam(v.adres)});
}

std::string WaardeTekst(const std::string& waarde) {
    // An empty value would otherwise leave nothing between the colon and the arrow.
    return waarde.empty() ? vertaling::Vertaal("Vergelijking", "(leeg)") : waarde;
}

std::string VerschillenTekst(const std::vector<Verschil>& verschillen) {
    std::string uit;
    for (const Verschil& v : verschillen) {
        // Produces, for example, "positie 12, TX freq.: 145.62500 -> 145.65000".
        uit += PlaatsTekst(v) + ": " + WaardeTekst(v.a) + " -> " + WaardeTekst(v.b) + '\n';
    }
    return uit;
}

}  // namespace listing
