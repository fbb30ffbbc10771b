// Channel lists in the programming tool's CSV form, read into records and written from them.
// The files here are written by hand from the form's columns: a full header, placeholders in
// the unused columns, six-decimal megahertz.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChannelCodec.h"
#include "ChirpCsv.h"
#include "TestImages.h"

namespace {

using eeprom::ImageKind;

const std::vector<std::string> kKop{
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

using Velden = std::map<std::string, std::string>;

// A simplex FM channel on 145.625 MHz at Location 3, without tones, as the tool writes it;
// the overrides replace single cells.
Velden StandaardRij(const Velden& anders = {}) {
    Velden v{{"Location", "3"},      {"Name", ""},           {"Frequency", "145.625000"},
             {"Duplex", ""},         {"Offset", "0.000000"}, {"Tone", ""},
             {"rToneFreq", "88.5"},  {"cToneFreq", "88.5"},  {"DtcsCode", "023"},
             {"DtcsPolarity", "NN"}, {"RxDtcsCode", "023"},  {"CrossMode", "Tone->Tone"},
             {"Mode", "FM"},         {"TStep", "5.00"},      {"Skip", ""},
             {"Power", ""},          {"Comment", ""},        {"URCALL", ""},
             {"RPT1CALL", ""},       {"RPT2CALL", ""},       {"DVCODE", ""}};
    for (const auto& [k, w] : anders) v[k] = w;
    return v;
}

// A file with the given columns (in that order) and rows.
std::string Bestand(const std::vector<std::string>& kop, const std::vector<Velden>& rijen) {
    auto regel = [](const std::vector<std::string>& velden) {
        std::string s;
        for (std::size_t i = 0; i < velden.size(); ++i) s += (i ? "," : "") + velden[i];
        return s + "\r\n";
    };
    std::string uit = regel(kop);
    for (const Velden& r : rijen) {
        std::vector<std::string> velden;
        for (const std::string& k : kop) velden.push_back(r.count(k) ? r.at(k) : "");
        uit += regel(velden);
    }
    return uit;
}

std::string Bestand(const std::vector<Velden>& rijen) {
    return Bestand(kKop, rijen);
}

// Hex digits, blanks ignored: "0042 1456" is {0x00, 0x42, 0x14, 0x56}.
std::vector<std::uint8_t> Bytes(std::string_view hex) {
    std::vector<std::uint8_t> uit;
    std::string cijfers;
    for (const char c : hex) {
        if (c != ' ') cijfers += c;
    }
    for (std::size_t i = 0; i + 1 < cijfers.size(); i += 2) {
        uit.push_back(static_cast<std::uint8_t>(std::stoi(cijfers.substr(i, 2), nullptr, 16)));
    }
    return uit;
}

std::vector<std::uint8_t> Record(const eeprom::Image& image, int positie) {
    const auto* b = image.data() + eeprom::RecordOffset(positie);
    return {b, b + eeprom::kRecordSize};
}

void ZetRecord(eeprom::Image& image, int positie, std::string_view hex) {
    const std::vector<std::uint8_t> b = Bytes(hex);
    std::copy(b.begin(), b.end(), image.begin() + static_cast<long>(eeprom::RecordOffset(positie)));
}

// Position 3 before each import. Fields: channel 042 | TX | RX | squelch 25dB, power 1 W |
// raster 20(5) with an unshown 7 in the low nibble | switches Nee/Nee | tone system CCIR,
// repeat digit 5 | tones 100.0 TX and RX | scan tone A, option Versie 2.
constexpr std::string_view kBasis = "0042 43300000 43300000 21 07 00 35 0D 4D A2";

eeprom::Image BasisImage() {
    eeprom::Image image = testimages::Leeg(ImageKind::K8);
    ZetRecord(image, 3, kBasis);
    return image;
}

// Every row of the mapping: the cells that differ from the standard row, and the record at
// position 3 afterwards. What the file does not carry (squelch, tone system, repeat digit,
// scan tone, option, the unshown nibble, the channel number) keeps the record's.
TEST(SchrijfChirpCsv, EachRowOfTheMappingGivesItsRecordBytes) {
    const struct {
        const char* wat;
        Velden anders;
        const char* record;
    } gevallen[] = {
        {"simplex", {}, "0042 14562500 14562500 21 07 00 35 0D 4D A2"},
        {"fewer decimals",
         {{"Frequency", "145.625"}},
         "0042 14562500 14562500 21 07 00 35 0D 4D A2"},
        {"10 Hz exactly",
         {{"Frequency", "145.000010"}, {"TStep", "6.25"}},
         "0042 14500001 14500001 21 27 00 35 0D 4D A2"},
        {"duplex +",
         {{"Duplex", "+"}, {"Offset", "0.600000"}},
         "0042 14622500 14562500 21 07 00 35 0D 4D A2"},
        {"duplex -",
         {{"Duplex", "-"}, {"Offset", "7.600000"}},
         "0042 13802500 14562500 21 07 00 35 0D 4D A2"},
        {"split",
         {{"Duplex", "split"}, {"Offset", "435.000000"}},
         "0042 43500000 14562500 21 07 00 35 0D 4D A2"},
        // Tone modes: switches TX/RX in one byte, then the TX and RX tone codes.
        {"no tone keeps the tones", {{"Tone", ""}}, "0042 14562500 14562500 21 07 00 35 0D 4D A2"},
        {"Tone",
         {{"Tone", "Tone"}, {"rToneFreq", "123.0"}},
         "0042 14562500 14562500 21 07 10 35 0A 4D A2"},
        {"TSQL",
         {{"Tone", "TSQL"}, {"cToneFreq", "67.0"}},
         "0042 14562500 14562500 21 07 11 35 3F 7F A2"},
        {"Cross Tone->Tone",
         {{"Tone", "Cross"}, {"rToneFreq", "123.0"}, {"cToneFreq", "67.0"}},
         "0042 14562500 14562500 21 07 11 35 0A 7F A2"},
        {"Cross ->Tone",
         {{"Tone", "Cross"},
          {"CrossMode", "->Tone"},
          {"rToneFreq", "123.0"},
          {"cToneFreq", "67.0"}},
         "0042 14562500 14562500 21 07 01 35 0D 7F A2"},
        {"Cross Tone->",
         {{"Tone", "Cross"},
          {"CrossMode", "Tone->"},
          {"rToneFreq", "123.0"},
          {"cToneFreq", "67.0"}},
         "0042 14562500 14562500 21 07 10 35 0A 4D A2"},
        {"Cross, empty cross mode",
         {{"Tone", "Cross"}, {"CrossMode", ""}, {"cToneFreq", "67.0"}},
         "0042 14562500 14562500 21 07 11 35 0E 7F A2"},
        // Raster: bit 0 of the code the 12,5 channel, bit 1 the 6,25 step.
        {"NFM 5.00", {{"Mode", "NFM"}}, "0042 14562500 14562500 21 17 00 35 0D 4D A2"},
        {"FM 6.25",
         {{"Frequency", "145.631250"}, {"TStep", "6.25"}},
         "0042 14563125 14563125 21 27 00 35 0D 4D A2"},
        {"NFM 6.25",
         {{"Mode", "NFM"}, {"Frequency", "145.631250"}, {"TStep", "6.25"}},
         "0042 14563125 14563125 21 37 00 35 0D 4D A2"},
        {"other step, both on 5",
         {{"Mode", "NFM"}, {"TStep", "12.50"}},
         "0042 14562500 14562500 21 17 00 35 0D 4D A2"},
        {"other step, on 6.25 only",
         {{"Mode", "NFM"}, {"Frequency", "145.631250"}, {"TStep", "12.50"}},
         "0042 14563125 14563125 21 37 00 35 0D 4D A2"},
        {"other step, TX off the 5 kHz raster",
         {{"TStep", "25.00"}, {"Duplex", "split"}, {"Offset", "145.631250"}},
         "0042 14563125 14562500 21 27 00 35 0D 4D A2"},
        {"no step", {{"TStep", ""}}, "0042 14562500 14562500 21 07 00 35 0D 4D A2"},
        // Power codes: 1 W = 1, 2 W = 2, 5 W = 6, 10 W = 9; never more than asked.
        {"power empty keeps", {{"Power", ""}}, "0042 14562500 14562500 21 07 00 35 0D 4D A2"},
        {"power 1.0W", {{"Power", "1.0W"}}, "0042 14562500 14562500 21 07 00 35 0D 4D A2"},
        {"power 1.99W", {{"Power", "1.99W"}}, "0042 14562500 14562500 21 07 00 35 0D 4D A2"},
        {"power 2,5 W", {{"Power", "2,5 W"}}, "0042 14562500 14562500 22 07 00 35 0D 4D A2"},
        {"power 4.9W", {{"Power", "4.9W"}}, "0042 14562500 14562500 22 07 00 35 0D 4D A2"},
        {"power 5.0W", {{"Power", "5.0W"}}, "0042 14562500 14562500 26 07 00 35 0D 4D A2"},
        {"power 10W", {{"Power", "10W"}}, "0042 14562500 14562500 29 07 00 35 0D 4D A2"},
        {"power 50W", {{"Power", "50W"}}, "0042 14562500 14562500 29 07 00 35 0D 4D A2"},
        {"a name is dropped",
         {{"Name", "REPEATER"}, {"Comment", "x"}, {"Skip", "S"}},
         "0042 14562500 14562500 21 07 00 35 0D 4D A2"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        eeprom::Image image = BasisImage();
        const eeprom::ChirpInvoerUitkomst u =
            eeprom::SchrijfChirpCsv(image, ImageKind::K8, Bestand({StandaardRij(g.anders)}));
        ASSERT_TRUE(u.ok) << eeprom::WeigeringenTekst(u.weigeringen);
        EXPECT_EQ(u.gelezen, 1);
        EXPECT_EQ(u.geschreven, 1);
        EXPECT_EQ(Record(image, 3), Bytes(g.record));
        // Nothing but position 3 changed.
        eeprom::Image rest = image;
        ZetRecord(rest, 3, kBasis);
        EXPECT_TRUE(rest == BasisImage());
    }
}

// An erased record starts from an empty image's record (all zeros); a record that holds no
// channel (erased, or with receive frequency 0 as an empty image's) gets its position as channel
// number, one that holds a channel keeps its own.
TEST(SchrijfChirpCsv, RecordWithoutAChannelGetsItsPositionAsNumber) {
    const struct {
        const char* voor;
        const char* na;
    } gevallen[] = {
        {"FFFF FFFFFFFF FFFFFFFF FF FF FF FF FF FF FF",
         "0123 14562500 14562500 00 00 10 00 3F 00 00"},
        {"0000 00000000 00000000 00 00 00 00 00 00 00",
         "0123 14562500 14562500 00 00 10 00 3F 00 00"},
        {"0077 43300000 00000000 26 07 01 35 0D 4D A2",
         "0123 14562500 14562500 26 07 10 35 3F 4D A2"},
        {"0077 00000000 43300000 26 07 01 35 0D 4D A2",
         "0077 14562500 14562500 26 07 10 35 3F 4D A2"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.voor);
        eeprom::Image image = BasisImage();
        ZetRecord(image, 123, g.voor);
        const eeprom::ChirpInvoerUitkomst u = eeprom::SchrijfChirpCsv(
            image, ImageKind::K8,
            Bestand(
                {StandaardRij({{"Location", "123"}, {"Tone", "Tone"}, {"rToneFreq", "67.0"}})}));
        ASSERT_TRUE(u.ok) << eeprom::WeigeringenTekst(u.weigeringen);
        EXPECT_EQ(Record(image, 123), Bytes(g.na));
    }
}

// Every refusal names its row, column and reason, and leaves the image as it was, also when
// the file's other rows are fine.
TEST(SchrijfChirpCsv, RefusesWhatTheRadioCannotDoByName) {
    const struct {
        Velden anders;
        const char* kolom;  // empty: the whole line
        const char* reden;  // a part of the reason
    } gevallen[] = {
        {{{"Frequency", "145.625005"}}, "Frequency", "10 Hz"},
        {{{"Frequency", ""}}, "Frequency", "leeg"},
        {{{"Frequency", "145 MHz"}}, "Frequency", "geen frequentie"},
        {{{"Frequency", "0.000000"}}, "Frequency", "geen kanaal"},
        {{{"Duplex", "off"}}, "Duplex", "niet zenden"},
        {{{"Duplex", "x"}}, "Duplex", "geen duplex"},
        {{{"Duplex", "-"}, {"Offset", "200.000000"}}, "Offset", "onder 0 MHz"},
        {{{"Duplex", "+"}, {"Offset", "900.000000"}}, "Offset", "boven 999.99999 MHz"},
        {{{"Duplex", "+"}, {"Offset", "0.6 MHz"}}, "Offset", "geen frequentie"},
        {{{"Tone", "DTCS"}}, "Tone", "DTCS"},
        {{{"Tone", "DTCS-R"}}, "Tone", "DTCS"},
        {{{"Tone", "TSQL-R"}}, "Tone", "omgekeerde"},
        {{{"Tone", "tone"}}, "Tone", "geen toonmodus"},
        {{{"Tone", "Cross"}, {"CrossMode", "Tone->DTCS"}}, "CrossMode", "DTCS"},
        {{{"Tone", "Cross"}, {"CrossMode", "DTCS->"}}, "CrossMode", "DTCS"},
        {{{"Tone", "Cross"}, {"CrossMode", "->DTCS"}}, "CrossMode", "DTCS"},
        {{{"Tone", "Cross"}, {"CrossMode", "DTCS->DTCS"}}, "CrossMode", "DTCS"},
        {{{"Tone", "Tone"}, {"rToneFreq", "69.3"}}, "rToneFreq", "geen CTCSS-toon"},
        {{{"Tone", "Tone"}, {"rToneFreq", "Geen"}},
         "rToneFreq",
         "(de toonmodus Tone gebruikt hem): 67.0, 71.0"},
        {{{"Tone", "Tone"}, {"rToneFreq", "Geen"}}, "rToneFreq", "241.8 en 250.3"},
        {{{"Tone", "TSQL"}, {"cToneFreq", "88.55"}}, "cToneFreq", "geen CTCSS-toon"},
        {{{"Tone", "TSQL"}, {"cToneFreq", ""}}, "cToneFreq", "leeg"},
        {{{"Mode", "AM"}}, "Mode", "alleen FM"},
        {{{"Mode", "DV"}}, "Mode", "alleen FM"},
        {{{"Mode", ""}}, "Mode", "alleen FM"},
        {{{"TStep", "fijn"}}, "TStep", "geen stap"},
        {{{"Frequency", "145.625100"}, {"TStep", "12.50"}}, "TStep", "5 of 6,25 kHz"},
        {{{"Power", "High"}}, "Power", "geen vermogen"},
        {{{"Power", "0.5W"}}, "Power", "minder dan 1 W"},
        {{{"Location", "drie"}}, "Location", "geen Location"},
        {{{"Location", "-1"}}, "Location", "geen Location"},
        {{{"Location", "470"}}, "Location", "buiten de tabel (1 tot 469)"},
    };
    const Velden goed = StandaardRij({{"Location", "7"}, {"Frequency", "433.000000"}});
    for (const auto& g : gevallen) {
        const std::string wat = g.anders.begin()->first + "=" + g.anders.begin()->second;
        SCOPED_TRACE(wat);
        const eeprom::Image voor = BasisImage();
        eeprom::Image image = voor;
        const eeprom::ChirpInvoerUitkomst u =
            eeprom::SchrijfChirpCsv(image, ImageKind::K8, Bestand({goed, StandaardRij(g.anders)}));
        EXPECT_FALSE(u.ok);
        EXPECT_TRUE(image == voor);
        EXPECT_EQ(u.geschreven, 0);
        ASSERT_EQ(u.weigeringen.size(), 1u) << eeprom::WeigeringenTekst(u.weigeringen);
        const eeprom::CsvWeigering& w = u.weigeringen.front();
        EXPECT_EQ(w.regel, 3);
        EXPECT_EQ(w.kolomNaam, g.kolom);
        const auto kolom =
            std::find(kKop.begin(), kKop.end(), std::string(g.kolom)) - kKop.begin() + 1;
        EXPECT_EQ(w.kolom, kolom);
        EXPECT_NE(w.reden.find(g.reden), std::string::npos) << w.Tekst();
        EXPECT_NE(w.Tekst().find(std::string("(") + g.kolom + ")"), std::string::npos) << w.Tekst();
    }
}

// Every refused row is listed, not only the first, and one file's positions are checked
// against each other and against the kind of image.
TEST(SchrijfChirpCsv, ListsEveryRefusalAtOnce) {
    const eeprom::Image voor = testimages::Leeg(ImageKind::K2);
    eeprom::Image image = voor;
    const eeprom::ChirpInvoerUitkomst u = eeprom::SchrijfChirpCsv(
        image, ImageKind::K2,
        Bestand({StandaardRij({{"Location", "5"}}), StandaardRij({{"Location", "5"}}),
                 StandaardRij({{"Location", "109"}}),
                 StandaardRij({{"Location", "6"}, {"Mode", "AM"}, {"Tone", "DTCS"}})}));
    EXPECT_FALSE(u.ok);
    EXPECT_TRUE(image == voor);
    EXPECT_EQ(u.gelezen, 4);
    EXPECT_EQ(eeprom::WeigeringenTekst(u.weigeringen),
              "regel 3, kolom 1 (Location): positie 5 staat al op regel 2\n"
              "regel 4, kolom 1 (Location): Location 109 is positie 109, buiten de tabel (1 tot "
              "108)\n"
              "regel 5, kolom 6 (Tone): \"DTCS\" kan de Korvain 9 niet: hij kent CTCSS, geen DTCS\n"
              "regel 5, kolom 13 (Mode): \"AM\" kan de Korvain 9 niet: alleen FM (raster 20) en "
              "NFM (raster 12,5)\n");
    EXPECT_EQ(eeprom::ChirpSamenvatting(u),
              "4 regels gelezen, 4 weigeringen; er is niets geschreven");
}

// Tone columns count only where the tone mode uses them; the DTCS columns never do.
TEST(SchrijfChirpCsv, IgnoresPlaceholdersTheModeDoesNotUse) {
    const struct {
        Velden anders;
        const char* record;
    } gevallen[] = {
        {{{"Tone", ""}, {"rToneFreq", "?"}, {"cToneFreq", ""}},
         "0042 14562500 14562500 21 07 00 35 0D 4D A2"},
        {{{"Tone", "Tone"}, {"rToneFreq", "67.0"}, {"cToneFreq", "69.3"}},
         "0042 14562500 14562500 21 07 10 35 3F 4D A2"},
        {{{"Tone", "TSQL"}, {"rToneFreq", "nonsense"}, {"cToneFreq", "67.0"}},
         "0042 14562500 14562500 21 07 11 35 3F 7F A2"},
        {{{"Tone", "Cross"}, {"CrossMode", "->Tone"}, {"rToneFreq", ""}, {"cToneFreq", "67.0"}},
         "0042 14562500 14562500 21 07 01 35 0D 7F A2"},
        {{{"Tone", "Cross"}, {"CrossMode", "Tone->"}, {"rToneFreq", "67.0"}, {"cToneFreq", "x"}},
         "0042 14562500 14562500 21 07 10 35 3F 4D A2"},
        {{{"DtcsCode", "999"}, {"DtcsPolarity", "??"}, {"RxDtcsCode", ""}, {"Offset", "abc"}},
         "0042 14562500 14562500 21 07 00 35 0D 4D A2"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.record);
        eeprom::Image image = BasisImage();
        const eeprom::ChirpInvoerUitkomst u =
            eeprom::SchrijfChirpCsv(image, ImageKind::K8, Bestand({StandaardRij(g.anders)}));
        ASSERT_TRUE(u.ok) << eeprom::WeigeringenTekst(u.weigeringen);
        EXPECT_EQ(Record(image, 3), Bytes(g.record));
    }
}

// Columns are found by name: a file with them in another order, and an older one without the
// later columns (no CrossMode: Cross is a tone each way; no Power: the record's power), give
// the same records as the full file.
TEST(SchrijfChirpCsv, ReadsColumnsByNameInAnyOrderAndOlderFiles) {
    const std::vector<Velden> rijen{
        StandaardRij({{"Location", "1"},
                      {"Tone", "Cross"},
                      {"rToneFreq", "123.0"},
                      {"cToneFreq", "67.0"},
                      {"Duplex", "-"},
                      {"Offset", "0.600000"}}),
        StandaardRij({{"Location", "2"}, {"Mode", "NFM"}, {"Tone", "Tone"}, {"rToneFreq", "88.5"}}),
    };
    eeprom::Image volledig = BasisImage();
    ASSERT_TRUE(eeprom::SchrijfChirpCsv(volledig, ImageKind::K8, Bestand(rijen)).ok);

    std::vector<std::string> omgekeerd(kKop.rbegin(), kKop.rend());
    omgekeerd.push_back("Onbekend");
    const std::vector<std::string> oud{
        "Location",  "Name",     "Frequency",    "Duplex", "Offset", "Tone", "rToneFreq",
        "cToneFreq", "DtcsCode", "DtcsPolarity", "Mode",   "TStep",  "Skip", "Comment"};
    for (const auto& kop : {omgekeerd, oud}) {
        SCOPED_TRACE(kop.front());
        eeprom::Image image = BasisImage();
        const eeprom::ChirpInvoerUitkomst u =
            eeprom::SchrijfChirpCsv(image, ImageKind::K8, Bestand(kop, rijen));
        ASSERT_TRUE(u.ok) << eeprom::WeigeringenTekst(u.weigeringen);
        EXPECT_TRUE(image == volledig);
    }
    EXPECT_EQ(Record(volledig, 1), Bytes("0001 14502500 14562500 00 00 11 00 0A 7F 00"));

    // A duplex that needs the missing column is refused for it.
    eeprom::Image image = BasisImage();
    const eeprom::ChirpInvoerUitkomst u = eeprom::SchrijfChirpCsv(
        image, ImageKind::K8,
        Bestand({"Location", "Frequency", "Duplex", "Mode"}, {StandaardRij({{"Duplex", "+"}})}));
    ASSERT_EQ(u.weigeringen.size(), 1u);
    EXPECT_EQ(u.weigeringen.front().Tekst(),
              "regel 2: de kolom Offset ontbreekt, en deze regel heeft haar nodig");
}

// The file must name the columns the rows cannot go without.
TEST(SchrijfChirpCsv, RefusesAHeaderWithoutTheColumnsItNeeds) {
    eeprom::Image image = BasisImage();
    const eeprom::ChirpInvoerUitkomst u = eeprom::SchrijfChirpCsv(
        image, ImageKind::K8, Bestand({"Location", "Frequency", "Tone"}, {StandaardRij()}));
    EXPECT_FALSE(u.ok);
    EXPECT_EQ(eeprom::WeigeringenTekst(u.weigeringen),
              "regel 1: de kopregel mist Mode (de kolommen worden op naam gezocht)\n");
    EXPECT_TRUE(image == BasisImage());
}

// A file numbered from 0 moves every row one place on, and says so; --vanaf puts the rows at
// consecutive positions in the file's order, whatever their Location.
TEST(SchrijfChirpCsv, PositionsFromLocationFromZeroOrFromVanaf) {
    const std::vector<Velden> rijen{
        StandaardRij({{"Location", "2"}, {"Frequency", "145.600000"}}),
        StandaardRij({{"Location", "0"}, {"Frequency", "145.000000"}, {"Name", "NUL"}}),
    };
    auto rx = [](const eeprom::Image& image, int p) { return eeprom::DecodeerKanaal(image, p)[2]; };
    {
        eeprom::Image image = testimages::Leeg(ImageKind::K8);
        const eeprom::ChirpInvoerUitkomst u =
            eeprom::SchrijfChirpCsv(image, ImageKind::K8, Bestand(rijen));
        ASSERT_TRUE(u.ok) << eeprom::WeigeringenTekst(u.weigeringen);
        EXPECT_TRUE(u.vanNul);
        EXPECT_EQ(rx(image, 1), "145.00000");
        EXPECT_EQ(rx(image, 3), "145.60000");
        EXPECT_EQ(rx(image, 2), "000.00000");
        EXPECT_EQ(eeprom::ChirpSamenvatting(u),
                  "2 regels gelezen, 2 kanalen geschreven, 1 naam niet overgenomen (de radio "
                  "heeft geen namen); het bestand nummert vanaf 0, dus staat elke regel een "
                  "positie verder (Location 0 is positie 1)");
    }
    {
        eeprom::Image image = testimages::Leeg(ImageKind::K8);
        const eeprom::ChirpInvoerUitkomst u =
            eeprom::SchrijfChirpCsv(image, ImageKind::K8, Bestand(rijen), 468);
        ASSERT_TRUE(u.ok) << eeprom::WeigeringenTekst(u.weigeringen);
        EXPECT_FALSE(u.vanNul);
        EXPECT_EQ(rx(image, 468), "145.60000");
        EXPECT_EQ(rx(image, 469), "145.00000");
        EXPECT_EQ(eeprom::ChirpSamenvatting(u),
                  "2 regels gelezen, 2 kanalen geschreven, 1 naam niet overgenomen (de radio "
                  "heeft geen namen)");
    }
    {
        eeprom::Image image = testimages::Leeg(ImageKind::K8);
        const eeprom::ChirpInvoerUitkomst u =
            eeprom::SchrijfChirpCsv(image, ImageKind::K8, Bestand(rijen), 469);
        EXPECT_FALSE(u.ok);
        EXPECT_EQ(eeprom::WeigeringenTekst(u.weigeringen),
                  "regel 3: positie 470 valt buiten de tabel (1 tot 469)\n");
    }
}

// What a Dutch spreadsheet makes of the file: semicolons, a byte order mark, decimal commas.
TEST(SchrijfChirpCsv, ReadsASpreadsheetsForm) {
    const std::string gewoon = Bestand({StandaardRij({{"Duplex", "-"},
                                                      {"Offset", "0.600000"},
                                                      {"Tone", "Tone"},
                                                      {"rToneFreq", "88.5"},
                                                      {"TStep", "6.25"},
                                                      {"Power", "2.5W"}})});
    std::string rekenblad = "\xEF\xBB\xBF" + gewoon;
    std::replace(rekenblad.begin(), rekenblad.end(), ',', ';');
    std::replace(rekenblad.begin(), rekenblad.end(), '.', ',');
    eeprom::Image a = BasisImage();
    eeprom::Image b = BasisImage();
    ASSERT_TRUE(eeprom::SchrijfChirpCsv(a, ImageKind::K8, gewoon).ok);
    const eeprom::ChirpInvoerUitkomst u = eeprom::SchrijfChirpCsv(b, ImageKind::K8, rekenblad);
    ASSERT_TRUE(u.ok) << eeprom::WeigeringenTekst(u.weigeringen);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(Record(b, 3), Bytes("0042 14502500 14562500 22 27 10 35 0E 4D A2"));
}

TEST(IsChirpCsv, KnowsTheFormByItsHeader) {
    EXPECT_TRUE(eeprom::IsChirpCsv(Bestand({})));
    EXPECT_TRUE(eeprom::IsChirpCsv("\xEF\xBB\xBF\r\nName;Frequency;Location\r\n"));
    EXPECT_FALSE(
        eeprom::IsChirpCsv("Positie,Kanaal,TX freq.,RX freq.\r\n1,Location,Frequency\r\n"));
    EXPECT_FALSE(eeprom::IsChirpCsv("Location,Name\r\n"));
    EXPECT_FALSE(eeprom::IsChirpCsv(""));
}

// The export of a few hand-made records, as the tool writes its files: the used columns,
// placeholders in the others. Erased records and records without a receive frequency are no
// channels; a record the form cannot describe is left out and named.
TEST(ChirpCsv, WritesTheRowsOfTheChannels) {
    eeprom::Image image = testimages::Leeg(ImageKind::K8);
    for (int p = 1; p <= eeprom::kMaxPositions; ++p) {
        ZetRecord(image, p, "FFFF FFFFFFFF FFFFFFFF FF FF FF FF FF FF FF");
    }
    ZetRecord(image, 1, "0001 14622500 14562500 26 10 10 35 0A 4A A2");  // +0.6, Tone, NFM, 5 W
    ZetRecord(image, 2, "0002 43160000 43920000 29 20 11 00 3F 7F 00");  // -7.6, TSQL, 6.25
    ZetRecord(image, 3, "0003 14500000 14500000 01 00 11 00 0A 7F 00");  // Cross, power 1
    ZetRecord(image, 4, "0004 14500000 14500000 00 00 01 00 0A 7F 00");  // ->Tone, power code 0
    ZetRecord(image, 5, "0005 14500000 00000000 00 00 00 00 00 00 00");  // no RX: no channel
    ZetRecord(image, 6, "0006 14500000 14500000 00 00 10 00 FF FF 00");  // Tone without a tone
    ZetRecord(image, 7, "0007 1450000A 14500000 00 00 00 00 00 00 00");  // no BCD digit
    ZetRecord(image, 8, "0008 14500000 14500000 00 40 00 00 00 00 00");  // raster code 4
    ZetRecord(image, 9, "0009 14500000 14500000 00 00 20 00 00 00 00");  // switch code 2

    const eeprom::ChirpUitvoer u = eeprom::ChirpCsv(image, ImageKind::K8);
    EXPECT_EQ(
        u.csv,
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
        "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,"
        "RPT2CALL,DVCODE\r\n"
        "1,,145.625000,+,0.600000,Tone,123.0,88.5,023,NN,023,Tone->Tone,NFM,5.00,,5.0W,,,,,\r\n"
        "2,,439.200000,-,7.600000,TSQL,88.5,67.0,023,NN,023,Tone->Tone,FM,6.25,,10W,,,,,\r\n"
        "3,,145.000000,,0.000000,Cross,123.0,67.0,023,NN,023,Tone->Tone,FM,5.00,,1.0W,,,,,\r\n"
        "4,,145.000000,,0.000000,Cross,88.5,67.0,023,NN,023,->Tone,FM,5.00,,,,,,,\r\n");
    EXPECT_EQ(u.rijen, 4);
    EXPECT_EQ(u.overgeslagen,
              (std::vector<std::string>{
                  "positie 6: CTCSS staat aan zonder toon uit de lijst",
                  "positie 7: een frequentie heeft een cijfer dat geen cijfer 0 tot 9 is",
                  "positie 8: de rastercode 4 staat niet in de lijst",
                  "positie 9: een CTCSS-schakelaar staat niet op Ja of Nee"}));

    const eeprom::ChirpUitvoer r =
        eeprom::ChirpCsv(image, ImageKind::K8, eeprom::CsvVorm::Rekenblad);
    EXPECT_EQ(r.csv.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(
        r.csv.find(
            "1;;\"145,625000\";+;\"0,600000\";Tone;\"123,0\";\"88,5\";023;NN;023;Tone->Tone;NFM;"
            "\"5,00\";;\"5,0W\";;;;;\r\n"),
        std::string::npos);
}

// The export read back restores every record it wrote: into an image whose records have other
// frequencies, rasters, powers, switches and used tones, both forms give the original image.
TEST(ChirpCsv, RoundTripRestoresEveryExportedRecord) {
    for (const ImageKind soort : {ImageKind::K8, ImageKind::K2}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(seed);
            eeprom::Image origineel = testimages::GeldigeKanalen(seed, soort);
            const int n = eeprom::ChannelCount(soort);
            for (int p = 1; p <= n; ++p) {
                // A switched-on tone needs a tone; every tenth record erased.
                for (const int c : {10, 11}) {
                    if (eeprom::DecodeerKanaal(origineel, p)[static_cast<std::size_t>(c)] ==
                        "Geen") {
                        eeprom::SchrijfKanaalVeld(origineel, c, p, "71.0");
                    }
                }
                if (p % 10 == 0)
                    ZetRecord(origineel, p, "FFFF FFFFFFFF FFFFFFFF FF FF FF FF FF FF FF");
            }
            for (const eeprom::CsvVorm vorm :
                 {eeprom::CsvVorm::Gewoon, eeprom::CsvVorm::Rekenblad}) {
                const eeprom::ChirpUitvoer uit = eeprom::ChirpCsv(origineel, soort, vorm);
                ASSERT_TRUE(uit.overgeslagen.empty()) << uit.overgeslagen.front();
                EXPECT_EQ(uit.rijen, n - n / 10);

                eeprom::Image anders = origineel;
                for (int p = 1; p <= n; ++p) {
                    if (p % 10 == 0) continue;
                    std::uint8_t* b = anders.data() + eeprom::RecordOffset(p);
                    const bool txAan = (b[eeprom::rec::kCtcssSwitch] >> 4) == 1;
                    const bool rxAan = (b[eeprom::rec::kCtcssSwitch] & 0x0F) == 1;
                    eeprom::SchrijfKanaalVeld(anders, 1, p, "123.45670");
                    eeprom::SchrijfKanaalVeld(anders, 2, p, "012.34560");
                    b[eeprom::rec::kRaster] ^= 0x30;
                    b[eeprom::rec::kSquelchPower] ^= 0x04;
                    b[eeprom::rec::kCtcssSwitch] ^= 0x11;
                    if (txAan) b[eeprom::rec::kCtcssTxTone] ^= 0x01;
                    if (rxAan) b[eeprom::rec::kCtcssRxTone] ^= 0x01;
                }
                const eeprom::ChirpInvoerUitkomst in =
                    eeprom::SchrijfChirpCsv(anders, soort, uit.csv);
                ASSERT_TRUE(in.ok) << eeprom::WeigeringenTekst(in.weigeringen);
                EXPECT_EQ(in.geschreven, uit.rijen);
                EXPECT_FALSE(in.vanNul);
                for (int p = 1; p <= n; ++p) {
                    ASSERT_EQ(Record(anders, p), Record(origineel, p)) << "positie " << p;
                }
                EXPECT_TRUE(anders == origineel);
            }
        }
    }
}

}  // namespace
