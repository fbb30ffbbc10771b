#pragma once
// What every secondary window has in common: created once and hidden, shown beside the main
// window without blocking it, no title-bar buttons, "&Terug" (also Escape) hides it, and a
// pop-up menu with the single entry "Help" that opens the help at the program-wide context.

#include <QDialog>

class QFrame;
class QPushButton;

class TDialoogVenster : public QDialog {
    Q_OBJECT
public:
    TDialoogVenster(const QString& caption, QWidget* parent = nullptr);

    // Gives w (and, through the window, its children that do not have their own) the
    // pop-up menu with "Help".
    void GeefHelpMenu(QWidget* w);
    // The same menu, whose "Help" opens the topic of this help context number instead.
    void GeefHelpMenu(QWidget* w, int context);

    // A button of the window's own: Enter never presses it, not even when it has the focus.
    static QPushButton* MaakKnop(QWidget* parent, const char* naam, const QString& tekst,
                                 const QRect& plaats);
    // A raised panel at the given place.
    static QFrame* MaakPanel(QWidget* parent, const char* naam, const QRect& plaats);

protected:
    // Enter presses no button; Escape presses "&Terug" (reject hides the window).
    void keyPressEvent(QKeyEvent* event) override;
};
