#include "DialoogVenster.h"

#include <QKeyEvent>
#include <QMenu>

#include "Main.h"

TDialoogVenster::TDialoogVenster(const QString& caption, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Closing the main window ends the program, whatever dialog is still shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    GeefHelpMenu(this);
}

void TDialoogVenster::GeefHelpMenu(QWidget* w) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this, [w](const QPoint& pos) {
        QMenu menu;
        menu.addAction(QStringLiteral("Help"), [] { TForm1::ShowHelp(); });
        menu.exec(w->mapToGlobal(pos));
    });
}

void TDialoogVenster::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
