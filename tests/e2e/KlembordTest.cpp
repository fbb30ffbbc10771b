// The real X11 clipboard: text as LibreOffice puts it there (cells separated by tabs, decimal
// commas, a first line of column names) pasted into the editor, the image bytes checked in the
// saved file; then whole records copied out of that editor, read back as text with xclip, and
// pasted byte for byte into a second editor process.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ChannelCodec.h"
#include "ImageFile.h"
#include "KindProces.h"
#include "RecordBewerking.h"
#include "TestImages.h"
#include "TijdelijkeMap.h"
#include "XvfbSessie.h"

// After Qt: the X11 headers define macros that clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;

template <typename Voorwaarde>
bool WachtTot(Voorwaarde&& voorwaarde) {
    const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < einde) {
        if (voorwaarde()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::string Lees(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class KlembordOpX : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
        fs::create_directories(KORVAIN_ARTEFACTEN);
    }

    // Starts an editor and makes an empty 8K image in it.
    std::unique_ptr<KindProces> Editor(unsigned long& venster) {
        auto editor = x.Start({KORVAIN9_BIN}, map.string());
        EXPECT_TRUE(editor->Gestart());
        // Both editors' windows have the same title: the new one is the one not seen before.
        const bool gevonden = WachtTot([&] {
            for (const unsigned long w : HoofdVensters()) {
                if (w != vorige_) venster = w;
            }
            return venster != 0 && venster != vorige_;
        });
        EXPECT_TRUE(gevonden) << "no window of the editor";
        vorige_ = venster;
        EXPECT_TRUE(x.LaadLeeg(venster)) << "no image after \"&Leeg\" > \"8K\"";
        return editor;
    }

    // "&Bewaar" into the file naam (letters and a point), then the saved bytes.
    std::string Bewaar(unsigned long venster, const std::string& naam) {
        EXPECT_TRUE(x.Toets(venster, XK_b, true));
        EXPECT_TRUE(x.Toets(venster, XK_b));
        unsigned long dialoog = 0;
        EXPECT_TRUE(x.WachtOpVenster("Bewaar", std::chrono::seconds(20), &dialoog));
        // Whatever the dialog proposes is replaced by the name.
        EXPECT_TRUE(x.ToetsMet(dialoog, XK_a, {XK_Control_L}));
        for (const char c : naam)
            EXPECT_TRUE(x.Toets(dialoog, c == '.' ? XK_period : XK_a + (c - 'a')));
        EXPECT_TRUE(x.Toets(dialoog, XK_Return));
        const fs::path pad = map / naam;
        EXPECT_TRUE(WachtTot([&] {
            std::error_code fout;
            return fs::file_size(pad, fout) == eeprom::kImageSize;
        })) << "nothing saved as "
            << pad;
        return Lees(pad);
    }

    // "B&ewerken" and one of its entries by its mnemonic.
    void Bewerken(unsigned long venster, unsigned long toets) {
        ASSERT_TRUE(x.Toets(venster, XK_e, true));
        ASSERT_TRUE(x.Toets(venster, toets));
    }

    // The editors' main windows, right under the root as Qt puts its top-level windows.
    std::vector<unsigned long> HoofdVensters() const {
        Display* d = x.Verbinding();
        std::vector<unsigned long> vensters;
        Window wortel = 0;
        Window ouder = 0;
        Window* kinderen = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(d, DefaultRootWindow(d), &wortel, &ouder, &kinderen, &n)) return vensters;
        for (unsigned int i = 0; i < n; ++i) {
            char* naam = nullptr;
            if (XFetchName(d, kinderen[i], &naam) && naam != nullptr) {
                if (std::string(naam).rfind("Korvain 9 EEPROM software", 0) == 0) {
                    vensters.push_back(kinderen[i]);
                }
                XFree(naam);
            }
        }
        if (kinderen != nullptr) XFree(kinderen);
        return vensters;
    }

    bool KlembordHeeftEigenaar() const {
        const Atom klembord = XInternAtom(x.Verbinding(), "CLIPBOARD", False);
        return XGetSelectionOwner(x.Verbinding(), klembord) != None;
    }

    XvfbSessie x;
    const TijdelijkeMap tijdelijk{"korvain9-klembord"};
    const fs::path map = tijdelijk.Pad();

private:
    unsigned long vorige_ = 0;
};

TEST_F(KlembordOpX, LibreOfficeTextInRecordsOutAndIntoASecondEditor) {
    unsigned long a = 0;
    const auto editorA = Editor(a);

    // What LibreOffice Calc in a Dutch locale puts on the clipboard for a copied range.
    const std::string calc =
        "Positie\tKanaal\tTX freq.\tRX freq.\tSquelch\tCTCSS-toon TX\n"
        "5\t12\t145,625\t145,025\t18dB(r)\t77\n"
        "6\t13\t438,125\t430,125\t25dB(r)\t123\n";
    std::ofstream(map / "calc.txt", std::ios::binary) << calc;
    auto xclip = x.Start({"xclip", "-quiet", "-selection", "clipboard", "-t",
                          "text/plain;charset=utf-8", "-i", (map / "calc.txt").string()},
                         map.string());
    ASSERT_TRUE(xclip->Gestart());
    ASSERT_TRUE(WachtTot([&] { return KlembordHeeftEigenaar(); })) << "xclip took no clipboard";

    Bewerken(a, XK_p);  // "&Plakken"

    eeprom::Image verwacht = testimages::Leeg(eeprom::ImageKind::K8);
    const char* cellen[2][6] = {{"12", "145.62500", "145.02500", "18dB(r)", "77.0"},
                                {"13", "438.12500", "430.12500", "25dB(r)", "123.0"}};
    for (int r = 0; r < 2; ++r) {
        const int kolommen[] = {0, 1, 2, 3, 10};
        for (int k = 0; k < 5; ++k)
            eeprom::SchrijfKanaalVeld(verwacht, kolommen[k], 5 + r, cellen[r][k]);
    }
    const std::string opgeslagen = Bewaar(a, "a.bin");
    // Saved after the paste: the rows pasted show.
    const std::string scherm = std::string(KORVAIN_ARTEFACTEN) + "/klembord-geplakt.png";
    x.Schermafdruk(scherm, a);
    ASSERT_EQ(opgeslagen.size(), eeprom::kImageSize);
    for (std::size_t i = 0; i < eeprom::kImageSize; ++i) {
        ASSERT_EQ(static_cast<std::uint8_t>(opgeslagen[i]), verwacht[i])
            << "byte " << i << " after the paste; screenshot " << scherm;
    }

    // The pasted range is selected: widened to whole records, copied. xclip gives the
    // clipboard up to the editor.
    ASSERT_TRUE(x.ToetsMet(a, XK_space, {XK_Shift_L}));
    Bewerken(a, XK_k);  // "&Kopiëren"
    ASSERT_EQ(xclip->Wacht(std::chrono::seconds(20)), 0) << "xclip kept the clipboard";

    KindProces::Opties opties;
    opties.map = map.string();
    opties.zet = {"DISPLAY=" + x.Naam()};
    opties.uitvoer = (map / "uit.txt").string();
    KindProces lezer({"xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"}, opties);
    ASSERT_EQ(lezer.Wacht(std::chrono::seconds(20)), 0);
    std::string tekst;
    for (int p = 5; p <= 6; ++p) {
        const eeprom::ChannelRow rij = eeprom::DecodeerKanaal(verwacht, p);
        for (std::size_t c = 0; c < rij.size(); ++c) tekst += (c ? "\t" : "") + rij[c];
        tekst += "\r\n";
    }
    EXPECT_EQ(Lees(map / "uit.txt"), tekst);

    // A second editor pastes the records at its first position, byte for byte.
    unsigned long b = 0;
    const auto editorB = Editor(b);
    Bewerken(b, XK_p);
    eeprom::Image verwachtB = testimages::Leeg(eeprom::ImageKind::K8);
    eeprom::SchrijfRecord(verwachtB, 1, eeprom::LeesRecord(verwacht, 5));
    eeprom::SchrijfRecord(verwachtB, 2, eeprom::LeesRecord(verwacht, 6));
    const std::string tweede = Bewaar(b, "b.bin");
    ASSERT_EQ(tweede.size(), eeprom::kImageSize);
    for (std::size_t i = 0; i < eeprom::kImageSize; ++i) {
        ASSERT_EQ(static_cast<std::uint8_t>(tweede[i]), verwachtB[i]) << "byte " << i;
    }
}

}  // namespace
