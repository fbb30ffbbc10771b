// The read/program window's device line: under the port list it names what the chosen port is
// now, and follows the simulator's port as it appears and goes while the window is open.
#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "KindProces.h"
#include "Programmeer.h"
#include "PtyTestSupport.h"
#include "WachtTot.h"

namespace {

bool Bestaat(const std::string& pad) {
    struct stat st {};
    return ::stat(pad.c_str(), &st) == 0;
}

TEST(ApparaatRegelVenster, FollowsTheSimulatorsPort) {
    PortsDir poorten;
    poorten.Link(2, poorten.Path() + "/weg");
    TForm7 venster;
    venster.ComboBox1->setCurrentIndex(1);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    // Right under the port list, as wide as the window allows.
    EXPECT_EQ(venster.Label5->geometry().top(), venster.Panel1->geometry().bottom() + 2);
    EXPECT_TRUE(venster.Label5->isVisible());
    EXPECT_EQ(venster.Label5->text(), "COM2: geen apparaat aangesloten");

    // The simulator registers itself as COM2.
    QTemporaryDir map;
    const std::string klaar = map.path().toStdString() + "/klaar";
    std::optional<KindProces> sim;
    sim.emplace(
        std::vector<std::string>{KORVAIN9_RADIOSIM, "--poort", "2", "--klaar-bestand", klaar});
    ASSERT_TRUE(WachtOpBestand(klaar, std::chrono::seconds(5)));
    std::ifstream f(klaar);
    std::string pty;
    std::getline(f, pty);
    WACHT_TOT_GELIJK(venster.Label5->text().toStdString(),
                     "COM2 = " + pty + " \u00b7 pseudo-terminal", 5000);

    // Another port in the list: its own line at once.
    venster.ComboBox1->setCurrentIndex(0);
    EXPECT_NE(venster.Label5->text().toStdString().find("COM1"), std::string::npos);
    venster.ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(venster.Label5->text().toStdString(), "COM2 = " + pty + " \u00b7 pseudo-terminal");

    // It stops and takes its link with it: COM2 is then whatever the machine has as ttyUSB1 or
    // ttyS1, and on a machine without them nothing.
    (void)sim->Stop();
    WACHT_TOT(venster.Label5->text().toStdString().find(pty) == std::string::npos, 5000);
    if (!Bestaat("/dev/ttyUSB1") && !Bestaat("/dev/ttyS1")) {
        EXPECT_EQ(venster.Label5->text(), "COM2: geen apparaat aangesloten");
    }

    // Closed, the window stops looking.
    venster.hide();
    EXPECT_FALSE(venster.ApparaatTimer->isActive());
}

}  // namespace
