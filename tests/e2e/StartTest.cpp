// Starts the built editor on a real X server beside the radio simulator, as a user does: the
// main window comes up, "&Bestand" > "&Leeg" > "8K" fills the grid, and "Korv&ain 9" >
// "&Lezen" reads the simulator's radio into it. A screenshot of the main window with that
// radio goes to the build's folder of results, or to KORVAIN_SCHERMAFDRUK_MAP when that is set
// (make screenshots: the picture of the README and the desktop metadata).
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <QImage>

#include "KindProces.h"
#include "XvfbSessie.h"

// After Qt: the X11 headers define macros that clash with Qt's names.
#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;
using Klok = std::chrono::steady_clock;

// The grid's maroon background.
const QColor kKastanje(0x80, 0x00, 0x00);

// Rows' texts and grid lines stand out against the maroon of the empty grid below its title
// row (window coordinates).
int Afwijkend(const QImage& beeld, const QImage* ander = nullptr) {
    int anders = 0;
    for (int y = 180; y < std::min(beeld.height(), 520); ++y) {
        for (int x = 20; x < std::min(beeld.width(), 700); ++x) {
            const QColor tegen = ander ? ander->pixelColor(x, y) : kKastanje;
            anders += beeld.pixelColor(x, y) != tegen ? 1 : 0;
        }
    }
    return anders;
}

// Takes screenshots of the window until the picture answers yes, at most the limit; the
// last one stays at pad.
template <typename Test>
bool WachtOpBeeld(XvfbSessie& x, unsigned long venster, const std::string& pad, Test test,
                  std::chrono::seconds limiet = std::chrono::seconds(30)) {
    const auto einde = Klok::now() + limiet;
    while (Klok::now() < einde) {
        if (x.Schermafdruk(pad, venster) && test(QImage(QString::fromStdString(pad)))) return true;
    }
    return false;
}

// A backup of a completed read, in the backup folder under data.
bool HeeftGelezenBackup(const fs::path& data) {
    std::error_code fout;
    for (const auto& f : fs::directory_iterator(data / "korvain9" / "backups", fout)) {
        if (f.path().filename().string().find("_gelezen") != std::string::npos) return true;
    }
    return false;
}

class Werkmap {
public:
    Werkmap() {
        std::string sjabloon = (fs::temp_directory_path() / "korvain9-e2e-XXXXXX").string();
        if (::mkdtemp(sjabloon.data()) != nullptr) pad = sjabloon;
    }
    ~Werkmap() {
        if (!pad.empty()) fs::remove_all(pad);
    }
    fs::path pad;
};

TEST(EindTotEind, ReadsTheSimulatorsRadioIntoTheGrid) {
    Werkmap werk;
    ASSERT_FALSE(werk.pad.empty());
    const std::vector<std::string> omgeving = {
        "KORVAIN9_PORTS_DIR=" + (werk.pad / "poorten").string(),
        "XDG_DATA_HOME=" + (werk.pad / "data").string()};
    fs::create_directories(werk.pad / "poorten");

    // The simulator holds its plausible 8K radio and plays it as port 1.
    KindProces::Opties simOpties;
    simOpties.zet = omgeving;
    simOpties.stilleFoutuitvoer = true;
    KindProces simulator({KORVAIN9_RADIOSIM, "--poort", "1", "--ongetimed", "--klaar-bestand",
                          (werk.pad / "klaar").string()},
                         simOpties);
    ASSERT_TRUE(WachtOpBestand((werk.pad / "klaar").string(), std::chrono::seconds(10)))
        << "the simulator did not start";

    XvfbSessie x;
    ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
    const fs::path programma(KORVAIN9_BIN);
    const auto editor = x.Start({programma.string()}, programma.parent_path().string(), omgeving);
    ASSERT_TRUE(editor->Gestart());

    unsigned long hoofd = 0;
    const auto titel =
        x.WachtOpVenster("Korvain 9 EEPROM software", std::chrono::seconds(30), &hoofd);
    ASSERT_TRUE(titel.has_value()) << "the main window did not appear";
    EXPECT_EQ(*titel, "Korvain 9 EEPROM software versie: 1.6, build: 11");

    fs::create_directories(KORVAIN_ARTEFACTEN);
    const std::string pad = std::string(KORVAIN_ARTEFACTEN) + "/start.png";
    // The window is mapped before Qt paints it: wait until it shows the grid.
    ASSERT_TRUE(WachtOpBeeld(x, hoofd, pad,
                             [](const QImage& b) { return b.pixelColor(100, 280) == kKastanje; }))
        << "no grid to be seen in " << pad;
    ASSERT_LT(Afwijkend(QImage(QString::fromStdString(pad))), 1000) << "rows before an image";

    // An empty 8K image through the menu, as a user makes one: "&Bestand" > "&Leeg" > "8K".
    ASSERT_TRUE(x.Toets(hoofd, XK_b, true));
    ASSERT_TRUE(x.Toets(hoofd, XK_l));
    ASSERT_TRUE(x.Toets(hoofd, XK_Return));
    const std::string leeg = std::string(KORVAIN_ARTEFACTEN) + "/leeg.png";
    ASSERT_TRUE(WachtOpBeeld(x, hoofd, leeg, [](const QImage& b) { return Afwijkend(b) > 1000; }))
        << "no channel rows after \"&Leeg\" > \"8K\", see " << leeg;
    const QImage leegBeeld(QString::fromStdString(leeg));

    // "Korv&ain 9", then "&Lezen" with the window's own port 1 and password.
    ASSERT_TRUE(x.Toets(hoofd, XK_a, true));
    unsigned long programmeer = 0;
    ASSERT_TRUE(
        x.WachtOpVenster("Programmeer of lees de Korvain 9", std::chrono::seconds(30), &programmeer)
            .has_value())
        << "the read/program window did not open";
    ASSERT_TRUE(x.Toets(programmeer, XK_l, true));
    const auto einde = Klok::now() + std::chrono::seconds(60);
    while (!HeeftGelezenBackup(werk.pad / "data") && Klok::now() < einde) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(HeeftGelezenBackup(werk.pad / "data")) << "no completed read";
    // "&Terug" (Escape) closes the window, which stays on top of the main window.
    ASSERT_TRUE(x.Toets(programmeer, XK_Escape));
    ASSERT_TRUE(x.WachtTotWeg(programmeer, std::chrono::seconds(30)));

    // The radio's channels replace the empty rows.
    const std::string gelezen = std::string(KORVAIN_ARTEFACTEN) + "/gelezen.png";
    ASSERT_TRUE(WachtOpBeeld(x, hoofd, gelezen,
                             [&](const QImage& b) { return Afwijkend(b, &leegBeeld) > 500; }))
        << "the grid does not show the radio, see " << gelezen;

    const char* map = ::getenv("KORVAIN_SCHERMAFDRUK_MAP");
    const fs::path doel = fs::path(map && *map ? map : KORVAIN_ARTEFACTEN) / "hoofdvenster.png";
    fs::create_directories(doel.parent_path());
    ASSERT_TRUE(x.Schermafdruk(doel.string(), hoofd));
    const QImage hoofdvenster(QString::fromStdString(doel.string()));
    EXPECT_GE(hoofdvenster.width(), 774) << "not the whole main window";
    EXPECT_GE(hoofdvenster.height(), 571) << "not the whole main window";
}

}  // namespace
