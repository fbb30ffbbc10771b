#pragma once
// Most texts are for the user and come in the user's language. A few are kept or read by
// programs (the log's rows, a transfer's trace, the JSON of `poorten --json`): those stay in
// Dutch whatever the language, so that what was written before and after a change of language
// reads alike and a script that matched one still matches. Code that makes a text for both asks
// for it in one or the other.
//
// The catalogue's tools find the texts where they are marked with VERTAALBAAR; the functions
// here look them up under the same context.

#include <string>

#include "Vertaling.h"

namespace poorten {

enum class TTekstTaal {
    Gebruiker,   // the user's language
    Nederlands,  // Dutch whatever the user's language: for what is kept or read by programs
};

// `bron` (marked with VERTAALBAAR(context, ...) where written) in the language asked for.
[[nodiscard]] inline std::string InTaal(TTekstTaal taal, const char* context, const char* bron) {
    return taal == TTekstTaal::Nederlands ? std::string(bron) : vertaling::Vertaal(context, bron);
}

}  // namespace poorten
