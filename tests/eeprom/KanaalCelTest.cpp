#include <string>

#include <gtest/gtest.h>

#include "KanaalCel.h"

namespace {

using eeprom::CelLezing;
using eeprom::LeesKanaalCel;
using U = CelLezing::Uitkomst;

// What a spreadsheet writes for each column, read against the grid's current text: the same
// value (nothing to write), another value (its grid text), or no value of the column.
TEST(LeesKanaalCel, SpreadsheetFormsOfEveryColumnKind) {
    const struct {
        int kolom;
        const char* cel;
        const char* huidig;
        U uitkomst;
        const char* tekst;  // Nieuw: the grid text to write
    } gevallen[] = {
        // Channel number: leading zeros dropped by the spreadsheet.
        {0, "007", "007", U::Gelijk, ""},
        {0, "7", "007", U::Gelijk, ""},
        {0, "0", "000", U::Gelijk, ""},
        {0, " 12 ", "012", U::Gelijk, ""},
        {0, "999", "999", U::Gelijk, ""},
        {0, "105", "0105", U::Gelijk, ""},  // a nibble of 10 shows as two digits
        {0, "8", "007", U::Nieuw, "008"},
        {0, "0", "007", U::Nieuw, "000"},
        {0, "00123", "007", U::Nieuw, "123"},
        // Frequencies: decimal comma or point, trailing zeros dropped, up to five decimals.
        {1, "145.62500", "145.62500", U::Gelijk, ""},
        {1, "145,625", "145.62500", U::Gelijk, ""},
        {1, "145.625", "145.62500", U::Gelijk, ""},
        {2, "145,5", "145.50000", U::Gelijk, ""},
        {2, "145", "145.00000", U::Gelijk, ""},
        {1, "0", "000.00000", U::Gelijk, ""},
        {1, "1100", "1100.00000", U::Gelijk, ""},  // a ten-character grid text
        {1, "145,5", "000.00000", U::Nieuw, "145.50000"},
        {1, "77", "000.00000", U::Nieuw, "077.00000"},
        {2, "438,0125", "000.00000", U::Nieuw, "438.01250"},
        {2, ",5", "000.00000", U::Nieuw, "000.50000"},
        {1, "145.123450", "000.00000", U::Nieuw, "145.12345"},
        // CTCSS tones: a number of the table in any form, or "Geen".
        {10, "77", "77.0", U::Gelijk, ""},
        {10, "77,0", "77.0", U::Gelijk, ""},
        {11, "250,3", "250.3", U::Gelijk, ""},
        {10, "77", "Geen", U::Nieuw, "77.0"},
        {11, "100", "67.0", U::Nieuw, "100.0"},
        {10, "131,8", "67.0", U::Nieuw, "131.8"},
        {10, "Geen", "67.0", U::Nieuw, "Geen"},
        {11, "", "", U::Gelijk, ""},  // an undefined code stays undefined
        // Lists: the texts exactly, with either decimal mark.
        {5, "12,5(5)", "12,5(5)", U::Gelijk, ""},
        {5, "12.5(5)", "12,5(5)", U::Gelijk, ""},
        {5, "12.5(6.25)", "20(5)", U::Nieuw, "12,5(6,25)"},
        {5, "20(6,25)", "20(5)", U::Nieuw, "20(6,25)"},
        {3, "25dB(r)", "12dB", U::Nieuw, "25dB(r)"},
        {4, "10", "", U::Nieuw, "10"},
        {8, "ZVEI 2", "CCIR", U::Nieuw, "ZVEI 2"},
        {9, "E", "0", U::Nieuw, "E"},
        {12, "F", "0", U::Nieuw, "F"},
        {13, "Versie 3", "Geen", U::Nieuw, "Versie 3"},
        {3, "", "", U::Gelijk, ""},
        // Switches.
        {6, "Ja", "Nee", U::Nieuw, "Ja"},
        {7, "Nee", "", U::Nieuw, "Nee"},
        {7, "Ja", "Ja", U::Gelijk, ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.kolom) + " '" + g.cel + "' on '" + g.huidig + "'");
        const CelLezing l = LeesKanaalCel(g.kolom, g.cel, g.huidig);
        EXPECT_EQ(l.uitkomst, g.uitkomst) << l.reden;
        if (g.uitkomst == U::Nieuw) {
            EXPECT_EQ(l.tekst, g.tekst);
        }
    }
}

TEST(LeesKanaalCel, RefusalsSayWhy) {
    const struct {
        int kolom;
        std::string cel;
        const char* reden;  // the start of the reason
    } gevallen[] = {
        {0, "1234", "\"1234\" is geen kanaalnummer: hoogstens 3 cijfers"},
        {0, "1 2", "\"1 2\" is geen kanaalnummer: alleen cijfers"},
        {0, "7,0", "\"7,0\" is geen kanaalnummer: alleen cijfers"},
        {0, "", "\"\" is geen kanaalnummer"},
        {1, "14550000",
         "\"14550000\" is geen frequentie: meer dan 3 cijfers voor de komma. "
         "Een rekenblad dat de punt als scheiding van duizendtallen leest"},
        {1, "145.500.00", "\"145.500.00\" is geen frequentie: een getal in MHz"},
        {2, "145,5 MHz", "\"145,5 MHz\" is geen frequentie: een getal in MHz"},
        {2, "1,45E+02", "\"1,45E+02\" is geen frequentie"},
        {2, "-145", "\"-145\" is geen frequentie"},
        {1, "145.123456", "\"145.123456\" is geen frequentie: meer dan 5 decimalen"},
        {1, "", "\"\" is geen frequentie"},
        {10, "78", "\"78\" staat niet in de lijst: 67.0, 71.0,"},
        {11, "geen", "\"geen\" staat niet in de lijst"},
        {3, "13dB", "\"13dB\" staat niet in de lijst: 12dB, 18dB, 25dB, 12dB(r), 18dB(r), 25dB(r)"},
        {13, "geen", "\"geen\" staat niet in de lijst: Geen, Versie 1, Versie 2, Versie 3"},
        {8, "", "\"\" staat niet in de lijst: ZVEI 1,"},
        {6, "ja", "\"ja\" is geen Ja of Nee"},
        {7, "1", "\"1\" is geen Ja of Nee"},
        // The cell's text is shown short and harmless.
        {3, std::string(100, 'x'),
         "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\xE2\x80\xA6\" staat niet"},
        {3, "a\x1B[31mb\xFF", "\"a\\x1B[31mb\\xFF\" staat niet"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.kolom) + " '" + g.cel + "'");
        const CelLezing l = LeesKanaalCel(g.kolom, g.cel, "Nergens");
        EXPECT_EQ(l.uitkomst, U::Geweigerd);
        EXPECT_EQ(l.reden.substr(0, std::string(g.reden).size()), g.reden) << l.reden;
    }
}

}  // namespace
