#pragma once
// Comparing two images: byte by byte (what a read-back check needs) and field by field
// (what a person wants to see), by the names the listing and the grid give the fields.
// Standard C++ only: the command line and the editor's "Verschillen" window share it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Image.h"

namespace listing {

struct AdresVerschil {
    std::size_t adres;
    std::uint8_t a;
    std::uint8_t b;
};

// Every address below lengte where the two images differ, in increasing order.
[[nodiscard]] std::vector<AdresVerschil> VerschillendeAdressen(const eeprom::Image& a,
                                                               const eeprom::Image& b,
                                                               std::size_t lengte);
// The same over the bytes both hold: what a radio was given and what it read back.
[[nodiscard]] std::vector<AdresVerschil> VerschillendeAdressen(const std::vector<std::uint8_t>& a,
                                                               const std::vector<std::uint8_t>& b);

// "adres 0x1FF9: 00 -> 12"
[[nodiscard]] std::string AdresTekst(const AdresVerschil& v);

// At most max lines of AdresTekst, then the count: "42 adressen verschillen.", one line each.
[[nodiscard]] std::string AdresLijst(const std::vector<AdresVerschil>& verschillen,
                                     std::size_t max = 20);

struct Verschil {
    enum class Soort { Grootte, Instelling, Kanaal, Adres };
    Soort soort;
    std::string veld;       // the settings label or the channel column's name; empty otherwise
    int positie = 0;        // channel position, for Kanaal
    int kolom = -1;         // channel column 0..13, for Kanaal
    std::size_t adres = 0;  // for Adres
    std::string a;          // what A shows
    std::string b;          // what B shows
};

// The differences between A and B over the part both kinds hold: first the kinds when they
// differ, then the settings whose listing value differs (listing order), the channel cells
// whose text differs (by position and column), and last every byte whose difference no
// reported field shows (bytes in no field, and bits that give the same text), by address.
// Empty exactly when the images of equal kinds are equal byte for byte.
[[nodiscard]] std::vector<Verschil> VergelijkImages(const eeprom::Image& a,
                                                    eeprom::ImageKind soortA,
                                                    const eeprom::Image& b,
                                                    eeprom::ImageKind soortB);

// One line per difference: "positie 12, TX freq.: 145.62500 -> 145.65000",
// "ToonGever: AAAAAFFF -> 12345678", "adres 0x1FF9: 00 -> 12", "grootte: 8K -> 2K".
[[nodiscard]] std::string VerschillenTekst(const std::vector<Verschil>& verschillen);
// Where a difference is, as that text names it: "grootte", a setting's label, "positie 12,
// TX freq.", "adres 0x1FF9".
[[nodiscard]] std::string PlaatsTekst(const Verschil& v);
// A value as that text shows it: an empty one as "(leeg)".
[[nodiscard]] std::string WaardeTekst(const std::string& waarde);

// The address of a difference as the text shows it: "0x1FF9".
[[nodiscard]] std::string AdresNaam(std::size_t adres);

}  // namespace listing
