/*
 * Writes CSV fields and records, and reads CSV text back into records that keep the line each one
 * begins on. LeesCsv walks the text once, using an index i and a line counter regel that its
 * lambdas share. On the first fault it returns the records read so far, with the message and the
 * line set.
 */
#include "Csv.h"

namespace cli {

std::string CsvVeld(std::string_view tekst) {
    // A field with no comma, quote, CR or LF stays bare; a"b becomes "a""b".
    if (tekst.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(tekst);
    std::string uit = "\"";
    for (const char c : tekst) {
        if (c == '"') uit += '"';
        uit += c;
    }
    uit += '"';
    return uit;
}

std::string CsvRegel(const std::vector<std::string>& velden) {
    std::string uit;
    for (std::size_t i = 0; i < velden.size(); ++i) {
        if (i > 0) uit += ',';
        uit += CsvVeld(velden[i]);
    }
    uit += "\r\n";
    return uit;
}

CsvInhoud LeesCsv(std::string_view tekst) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // The byte order mark is dropped only at the very start of the text.
    if (tekst.substr(0, kBom.size()) == kBom) tekst.remove_prefix(kBom.size());

    CsvInhoud uit;
    auto fout = [&uit](int regel, std::string melding) {
        uit.fout = std::move(melding);
        uit.foutRegel = regel;
        return uit;
    };

    std::size_t i = 0;
    int regel = 1;
    // A line end is CR LF, LF or a lone CR; i is on its first character.
    auto slaRegeleindeOver = [&]() {
        if (tekst[i] == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
        ++i;
        ++regel;
    };
    // isEinde does not check bounds; every caller checks at < size first.
    auto isEinde = [&](std::size_t at) { return tekst[at] == '\r' || tekst[at] == '\n'; };

    while (i < tekst.size()) {
        if (isEinde(i)) {  // an empty line holds no record
            slaRegeleindeOver();
            continue;
        }
        CsvRecord record;
        record.regel = regel;
        for (;;) {
            std::string veld;
            if (i < tekst.size() && tekst[i] == '"') {
                // A quoted field that is never closed is reported on the line where its quote
                // opened, not where the text ends.
                const int begin = regel;
                ++i;
                for (;;) {
                    if (i >= tekst.size()) {
                        return fout(begin, "het aanhalingsteken van dit veld wordt niet gesloten");
                    }
                    const char c = tekst[i];
                    if (c == '"') {
                        if (i + 1 < tekst.size() && tekst[i + 1] == '"') {
                            veld += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Line breaks inside quotes stay in the field but still advance regel; a CR LF
                    // pair counts once, on its LF.
                    if (c == '\n' ||
                        (c == '\r' && (i + 1 >= tekst.size() || tekst[i + 1] != '\n'))) {
                        ++regel;
                    }
                    veld += c;
                    ++i;
                }
                // A closing quote must be followed by a comma, a line end or the end of the text,
                // so "a"b is refused.
                if (i < tekst.size() && tekst[i] != ',' && !isEinde(i)) {
                    return fout(regel,
                                "na een sluitend aanhalingsteken hoort een komma of het "
                                "einde van de regel");
                }
            } else {
                while (i < tekst.size() && tekst[i] != ',' && !isEinde(i)) {
                    if (tekst[i] == '"') {
                        return fout(regel,
                                    "een aanhalingsteken midden in een veld zonder "
                                    "aanhalingstekens");
                    }
                    veld += tekst[i++];
                }
            }
            record.velden.push_back(std::move(veld));
            // A trailing comma yields one more, empty field: the text a, gives the fields "a" and
            // "".
            if (i < tekst.size() && tekst[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        uit.records.push_back(std::move(record));
        // Skips the line end that closes this record, so the next record starts on a fresh line.
        if (i < tekst.size()) slaRegeleindeOver();
    }
    return uit;
}

}  // namespace cli
