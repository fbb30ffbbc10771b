// The read/program dialog driven like a user drives it: over a pseudo-terminal to the radio
// simulator (unpaced unless timing is the point), or to a pseudo-terminal the test holds
// itself where the test must control the other end byte for byte.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "AndereUmask.h"
#include "Bewerken.h"
#include "Help.h"
#include "HelpViewer.h"
#include "HexEdit.h"
#include "KindProces.h"
#include "Logboek.h"
#include "MainFixture.h"
#include "NaOverdracht.h"
#include "Pasvorm.h"
#include "Programmeer.h"
#include "PtyTestSupport.h"
#include "VaComm.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes LeesBestand(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), {});
}

void SchrijfBestand(const std::string& pad, const Bytes& bytes) {
    std::ofstream out(pad, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes LeesVerzoek(bool acht, const Bytes& p) {
    return {0xF9, 0x0F, p[0],
            p[1], p[2], p[3],
            0x00, 0x00, static_cast<std::uint8_t>(acht ? 0x20 : 0x08),
            0x00};
}

// The whole programming stream of an image of n bytes, closing bytes included.
Bytes ProgrammeerStroom(const Bytes& p, const std::uint8_t* image, int n) {
    Bytes s = {0xF9, 0x07, p[0], p[1], p[2], p[3]};
    for (int a = 0; a < n; ++a) {
        s.push_back(static_cast<std::uint8_t>(a >> 8));
        s.push_back(static_cast<std::uint8_t>(a & 0xFF));
        s.push_back(image[a]);
    }
    for (std::uint8_t b : {0xF9, 0x27, 0xFF, 0x0D}) s.push_back(b);
    return s;
}

const Bytes kSluitLezen = {0xF9, 0x27, 0xFF};

// What a radio receives from a run of 2K transfers with the password 1A2B3C4D, in order:
// 'L' a read with its closing bytes, 'P' programming `image`.
Bytes Stroom(const char* overdrachten, const std::uint8_t* image) {
    const Bytes p = {0x1A, 0x2B, 0x3C, 0x4D};
    Bytes stroom;
    for (const char* o = overdrachten; *o; ++o) {
        Bytes deel = *o == 'L' ? LeesVerzoek(false, p) : ProgrammeerStroom(p, image, 2048);
        if (*o == 'L') deel.insert(deel.end(), kSluitLezen.begin(), kSluitLezen.end());
        stroom.insert(stroom.end(), deel.begin(), deel.end());
    }
    return stroom;
}

// The files in a backup folder, by name.
std::vector<std::string> Bestanden(const QString& map) {
    std::vector<std::string> namen;
    for (const QString& n : QDir(map).entryList(QDir::Files, QDir::Name))
        namen.push_back(n.toStdString());
    return namen;
}

// Runs the event loop until `klaar` holds or `ms` have passed; answers `klaar()`.
bool Wacht(const std::function<bool()>& klaar, int ms) {
    return QTest::qWaitFor(klaar, ms);
}

// The radio simulator as a child process, registered as COM1 in the test's ports folder.
class Simulator {
public:
    Simulator(const Bytes& image, const std::string& paswoord, std::vector<std::string> extra) {
        const std::string d = dir_.path().toStdString();
        ready_ = d + "/klaar";
        programmaUit = d + "/geprogrammeerd.bin";
        ontvangen = d + "/ontvangen.bin";
        SchrijfBestand(d + "/beeld.bin", image);
        std::vector<std::string> args = {KORVAIN9_RADIOSIM, "--poort",         "1",
                                         "--beeld",         d + "/beeld.bin",  "--paswoord",
                                         paswoord,          "--klaar-bestand", ready_,
                                         "--programma-uit", programmaUit,      "--ontvangen-log",
                                         ontvangen};
        args.insert(args.end(), extra.begin(), extra.end());
        KindProces::Opties opties;
        opties.uitvoer = uitvoer_;
        proces_.emplace(args, opties);
    }
    [[nodiscard]] bool Klaar() const {
        return proces_->Gestart() && WachtOpBestand(ready_, std::chrono::seconds(5));
    }
    [[nodiscard]] Bytes Ontvangen() const { return LeesBestand(ontvangen); }
    // How often the program closed the port after sending: each time the simulator has taken
    // every byte sent before the closing.
    [[nodiscard]] std::size_t Sluitingen() const {
        const Bytes uit = LeesBestand(uitvoer_);
        const std::string tekst(uit.begin(), uit.end());
        const std::string regel = "poort gesloten door de andere kant\n";
        std::size_t n = 0;
        for (auto i = tekst.find(regel); i != std::string::npos; i = tekst.find(regel, i + 1)) ++n;
        return n;
    }

    std::string programmaUit, ontvangen;

private:
    QTemporaryDir dir_;
    std::string ready_;
    std::string uitvoer_ = dir_.path().toStdString() + "/uitvoer.txt";
    std::optional<KindProces> proces_;  // stopped before its folder goes
};

class Programmeer : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        // Backups of the transfers go to a folder of the test's own.
        ASSERT_TRUE(data.isValid());
        oudeData = qgetenv("XDG_DATA_HOME");
        heeftOudeData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        // The check boxes start as a new user finds them; the warnings of the post-transfer
        // step may be told again.
        Voorkeuren()->clear();
        logboek::TNaOverdracht::VergeetWaarschuwingen();
        poorten = std::make_unique<PortsDir>();
        dialoog = std::make_unique<TForm7>();
    }
    void TearDown() override {
        dialoog.reset();
        sim.reset();
        poorten.reset();
        if (heeftOudeData) {
            qputenv("XDG_DATA_HOME", oudeData);
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
        MainFixture::TearDown();
    }

    // A new window for the next case of a table, without a simulator yet.
    void NieuwVenster() {
        dialoog.reset();
        sim.reset();
        dialoog = std::make_unique<TForm7>();
    }

    void Toon() {
        dialoog->show();
        QApplication::setActiveWindow(dialoog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialoog.get()));
    }

    // An 8K image with the general password "1A2B3C4D" loaded in the editor; Image keeps a
    // copy of it.
    void LaadImage() {
        form->Leeg(eeprom::ImageKind::K8);
        const Bytes p = Patroon(eeprom::kImageSize, 7);
        std::copy(p.begin(), p.end(), EEprom.begin());
        EEprom[0xB4] = 0x1A;
        EEprom[0xB5] = 0x2B;
        EEprom[0xB6] = 0x3C;
        EEprom[0xB7] = 0x4D;
        // An 8K image with its kind bit as an 8K radio has it, so that showing the dialog (which
        // applies the kind) changes nothing.
        EEprom[eeprom::kHardwareByte] &= 0xFE;
        form->LeesEEpromData();
        // As if opened from a file: not an edit that the next "&Leeg" would keep.
        form->OnthoudWerk();
    }

    // The editor's remembered choices, in the tests' own configuration folder.
    static QString VoorkeurBestand() {
        return qEnvironmentVariable("XDG_CONFIG_HOME") + "/korvain9/editor.conf";
    }
    static std::unique_ptr<QSettings> Voorkeuren() {
        return std::make_unique<QSettings>(VoorkeurBestand(), QSettings::IniFormat);
    }

    void StartSim(const Bytes& image, std::vector<std::string> extra,
                  const std::string& paswoord = "D2D2D2D2") {
        extra.push_back("--ongetimed");
        sim = std::make_unique<Simulator>(image, paswoord, extra);
        ASSERT_TRUE(sim->Klaar());
    }

    void Kies(bool acht) {
        QTest::mouseClick(acht ? dialoog->RadioButton8k : dialoog->RadioButton2k, Qt::LeftButton);
    }

    // The window shown for the loaded image as 2K with the choices given, and the simulator
    // holding `radio`.
    void Bereid2K(const Bytes& radio, const std::vector<std::string>& opties, bool reservekopie,
                  bool controle) {
        StartSim(radio, opties, "1A2B3C4D");
        Toon();
        Kies(false);
        dialoog->CheckBox1->setChecked(reservekopie);
        dialoog->CheckBox2->setChecked(controle);
    }
    // "&Programmeren", then the window idle again with `resultaat` in its result label.
    void ProgrammeerTot(const QString& resultaat) {
        QTest::mouseClick(dialoog->Button3, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return dialoog->Label3->text() == resultaat && dialoog->Button4->isEnabled(); },
            60000))
            << dialoog->Label3->text().toStdString() << " / "
            << dialoog->Label4->text().toStdString();
    }

    // The dialog is idle: every control usable ("&Programmeren" while an image is loaded),
    // port closed, no timer running, neither mode set.
    void VerwachtRust() const {
        for (QWidget* w :
             std::initializer_list<QWidget*>{dialoog->Button2, dialoog->Button4, dialoog->ComboBox1,
                                             dialoog->RadioButton8k, dialoog->RadioButton2k}) {
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        }
        EXPECT_EQ(dialoog->Button3->isEnabled(), form->StringGrid1->isEnabled());
        EXPECT_FALSE(dialoog->CommPort->IsOpen());
        EXPECT_FALSE(dialoog->PoortVast());
        EXPECT_FALSE(dialoog->TimeOutTimer->isActive());
        EXPECT_FALSE(dialoog->WachtTimer->isActive());
        EXPECT_FALSE(dialoog->LeesModus());
        EXPECT_FALSE(dialoog->ProgrammeerModus());
        EXPECT_TRUE(dialoog->CheckBox1->isEnabled());
        EXPECT_TRUE(dialoog->CheckBox2->isEnabled());
        EXPECT_FALSE(dialoog->Verloop->Bezig());
        EXPECT_FALSE(dialoog->Verloop->RustTimer()->isActive());
        EXPECT_FALSE(dialoog->Overdracht->Bezig());
    }

    // The radio got exactly `stroom` in `overdrachten` transfers. For a dialog shown to have
    // no step to come (no rest running, port closed), nothing more will: all it sent went out
    // before the port's last closing, and the simulator has taken everything up to each.
    void VerwachtStroom(const Bytes& stroom, std::size_t overdrachten) {
        EXPECT_FALSE(dialoog->Verloop->RustTimer()->isActive());
        EXPECT_FALSE(dialoog->CommPort->IsOpen());
        ASSERT_TRUE(Wacht([&] { return sim->Sluitingen() >= overdrachten; }, 10000))
            << sim->Sluitingen() << " closings";
        EXPECT_EQ(sim->Sluitingen(), overdrachten);
        EXPECT_TRUE(sim->Ontvangen() == stroom)
            << "received " << sim->Ontvangen().size() << " bytes, expected " << stroom.size();
    }

    // Records every value the gauge takes.
    void VolgGauge() {
        QObject::connect(dialoog->Gauge1, &QProgressBar::valueChanged, dialoog.get(),
                         [this](int v) { gauge.push_back(v); });
    }

    // The gauge ran up to 100 and then stayed there.
    void VerwachtVolleGauge() const {
        const auto honderd = std::find(gauge.begin(), gauge.end(), 100);
        ASSERT_NE(honderd, gauge.end());
        EXPECT_TRUE(std::is_sorted(gauge.begin(), honderd));
        EXPECT_TRUE(std::all_of(honderd, gauge.end(), [](int v) { return v == 100; }));
        EXPECT_EQ(dialoog->Gauge1->value(), 100);
    }

    // The backup folder the dialog writes into.
    [[nodiscard]] QString BackupMap() const { return data.path() + "/korvain9/backups"; }
    // The rows of the ledger the dialog writes into, newest first.
    [[nodiscard]] std::vector<logboek::TLogboekRij> LogboekRijen() const {
        logboek::TLogboek l(logboek::TLogboekAdres::SQLite(
                                (data.path() + "/korvain9/logboek.sqlite").toStdString()),
                            false);
        if (!l.Open()) return {};
        return l.Zoek({}).value_or(std::vector<logboek::TLogboekRij>{});
    }

    QTemporaryDir data;
    QByteArray oudeData;
    bool heeftOudeData = false;
    std::unique_ptr<PortsDir> poorten;
    std::unique_ptr<TForm7> dialoog;
    std::unique_ptr<Simulator> sim;
    std::vector<int> gauge;
};

// ---- The window itself --------------------------------------------------------------------

TEST_F(Programmeer, CreationSetsTheLinkAndTheControls) {
    EXPECT_EQ(HelpContext, 60);
    EXPECT_EQ(dialoog->windowTitle(), "Programmeer of lees de Korvain 9");
    // The panel with the two choices for programming adds 41 below the gauge; the device line
    // under the port list 20, and a second line of cause 14.
    EXPECT_EQ(dialoog->size(), QSize(536, 184 + 41 + 20 + 14));
    EXPECT_EQ(dialoog->Panel3->geometry(), QRect(0, 82 + 20, 536, 41));
    EXPECT_EQ(dialoog->Panel4->geometry(), QRect(0, 123 + 20, 536, 41));
    EXPECT_EQ(dialoog->CheckBox1->text(), "Eerst een &reservekopie van de radio lezen");
    EXPECT_EQ(dialoog->CheckBox2->text(), "&Controleer na programmeren");
    EXPECT_FALSE(dialoog->CheckBox1->isChecked());
    EXPECT_FALSE(dialoog->CheckBox2->isChecked());
    const Qt::WindowFlags f = dialoog->windowFlags();
    EXPECT_TRUE(f & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(
        f & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_FALSE(dialoog->isModal());

    TVaComm* port = dialoog->CommPort;
    EXPECT_EQ(port->Baudrate(), br2400);
    EXPECT_EQ(port->Databits(), db8);
    EXPECT_EQ(port->Parity(), paNone);
    EXPECT_EQ(port->Stopbits(), sb1);
    EXPECT_EQ(port->FlowControl(), fcNone);
    EXPECT_EQ(port->DTRControl(), dtrDisable);
    EXPECT_EQ(port->RTSControl(), rtsDisable);
    EXPECT_EQ(port->DeviceName(), "COM%d");
    EXPECT_EQ(port->PortNum(), 1);
    EXPECT_FALSE(port->IsOpen());

    QStringList items;
    for (int i = 0; i < dialoog->ComboBox1->count(); ++i) items << dialoog->ComboBox1->itemText(i);
    EXPECT_EQ(items, QStringList({"1", "2", "3", "4"}));
    EXPECT_TRUE(dialoog->ComboBox1->isEditable());
    EXPECT_EQ(dialoog->ComboBox1->currentText(), "1");
    EXPECT_EQ(dialoog->Button2->text(), "&Lezen");
    EXPECT_EQ(dialoog->Button3->text(), "&Programmeren");
    EXPECT_EQ(dialoog->Button4->text(), "&Terug");
    EXPECT_EQ(dialoog->RadioButton8k->text(), "8k Eeprom");
    EXPECT_EQ(dialoog->RadioButton2k->text(), "2k Eeprom");
    EXPECT_EQ(dialoog->HexEdit1->Masker(), "0123456789ABCDEFabcdef");
    EXPECT_TRUE(dialoog->HexEdit1->UpperCase());
    EXPECT_EQ(dialoog->HexEdit1->maxLength(), 8);
    EXPECT_EQ(dialoog->Label3->text(), "?");
    EXPECT_EQ(dialoog->Gauge1->minimum(), 0);
    EXPECT_EQ(dialoog->Gauge1->maximum(), 100);
    EXPECT_EQ(dialoog->TimeOutTimer->interval(), 2000);
    EXPECT_EQ(dialoog->WachtTimer->interval(), 1000);
    EXPECT_FALSE(dialoog->TimeOutTimer->isActive());
    EXPECT_FALSE(dialoog->WachtTimer->isActive());
    EXPECT_EQ(dialoog->ProgressieStap(), 82);
}

TEST_F(Programmeer, ShowingFillsThePasswordAndAppliesTheImageKind) {
    const struct {
        const char* naam;
        bool geladen;
        eeprom::ImageKind soort;
        const char* paswoord;
        int rijen;
    } gevallen[] = {
        {"geen image", false, eeprom::ImageKind::K8, "D2D2D2D2", 470},
        {"8K geladen", true, eeprom::ImageKind::K8, "1A2B3C4D", 470},
        {"2K geladen", true, eeprom::ImageKind::K2, "1A2B3C4D", 109},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        dialoog->hide();
        if (g.geladen) {
            LaadImage();
            form->ZetImageSoort(g.soort);
        }
        dialoog->Label3->setText("oud");
        Toon();
        EXPECT_EQ(dialoog->HexEdit1->text(), g.paswoord);
        EXPECT_EQ(dialoog->Label3->text(), "?");
        EXPECT_EQ(dialoog->Gauge1->value(), 0);
        EXPECT_EQ(dialoog->RadioButton8k->isChecked(), g.soort == eeprom::ImageKind::K8);
        EXPECT_EQ(dialoog->RadioButton2k->isChecked(), g.soort == eeprom::ImageKind::K2);
        EXPECT_EQ(form->StringGrid1->RowCount(), g.geladen ? g.rijen : 470);
        EXPECT_EQ(dialoog->LaatsteAdres(), g.soort == eeprom::ImageKind::K8 ? 8191 : 2047);
        VerwachtRust();
        EXPECT_EQ(dialoog->Button3->isEnabled(), g.geladen);
    }
}

TEST_F(Programmeer, SizeSelectionSwitchesTheImageKindAtOnce) {
    LaadImage();
    Toon();
    const struct {
        bool acht;
        eeprom::ImageKind soort;
        int rijen, laatste, stap;
    } stappen[] = {{false, eeprom::ImageKind::K2, 109, 2047, 20},
                   {true, eeprom::ImageKind::K8, 470, 8191, 80},
                   {false, eeprom::ImageKind::K2, 109, 2047, 20}};
    for (const auto& s : stappen) {
        SCOPED_TRACE(s.acht ? "8k" : "2k");
        dialoog->Gauge1->setValue(40);
        Kies(s.acht);
        EXPECT_EQ(ImageSoort, s.soort);
        EXPECT_EQ(EEprom[0xBC] & 1, s.acht ? 0 : 1);
        EXPECT_EQ(form->StringGrid1->RowCount(), s.rijen);
        EXPECT_EQ(dialoog->LaatsteAdres(), s.laatste);
        EXPECT_EQ(dialoog->ProgressieStap(), s.stap);
        EXPECT_EQ(dialoog->Gauge1->value(), 0);
    }
}

TEST_F(Programmeer, PortSelectionSetsThePortNumber) {
    Toon();
    const struct {
        const char* tekst;
        int poort;
    } gevallen[] = {{"3", 3}, {"4", 4}, {"9", 0}, {"1", 1}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        dialoog->ComboBox1->setCurrentText(g.tekst);
        EXPECT_EQ(dialoog->CommPort->PortNum(), g.poort);
    }
    EXPECT_EQ(dialoog->ComboBox1->count(), 4);  // typed text never becomes an entry
}

// ---- Reading and programming against the simulator -----------------------------------------

class VolledigeOverdracht : public Programmeer, public ::testing::WithParamInterface<bool> {};

TEST_P(VolledigeOverdracht, ReadReplacesTheImageAndDecodesIt) {
    const bool acht = GetParam();
    const int n = acht ? 8192 : 2048;
    const Bytes radio = Patroon(static_cast<std::size_t>(n), acht ? 11 : 12);
    StartSim(radio, {});
    Toon();
    Kies(acht);
    const eeprom::Image voor = EEprom;
    VolgGauge();

    QTest::mouseClick(dialoog->Button2, Qt::LeftButton);
    const QString verwacht = QString::number(n + 12) + " : bytes gelezen.";
    ASSERT_TRUE(Wacht([&] { return dialoog->Label3->text() == verwacht; }, 20000))
        << dialoog->Label3->text().toStdString();

    eeprom::Image image = voor;
    std::copy(radio.begin(), radio.end(), image.begin());
    EXPECT_TRUE(EEprom == image) << "image differs from the radio's";
    eeprom::SettingsModel model;
    eeprom::DecodeerInstellingen(image, model);
    EXPECT_EQ(Instellingen.AlgemeenPaswoord, model.AlgemeenPaswoord);
    EXPECT_EQ(Instellingen.ToonGever, model.ToonGever);
    for (int rij : {1, 108, 469}) {
        const eeprom::ChannelRow r = eeprom::DecodeerKanaal(image, rij);
        for (int c = 0; c < eeprom::kColumns; ++c) {
            EXPECT_EQ(form->StringGrid1->Cell(c, rij).toStdString(), r[static_cast<std::size_t>(c)])
                << "row " << rij << " column " << c;
        }
    }
    EXPECT_TRUE(form->StringGrid1->isEnabled());
    for (QPushButton* b :
         {form->Button1, form->Button2, form->Button3, form->Button4, form->Button5})
        EXPECT_TRUE(b->isEnabled());
    for (QAction* a : {form->Bewaar1, form->Export1, form->Print1}) EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(meldingen.empty());
    VerwachtRust();
    EXPECT_TRUE(dialoog->Button3->isEnabled());
    VerwachtVolleGauge();

    Bytes stroom = LeesVerzoek(acht, {0xD2, 0xD2, 0xD2, 0xD2});
    stroom.insert(stroom.end(), kSluitLezen.begin(), kSluitLezen.end());
    EXPECT_TRUE(Wacht([&] { return sim->Ontvangen() == stroom; }, 10000));

    // Exactly one backup, with exactly the bytes read.
    const std::vector<std::string> kopie = Bestanden(BackupMap());
    ASSERT_EQ(kopie.size(), 1u);
    EXPECT_NE(kopie[0].find(acht ? "_COM1_8K_gelezen.bin" : "_COM1_2K_gelezen.bin"),
              std::string::npos)
        << kopie[0];
    EXPECT_TRUE(LeesBestand((BackupMap() + "/").toStdString() + kopie[0]) == radio);
    // And its row in the ledger, naming that backup.
    const std::vector<logboek::TLogboekRij> rijen = LogboekRijen();
    ASSERT_EQ(rijen.size(), 1u);
    EXPECT_EQ(rijen[0].programma, "korvain9");
    EXPECT_EQ(rijen[0].richting, "gelezen");
    EXPECT_EQ(rijen[0].uitkomst, "gelukt");
    EXPECT_EQ(rijen[0].poort, "COM1");
    EXPECT_EQ(rijen[0].soort, acht ? "8K" : "2K");
    EXPECT_EQ(rijen[0].bytes, n + 12);
    EXPECT_EQ(rijen[0].backup, kopie[0]);
    EXPECT_EQ(rijen[0].sha256.size(), 64u);
}

TEST_P(VolledigeOverdracht, ProgrammingSendsTheWholeImage) {
    const bool acht = GetParam();
    const int n = acht ? 8192 : 2048;
    LaadImage();
    StartSim(Patroon(static_cast<std::size_t>(n), 99), {}, "1A2B3C4D");
    Toon();
    // With an 8K image loaded, choosing 2K sends addresses 0 to 2047 only.
    Kies(acht);
    const eeprom::Image voor = EEprom;
    VolgGauge();

    QTest::mouseClick(dialoog->Button3, Qt::LeftButton);
    const QString verwacht = QString::number(n) + " : bytes geschreven.";
    ASSERT_TRUE(Wacht([&] { return dialoog->Label3->text() == verwacht; }, 30000))
        << dialoog->Label3->text().toStdString();

    EXPECT_TRUE(EEprom == voor);
    EXPECT_TRUE(meldingen.empty());
    VerwachtRust();
    VerwachtVolleGauge();
    const Bytes stroom = ProgrammeerStroom({0x1A, 0x2B, 0x3C, 0x4D}, voor.data(), n);
    EXPECT_TRUE(Wacht([&] { return sim->Ontvangen().size() >= stroom.size(); }, 10000));
    EXPECT_TRUE(sim->Ontvangen() == stroom)
        << "stream of " << sim->Ontvangen().size() << " bytes, expected " << stroom.size();
    EXPECT_TRUE(
        Wacht([&] { return LeesBestand(sim->programmaUit).size() == static_cast<std::size_t>(n); },
              10000));
    EXPECT_TRUE(LeesBestand(sim->programmaUit) == Bytes(voor.begin(), voor.begin() + n));

    // Exactly one backup, with exactly the bytes programmed.
    const std::vector<std::string> kopie = Bestanden(BackupMap());
    ASSERT_EQ(kopie.size(), 1u);
    EXPECT_NE(kopie[0].find(acht ? "_COM1_8K_geprogrammeerd.bin" : "_COM1_2K_geprogrammeerd.bin"),
              std::string::npos)
        << kopie[0];
    EXPECT_TRUE(LeesBestand((BackupMap() + "/").toStdString() + kopie[0]) ==
                Bytes(voor.begin(), voor.begin() + n));
    const std::vector<logboek::TLogboekRij> rijen = LogboekRijen();
    ASSERT_EQ(rijen.size(), 1u);
    EXPECT_EQ(rijen[0].programma, "korvain9");
    EXPECT_EQ(rijen[0].richting, "geprogrammeerd");
    EXPECT_EQ(rijen[0].uitkomst, "gelukt");
    EXPECT_EQ(rijen[0].soort, acht ? "8K" : "2K");
    EXPECT_EQ(rijen[0].backup, kopie[0]);
}

INSTANTIATE_TEST_SUITE_P(Soort, VolledigeOverdracht, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "K8" : "K2"; });

// ---- Reads that fail -------------------------------------------------------------------------

// The engine's waits, shorter than the protocol's own but in the same order, so that each
// ending shows which of them ended the read.
constexpr TProtocolTijden kLeesTijden{1500, 4000, 500, 1500};

enum class LeesWacht { Antwoord, Eindwacht, NaBevestiging };

struct LeesFout {
    const char* naam;
    std::vector<std::string> opties;
    const char* paswoord;  // the radio's
    LeesWacht wacht;       // what ended the read
    int ontvangen;         // bytes the result label counts
    const char* oorzaak;   // the cause beside the result label
};

// When "Timeout" comes after the click: not before its wait, and before the next longer one
// (with room for a busy machine).
std::pair<int, int> LeesVenster(LeesWacht wacht) {
    switch (wacht) {
        case LeesWacht::Eindwacht:
            return {kLeesTijden.eindwachtMs - 100, kLeesTijden.antwoordMs - 100};
        case LeesWacht::Antwoord:
            return {kLeesTijden.antwoordMs - 100, kLeesTijden.antwoordMs + 2000};
        case LeesWacht::NaBevestiging:
            break;
    }
    return {kLeesTijden.naBevestigingMs - 100, kLeesTijden.naBevestigingMs + 3000};
}
static_assert(kLeesTijden.eindwachtMs < kLeesTijden.antwoordMs &&
              kLeesTijden.antwoordMs + 2000 < kLeesTijden.naBevestigingMs - 100);

void PrintTo(const LeesFout& f, std::ostream* os) {
    *os << f.naam;
}

class MislukteLezing : public Programmeer, public ::testing::WithParamInterface<LeesFout> {};

TEST_P(MislukteLezing, EndsByTimeOutAndLeavesTheImage) {
    const LeesFout& f = GetParam();
    LaadImage();
    StartSim(Patroon(8192, 5), f.opties, f.paswoord);
    Toon();
    const eeprom::Image voor = EEprom;
    const QString cel = form->StringGrid1->Cell(1, 1);
    const std::string paswoord = Instellingen.AlgemeenPaswoord;

    ASSERT_TRUE(dialoog->Overdracht->ZetTijden(kLeesTijden));
    const auto [minMs, maxMs] = LeesVenster(f.wacht);

    QElapsedTimer klok;
    klok.start();
    QTest::mouseClick(dialoog->Button2, Qt::LeftButton);
    ASSERT_TRUE(Wacht([&] { return !meldingen.empty(); }, maxMs + 2000));
    const qint64 ms = klok.elapsed();
    EXPECT_GE(ms, minMs);
    EXPECT_LE(ms, maxMs);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, "Timeout");
    EXPECT_EQ(meldingen[0].titel, "Fout!!");
    EXPECT_EQ(meldingen[0].knoppen, QMessageBox::Ok);
    EXPECT_EQ(dialoog->Label3->text(), QString::number(f.ontvangen) + " : bytes gelezen.");
    // A radio that does not answer: the cause line points at the doctor.
    const bool stil = std::string(f.oorzaak).find("antwoordde niet") != std::string::npos;
    EXPECT_EQ(dialoog->Label4->text().toStdString(),
              f.oorzaak + std::string(stil ? " Meer: korvain9-cli dokter --poort 1" : ""));
    EXPECT_TRUE(Bestanden(BackupMap()).empty()) << "a failed read left a backup";
    // A failed read has its row too, with its cause.
    const std::vector<logboek::TLogboekRij> rijen = LogboekRijen();
    ASSERT_EQ(rijen.size(), 1u);
    EXPECT_EQ(rijen[0].richting, "gelezen");
    EXPECT_NE(rijen[0].uitkomst, "gelukt");
    EXPECT_EQ(rijen[0].oorzaak, f.oorzaak);
    EXPECT_EQ(rijen[0].bytes, f.ontvangen);
    EXPECT_EQ(rijen[0].backup, "");
    EXPECT_TRUE(EEprom == voor) << "image changed";
    EXPECT_EQ(form->StringGrid1->Cell(1, 1), cel);
    EXPECT_EQ(Instellingen.AlgemeenPaswoord, paswoord);
    VerwachtRust();
    Bytes stroom = LeesVerzoek(true, {0x1A, 0x2B, 0x3C, 0x4D});
    stroom.insert(stroom.end(), kSluitLezen.begin(), kSluitLezen.end());
    EXPECT_TRUE(Wacht([&] { return sim->Ontvangen() == stroom; }, 10000));
}

constexpr const char* kGeenAntwoord =
    "De radio op COM1 antwoordde niet; controleer kabel, voeding en paswoord.";
constexpr const char* kZonderBevestiging =
    "De radio op COM1 antwoordde zonder de bevestiging F8 46.";

// The echo of the request counts as the first ten reply bytes.
INSTANTIATE_TEST_SUITE_P(
    Fouten, MislukteLezing,
    ::testing::Values(
        LeesFout{"GeenAntwoord",
                 {"--geen-antwoord"},
                 "1A2B3C4D",
                 LeesWacht::Antwoord,
                 10,
                 kGeenAntwoord},
        LeesFout{"VerkeerdPaswoord", {}, "00000000", LeesWacht::Antwoord, 10, kGeenAntwoord},
        LeesFout{"BevestigingOmgewisseld",
                 {"--ack-omgewisseld"},
                 "1A2B3C4D",
                 LeesWacht::Antwoord,
                 8204,
                 kZonderBevestiging},
        LeesFout{"RuisVoorBevestiging",
                 {"--ruis", "2"},
                 "1A2B3C4D",
                 LeesWacht::Antwoord,
                 8206,
                 kZonderBevestiging},
        // The final wait ends without the last byte: no wait for an answer or after the
        // acknowledgement.
        LeesFout{"EenByteTeKort",
                 {"--stop-na", "8191"},
                 "1A2B3C4D",
                 LeesWacht::Eindwacht,
                 8203,
                 "Het antwoord van de radio op COM1 stopte na 8203 van de 8204 bytes."},
        // The reply stops right after the acknowledgement: the long time-out that follows it.
        LeesFout{"StoptNaBevestiging",
                 {"--stop-na", "0"},
                 "1A2B3C4D",
                 LeesWacht::NaBevestiging,
                 12,
                 "Het antwoord van de radio op COM1 stopte na 12 van de 8204 bytes."}),
    [](const auto& info) { return std::string(info.param.naam); });

// ---- Port problems ---------------------------------------------------------------------------

// Every write waits for an output queue that never empties: the port's write time-out.
class VastgelopenLijn : public TVaSerialIoctls {
public:
    int OutputQueue(int, int& count) override {
        count = 1;
        return 0;
    }
};

struct PoortFout {
    const char* naam;
    enum { Ontbreekt, Bezet, Vastgelopen } soort;
    bool lezen;
    const char* melding;  // the port's own text, the first line
    const char* oorzaak;  // the line after it, <ports> standing for the ports folder; "" none
};

void PrintTo(const PoortFout& f, std::ostream* os) {
    *os << f.naam;
}

class PoortProbleem : public Programmeer, public ::testing::WithParamInterface<PoortFout> {
protected:
    void TearDown() override {
        VaSetIoctls(nullptr);
        bezet.reset();
        Programmeer::TearDown();
    }
    std::unique_ptr<TVaComm> bezet;
    VastgelopenLijn vast;
};

TEST_P(PoortProbleem, ShowsTheErrorAndReturnsToIdle) {
    const PoortFout& f = GetParam();
    PtyPair pty;
    if (f.soort == PoortFout::Ontbreekt) {
        poorten->Link(1, poorten->Path() + "/bestaat-niet");
    } else {
        poorten->Link(1, pty.SlavePath());
    }
    if (f.soort == PoortFout::Bezet) {
        bezet = std::make_unique<TVaComm>();
        bezet->SetPortNum(1);
        bezet->SetFlowControl(fcNone);
        bezet->SetRTSControl(rtsDisable);
        bezet->OpenPort();
    }
    if (f.soort == PoortFout::Vastgelopen) VaSetIoctls(&vast);
    LaadImage();
    Toon();
    dialoog->HexEdit1->SetText("99887766");
    const eeprom::Image voor = EEprom;

    QTest::mouseClick(f.lezen ? dialoog->Button2 : dialoog->Button3, Qt::LeftButton);
    // A stalled line is given up after 5 s without movement.
    ASSERT_TRUE(Wacht([&] { return !meldingen.empty(); }, 20000));
    ASSERT_EQ(meldingen.size(), 1u);
    QString oorzaak = QString::fromUtf8(f.oorzaak);
    oorzaak.replace("<ports>", QString::fromStdString(poorten->Path()));
    EXPECT_EQ(meldingen[0].tekst,
              oorzaak.isEmpty() ? QString(f.melding) : f.melding + ("\n" + oorzaak));
    VerwachtRust();
    EXPECT_TRUE(EEprom == voor);
    EXPECT_TRUE(Bestanden(BackupMap()).empty());
    EXPECT_EQ(dialoog->Label3->text(), "?");
    // A port that would not open points at the doctor; a port that opened and then failed
    // has its own cause.
    EXPECT_EQ(dialoog->Label4->text().endsWith(" Meer: korvain9-cli dokter --poort 1"),
              f.soort != PoortFout::Vastgelopen)
        << dialoog->Label4->text().toStdString();
    // Programming takes the field's password into the settings model even when it fails.
    EXPECT_EQ(Instellingen.AlgemeenPaswoord, f.lezen ? "1A2B3C4D" : "99887766");
    // Nothing more happens afterwards: the engine is idle and no time-out of a read that never
    // started is running (VerwachtRust).
    EXPECT_FALSE(dialoog->Overdracht->Bezig());
    EXPECT_EQ(meldingen.size(), 1u);
}

constexpr const char* kWijstNaarNiets =
    "<ports>/com1 wijst naar <ports>/bestaat-niet, dat niet bestaat";
constexpr const char* kInGebruik = "<ports>/com1 is in gebruik door een ander programma";

INSTANTIATE_TEST_SUITE_P(
    Poorten, PoortProbleem,
    ::testing::Values(PoortFout{"OntbreektLezen", PoortFout::Ontbreekt, true,
                                "Invalid port number (COM1)", kWijstNaarNiets},
                      PoortFout{"OntbreektProgrammeren", PoortFout::Ontbreekt, false,
                                "Invalid port number (COM1)", kWijstNaarNiets},
                      PoortFout{"BezetLezen", PoortFout::Bezet, true, "Can't open device COM1",
                                kInGebruik},
                      PoortFout{"BezetProgrammeren", PoortFout::Bezet, false,
                                "Can't open device COM1", kInGebruik},
                      PoortFout{"VastgelopenLezen", PoortFout::Vastgelopen, true,
                                "Write error (110), Connection timed out", ""},
                      PoortFout{"VastgelopenProgrammeren", PoortFout::Vastgelopen, false,
                                "Write error (110), Connection timed out", ""}),
    [](const auto& info) { return std::string(info.param.naam); });

// ---- The password field ----------------------------------------------------------------------

TEST_F(Programmeer, ShortPasswordIsRefusedBeforeAnythingIsSent) {
    PtyPair pty;
    poorten->Link(1, pty.SlavePath());
    LaadImage();
    Toon();
    const struct {
        const char* naam;
        QPushButton* knop;
        const char* tekst;
    } gevallen[] = {{"lezen, leeg", dialoog->Button2, ""},
                    {"lezen, 7", dialoog->Button2, "1234567"},
                    {"programmeren, leeg", dialoog->Button3, ""},
                    {"programmeren, 7", dialoog->Button3, "ABCDEF1"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        meldingen.clear();
        dialoog->HexEdit1->SetText(g.tekst);
        dialoog->Button4->setFocus();
        QTest::mouseClick(g.knop, Qt::LeftButton);
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0].tekst, "8 Karakters ingeven.");
        EXPECT_EQ(meldingen[0].titel, "Foutmelding!!!");
        EXPECT_EQ(meldingen[0].knoppen, QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_TRUE(Wacht([&] { return QApplication::focusWidget() == dialoog->HexEdit1; }, 10000));
        EXPECT_EQ(Instellingen.AlgemeenPaswoord, "1A2B3C4D");
        VerwachtRust();
        EXPECT_EQ(pty.Read(1, 100), "");
    }
}

// ---- Closing during a transfer ---------------------------------------------------------------

// The user cannot close the window during a run (below); the program hiding it still stops the
// stream the clean way.
TEST_F(Programmeer, HidingDuringProgrammingStopsTheStream) {
    LaadImage();
    StartSim(Patroon(8192, 3), {}, "1A2B3C4D");
    Toon();
    // Hidden from the event loop.
    QObject::connect(
        dialoog->Gauge1, &QProgressBar::valueChanged, dialoog.get(),
        [this](int v) {
            if (v == 10) dialoog->hide();
        },
        Qt::QueuedConnection);
    QTest::mouseClick(dialoog->Button3, Qt::LeftButton);
    ASSERT_FALSE(dialoog->isVisible());
    EXPECT_TRUE(dialoog->AfbreekVerzoek());
    EXPECT_FALSE(dialoog->CommPort->IsOpen());
    EXPECT_FALSE(dialoog->WachtTimer->isActive());
    EXPECT_LT(dialoog->VerzondenBytes(), 8191);
    // The group begun is finished with the image's byte for the address the radio holds, then
    // the closing bytes end the run cleanly: the radio keeps exactly the addresses it was given.
    const auto k = static_cast<std::size_t>(dialoog->VerzondenBytes());
    const Bytes vol = ProgrammeerStroom({0x1A, 0x2B, 0x3C, 0x4D}, EEprom.data(), 8192);
    Bytes verwacht(vol.begin(), vol.begin() + static_cast<std::ptrdiff_t>(6 + 3 * k));
    for (std::uint8_t b : {0xF9, 0x27, 0xFF, 0x0D}) verwacht.push_back(b);
    ASSERT_TRUE(
        Wacht([&] { return QFileInfo::exists(QString::fromStdString(sim->programmaUit)); }, 10000));
    EXPECT_TRUE(sim->Ontvangen() == verwacht) << "received " << sim->Ontvangen().size();
    Bytes radio = Patroon(8192, 3);
    std::copy(EEprom.begin(), EEprom.begin() + static_cast<std::ptrdiff_t>(k), radio.begin());
    EXPECT_TRUE(LeesBestand(sim->programmaUit) == radio);
    // The engine is idle with its port closed and no timer running: nothing more can go out,
    // the label stays as it was.
    EXPECT_FALSE(dialoog->Overdracht->Bezig());
    EXPECT_FALSE(dialoog->TimeOutTimer->isActive());
    EXPECT_EQ(dialoog->Label3->text(), "?");
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(Programmeer, HidingDuringTheFinalWaitOfAReadDiscardsIt) {
    LaadImage();
    StartSim(Patroon(8192, 4), {}, "1A2B3C4D");
    Toon();
    const eeprom::Image voor = EEprom;
    QTest::mouseClick(dialoog->Button2, Qt::LeftButton);
    ASSERT_TRUE(Wacht([&] { return dialoog->WachtTimer->isActive(); }, 10000));
    dialoog->hide();
    // Idle, port closed, no timer left to end the read later.
    EXPECT_FALSE(dialoog->Overdracht->Bezig());
    EXPECT_FALSE(dialoog->WachtTimer->isActive());
    EXPECT_FALSE(dialoog->TimeOutTimer->isActive());
    EXPECT_FALSE(dialoog->CommPort->IsOpen());
    EXPECT_TRUE(EEprom == voor) << "a closed dialog still read into the image";
    EXPECT_EQ(dialoog->Label3->text(), "?");
    EXPECT_TRUE(meldingen.empty());
    // Shown again, it is idle.
    Toon();
    VerwachtRust();
}

// "&Terug" is disabled while a run goes on. Escape and the window's close press it, so they do
// nothing then either: the window stays and the run goes on to its end. Idle, Escape closes.
TEST_F(Programmeer, EscapeAndCloseDuringARunDoNothing) {
    const struct {
        const char* naam;
        bool lezen;
        const char* resultaat;
    } gevallen[] = {{"lezen", true, "8204 : bytes gelezen."},
                    {"programmeren", false, "8192 : bytes geschreven."}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NieuwVenster();
        LaadImage();
        StartSim(Patroon(8192, 5), {}, "1A2B3C4D");
        Toon();
        int pogingen = 0;
        QObject::connect(
            dialoog->Gauge1, &QProgressBar::valueChanged, dialoog.get(),
            [&](int v) {
                if (v != 10) return;
                ++pogingen;
                QTest::keyClick(dialoog.get(), Qt::Key_Escape);
                dialoog->close();
                EXPECT_TRUE(dialoog->isVisible());
            },
            Qt::QueuedConnection);
        QTest::mouseClick(g.lezen ? dialoog->Button2 : dialoog->Button3, Qt::LeftButton);
        ASSERT_TRUE(Wacht([&] { return dialoog->Button4->isEnabled(); }, 60000));
        EXPECT_EQ(pogingen, 1);
        EXPECT_TRUE(dialoog->isVisible());
        EXPECT_EQ(dialoog->Label3->text(), g.resultaat);
        EXPECT_TRUE(meldingen.empty());
        QTest::keyClick(dialoog.get(), Qt::Key_Escape);
        EXPECT_FALSE(dialoog->isVisible());
    }
}

// Afsluiten during a run asks what ending now would leave behind, without holding the run up.
// Yes ends it as a signal does (the group begun finished, the closing bytes, the ledger row
// "afgebroken"), then the program; No lets it go on to its end.
TEST_F(Programmeer, AfsluitenDuringARunAsksFirst) {
    const struct {
        const char* naam;
        bool lezen;
        bool ja;
    } gevallen[] = {{"lezen, ja", true, true},
                    {"lezen, nee", true, false},
                    {"programmeren, ja", false, true},
                    {"programmeren, nee", false, false}};
    const Bytes p = {0x1A, 0x2B, 0x3C, 0x4D};
    std::vector<berichten::Bericht> vragen;  // outlives the answering hook
    const auto sporen = [] {
        return QDir(qEnvironmentVariable("XDG_STATE_HOME") + "/korvain9/sporen")
            .entryList(QDir::Files);
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NieuwVenster();
        QDir(data.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(data.path()));
        form->show();
        form->ZetAfsluitControle(
            [this] { return dialoog->MagAfsluiten([this] { form->close(); }); });
        vragen.clear();
        berichten::ZetBerichtHook([this, &vragen, ja = g.ja](const berichten::Bericht& b) {
            if (!(b.knoppen & QMessageBox::Yes)) {
                meldingen.push_back(b);
                return QMessageBox::Ok;
            }
            vragen.push_back(b);
            return ja ? QMessageBox::Yes : QMessageBox::No;
        });
        LaadImage();
        StartSim(Patroon(8192, 6), {}, "1A2B3C4D");
        Toon();
        const qsizetype sporenVoor = sporen().size();
        QObject::connect(
            dialoog->Gauge1, &QProgressBar::valueChanged, form.get(),
            [this](int v) {
                if (v == 10) form->Afsluiten1->trigger();
            },
            Qt::QueuedConnection);
        QTest::mouseClick(g.lezen ? dialoog->Button2 : dialoog->Button3, Qt::LeftButton);
        ASSERT_TRUE(Wacht([&] { return !dialoog->Overdracht->Bezig(); }, 60000));
        ASSERT_EQ(vragen.size(), 1u);
        EXPECT_EQ(vragen[0].tekst,
                  g.lezen ? QStringLiteral("Er wordt nog gelezen: afsluiten breekt het lezen af en "
                                           "het image blijft zoals het was. Toch afsluiten?")
                          : QStringLiteral("Er wordt nog geprogrammeerd: afsluiten laat de radio "
                                           "half geprogrammeerd achter. Toch afsluiten?"));
        EXPECT_TRUE(meldingen.empty());
        EXPECT_EQ(form->isVisible(), !g.ja);
        const std::vector<logboek::TLogboekRij> rijen = LogboekRijen();
        ASSERT_EQ(rijen.size(), 1u);
        EXPECT_EQ(rijen[0].uitkomst, g.ja ? "afgebroken" : "gelukt");
        const Bytes ontvangen = sim->Ontvangen();
        if (g.ja && g.lezen) {
            Bytes verwacht = LeesVerzoek(true, p);
            verwacht.insert(verwacht.end(), kSluitLezen.begin(), kSluitLezen.end());
            EXPECT_TRUE(ontvangen == verwacht) << "received " << ontvangen.size();
        } else if (g.ja) {
            // Whole groups, then the closing bytes: the radio keeps the addresses it was given.
            const auto k = static_cast<std::size_t>(dialoog->VerzondenBytes());
            EXPECT_LT(k, 8191u);
            const Bytes vol = ProgrammeerStroom(p, EEprom.data(), 8192);
            Bytes verwacht(vol.begin(), vol.begin() + static_cast<std::ptrdiff_t>(6 + 3 * k));
            for (std::uint8_t b : {0xF9, 0x27, 0xFF, 0x0D}) verwacht.push_back(b);
            ASSERT_TRUE(
                Wacht([&] { return QFileInfo::exists(QString::fromStdString(sim->programmaUit)); },
                      10000));
            EXPECT_TRUE(sim->Ontvangen() == verwacht) << "received " << sim->Ontvangen().size();
        } else {
            EXPECT_EQ(dialoog->Label3->text(),
                      g.lezen ? "8204 : bytes gelezen." : "8192 : bytes geschreven.");
        }
        // The run's trace is kept, broken off or not.
        EXPECT_EQ(sporen().size(), sporenVoor + 1);
        berichten::ZetBerichtHook([this](const berichten::Bericht& b) {
            meldingen.push_back(b);
            return QMessageBox::Ok;
        });
    }
}

// ---- The window's own handlers ---------------------------------------------------------------

// The window keeps its handlers' names, but none of them ends a transfer where its event could
// not come: in the middle of a stream there is no final wait and no time-out, so the run goes
// on to its end. Where the event belongs (a final wait, a read waiting for its reply) the
// handler ends it now, as the timer would.
TEST_F(Programmeer, TheWindowsHandlersActOnlyWhereTheirEventBelongs) {
    LaadImage();
    StartSim(Patroon(8192, 13), {"--stop-na", "100"}, "1A2B3C4D");
    Toon();
    const eeprom::Image voor = EEprom;

    // Mid-stream: all three called at once, from the event loop.
    QObject::connect(
        dialoog->Gauge1, &QProgressBar::valueChanged, dialoog.get(),
        [this](int v) {
            if (v != 10) return;
            dialoog->OnWachtTimer();
            dialoog->TimeOutTimerTimer();
            dialoog->VerwerkKarakter();
        },
        Qt::QueuedConnection);
    QTest::mouseClick(dialoog->Button3, Qt::LeftButton);
    ASSERT_TRUE(dialoog->WachtTimer->isActive()) << "the stream did not go out to its end";
    // In the final wait: it ends at once, not a second later.
    QElapsedTimer klok;
    klok.start();
    dialoog->OnWachtTimer();
    ASSERT_TRUE(Wacht([&] { return dialoog->Label3->text() == "8192 : bytes geschreven."; }, 5000))
        << dialoog->Label3->text().toStdString();
    EXPECT_LT(klok.elapsed(), 900);
    const Bytes vol = ProgrammeerStroom({0x1A, 0x2B, 0x3C, 0x4D}, voor.data(), 8192);
    EXPECT_TRUE(Wacht([&] { return sim->Ontvangen().size() >= vol.size(); }, 10000));
    EXPECT_TRUE(sim->Ontvangen() == vol) << "received " << sim->Ontvangen().size();
    EXPECT_TRUE(meldingen.empty());
    VerwachtRust();

    // A read whose reply stopped after 100 bytes waits for its 40 s time-out: the handler ends
    // it now, with the time-out's closing bytes and message.
    QTest::mouseClick(dialoog->Button2, Qt::LeftButton);
    ASSERT_TRUE(Wacht([&] { return dialoog->TransferTeller() >= 112; }, 10000));
    klok.restart();
    dialoog->TimeOutTimerTimer();
    ASSERT_TRUE(Wacht([&] { return !meldingen.empty(); }, 5000));
    EXPECT_LT(klok.elapsed(), 2000);
    EXPECT_EQ(meldingen[0].tekst, "Timeout");
    EXPECT_EQ(dialoog->Label3->text(), "112 : bytes gelezen.");
    EXPECT_TRUE(EEprom == voor);
    VerwachtRust();
}

// ---- Bytes while no read runs ----------------------------------------------------------------

TEST_F(Programmeer, BytesOutsideAReadAreTakenAndDropped) {
    PtyPair pty;
    poorten->Link(1, pty.SlavePath());
    LaadImage();
    Toon();
    Kies(false);
    const eeprom::Image voor = EEprom;
    // The other end takes the stream as it comes.
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> gelezen{0};
    std::string stroom;
    std::thread radio([&] {
        while (!stop) {
            stroom += pty.ReadWithEcho(65536, 20);
            gelezen = stroom.size();
        }
    });
    QTest::mouseClick(dialoog->Button3, Qt::LeftButton);
    ASSERT_TRUE(dialoog->WachtTimer->isActive());
    // Hold the final wait while the noise is checked, so a slow machine cannot end it first.
    dialoog->WachtTimer->stop();
    int gemeld = 0;
    dialoog->CommPort->OnRxChar = [&, verwerk = dialoog->CommPort->OnRxChar](QObject* s, int n) {
        ++gemeld;
        verwerk(s, n);
    };
    // Noise during the final wait of programming.
    const std::string ruis(3000, '\x5A');
    ASSERT_EQ(::write(pty.Master(), ruis.data(), ruis.size()), static_cast<ssize_t>(ruis.size()));
    // Once the port has reported them, none may stay waiting.
    EXPECT_TRUE(Wacht([&] { return gemeld > 0 && dialoog->CommPort->WaitingCount() == 0; }, 10000));
    EXPECT_TRUE(dialoog->CommPort->IsOpen());
    dialoog->WachtTimer->start(TOverdracht::kWachtMs);  // the radio's second of rest
    EXPECT_TRUE(
        Wacht([&] { return dialoog->Label3->text() == "2048 : bytes geschreven."; }, 10000));
    // The closing bytes left just before the label changed: let the other end take them.
    const Bytes verwacht = ProgrammeerStroom({0x1A, 0x2B, 0x3C, 0x4D}, voor.data(), 2048);
    EXPECT_TRUE(Wacht([&] { return gelezen.load() >= verwacht.size(); }, 10000));
    stop = true;
    radio.join();
    EXPECT_TRUE(Bytes(stroom.begin(), stroom.end()) == verwacht);
    EXPECT_TRUE(EEprom == voor);
    VerwachtRust();
}

// ---- A link that goes away -------------------------------------------------------------------

// The other end of the line closes in the middle of a transfer (a pulled adapter): within a
// second the dialog says so once, naming the port; the image stays, the port closes, the dialog
// is idle, and nothing is kept as a backup.
TEST_F(Programmeer, AHangUpEndsTheTransferAtOnce) {
    for (const bool lezen : {true, false}) {
        SCOPED_TRACE(lezen ? "lezen" : "programmeren");
        meldingen.clear();
        PtyPair pty;
        poorten->Link(1, pty.SlavePath());
        LaadImage();
        Toon();
        const eeprom::Image voor = EEprom;
        const QString label = dialoog->Label3->text();
        using Klok = std::chrono::steady_clock;
        std::atomic<Klok::rep> dicht{0};
        // How far the dialog got, as it reports it on its own thread.
        std::atomic<int> teller{0};
        const QMetaObject::Connection volg =
            QObject::connect(dialoog->Overdracht, &TOverdracht::Voortgang, dialoog.get(),
                             [&](int gedaan, int) { teller = gedaan; });
        // The other end: for a read it answers the request with the acknowledgement and part of
        // the image, for programming it takes part of the stream; then it hangs up.
        std::thread radio([&] {
            if (lezen) {
                const std::string verzoek = pty.Read(10, 5000);
                std::string antwoord = verzoek + std::string("\xF8\x46", 2) + std::string(500, 'x');
                pty.Write(antwoord);
                // Hang up once the dialog has taken the bytes in.
                const auto tot = Klok::now() + std::chrono::seconds(10);
                while (teller < 512 && Klok::now() < tot)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            } else {
                (void)pty.ReadWithEcho(3000, 10000);
            }
            dicht = Klok::now().time_since_epoch().count();
            pty.CloseMaster();
        });
        QTest::mouseClick(lezen ? dialoog->Button2 : dialoog->Button3, Qt::LeftButton);
        const bool gemeld = Wacht([&] { return !meldingen.empty(); }, 15000);
        const auto gemeldOp = Klok::now();
        radio.join();
        QObject::disconnect(volg);
        ASSERT_TRUE(gemeld);
        EXPECT_LT(gemeldOp - Klok::time_point(Klok::duration(dicht.load())),
                  std::chrono::milliseconds(1000));
        // Nothing more follows (no write error, no "Timeout"): the engine is idle and no timer
        // of it runs.
        EXPECT_FALSE(dialoog->Overdracht->Bezig());
        EXPECT_FALSE(dialoog->TimeOutTimer->isActive());
        EXPECT_FALSE(dialoog->WachtTimer->isActive());
        ASSERT_EQ(meldingen.size(), 1u) << [&] {
            std::string alle;
            for (const berichten::Bericht& b : meldingen) alle += b.tekst.toStdString() + "\n";
            return alle;
        }();
        EXPECT_TRUE(meldingen[0].tekst.startsWith("Verbinding met COM1 verbroken: "))
            << meldingen[0].tekst.toStdString();
        EXPECT_EQ(dialoog->Label4->text(), meldingen[0].tekst);
        // Programming cut short: the radio holds part of an image and must be programmed again.
        EXPECT_EQ(meldingen[0].tekst.endsWith("; de radio moet opnieuw geprogrammeerd worden."),
                  !lezen)
            << meldingen[0].tekst.toStdString();
        if (lezen) {
            EXPECT_EQ(dialoog->Label3->text(), "512 : bytes gelezen.");
        } else {
            EXPECT_EQ(dialoog->Label3->text(), label);
        }
        EXPECT_TRUE(EEprom == voor) << "image changed";
        VerwachtRust();
        EXPECT_TRUE(Bestanden(BackupMap()).empty());
        dialoog->hide();
    }
}

// ---- A radio that gives nothing back ---------------------------------------------------------

// A radio whose bus gives nothing back, or stops giving back in the middle: programming ends as
// a link failure soon after, told once with its cause (no "Timeout" of a read), in the cause
// line too; the run is recorded as failed, nothing is kept as a backup, the dialog is idle.
TEST_F(Programmeer, ProgrammingARadioWithoutEchoIsTold) {
    const struct {
        const char* naam;
        std::vector<std::string> opties;
        const char* melding;
        const char* uitkomst;  // the ledger's
    } gevallen[] = {
        {"geen echo",
         {"--geen-echo"},
         "Programmeren via COM1 mislukt: de radio antwoordt niet: geen echo; controleer kabel en "
         "voeding.",
         "geen antwoord"},
        {"echo stopt",
         {"--echo-stop-na", "600"},
         "Programmeren via COM1 mislukt: de echo van de radio stopte na 600 bytes; de radio moet "
         "opnieuw geprogrammeerd worden.",
         "onvolledig"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        meldingen.clear();
        LaadImage();
        ASSERT_NO_FATAL_FAILURE(Bereid2K(Patroon(2048, 98), g.opties, false, false));
        const QString label = dialoog->Label3->text();
        const eeprom::Image voor = EEprom;
        QTest::mouseClick(dialoog->Button3, Qt::LeftButton);
        ASSERT_TRUE(
            Wacht([&] { return !meldingen.empty() && dialoog->Button4->isEnabled(); }, 15000));
        QTest::qWait(200);  // nothing more is told
        ASSERT_EQ(meldingen.size(), 1u) << meldingen.back().tekst.toStdString();
        EXPECT_EQ(meldingen[0].tekst.toStdString(), g.melding);
        EXPECT_TRUE(dialoog->Label4->text().startsWith(QString::fromUtf8(g.melding)))
            << dialoog->Label4->text().toStdString();
        EXPECT_EQ(dialoog->Label3->text(), label);
        EXPECT_TRUE(EEprom == voor);
        VerwachtRust();
        const std::vector<logboek::TLogboekRij> rijen = LogboekRijen();
        ASSERT_FALSE(rijen.empty());
        EXPECT_EQ(rijen.front().richting, "geprogrammeerd");
        EXPECT_EQ(rijen.front().uitkomst, g.uitkomst);
        for (const std::string& b : Bestanden(BackupMap())) {
            EXPECT_FALSE(QString::fromStdString(b).endsWith("_geprogrammeerd.bin")) << b;
        }
        dialoog->hide();
        sim.reset();
    }
}

// ---- The backup that cannot be written -------------------------------------------------------

TEST_F(Programmeer, AnUnwritableBackupFolderIsToldOnceAndTheTransferStands) {
    // The backup folder would have to be made inside a file.
    const QString bestand = data.path() + "/geen-map";
    SchrijfBestand(bestand.toStdString(), {1, 2, 3});
    qputenv("XDG_DATA_HOME", bestand.toUtf8());
    const Bytes radio = Patroon(2048, 21);
    StartSim(radio, {});
    Toon();
    Kies(false);
    for (int keer = 1; keer <= 2; ++keer) {
        SCOPED_TRACE(keer);
        QTest::mouseClick(dialoog->Button2, Qt::LeftButton);
        ASSERT_TRUE(
            Wacht([&] { return dialoog->Label3->text() == "2060 : bytes gelezen."; }, 20000));
        EXPECT_TRUE(std::equal(radio.begin(), radio.end(), EEprom.begin()));
        VerwachtRust();
        // Told once, the first time, with the folder and the cause; not again. The ledger,
        // which lives under the same folder, cannot be written either: told once too.
        ASSERT_EQ(meldingen.size(), 2u);
        EXPECT_EQ(meldingen[1].titel, "Waarschuwing!");
        EXPECT_TRUE(meldingen[1].tekst.startsWith(
            "De overdracht is gelukt, maar het logboek kon niet geschreven worden: " + bestand +
            "/korvain9/logboek.sqlite: "))
            << meldingen[1].tekst.toStdString();
        EXPECT_EQ(meldingen[0].titel, "Waarschuwing!");
        EXPECT_TRUE(
            meldingen[0].tekst.startsWith("De overdracht is gelukt, maar de reservekopie "
                                          "kon niet bewaard worden in " +
                                          bestand + "/korvain9/backups: "))
            << meldingen[0].tekst.toStdString();
        EXPECT_GT(meldingen[0].tekst.size(), bestand.size() + 80);  // a cause follows
        dialoog->Label3->setText("?");
        // The radio has heard the closing bytes (and echoed them) before the next read starts,
        // as it has at the bench long before a user clicks again.
        ASSERT_TRUE(Wacht(
            [&] {
                const Bytes o = sim->Ontvangen();
                return o.size() == 13u * static_cast<std::size_t>(keer) &&
                       Bytes(o.end() - 3, o.end()) == Bytes{0xF9, 0x27, 0xFF};
            },
            10000));
    }
}

// The window's own memory of what it told: a backup folder that fails for another cause is told
// again, and so is one that fails after a transfer that could keep its backup.
TEST_F(Programmeer, ABackupFolderFailingAnewIsToldAgain) {
    const QString eerste = data.path() + "/eerste";
    const QString tweede = data.path() + "/tweede";
    SchrijfBestand(eerste.toStdString(), {1});
    SchrijfBestand(tweede.toStdString(), {2});
    const QString goed = data.path() + "/goed";
    StartSim(Patroon(2048, 22), {});
    Toon();
    Kies(false);
    struct Ronde {
        QString map;        // XDG_DATA_HOME for this read
        std::size_t erbij;  // backup warnings told by this read
    };
    const std::vector<Ronde> rondes = {
        {eerste, 1}, {eerste, 0}, {tweede, 1}, {goed, 0}, {tweede, 1}};
    std::size_t verwacht = 0;
    for (std::size_t i = 0; i < rondes.size(); ++i) {
        SCOPED_TRACE(i);
        qputenv("XDG_DATA_HOME", rondes[i].map.toUtf8());
        dialoog->Label3->setText("?");
        const std::size_t ontvangen = sim->Ontvangen().size();
        QTest::mouseClick(dialoog->Button2, Qt::LeftButton);
        ASSERT_TRUE(
            Wacht([&] { return dialoog->Label3->text() == "2060 : bytes gelezen."; }, 20000));
        VerwachtRust();
        ASSERT_TRUE(Wacht(
            [&] {
                const Bytes o = sim->Ontvangen();
                return o.size() == ontvangen + 13u &&
                       Bytes(o.end() - 3, o.end()) == Bytes{0xF9, 0x27, 0xFF};
            },
            10000));
        verwacht += rondes[i].erbij;
        std::size_t backup = 0;
        for (const auto& m : meldingen) {
            if (m.tekst.contains(QStringLiteral("de reservekopie kon niet bewaard worden in "))) {
                ++backup;
            }
        }
        EXPECT_EQ(backup, verwacht);
        if (rondes[i].erbij > 0) {
            EXPECT_TRUE(meldingen.back().tekst.contains(rondes[i].map + "/korvain9/backups: ") ||
                        meldingen[meldingen.size() - 2].tekst.contains(rondes[i].map +
                                                                       "/korvain9/backups: "));
        }
    }
}

// ---- What the radio gets is what the grid shows ----------------------------------------------

// The dialog stays open beside the main window: a frequency typed into the grid and left open
// there is written before programming starts; one that is incomplete stops it with the grid
// editor's own refusal.
TEST_F(Programmeer, ProgrammingCommitsAnOpenGridEditorFirst) {
    LaadImage();
    StartSim(Patroon(8192, 8), {}, "1A2B3C4D");
    KlikCel(1, 5);
    ASSERT_EQ(Focus(), form->MaskEdit1);
    form->MaskEdit1->clear();
    form->MaskEdit1->home(false);
    QTest::keyClicks(form->MaskEdit1, "446");
    Toon();

    // Incomplete: refused, nothing goes out, the editor keeps its text.
    const eeprom::Image voor = EEprom;
    QTest::mouseClick(dialoog->Button3, Qt::LeftButton);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, TForm1::kOngeldigeInvoer);
    EXPECT_TRUE(EEprom == voor);
    VerwachtRust();
    EXPECT_TRUE(sim->Ontvangen().empty());
    meldingen.clear();

    // Completed: the frequency is in the image and in the stream.
    form->MaskEdit1->setCursorPosition(4);
    QTest::keyClicks(form->MaskEdit1, "00625");
    Toon();
    QTest::mouseClick(dialoog->Button3, Qt::LeftButton);
    ASSERT_TRUE(Wacht([&] { return dialoog->Label3->text() == "8192 : bytes geschreven."; }, 30000))
        << dialoog->Label3->text().toStdString();
    EXPECT_TRUE(meldingen.empty());
    EXPECT_EQ(form->StringGrid1->Cell(1, 5), "446.00625");
    const std::size_t tx = eeprom::RecordOffset(5) + eeprom::rec::kTxFreq;
    EXPECT_EQ(Bytes(EEprom.begin() + tx, EEprom.begin() + tx + 4), (Bytes{0x44, 0x60, 0x06, 0x25}));
    ASSERT_TRUE(
        Wacht([&] { return LeesBestand(sim->programmaUit).size() == eeprom::kImageSize; }, 10000));
    EXPECT_TRUE(LeesBestand(sim->programmaUit) == Bytes(EEprom.begin(), EEprom.end()));
}

// A completed read replaces the image: an image edited since it was last kept goes to the
// backup folder first (as "werk", beside the read's own backup); programming it counts as
// keeping it, so a later read keeps nothing more.
TEST_F(Programmeer, AReadKeepsTheEditedImageItReplaces) {
    LaadImage();
    const Bytes radio = Patroon(8192, 9);
    StartSim(radio, {}, "1A2B3C4D");
    KlikCel(1, 5);
    ASSERT_EQ(Focus(), form->MaskEdit1);
    form->MaskEdit1->home(false);
    QTest::keyClicks(form->MaskEdit1, "44600625");
    QTest::keyClick(form->MaskEdit1, Qt::Key_Tab);
    const eeprom::Image bewerkt = EEprom;
    ASSERT_TRUE(form->Bewerken1->Ongedaan1->isEnabled());
    Toon();
    QTest::mouseClick(dialoog->Button2, Qt::LeftButton);
    ASSERT_TRUE(Wacht([&] { return dialoog->Label3->text() == "8204 : bytes gelezen."; }, 30000));
    EXPECT_TRUE(std::equal(radio.begin(), radio.end(), EEprom.begin()));
    // The image read starts a new undo history: the edit is kept in the work backup instead.
    EXPECT_FALSE(form->Bewerken1->Ongedaan1->isEnabled());
    QStringList namen = QDir(BackupMap()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(namen.size(), 2) << namen.join(' ').toStdString();
    const QStringList werk = namen.filter("_werk_8K_bewerkt.bin");
    ASSERT_EQ(werk.size(), 1) << namen.join(' ').toStdString();
    EXPECT_TRUE(LeesBestand((BackupMap() + "/" + werk[0]).toStdString()) ==
                Bytes(bewerkt.begin(), bewerkt.end()));
    EXPECT_TRUE(meldingen.empty());
}

// ---- The port list ---------------------------------------------------------------------------

TEST_F(Programmeer, ThePortListTakesOnlyWhatItsItemsAllow) {
    Toon();
    QComboBox* lijst = dialoog->ComboBox1;
    lijst->setFocus();
    ASSERT_TRUE(Wacht([&] { return lijst->hasFocus(); }, 5000));
    // Alt+A names no control of this window: it must not type into the list.
    QTest::keyClick(lijst, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(lijst->currentText(), "1");
    EXPECT_EQ(dialoog->CommPort->PortNum(), 1);
    // Whatever is typed, the list shows an entry or nothing, and the port follows it.
    const struct {
        const char* getypt;
        const char* tekst;  // nullptr: refused, the typed text never shows
    } gevallen[] = {{"a", nullptr}, {"9", nullptr}, {"0", nullptr}, {"3", "3"}, {"34", "3"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        lijst->lineEdit()->clear();
        QTest::keyClicks(lijst, g.getypt);
        const QString tekst = lijst->currentText();
        if (g.tekst) {
            EXPECT_EQ(tekst, g.tekst);
        } else {
            EXPECT_FALSE(tekst.contains(QString::fromUtf8(g.getypt))) << tekst.toStdString();
        }
        EXPECT_TRUE(tekst.isEmpty() || lijst->findText(tekst) >= 0) << tekst.toStdString();
        EXPECT_EQ(dialoog->CommPort->PortNum(), lijst->findText(tekst) + 1);
    }
    EXPECT_EQ(lijst->count(), 4);
}

// ---- The choices for programming -------------------------------------------------------------

// The two check boxes keep what the user left them at, for the next start of the editor, in
// the user's own configuration folder.
TEST_F(Programmeer, TheChoicesAreRememberedBetweenRuns) {
    const struct {
        bool reservekopie, controle;
    } gevallen[] = {{true, false}, {true, true}, {false, true}, {false, false}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.reservekopie) + std::to_string(g.controle));
        Toon();
        for (QCheckBox* vak : {dialoog->CheckBox1, dialoog->CheckBox2}) {
            const bool gewenst = vak == dialoog->CheckBox1 ? g.reservekopie : g.controle;
            if (vak->isChecked() != gewenst) QTest::mouseClick(vak, Qt::LeftButton);
            ASSERT_EQ(vak->isChecked(), gewenst);
        }
        // The editor ends and starts again.
        dialoog.reset();
        dialoog = std::make_unique<TForm7>();
        EXPECT_EQ(dialoog->CheckBox1->isChecked(), g.reservekopie);
        EXPECT_EQ(dialoog->CheckBox2->isChecked(), g.controle);
        EXPECT_TRUE(QFileInfo::exists(VoorkeurBestand()));
        EXPECT_EQ(Voorkeuren()->value("programmeren/controleer").toBool(), g.controle);
    }
}

// What the radio receives, and what is kept, for each choice. The radio takes no request for
// a while after the closing bytes: a step that followed its predecessor without the radio's
// rest would go unheard (programming) or unanswered (a read).
struct Keuzegeval {
    const char* naam;
    bool reservekopie, controle;
    // The transfers the radio sees, in order: 'L' a read, 'P' programming.
    const char* overdrachten;
    const char* resultaat;  // Label3 at the end
    // The ledger's rows, newest first.
    std::vector<std::string> richtingen;
};

void PrintTo(const Keuzegeval& g, std::ostream* os) {
    *os << g.naam;
}

class Keuzes : public Programmeer, public ::testing::WithParamInterface<Keuzegeval> {};

TEST_P(Keuzes, TheRadioGetsTheStepsChosenAndEachIsKept) {
    const Keuzegeval& g = GetParam();
    LaadImage();
    const Bytes oud = Patroon(2048, 99);
    ASSERT_NO_FATAL_FAILURE(
        Bereid2K(oud, {"--stil-na-sluiten", "500"}, g.reservekopie, g.controle));
    const eeprom::Image voor = EEprom;
    const Bytes nieuw(voor.begin(), voor.begin() + 2048);
    ASSERT_NO_FATAL_FAILURE(ProgrammeerTot(g.resultaat));
    EXPECT_TRUE(meldingen.empty()) << meldingen[0].tekst.toStdString();
    VerwachtRust();
    // The editor's image is what it was: a read of the run never replaces it.
    EXPECT_TRUE(EEprom == voor);

    VerwachtStroom(Stroom(g.overdrachten, voor.data()), std::strlen(g.overdrachten));
    // The radio heard the programming and holds the image.
    ASSERT_TRUE(Wacht([&] { return LeesBestand(sim->programmaUit).size() == 2048u; }, 10000));
    EXPECT_TRUE(LeesBestand(sim->programmaUit) == nieuw);

    // Every transfer has its row; a complete one its backup, with the bytes it moved.
    const std::vector<logboek::TLogboekRij> rijen = LogboekRijen();
    ASSERT_EQ(rijen.size(), g.richtingen.size());
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rijen[i].richting, g.richtingen[i]);
        EXPECT_EQ(rijen[i].uitkomst, "gelukt");
        EXPECT_EQ(rijen[i].soort, "2K");
        ASSERT_FALSE(rijen[i].backup.empty());
        const Bytes kopie = LeesBestand((BackupMap() + "/").toStdString() + rijen[i].backup);
        // Only the read before programming holds the radio's old contents.
        const bool ervoor = g.reservekopie && i + 1 == rijen.size();
        EXPECT_TRUE(kopie == (ervoor ? oud : nieuw)) << rijen[i].backup;
        EXPECT_EQ(rijen[i].verschillen.has_value(), rijen[i].richting == "gecontroleerd");
        if (rijen[i].verschillen) {
            EXPECT_EQ(*rijen[i].verschillen, 0);
        }
    }
    EXPECT_EQ(Bestanden(BackupMap()).size(), rijen.size());
    // Choices that were made are kept in the program's configuration folder, which is the
    // user's alone (with both off there may be nothing to keep).
    if (g.reservekopie || g.controle) {
        EXPECT_EQ(Rechten(QFileInfo(VoorkeurBestand()).absolutePath().toStdString()), 0700);
    }
    // The cause line names the backup of what the radio held.
    if (g.reservekopie) {
        EXPECT_EQ(dialoog->Label4->text().toStdString(),
                  "Reservekopie van de radio: " + rijen.back().backup);
    } else {
        EXPECT_EQ(dialoog->Label4->text(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Programmeren, Keuzes,
    ::testing::Values(
        Keuzegeval{"Uit", false, false, "P", "2048 : bytes geschreven.", {"geprogrammeerd"}},
        Keuzegeval{"Reservekopie",
                   true,
                   false,
                   "LP",
                   "2048 : bytes geschreven.",
                   {"geprogrammeerd", "gelezen"}},
        Keuzegeval{"Controle",
                   false,
                   true,
                   "PL",
                   "Gecontroleerd: de radio is gelijk aan het image",
                   {"gecontroleerd", "geprogrammeerd"}},
        Keuzegeval{"Beide",
                   true,
                   true,
                   "LPL",
                   "Gecontroleerd: de radio is gelijk aan het image",
                   {"gecontroleerd", "geprogrammeerd", "gelezen"}}),
    [](const ::testing::TestParamInfo<Keuzegeval>& info) { return std::string(info.param.naam); });

// A run whose read fails, or whose read-back differs: what is shown and told, what the radio
// received and what the ledger keeps.
struct Keuzefout {
    const char* naam;
    bool reservekopie, controle;
    std::vector<std::string> opties;  // the simulator's fault
    const char* overdrachten;         // as in Keuzegeval
    const char* resultaat;            // Label3
    const char* oorzaak;              // the start of Label4
    std::vector<std::string> meldingen;
    // The ledger's rows, newest first: direction, outcome, differing addresses (-1: none).
    std::vector<std::tuple<std::string, std::string, int>> rijen;
    bool geprogrammeerd;  // the radio took the programming
};

void PrintTo(const Keuzefout& f, std::ostream* os) {
    *os << f.naam;
}

class Keuzefouten : public Programmeer, public ::testing::WithParamInterface<Keuzefout> {};

// The address whose cell keeps its old byte in the dead-cell case, and the bytes there.
constexpr int kDodeCel = 0x123;

TEST_P(Keuzefouten, TheRunStopsOrTellsWhatDiffers) {
    const Keuzefout& f = GetParam();
    LaadImage();
    Bytes oud = Patroon(2048, 99);
    oud[kDodeCel] = static_cast<std::uint8_t>(EEprom[kDodeCel] ^ 0xFF);
    ASSERT_NO_FATAL_FAILURE(Bereid2K(oud, f.opties, f.reservekopie, f.controle));
    const eeprom::Image voor = EEprom;
    ASSERT_NO_FATAL_FAILURE(ProgrammeerTot(f.resultaat));
    EXPECT_TRUE(dialoog->Label4->text().startsWith(f.oorzaak))
        << dialoog->Label4->text().toStdString();
    std::vector<std::string> getoond;
    for (const berichten::Bericht& b : meldingen) getoond.push_back(b.tekst.toStdString());
    EXPECT_EQ(getoond, f.meldingen);
    VerwachtRust();
    EXPECT_TRUE(EEprom == voor);
    // Whatever it says fits the window.
    EXPECT_EQ(pasvorm::Misvormingen(dialoog.get()), QStringList());

    VerwachtStroom(Stroom(f.overdrachten, voor.data()), std::strlen(f.overdrachten));
    EXPECT_EQ(QFileInfo::exists(QString::fromStdString(sim->programmaUit)), f.geprogrammeerd);

    const std::vector<logboek::TLogboekRij> rijen = LogboekRijen();
    ASSERT_EQ(rijen.size(), f.rijen.size());
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [richting, uitkomst, verschillen] = f.rijen[i];
        EXPECT_EQ(rijen[i].richting, richting);
        EXPECT_EQ(rijen[i].uitkomst, uitkomst);
        EXPECT_EQ(rijen[i].verschillen.value_or(-1), verschillen);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Programmeren, Keuzefouten,
    ::testing::Values(
        // One cell keeps its old byte: the read-back finds exactly that address.
        Keuzefout{"DodeCel",
                  false,
                  true,
                  {"--dode-cel", std::to_string(kDodeCel)},
                  "PL",
                  "Controle mislukt: 1 adres verschilt",
                  "Image -> radio: adres 0x0123: ",
                  {},
                  {{"gecontroleerd", "gelukt", 1}, {"geprogrammeerd", "gelukt", -1}},
                  true},
        // The radio takes programming but answers no read: the read-back fails as a read does.
        Keuzefout{"TeruglezenZonderAntwoord",
                  false,
                  true,
                  {"--geen-antwoord"},
                  "PL",
                  "Controle mislukt: de radio kon niet teruggelezen worden",
                  kGeenAntwoord,
                  {"Timeout"},
                  {{"gecontroleerd", "geen antwoord", -1}, {"geprogrammeerd", "gelukt", -1}},
                  true},
        // The read before programming fails: nothing is sent after it, with the read's own
        // message.
        Keuzefout{"ReservekopieZonderAntwoord",
                  true,
                  true,
                  {"--geen-antwoord"},
                  "L",
                  "10 : bytes gelezen.",
                  kGeenAntwoord,
                  {"Timeout"},
                  {{"gelezen", "geen antwoord", -1}},
                  false}),
    [](const ::testing::TestParamInfo<Keuzefout>& info) { return std::string(info.param.naam); });

// With the radio read first, the main window stays usable for that read and the rest after
// it: what the radio gets is the image as it was at the click, not an edit made meanwhile.
TEST_F(Programmeer, AReadFirstProgramsTheImageOfTheClick) {
    LaadImage();
    ASSERT_NO_FATAL_FAILURE(Bereid2K(Patroon(2048, 99), {}, true, false));
    const Bytes klik(EEprom.begin(), EEprom.begin() + 2048);
    QTest::mouseClick(dialoog->Button3, Qt::LeftButton);
    ASSERT_EQ(dialoog->Verloop->Huidig(), TProgrammeerVerloop::Stap::Reservekopie);
    EEprom[0x300] ^= 0xFF;  // an edit while the radio is read
    ASSERT_TRUE(Wacht([&] { return dialoog->Verloop->RustTimer()->isActive(); }, 60000));
    EEprom[0x301] ^= 0xFF;  // and one during the rest
    ASSERT_TRUE(Wacht(
        [&] {
            return dialoog->Label3->text() == "2048 : bytes geschreven." &&
                   dialoog->Button4->isEnabled();
        },
        60000))
        << dialoog->Label3->text().toStdString();
    ASSERT_TRUE(Wacht([&] { return LeesBestand(sim->programmaUit).size() == 2048u; }, 10000));
    EXPECT_TRUE(LeesBestand(sim->programmaUit) == klik);
}

// The image gives the radio a new general password (D2D2D2D2) while the window programs with
// the radio's old one: the read-back asks with the new one, and a radio that does not answer
// to it is asked once more with the old one, which the cause line then says.
struct NieuwPaswoordGeval {
    const char* naam;
    std::vector<std::string> opties;  // the simulator's
    bool nogEens;                     // the radio answers only to the old password
};

void PrintTo(const NieuwPaswoordGeval& g, std::ostream* os) {
    *os << g.naam;
}

class NieuwPaswoord : public Programmeer,
                      public ::testing::WithParamInterface<NieuwPaswoordGeval> {};

TEST_P(NieuwPaswoord, TheReadBackAsksWithThePasswordTheImageGave) {
    const NieuwPaswoordGeval& g = GetParam();
    LaadImage();
    for (std::size_t i = 0; i < 4; ++i) EEprom[0xB4 + i] = 0xD2;
    form->LeesEEpromData();
    Bytes oud = Patroon(2048, 99);
    const Bytes p = {0x1A, 0x2B, 0x3C, 0x4D};
    std::copy(p.begin(), p.end(), oud.begin() + 0xB4);
    ASSERT_NO_FATAL_FAILURE(Bereid2K(oud, g.opties, false, true));
    dialoog->HexEdit1->SetText(QStringLiteral("1A2B3C4D"));  // what the radio answers to now
    const eeprom::Image voor = EEprom;
    ASSERT_NO_FATAL_FAILURE(ProgrammeerTot("Gecontroleerd: de radio is gelijk aan het image"));
    EXPECT_TRUE(meldingen.empty()) << meldingen[0].tekst.toStdString();
    VerwachtRust();
    EXPECT_EQ(dialoog->Label4->text(),
              g.nogEens ? "De radio antwoordt op het paswoord hierboven, niet op dat van het image."
                        : "");
    EXPECT_EQ(pasvorm::Misvormingen(dialoog.get()), QStringList());

    const Bytes d2 = {0xD2, 0xD2, 0xD2, 0xD2};
    Bytes stroom = ProgrammeerStroom(p, voor.data(), 2048);
    const Bytes nieuw = LeesVerzoek(false, d2), oudVerzoek = LeesVerzoek(false, p);
    stroom.insert(stroom.end(), nieuw.begin(), nieuw.end());
    if (g.nogEens) {
        // The unanswered request ends with its closing bytes like any read.
        stroom.insert(stroom.end(), kSluitLezen.begin(), kSluitLezen.end());
        stroom.insert(stroom.end(), oudVerzoek.begin(), oudVerzoek.end());
    }
    stroom.insert(stroom.end(), kSluitLezen.begin(), kSluitLezen.end());
    (void)Wacht([&] { return sim->Ontvangen().size() >= stroom.size(); }, 10000);
    EXPECT_TRUE(sim->Ontvangen() == stroom)
        << "received " << sim->Ontvangen().size() << " bytes, expected " << stroom.size();

    std::vector<std::pair<std::string, std::string>> rijen;
    for (const logboek::TLogboekRij& r : LogboekRijen()) rijen.emplace_back(r.richting, r.uitkomst);
    std::vector<std::pair<std::string, std::string>> verwacht = {{"gecontroleerd", "gelukt"}};
    if (g.nogEens) verwacht.emplace_back("gecontroleerd", "geen antwoord");
    verwacht.emplace_back("geprogrammeerd", "gelukt");
    EXPECT_EQ(rijen, verwacht);
}

INSTANTIATE_TEST_SUITE_P(
    Programmeren, NieuwPaswoord,
    ::testing::Values(NieuwPaswoordGeval{"DeRadioNeemtHetNieuwe", {"--paswoord-uit-beeld"}, false},
                      NieuwPaswoordGeval{"DeRadioHoudtHetOude", {}, true}),
    [](const ::testing::TestParamInfo<NieuwPaswoordGeval>& info) {
        return std::string(info.param.naam);
    });

// Many addresses differ: the cause line shows the first ones that fit, the tooltip lists them.
TEST_F(Programmeer, AReadBackWithManyDifferencesShowsTheFirstOnes) {
    LaadImage();
    Bytes oud = Patroon(2048, 99);
    std::vector<std::string> opties;
    for (int a = 0x10; a < 0x1A; ++a) {
        oud[static_cast<std::size_t>(a)] =
            static_cast<std::uint8_t>(EEprom[static_cast<std::size_t>(a)] ^ 0xFF);
        opties.push_back("--dode-cel");
        opties.push_back(std::to_string(a));
    }
    ASSERT_NO_FATAL_FAILURE(Bereid2K(oud, opties, false, true));
    ASSERT_NO_FATAL_FAILURE(ProgrammeerTot("Controle mislukt: 10 adressen verschillen"));
    const QString regel = dialoog->Label4->text();
    const auto hex = [](std::uint8_t b) {
        return QString::asprintf("%02X", static_cast<unsigned>(b));
    };
    const QString eerste = "Image -> radio: adres 0x0010: " + hex(EEprom[0x10]) + " -> " +
                           hex(oud[0x10]) + "; adres 0x0011: ";
    EXPECT_TRUE(regel.startsWith(eerste)) << regel.toStdString();
    EXPECT_TRUE(regel.endsWith("; ...")) << regel.toStdString();
    EXPECT_EQ(pasvorm::Misvormingen(dialoog.get()), QStringList());
    const QString tip = dialoog->Label4->toolTip();
    for (int a = 0x10; a < 0x1A; ++a) {
        EXPECT_TRUE(tip.contains(QString::asprintf("adres 0x%04X: ", a))) << a;
    }
    EXPECT_TRUE(tip.endsWith("10 adressen verschillen.")) << tip.toStdString();
    EXPECT_TRUE(meldingen.empty());
    ASSERT_FALSE(LogboekRijen().empty());
    EXPECT_EQ(LogboekRijen()[0].verschillen.value_or(-1), 10);
}

// The window is hidden by the program, or the program told to end by a signal, while the radio
// rests before the read-back: nothing more is sent and nothing is asked; shown again the window
// is idle.
TEST_F(Programmeer, EndingDuringTheRestEndsTheRun) {
    enum class Einde { Verborgen, Signaal, Afsluiten };
    const struct {
        const char* naam;
        Einde einde;
    } gevallen[] = {{"verborgen", Einde::Verborgen},
                    {"signaal", Einde::Signaal},
                    {"afsluiten, ja", Einde::Afsluiten}};
    std::size_t rijen = 0;
    std::vector<QString> vragen;  // outlives the answering hook
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NieuwVenster();
        LaadImage();
        ASSERT_NO_FATAL_FAILURE(Bereid2K(Patroon(2048, 99), {}, false, true));
        const eeprom::Image voor = EEprom;
        QTest::mouseClick(dialoog->Button3, Qt::LeftButton);
        ASSERT_TRUE(Wacht([&] { return dialoog->Verloop->RustTimer()->isActive(); }, 60000));
        EXPECT_EQ(dialoog->Label3->text(), "2048 : bytes geschreven.");
        EXPECT_FALSE(dialoog->Button4->isEnabled());
        switch (g.einde) {
            case Einde::Verborgen:
                dialoog->hide();
                break;
            case Einde::Signaal:
                dialoog->BeeindigOverdracht();
                break;
            case Einde::Afsluiten:
                // The radio is programmed; only the read-back would be lost.
                form->ZetAfsluitControle(
                    [this] { return dialoog->MagAfsluiten([this] { form->close(); }); });
                berichten::ZetBerichtHook([&](const berichten::Bericht& b) {
                    vragen.push_back(b.tekst);
                    return QMessageBox::Yes;
                });
                form->Afsluiten1->trigger();
                ASSERT_TRUE(Wacht([&] { return !form->isVisible(); }, 5000));
                EXPECT_FALSE(dialoog->isVisible());
                EXPECT_EQ(vragen, std::vector<QString>{QStringLiteral(
                                      "De radio wordt nog teruggelezen ter controle: afsluiten "
                                      "breekt de controle af; de radio is wel geprogrammeerd. "
                                      "Toch afsluiten?")});
                break;
        }
        VerwachtStroom(Stroom("P", voor.data()), 1);
        EXPECT_EQ(LogboekRijen().size(), ++rijen);
        EXPECT_TRUE(meldingen.empty());
        if (g.einde == Einde::Verborgen) {
            Toon();
            VerwachtRust();
        }
    }
}

// The radio's old contents could be read but not kept: programming would destroy the only
// copy, so nothing is programmed.
TEST_F(Programmeer, ABackupThatCannotBeKeptStopsBeforeProgramming) {
    const QString bestand = data.path() + "/geen-map";
    SchrijfBestand(bestand.toStdString(), {1, 2, 3});
    qputenv("XDG_DATA_HOME", bestand.toUtf8());
    LaadImage();
    StartSim(Patroon(2048, 99), {}, "1A2B3C4D");
    Toon();
    Kies(false);
    dialoog->CheckBox1->setChecked(true);
    QTest::mouseClick(dialoog->Button3, Qt::LeftButton);
    ASSERT_TRUE(Wacht([&] { return !meldingen.empty() && dialoog->Button4->isEnabled(); }, 30000));
    const QString stop =
        "De reservekopie van de radio kon niet bewaard worden; er is niets geprogrammeerd.";
    EXPECT_EQ(meldingen.back().tekst, stop);
    EXPECT_EQ(meldingen.back().titel, "Fout!!");
    // The post-transfer step's own warning names the folder and the cause.
    EXPECT_TRUE(meldingen[0].tekst.contains(bestand + "/korvain9/backups: "))
        << meldingen[0].tekst.toStdString();
    EXPECT_EQ(dialoog->Label3->text(), "2060 : bytes gelezen.");
    EXPECT_EQ(dialoog->Label4->text(), stop);
    VerwachtRust();
    Bytes stroom = LeesVerzoek(false, {0x1A, 0x2B, 0x3C, 0x4D});
    stroom.insert(stroom.end(), kSluitLezen.begin(), kSluitLezen.end());
    VerwachtStroom(stroom, 1);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(sim->programmaUit)));
}

// ---- The window's texts and help -------------------------------------------------------------

TEST_F(Programmeer, TheChoicesFitAndOpenTheirOwnHelp) {
    LaadImage();
    Toon();
    dialoog->CheckBox1->setChecked(true);
    dialoog->CheckBox2->setChecked(true);
    EXPECT_EQ(pasvorm::Misvormingen(dialoog.get()), QStringList());
    // The longest texts of a run, each in its place.
    for (const char* tekst : {"Gecontroleerd: de radio is gelijk aan het image",
                              "Controle mislukt: de radio kon niet teruggelezen worden",
                              "Controle mislukt: 2048 adressen verschillen"}) {
        SCOPED_TRACE(tekst);
        dialoog->Label3->setText(tekst);
        EXPECT_EQ(pasvorm::Misvormingen(dialoog.get()), QStringList());
    }

    // Right-click "Help": the boxes open their own topics, the other controls the window's.
    InitHelpBestand({QStringLiteral(KORVAIN_HELP_BRONMAP)});
    HelpContext = 60;
    const struct {
        QWidget* w;
        const char* onderwerp;
    } gevallen[] = {
        {dialoog->CheckBox1, "67"}, {dialoog->CheckBox2, "68"}, {dialoog->Button3, "60"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.onderwerp);
        QTimer::singleShot(0, [] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (popup == nullptr) return;
            popup->actions()[0]->trigger();
            popup->close();
        });
        emit g.w->customContextMenuRequested(QPoint(5, 5));
        ASSERT_NE(HuidigeHelpViewer(), nullptr);
        EXPECT_EQ(HuidigeHelpViewer()->HuidigOnderwerp(), g.onderwerp);
        SluitHelp();
        ASSERT_TRUE(QTest::qWaitFor([] { return HuidigeHelpViewer() == nullptr; }, 5000));
    }
    EXPECT_EQ(HelpContext, 60);
}

// ---- The steps of a run ----------------------------------------------------------------------

// What follows each ending, for every choice; an ending outside a transfer changes nothing.
TEST(ProgrammeerVerloop, EachEndingLeadsToItsNextStep) {
    using Stap = TProgrammeerVerloop::Stap;
    const struct {
        const char* naam;
        TProgrammeerVerloop::Keuze keuze;
        bool gelukt;
        Stap eerste, daarna;
    } gevallen[] = {
        {"zonder keuzes", {false, false}, true, Stap::Programmeren, Stap::Rust},
        {"programmeren mislukt", {false, true}, false, Stap::Programmeren, Stap::Rust},
        {"controle volgt", {false, true}, true, Stap::Programmeren, Stap::RustVoorControle},
        {"reservekopie gelukt", {true, true}, true, Stap::Reservekopie, Stap::RustVoorProgrammeren},
        {"reservekopie mislukt", {true, true}, false, Stap::Reservekopie, Stap::Rust},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TProgrammeerVerloop v;
        EXPECT_EQ(v.BeginProgrammeren(g.keuze), g.eerste);
        // A second start while it runs is refused and changes nothing.
        EXPECT_EQ(v.BeginProgrammeren({}), Stap::Rust);
        EXPECT_FALSE(v.BeginLezen());
        EXPECT_EQ(v.NaAfloop(g.gelukt), g.daarna);
        EXPECT_EQ(v.Huidig(), g.eerste);
        EXPECT_EQ(v.Afgelopen(g.gelukt), g.daarna);
        EXPECT_EQ(v.RustTimer()->isActive(), g.daarna != Stap::Rust);
        // An ending reported during the rest does not skip it.
        EXPECT_EQ(v.Afgelopen(true), g.daarna);
    }
}

// The rest lasts the radio's time after the closing bytes, then names the step to start;
// stopped during it, nothing follows.
TEST(ProgrammeerVerloop, TheRestEndsInTheNextStepUnlessStopped) {
    using Stap = TProgrammeerVerloop::Stap;
    for (const bool stoppen : {false, true}) {
        SCOPED_TRACE(stoppen);
        TProgrammeerVerloop v;
        std::vector<Stap> verder;
        QObject::connect(&v, &TProgrammeerVerloop::Verder, [&](Stap s) { verder.push_back(s); });
        (void)v.BeginProgrammeren({true, true});
        QElapsedTimer klok;
        klok.start();
        (void)v.Afgelopen(true);
        if (stoppen) v.Stop();
        QTest::qWait(stoppen ? TOverdracht::kHerstelMs + 300 : 0);
        if (!stoppen) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !verder.empty(); }, 10000));
            EXPECT_GE(klok.elapsed(), TOverdracht::kHerstelMs);
            EXPECT_EQ(verder, std::vector<Stap>{Stap::Programmeren});
            EXPECT_EQ(v.Huidig(), Stap::Programmeren);
            (void)v.Afgelopen(true);
            ASSERT_TRUE(QTest::qWaitFor([&] { return verder.size() == 2; }, 10000));
            EXPECT_EQ(verder.back(), Stap::Controle);
            EXPECT_EQ(v.Afgelopen(true), Stap::Rust);
        } else {
            EXPECT_TRUE(verder.empty());
            EXPECT_EQ(v.Huidig(), Stap::Rust);
            EXPECT_TRUE(v.BeginLezen());
        }
    }
}

}  // namespace
