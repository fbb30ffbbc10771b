/*
 * Builds JSON text by hand: JsonTekst escapes one string, and JsonLijst joins values already
 * written as JSON into an indented array.
 */
#include "Json.h"

#include <cstdio>

namespace cli {

std::string JsonTekst(std::string_view text) {
    std::string uit;
    uit.reserve(text.size() + 2);
    uit += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                uit += "\\\"";
                break;
            case '\\':
                uit += "\\\\";
                break;
            case '\n':
                uit += "\\n";
                break;
            case '\r':
                uit += "\\r";
                break;
            case '\t':
                uit += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned char>(c));
                    uit += buf;
                } else {
                    uit += c;
                }
        }
    }
    uit += '"';
    return uit;
}

std::string JsonLijst(const std::vector<std::string>& waarden) {
    if (waarden.empty()) return "[]\n";
    std::string uit = "[";
    for (std::size_t i = 0; i < waarden.size(); ++i) {
        // The first value follows "[\n  ", and each later one follows ",\n  ".
        uit += i == 0 ? "\n  " : ",\n  ";
        uit += waarden[i];
    }
    uit += "\n]\n";
    return uit;
}

}  // namespace cli
