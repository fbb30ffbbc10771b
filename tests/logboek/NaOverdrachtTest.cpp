// The post-transfer step: which endings leave a backup, of which kind and direction, and that a
// backup that cannot be written is told once per run, whatever the number of transfers.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NaOverdracht.h"
#include "TijdelijkeMap.h"

namespace {

namespace fs = std::filesystem;
using logboek::TDoel;
using logboek::TNaOverdracht;

class NaOverdracht : public ::testing::Test {
protected:
    void SetUp() override { TNaOverdracht::VergeetWaarschuwingen(); }

    std::vector<fs::path> Bestanden(const fs::path& map) const {
        std::vector<fs::path> uit;
        if (!fs::exists(map)) return uit;
        for (const auto& e : fs::directory_iterator(map)) uit.push_back(e.path());
        return uit;
    }

    TijdelijkeMap tijdelijk{"korvain9-na"};
    const fs::path basis = tijdelijk.Pad();
};

TOverdrachtResultaat Resultaat(TOverdrachtRichting richting, TOverdrachtUitkomst uitkomst,
                               std::size_t bytes) {
    TOverdrachtResultaat r;
    r.richting = richting;
    r.uitkomst = uitkomst;
    r.poort = "/dev/pts/7";
    if (uitkomst == TOverdrachtUitkomst::Gelukt) {
        for (std::size_t i = 0; i < bytes; ++i) r.image.push_back(static_cast<std::uint8_t>(i * 7));
    }
    return r;
}

std::vector<std::uint8_t> Inhoud(const fs::path& pad) {
    std::ifstream f(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST_F(NaOverdracht, ACompleteTransferIsKeptUnderItsKindAndDirection) {
    const struct {
        TOverdrachtRichting richting;
        TDoel doel;
        std::size_t bytes;
        const char* einde;
    } gevallen[] = {
        {TOverdrachtRichting::Lezen, TDoel::Lezen, 8192, "_ttyUSB7_8K_gelezen.bin"},
        {TOverdrachtRichting::Lezen, TDoel::Controleren, 2048, "_ttyUSB7_2K_gelezen.bin"},
        {TOverdrachtRichting::Programmeren, TDoel::Programmeren, 2048,
         "_ttyUSB7_2K_geprogrammeerd.bin"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.einde);
        const fs::path map = basis / g.einde;
        TOverdrachtResultaat r = Resultaat(g.richting, TOverdrachtUitkomst::Gelukt, g.bytes);
        r.poort = "/dev/ttyUSB7";
        const logboek::TVastlegging v =
            TNaOverdracht(map.string()).LegVast(r, {"test", g.doel, {}});
        EXPECT_TRUE(v.waarschuwingen.empty());
        const std::vector<fs::path> kopie = Bestanden(map);
        ASSERT_EQ(kopie.size(), 1u);
        EXPECT_EQ(v.backup, kopie[0].string());
        const std::string naam = kopie[0].filename().string();
        EXPECT_EQ(naam.substr(naam.size() - std::string(g.einde).size()), g.einde);
        EXPECT_EQ(Inhoud(kopie[0]), r.image);
    }
}

TEST_F(NaOverdracht, AnEndingWithoutTheWholeImageLeavesNoBackup) {
    for (const TOverdrachtUitkomst u :
         {TOverdrachtUitkomst::GeenAntwoord, TOverdrachtUitkomst::VerkeerdAntwoord,
          TOverdrachtUitkomst::Onvolledig, TOverdrachtUitkomst::Verbroken,
          TOverdrachtUitkomst::PoortFout, TOverdrachtUitkomst::Afgebroken}) {
        SCOPED_TRACE(static_cast<int>(u));
        for (const TOverdrachtRichting richting :
             {TOverdrachtRichting::Lezen, TOverdrachtRichting::Programmeren}) {
            const logboek::TVastlegging v =
                TNaOverdracht((basis / "kopie").string()).LegVast(Resultaat(richting, u, 8192), {});
            EXPECT_EQ(v.backup, "");
            EXPECT_TRUE(v.waarschuwingen.empty());
        }
    }
    EXPECT_TRUE(Bestanden(basis / "kopie").empty());
}

TEST_F(NaOverdracht, AFolderThatCannotBeMadeIsToldOnceWithItsCause) {
    std::ofstream(basis / "bestand") << "x";
    const std::string map = (basis / "bestand" / "kopie").string();
    const TOverdrachtResultaat r =
        Resultaat(TOverdrachtRichting::Lezen, TOverdrachtUitkomst::Gelukt, 2048);
    const logboek::TVastlegging eerste = TNaOverdracht(map).LegVast(r, {});
    EXPECT_EQ(eerste.backup, "");
    ASSERT_EQ(eerste.waarschuwingen.size(), 1u);
    const std::string begin = "de reservekopie kon niet bewaard worden in " + map + ": ";
    EXPECT_EQ(eerste.waarschuwingen[0].rfind(begin, 0), 0u) << eerste.waarschuwingen[0];
    EXPECT_GT(eerste.waarschuwingen[0].size(), begin.size());
    // The second transfer of the same run, also through another step object: not again.
    const logboek::TVastlegging tweede = TNaOverdracht(map).LegVast(r, {});
    EXPECT_EQ(tweede.backup, "");
    EXPECT_TRUE(tweede.waarschuwingen.empty());
}

}  // namespace
