#pragma once
// The system's error numbers (errno) in words, for every message a user of the command line
// reads: in Dutch, or in the language the user asked for. One table, so that a cause is worded
// the same wherever it comes from.

#include <string>

namespace eeprom {

// The cause, starting with a small letter ("bestand of map bestaat niet"). A number the table
// does not know is named as "systeemfout <n> (<NAAM>)", so that it can still be
// looked up.
[[nodiscard]] std::string SysteemfoutTekst(int fout);

// The cause of a failure to open or read a file, worded for reading ("het bestand bestaat
// niet", "geen leesrecht"); otherwise as SysteemfoutTekst.
[[nodiscard]] std::string LeesfoutTekst(int fout);

}  // namespace eeprom
