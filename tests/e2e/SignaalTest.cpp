// The editor stopped by a signal in the middle of a transfer (logout, shutdown, kill, a closed
// terminal, Ctrl+C), on a real X server against the radio simulator over a pseudo-terminal:
// the radio hears its closing bytes, the editor then dies by that signal, and no backup or
// half-written file is left.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "ChannelCodec.h"
#include "Image.h"
#include "KindProces.h"
#include "TijdelijkeMap.h"
#include "XvfbSessie.h"

// After Qt: the X11 headers define macros that clash with Qt's names.
#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes LeesBytes(const fs::path& pad) {
    std::ifstream f(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool WachtOpGrootte(const fs::path& pad, std::uintmax_t n, std::chrono::seconds limiet) {
    const auto einde = std::chrono::steady_clock::now() + limiet;
    while (std::chrono::steady_clock::now() < einde) {
        std::error_code fout;
        if (fs::file_size(pad, fout) >= n && !fout) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

const Bytes kD2 = {0xD2, 0xD2, 0xD2, 0xD2};
const Bytes kSluitProgrammeren = {0xF9, 0x27, 0xFF, 0x0D};

struct Geval {
    const char* naam;
    int signaal;
    bool lezen;
};

void PrintTo(const Geval& g, std::ostream* os) {
    *os << g.naam;
}

class EditorSignaal : public ::testing::TestWithParam<Geval> {
protected:
    void SetUp() override {
        fs::create_directories(basis / "poorten");
        fs::create_directories(basis / "data");
    }
    void TearDown() override {
        editor.reset();
        sim.reset();
    }

    // The radio simulator on COM1 and the editor on `x`, the read/program window open and a read
    // or programming under way.
    void StartOverdracht(XvfbSessie& x, bool lezen) {
        ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
        const std::vector<std::string> omgeving = {
            "KORVAIN9_PORTS_DIR=" + (basis / "poorten").string(),
            "XDG_DATA_HOME=" + (basis / "data").string()};
        // The radio on COM1: a read is answered with 100 bytes of the image and then nothing
        // (the editor waits, surely still reading); programming is taken at the line's own
        // speed (the stream surely still going).
        std::vector<std::string> args = {KORVAIN9_RADIOSIM,
                                         "--poort",
                                         "1",
                                         "--ongetimed",
                                         "--klaar-bestand",
                                         (basis / "klaar").string(),
                                         "--ontvangen-log",
                                         (basis / "ontvangen.bin").string(),
                                         "--programma-uit",
                                         (basis / "geprogrammeerd.bin").string(),
                                         "--beeld",
                                         (basis / "oud.bin").string()};
        oud.assign(8192, 0);
        for (std::size_t a = 0; a < oud.size(); ++a) {
            oud[a] = static_cast<std::uint8_t>(a * 31 + 7);
        }
        std::copy(kD2.begin(), kD2.end(), oud.begin() + 0xB4);
        {
            std::ofstream f(basis / "oud.bin", std::ios::binary);
            f.write(reinterpret_cast<const char*>(oud.data()),
                    static_cast<std::streamsize>(oud.size()));
        }
        if (lezen) {
            args.insert(args.end(), {"--stop-na", "100"});
        } else {
            args.push_back("--lijnsnelheid");
        }
        KindProces::Opties simOpties;
        simOpties.zet = omgeving;
        sim = std::make_unique<KindProces>(args, simOpties);
        ASSERT_TRUE(WachtOpBestand((basis / "klaar").string(), std::chrono::seconds(5)));

        editor = x.Start({std::string(KORVAIN9_BIN)}, basis.string(), omgeving);
        ASSERT_TRUE(
            x.WachtOpVenster("Korvain 9 EEPROM software", std::chrono::seconds(30), &hoofd));
        // An empty 8K image to program.
        if (!lezen) {
            ASSERT_TRUE(x.LaadLeeg(hoofd)) << "no image after \"&Leeg\" > \"8K\"";
        }
        // "Korv&ain 9": the read/program window, then "&Lezen" or "&Programmeren".
        for (int poging = 0; poging < 50 && venster == 0; ++poging) {
            ASSERT_TRUE(x.Toets(hoofd, XK_a, true));
            (void)x.WachtOpVenster("Programmeer of lees de Korvain 9",
                                   std::chrono::milliseconds(200), &venster);
        }
        ASSERT_NE(venster, 0u) << "the read/program window did not appear";
        const fs::path ontvangen = basis / "ontvangen.bin";
        const std::size_t midden = lezen ? 10 : 300;
        for (int poging = 0; poging < 50 && !WachtOpGrootte(ontvangen, 1, std::chrono::seconds(0));
             ++poging) {
            ASSERT_TRUE(x.Toets(venster, lezen ? XK_l : XK_p, true));
            (void)WachtOpGrootte(ontvangen, 1, std::chrono::seconds(1));
        }
        ASSERT_TRUE(WachtOpGrootte(ontvangen, midden, std::chrono::seconds(20)))
            << "the transfer did not start";
    }

    // Programming was broken off the clean way: the group begun finished, then the closing
    // bytes, and the radio keeps exactly the addresses it was given.
    void VerwachtAfgebrokenProgrammering() {
        // The radio keeps a run once it hears the closing bytes.
        ASSERT_TRUE(
            WachtOpBestand((basis / "geprogrammeerd.bin").string(), std::chrono::seconds(20)));
        const Bytes stroom = LeesBytes(basis / "ontvangen.bin");
        ASSERT_GE(stroom.size(), 6u + 3u + 4u);
        EXPECT_TRUE(Bytes(stroom.begin(), stroom.begin() + 6) ==
                    (Bytes{0xF9, 0x07, 0xD2, 0xD2, 0xD2, 0xD2}));
        EXPECT_TRUE(Bytes(stroom.end() - 4, stroom.end()) == kSluitProgrammeren);
        // Whole groups only (address, data): the group begun was finished.
        ASSERT_EQ((stroom.size() - 6 - 4) % 3, 0u) << stroom.size() << " bytes received";
        const std::size_t k = (stroom.size() - 6 - 4) / 3;
        EXPECT_LT(k, 8192u);
        Bytes verwacht = oud;
        for (std::size_t a = 0; a < k; ++a) {
            ASSERT_EQ(stroom[6 + 3 * a], a >> 8);
            ASSERT_EQ(stroom[7 + 3 * a], a & 0xFF);
            verwacht[a] = stroom[8 + 3 * a];
        }
        EXPECT_TRUE(LeesBytes(basis / "geprogrammeerd.bin") == verwacht);
    }

    TijdelijkeMap tijdelijk{"korvain9-signaal"};
    const fs::path basis = tijdelijk.Pad();
    std::unique_ptr<KindProces> sim;
    std::unique_ptr<KindProces> editor;
    Bytes oud;  // what the radio holds before
    unsigned long hoofd = 0;
    unsigned long venster = 0;
};

TEST_P(EditorSignaal, TheRadioHearsItsClosingBytes) {
    const Geval& g = GetParam();
    XvfbSessie x;
    ASSERT_NO_FATAL_FAILURE(StartOverdracht(x, g.lezen));
    const fs::path ontvangen = basis / "ontvangen.bin";

    editor->Signaal(g.signaal);
    int signaal = 0;
    const int status = editor->Wacht(std::chrono::seconds(20), &signaal);
    EXPECT_EQ(signaal, g.signaal) << "exit status " << status;

    if (g.lezen) {
        // The read request, then the closing bytes of a read.
        ASSERT_TRUE(WachtOpGrootte(ontvangen, 13, std::chrono::seconds(10)));
        const Bytes verwacht = {0xF9, 0x0F, 0xD2, 0xD2, 0xD2, 0xD2, 0x00,
                                0x00, 0x20, 0x00, 0xF9, 0x27, 0xFF};
        EXPECT_TRUE(LeesBytes(ontvangen) == verwacht);
    } else {
        ASSERT_NO_FATAL_FAILURE(VerwachtAfgebrokenProgrammering());
    }
    // Nothing was kept of an interrupted transfer, and no file was left half-written.
    const fs::path kopieen = basis / "data" / "korvain9" / "backups";
    if (fs::exists(kopieen)) {
        for (const auto& e : fs::directory_iterator(kopieen)) ADD_FAILURE() << e.path();
    }
}

// Closing the editor while it programs asks first, over the read/program window, and the stream
// keeps going meanwhile. No goes on; Yes ends programming as a signal does, then the program,
// which exits normally.
TEST_F(EditorSignaal, ClosingWhileProgrammingAsksFirst) {
    XvfbSessie x;
    ASSERT_NO_FATAL_FAILURE(StartOverdracht(x, false));
    const fs::path ontvangen = basis / "ontvangen.bin";
    const auto vraag = [&] {
        unsigned long v = 0;
        for (int poging = 0; poging < 10 && v == 0; ++poging) {
            (void)x.Sluit(hoofd);
            (void)x.WachtOpVenster("Waarschuwing!", std::chrono::seconds(2), &v);
        }
        return v;
    };

    const unsigned long nee = vraag();
    ASSERT_NE(nee, 0u) << "no question";
    fs::create_directories(KORVAIN_ARTEFACTEN);
    EXPECT_TRUE(x.Schermafdruk(std::string(KORVAIN_ARTEFACTEN) + "/afsluiten-programmeren.png"));
    // The stream goes on while the question waits, and after No.
    const std::uintmax_t gevraagd = fs::file_size(ontvangen);
    EXPECT_TRUE(WachtOpGrootte(ontvangen, gevraagd + 300, std::chrono::seconds(20)));
    ASSERT_TRUE(x.Toets(nee, XK_Escape));
    ASSERT_TRUE(x.WachtTotWeg(nee, std::chrono::seconds(10)));
    EXPECT_TRUE(
        WachtOpGrootte(ontvangen, fs::file_size(ontvangen) + 300, std::chrono::seconds(20)));
    EXPECT_FALSE(fs::exists(basis / "geprogrammeerd.bin"));

    const unsigned long ja = vraag();
    ASSERT_NE(ja, 0u) << "no question the second time";
    ASSERT_TRUE(x.Toets(ja, XK_j, true));
    int signaal = 0;
    EXPECT_EQ(editor->Wacht(std::chrono::seconds(20), &signaal), 0);
    EXPECT_EQ(signaal, 0);
    ASSERT_NO_FATAL_FAILURE(VerwachtAfgebrokenProgrammering());
}

INSTANTIATE_TEST_SUITE_P(Signalen, EditorSignaal,
                         ::testing::Values(Geval{"SigintLezen", SIGINT, true},
                                           Geval{"SigtermLezen", SIGTERM, true},
                                           Geval{"SighupLezen", SIGHUP, true},
                                           Geval{"SigintProgrammeren", SIGINT, false},
                                           Geval{"SigtermProgrammeren", SIGTERM, false},
                                           Geval{"SighupProgrammeren", SIGHUP, false}),
                         [](const auto& info) { return std::string(info.param.naam); });

// Edits are kept however the editor ends: closed, or stopped by a signal. The work backup is
// written as before "&Open", nothing is asked, and a signal still ends the program by itself.
struct Einde {
    const char* naam;
    int signaal;  // 0: the main window's close
};

void PrintTo(const Einde& e, std::ostream* os) {
    *os << e.naam;
}

class EditorEinde : public ::testing::TestWithParam<Einde> {
protected:
    TijdelijkeMap tijdelijk{"korvain9-einde"};
    const fs::path basis = tijdelijk.Pad();
};

TEST_P(EditorEinde, KeepsTheEditedImage) {
    const Einde& e = GetParam();
    XvfbSessie x;
    ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
    const std::vector<std::string> omgeving = {"XDG_DATA_HOME=" + (basis / "data").string(),
                                               "XDG_STATE_HOME=" + (basis / "state").string(),
                                               "XDG_CONFIG_HOME=" + (basis / "config").string()};
    std::unique_ptr<KindProces> editor =
        x.Start({std::string(KORVAIN9_BIN)}, basis.string(), omgeving);
    unsigned long hoofd = 0;
    ASSERT_TRUE(x.WachtOpVenster("Korvain 9 EEPROM software", std::chrono::seconds(30), &hoofd));
    ASSERT_TRUE(x.LaadLeeg(hoofd)) << "no image after \"&Leeg\" > \"8K\"";
    // Tab opens the first frequency cell; a frequency typed into it from its start. "Ba&tch" then
    // opens its window, which comes only once every key before it has been taken.
    ASSERT_TRUE(x.Toets(hoofd, XK_Tab));
    ASSERT_TRUE(x.Toets(hoofd, XK_Home));
    for (const unsigned long cijfer : {XK_1, XK_4, XK_5, XK_6, XK_2, XK_5, XK_0, XK_0}) {
        ASSERT_TRUE(x.Toets(hoofd, cijfer));
    }
    unsigned long batch = 0;
    for (int poging = 0; poging < 20 && batch == 0; ++poging) {
        ASSERT_TRUE(x.Toets(hoofd, XK_t, true));
        (void)x.WachtOpVenster("Batch programmeren", std::chrono::milliseconds(500), &batch);
    }
    ASSERT_NE(batch, 0u) << "the batch window did not appear";

    int signaal = 0;
    int status = 0;
    if (e.signaal != 0) {
        editor->Signaal(e.signaal);
        status = editor->Wacht(std::chrono::seconds(20), &signaal);
    } else {
        ASSERT_TRUE(x.Sluit(hoofd));
        status = editor->Wacht(std::chrono::seconds(20), &signaal);
        EXPECT_EQ(status, 0);
    }
    EXPECT_EQ(signaal, e.signaal) << "exit status " << status;

    const fs::path kopieen = basis / "data" / "korvain9" / "backups";
    std::vector<fs::path> gevonden;
    if (fs::exists(kopieen)) {
        for (const auto& f : fs::directory_iterator(kopieen)) gevonden.push_back(f.path());
    }
    ASSERT_EQ(gevonden.size(), 1u);
    const std::string naam = gevonden[0].filename().string();
    EXPECT_NE(naam.find("_werk_8K_bewerkt.bin"), std::string::npos) << naam;
    eeprom::Image verwacht{};
    eeprom::MaakLeegImage(verwacht, eeprom::ImageKind::K8);
    eeprom::SchrijfKanaalVeld(verwacht, 1, 1, "145.62500");
    EXPECT_TRUE(LeesBytes(gevonden[0]) == Bytes(verwacht.begin(), verwacht.end()));
}

INSTANTIATE_TEST_SUITE_P(Einden, EditorEinde,
                         ::testing::Values(Einde{"Sluiten", 0}, Einde{"Sigterm", SIGTERM},
                                           Einde{"Sighup", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.naam); });

}  // namespace
