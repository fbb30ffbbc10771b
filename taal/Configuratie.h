#pragma once

// The program's configuration file, korvain9.conf: lines of "name = value", read by the ledger
// ("logboek") and the language ("taal"). Standard library only.

#include <optional>
#include <string>

namespace configuratie {

// $XDG_CONFIG_HOME/korvain9/korvain9.conf (or ~/.config/...); empty without either.
std::string Pad();

// The value of "sleutel = ..." in the file at `pad`: comments after '#' or ';' at the start of a
// line and "[section]" lines ignored, quotes around the value taken off, the last line of a name
// counts. Nothing when the file or the line is not there.
std::optional<std::string> Waarde(const std::string& pad, const std::string& sleutel);

// "$<xdg>/korvain9", or "$HOME/<standaard>/korvain9"; an XDG folder counts only when absolute.
std::string XdgMap(const char* xdg, const char* standaard);

// Text without the spaces, tabs and carriage returns around it.
std::string Bijgesneden(const std::string& tekst);

}  // namespace configuratie
