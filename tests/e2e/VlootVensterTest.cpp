// "&Werkplaats" > "&Vloot programmeren..." in the real program on a real X server, reached and
// worked with the keyboard: the editor's empty image (or a file) as the plan, two radio
// simulators as COM1 and COM2, both programmed and verified; at the desktop's usual scale and
// at scale 2, with a screenshot of each for a person to look at (and the first for the
// README). Closing the editor, or a signal, in the middle of the run ends every radio cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <QImage>

#include "Image.h"
#include "KindProces.h"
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

using Bytes = std::vector<std::uint8_t>;

Bytes Radio(unsigned zaad) {
    std::mt19937 rng(zaad);
    Bytes b(eeprom::ImageBytes(eeprom::ImageKind::K8));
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

bool Bevat(const Bytes& hooi, const Bytes& naald) {
    return std::search(hooi.begin(), hooi.end(), naald.begin(), naald.end()) != hooi.end();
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

// The editor on an X server with two radio simulators as COM1 and COM2, and its fleet window
// started from the menu on both.
class VlootMenu {
public:
    // extra: the simulators' options; schaal: QT_SCALE_FACTOR; huidig: the editor's empty image
    // as the plan, else the file plan.bin of the editor's folder.
    void Start(XvfbSessie& x, const std::vector<std::string>& extra, const std::string& schaal,
               bool huidig) {
        fs::create_directories(map / "poorten");
        fs::create_directories(KORVAIN_ARTEFACTEN);
        for (unsigned i = 0; i < 2; ++i) {
            sims.push_back(std::make_unique<RadioSim>(Radio(10 + i), extra));
            ASSERT_TRUE(sims.back()->Klaar());
            fs::create_symlink(sims.back()->Poort(),
                               map / "poorten" / ("com" + std::to_string(i + 1)));
        }
        editor = x.Start(
            {KORVAIN9_BIN}, map.string(),
            {"XDG_DATA_HOME=" + (map / "data").string(),
             "XDG_STATE_HOME=" + (map / "state").string(),
             "XDG_CONFIG_HOME=" + (map / "config").string(),
             "KORVAIN9_LOGBOEK=", "KORVAIN9_PORTS_DIR=" + (map / "poorten").string(),
             "KORVAIN9_TEST_PROTOCOLTIJDEN=1000,5000,250,1000", "QT_SCALE_FACTOR=" + schaal});
        ASSERT_TRUE(editor->Gestart());
        ASSERT_TRUE(
            x.WachtOpVenster("Korvain 9 EEPROM software", std::chrono::seconds(30), &hoofd));
        if (huidig) {
            ASSERT_TRUE(x.LaadLeeg(hoofd));
        } else {
            const auto plan = Radio(20);
            std::ofstream(map / "plan.bin", std::ios::binary)
                .write(reinterpret_cast<const char*>(plan.data()),
                       static_cast<std::streamsize>(plan.size()));
        }
        ASSERT_TRUE(WachtTot([&] {
            // The keys may come before the window takes them: typed again until it is up.
            if (!x.Toets(hoofd, XK_w, true) || !x.Toets(hoofd, XK_v)) return false;
            return x.WachtOpVenster("Vloot programmeren", std::chrono::milliseconds(500), &venster)
                .has_value();
        })) << "no window Vloot programmeren";
        if (!huidig) {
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
    }
    // A picture of the window among the test results, for a failure's message.
    std::string Afdruk(XvfbSessie& x, const std::string& naam) const {
        const std::string pad = std::string(KORVAIN_ARTEFACTEN) + "/" + naam;
        x.Schermafdruk(pad, venster);
        return pad;
    }

    const TijdelijkeMap tijdelijk{"korvain9-vlootmenu"};
    const fs::path& map = tijdelijk.Pad();
    std::vector<std::unique_ptr<RadioSim>> sims;
    std::unique_ptr<KindProces> editor;
    unsigned long hoofd = 0;
    unsigned long venster = 0;
};

TEST(WerkplaatsMenu, AFleetOfTwoFromTheEditorsImage) {
    const struct {
        const char* schaal;
        const char* scherm;
        const char* png;
        int breedte;  // at least, in pixels of the screen
        bool huidig;
    } gevallen[] = {{"1", "1024x768x24", "vloot.png", 900, true},
                    {"2", "2200x1600x24", "vloot-schaal2.png", 1800, false}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string("QT_SCALE_FACTOR=") + g.schaal);
        XvfbSessie x(g.scherm);
        ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
        VlootMenu v;
        ASSERT_NO_FATAL_FAILURE(v.Start(x, {}, g.schaal, g.huidig));
        ASSERT_TRUE(WachtTot(
            [&] {
                return v.sims[0]->Geprogrammeerd(std::chrono::milliseconds(0)).has_value() &&
                       v.sims[1]->Geprogrammeerd(std::chrono::milliseconds(0)).has_value();
            },
            std::chrono::seconds(120)))
            << "the radios were not programmed, see " << v.Afdruk(x, "vloot-fout.png");
        // Read, programmed and read back, each radio: six rows, the last written just before
        // the window shows the end of the run.
        logboek::TLogboekKeuze keuze;
        keuze.lokaal = logboek::TLogboekAdres::SQLite(
            (v.map / "data" / "korvain9" / "logboek.sqlite").string());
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
            if (!Getekend(x, v.venster, png, g.breedte)) return false;
            const QImage beeld(QString::fromStdString(png));
            const bool rustig = beeld == vorige;
            vorige = beeld;
            return rustig;
        })) << "the window is not drawn, see "
            << png;
    }
}

// In the middle of programming the fleet, closing the editor asks first (Yes ends the run, then
// the program, which exits normally) and SIGTERM ends it at once: either way every radio gets
// the closing bytes of its programming stream, its last group whole.
TEST(WerkplaatsMenu, ClosingOrASignalDuringAFleetRunEndsEveryRadioCleanly) {
    const Bytes kop = {0xF9, 0x07};
    const Bytes sluit = {0xF9, 0x27, 0xFF, 0x0D};
    for (const bool signaal : {false, true}) {
        SCOPED_TRACE(signaal ? "SIGTERM" : "sluiten");
        XvfbSessie x;
        ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
        VlootMenu v;
        // The radios take the stream at the line's own speed: programming lasts over a minute.
        ASSERT_NO_FATAL_FAILURE(v.Start(x, {"--lijnsnelheid"}, "1", false));
        const auto programmeert = [&] {
            for (const auto& s : v.sims) {
                const Bytes b = s->Ontvangen();
                if (b.size() <= 13 + 8 + 3 * 16 || !Bevat(b, kop)) return false;
            }
            return true;
        };
        ASSERT_TRUE(WachtTot(programmeert, std::chrono::seconds(60)))
            << "not programming, see " << v.Afdruk(x, "vloot-sluiten-fout.png");

        int status = 0;
        int doodsignaal = 0;
        if (signaal) {
            v.editor->Signaal(SIGTERM);
            status = v.editor->Wacht(std::chrono::seconds(30), &doodsignaal);
            EXPECT_EQ(doodsignaal, SIGTERM);
        } else {
            unsigned long vraag = 0;
            for (int poging = 0; poging < 10 && vraag == 0; ++poging) {
                (void)x.Sluit(v.hoofd);
                (void)x.WachtOpVenster("Waarschuwing!", std::chrono::seconds(2), &vraag);
            }
            ASSERT_NE(vraag, 0u) << "no question";
            EXPECT_TRUE(x.Schermafdruk(std::string(KORVAIN_ARTEFACTEN) + "/vloot-sluiten.png"));
            ASSERT_TRUE(x.Toets(vraag, XK_j, true));
            status = v.editor->Wacht(std::chrono::seconds(30), &doodsignaal);
            EXPECT_EQ(status, 0);
            EXPECT_EQ(doodsignaal, 0);
        }
        for (const auto& s : v.sims) {
            SCOPED_TRACE(s->Poort());
            // The radio may take the last bytes off the line after the program is gone.
            EXPECT_TRUE(WachtTot(
                [&] {
                    const Bytes b = s->Ontvangen();
                    return b.size() >= sluit.size() &&
                           std::equal(sluit.begin(), sluit.end(),
                                      b.end() - static_cast<long>(sluit.size()));
                },
                std::chrono::seconds(20)));
            // Stopped in the middle: from the header (with address 0) to the closing bytes,
            // three bytes an address and the last data byte alone, fewer than the whole image.
            const Bytes b = s->Ontvangen();
            const auto begin = std::search(b.begin(), b.end(), kop.begin(), kop.end());
            const auto einde = std::search(begin, b.end(), sluit.begin(), sluit.end());
            ASSERT_NE(einde, b.end());
            EXPECT_EQ(std::distance(begin, einde) % 3, 0) << std::distance(begin, einde);
            EXPECT_LT(std::distance(begin, einde), 3 * 8192);
        }
    }
}

}  // namespace
