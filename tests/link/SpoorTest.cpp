// The trace's text form: written and read back to the same bytes, times, events and hidden
// bytes; lines that cannot be read are refused with their number; and which bytes of a
// transfer's streams carry the password or the radio's contents.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Overdracht.h"
#include "SpoorTekst.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TSpoor Voorbeeld() {
    TSpoor s;
    s.VoegGebeurtenisToe(0, "poort geopend: /dev/ttyUSB0");
    const Bytes verzoek = {0xF9, 0x0F, 0xD2, 0xD2, 0xD2, 0xD2, 0x00, 0x00, 0x20, 0x00};
    s.VoegToe(81, TSpoorSoort::Uit, verzoek.data(), verzoek.size());
    Bytes antwoord;
    for (int i = 0; i < 40; ++i) antwoord.push_back(static_cast<std::uint8_t>(i * 37));
    s.VoegToe(43902, TSpoorSoort::In, antwoord.data(), antwoord.size());
    s.VoegGebeurtenisToe(2000512, "time-out: geen bevestiging binnen 2000 ms");
    s.Verberg(12);
    return s;
}

TEST(SpoorTekst, WrittenAndReadBackAlike) {
    const TSpoor s = Voorbeeld();
    TSpoorKop kop;
    kop.Zet("poort", "COM1");
    kop.Zet("richting", "lezen");
    kop.Zet("oorzaak", "twee\nregels");
    const std::string tekst = SchrijfSpoor(s, kop);
    // Sixteen bytes a line, the time on each, a hidden byte as **.
    EXPECT_NE(tekst.find("\n      0.081  ->  F9 0F D2 D2 D2 D2 00 00 20 00\n"), std::string::npos)
        << tekst;
    EXPECT_NE(tekst.find("\n     43.902  <-  00 25 ** 6F"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("\n   2000.512  --  time-out: geen bevestiging binnen 2000 ms\n"),
              std::string::npos);
    EXPECT_NE(tekst.find("# oorzaak: twee regels\n"), std::string::npos);

    // Two traces in one file, as --spoor writes a command's two transfers.
    std::vector<TGelezenSpoor> sporen;
    std::string fout;
    ASSERT_TRUE(LeesSporen(tekst + "\n" + tekst, sporen, fout)) << fout;
    ASSERT_EQ(sporen.size(), 2u);
    for (const TGelezenSpoor& g : sporen) {
        EXPECT_EQ(g.kop.Waarde("poort"), "COM1");
        EXPECT_EQ(g.kop.Waarde("richting"), "lezen");
        EXPECT_EQ(g.kop.Waarde("ontbreekt"), "");
        // A hidden byte comes back as 0: its value was never written.
        Bytes verwacht = s.Bytes();
        verwacht[12] = 0;
        EXPECT_EQ(g.spoor.Bytes(), verwacht);
        // The 40 received bytes came back as three lines of one time.
        ASSERT_EQ(g.spoor.Regels().size(), 6u);
        std::vector<std::int64_t> tijden;
        for (const TSpoorRegel& r : g.spoor.Regels()) tijden.push_back(r.us);
        EXPECT_EQ(tijden, (std::vector<std::int64_t>{0, 81, 43902, 43902, 43902, 2000512}));
        EXPECT_EQ(g.spoor.Tekst(g.spoor.Regels()[0]), "poort geopend: /dev/ttyUSB0");
        for (std::size_t i = 0; i < s.Bytes().size(); ++i) {
            EXPECT_EQ(g.spoor.Verborgen(i), i == 12) << i;
        }
        // Written again, it is the same text.
        EXPECT_EQ(SchrijfSpoor(g.spoor, g.kop), tekst);
    }
}

TEST(SpoorTekst, LinesThatCannotBeReadAreRefused) {
    const std::string kop = "# korvain9-spoor 1\n# poort: COM1\n";
    const struct {
        std::string tekst;
        const char* fout;
    } gevallen[] = {
        {"", "geen spoor gevonden"},
        {"      0.000  --  poort geopend\n", "regel 1: geen kop"},
        {kop + "      abc  ->  F9\n", "regel 3: 'abc' is geen tijd"},
        {kop + "     -1.0  ->  F9\n", "regel 3: '-1.0' is geen tijd"},
        {kop + "  2000000000000.0  ->  F9\n", "regel 3: '2000000000000.0' is geen tijd"},
        {kop + "      nan  ->  F9\n", "regel 3: 'nan' is geen tijd"},
        {kop + "      1.0  =>  F9\n", "regel 3: '=>' is geen richting"},
        {kop + "      1.0  ->  F9 0G\n", "regel 3: '0G' is geen byte"},
        {kop + "      1.0  <-  F9 123\n", "regel 3: '123' is geen byte"},
        {kop + "      1.0  <-\n", "regel 3: geen bytes"},
        {kop + "      1.0\n", "regel 3: onvolledig"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        std::vector<TGelezenSpoor> sporen;
        std::string fout;
        EXPECT_FALSE(LeesSporen(g.tekst, sporen, fout));
        EXPECT_EQ(fout.rfind(g.fout, 0), 0u) << fout;
        EXPECT_TRUE(sporen.empty());
    }
}

TEST(SpoorTekst, WhatEachByteOfAStreamCarries) {
    using R = TOverdrachtRichting;
    const auto P = TStroomInhoud::Protocol;
    const auto W = TStroomInhoud::Paswoord;
    const auto I = TStroomInhoud::Image;
    const struct {
        R richting;
        bool uitgaand;
        std::size_t index;
        int grootte;
        TStroomInhoud inhoud;
    } gevallen[] = {
        // Read request: F9 0F P1 P2 P3 P4 00 00 Nh Nl.
        {R::Lezen, true, 1, 8192, P},
        {R::Lezen, true, 2, 8192, W},
        {R::Lezen, true, 5, 8192, W},
        {R::Lezen, true, 6, 8192, P},
        {R::Lezen, true, 20, 8192, P},  // the closing bytes
        // Reply: the echo of the request, F8 46, then the N bytes of the EEPROM.
        {R::Lezen, false, 3, 8192, W},
        {R::Lezen, false, 10, 8192, P},
        {R::Lezen, false, 11, 8192, P},
        {R::Lezen, false, 12, 8192, I},
        {R::Lezen, false, 8203, 8192, I},
        {R::Lezen, false, 8204, 8192, P},
        {R::Lezen, false, 2059, 2048, I},
        {R::Lezen, false, 2060, 2048, P},
        // Programming: F9 07 P1-P4 00 00, then data(a) hi(a+1) lo(a+1), the last data alone.
        {R::Programmeren, true, 4, 2048, W},
        {R::Programmeren, true, 7, 2048, P},
        {R::Programmeren, true, 8, 2048, I},
        {R::Programmeren, true, 9, 2048, P},
        {R::Programmeren, true, 10, 2048, P},
        {R::Programmeren, true, 11, 2048, I},
        {R::Programmeren, true, 8 + 3 * 2047, 2048, I},
        {R::Programmeren, true, 8 + 3 * 2048, 2048, P},  // the closing bytes after it
        {R::Programmeren, false, 8 + 3 * 100, 2048, I},  // the radio's echo alike
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.index) + (g.uitgaand ? " uit" : " in"));
        EXPECT_EQ(TOverdracht::StroomInhoud(g.richting, g.uitgaand, g.index, g.grootte), g.inhoud);
    }
}

}  // namespace
