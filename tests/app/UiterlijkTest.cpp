#include <string_view>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTimer>

#include "MainFixture.h"
#include "Pasvorm.h"
#include "Uiterlijk.h"
#include "ValueTables.h"

namespace {

// The preferred face when it is there; otherwise the next narrow one, and nothing when none
// of them is installed.
TEST(Lettertype, ChoosesTheFirstInstalledNarrowFace) {
    const struct {
        QStringList geinstalleerd;
        QString gekozen;
    } gevallen[] = {
        {{"DejaVu Sans", "Liberation Sans Narrow", "Arial Narrow"}, "Liberation Sans Narrow"},
        {{"DejaVu Sans", "arial narrow", "DejaVu Sans Condensed"}, "Arial Narrow"},
        {{"Nimbus Sans Narrow", "DejaVu Sans Condensed"}, "Nimbus Sans Narrow"},
        {{"DejaVu Sans", "DejaVu Sans Condensed"}, "DejaVu Sans Condensed"},
        {{"DejaVu Sans", "Liberation Sans"}, ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geinstalleerd.join(", ").toStdString());
        EXPECT_EQ(TUiterlijk::KiesFamilie(g.geinstalleerd), g.gekozen);
    }
}

// The set-up installs the narrow face, and the program and its grid really get it.
TEST(Lettertype, TheInstalledNarrowFaceIsUsed) {
    const QFontInfo programma(QApplication::font());
    EXPECT_EQ(programma.family(), "Liberation Sans Narrow");
    EXPECT_EQ(programma.pointSize(), 8);
    TForm1 form;
    const QFontInfo grid(form.StringGrid1->font());
    EXPECT_EQ(grid.family(), "Liberation Sans Narrow");
    EXPECT_EQ(grid.pointSize(), 8);
}

QStringList Teksten(const std::vector<std::string_view>& lijst) {
    QStringList uit;
    for (std::string_view t : lijst)
        uit << QString::fromLatin1(t.data(), static_cast<int>(t.size()));
    return uit;
}

// Every channel number and frequency the decoder makes from decimal digits, in the widest
// digit of the face: one digit repeated stands for all of them.
QStringList Cijferteksten(const char* vorm) {
    QStringList uit;
    for (char d = '0'; d <= '9'; ++d) {
        QString t = QString::fromLatin1(vorm);
        t.replace(QLatin1Char('d'), QLatin1Char(d));
        uit << t;
    }
    return uit;
}

// The column table: title, width and every text a cell of the column can hold.
struct Kolom {
    const char* titel;
    int breedte;
    QStringList teksten;
};

std::vector<Kolom> Kolommen() {
    const QStringList janee = {"Ja", "Nee"};
    return {
        {"Kanaal", 40, Cijferteksten("ddd")},
        {"TX freq.", 65, Cijferteksten("ddd.ddddd")},
        {"RX freq.", 65, Cijferteksten("ddd.ddddd")},
        {"Squelch", 50, Teksten(eeprom::SquelchList().Texts())},
        {"Power", 40, Teksten(eeprom::PowerList().Texts())},
        {"Raster", 70, Teksten(eeprom::RasterList().Texts())},
        {"TX", 25, janee},
        {"RX", 25, janee},
        {"Standaard", 60, Teksten(eeprom::ToneSystemList().Texts())},
        {"Herhaal", 42, Teksten(eeprom::RepeatDigitList().Texts())},
        {"TX", 55, Teksten(eeprom::CtcssTexts())},
        {"RX", 55, Teksten(eeprom::CtcssTexts())},
        {"Toon", 50, Teksten(eeprom::ScanToneList().Texts())},
        {"Optie", 50, Teksten(eeprom::OptionList().Texts())},
    };
}

using Uiterlijk = MainFixture;

// The width the grid's style leaves for a cell's text in a cell of the given width, less the
// margin it keeps on either side when it draws the text.
int CelTekstRuimte(const TStringGrid* grid, int breedte, const QString& tekst) {
    QStyleOptionViewItem opt;
    opt.initFrom(grid);
    opt.rect = QRect(0, 0, breedte, 19);
    opt.features = QStyleOptionViewItem::HasDisplay;
    opt.text = tekst;
    opt.font = grid->font();
    opt.fontMetrics = QFontMetrics(grid->font());
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QStyle* stijl = grid->style();
    const int marge = stijl->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return stijl->subElementRect(QStyle::SE_ItemViewItemText, &opt, grid).width() - 2 * marge;
}

// Each column's title and every text its cells can hold fit a cell of the column's width.
TEST_F(Uiterlijk, EveryGridTextFitsItsColumn) {
    form->Leeg(eeprom::ImageKind::K8);
    const TStringGrid* grid = form->StringGrid1;
    const QHeaderView* kop = grid->horizontalHeader();
    const std::vector<Kolom> kolommen = Kolommen();
    ASSERT_EQ(static_cast<int>(kolommen.size()), grid->ColCount());
    for (int c = 0; c < grid->ColCount(); ++c) {
        const Kolom& k = kolommen[static_cast<std::size_t>(c)];
        SCOPED_TRACE(k.titel);
        ASSERT_EQ(grid->Cell(c, 0), k.titel);
        EXPECT_LE(pasvorm::Breedte(kop->font(), k.titel), pasvorm::KopTekstRuimte(kop, k.breedte));
        for (const QString& t : k.teksten) {
            EXPECT_LE(pasvorm::Breedte(grid->font(), t), CelTekstRuimte(grid, k.breedte, t))
                << t.toStdString();
        }
    }
}

// The editor laid over a cell shows the whole of every text it can hold: each entry of a
// drop-down list, a whole frequency, a whole channel number.
TEST_F(Uiterlijk, GridEditorsShowTheirWholeText) {
    form->Leeg(eeprom::ImageKind::K8);
    const std::vector<Kolom> kolommen = Kolommen();
    for (int c = 0; c < form->StringGrid1->ColCount(); ++c) {
        SCOPED_TRACE(c);
        KlikCel(c, 1);
        if (eeprom::IsListColumn(c)) {
            ASSERT_TRUE(form->ComboBox1->isVisible());
            const int ruimte = pasvorm::LijstTekstRuimte(form->ComboBox1);
            for (const QString& t : kolommen[static_cast<std::size_t>(c)].teksten) {
                EXPECT_LE(pasvorm::Breedte(form->ComboBox1->font(), t), ruimte) << t.toStdString();
            }
        } else if (c <= 2) {
            QLineEdit* veld = c == 0 ? form->MaskEdit2 : form->MaskEdit1;
            ASSERT_TRUE(veld->isVisible());
            const QString langste = pasvorm::LangsteVeldTekst(veld);
            EXPECT_EQ(langste.size(), c == 0 ? 3 : 9);
            EXPECT_LE(pasvorm::Breedte(veld->font(), langste), pasvorm::VeldTekstRuimte(veld))
                << langste.toStdString();
        }
    }
}

// The main window's captions, labels and header strip fit, and none runs into another.
TEST_F(Uiterlijk, MainWindowTextsFit) {
    form->Leeg(eeprom::ImageKind::K8);
    const QStringList fouten = pasvorm::Misvormingen(form.get());
    EXPECT_TRUE(fouten.isEmpty()) << fouten.join(QLatin1Char('\n')).toStdString();
}

// Answers the next modal window of the given kind once it is up. The timer belongs to
// eigenaar, so that it cannot outlive the test that set it.
template <typename Venster, typename Actie>
void BijVenster(QObject* eigenaar, Actie actie) {
    auto* timer = new QTimer(eigenaar);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, actie] {
        if (auto* v = qobject_cast<Venster*>(QApplication::activeModalWidget())) {
            timer->stop();
            actie(v);
        }
    });
    timer->start();
}

QAbstractButton* KnopMetRol(QWidget* venster, QDialogButtonBox::StandardButton rol) {
    for (auto* doos : venster->findChildren<QDialogButtonBox*>()) {
        if (QAbstractButton* b = doos->button(rol)) return b;
    }
    return nullptr;
}

// "&Bewaar" on an existing file: Qt's save dialog and its overwrite question read Dutch, and
// "Nee" leaves the stored file as it was; "Ja" replaces it.
TEST_F(Uiterlijk, SaveDialogAndOverwriteQuestionReadDutch) {
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString pad = map.filePath(QStringLiteral("radio.bin"));
    const QByteArray oud(8192, '\x5a');
    {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(oud), oud.size());
    }
    form->Leeg(eeprom::ImageKind::K8);
    HuidigBestand = pad;
    berichten::ZetBestandHook({});

    QString knopTekst;
    QString vraag;
    QStringList vraagKnoppen;
    bool opnieuw = false;
    // Declared after what the answers write to, so that its timers go first.
    QObject wachters;
    auto beantwoord = [&](QMessageBox::StandardButton antwoord) {
        BijVenster<QMessageBox>(&wachters, [&, antwoord](QMessageBox* box) {
            vraag = box->text();
            vraagKnoppen.clear();
            for (QAbstractButton* b : box->buttons()) vraagKnoppen << b->text();
            box->button(antwoord)->click();
        });
    };
    // The first time the answer is "Nee": the dialog stays, and is then cancelled.
    BijVenster<QFileDialog>(&wachters, [&](QFileDialog* dialoog) {
        QAbstractButton* opslaan = KnopMetRol(dialoog, QDialogButtonBox::Save);
        if (opslaan == nullptr) {
            ADD_FAILURE() << "the save dialog has no save button";
            dialoog->reject();
            return;
        }
        knopTekst = opslaan->text();
        beantwoord(QMessageBox::No);
        opslaan->click();
        opnieuw = dialoog->isVisible();
        dialoog->reject();
    });
    form->Bewaar1Click();
    EXPECT_EQ(knopTekst, "Op&slaan");
    EXPECT_EQ(vraag, "radio.bin bestaat al.\nWilt u het vervangen?");
    EXPECT_EQ(vraagKnoppen.size(), 2);
    EXPECT_TRUE(vraagKnoppen.contains("&Ja"));
    EXPECT_TRUE(vraagKnoppen.contains("&Nee"));
    EXPECT_TRUE(opnieuw) << "the dialog closed after \"Nee\"";
    {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), oud);
    }

    // "Ja" replaces the file with the image.
    vraag.clear();
    BijVenster<QFileDialog>(&wachters, [&](QFileDialog* dialoog) {
        beantwoord(QMessageBox::Yes);
        if (QAbstractButton* opslaan = KnopMetRol(dialoog, QDialogButtonBox::Save)) {
            opslaan->click();
        } else {
            dialoog->reject();
        }
    });
    form->Bewaar1Click();
    EXPECT_FALSE(vraag.isEmpty());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray nieuw = f.readAll();
    EXPECT_EQ(nieuw.size(), 8192);
    EXPECT_NE(nieuw, oud);
    EXPECT_TRUE(meldingen.empty());
}

}  // namespace
