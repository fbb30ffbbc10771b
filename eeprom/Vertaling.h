#pragma once

// The program's texts are written in Dutch. Code that builds its texts with the standard library
// (the core, the ledger, the command line) passes each through Vertaal; when the user asked for
// another language, the start-up has installed a translator that looks the text up in the
// program's catalogue. Without one, every text is the Dutch it was written as.
//
// The catalogue's tools find these calls as they find Qt's translate(context, text): both
// arguments must be string literals, written where the call is.

#include <initializer_list>
#include <string>

// Marks a text in a table for the catalogue where the table is written; the text is looked up
// where it is shown, with Vertaal(context, text) on the table's entry (the same context).
#define VERTAALBAAR(context, tekst) tekst

namespace vertaling {

// Looks up `bron` (UTF-8) in `context`: true with the translation in `uit`, false for none.
using Vertaler = bool (*)(const char* context, const char* bron, std::string& uit);

// Installed once at start-up, before any thread that makes texts starts; nullptr: Dutch again.
void ZetVertaler(Vertaler vertaler);

// The text in the user's language.
std::string Vertaal(const char* context, const char* bron);

// `sjabloon` with %1 to %9 replaced by `waarden`, in one pass: a value that itself holds "%2"
// stays as it is. A number without a value, and "%%", are left alone.
std::string Vul(const std::string& sjabloon, std::initializer_list<std::string> waarden);

// Most texts are for a person and come in the user's language. A few are kept or read by programs
// (the ledger's rows, a transfer's trace, the JSON of `poorten --json`): those stay Dutch whatever
// the language, so that what was written before and after a change of language reads alike and a
// script that matched one still matches. Code that makes a text for both asks for one or the other.
enum class TTekstTaal {
    Gebruiker,   // the user's language
    Nederlands,  // Dutch whatever the user's language: for what is kept or read by programs
};

// `bron` (marked with VERTAALBAAR(context, ...) where written) in the language asked for.
[[nodiscard]] inline std::string InTaal(TTekstTaal taal, const char* context, const char* bron) {
    return taal == TTekstTaal::Nederlands ? std::string(bron) : Vertaal(context, bron);
}

}  // namespace vertaling
