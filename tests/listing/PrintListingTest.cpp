#include <cmath>
#include <memory>
#include <vector>

#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "MainFixture.h"
#include "PrintListing.h"

namespace {

using listing::PrintUitslag;

// A4, portrait unless asked otherwise. The default channel rows in this 8-point face are
// wider than a portrait page's printable width, so tests that want every column whole
// print landscape.
std::unique_ptr<QPrinter> PdfPrinter(const QString& pad,
                                     QPageLayout::Orientation stand = QPageLayout::Portrait) {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setPageSize(QPageSize(QPageSize::A4));
    p->setPageOrientation(stand);
    p->setOutputFileName(pad);
    return p;
}

// The text of every page, in layout mode so that each printed line stays one line.
QStringList PdfPaginas(const QString& pad) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pad, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(QChar('\f'));
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty() && paginas.size() > 1) {
        // pdftotext ends the last page with a form feed as well.
        paginas.removeLast();
    }
    return paginas;
}

// Every word with its page (0-based) and box, in points from the page's top-left.
struct Woord {
    int pagina;
    QString tekst;
    double x0, y0, x1;
};
std::vector<Woord> PdfWoorden(const QString& pad) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pad, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    const QString uit = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression woord(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    std::vector<Woord> woorden;
    int pagina = -1;
    for (const QString& regel : uit.split(QChar('\n'))) {
        if (regel.contains(QStringLiteral("<page "))) ++pagina;
        const QRegularExpressionMatch m = woord.match(regel);
        if (m.hasMatch()) {
            woorden.push_back({pagina, m.captured(4), m.captured(1).toDouble(),
                               m.captured(2).toDouble(), m.captured(3).toDouble()});
        }
    }
    return woorden;
}

// The size of the document's first page, in points.
QSizeF PdfPaginaMaat(const QString& pad) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pad});
    EXPECT_TRUE(p.waitForFinished(60000));
    static const QRegularExpression maat(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"));
    const QRegularExpressionMatch m = maat.match(QString::fromUtf8(p.readAllStandardOutput()));
    EXPECT_TRUE(m.hasMatch());
    return {m.captured(1).toDouble(), m.captured(2).toDouble()};
}

// The fourteen titles in order on one line.
const QRegularExpression kTitel(QStringLiteral(
    R"(^\s*Kanaal\s+TX\s+freq\.\s+RX\s+freq\.\s+Squelch\s+Power\s+Raster\s+TX\s+RX\s+)"
    R"(Standaard\s+Herhaal\s+TX\s+RX\s+Toon\s+Optie\s*$)"));

class PrintListingTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        form->Leeg(eeprom::ImageKind::K8);
    }
    QString Pad(const char* naam) const { return dir.filePath(QString::fromLatin1(naam)); }

    QTemporaryDir dir;
};

// Every row with a channel number once and in order, rows without one absent and leaving no
// gap, the title line on top of every page.
TEST_F(PrintListingTest, RowsInOrderTitleOnEveryPage) {
    TStringGrid& g = *form->StringGrid1;
    std::vector<int> verwacht;
    for (int r = 1; r <= 469; ++r) {
        if (r % 10 == 3 || r == 469) {
            g.SetCell(0, r, QString());
            g.SetCell(1, r, QStringLiteral("LEEG%1").arg(r));
        } else {
            g.SetCell(0, r, QStringLiteral("K%1").arg(r, 3, 10, QChar('0')));
            verwacht.push_back(r);
        }
    }

    // What the progress bar shows while the job runs.
    bool zichtbaar = false;
    int maximum = -1;
    QTimer::singleShot(0, form.get(), [&] {
        zichtbaar = form->ProgressBar1->isVisible();
        maximum = form->ProgressBar1->maximum();
    });

    const QString pad = Pad("lijst.pdf");
    auto printer = PdfPrinter(pad, QPageLayout::Landscape);
    EXPECT_EQ(listing::PrintListing(*form, *printer), PrintUitslag::Geprint);
    EXPECT_TRUE(meldingen.empty());
    EXPECT_TRUE(zichtbaar);
    EXPECT_EQ(maximum, 470);
    EXPECT_FALSE(form->ProgressBar1->isVisible());

    const QStringList paginas = PdfPaginas(pad);
    ASSERT_GE(paginas.size(), 2);
    const QRegularExpression kanaal(QStringLiteral(R"(\bK(\d{3})\b)"));
    std::vector<int> gezien;
    for (int i = 0; i < paginas.size(); ++i) {
        SCOPED_TRACE(i + 1);
        QStringList regels = paginas[i].split(QChar('\n'));
        regels.removeAll(QString());
        ASSERT_FALSE(regels.isEmpty());
        EXPECT_TRUE(kTitel.match(regels[0]).hasMatch()) << regels[0].toStdString();
        EXPECT_EQ(paginas[i].count(QStringLiteral("Kanaal")), 1);
        for (int k = 1; k < regels.size(); ++k) {
            // One channel per printed line: no empty line between them either.
            const QRegularExpressionMatch m = kanaal.match(regels[k]);
            ASSERT_TRUE(m.hasMatch()) << regels[k].toStdString();
            gezien.push_back(m.captured(1).toInt());
        }
    }
    EXPECT_EQ(gezien, verwacht);
    for (const QString& p : paginas) EXPECT_FALSE(p.contains(QStringLiteral("LEEG")));

    // Skipped rows leave no gap: on every page the rows follow at one fixed pitch, from the
    // same place under the title.
    const std::vector<Woord> woorden = PdfWoorden(pad);
    std::vector<std::vector<double>> rijY(static_cast<std::size_t>(paginas.size()));
    for (const Woord& w : woorden) {
        if (kanaal.match(w.tekst).hasMatch())
            rijY[static_cast<std::size_t>(w.pagina)].push_back(w.y0);
    }
    const double stap = rijY[0][1] - rijY[0][0];
    EXPECT_GT(stap, 0);
    for (std::size_t p = 0; p < rijY.size(); ++p) {
        SCOPED_TRACE(p + 1);
        ASSERT_FALSE(rijY[p].empty());
        EXPECT_NEAR(rijY[p][0], rijY[0][0], 0.01);
        for (std::size_t k = 1; k < rijY[p].size(); ++k) {
            EXPECT_NEAR(rijY[p][k] - rijY[p][k - 1], stap, 0.01) << "row " << k;
        }
    }
    // The table fits a landscape page: the titles stand side by side, none overlapping.
    std::vector<Woord> titel;
    for (const Woord& w : woorden) {
        if (w.pagina == 0 && std::abs(w.y0 - woorden.front().y0) < 0.01) titel.push_back(w);
    }
    ASSERT_EQ(titel.size(), 16u);  // "TX freq." and "RX freq." are two words each
    for (std::size_t i = 1; i < titel.size(); ++i) {
        EXPECT_GT(titel[i].x0, titel[i - 1].x1) << titel[i].tekst.toStdString();
    }
}

// A table wider than the page gives up width from the "Toon" column only: narrowed below
// zero it vanishes, and "Optie" still shows at the right.
TEST_F(PrintListingTest, TooWideTableDropsTheToonColumn) {
    TStringGrid& g = *form->StringGrid1;
    g.SetCell(11, 1, QString(400, QChar('W')));
    g.SetCell(12, 2, QStringLiteral("TOONMERK"));
    g.SetCell(13, 2, QStringLiteral("OPTIEMERK"));
    const QString pad = Pad("breed.pdf");
    auto printer = PdfPrinter(pad);
    ASSERT_EQ(listing::PrintListing(*form, *printer), PrintUitslag::Geprint);
    const QString tekst = PdfPaginas(pad).join(QChar('\f'));
    EXPECT_TRUE(tekst.contains(QStringLiteral("OPTIEMERK")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("TOONMERK")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Optie")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("Toon")));
}

// Fills every row with the widest text of each column, so that each column prints at its
// widest; answers the line one such row prints as.
QString VulBreedsteTeksten(TStringGrid& g) {
    const QStringList breedste = {"999",        "145.88888", "145.88888", "12dB(r)", "10",
                                  "12,5(6,25)", "Nee",       "Nee",       "ZVEI S",  "E",
                                  "250.3",      "250.3",     "F",         "Versie 3"};
    for (int r = 1; r <= 469; ++r) {
        for (int c = 0; c < breedste.size(); ++c) g.SetCell(c, r, breedste[c]);
    }
    QStringList delen;
    for (const QString& t : breedste) delen << QRegularExpression::escape(t);
    return QStringLiteral("^\\s*") + delen.join(QStringLiteral("\\s+")) + QStringLiteral("\\s*$");
}

// The program's own printer, as it starts, prints every column on A4 and on Letter: the
// title line and every data line hold all fourteen texts side by side, "Toon" included.
TEST_F(PrintListingTest, DefaultPrinterKeepsEveryColumn) {
    const QRegularExpression regel(VulBreedsteTeksten(*form->StringGrid1),
                                   QRegularExpression::MultilineOption);
    QPrinter& printer = form->Printer();
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    for (const QPageSize::PageSizeId papier : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(QPageSize::name(papier).toStdString());
        const QString pad = Pad(papier == QPageSize::A4 ? "a4.pdf" : "letter.pdf");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pad);
        printer.setPageSize(QPageSize(papier));
        ASSERT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
        ASSERT_EQ(listing::PrintListing(*form, printer), PrintUitslag::Geprint);

        const QStringList paginas = PdfPaginas(pad);
        ASSERT_GE(paginas.size(), 2);
        for (const QString& pagina : paginas) {
            QStringList regels = pagina.split(QChar('\n'));
            regels.removeAll(QString());
            ASSERT_FALSE(regels.isEmpty());
            EXPECT_TRUE(kTitel.match(regels[0]).hasMatch()) << regels[0].toStdString();
            for (int k = 1; k < regels.size(); ++k) {
                EXPECT_TRUE(regel.match(regels[k]).hasMatch()) << regels[k].toStdString();
            }
        }
        // The paper lies on its side.
        const QSizeF maat = QPageSize(papier).size(QPageSize::Point);
        const QSizeF pdf = PdfPaginaMaat(pad);
        EXPECT_NEAR(pdf.width(), maat.height(), 1.0);
        EXPECT_NEAR(pdf.height(), maat.width(), 1.0);
    }
}

// Margins chosen in the page set-up do not come on top of the listing's own margin: the
// title line starts two thirds of an inch (48 points) from the paper's left and top edges.
TEST_F(PrintListingTest, PageSetupMarginsDoNotAddToTheListingsMargin) {
    for (const double mm : {0.0, 30.0}) {
        SCOPED_TRACE(mm);
        const QString pad = Pad(mm == 0.0 ? "zonder.pdf" : "marges.pdf");
        auto printer = PdfPrinter(pad, QPageLayout::Landscape);
        ASSERT_TRUE(printer->setPageMargins(QMarginsF(mm, mm, mm, mm), QPageLayout::Millimeter));
        ASSERT_EQ(listing::PrintListing(*form, *printer), PrintUitslag::Geprint);
        const std::vector<Woord> woorden = PdfWoorden(pad);
        ASSERT_FALSE(woorden.empty());
        EXPECT_EQ(woorden.front().tekst, "Kanaal");
        EXPECT_NEAR(woorden.front().x0, 48.0, 1.5);
        EXPECT_NEAR(woorden.front().y0, 48.0, 2.0);
    }
}

// A second request while a job runs (it gives the event loop turns) is turned away with a
// warning; the running job completes and the next request prints again.
TEST_F(PrintListingTest, SecondRequestWhileBusy) {
    auto eerste = PdfPrinter(Pad("eerste.pdf"));
    auto tweede = PdfPrinter(Pad("tweede.pdf"));
    PrintUitslag binnen = PrintUitslag::Geprint;
    bool gevraagd = false;
    bool dialoog = false;
    QTimer::singleShot(0, form.get(), [&] {
        gevraagd = true;
        binnen = listing::PrintListing(*form, *tweede);
        // "&Print" from the menu: no print dialog on the busy printer, the same warning.
        QTimer::singleShot(2000, form.get(), [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                dialoog = true;
                w->close();
            }
        });
        listing::StartPrinten(*form);
    });
    EXPECT_EQ(listing::PrintListing(*form, *eerste), PrintUitslag::Geprint);
    ASSERT_TRUE(gevraagd);
    EXPECT_FALSE(dialoog);
    EXPECT_EQ(binnen, PrintUitslag::Bezig);
    ASSERT_EQ(meldingen.size(), 2u);
    for (const berichten::Bericht& m : meldingen) {
        EXPECT_EQ(m.tekst, "Bezig met Printen");
        EXPECT_EQ(m.titel, "Waarschuwing!");
        EXPECT_EQ(m.knoppen, QMessageBox::Ok | QMessageBox::Cancel);
    }
    EXPECT_FALSE(QFileInfo::exists(Pad("tweede.pdf")));
    EXPECT_GE(PdfPaginas(Pad("eerste.pdf")).size(), 2);

    auto derde = PdfPrinter(Pad("derde.pdf"));
    EXPECT_EQ(listing::PrintListing(*form, *derde), PrintUitslag::Geprint);
    EXPECT_EQ(meldingen.size(), 2u);
}

// A printer that cannot start: the cause is reported, the progress bar disappears, and the
// program is not left believing a job still runs.
TEST_F(PrintListingTest, PrinterFailureCleansUp) {
    auto kapot = PdfPrinter(Pad("bestaat/niet/uit.pdf"));
    EXPECT_EQ(listing::PrintListing(*form, *kapot), PrintUitslag::Fout);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_TRUE(meldingen[0].tekst.contains(QStringLiteral("bestaat/niet/uit.pdf")))
        << meldingen[0].tekst.toStdString();
    EXPECT_FALSE(form->ProgressBar1->isVisible());

    auto goed = PdfPrinter(Pad("goed.pdf"));
    EXPECT_EQ(listing::PrintListing(*form, *goed), PrintUitslag::Geprint);
    EXPECT_EQ(meldingen.size(), 1u);
}

// Without a single channel number the document holds nothing but the title.
TEST_F(PrintListingTest, NoChannelsOnlyTitle) {
    for (int r = 1; r <= 469; ++r) form->StringGrid1->SetCell(0, r, QString());
    const QString pad = Pad("leeg.pdf");
    auto printer = PdfPrinter(pad, QPageLayout::Landscape);
    ASSERT_EQ(listing::PrintListing(*form, *printer), PrintUitslag::Geprint);
    const QStringList paginas = PdfPaginas(pad);
    ASSERT_EQ(paginas.size(), 1);
    QStringList regels = paginas[0].split(QChar('\n'));
    regels.removeAll(QString());
    ASSERT_EQ(regels.size(), 1);
    EXPECT_TRUE(kTitel.match(regels[0]).hasMatch()) << regels[0].toStdString();
}

}  // namespace
