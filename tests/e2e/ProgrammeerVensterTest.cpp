// The read/program window of the real editor on a real X server, programming the radio
// simulator with both choices on, as a user does it from the keyboard: once with a radio that
// checks out, once with a radio one of whose cells keeps its old byte. The screenshots stay
// among the test results (the build folder) for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QImage>
#include <QSettings>
#include <QString>

#include "ChannelCodec.h"
#include "ImageFile.h"
#include "KindProces.h"
#include "SettingsMap.h"
#include "TestImages.h"
#include "TijdelijkeMap.h"
#include "XvfbSessie.h"

// After Qt: the X11 headers define macros that clash with Qt's names.
#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;
using Klok = std::chrono::steady_clock;

// Waits for a condition, at most the limit.
template <typename Voorwaarde>
bool WachtTot(Voorwaarde voorwaarde, std::chrono::seconds limiet = std::chrono::seconds(30)) {
    const auto einde = Klok::now() + limiet;
    while (Klok::now() < einde) {
        if (voorwaarde()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::size_t AantalBestanden(const fs::path& map) {
    std::error_code fout;
    if (!fs::is_directory(map, fout)) return 0;
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(map, fout)) n += e.is_regular_file() ? 1 : 0;
    return n;
}

// How many pixels differ between two pictures of the same window.
int Verschillend(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return n;
}

// The radio simulator on port 1 of the ports folder, holding `image`.
std::unique_ptr<KindProces> StartRadio(const fs::path& map, const std::string& naam,
                                       const eeprom::Image& image, const std::string& paswoord,
                                       const std::vector<std::string>& extra) {
    const fs::path beeld = map / (naam + ".bin");
    std::ofstream(beeld, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), 2048);
    const fs::path klaar = map / (naam + ".klaar");
    std::vector<std::string> args = {KORVAIN9_RADIOSIM, "--poort",    "1",      "--beeld",
                                     beeld.string(),    "--paswoord", paswoord, "--klaar-bestand",
                                     klaar.string(),    "--ongetimed"};
    args.insert(args.end(), extra.begin(), extra.end());
    KindProces::Opties opties;
    opties.zet = {"KORVAIN9_PORTS_DIR=" + (map / "poorten").string()};
    auto sim = std::make_unique<KindProces>(args, opties);
    if (!sim->Gestart() || !WachtOpBestand(klaar.string(), std::chrono::seconds(10))) return {};
    return sim;
}

// The editor on the X server, with its ports folder, settings and data in `map`.
std::unique_ptr<KindProces> StartEditor(XvfbSessie& x, const fs::path& map) {
    return x.Start({KORVAIN9_BIN}, map.string(),
                   {"KORVAIN9_PORTS_DIR=" + (map / "poorten").string(),
                    "XDG_CONFIG_HOME=" + (map / "config").string(),
                    "XDG_DATA_HOME=" + (map / "data").string()});
}

TEST(ProgrammeerVenster, ChoicesAndTheReadBackOnTheScreen) {
    XvfbSessie x;
    ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
    const TijdelijkeMap tijdelijk("korvain9-programmeer");
    const fs::path& map = tijdelijk.Pad();
    fs::create_directories(map / "poorten");
    const fs::path backups = map / "data/korvain9/backups";

    // The empty 2K image the user makes, and the password the window takes from it.
    eeprom::Image leeg = testimages::Leeg(eeprom::ImageKind::K2);
    eeprom::SettingsModel model;
    eeprom::DecodeerInstellingen(leeg, model);
    const std::string paswoord = model.AlgemeenPaswoord;
    // What the radio holds before: another image with the same password.
    eeprom::Image oud = leeg;
    for (std::size_t a = 0x400; a < 0x800; ++a) oud[a] = static_cast<std::uint8_t>(a * 7);

    auto radio = StartRadio(map, "radio", oud, paswoord, {});
    ASSERT_TRUE(radio) << "the radio simulator did not start";

    const auto editor = StartEditor(x, map);
    ASSERT_TRUE(editor->Gestart());
    unsigned long hoofd = 0;
    ASSERT_TRUE(x.WachtOpVenster("Korvain 9 EEPROM software", std::chrono::seconds(30), &hoofd));

    // "&Bestand" > "&Leeg" > "2K", then "Korv&ain 9".
    ASSERT_TRUE(x.LaadLeeg(hoofd, true)) << "no image after \"&Leeg\" > \"2K\"";
    ASSERT_TRUE(x.Toets(hoofd, XK_a, true));
    unsigned long venster = 0;
    ASSERT_TRUE(
        x.WachtOpVenster("Programmeer of lees de Korvain 9", std::chrono::seconds(20), &venster))
        << "no read/program window";

    fs::create_directories(KORVAIN_ARTEFACTEN);
    const std::string keuzes = std::string(KORVAIN_ARTEFACTEN) + "/programmeren-keuzes.png";
    const std::string gelijk = std::string(KORVAIN_ARTEFACTEN) + "/programmeren-gecontroleerd.png";
    const std::string anders = std::string(KORVAIN_ARTEFACTEN) + "/programmeren-verschillen.png";
    const auto Foto = [&](const std::string& pad) {
        return x.Schermafdruk(pad, venster) ? QImage(QString::fromStdString(pad)) : QImage();
    };

    // The window as it opens, then with both boxes turned on by their accelerators. The
    // picture counts once two in a row are the same: the X server can show a window before Qt
    // has painted it.
    QImage voor;
    ASSERT_TRUE(WachtTot([&] {
        const QImage vorige = voor;
        voor = Foto(keuzes);
        return voor.width() >= 536 && voor.height() >= 225 && Verschillend(voor, vorige) == 0;
    })) << "the window is not shown whole, see "
        << keuzes;
    ASSERT_TRUE(x.Toets(venster, XK_r, true));
    ASSERT_TRUE(x.Toets(venster, XK_c, true));
    // Both boxes remembered for the next start, so both were turned on.
    const QString conf = QString::fromStdString((map / "config/korvain9/editor.conf").string());
    ASSERT_TRUE(WachtTot([&] {
        const QSettings s(conf, QSettings::IniFormat);
        return s.value("programmeren/reservekopie").toBool() &&
               s.value("programmeren/controleer").toBool();
    })) << "the boxes were not both turned on";
    ASSERT_TRUE(WachtTot([&] { return Verschillend(voor, Foto(keuzes)) > 20; }));

    // "&Programmeren": the backup read, programming and the read-back each leave a backup.
    // Once the third is there, the window shows its result as soon as it has painted.
    // Answers the picture of the result, or an empty one.
    const auto Programmeer = [&](std::size_t kopieen, const std::string& pad) {
        const QImage ervoor = Foto(pad);
        QImage nu;
        if (!x.Toets(venster, XK_p, true) ||
            !WachtTot([&] { return AantalBestanden(backups) >= kopieen; },
                      std::chrono::seconds(60))) {
            return nu;
        }
        QImage vorige = Foto(pad);
        const bool rustig = WachtTot([&] {
            nu = Foto(pad);
            const bool zelfde = Verschillend(nu, vorige) == 0 && Verschillend(nu, ervoor) > 100;
            vorige = nu;
            return zelfde;
        });
        return rustig ? nu : QImage();
    };
    const QImage gecontroleerd = Programmeer(3, gelijk);
    ASSERT_FALSE(gecontroleerd.isNull()) << "no verification to be seen, see " << gelijk;

    // A radio one of whose cells keeps its old byte.
    radio.reset();
    eeprom::Image defect = oud;
    defect[0x123] = static_cast<std::uint8_t>(leeg[0x123] ^ 0xFF);
    radio = StartRadio(map, "defect", defect, paswoord, {"--dode-cel", std::to_string(0x123)});
    ASSERT_TRUE(radio) << "the second radio simulator did not start";
    const QImage verschillen = Programmeer(6, anders);
    ASSERT_FALSE(verschillen.isNull()) << "no failed verification to be seen, see " << anders;
    EXPECT_GT(Verschillend(gecontroleerd, verschillen), 100);
}

// Typed key by key, as a user at the keyboard would: lowercase letters, digits and ".".
bool Typ(XvfbSessie& x, unsigned long venster, const std::string& tekst) {
    for (const char c : tekst) {
        if (!x.Toets(venster, static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The files of a folder.
std::vector<fs::path> Bestanden(const fs::path& map) {
    std::vector<fs::path> bestanden;
    std::error_code fout;
    for (const auto& e : fs::directory_iterator(map, fout)) {
        if (e.is_regular_file()) bestanden.push_back(e.path());
    }
    return bestanden;
}

// Read, edit, save and program with the keyboard alone: "Korv&ain 9" > "&Lezen", a find, F2 and
// digits in the grid, "&Bestand" > "&Bewaar", and "&Programmeren"; a read afterwards finds the
// edit in the radio.
TEST(ProgrammeerVenster, ReadEditSaveAndProgramWithTheKeyboardAlone) {
    XvfbSessie x;
    ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
    const TijdelijkeMap tijdelijk("korvain9-toetsen");
    const fs::path& map = tijdelijk.Pad();
    fs::create_directories(map / "poorten");
    const fs::path backups = map / "data/korvain9/backups";

    eeprom::Image leeg = testimages::Leeg(eeprom::ImageKind::K2);
    eeprom::SettingsModel model;
    eeprom::DecodeerInstellingen(leeg, model);
    auto radio = StartRadio(map, "radio", leeg, model.AlgemeenPaswoord, {});
    ASSERT_TRUE(radio) << "the radio simulator did not start";

    const auto editor = StartEditor(x, map);
    ASSERT_TRUE(editor->Gestart());
    unsigned long hoofd = 0;
    ASSERT_TRUE(x.WachtOpVenster("Korvain 9 EEPROM software", std::chrono::seconds(30), &hoofd));
    // The 2K image the radio holds, so that the window reads and programs 2K.
    ASSERT_TRUE(x.LaadLeeg(hoofd, true)) << "no image after \"&Leeg\" > \"2K\"";

    // Read: Alt+A opens the window, Alt+L reads, Alt+T closes it.
    const auto Venster = [&] {
        unsigned long venster = 0;
        EXPECT_TRUE(x.Toets(hoofd, XK_a, true));
        EXPECT_TRUE(x.WachtOpVenster("Programmeer of lees de Korvain 9", std::chrono::seconds(20),
                                     &venster));
        return venster;
    };
    const auto Lees = [&] {
        const std::size_t voor = AantalBestanden(backups);
        const unsigned long venster = Venster();
        EXPECT_TRUE(x.Toets(venster, XK_l, true));
        EXPECT_TRUE(
            WachtTot([&] { return AantalBestanden(backups) > voor; }, std::chrono::seconds(60)))
            << "no backup of the read";
        EXPECT_TRUE(x.Toets(venster, XK_t, true));
        EXPECT_TRUE(x.WachtTotWeg(venster, std::chrono::seconds(20)));
    };
    Lees();

    // Edit: Ctrl+F finds position 1's TX frequency, Escape closes the find bar and leaves the
    // grid the focus, F2 opens the cell's editor (its cursor at the end), Home goes to its
    // first digit; Tab stores the value.
    ASSERT_TRUE(x.ToetsMet(hoofd, XK_f, {XK_Control_L}));
    ASSERT_TRUE(Typ(x, hoofd, "000.00000"));
    ASSERT_TRUE(x.Toets(hoofd, XK_Escape));
    ASSERT_TRUE(x.Toets(hoofd, XK_F2));
    ASSERT_TRUE(x.Toets(hoofd, XK_Home));
    ASSERT_TRUE(Typ(x, hoofd, "14550000"));
    ASSERT_TRUE(x.Toets(hoofd, XK_Tab));

    // Save: Alt+B, B, a name in the file dialog (it opens in the working folder), Enter.
    ASSERT_TRUE(x.Toets(hoofd, XK_b, true));
    ASSERT_TRUE(x.Toets(hoofd, XK_b));
    unsigned long dialoog = 0;
    ASSERT_TRUE(x.WachtOpVenster("Bewaar", std::chrono::seconds(20), &dialoog));
    ASSERT_TRUE(Typ(x, dialoog, "bewerkt.bin"));
    ASSERT_TRUE(x.Toets(dialoog, XK_Return));
    const fs::path bewaard = map / "bewerkt.bin";
    eeprom::Image opgeslagen{};
    eeprom::ImageKind soort{};
    ASSERT_TRUE(WachtTot([&] {
        return eeprom::LaadImageBestand(bewaard.string(), opgeslagen, soort).ok;
    })) << "nothing saved at "
        << bewaard;
    EXPECT_EQ(eeprom::DecodeerKanaal(opgeslagen, 1)[1], "145.50000");

    // Program: Alt+A, Alt+P; programming leaves a backup of what it wrote.
    {
        const std::size_t voor = AantalBestanden(backups);
        const unsigned long venster = Venster();
        ASSERT_TRUE(x.Toets(venster, XK_p, true));
        ASSERT_TRUE(
            WachtTot([&] { return AantalBestanden(backups) > voor; }, std::chrono::seconds(60)))
            << "programming left no backup";
        ASSERT_TRUE(x.Toets(venster, XK_t, true));
        ASSERT_TRUE(x.WachtTotWeg(venster, std::chrono::seconds(20)));
    }

    // A read afterwards: the radio holds the edit.
    const std::vector<fs::path> voor = Bestanden(backups);
    Lees();
    std::vector<fs::path> nieuw;
    for (const fs::path& b : Bestanden(backups)) {
        if (std::find(voor.begin(), voor.end(), b) == voor.end()) nieuw.push_back(b);
    }
    ASSERT_EQ(nieuw.size(), 1u);
    eeprom::Image gelezen{};
    ASSERT_TRUE(eeprom::LaadImageBestand(nieuw.front().string(), gelezen, soort).ok);
    EXPECT_EQ(eeprom::DecodeerKanaal(gelezen, 1)[1], "145.50000");
}

}  // namespace
