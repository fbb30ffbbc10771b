/*
 * Builds the frame every secondary window shares: the constructor titles the window, makes it
 * non-modal with only a title bar and gives it the help pop-up. The static helpers place buttons
 * and raised panels at fixed rectangles, and the key handler keeps Enter away from QDialog.
 */
#include "DialoogVenster.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

#include "Help.h"
#include "Main.h"

TDialoogVenster::TDialoogVenster(const QString& caption, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    setModal(false);
    // CustomizeWindowHint with only WindowTitleHint leaves out the close, minimize and maximize
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Closing the main window ends the program, whatever dialog is still shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    GeefHelpMenu(this);
}

void TDialoogVenster::GeefHelpMenu(QWidget* w) {
    GeefHelpMenu(w, 0);
}

void TDialoogVenster::GeefHelpMenu(QWidget* w, int context) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    // A fresh menu is built on each request; w and context are captured by value, so each widget
    // keeps the number it was given.
    connect(w, &QWidget::customContextMenuRequested, this, [w, context](const QPoint& pos) {
        QMenu menu;
        menu.addAction(tr("Help"), [context] {
            // Context 0 means the widget has no topic of its own.
            if (context == 0) {
                TForm1::ShowHelp();
            } else {
                ToonHelp(context);
            }
        });
        // pos arrives in w's coordinates, hence mapToGlobal; exec blocks until the menu closes.
        menu.exec(w->mapToGlobal(pos));
    });
}

QPushButton* TDialoogVenster::MaakKnop(QWidget* parent, const char* naam, const QString& tekst,
                                       const QRect& plaats) {
    auto* b = new QPushButton(tekst, parent);
    b->setObjectName(QString::fromLatin1(naam));
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setGeometry(plaats);
    return b;
}

QFrame* TDialoogVenster::MaakPanel(QWidget* parent, const char* naam, const QRect& plaats) {
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(naam));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setGeometry(plaats);
    return p;
}

void TDialoogVenster::keyPressEvent(QKeyEvent* event) {
    // Swallowing Return and Enter here stops QDialog from pressing a default button; every other
    // key, Escape included, still reaches QDialog, which rejects on Escape.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
