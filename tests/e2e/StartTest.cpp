// Starts the built editor on a real X server, waits for its main window and keeps a
// screenshot of it among the test results.
#include <gtest/gtest.h>

#include <filesystem>

#include <QImage>

#include "XvfbSessie.h"

namespace {

TEST(EindTotEind, StartsWithItsCaption) {
    XvfbSessie x;
    ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
    const std::filesystem::path programma(KORVAIN9_BIN);
    const auto editor = x.Start({programma.string()}, programma.parent_path().string());
    ASSERT_TRUE(editor->Gestart());

    const auto titel = x.WachtOpVenster("Korvain 9 EEPROM software", std::chrono::seconds(30));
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
    EXPECT_TRUE(getekend) << "no grid to be seen in " << pad;
}

}  // namespace
