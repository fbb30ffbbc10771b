#pragma once
// A text from outside (a CSV cell, a file's contents) shown back to the user in a message:
// short, and harmless on a terminal and in a message box whatever its bytes are.

#include <cstddef>
#include <string>
#include <string_view>

namespace eeprom {

// At most max characters of text, then "…" when there was more. Control characters (C0, DEL,
// C1), the characters that turn the writing direction and every byte that is no part of valid
// UTF-8 are shown escaped, as \xNN for a byte and \u{NNNN} for a character; a backslash is
// doubled. The answer is always valid UTF-8 without control characters.
[[nodiscard]] std::string ToonbareTekst(std::string_view text, std::size_t max = 40);
// The whole text, however long, shown the same way: a name from outside (a port's path, a
// file's name, a field of a ledger row another bench wrote) as a terminal or a table shows it.
[[nodiscard]] std::string ZichtbareTekst(std::string_view text);
// A message or a listing of several lines that quotes such names: every line as ZichtbareTekst
// shows it, the line ends kept.
[[nodiscard]] std::string TerminalTekst(std::string_view text);
// The same between double quotes, as a message quotes a cell.
[[nodiscard]] std::string AangehaaldeTekst(std::string_view text);

// Whether text is valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
[[nodiscard]] bool IsGeldigeUtf8(std::string_view text);

}  // namespace eeprom
