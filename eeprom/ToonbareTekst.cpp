/*
 * Makes text from outside harmless to print. LeesTeken decodes one UTF-8 sequence strictly.
 * ToonbareTekst walks the text with it, copying ordinary characters and escaping invalid bytes,
 * control and direction characters and backslashes, while counting characters against its limit.
 * ZichtbareTekst removes the limit, TerminalTekst escapes each line separately so the line ends
 * stay real, and IsGeldigeUtf8 reuses the same decoder.
 */
#include "ToonbareTekst.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace eeprom {
namespace {

// The code point of the valid UTF-8 sequence at text[i], and its length; length 0 when the
// byte there starts no valid sequence.
struct Teken {
    char32_t punt = 0;
    std::size_t lengte = 0;
};

// Precondition: i < text.size(), because the lead byte is read unchecked; continuation bytes are
// read only after the length check. The lead byte's high bits set the sequence length and the
// minimum code point that length may encode.
Teken LeesTeken(std::string_view text, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<std::uint8_t>(text[i + k]); };
    const std::uint8_t eerste = b(0);
    if (eerste < 0x80) return {eerste, 1};
    std::size_t lengte = 0;
    char32_t punt = 0;
    char32_t minimum = 0;
    if ((eerste & 0xE0) == 0xC0) {
        lengte = 2;
        punt = eerste & 0x1F;
        minimum = 0x80;
    } else if ((eerste & 0xF0) == 0xE0) {
        lengte = 3;
        punt = eerste & 0x0F;
        minimum = 0x800;
    } else if ((eerste & 0xF8) == 0xF0) {
        lengte = 4;
        punt = eerste & 0x07;
        minimum = 0x10000;
    } else {
        return {};
    }
    if (i + lengte > text.size()) return {};
    for (std::size_t k = 1; k < lengte; ++k) {
        if ((b(k) & 0xC0) != 0x80) return {};
        punt = (punt << 6) | (b(k) & 0x3F);
    }
    // Rejects overlong forms, values above U+10FFFF and surrogates. For example, C0 80 decodes to
    // 0, which is below the minimum 0x80, so the caller shows its bytes one at a time as \xC0 and
    // then \x80.
    if (punt < minimum || punt > 0x10FFFF || (punt >= 0xD800 && punt <= 0xDFFF)) return {};
    return {punt, lengte};
}

bool MoetOmschreven(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 ||
           c == 0x2029;
}

}  // namespace

std::string AangehaaldeTekst(std::string_view text) {
    return "\"" + ToonbareTekst(text) + "\"";
}

// Each escaped byte or character counts once toward max, and "…" is added only when text remains:
// with max 3, "abcd" gives "abc…" but "abc" gives "abc".
std::string ToonbareTekst(std::string_view text, std::size_t max) {
    std::string uit;
    std::size_t tekens = 0;
    std::size_t i = 0;
    char buf[16];
    while (i < text.size()) {
        if (tekens == max) {
            uit += "\xE2\x80\xA6";  // …
            break;
        }
        const Teken t = LeesTeken(text, i);
        if (t.lengte == 0) {
            std::snprintf(buf, sizeof buf, "\\x%02X",
                          static_cast<unsigned>(static_cast<std::uint8_t>(text[i])));
            uit += buf;
            ++i;
        } else {
            if (t.punt == '\\') {
                uit += "\\\\";
            } else if (t.punt < 0x80 && MoetOmschreven(t.punt)) {
                std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(t.punt));
                uit += buf;
            } else if (MoetOmschreven(t.punt)) {
                std::snprintf(buf, sizeof buf, "\\u{%04X}", static_cast<unsigned>(t.punt));
                uit += buf;
            } else {
                uit.append(text.substr(i, t.lengte));
            }
            i += t.lengte;
        }
        ++tekens;
    }
    return uit;
}

std::string ZichtbareTekst(std::string_view text) {
    return ToonbareTekst(text, std::numeric_limits<std::size_t>::max());
}

// Only '\n' survives as it is, since each line is escaped on its own and '\r' still shows escaped.
// For example, "a\n" yields "a\n", because one more empty line is processed after the last '\n'.
std::string TerminalTekst(std::string_view text) {
    std::string uit;
    uit.reserve(text.size());
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t einde = std::min(text.find('\n', begin), text.size());
        uit += ZichtbareTekst(text.substr(begin, einde - begin));
        if (einde == text.size()) break;
        uit += '\n';
        begin = einde + 1;
    }
    return uit;
}

bool IsGeldigeUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Teken t = LeesTeken(text, i);
        if (t.lengte == 0) return false;
        i += t.lengte;
    }
    return true;
}

}  // namespace eeprom
