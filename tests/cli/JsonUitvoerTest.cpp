/*
 * Tests the command line's JSON writers. TabelJson turns channel rows into an array with one
 * object per position, keyed by the CSV's column names. VerschillenJson turns a list of
 * differences between two images into objects whose keys depend on the kind of difference. Lees is
 * the shared check: every output must be valid UTF-8 and parse as a JSON array. Some inputs are
 * built by hand with bytes that are not text; others come from VergelijkImages comparing test
 * images.
 */
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include "JsonUitvoer.h"
#include "KanaalCsv.h"
#include "TestImages.h"
#include "ToonbareTekst.h"

namespace {

using eeprom::ChannelRow;
using listing::Verschil;

// Fourteen cells, one per column; cells 4, 8 and 11 are empty, so the writer must still emit those
// keys, with empty strings as their values.
const ChannelRow kLeeg{"000", "000.00000", "000.00000", "12dB",  "", "20(5)", "Nee",
                       "Nee", "",          "0",         "250.3", "", "0",     "Geen"};

// Parses what was written, which must be valid UTF-8 and valid JSON.
QJsonArray Lees(const std::string& json) {
    // Checks with EXPECT rather than ASSERT, because a helper that returns a value cannot use
    // ASSERT; the caller's size check still fails on the empty array returned after a parse error.
    EXPECT_TRUE(eeprom::IsGeldigeUtf8(json)) << json;
    QJsonParseError fout{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &fout);
    EXPECT_EQ(fout.error, QJsonParseError::NoError) << fout.errorString().toStdString() << json;
    EXPECT_TRUE(doc.isArray());
    return doc.array();
}

TEST(TabelJson, OneObjectPerPositionKeyedAsTheCsv) {
    ChannelRow r = kLeeg;
    // A quote and a backslash, the two characters JSON must escape inside a string, have to come
    // back intact after parsing.
    r[8] = "ZVEI \"1\"\\";
    const QJsonArray lijst = Lees(cli::TabelJson({kLeeg, r}));
    ASSERT_EQ(lijst.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QJsonObject o = lijst[i].toObject();
        // Fifteen keys: Positie plus one for each of the fourteen columns.
        EXPECT_EQ(o.size(), 15);
        // Positie counts from 1 in the order of the rows passed in; it is not read from any cell.
        EXPECT_EQ(o.value("Positie").toInt(), i + 1);
        const ChannelRow& rij = i == 0 ? kLeeg : r;
        for (int c = 0; c < eeprom::kColumns; ++c) {
            const std::string naam(eeprom::KanaalKolomNaam(c));
            EXPECT_EQ(o.value(QString::fromStdString(naam)).toString().toStdString(),
                      rij[static_cast<std::size_t>(c)])
                << naam;
        }
    }
    // An empty list still gives both brackets, each on its own line, and a final newline.
    EXPECT_EQ(cli::TabelJson({}), "[\n]\n");
}

// Whatever bytes a cell or a value holds, the JSON is valid UTF-8 and parses: control bytes are
// escaped, bytes that are no UTF-8 become U+FFFD, valid characters stay.
TEST(VerschillenJson, ValidWhateverTheTextsHold) {
    // The explicit length 10 stops the first literal one byte before its end; the explicit length
    // 2 keeps the NUL, where a plain literal would end.
    const std::string vreemd =
        std::string("a\x01\x1B[2J\"\\\xFF\xC0\xAF", 10) + "\xC3\xA9" + std::string("\0z", 2);
    // One difference of each kind the writer knows; the expected objects below show which fields
    // each kind carries into the JSON.
    const std::vector<Verschil> v{
        {Verschil::Soort::Grootte, {}, 0, -1, 0, "8K", "2K"},
        {Verschil::Soort::Instelling, "ToonGever", 0, -1, 0, "AAAAAFFF", vreemd},
        {Verschil::Soort::Kanaal, "TX freq.", 12, 0, 0, "145.62500", "145.65000"},
        {Verschil::Soort::Adres, {}, 0, -1, 0x1FF9, "1A", "12"},
    };
    const QJsonArray lijst = Lees(cli::VerschillenJson(v));
    ASSERT_EQ(lijst.size(), 4);
    // A size difference carries only soort, a and b: it has no veld, positie or adres key.
    EXPECT_EQ(lijst[0].toObject(), (QJsonObject{{"soort", "grootte"}, {"a", "8K"}, {"b", "2K"}}));
    const QJsonObject instelling = lijst[1].toObject();
    EXPECT_EQ(instelling.value("soort").toString(), "instelling");
    EXPECT_EQ(instelling.value("veld").toString(), "ToonGever");
    // The control bytes come back as they were; the bytes that are no UTF-8 as U+FFFD.
    QString b = instelling.value("b").toString();
    EXPECT_TRUE(b.startsWith(QString::fromUtf8("a\x01\x1B[2J\"\\"))) << b.toStdString();
    EXPECT_TRUE(b.endsWith(QString::fromUtf8("\xC3\xA9") + QChar(0) + QStringLiteral("z")));
    // Drops the 8 leading characters and the 3 trailing ones (é, NUL, z), leaving only what the
    // bytes that are not UTF-8 became.
    b = b.mid(8, b.size() - 11);
    EXPECT_FALSE(b.isEmpty());
    EXPECT_EQ(b.count(QChar::ReplacementCharacter), b.size()) << b.toStdString();
    EXPECT_EQ(lijst[2].toObject(), (QJsonObject{{"soort", "kanaal"},
                                                {"positie", 12},
                                                {"veld", "TX freq."},
                                                {"a", "145.62500"},
                                                {"b", "145.65000"}}));
    // The address is written as 0x followed by four uppercase hexadecimal digits.
    EXPECT_EQ(lijst[3].toObject(),
              (QJsonObject{{"soort", "adres"}, {"adres", "0x1FF9"}, {"a", "1A"}, {"b", "12"}}));
    // No raw control byte reaches the output.
    const std::string json = cli::VerschillenJson(v);
    // Newline is the only byte below 0x20 allowed through, since it separates the objects; every
    // other control byte has to be escaped.
    for (const char c : json) {
        EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\n') << static_cast<int>(c);
    }
}

// The comparison's differences of a known pair, as JSON.
TEST(VerschillenJson, OfAKnownPair) {
    const eeprom::Image a = testimages::Leeg(eeprom::ImageKind::K8);
    eeprom::Image b = a;
    // Three edits: one byte at 0x1FF9, one bit at 0x28, and column 10 of position 12.
    b[0x1FF9] = 0x12;
    b[0x28] ^= 0x01;
    eeprom::SchrijfKanaalVeld(b, 10, 12, "71.0");
    // With a given as 2K, the output lists the size, one setting and one channel, but no address;
    // the second comparison, with both images 8K, does report 0x1FF9 as an address difference.
    const QJsonArray lijst = Lees(cli::VerschillenJson(
        listing::VergelijkImages(a, eeprom::ImageKind::K2, b, eeprom::ImageKind::K8)));
    EXPECT_EQ(lijst, (QJsonArray{
                         QJsonObject{{"soort", "grootte"}, {"a", "2K"}, {"b", "8K"}},
                         QJsonObject{{"soort", "instelling"},
                                     {"veld", "ProgrammeerViaFront"},
                                     {"a", "Ja"},
                                     {"b", "Nee"}},
                         QJsonObject{{"soort", "kanaal"},
                                     {"positie", 12},
                                     {"veld", "CTCSS-toon TX"},
                                     {"a", "250.3"},
                                     {"b", "71.0"}},
                     }));
    const QJsonArray metAdres = Lees(cli::VerschillenJson(
        listing::VergelijkImages(a, eeprom::ImageKind::K8, b, eeprom::ImageKind::K8)));
    EXPECT_TRUE(metAdres.contains(
        QJsonObject{{"soort", "adres"}, {"adres", "0x1FF9"}, {"a", "1A"}, {"b", "12"}}));
    // No differences gives an empty array, which is still valid JSON.
    EXPECT_EQ(Lees(cli::VerschillenJson({})), QJsonArray());
}

}  // namespace
