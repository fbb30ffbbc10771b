#pragma once
// The commands of korvain9-cli that talk to the radio: lees, programmeer and controleer, and
// the checks of their options, which all happen before the port is opened.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Argumenten.h"
#include "Opdrachten.h"

namespace cli {

// The four password bytes of exactly eight hexadecimal digits (either case), read as the
// read/program window reads its field; nothing for any other text.
[[nodiscard]] std::optional<std::array<std::uint8_t, 4>> LeesPaswoord(const std::string& tekst);
// Why LeesPaswoord refused `tekst`, as every command says it.
[[nodiscard]] std::string GeenPaswoord(const std::string& tekst);

// The EEPROM size of "8k" or "2k" (either case): 8192 or 2048; nothing for any other text.
[[nodiscard]] std::optional<int> LeesGrootte(const std::string& tekst);

// The port of --poort as the transfer engine takes it (TPoortKeuze::Kort): "1" to "4" (also
// for "COM1" to "COM4", in any case), or an absolute device path (a relative one is made
// absolute from the working folder); nothing otherwise.
[[nodiscard]] std::optional<std::string> LeesPoort(const std::string& tekst);

int Lees(const Argumenten& a, Omgeving& o);
int Programmeer(const Argumenten& a, Omgeving& o);
int Controleer(const Argumenten& a, Omgeving& o);

}  // namespace cli
