/*
 * Builds the image to program into a radio of a fleet. It starts from the radio's bytes and
 * overwrites the kind's channel records with the plan's. It then copies each settings field from
 * the plan, except the kind field and the fields the caller keeps.
 */
#include "Samenvoeging.h"

#include <algorithm>
#include <string_view>

#include "ChannelCodec.h"

namespace eeprom {

const std::vector<std::string_view>& StandaardBehoud() {
    static const std::vector<std::string_view> labels{
        "SoftWareVersie", "FaBrieksCode",     "JaarTal",        "ToonGever",
        "QuitOntv",       "OproepCode",       "QuitGever",      "Ident",
        "ZenderPLL",      "AantalLusFilters", "SoortLusFilter",
    };
    return labels;
}

ImageKind RadioSoort(const Image& gelezen) {
    // Bit 0 set gives K2, the 108-channel image. Bit 0 clear gives K8.
    return (gelezen[kHardwareByte] & 0x01) != 0 ? ImageKind::K2 : ImageKind::K8;
}

Image VoegSamen(const Image& radio, const Image& plan, ImageKind soort,
                const std::vector<const InstellingVeld*>& behoud) {
    Image uit = radio;
    for (int p = 1; p <= ChannelCount(soort); ++p) {
        const std::size_t begin = RecordOffset(p);
        std::copy(plan.begin() + begin, plan.begin() + begin + kRecordSize, uit.begin() + begin);
    }
    for (const InstellingVeld& veld : InstellingVelden()) {
        // behoud is matched by address, so its pointers must point at the entries of
        // InstellingVelden() itself, not at copies.
        const bool houden = veld.invoer == VeldInvoer::Soort ||
                            std::find(behoud.begin(), behoud.end(), &veld) != behoud.end();
        if (!houden) KopieerWaarde(veld, plan, uit);
    }
    return uit;
}

}  // namespace eeprom
