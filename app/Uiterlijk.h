#pragma once
// How the program looks on a Linux desktop: one narrow 8-point sans serif for every window of
// the program, so that the texts fit the fixed widths of the grid columns and the dialogs'
// controls, also after a platform theme sets fonts of its own; Qt's own dialogs (files,
// printing, questions) in the desktop's font, and in Dutch like the rest of the program.

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QApplication;
class QCoreApplication;

class TUiterlijk {
public:
    // The faces tried in this order: narrow sans serifs with the metrics the layouts were
    // drawn for, then a condensed one that is a little wider.
    [[nodiscard]] static QStringList Voorkeur();
    // The first family of Voorkeur() among the installed ones; empty when none is there.
    [[nodiscard]] static QString KiesFamilie(const QStringList& geinstalleerd);
    // The program's face: the chosen family at 8 points. Without any of the preferred
    // families, the desktop's sans serif asked for in its condensed width.
    [[nodiscard]] static QFont Lettertype();

    // Installs Qt's Dutch translations from Qt's translations folder. False when they are
    // not installed: Qt's dialogs then keep their English texts.
    static bool LaadQtVertaling(QCoreApplication& app);

    // A PNG picture read as PNG: Qt's general way of reading a picture first loads every
    // image plugin to ask whether it can read it, which costs start-up time and memory. A null
    // pixmap when it cannot be read.
    [[nodiscard]] static QPixmap LeesPng(const QString& pad);

    // The desktop's font, which Qt's own dialogs show: what the platform theme last set for
    // the application. Before RichtIn, the application's font.
    [[nodiscard]] static QFont Bureaublad();

    // The program's style (narrow drop-down buttons), face and translations for the whole
    // application, before any window is made; from then on its windows keep the face and stay
    // within the screen (see TVensterWacht).
    static void RichtIn(QApplication& app);
};
