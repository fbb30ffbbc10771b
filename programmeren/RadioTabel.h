#pragma once
// The file of a fleet run that gives each radio what is its own (radios.csv): the first column
// names the key, either "Poort" or one settings label matched against what the radio holds,
// and every other column is a settings label with that radio's value. The whole file is
// checked when it is read, before any radio is touched: an unknown column, a value the field
// refuses, or two rows with the same key refuse the file.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Image.h"
#include "InstellingVelden.h"

namespace cli {

struct RadioRegel {
    int regel = 0;        // the line of the file
    std::string sleutel;  // the key as written (a port in the form the program uses)
    // The key field's bits as the row gives them (a key by label only).
    eeprom::Image sleutelBits{};
    // The values to write, in column order; an empty cell sets nothing.
    std::vector<std::pair<const eeprom::InstellingVeld*, std::string>> waarden;
};

// The name of the key column that keys the rows on the port.
inline constexpr std::string_view kPoortSleutel = "Poort";

// "; bedoelde u 'OproepCode'?" for a settings label typed with a slip (case does not count, as
// in the labels themselves); `ookPoort`: "Poort" is a candidate too. Else empty.
[[nodiscard]] std::string BedoeldeInstelling(std::string_view naam, bool ookPoort);

class RadioTabel {
public:
    // Reads the file's text; on a fault answers nothing and `fout` names line, column and
    // reason. `poortVorm` turns a port as written into the form the ports are compared in
    // (nothing when it is no port).
    [[nodiscard]] static std::optional<RadioTabel> Lees(
        std::string_view tekst, std::optional<std::string> (*poortVorm)(const std::string&),
        std::string& fout);

    // "Poort" or the key's label.
    [[nodiscard]] const std::string& SleutelNaam() const { return sleutelNaam_; }
    [[nodiscard]] bool OpPoort() const { return sleutelVeld_ == nullptr; }
    [[nodiscard]] const std::vector<RadioRegel>& Regels() const { return regels_; }

    // The row of the radio on `poort` (in the compared form) that answered `gelezen`;
    // nothing when no row is its.
    [[nodiscard]] const RadioRegel* Zoek(const std::string& poort,
                                         const eeprom::Image& gelezen) const;

    // The radio's key as the listing shows it in what it answered, or its port.
    [[nodiscard]] std::string SleutelWaarde(const std::string& poort,
                                            const eeprom::Image& gelezen) const;

    // Writes a row's values into image (checked when the file was read).
    static void PasToe(const RadioRegel& regel, eeprom::Image& image);

private:
    std::string sleutelNaam_;
    const eeprom::InstellingVeld* sleutelVeld_ = nullptr;
    std::vector<RadioRegel> regels_;
};

}  // namespace cli
