// Starts the built editor on a real X server, waits for its main window and keeps a
// screenshot of it among the test results, and one of the main window alone in the source
// tree for the README and the desktop metadata.
#include <gtest/gtest.h>

#include <filesystem>

#include <QImage>

#include "XvfbSessie.h"

// After Qt: the X11 headers define macros that clash with Qt's names.
#include <X11/keysym.h>

namespace {

TEST(EindTotEind, StartsWithItsCaption) {
    XvfbSessie x;
    ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
    const std::filesystem::path programma(KORVAIN9_BIN);
    const auto editor = x.Start({programma.string()}, programma.parent_path().string());
    ASSERT_TRUE(editor->Gestart());

    unsigned long venster = 0;
    const auto titel =
        x.WachtOpVenster("Korvain 9 EEPROM software", std::chrono::seconds(30), &venster);
    ASSERT_TRUE(titel.has_value()) << "the main window did not appear";
    EXPECT_EQ(*titel, "Korvain 9 EEPROM software versie: 1.6, build: 11");

    std::filesystem::create_directories(KORVAIN_ARTEFACTEN);
    const std::string pad = std::string(KORVAIN_ARTEFACTEN) + "/start.png";
    // The window is mapped before Qt paints it: wait until the screen shows more than the
    // black of an empty X server.
    bool getekend = false;
    const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!getekend && std::chrono::steady_clock::now() < einde) {
        ASSERT_TRUE(x.Schermafdruk(pad));
        const QImage beeld(QString::fromStdString(pad));
        // The grid's maroon background.
        getekend = beeld.pixelColor(100, 300) == QColor(0x80, 0x00, 0x00);
    }
    ASSERT_TRUE(getekend) << "no grid to be seen in " << pad;

    // An empty 8K image through the menu, as a user makes one: "&Bestand" > "&Leeg" > "8K".
    // The rows' texts and grid lines then stand out against the maroon of the empty grid.
    ASSERT_TRUE(x.Schermafdruk(pad, venster));
    ASSERT_FALSE(x.KanaalRijenTeZien(venster)) << "rows before an image";
    ASSERT_TRUE(x.Toets(venster, XK_b, true));
    ASSERT_TRUE(x.Toets(venster, XK_l));
    ASSERT_TRUE(x.Toets(venster, XK_Return));
    bool gevuld = false;
    const auto grens = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!gevuld && std::chrono::steady_clock::now() < grens) {
        ASSERT_TRUE(x.Schermafdruk(pad, venster));
        gevuld = x.KanaalRijenTeZien(venster);
    }
    ASSERT_TRUE(gevuld) << "no channel rows after \"&Leeg\" > \"8K\", see " << pad;

    ASSERT_TRUE(x.Schermafdruk(KORVAIN_SCHERMAFDRUK, venster));
    const QImage hoofdvenster(QStringLiteral(KORVAIN_SCHERMAFDRUK));
    EXPECT_GE(hoofdvenster.width(), 774) << "not the whole main window";
    EXPECT_GE(hoofdvenster.height(), 571) << "not the whole main window";
}

}  // namespace
