/*
 * Finds, loads and shows the help file through one shared state: the folders to search, the single
 * viewer window and an optional replacement for the warning box. HelpMappen builds the search
 * order, and HelpBestand takes the first folder that holds the file. ToonHelp and ToonHelpInhoud
 * load the file and hand it to the viewer, which is reused while it is open. A file that cannot be
 * found or read is reported through Meld, and no viewer is shown.
 */
#include "Help.h"

#include <optional>
#include <utility>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

#include "HelpBestand.h"
#include "HelpViewer.h"

#ifndef KORVAIN_HELP_DATAMAP_RELATIEF
#error "KORVAIN_HELP_DATAMAP_RELATIEF must be set by the build (the data folder from bin)"
#endif

namespace {

struct THelpStaat {
    std::optional<QString> startMap;    // the folder the program started in
    std::optional<QStringList> mappen;  // an explicit list of folders instead
    QPointer<THelpViewer> viewer;
    // When set, receives failure messages instead of a warning box being shown.
    HelpMeldingFunctie melding;
};

THelpStaat& Staat() {
    static THelpStaat staat;
    return staat;
}

void Meld(const QString& tekst) {
    if (Staat().melding) {
        Staat().melding(tekst);
    } else {
        QMessageBox::warning(QApplication::activeWindow(),
                             QCoreApplication::translate("Help", "Waarschuwing!"), tekst);
    }
}

// Reads the help file, or tells the user why there is none.
std::optional<THelpBestand> LaadHelpBestand() {
    const QString pad = HelpBestand();
    if (pad.isEmpty()) {
        Meld(QCoreApplication::translate("Help",
                                         "Het helpbestand %1 is niet gevonden.\nGezocht in:\n%2")
                 .arg(kHelpBestandNaam, HelpMappen().join(QLatin1Char('\n'))));
        return std::nullopt;
    }
    std::optional<THelpBestand> bestand = THelpBestand::Lees(pad);
    if (!bestand) {
        Meld(QCoreApplication::translate("Help", "Het helpbestand %1 kan niet worden gelezen.")
                 .arg(QDir::toNativeSeparators(pad)));
    }
    return bestand;
}

void Toon(THelpBestand bestand, const QString& sleutel, const QString& opmerking) {
    QPointer<THelpViewer>& viewer = Staat().viewer;
    // The viewer deletes itself on close, so the QPointer turns null and the next call makes a new
    // one.
    if (viewer.isNull()) {
        viewer = new THelpViewer;
        viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    viewer->Toon(std::move(bestand), sleutel, opmerking);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

}  // namespace

void InitHelpBestand() {
    Staat().startMap = QDir::currentPath();
    // Clears an explicit list, so the search from the start folder applies again.
    Staat().mappen.reset();
}

void InitHelpBestand(const QStringList& mappen) {
    // An explicit list replaces the whole search order; a recorded start folder is kept but not
    // used while the list is set.
    Staat().mappen = mappen;
}

QStringList HelpMappen() {
    if (Staat().mappen) {
        return *Staat().mappen;
    }
    // Without a recorded start folder the current folder stands in for it.
    QStringList mappen{Staat().startMap.value_or(QDir::currentPath())};
    if (QCoreApplication::instance() != nullptr) {
        // The installed data folder is found from the program's own folder, so that an
        // installed tree works wherever it was put (/usr, /usr/local, an unpacked package).
        const QDir programmaMap(QCoreApplication::applicationDirPath());
        mappen.append(
            QDir::cleanPath(programmaMap.filePath(QStringLiteral(KORVAIN_HELP_DATAMAP_RELATIEF))));
        mappen.append(programmaMap.path());
    }
    // When the program starts in its own folder, the start folder and the program folder are the
    // same string; only the first is kept.
    mappen.removeDuplicates();
    return mappen;
}

QString HelpBestand() {
    for (const QString& map : HelpMappen()) {
        const QFileInfo info(QDir(map), kHelpBestandNaam);
        if (info.isFile()) {
            return info.absoluteFilePath();
        }
    }
    return QString();
}

void ToonHelp(int context) {
    std::optional<THelpBestand> bestand = LaadHelpBestand();
    if (!bestand) {
        return;
    }
    // Zero or a negative context opens the contents; an unknown context opens the contents with a
    // note naming it.
    if (context <= 0) {
        Toon(std::move(*bestand), THelpBestand::kInhoud, QString());
        return;
    }
    const QString sleutel = QString::number(context);
    if (bestand->Onderwerp(sleutel) == nullptr) {
        Toon(std::move(*bestand), THelpBestand::kInhoud,
             QCoreApplication::translate(
                 "Help", "Er is geen helponderwerp voor context %1; hieronder staat de inhoud.")
                 .arg(context));
        return;
    }
    Toon(std::move(*bestand), sleutel, QString());
}

void ToonHelpInhoud() {
    if (std::optional<THelpBestand> bestand = LaadHelpBestand()) {
        Toon(std::move(*bestand), THelpBestand::kInhoud, QString());
    }
}

void SluitHelp() {
    if (THelpViewer* viewer = Staat().viewer.data()) {
        viewer->close();
    }
}

THelpViewer* HuidigeHelpViewer() {
    return Staat().viewer.data();
}

HelpMeldingFunctie ZetHelpMeldingFunctie(HelpMeldingFunctie melding) {
    // Returns the previous function, so a caller can restore it afterwards.
    return std::exchange(Staat().melding, std::move(melding));
}
