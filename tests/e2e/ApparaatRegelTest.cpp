// The built editor on a real X server with the radio simulator beside it: the read/program
// window, opened from the menu bar as a user opens it, shows under its port list what COM1 is,
// and the line changes when the simulator's port goes away and comes back. The screenshots of
// each state are kept among the test results.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <QImage>
#include <QTemporaryDir>

#include "KindProces.h"
#include "XvfbSessie.h"

// After Qt: the X11 headers define macros that clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;

// The device line, in window coordinates: under the port list, across the window.
const QRect kRegel(8, 42, 520, 18);

// The line's pixels, to tell one state of it from another.
QImage Regel(const std::string& pad) {
    return QImage(QString::fromStdString(pad)).copy(kRegel);
}

// How many of the line's pixels are not its background: a line with text has many.
int Inkt(const QImage& regel) {
    const QColor achtergrond = regel.pixelColor(regel.width() - 1, regel.height() / 2);
    int n = 0;
    for (int y = 0; y < regel.height(); ++y) {
        for (int x = 0; x < regel.width(); ++x) n += regel.pixelColor(x, y) != achtergrond;
    }
    return n;
}

// A line of text: enough ink for a few words, but far from all of it. A window the X server
// shows before Qt first paints it is one colour edge to edge, which is not a line of text.
bool IsTekst(const QImage& regel, int minstens) {
    const int inkt = Inkt(regel);
    return inkt > minstens && inkt < regel.width() * regel.height() / 2;
}

class Simulator {
public:
    explicit Simulator(const std::string& poorten, std::vector<std::string> extra = {}) {
        klaar_ = map_.path().toStdString() + "/klaar";
        KindProces::Opties o;
        o.zet = {"KORVAIN9_PORTS_DIR=" + poorten};
        std::vector<std::string> args = {KORVAIN9_RADIOSIM, "--poort", "1", "--klaar-bestand",
                                         klaar_};
        args.insert(args.end(), extra.begin(), extra.end());
        proces_ = std::make_unique<KindProces>(args, o);
    }
    [[nodiscard]] bool Klaar() const { return WachtOpBestand(klaar_, std::chrono::seconds(5)); }

private:
    QTemporaryDir map_;
    std::string klaar_;
    std::unique_ptr<KindProces> proces_;
};

TEST(EindTotEind, TheDeviceLineFollowsTheSimulator) {
    XvfbSessie x;
    ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
    // A message box can go between two requests about it: Xlib's own handler would end the
    // test (and leave its X server behind); the requests' answers tell failures instead.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    QTemporaryDir thuis;
    const std::string poorten = thuis.path().toStdString() + "/poorten";
    fs::create_directories(poorten);
    auto sim = std::make_unique<Simulator>(poorten);
    ASSERT_TRUE(sim->Klaar());

    const fs::path programma(KORVAIN9_BIN);
    const std::string t = thuis.path().toStdString();
    const auto editor = x.Start({programma.string()}, programma.parent_path().string(),
                                {"KORVAIN9_PORTS_DIR=" + poorten, "XDG_DATA_HOME=" + t + "/data",
                                 "XDG_STATE_HOME=" + t + "/state"});
    ASSERT_TRUE(editor->Gestart());
    unsigned long hoofd = 0;
    ASSERT_TRUE(x.WachtOpVenster("Korvain 9 EEPROM software", std::chrono::seconds(30), &hoofd));
    // "Korv&ain 9" on the menu bar opens the read/program window.
    unsigned long venster = 0;
    for (int poging = 0; poging < 20 && venster == 0; ++poging) {
        ASSERT_TRUE(x.Toets(hoofd, XK_a, true));
        (void)x.WachtOpVenster("Programmeer of lees de Korvain 9", std::chrono::seconds(1),
                               &venster);
    }
    ASSERT_NE(venster, 0ul) << "the read/program window did not open";

    fs::create_directories(KORVAIN_ARTEFACTEN);
    const std::string map = KORVAIN_ARTEFACTEN;
    // Takes screenshots into `naam` until `klaar` holds of the line, at most 10 s.
    const auto WachtOpRegel = [&](const std::string& naam, auto klaar) {
        const std::string pad = map + "/" + naam;
        const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < einde) {
            if (x.Schermafdruk(pad, venster) && klaar(Regel(pad))) return Regel(pad);
        }
        return QImage();
    };

    const QImage met = WachtOpRegel("programmeer-met-simulator.png",
                                    [](const QImage& r) { return IsTekst(r, 150); });
    ASSERT_FALSE(met.isNull()) << "no device line in programmeer-met-simulator.png";

    // The simulator stops: its port goes, and the line says so.
    sim.reset();
    const QImage zonder = WachtOpRegel("programmeer-zonder-simulator.png",
                                       [&](const QImage& r) { return r != met && IsTekst(r, 50); });
    ASSERT_FALSE(zonder.isNull())
        << "the line did not change, see programmeer-zonder-simulator.png";

    // It comes back.
    sim = std::make_unique<Simulator>(poorten);
    ASSERT_TRUE(sim->Klaar());
    const QImage weer = WachtOpRegel("programmeer-weer-simulator.png", [&](const QImage& r) {
        return r != zonder && IsTekst(r, 150);
    });
    EXPECT_FALSE(weer.isNull()) << "the line did not change back, see "
                                   "programmeer-weer-simulator.png";

    // The causes the doctor can explain point at it: a radio that does not answer, and a
    // link in the ports folder to an adapter that is not plugged in (a longer cause, on two
    // lines).
    const QRect oorzaak(8, 185, 520, 32);
    const auto Oorzaak = [&](const std::string& naam, const char* titel, int regels) {
        const std::string pad = map + "/" + naam;
        if (!x.Toets(venster, XK_l, true)) return false;
        const unsigned long melding = x.ZichtbaarVenster(titel);
        if (melding == 0) {
            (void)x.Schermafdruk(pad);  // the whole screen: what came instead
            return false;
        }
        if (!x.Toets(melding, XK_Return)) return false;
        // The message goes; the window under it is what is looked at.
        for (const auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(10);;) {
            XWindowAttributes a{};
            if (!XGetWindowAttributes(x.Verbinding(), melding, &a) || a.map_state != IsViewable) {
                break;
            }
            if (std::chrono::steady_clock::now() > tot) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < einde) {
            if (!x.Schermafdruk(pad, venster)) return false;
            const QImage beeld = QImage(QString::fromStdString(pad));
            const QImage eerste = beeld.copy(oorzaak.x(), oorzaak.y(), oorzaak.width(), 16);
            const QImage tweede = beeld.copy(oorzaak.x(), oorzaak.y() + 16, oorzaak.width(), 16);
            const bool tweeRegels = IsTekst(tweede, 150);
            if (IsTekst(eerste, 150) && (regels == 2 ? tweeRegels : Inkt(tweede) <= 150)) {
                return true;
            }
        }
        return false;
    };
    sim.reset();
    sim = std::make_unique<Simulator>(poorten, std::vector<std::string>{"--geen-antwoord"});
    ASSERT_TRUE(sim->Klaar());
    EXPECT_TRUE(Oorzaak("programmeer-geen-antwoord.png", "Fout!!", 1))
        << "see programmeer-geen-antwoord.png";
    sim.reset();
    fs::create_symlink("/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0", poorten + "/com1");
    EXPECT_TRUE(Oorzaak("programmeer-geen-adapter.png", "Quorell Korvain 9 eeprom software", 2))
        << "see programmeer-geen-adapter.png";
}

}  // namespace
