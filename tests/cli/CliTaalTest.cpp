// korvain9-cli speaks English when the user asks for it, through the environment or the
// configuration file (the environment first), and Dutch otherwise, whatever the system's locale.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CliProces.h"
#include "ImageFile.h"
#include "TestImages.h"
#include "TijdelijkeMap.h"

namespace {

namespace fs = std::filesystem;

// One command line, and a piece of what it says in each language.
struct Geval {
    std::vector<std::string> args;
    int code;
    bool opUit;  // said on standard output; otherwise on standard error
    const char* nl;
    const char* en;
};

// Run in a folder holding an empty 2K image a.bin and a folder "map"; none touches a port.
const Geval kGevallen[] = {
    // Usage errors.
    {{"toon"},
     2,
     false,
     "korvain9-cli: toon: verwacht: korvain9-cli toon BESTAND [--json] (zie korvain9-cli toon "
     "--help)\n",
     "korvain9-cli: toon: expected: korvain9-cli toon FILE [--json] (see korvain9-cli toon "
     "--help)\n"},
    {{"leees"},
     2,
     false,
     "korvain9-cli: onbekende opdracht 'leees'; bedoelde u 'lees'? (zie korvain9-cli --help)\n",
     "korvain9-cli: unknown command 'leees'; did you mean 'lees'? (see korvain9-cli --help)\n"},
    {{"toon", "a.bin", "--json=ja"},
     2,
     false,
     "korvain9-cli: toon: optie --json neemt geen waarde (zie korvain9-cli toon --help)\n",
     "korvain9-cli: toon: option --json takes no value (see korvain9-cli toon --help)\n"},
    {{"lees", "-o", "x.bin", "--grootte", "4k"},
     2,
     false,
     "korvain9-cli: lees: '4k' is geen grootte: kies 8k of 2k\n",
     "korvain9-cli: lees: '4k' is not a size: choose 8k or 2k\n"},
    // Help, of the program and of one command.
    {{"--help"},
     0,
     true,
     "Gebruik: korvain9-cli OPDRACHT [ARGUMENTEN] [OPTIES]\n",
     "Usage: korvain9-cli COMMAND [ARGUMENTS] [OPTIONS]\n"},
    {{"lees", "--help"},
     0,
     true,
     "\nRadio-opties:\n  --poort P    1 tot 4 of COM1",
     "\nRadio options:\n  --poort P    1 to 4 or COM1"},
    // Files that cannot be written, refused before any port is opened.
    {{"lees", "-o", "map"},
     2,
     false,
     "korvain9-cli: lees: 'map' is een map\n",
     "korvain9-cli: lees: 'map' is a folder\n"},
    {{"lees", "-o", "geen/x.bin"},
     2,
     false,
     "korvain9-cli: lees: 'geen/x.bin' kan niet geschreven worden: de map geen bestaat niet\n",
     "korvain9-cli: lees: 'geen/x.bin' cannot be written: the folder geen does not exist\n"},
    // Ports: a list that names none, and the inventory of the machine's own.
    {{"vloot", "a.bin", "--poorten", "1,,2"},
     2,
     false,
     "korvain9-cli: vloot: --poorten: een lege plaats in de lijst '1,,2'\n",
     "korvain9-cli: vloot: --poorten: an empty place in the list '1,,2'\n"},
    {{"poorten"}, 0, true, "\nPoortenmap: ", "\nPorts folder: "},
    // A table's titles; the cells are the grid's values in either language.
    {{"toon", "a.bin"}, 0, true, "Positie  Kanaal  ", "Position  Channel  "},
};

class CliTaal : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(map / "map");
        const auto r = eeprom::BewaarImageBestand((map / "a.bin").string(),
                                                  testimages::Leeg(eeprom::ImageKind::K2),
                                                  eeprom::ImageKind::K2);
        ASSERT_TRUE(r.ok) << r.error;
        fs::create_directories(conf / "korvain9");
        std::ofstream(conf / "korvain9" / "korvain9.conf") << "# de werkplaats\ntaal = en\n";
    }

    // Every case run with `zet` in the environment, KORVAIN9_TAAL out unless set there: each
    // says its text in the language asked for, never the other's, and warns of nothing.
    void DraaiAlle(const std::vector<std::string>& zet, bool engels) {
        for (const Geval& g : kGevallen) {
            SCOPED_TRACE(g.args.empty() ? std::string() : g.args[0] + " ... " + g.en);
            LopendeCli cli(g.args, map.string(), {}, zet, {"KORVAIN9_TAAL"});
            ASSERT_TRUE(cli.Gestart());
            const CliUitkomst u = cli.Wacht();
            EXPECT_EQ(u.code, g.code);
            const std::string& tekst = g.opUit ? u.uit : u.fout;
            const std::string verwacht = engels ? g.en : g.nl;
            const std::string ander = engels ? g.nl : g.en;
            EXPECT_NE(tekst.find(verwacht), std::string::npos) << tekst;
            if (ander != verwacht) {
                EXPECT_EQ(tekst.find(ander), std::string::npos) << tekst;
            }
            if (g.opUit) {
                EXPECT_EQ(u.fout, "");
            }
        }
    }

    TijdelijkeMap tijdelijk{"korvain9-cli-taal"};
    const fs::path map = tijdelijk.Pad() / "werk";
    const fs::path conf = tijdelijk.Pad() / "conf";      // its korvain9.conf asks for English
    const fs::path zonder = tijdelijk.Pad() / "zonder";  // no configuration file
};

TEST_F(CliTaal, DutchWhateverTheLocale) {
    DraaiAlle({"XDG_CONFIG_HOME=" + zonder.string(), "LANG=en_GB.UTF-8", "LC_ALL=en_GB.UTF-8",
               "LANGUAGE=en_GB:en"},
              false);
}

TEST_F(CliTaal, EnglishFromTheEnvironment) {
    DraaiAlle({"KORVAIN9_TAAL=en", "XDG_CONFIG_HOME=" + zonder.string()}, true);
}

TEST_F(CliTaal, EnglishFromTheConfigurationFile) {
    DraaiAlle({"XDG_CONFIG_HOME=" + conf.string()}, true);
}

TEST_F(CliTaal, TheEnvironmentWinsOverTheFile) {
    DraaiAlle({"KORVAIN9_TAAL=nl", "XDG_CONFIG_HOME=" + conf.string()}, false);
}

// Every command's explanation is in the help: in English none is left in Dutch.
TEST_F(CliTaal, EnglishHelpHasNoDutchLeft) {
    LopendeCli cli({"--help"}, map.string(), {}, {"KORVAIN9_TAAL=en"});
    ASSERT_TRUE(cli.Gestart());
    const CliUitkomst u = cli.Wacht();
    ASSERT_EQ(u.code, 0);
    for (const char* woord : {" de ", " het ", " een ", " van ", "Voorbeeld", "Gebruik"}) {
        EXPECT_EQ(u.uit.find(woord), std::string::npos) << woord << " in:\n" << u.uit;
    }
}

}  // namespace
