/*
 * Tests the channel table in three forms. DecodeerTabel gives one row of cell texts for each
 * position of the image kind. TabelTekst lays rows out as aligned text under two title lines.
 * TabelCsv writes a header and one CSV record per row. The rows are built by hand from kLeeg, the
 * row an empty 2K image shows at its last position.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KanaalCsv.h"
#include "KanaalTabel.h"
#include "TestImages.h"

namespace {

using eeprom::ChannelRow;

const ChannelRow kLeeg{"000", "000.00000", "000.00000", "12dB",  "", "20(5)", "Nee",
                       "Nee", "",          "0",         "250.3", "", "0",     "Geen"};

TEST(DecodeerTabel, OneRowPerPositionOfTheKind) {
    EXPECT_EQ(eeprom::DecodeerTabel(testimages::Leeg(eeprom::ImageKind::K8), eeprom::ImageKind::K8)
                  .size(),
              469u);
    const auto rijen =
        eeprom::DecodeerTabel(testimages::Leeg(eeprom::ImageKind::K2), eeprom::ImageKind::K2);
    ASSERT_EQ(rijen.size(), 108u);
    EXPECT_EQ(rijen[107], kLeeg);
}

TEST(TabelTekst, AlignedUnderTheGridsTitles) {
    ChannelRow vol{"145", "145.62500", "145.02500", "25dB(r)", "10",   "12,5(6,25)", "Ja",
                   "Nee", "ZVEI 1",    "E",         "250.3",   "67.0", "F",          "Versie 3"};
    // The first line groups the columns under shared titles; the second line holds each column's
    // own title.
    EXPECT_EQ(
        cli::TabelTekst({kLeeg, vol}),
        "                 Frequentie                                        CTCSS     "
        "Tooncode            CTCSS        Scannen\n"
        "Positie  Kanaal  TX freq.   RX freq.   Squelch  Power  Raster      TX   RX   "
        "Standaard  Herhaal  TX     RX    Toon  Optie\n"
        "      1  000     000.00000  000.00000  12dB            20(5)       Nee  Nee             "
        "0        250.3        0     Geen\n"
        "      2  145     145.62500  145.02500  25dB(r)  10     12,5(6,25)  Ja   Nee  ZVEI 1     "
        "E        250.3  67.0  F     Versie 3\n");

    // A text wider than its title widens its column; the row number stays right-aligned.
    std::vector<ChannelRow> veel(12, kLeeg);
    // Column 1 gets a ten-character text, one wider than the nine characters of the other
    // frequencies, so the column widens; the row number 12 stays right-aligned in the
    // seven-character width of Positie.
    veel[11][1] = "1 10.00000";
    const std::string tekst = cli::TabelTekst(veel);
    EXPECT_NE(tekst.find("\n     12  000     1 10.00000  000.00000  12dB"), std::string::npos)
        << tekst;
}

TEST(TabelCsv, HeaderThenOneRecordPerPosition) {
    ChannelRow r = kLeeg;
    r[5] = "12,5(5)";
    // The field holding a comma is quoted, every line ends in CRLF, and Positie is numbered from
    // 1.
    EXPECT_EQ(eeprom::TabelCsv({kLeeg, r}),
              "Positie,Kanaal,TX freq.,RX freq.,Squelch,Power,Raster,CTCSS TX,CTCSS RX,Tooncode "
              "Standaard,Tooncode Herhaal,CTCSS-toon TX,CTCSS-toon RX,Scannen Toon,Scannen "
              "Optie\r\n"
              "1,000,000.00000,000.00000,12dB,,20(5),Nee,Nee,,0,250.3,,0,Geen\r\n"
              "2,000,000.00000,000.00000,12dB,,\"12,5(5)\",Nee,Nee,,0,250.3,,0,Geen\r\n");
}

}  // namespace
