#include "VensterWacht.h"

#include <algorithm>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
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
    const QScreen* scherm = venster->screen();
    if (scherm == nullptr) return;
    const QRect vrij = scherm->availableGeometry();
    const QMargins rand = Rand(venster);
    const QSize ruimte(vrij.width() - rand.left() - rand.right(),
                       vrij.height() - rand.top() - rand.bottom());
    const QSize maat = venster->size();
    if (maat.width() > ruimte.width() || maat.height() > ruimte.height()) {
        venster->resize(
            std::max(venster->minimumWidth(), std::min(maat.width(), ruimte.width())),
            std::max(venster->minimumHeight(), std::min(maat.height(), ruimte.height())));
    }
    // A window the window manager places itself stays where it puts it; one the program placed
    // is moved back so that its frame, and at least its title bar, is on the screen.
    if (!venster->testAttribute(Qt::WA_Moved)) return;
    const QSize buiten = venster->size().grownBy(rand);
    QPoint plek = venster->pos();  // the frame's corner
    plek.setX(std::max(vrij.left(), std::min(plek.x(), vrij.right() + 1 - buiten.width())));
    plek.setY(std::max(vrij.top(), std::min(plek.y(), vrij.bottom() + 1 - buiten.height())));
    if (plek != venster->pos()) venster->move(plek);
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
                if (!IsQtDialoog(w)) BinnenScherm(w);
            }
            break;
        default:
            break;
    }
    return false;
}
