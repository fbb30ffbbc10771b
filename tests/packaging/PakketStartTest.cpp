// The Debian package, unpacked with dpkg -x into a folder of its own, started on a real X
// server: the installed program must run from wherever its tree was put, show the program's
// icon on its windows, and find its help file beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QTemporaryDir>

#include "XvfbSessie.h"

// After Qt: the X11 headers define macros that clash with Qt's names.
#include <X11/keysym.h>

namespace {

using std::chrono::seconds;

const std::filesystem::path kRoot(KORVAIN_PAKKET_ROOT);

// The icon sizes the program puts on its windows; it may do so just after a window appears.
void HeeftHetIcoon(XvfbSessie& x, unsigned long venster, const std::string& welk) {
    std::vector<std::pair<int, int>> maten = x.IcoonMaten(venster);
    const auto einde = std::chrono::steady_clock::now() + seconds(10);
    while (maten.size() < 3 && std::chrono::steady_clock::now() < einde) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        maten = x.IcoonMaten(venster);
    }
    for (const std::pair<int, int>& maat : {std::pair{48, 48}, {128, 128}, {256, 256}}) {
        EXPECT_NE(std::find(maten.begin(), maten.end(), maat), maten.end())
            << welk << " has no " << maat.first << "x" << maat.second << " icon";
    }
}

TEST(UitgepaktPakket, StartsWithItsIconAndFindsItsHelpFile) {
    const std::filesystem::path programma = kRoot / "usr/bin/korvain9";
    ASSERT_TRUE(std::filesystem::exists(programma)) << programma;
    ASSERT_TRUE(std::filesystem::exists(kRoot / "usr/share/korvain9/EepromKorvain9.hlp"));

    // Started from an empty folder with a home of its own: the help file can only be found
    // through the program's own place in the unpacked tree.
    QTemporaryDir thuis;
    ASSERT_TRUE(thuis.isValid());
    const std::string map = thuis.path().toStdString();
    ASSERT_FALSE(std::filesystem::exists(std::filesystem::path(map) / "EepromKorvain9.hlp"));

    XvfbSessie x;
    ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
    const auto editor = x.Start(
        {programma.string()}, map,
        {"HOME=" + map, "XDG_DATA_HOME=" + map + "/data", "XDG_CONFIG_HOME=" + map + "/config"});
    ASSERT_TRUE(editor->Gestart());

    unsigned long hoofd = 0;
    const auto titel = x.WachtOpVenster("Korvain 9 EEPROM software", seconds(30), &hoofd);
    ASSERT_TRUE(titel.has_value()) << "the main window did not appear";
    EXPECT_EQ(*titel, "Korvain 9 EEPROM software versie: 1.6, build: 11");
    HeeftHetIcoon(x, hoofd, "the main window");

    // "&Help" on the menu bar opens the help file's contents; without the file a warning
    // ("Waarschuwing!") would come instead.
    ASSERT_TRUE(x.Toets(hoofd, XK_h, true));
    unsigned long help = 0;
    const auto helpTitel = x.WachtOpVenster("Help - ", seconds(30), &help);
    EXPECT_FALSE(x.WachtOpVenster("Waarschuwing!", std::chrono::milliseconds(1)).has_value())
        << "the help file was not found";
    ASSERT_TRUE(helpTitel.has_value()) << "the help viewer did not open";
    EXPECT_EQ(*helpTitel, "Help - Inhoud");
    HeeftHetIcoon(x, help, "the help viewer");

    // A dialog: "Korv&ain 9" opens the read/program window.
    ASSERT_TRUE(x.Toets(hoofd, XK_a, true));
    unsigned long programmeer = 0;
    ASSERT_TRUE(
        x.WachtOpVenster("Programmeer of lees de Korvain 9", seconds(30), &programmeer).has_value())
        << "the read/program window did not open";
    HeeftHetIcoon(x, programmeer, "the read/program window");
}

// Asked for English, the installed program finds its catalogue beside itself, in
// share/korvain9/translations: its windows come up in English.
TEST(UitgepaktPakket, InEnglishWhenAsked) {
    const std::filesystem::path programma = kRoot / "usr/bin/korvain9";
    ASSERT_TRUE(std::filesystem::exists(kRoot / "usr/share/korvain9/translations/korvain9_en.qm"));
    QTemporaryDir thuis;
    ASSERT_TRUE(thuis.isValid());
    const std::string map = thuis.path().toStdString();

    XvfbSessie x;
    ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
    const auto editor = x.Start({programma.string()}, map,
                                {"HOME=" + map, "XDG_DATA_HOME=" + map + "/data",
                                 "XDG_CONFIG_HOME=" + map + "/config", "KORVAIN9_TAAL=en"});
    ASSERT_TRUE(editor->Gestart());

    unsigned long hoofd = 0;
    const auto titel = x.WachtOpVenster("Korvain 9 EEPROM software", seconds(30), &hoofd);
    ASSERT_TRUE(titel.has_value()) << "the main window did not appear";
    EXPECT_EQ(*titel, "Korvain 9 EEPROM software version: 1.6, build: 11");
    // "Korv&ain 9" keeps its letter: the read/program window opens, in English.
    ASSERT_TRUE(x.Toets(hoofd, XK_a, true));
    EXPECT_TRUE(x.WachtOpVenster("Program or read the Korvain 9", seconds(30)).has_value())
        << "the read/program window did not open in English";
}

}  // namespace
