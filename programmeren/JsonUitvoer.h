#pragma once
// The command line's JSON, written by Qt's JSON writer: always valid UTF-8 whatever bytes a
// cell or a settings value holds (bytes that are no UTF-8 become U+FFFD, control characters
// are escaped).

#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "ChannelCodec.h"
#include "Vergelijking.h"

namespace cli {

// A text of the program (UTF-8) as a JSON string.
[[nodiscard]] QString JsonTekst(std::string_view tekst);
// The same, or null when it is empty (a device without a serial number, ...).
[[nodiscard]] QJsonValue JsonTekstOfNull(const std::string& tekst);
// A whole document as the command line writes it: indented, ending in a newline.
[[nodiscard]] std::string JsonDocument(const QJsonArray& lijst);
[[nodiscard]] std::string JsonDocument(const QJsonObject& object);

// A JSON array, one object per position, keyed by the CSV's column names; "Positie" is a
// number, every cell a string.
[[nodiscard]] std::string TabelJson(const std::vector<eeprom::ChannelRow>& rijen);

// A JSON array, one object per difference: "soort" ("grootte", "instelling", "kanaal",
// "adres"), "veld" for a setting or a channel, "positie" for a channel, "adres" for a byte
// ("0x1FF9"), and what A and B show as "a" and "b".
[[nodiscard]] std::string VerschillenJson(const std::vector<listing::Verschil>& verschillen);
// The same array, to go into a larger document.
[[nodiscard]] QJsonArray VerschillenLijst(const std::vector<listing::Verschil>& verschillen);

}  // namespace cli
