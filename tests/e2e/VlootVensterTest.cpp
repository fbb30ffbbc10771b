// "&Werkplaats" > "&Vloot programmeren..." in the real program on a real X server, reached and
// worked with the keyboard: the editor's empty image as the plan, two radio simulators as
// COM1 and COM2, both programmed and verified; at the desktop's usual scale and at scale 2,
// with a screenshot of each for a person to look at (and the first for the README).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <QImage>

#include "Image.h"
#include "LogboekLezen.h"
#include "RadioSim.h"
#include "TijdelijkeMap.h"
#include "XvfbSessie.h"

// After Qt: the X11 headers define macros that clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;
using Klok = std::chrono::steady_clock;

std::vector<std::uint8_t> Radio(unsigned zaad) {
    std::mt19937 rng(zaad);
    std::vector<std::uint8_t> b(eeprom::ImageBytes(eeprom::ImageKind::K8));
    for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    b[eeprom::kHardwareByte] &= 0xFE;  // an 8K radio
    std::fill(b.begin() + 0xB4, b.begin() + 0xB8, 0xD2);
    return b;
}

template <typename Voorwaarde>
bool WachtTot(Voorwaarde&& voorwaarde, std::chrono::seconds limiet = std::chrono::seconds(30)) {
    const auto einde = Klok::now() + limiet;
    while (Klok::now() < einde) {
        if (voorwaarde()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// A window drawn: as large as asked, and more than its background.
bool Getekend(XvfbSessie& x, unsigned long venster, const std::string& png, int breedte) {
    if (!x.Schermafdruk(png, venster)) return false;
    const QImage beeld(QString::fromStdString(png));
    if (beeld.width() < breedte) return false;
    const QRgb achtergrond = beeld.pixel(beeld.width() - 3, beeld.height() / 2);
    int anders = 0;
    for (int y = 0; y < beeld.height(); y += 2) {
        for (int x2 = 0; x2 < beeld.width(); x2 += 2) anders += beeld.pixel(x2, y) != achtergrond;
    }
    return anders > 2000;
}

TEST(WerkplaatsMenu, AFleetOfTwoFromTheEditorsImage) {
    const struct {
        const char* schaal;
        const char* scherm;
        const char* png;
        int breedte;  // at least, in pixels of the screen
        bool huidig;  // the editor's empty image as the plan, else the file plan.bin
    } gevallen[] = {{"1", "1024x768x24", "vloot.png", 900, true},
                    {"2", "2200x1600x24", "vloot-schaal2.png", 1800, false}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string("QT_SCALE_FACTOR=") + g.schaal);
        XvfbSessie x(g.scherm);
        ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
        const TijdelijkeMap tijdelijk("korvain9-vlootmenu");
        const fs::path& map = tijdelijk.Pad();
        fs::create_directories(map / "poorten");
        std::vector<std::unique_ptr<RadioSim>> sims;
        for (unsigned i = 0; i < 2; ++i) {
            sims.push_back(std::make_unique<RadioSim>(Radio(10 + i), std::vector<std::string>{}));
            ASSERT_TRUE(sims.back()->Klaar());
            fs::create_symlink(sims.back()->Poort(),
                               map / "poorten" / ("com" + std::to_string(i + 1)));
        }
        const auto editor =
            x.Start({KORVAIN9_BIN}, map.string(),
                    {"XDG_DATA_HOME=" + (map / "data").string(),
                     "XDG_STATE_HOME=" + (map / "state").string(),
                     "XDG_CONFIG_HOME=" + (map / "config").string(),
                     "KORVAIN9_LOGBOEK=", "KORVAIN9_PORTS_DIR=" + (map / "poorten").string(),
                     "KORVAIN9_TEST_PROTOCOLTIJDEN=1000,5000,250,1000",
                     std::string("QT_SCALE_FACTOR=") + g.schaal});
        ASSERT_TRUE(editor->Gestart());
        fs::create_directories(KORVAIN_ARTEFACTEN);
        unsigned long hoofd = 0;
        ASSERT_TRUE(
            x.WachtOpVenster("Korvain 9 EEPROM software", std::chrono::seconds(30), &hoofd));
        if (g.huidig) {
            ASSERT_TRUE(x.LaadLeeg(hoofd));
        } else {
            const auto plan = Radio(20);
            std::ofstream(map / "plan.bin", std::ios::binary)
                .write(reinterpret_cast<const char*>(plan.data()),
                       static_cast<std::streamsize>(plan.size()));
        }

        unsigned long venster = 0;
        ASSERT_TRUE(WachtTot([&] {
            // The keys may come before the window takes them: typed again until it is up.
            if (!x.Toets(hoofd, XK_w, true) || !x.Toets(hoofd, XK_v)) return false;
            return x.WachtOpVenster("Vloot programmeren", std::chrono::milliseconds(500), &venster)
                .has_value();
        })) << "no window Vloot programmeren";
        if (!g.huidig) {
            // "&Bestand:", then its field: the plan, named as in the editor's folder.
            ASSERT_TRUE(x.Toets(venster, XK_b, true));
            ASSERT_TRUE(x.Toets(venster, XK_Tab));
            for (const unsigned long k : {XK_p, XK_l, XK_a, XK_n, XK_period, XK_b, XK_i, XK_n}) {
                ASSERT_TRUE(x.Toets(venster, k));
            }
        }
        // The ports list: COM1 and COM2 chosen with the space bar, then "&Starten".
        ASSERT_TRUE(x.Toets(venster, XK_p, true));
        ASSERT_TRUE(x.Toets(venster, XK_space));
        ASSERT_TRUE(x.Toets(venster, XK_Down));
        ASSERT_TRUE(x.Toets(venster, XK_space));
        ASSERT_TRUE(x.Toets(venster, XK_s, true));
        ASSERT_TRUE(WachtTot(
            [&] {
                return sims[0]->Geprogrammeerd(std::chrono::milliseconds(0)).has_value() &&
                       sims[1]->Geprogrammeerd(std::chrono::milliseconds(0)).has_value();
            },
            std::chrono::seconds(120)))
            << "the radios were not programmed, see "
            << (x.Schermafdruk(std::string(KORVAIN_ARTEFACTEN) + "/vloot-fout.png", venster),
                std::string(KORVAIN_ARTEFACTEN) + "/vloot-fout.png");
        // Read, programmed and read back, each radio: six rows, the last written just before
        // the window shows the end of the run.
        logboek::TLogboekKeuze keuze;
        keuze.lokaal =
            logboek::TLogboekAdres::SQLite((map / "data" / "korvain9" / "logboek.sqlite").string());
        ASSERT_TRUE(WachtTot([&] {
            std::string fout;
            const auto rijen = logboek::NieuwsteRijen(0, fout, keuze);
            return rijen && rijen->size() == 6;
        })) << "the ledger did not get its six rows";

        const char* afdrukMap = ::getenv("KORVAIN_SCHERMAFDRUK_MAP");
        const bool readme = afdrukMap && *afdrukMap && std::string(g.schaal) == "1";
        const fs::path uit = readme ? fs::path(afdrukMap) : fs::path(KORVAIN_ARTEFACTEN);
        fs::create_directories(uit);
        const std::string png = (uit / g.png).string();
        // Drawn, and the same twice in a row: the run's end is on the screen.
        QImage vorige;
        ASSERT_TRUE(WachtTot([&] {
            if (!Getekend(x, venster, png, g.breedte)) return false;
            const QImage beeld(QString::fromStdString(png));
            const bool rustig = beeld == vorige;
            vorige = beeld;
            return rustig;
        })) << "the window is not drawn, see "
            << png;
    }
}

}  // namespace
