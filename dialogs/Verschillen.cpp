/*
 * Builds and shows the differences window. VergelijkMet asks for a path and hands it to
 * VergelijkMetBestand, which loads that file into a separate image. It compares that image with
 * the open EEprom image through listing::VergelijkImages and passes the list to ToonVerschillen.
 * ToonVerschillen keeps the list in verschillen_ and fills the tree with one row per difference,
 * each row carrying its index. RegelGekozen, reached by a double click or by Enter through the
 * event filter, uses that index to select a channel's cell in the main grid.
 */
#include "Verschillen.h"

#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "Berichten.h"
#include "ImageFile.h"
#include "Main.h"

namespace {

QString Tekst(const std::string& t) {
    return QString::fromStdString(t);
}

}  // namespace

TVerschillen::TVerschillen(QWidget* parent) : TDialoogVenster(tr("Verschillen"), parent) {
    setObjectName(QStringLiteral("Verschillen"));
    resize(560, 420);

    Label1 = new QLabel(this);
    Label1->setGeometry(12, 10, 536, 34);
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);  // a file's name is shown as it is, never as markup

    Lijst = new QTreeWidget(this);
    Lijst->setGeometry(12, 50, 536, 322);
    Lijst->setRootIsDecorated(false);
    Lijst->setUniformRowHeights(true);
    Lijst->setAllColumnsShowFocus(true);
    Lijst->setHeaderLabels({tr("Plaats"), tr("Open image"), tr("Bestand")});
    Lijst->header()->resizeSection(0, 250);
    Lijst->header()->resizeSection(1, 130);
    Lijst->setToolTip(tr("Dubbelklik op een kanaal om die cel in het raster te kiezen"));
    connect(Lijst, &QTreeWidget::itemDoubleClicked, this, &TVerschillen::RegelGekozen);

    Button1 = MaakKnop(this, "Button1", tr("&Terug"), QRect(236, 384, 88, 25));
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Lijst),
                       static_cast<QWidget*>(Button1)}) {
        GeefHelpMenu(w);
        // Each control is filtered, so a mouse press or context menu on any of them sets the
        // compare help topic.
        w->installEventFilter(this);
    }
    // The viewport gets the filter too, as mouse presses on the list's rows arrive there rather
    // than at the tree.
    Lijst->viewport()->installEventFilter(this);
    Lijst->setObjectName(QStringLiteral("Lijst"));
    Lijst->setAccessibleName(tr("Verschillen met het bestand"));
    Lijst->setAccessibleDescription(
        tr("Enter of dubbelklik op een kanaal kiest die cel in het raster"));
}

void TVerschillen::VergelijkMet() {
    const QString pad = berichten::VraagBestand(
        this,
        {tr("Vergelijk met"), HuidigBestand, tr("Binaire bestanden (*.bin)"), QString(), false});
    // An empty path returns without comparing or showing the window.
    if (pad.isEmpty()) return;
    VergelijkMetBestand(pad);
}

void TVerschillen::VergelijkMetBestand(const QString& pad) {
    // The file as "&Open" would read it into a freshly started editor's zeroed array.
    eeprom::Image ander{};
    // The kind starts as K8 and is passed by reference to the loader together with the zeroed
    // image.
    eeprom::ImageKind soort = eeprom::ImageKind::K8;
    const eeprom::FileResult r = eeprom::LaadImageBestand(pad.toStdString(), ander, soort);
    if (!r.ok) {
        // On a failed load the error is shown over the parent widget, and this window is neither
        // filled nor shown.
        berichten::ToonFout(parentWidget(), QString::fromStdString(r.error));
        return;
    }
    ToonVerschillen(pad, listing::VergelijkImages(EEprom, ImageSoort, ander, soort));
}

void TVerschillen::ToonVerschillen(const QString& bestand,
                                   const std::vector<listing::Verschil>& verschillen) {
    // The list is kept so that the index stored in a row can be mapped back to its difference
    // later.
    verschillen_ = verschillen;
    const QString naam = QFileInfo(bestand).fileName();
    // The caption carries the count, for example "Verschillen (0)" when the images are equal.
    setWindowTitle(tr("Verschillen (%1)").arg(verschillen.size()));
    Lijst->clear();
    if (verschillen.empty()) {
        Label1->setText(tr("Geen verschillen: het open image is gelijk aan %1.").arg(naam));
        // With no difference the list is hidden and only the label speaks.
        Lijst->hide();
    } else {
        // One pass over the template: a file named "a%2.bin" is shown as it is named.
        const QString aantal = QString::number(verschillen.size());
        // Exactly one difference takes the singular "verschil"; 3 gives "... 3 verschillen.".
        Label1->setText(verschillen.size() == 1
                            ? tr("Open image → %1: %2 verschil.").arg(naam, aantal)
                            : tr("Open image → %1: %2 verschillen.").arg(naam, aantal));
        QList<QTreeWidgetItem*> regels;
        for (std::size_t i = 0; i < verschillen.size(); ++i) {
            const listing::Verschil& v = verschillen[i];
            auto* regel = new QTreeWidgetItem({Tekst(listing::PlaatsTekst(v)),
                                               Tekst(listing::WaardeTekst(v.a)),
                                               Tekst(listing::WaardeTekst(v.b))});
            // The row's position in verschillen_ is stored in column 0's user role, which
            // RegelGekozen reads back.
            regel->setData(0, Qt::UserRole, static_cast<int>(i));
            regels.append(regel);
        }
        Lijst->addTopLevelItems(regels);
        // The first row becomes current, so Enter works at once without a click; regels is never
        // empty on this branch.
        Lijst->setCurrentItem(regels.front());
        Lijst->show();
    }
    // Showing, raising and activating bring the window to the front even when it is already open
    // behind others.
    show();
    raise();
    activateWindow();
}

void TVerschillen::RegelGekozen(QTreeWidgetItem* regel) {
    // Nothing happens without a row or without the main window Form1.
    if (regel == nullptr || Form1 == nullptr) return;
    const auto i = static_cast<std::size_t>(regel->data(0, Qt::UserRole).toInt());
    // An index outside the kept list is ignored rather than read.
    if (i >= verschillen_.size()) return;
    const listing::Verschil& v = verschillen_[i];
    // Only channel differences with a column of 0 or more select a cell; lines for settings and
    // addresses do nothing.
    if (v.soort != listing::Verschil::Soort::Kanaal || v.kolom < 0) return;
    Form1->SelecteerCel(v.kolom, v.positie);
}

void TVerschillen::showEvent(QShowEvent* event) {
    HelpContext = TForm1::kHelpVergelijk;
    TDialoogVenster::showEvent(event);
}

bool TVerschillen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::ContextMenu) {
        HelpContext = TForm1::kHelpVergelijk;
    }
    // Enter on a line chooses it as a double click does, so the list works without a mouse.
    if (watched == Lijst && event->type() == QEvent::KeyPress) {
        const int toets = static_cast<QKeyEvent*>(event)->key();
        if ((toets == Qt::Key_Return || toets == Qt::Key_Enter) &&
            Lijst->currentItem() != nullptr) {
            RegelGekozen(Lijst->currentItem());
            // Returning true consumes the key, so the tree does not act on it as well.
            return true;
        }
    }
    return TDialoogVenster::eventFilter(watched, event);
}
