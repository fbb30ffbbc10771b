#include "VensterWacht.h"

#include <algorithm>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace {

// Qt's own dialogs, which follow the desktop.
constexpr const char* kQtDialogen[] = {
    "QMessageBox",
    "QFileDialog",
    "QAbstractPrintDialog",
    "QPageSetupDialog",
    "QPrintPreviewDialog",
    "QInputDialog",
    "QColorDialog",
    "QFontDialog",
    "QProgressDialog",
    "QErrorMessage",
    "QWizard",
};

// Marks a message box that has its row for the title.
constexpr const char* kTitelRuimte = "korvain9_titelruimte";

// The scroll area that holds a window's contents that did not fit, and what it holds.
constexpr const char* kSchuifvlak = "korvain9_schuifvlak";
constexpr const char* kInhoud = "korvain9_inhoud";

// A window manager's frame around a window not yet shown: a title bar and thin edges. Only
// used to keep a window that does not fit within the screen.
constexpr QMargins kGeschatteRand(4, 32, 4, 4);

bool IsGewoonVenster(const QWidget* w) {
    const Qt::WindowType soort = w->windowType();
    return soort == Qt::Window || soort == Qt::Dialog;
}

QMargins Rand(const QWidget* venster) {
    // The frame the window manager gave this window, or another of the program's windows.
    if (const QWindow* eigen = venster->windowHandle(); eigen && eigen->isVisible())
        return eigen->frameMargins();
    for (const QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w->isVisible() && w->type() != Qt::Popup && w->type() != Qt::ToolTip &&
            !w->frameMargins().isNull())
            return w->frameMargins();
    }
    return kGeschatteRand;
}

// The room a window has within the screen's free area, its frame not counted.
QSize Ruimte(const QWidget* venster) {
    const QScreen* scherm = venster->screen();
    if (scherm == nullptr) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QRect vrij = scherm->availableGeometry();
    const QMargins rand = Rand(venster);
    return {vrij.width() - rand.left() - rand.right(), vrij.height() - rand.top() - rand.bottom()};
}

// The least size a window's contents need: Qt bounds a window's own minimum by the screen,
// its layout's stays whole.
QSize Minimum(const QWidget* venster) {
    const QLayout* layout = venster->layout();
    return layout != nullptr ? venster->minimumSize().expandedTo(layout->totalMinimumSize())
                             : venster->minimumSize();
}

// Whether a window, and what its layout needs at least, fit within its room.
bool PastOpScherm(const QWidget* venster) {
    const QSize ruimte = Ruimte(venster);
    const QSize nodig = venster->size().expandedTo(Minimum(venster));
    return nodig.width() <= ruimte.width() && nodig.height() <= ruimte.height();
}

// Moves a window so that its frame, and at least its title bar, is on the screen.
void HoudOpScherm(QWidget* venster) {
    const QScreen* scherm = venster->screen();
    if (scherm == nullptr) return;
    const QRect vrij = scherm->availableGeometry();
    const QSize buiten = venster->size().grownBy(Rand(venster));
    QPoint plek = venster->pos();  // the frame's corner
    plek.setX(std::max(vrij.left(), std::min(plek.x(), vrij.right() + 1 - buiten.width())));
    plek.setY(std::max(vrij.top(), std::min(plek.y(), vrij.bottom() + 1 - buiten.height())));
    if (plek != venster->pos()) venster->move(plek);
}

bool IsVast(const QWidget* w) {
    return w->minimumSize() == w->maximumSize();
}

// The size of a window that shows contents of this size in a scroll area within the room: as
// large as the contents, and a scroll bar's width more across a cut side, at most the room.
QSize VlakMaat(const QScrollArea* vlak, const QSize& inhoud, const QSize& ruimte) {
    const int balk = vlak->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vlak);
    QSize maat = inhoud;
    // A bar for one side takes room from the other, which may then need its own bar.
    for (int ronde = 0; ronde < 2; ++ronde) {
        if (maat.height() > ruimte.height()) maat.setWidth(inhoud.width() + balk);
        if (maat.width() > ruimte.width()) maat.setHeight(inhoud.height() + balk);
    }
    return maat.boundedTo(ruimte);
}

// The least room the contents of a scroll area need: a layout's minimum, where the contents
// follow the area's size; else their own size.
QSize InhoudMaat(const QScrollArea* vlak) {
    return vlak->widgetResizable() ? vlak->widget()->minimumSizeHint() : vlak->widget()->size();
}

// Gives a window with a scroll area its size: a fixed size stays fixed, at the new size.
void ZetVlakMaat(QWidget* venster, const QSize& maat) {
    if (IsVast(venster)) {
        venster->setFixedSize(maat);
    } else {
        venster->setMinimumSize(venster->minimumSize().boundedTo(maat));
        venster->resize(maat);
    }
}

}  // namespace

TVensterWacht::TVensterWacht(const QFont& programma, const QFont& bureaublad, QObject* parent)
    : QObject(parent), programma_(programma), bureaublad_(bureaublad) {}

bool TVensterWacht::IsQtDialoog(const QWidget* venster) {
    for (const QWidget* v = venster; v != nullptr;
         v = v->parentWidget() ? v->parentWidget()->window() : nullptr) {
        for (const char* naam : kQtDialogen) {
            if (v->inherits(naam)) return true;
        }
    }
    return false;
}

int TVensterWacht::TitelBreedte(const QWidget* box) {
    // Window managers mostly set titles in bold; the icon and the buttons beside the title take
    // about eight lines' height.
    QFont titel = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titel.setBold(true);
    const QFontMetrics fm(titel);
    return fm.horizontalAdvance(box->windowTitle()) + 8 * fm.height();
}

void TVensterWacht::BinnenScherm(QWidget* venster) {
    if (venster->screen() == nullptr) return;
    const QSize ruimte = Ruimte(venster);
    if (const QScrollArea* vlak = Schuifvlak(venster)) {
        // Contents that did not fit before: as much of them as fits on this screen.
        const QSize maat = venster->size();
        if (IsVast(venster) || !PastOpScherm(venster))
            ZetVlakMaat(
                venster,
                VlakMaat(vlak, InhoudMaat(vlak), ruimte).expandedTo(maat.boundedTo(ruimte)));
    } else if (!PastOpScherm(venster)) {
        const QSize maat = venster->size();
        // A message box sizes itself to its text when it is shown.
        if (qobject_cast<QMessageBox*>(venster) != nullptr) return;
        const QSize minimum = Minimum(venster);
        const QSize kleiner(std::max(minimum.width(), std::min(maat.width(), ruimte.width())),
                            std::max(minimum.height(), std::min(maat.height(), ruimte.height())));
        // A layout follows a smaller window, down to its minimum; a fixed size, children at
        // fixed places, or a minimum larger than the screen do not: such a window, Qt's own
        // dialogs included, shows its contents in a scroll area instead. The main window
        // keeps its minimum.
        const bool volgt = venster->layout() != nullptr && !IsVast(venster) &&
                           kleiner.width() <= ruimte.width() && kleiner.height() <= ruimte.height();
        if (volgt || qobject_cast<QMainWindow*>(venster) != nullptr) {
            venster->resize(kleiner);
        } else {
            ToonInSchuifvlak(venster, ruimte);
        }
    }
    // A window the window manager places itself stays where it puts it; one the program placed
    // is moved back so that its frame, and at least its title bar, is on the screen.
    if (venster->testAttribute(Qt::WA_Moved)) HoudOpScherm(venster);
}

QScrollArea* TVensterWacht::Schuifvlak(const QWidget* venster) {
    return venster->findChild<QScrollArea*>(QLatin1String(kSchuifvlak), Qt::FindDirectChildrenOnly);
}

void TVensterWacht::ToonInSchuifvlak(QWidget* venster, const QSize& ruimte) {
    // The contents move, as they are, into a widget of the window's full size: the layout with
    // what it manages, and every child at its place; what was hidden stays hidden. A layout
    // that may follow the window's size keeps following the area's, down to its minimum.
    const QSize maat = venster->size().expandedTo(Minimum(venster));
    const bool volgt = venster->layout() != nullptr && !IsVast(venster);
    auto* inhoud = new QWidget;
    inhoud->setObjectName(QLatin1String(kInhoud));
    if (QLayout* layout = venster->layout()) {
        // A style gives a window's layout other margins than a child's: keep the window's.
        layout->setContentsMargins(layout->contentsMargins());
        inhoud->setLayout(layout);
    }
    for (QWidget* kind : venster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (kind->isWindow()) continue;
        const QRect plaats = kind->geometry();
        kind->setParent(inhoud);
        kind->setGeometry(plaats);
    }
    if (!volgt) inhoud->setFixedSize(maat);

    auto* vlak = new QScrollArea(venster);
    vlak->setObjectName(QLatin1String(kSchuifvlak));
    vlak->setWidgetResizable(volgt);
    vlak->setFrameShape(QFrame::NoFrame);
    // Tab goes from field to field as before, never to the area itself.
    vlak->setFocusPolicy(Qt::NoFocus);
    vlak->setWidget(inhoud);
    auto* rand = new QVBoxLayout(venster);
    rand->setContentsMargins(0, 0, 0, 0);
    rand->addWidget(vlak);
    // The field that gets the focus, by Tab, a shortcut or a click, is scrolled into view.
    connect(qApp, &QApplication::focusChanged, vlak, [vlak](QWidget*, QWidget* nu) {
        if (nu != nullptr && vlak->widget()->isAncestorOf(nu)) vlak->ensureWidgetVisible(nu);
    });

    ZetVlakMaat(venster,
                VlakMaat(vlak, InhoudMaat(vlak), ruimte).expandedTo(maat.boundedTo(ruimte)));
    vlak->show();
    // The area takes the window's size now: a window shown before has had its layout request
    // handled, and no later one would come to size the area.
    rand->activate();
}

void TVensterWacht::RichtVensterIn(QWidget* venster) const {
    if (IsQtDialoog(venster)) {
        if (!venster->testAttribute(Qt::WA_SetFont)) venster->setFont(bureaublad_);
        return;
    }
    // The program's own windows and what they open (lists, menus) keep the program's face, or
    // the face the window chose itself, whatever the desktop sets for the application or for a
    // kind of widget later; a list opened from a control takes that control's face.
    QFont font = programma_;
    if (venster->testAttribute(Qt::WA_SetFont)) {
        font = venster->font();
    } else if (venster->windowType() == Qt::Popup && venster->parentWidget() != nullptr) {
        font = venster->parentWidget()->font();
    }
    font.setResolveMask(QFont::AllPropertiesResolved);
    venster->setFont(font);
}

void TVensterWacht::TitelRuimte(QMessageBox* box) {
    auto* rooster = qobject_cast<QGridLayout*>(box->layout());
    if (rooster == nullptr || box->property(kTitelRuimte).toBool()) return;
    box->setProperty(kTitelRuimte, true);
    // A row as wide as the title needs: the box sizes itself to its layout when it is shown.
    const QScreen* scherm = box->screen();
    const int grens = scherm ? scherm->availableGeometry().width() * 9 / 10 : 1000;
    rooster->addItem(new QSpacerItem(std::min(TitelBreedte(box), grens), 0, QSizePolicy::Minimum,
                                     QSizePolicy::Minimum),
                     rooster->rowCount(), 0, 1, std::max(1, rooster->columnCount()));
}

void TVensterWacht::HerstelProgrammaFont() {
    herstelGepland_ = false;
    if (QApplication::font() != programma_) QApplication::setFont(programma_);
}

bool TVensterWacht::eventFilter(QObject* object, QEvent* event) {
    switch (event->type()) {
        case QEvent::ApplicationFontChange:
            // The desktop set its font for the application: it stays the font of Qt's own
            // dialogs, and the application's goes back to the program's face, once the
            // desktop's change has run its course.
            if (object == qApp && QApplication::font() != programma_) {
                bureaublad_ = QApplication::font();
                if (!herstelGepland_) {
                    herstelGepland_ = true;
                    QMetaObject::invokeMethod(this, &TVensterWacht::HerstelProgrammaFont,
                                              Qt::QueuedConnection);
                }
            }
            break;
        case QEvent::Polish:
            if (object->isWidgetType()) {
                auto* w = static_cast<QWidget*>(object);
                if (w->isWindow() && w->windowType() != Qt::ToolTip) RichtVensterIn(w);
            }
            break;
        case QEvent::Show:
            if (object->isWidgetType()) {
                auto* w = static_cast<QWidget*>(object);
                if (!w->isWindow() || !IsGewoonVenster(w)) break;
                // Before the window's own show handler, where a message box takes its size.
                if (auto* box = qobject_cast<QMessageBox*>(w)) TitelRuimte(box);
                BinnenScherm(w);
            }
            break;
        case QEvent::Resize:
            // A shown window that grows larger than the screen is fitted again, once its own
            // resizing is done, and moved back onto the screen; so is a Qt dialog that grows
            // past the screen's edge (the print dialog showing its options). A window the user
            // resized across the edge stays where the user has it.
            if (object->isWidgetType()) {
                auto* w = static_cast<QWidget*>(object);
                if (!w->isWindow() || !w->isVisible() || !IsGewoonVenster(w) ||
                    qobject_cast<QMessageBox*>(w) != nullptr || w->screen() == nullptr)
                    break;
                const bool overRand = IsQtDialoog(w) && !w->screen()->availableGeometry().contains(
                                                            w->frameGeometry());
                if (PastOpScherm(w) && !overRand) break;
                QMetaObject::invokeMethod(
                    w,
                    [w, overRand] {
                        const QSize voor = w->size();
                        BinnenScherm(w);
                        if (overRand || w->size() != voor) HoudOpScherm(w);
                    },
                    Qt::QueuedConnection);
            }
            break;
        default:
            break;
    }
    return false;
}
