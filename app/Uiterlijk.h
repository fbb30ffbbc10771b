#pragma once
// How the program looks on a Linux desktop: one narrow 8-point sans serif for every window,
// so that the texts fit the fixed widths of the grid columns and the dialogs' controls, and
// Qt's own dialogs (files, printing, questions) in Dutch like the rest of the program.

#include <QFont>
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

    // The program's style (narrow drop-down buttons), face and translations for the whole
    // application, before any window is made.
    static void RichtIn(QApplication& app);
};
