#pragma once
// Keeps the program's windows as they were drawn on any desktop. A platform theme (qt6ct, KDE's)
// may set the application's font after start-up, and its own fonts per kind of widget; the
// fixed pixel layouts only fit in the program's narrow face, so every window of the program
// keeps that face, while Qt's own dialogs (files, printing, questions) follow the desktop.
// Besides: a window never opens larger than the screen's free area (a layout that can shrink
// is made smaller, a fixed layout that does not fit is shown in a scroll area), and a message
// box is wide enough to show its whole title.

#include <QFont>
#include <QObject>

class QMessageBox;
class QScrollArea;
class QWidget;

class TVensterWacht : public QObject {
    Q_OBJECT
public:
    // programma: the program's face; bureaublad: the desktop's, as the desktop set it.
    TVensterWacht(const QFont& programma, const QFont& bureaublad, QObject* parent = nullptr);

    // The desktop's font, as last set by the desktop.
    [[nodiscard]] const QFont& Bureaublad() const { return bureaublad_; }

    // Whether a window is one of Qt's own dialogs, or belongs to one (a list it opens).
    [[nodiscard]] static bool IsQtDialoog(const QWidget* venster);
    // The width a message box needs to show its title whole in the window manager's title bar,
    // its icon and buttons included (estimated from the desktop's title font).
    [[nodiscard]] static int TitelBreedte(const QWidget* box);
    // Places a window that is about to be shown within the screen's free area: a window larger
    // than that area is made smaller where its layout can follow, shows its contents in a
    // scroll area where it cannot (a fixed size, children at fixed places, a minimum larger than
    // the area), and is moved so that its title bar can be reached.
    static void BinnenScherm(QWidget* venster);
    // The scroll area that holds a window's contents since they did not fit; none while they
    // always did.
    [[nodiscard]] static QScrollArea* Schuifvlak(const QWidget* venster);
    // Makes a message box at least as wide as its title needs.
    static void TitelRuimte(QMessageBox* box);

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    static void ToonInSchuifvlak(QWidget* venster, const QSize& ruimte);
    void HerstelProgrammaFont();
    void RichtVensterIn(QWidget* venster) const;

    QFont programma_;
    QFont bureaublad_;
    bool herstelGepland_ = false;
};
