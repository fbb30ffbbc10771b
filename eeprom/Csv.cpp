/*
 * Turns fields into CSV text and CSV text back into records. CsvVeld quotes a single field and
 * CsvRegel joins fields into one CR LF line with it. HerkenScheiding takes the separator from the
 * first unquoted comma, semicolon or tab. LeesCsv uses that separator, or a given one, to split
 * the text into records of fields, each tagged with the line it starts on. The first badly placed
 * quote stops reading with a message and that line. A leading byte order mark is dropped before
 * detecting and before reading.
 */
#include "Csv.h"

#include "Vertaling.h"

namespace eeprom {
namespace {

// Any character other than semicolon or tab is named as a comma in the messages.
std::string ScheidingNaam(char scheiding) {
    switch (scheiding) {
        case ';':
            return vertaling::Vertaal("Csv", "een puntkomma");
        case '\t':
            return vertaling::Vertaal("Csv", "een tab");
        default:
            return vertaling::Vertaal("Csv", "een komma");
    }
}

// Text that does not begin with the mark comes back unchanged.
std::string_view ZonderBom(std::string_view tekst) {
    if (tekst.substr(0, kUtf8Bom.size()) == kUtf8Bom) tekst.remove_prefix(kUtf8Bom.size());
    return tekst;
}

}  // namespace

std::string CsvVeld(std::string_view tekst, char scheiding) {
    // Any of the three separators is quoted, not only the one in use: a spreadsheet's import
    // splits at all three unless told otherwise, and "145,5" must stay one field.
    const char bijzonder[] = {scheiding, ',', ';', '\t', '"', '\r', '\n', '\0'};
    // A field with none of these characters is returned as it is; otherwise "145,5" becomes
    // "\"145,5\"" and a"b becomes "\"a\"\"b\"".
    if (tekst.find_first_of(bijzonder) == std::string_view::npos) return std::string(tekst);
    std::string uit = "\"";
    for (const char c : tekst) {
        if (c == '"') uit += '"';
        uit += c;
    }
    uit += '"';
    return uit;
}

std::string CsvRegel(const std::vector<std::string>& velden, char scheiding) {
    std::string uit;
    for (std::size_t i = 0; i < velden.size(); ++i) {
        if (i > 0) uit += scheiding;
        uit += CsvVeld(velden[i], scheiding);
    }
    // Every line ends with CR LF, the last one too, so an empty field list still gives "\r\n".
    uit += "\r\n";
    return uit;
}

char HerkenScheiding(std::string_view tekst) {
    tekst = ZonderBom(tekst);
    // Leading empty lines are skipped. Text made only of line ends gives npos, the loop never
    // runs, and the answer is a comma.
    std::size_t i = tekst.find_first_not_of("\r\n");
    bool tussenAanhalingstekens = false;
    for (; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c == '"') {
            // Quotes toggle, so in "\"a,b\";c" the comma inside the quotes is passed over and ';'
            // is returned.
            tussenAanhalingstekens = !tussenAanhalingstekens;
        } else if (!tussenAanhalingstekens) {
            if (c == ',' || c == ';' || c == '\t') return c;
            if (c == '\r' || c == '\n') break;
        }
    }
    return ',';
}

CsvInhoud LeesCsv(std::string_view tekst) {
    return LeesCsv(tekst, HerkenScheiding(tekst));
}

CsvInhoud LeesCsv(std::string_view tekst, char scheiding) {
    tekst = ZonderBom(tekst);

    CsvInhoud uit;
    uit.scheiding = scheiding;
    // Records the message and line, and returns uit with the records read so far.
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
    // Callers check at < tekst.size() first.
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
                // Keeps the opening line, so an unclosed quote is reported where its field began
                // rather than at the end of the text.
                const int begin = regel;
                ++i;
                for (;;) {
                    if (i >= tekst.size()) {
                        return fout(
                            begin,
                            vertaling::Vertaal(
                                "Csv", "het aanhalingsteken van dit veld wordt niet gesloten"));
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
                    // Line breaks inside quotes stay in the field and advance the line count; CR
                    // LF counts once, at its LF.
                    if (c == '\n' ||
                        (c == '\r' && (i + 1 >= tekst.size() || tekst[i + 1] != '\n'))) {
                        ++regel;
                    }
                    veld += c;
                    ++i;
                }
                // After the closing quote only the separator, a line end or the end of the text
                // may follow.
                if (i < tekst.size() && tekst[i] != scheiding && !isEinde(i)) {
                    return fout(regel, vertaling::Vul(vertaling::Vertaal(
                                                          "Csv",
                                                          "na een sluitend aanhalingsteken hoort "
                                                          "%1 of het einde van de regel"),
                                                      {ScheidingNaam(scheiding)}));
                }
            } else {
                while (i < tekst.size() && tekst[i] != scheiding && !isEinde(i)) {
                    if (tekst[i] == '"') {
                        return fout(regel, vertaling::Vertaal(
                                               "Csv",
                                               "een aanhalingsteken midden in een veld zonder "
                                               "aanhalingstekens"));
                    }
                    veld += tekst[i++];
                }
            }
            record.velden.push_back(std::move(veld));
            // A separator as the last character of the text still yields a final empty field, so
            // "a," gives two fields.
            if (i < tekst.size() && tekst[i] == scheiding) {
                ++i;
                continue;
            }
            break;
        }
        uit.records.push_back(std::move(record));
        // Steps over the line end that closed this record.
        if (i < tekst.size()) slaRegeleindeOver();
    }
    return uit;
}

}  // namespace eeprom
