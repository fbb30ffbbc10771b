// The editor as a screen reader sees it: on a real X server, in a D-Bus session of its own
// with the accessibility bus and its registry, a small AT-SPI client opens the windows through
// their accessible actions and checks that every control that shows has a name, and that the
// names are the ones a user hears ("Systeempaswoord", "TX-frequentie").
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "KindProces.h"
#include "TijdelijkeMap.h"
#include "XvfbSessie.h"

namespace {

namespace fs = std::filesystem;

std::string Inhoud(const fs::path& pad) {
    std::ifstream in(pad);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Schermlezer, EveryControlOfEveryWindowHasItsName) {
    XvfbSessie x;
    ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
    const TijdelijkeMap tijdelijk("korvain9-schermlezer");
    const fs::path& map = tijdelijk.Pad();
    const fs::path uitvoer = map / "boom.txt";

    KindProces::Opties opties;
    opties.map = map.string();
    opties.zet = {"DISPLAY=" + x.Naam(), "XDG_CONFIG_HOME=" + (map / "config").string(),
                  "XDG_DATA_HOME=" + (map / "data").string(),
                  "XDG_STATE_HOME=" + (map / "state").string(),
                  "KORVAIN9_PORTS_DIR=" + (map / "poorten").string()};
    // The session's own bus, not the one of whoever runs the test.
    opties.verwijder = {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"};
    opties.uitvoer = uitvoer.string();
    opties.foutuitvoer = (map / "fouten.txt").string();
    fs::create_directories(map / "poorten");
    KindProces client({"dbus-run-session", "--", "/usr/bin/python3", KORVAIN_SCHERMLEZER_BOOM,
                       KORVAIN9_BIN, map.string()},
                      opties);
    ASSERT_TRUE(client.Gestart());
    // The client waits for each step with a bound of its own; this one only stops a hang.
    const int code = client.Wacht(std::chrono::seconds(240));
    EXPECT_EQ(code, 0) << Inhoud(uitvoer) << "\n--- standard error:\n"
                       << Inhoud(map / "fouten.txt");
}

}  // namespace
