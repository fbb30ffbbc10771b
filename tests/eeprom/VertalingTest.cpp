#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ChannelCodec.h"
#include "ChirpCsv.h"
#include "Csv.h"
#include "ImageFile.h"
#include "InstellingVelden.h"
#include "KanaalCsv.h"
#include "KanaalPlakken.h"
#include "SettingsMap.h"
#include "Systeemfout.h"
#include "TekstBestand.h"
#include "TestImages.h"
#include "TijdelijkeMap.h"
#include "Vertaling.h"
#include "ZonderAfbreken.h"

namespace {

namespace fs = std::filesystem;
using eeprom::ImageKind;

TEST(Vul, FillsEveryPlaceholderOnceAndLeavesTheRestAlone) {
    const struct {
        const char* naam;
        std::string sjabloon;
        std::initializer_list<std::string> waarden;
        std::string verwacht;
    } gevallen[] = {
        {"in order", "regel %1, kolom %2", {"3", "4"}, "regel 3, kolom 4"},
        {"out of order and twice", "%2 voor %1, en %2 weer", {"a", "b"}, "b voor a, en b weer"},
        {"all nine",
         "%1%2%3%4%5%6%7%8%9",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
         "123456789"},
        // A value is never read as a template itself: a cell the user typed holds anything.
        {"value holding a placeholder", "%1 en %2", {"'%2'", "x"}, "'%2' en x"},
        {"value holding a percent at the end", "%1%2", {"50%", "1"}, "50%1"},
        {"no value for a number", "%1 van %3", {"a"}, "a van %3"},
        {"no values at all", "%1", {}, "%1"},
        {"percent sign kept", "100%% en %", {}, "100%% en %"},
        {"%0 and %10", "%0 %10", {"a"}, "%0 a0"},
        {"empty template", "", {"a"}, ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(vertaling::Vul(g.sjabloon, g.waarden), g.verwacht);
    }
}

// The program's English catalogues as lrelease would compile them: every finished entry of
// vertalingen/*_en.ts, by context and source. Reading them here checks the texts against the
// catalogue that is shipped, contexts included, without Qt.
using Catalogus = std::map<std::pair<std::string, std::string>, std::string>;

std::string ZonderEntiteiten(std::string t) {
    const std::pair<const char*, const char*> entiteiten[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [van, naar] : entiteiten) {
        for (std::size_t p = t.find(van); p != std::string::npos; p = t.find(van, p + 1)) {
            t.replace(p, std::string(van).size(), naar);
        }
    }
    return t;
}

// The text between <tag> and </tag> from `vanaf`; empty and npos when there is none.
std::string Tussen(const std::string& xml, const std::string& open, const std::string& sluit,
                   std::size_t& vanaf) {
    const std::size_t begin = xml.find(open, vanaf);
    if (begin == std::string::npos) return vanaf = std::string::npos, std::string();
    const std::size_t eind = xml.find(sluit, begin + open.size());
    vanaf = eind + sluit.size();
    return xml.substr(begin + open.size(), eind - begin - open.size());
}

Catalogus LeesCatalogi() {
    Catalogus c;
    for (const auto& e : fs::directory_iterator(KORVAIN_VERTALINGEN)) {
        const std::string naam = e.path().filename().string();
        if (naam.size() < 6 || naam.substr(naam.size() - 6) != "_en.ts") continue;
        std::ostringstream inhoud;
        inhoud << std::ifstream(e.path()).rdbuf();
        const std::string xml = inhoud.str();
        for (std::size_t p = 0; p != std::string::npos;) {
            const std::string context = Tussen(xml, "<context>", "</context>", p);
            if (p == std::string::npos) break;
            std::size_t q = 0;
            const std::string contextNaam = Tussen(context, "<name>", "</name>", q);
            for (std::size_t m = q; m != std::string::npos;) {
                const std::string bericht = Tussen(context, "<message>", "</message>", m);
                if (m == std::string::npos) break;
                std::size_t r = 0;
                const std::string bron = Tussen(bericht, "<source>", "</source>", r);
                // An unfinished (or vanished) entry has an attribute: lrelease leaves it out.
                const std::string vertaling = Tussen(bericht, "<translation>", "</translation>", r);
                if (r == std::string::npos || vertaling.empty()) continue;
                c[{ZonderEntiteiten(contextNaam), ZonderEntiteiten(bron)}] =
                    ZonderEntiteiten(vertaling);
            }
        }
    }
    return c;
}

const Catalogus& Engels() {
    static const Catalogus c = LeesCatalogi();
    return c;
}

bool VertaalEngels(const char* context, const char* bron, std::string& uit) {
    const auto v = Engels().find({context, bron});
    if (v == Engels().end()) return false;
    uit = v->second;
    return true;
}

// The catalogue with one text more, as a program that marks what it passes would have it.
bool VertaalEngelsMetGevolg(const char* context, const char* bron, std::string& uit) {
    if (std::string(context) == "ZonderAfbreken" && std::string(bron) == "gestopt") {
        uit = "stopped";
        return true;
    }
    return VertaalEngels(context, bron, uit);
}

class Engelse : public ::testing::Test {
protected:
    void TearDown() override { vertaling::ZetVertaler(nullptr); }
    TijdelijkeMap map_{"korvain9-vertaling"};
};

// What reading a text file (at most max bytes) or an image file says is wrong.
std::string TekstFout(const std::string& pad, std::size_t max = eeprom::kMaxTekstBestand) {
    std::string inhoud, fout;
    (void)eeprom::LeesTekstBestand(pad, inhoud, fout, max);
    return fout;
}
eeprom::FileResult LaadFout(const std::string& pad) {
    eeprom::Image image{};
    ImageKind soort = ImageKind::K8;
    return eeprom::LaadImageBestand(pad, image, soort);
}

TEST_F(Engelse, EveryKindOfCoreMessageComesOutWholeInEnglishAndInDutchWithout) {
    ASSERT_FALSE(Engels().empty()) << "no catalogue in " << KORVAIN_VERTALINGEN;
    const std::string pad = (map_.Pad() / "weg.csv").string();
    const std::string kort = (map_.Pad() / "kort.bin").string();
    std::ofstream(kort, std::ios::binary) << std::string(100, '\0');
    const std::string csvKop = eeprom::TabelCsv({}, eeprom::CsvVorm::Gewoon);
    const std::string map = map_.Pad().string();

    const struct {
        const char* naam;
        std::function<std::string()> maak;
        std::string engels;
        std::string nederlands;
    } gevallen[] = {
        {"a system error from the table", [] { return eeprom::SysteemfoutTekst(ENOSPC); },
         "the disk is full", "de schijf is vol"},
        {"a system error the table does not know", [] { return eeprom::SysteemfoutTekst(4000); },
         "system error 4000", "systeemfout 4000"},
        {"a text file that is missing", [&] { return TekstFout(pad); },
         "'" + pad + "' cannot be read: the file does not exist",
         "'" + pad + "' kan niet gelezen worden: het bestand bestaat niet"},
        {"a text file too large, with the size it should have", [&] { return TekstFout(kort, 10); },
         "'" + kort + "' is too large: 100 bytes, at most 10 (a full channel table is about 33 KB)",
         "'" + kort +
             "' is te groot: 100 bytes, hoogstens 10 (een volledige kanaaltabel is ongeveer 33 "
             "KB)"},
        {"a folder read as a text file", [&] { return TekstFout(map); },
         "'" + map + "' is a folder, not a regular file",
         "'" + map + "' is een map, geen gewoon bestand"},
        // The specified run-time text stays as it is; the cause is the user's language.
        {"an image file too short",
         [&] { return LaadFout(kort).error + " / " + LaadFout(kort).oorzaak; },
         "Read beyond end of file / the file is shorter than 2048 bytes",
         "Read beyond end of file / het bestand is korter dan 2048 bytes"},
        {"a folder as an image file", [&] { return LaadFout(map).error; },
         map + " is not a regular file but a folder.",
         map + " is geen gewoon bestand maar een map."},
        {"a refused cell of the channel table, with the column's own name",
         [&] {
             eeprom::Image image = testimages::Leeg(ImageKind::K8);
             const eeprom::ChannelRow rij = eeprom::DecodeerKanaal(image, 1);
             std::vector<std::string> velden{"1"};
             velden.insert(velden.end(), rij.begin(), rij.end());
             velden[2] = "abc";
             const std::string csv = csvKop + eeprom::CsvRegel(velden);
             return eeprom::WeigeringenTekst(
                 eeprom::SchrijfCsv(image, ImageKind::K8, csv).weigeringen);
         },
         "line 2, column 3 (TX freq.): \"abc\" is not a frequency: a number in MHz, such as "
         "145.50000 or 145,5, without a thousands separator\n",
         "regel 2, kolom 3 (TX freq.): \"abc\" is geen frequentie: een getal in MHz, zoals "
         "145.50000 of 145,5, zonder scheiding van duizendtallen\n"},
        {"more refusals than are shown",
         [] {
             const std::vector<eeprom::CsvWeigering> w(3, {5, 0, "x", {}});
             return eeprom::WeigeringenTekst(w, "  ", 1);
         },
         "  line 5: x\n  plus 2 refusals, 3 in total\n",
         "  regel 5: x\n  en nog 2 weigeringen, 3 in totaal\n"},
        {"a CSV quote followed by something else",
         [] { return eeprom::LeesCsv("a;\"b\"c\r\n", ';').fout; },
         "a closing quote must be followed by a semicolon or the end of the line",
         "na een sluitend aanhalingsteken hoort een puntkomma of het einde van de regel"},
        {"the summary of a channel list from another tool",
         [] {
             eeprom::ChirpInvoerUitkomst u;
             u.ok = true;
             u.gelezen = 2;
             u.geschreven = 1;
             u.namenWeg = 1;
             u.vanNul = true;
             return eeprom::ChirpSamenvatting(u);
         },
         "2 lines read, 1 channel written, 1 name not imported (the radio has no names); the file "
         "counts from 0, so every line is placed one position later (Location 0 is position 1)",
         "2 regels gelezen, 1 kanaal geschreven, 1 naam niet overgenomen (de radio heeft geen "
         "namen); het bestand nummert vanaf 0, dus staat elke regel een positie verder "
         "(Location 0 is positie 1)"},
        {"a header missing the columns a tool's list needs",
         [] {
             eeprom::Image image = testimages::Leeg(ImageKind::K8);
             return eeprom::WeigeringenTekst(
                 eeprom::SchrijfChirpCsv(image, ImageKind::K8, "Name,Duplex\r\nA,+\r\n")
                     .weigeringen);
         },
         "line 1: the header line lacks Location, Frequency and Mode (columns are found by name)\n",
         "regel 1: de kopregel mist Location, Frequency en Mode (de kolommen worden op naam "
         "gezocht)\n"},
        {"a pasted cell past the last column",
         [] {
             eeprom::Image image = testimages::Leeg(ImageKind::K8);
             return eeprom::PlakWeigeringenTekst(
                 eeprom::PlakTekst(image, ImageKind::K8, "\t0", 13, 4).weigeringen);
         },
         "position 4: \"0\" is past the last column (Scannen Optie)\n",
         "positie 4: \"0\" valt voorbij de laatste kolom (Scannen Optie)\n"},
        {"a settings value of the wrong form",
         [] {
             eeprom::Image image = testimages::Leeg(ImageKind::K8);
             return eeprom::SchrijfInstelling(image, *eeprom::ZoekInstelling("ToonGever"), "12")
                 .value_or("geen fout");
         },
         "8 hexadecimal digits expected", "8 hexadecimale cijfers verwacht"},
        {"the length a settings window asks for", [] { return eeprom::LengteMelding(4); },
         "Enter 4 characters.", "4 Karakters ingeven."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        vertaling::ZetVertaler(&VertaalEngels);
        EXPECT_EQ(g.maak(), g.engels);
        vertaling::ZetVertaler(nullptr);
        EXPECT_EQ(g.maak(), g.nederlands);
    }
}

// A program chooses its language while it runs (after reading its configuration): what
// escapes it afterwards is told in that language.
TEST_F(Engelse, WhatEscapesAProgramIsToldInTheLanguageItChose) {
    const struct {
        const char* naam;
        void (*gooi)();
        vertaling::Vertaler vertaler;
        const char* melding;
    } gevallen[] = {
        {"memory", [] { throw std::bad_alloc(); }, &VertaalEngels,
         "prog: out of memory; gestopt\n"},
        {"any exception", [] { throw std::runtime_error("kapot"); }, &VertaalEngels,
         "prog: unexpected error, gestopt (kapot)\n"},
        {"anything at all", [] { throw 42; }, &VertaalEngels, "prog: unexpected error; gestopt\n"},
        {"what happened, marked by the program", [] { throw 42; }, &VertaalEngelsMetGevolg,
         "prog: unexpected error; stopped\n"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        vertaling::ZetVertaler(nullptr);
        testing::internal::CaptureStderr();
        const int code = eeprom::ZonderAfbreken("prog", "gestopt", [&]() -> int {
            vertaling::ZetVertaler(g.vertaler);
            g.gooi();
            return 0;
        });
        EXPECT_EQ(testing::internal::GetCapturedStderr(), g.melding);
        EXPECT_EQ(code, eeprom::kAfgebroken);
    }
}

}  // namespace
