#include "PrintListing.h"

#include <vector>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>

#include "Berichten.h"
#include "Main.h"
#include "PrintLayout.h"
#include "StringGrid.h"

namespace listing {
namespace {

// Set for the whole job, from its first step: the event turns before the document begins
// must already turn a second request away, not only the time the printer is active.
bool bezig = false;

// Everything a job has to undo, whichever way it ends.
class TJobOpruimer {
public:
    TJobOpruimer(QPainter& painter, QProgressBar* balk) : painter_(painter), balk_(balk) {
        bezig = true;
    }
    ~TJobOpruimer() {
        if (painter_.isActive()) painter_.end();
        if (balk_) balk_->hide();
        bezig = false;
    }
    TJobOpruimer(const TJobOpruimer&) = delete;
    TJobOpruimer& operator=(const TJobOpruimer&) = delete;

private:
    QPainter& painter_;
    QPointer<QProgressBar> balk_;
};

QString PrinterNaam(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                         : printer.printerName();
}

// Height of a line of text in the painter's current font.
int RegelHoogte(const QPainter& painter) {
    return painter.fontMetrics().size(Qt::TextSingleLine, QStringLiteral("Äy")).height();
}

// One grid row as a line at y: each cell's text at its rectangle's top-left, clipped to it.
// A column narrowed to nothing draws nothing.
void PrintRegel(QPainter& painter, const TStringGrid& grid, int row, const std::vector<int>& w,
                int links, int tussenruimte, int y, int h) {
    int x = links;
    for (int c = 0; c < static_cast<int>(w.size()); ++c) {
        const int breedte = w[static_cast<std::size_t>(c)];
        if (breedte > 0) {
            const QRect cel(x, y, breedte, h);
            painter.save();
            painter.setClipRect(cel);
            painter.drawText(cel, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             grid.Cell(c, row));
            painter.restore();
        }
        x += breedte + tussenruimte;
    }
}

}  // namespace

void StartPrinten(TForm1& form) {
    // The print dialog works on the printer a running job is using; while one runs, the
    // request goes straight to the job's busy warning instead of changing that printer.
    QPrinter& printer = form.Printer();
    if (!bezig) {
        QPrintDialog dialog(&printer, &form);
        if (dialog.exec() != QDialog::Accepted) return;
    }
    PrintListing(form, printer);
}

PrintUitslag PrintListing(TForm1& form, QPrinter& printer) {
    if (bezig || printer.printerState() == QPrinter::Active) {
        berichten::Toon(&form, QCoreApplication::translate("PrintListing", "Bezig met Printen"),
                        berichten::kWaarschuwing, QMessageBox::Ok | QMessageBox::Cancel);
        return PrintUitslag::Bezig;
    }

    const TStringGrid& grid = *form.StringGrid1;
    const int rows = grid.RowCount();
    QPainter painter;
    const TJobOpruimer opruimer(painter, form.ProgressBar1);

    form.ProgressBar1->setRange(0, rows);
    form.ProgressBar1->setValue(0);
    form.ProgressBar1->show();

    QApplication::processEvents();
    // The listing keeps its own margin from the paper's edges: margins chosen in the page
    // set-up would otherwise come on top of it.
    printer.setFullPage(true);
    if (!painter.begin(&printer)) {
        berichten::ToonFout(&form, QCoreApplication::translate(
                                       "PrintListing", "Printen kan niet beginnen op \"%1\".")
                                       .arg(PrinterNaam(printer)));
        return PrintUitslag::Fout;
    }

    // Every length follows from the printer's resolution, so the listing looks the same on
    // any printer.
    const PrintMaten maten = MatenVoorResolutie(printer.logicalDpiY());
    const int links = maten.marge;
    const int boven = maten.marge;
    const int rechts = printer.width() - maten.marge;
    const int onder = printer.height() - maten.marge;

    QFont gewoon = grid.font();
    gewoon.setBold(false);
    QFont vet = gewoon;
    vet.setBold(true);
    painter.setPen(Qt::black);

    // Widest text per column: the titles in bold, every data row in the regular face (also
    // the rows that will not be printed).
    std::vector<int> gemeten(static_cast<std::size_t>(grid.ColCount()), 0);
    painter.setFont(vet);
    for (int c = 0; c < grid.ColCount(); ++c) {
        gemeten[static_cast<std::size_t>(c)] =
            painter.fontMetrics().horizontalAdvance(grid.Cell(c, 0));
    }
    painter.setFont(gewoon);
    for (int r = 1; r < rows; ++r) {
        for (int c = 0; c < grid.ColCount(); ++c) {
            int& w = gemeten[static_cast<std::size_t>(c)];
            w = std::max(w, painter.fontMetrics().horizontalAdvance(grid.Cell(c, r)));
        }
    }
    const KolomIndeling kolommen =
        DeelKolommenIn(std::move(gemeten), links, rechts, maten.tussenruimte);

    QApplication::processEvents();

    TPaginaVerloop pagina(boven, onder);
    for (int r = 1; r < rows; ++r) {
        form.ProgressBar1->setValue(r);
        QApplication::processEvents();

        if (pagina.TitelNodig()) {
            painter.setFont(vet);
            const int h = RegelHoogte(painter);
            const TPaginaVerloop::Titel t = pagina.PlaatsTitel(h, maten.lijnDikte);
            PrintRegel(painter, grid, 0, kolommen.breedtes, links, maten.tussenruimte, t.regelY, h);
            painter.fillRect(
                QRect(links, t.lijnY, kolommen.rechterRand - links, std::max(1, maten.lijnDikte)),
                Qt::black);
            painter.setFont(gewoon);
        }
        if (!grid.Cell(0, r).isEmpty()) {
            const int h = RegelHoogte(painter);
            PrintRegel(painter, grid, r, kolommen.breedtes, links, maten.tussenruimte,
                       pagina.PlaatsRegel(h), h);
        }
        if (pagina.PaginaVol() && !printer.newPage()) {
            berichten::ToonFout(
                &form, QCoreApplication::translate("PrintListing",
                                                   "Printen mislukt: geen nieuwe pagina op \"%1\".")
                           .arg(PrinterNaam(printer)));
            return PrintUitslag::Fout;
        }
    }

    if (!painter.end()) {
        berichten::ToonFout(
            &form,
            QCoreApplication::translate(
                "PrintListing", "Printen mislukt: het document op \"%1\" is niet afgesloten.")
                .arg(PrinterNaam(printer)));
        return PrintUitslag::Fout;
    }
    return PrintUitslag::Geprint;
}

}  // namespace listing
