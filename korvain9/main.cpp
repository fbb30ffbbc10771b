// Start-up: the application, the main window, then the six secondary windows and the
// workshop's windows, created hidden in their fixed order and opened from the main window's
// buttons and menus.
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <QIcon>
#include <QPushButton>
#include <QTimer>

#include "Algemeen.h"
#include "Batch.h"
#include "Berichten.h"
#include "Export.h"
#include "Help.h"
#include "Kieslijst.h"
#include "LogboekVenster.h"
#include "Main.h"
#include "Onderbreking.h"
#include "OntvangerInstellingen.h"
#include "PoortenVenster.h"
#include "PrintListing.h"
#include "Programmeer.h"
#include "StartWacht.h"
#include "Taal.h"
#include "Toepassing.h"
#include "Uiterlijk.h"
#include "Verschillen.h"
#include "VersieBron.h"
#include "Vertaling.h"
#include "VlootVenster.h"
#include "ZenderInstellingen.h"
#include "ZonderAfbreken.h"

namespace {

// Shows a secondary window beside the main window; a visible one only comes to the front.
void Toon(QWidget* venster) {
    venster->show();
    venster->raise();
    venster->activateWindow();
}

// "--help" and "--version" are answered on standard output before anything of Qt starts, so
// that they work without a display too. The editor has no options of its own; any other
// argument goes to Qt as before. Answers the exit status, or -1 to start the editor.
int BeantwoordVraag(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            const std::string gebruik = vertaling::Vertaal(
                "Korvain9Start",
                "Gebruik: korvain9 (zonder opties; voor de opdrachtregel: korvain9-cli --help)");
            std::printf("%s\n", gebruik.c_str());
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "--versie") == 0) {
            std::printf("korvain9 %s\n", VersieTekstVanProgramma().toLocal8Bit().constData());
            return 0;
        }
    }
    return -1;
}

}  // namespace

int Editor(int argc, char* argv[]) {
    // The language first: the answers to "--help", the line without a display and every window
    // are in it.
    if (const std::string meldingen = taal::Start(); !meldingen.empty())
        std::fputs(meldingen.c_str(), stderr);
    if (const int code = BeantwoordVraag(argc, argv); code >= 0) return code;
    // Without a display: one line and exit 1, not Qt's abort.
    TStartWacht startWacht;
    TToepassing app(argc, argv);
    startWacht.Klaar();
    taal::InstalleerIn(app);
    // The task-bar title. (Not the display name: X11 would append that to every caption.)
    QApplication::setApplicationName(QStringLiteral("Quorell Korvain 9 eeprom software"));
    TUiterlijk::RichtIn(app);
    InitHelpBestand();
    // The desktop matches the windows to the desktop entry by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(KORVAIN_APP_ID));

    // The main window goes to the screen first, and the other windows are made while the
    // window system maps it; nothing reaches a window before the event loop runs.
    TForm1 hoofd;
    hoofd.show();
    TForm2 batch;
    TForm3 algemeen;
    TForm4 zender;
    TForm5 ontvanger;
    TForm6 kieslijst;
    TForm7 programmeer;
    TVerschillen verschillen(&hoofd);
    TLogboekVenster logboekVenster(&hoofd);
    // Over the read/program window, which stays on top: its link "Diagnose..." opens this one,
    // and a radio is tried with that window's password.
    TPoortenVenster poortenVenster(&programmeer, [&programmeer] { return programmeer.Paswoord(); });
    // The fleet's plan may be the image open in the editor, as it stands.
    TVlootVenster vlootVenster(&hoofd, [&hoofd](bool starten) -> std::optional<TVlootHuidigImage> {
        if (!hoofd.Vergelijk1->isEnabled()) return std::nullopt;
        // A run takes the image with the edit still open in the grid, as every command does.
        if (starten && !hoofd.BevestigOpenEditor()) {
            TVlootHuidigImage geweigerd;
            geweigerd.geweigerd = true;
            return geweigerd;
        }
        // Named as what it is: the editor's image with its edits, not the file it came from.
        // The name is recorded in the ledger and the fleet's report, which read the same in
        // every language: not through the catalogue.
        const QString naam = HuidigBestand.isEmpty()
                                 ? QStringLiteral("huidig image")
                                 : QStringLiteral("huidig image (%1)").arg(HuidigBestand);
        const QString weergave =
            HuidigBestand.isEmpty()
                ? QCoreApplication::translate("Korvain9Start", "huidig image")
                : QCoreApplication::translate("Korvain9Start", "huidig image (%1)")
                      .arg(HuidigBestand);
        return TVlootHuidigImage{EEprom, ImageSoort, naam.toStdString(), weergave.toStdString()};
    });
    // Logout, shutdown, kill, a closed terminal or Ctrl+C: a transfer still running ends with
    // its closing bytes (every radio of a fleet run too: the fleet window waits for them as it
    // goes), then the program quits (and dies by the signal, in main).
    TOnderbreking onderbreking([&programmeer, &vlootVenster](int) {
        programmeer.BeeindigOverdracht();
        vlootVenster.Stop();
        QCoreApplication::exit(0);
    });
    // Afsluiten or the main window's close while a transfer runs asks first; Yes ends the
    // transfer as a signal does, then the program.
    // A fleet run going on asks the same way; Yes stops every radio cleanly first.
    hoofd.ZetAfsluitControle([&programmeer, &vlootVenster, &hoofd] {
        return programmeer.MagAfsluiten([&hoofd] { hoofd.close(); }) &&
               vlootVenster.MagAfsluiten([&hoofd] { hoofd.close(); });
    });

    // Every command that reads the image or the grid first commits an open grid editor, as if
    // the user had left it; an editor that refuses its text keeps the command from running.
    const auto opdracht = [&hoofd](std::function<void()> uitvoeren) {
        return hoofd.NaBevestigen(std::move(uitvoeren));
    };
    QObject::connect(hoofd.Button1, &QPushButton::clicked, &batch, opdracht([&] { Toon(&batch); }));
    QObject::connect(hoofd.Button2, &QPushButton::clicked, &algemeen,
                     opdracht([&] { Toon(&algemeen); }));
    QObject::connect(hoofd.Button3, &QPushButton::clicked, &zender,
                     opdracht([&] { Toon(&zender); }));
    QObject::connect(hoofd.Button4, &QPushButton::clicked, &ontvanger,
                     opdracht([&] { Toon(&ontvanger); }));
    QObject::connect(hoofd.Button5, &QPushButton::clicked, &kieslijst,
                     opdracht([&] { Toon(&kieslijst); }));
    QObject::connect(hoofd.Korvain1, &QAction::triggered, &programmeer,
                     opdracht([&] { Toon(&programmeer); }));
    QObject::connect(hoofd.Vergelijk1, &QAction::triggered, &verschillen,
                     opdracht([&] { verschillen.VergelijkMet(); }));
    QObject::connect(hoofd.Vloot1, &QAction::triggered, &vlootVenster,
                     opdracht([&] { vlootVenster.Toon(); }));
    QObject::connect(hoofd.Logboek1, &QAction::triggered, &logboekVenster,
                     [&] { logboekVenster.Toon(); });
    QObject::connect(&vlootVenster, &TVlootVenster::Vastgelegd, &logboekVenster,
                     &TLogboekVenster::Vernieuw);
    QObject::connect(&programmeer, &TForm7::Vastgelegd, &logboekVenster,
                     &TLogboekVenster::Vernieuw);
    QObject::connect(hoofd.Poorten1, &QAction::triggered, &poortenVenster,
                     [&] { poortenVenster.Toon(); });
    QObject::connect(&programmeer, &TForm7::DiagnoseGevraagd, &poortenVenster,
                     &TPoortenVenster::ToonPoort);
    // A backup chosen in the ledger opens as "&Open" opens a file, or is compared as
    // "&Vergelijk met..." compares one.
    const auto openReservekopie = [&](const QString& pad) {
        opdracht([&, pad] { hoofd.OpenBestand(pad); })();
    };
    QObject::connect(&logboekVenster, &TLogboekVenster::OpenReservekopie, &hoofd, openReservekopie);
    QObject::connect(&vlootVenster, &TVlootVenster::OpenReservekopie, &hoofd, openReservekopie);
    const auto vergelijkReservekopie = [&](QWidget* venster) {
        return [&, venster](const QString& pad) {
            opdracht([&, venster, pad] {
                if (!hoofd.Vergelijk1->isEnabled()) {
                    berichten::ToonFout(
                        venster,
                        QCoreApplication::translate(
                            "Korvain9Start", "Er is geen image geopend om mee te vergelijken."));
                    return;
                }
                verschillen.VergelijkMetBestand(pad);
            })();
        };
    };
    QObject::connect(&logboekVenster, &TLogboekVenster::VergelijkReservekopie, &verschillen,
                     vergelijkReservekopie(&logboekVenster));
    QObject::connect(&vlootVenster, &TVlootVenster::VergelijkReservekopie, &verschillen,
                     vergelijkReservekopie(&vlootVenster));
    QObject::connect(hoofd.Export1, &QAction::triggered, &hoofd,
                     opdracht([&] { listing::Export1Click(hoofd); }));
    QObject::connect(hoofd.Print1, &QAction::triggered, &hoofd,
                     opdracht([&] { listing::StartPrinten(hoofd); }));

    // Every window shows the program's icon. Its three pictures are read and handed to the
    // window system once the main window is up, not before: that is start-up time.
    QTimer::singleShot(0, &app, [] {
        QIcon icoon;
        for (const int maat : {48, 128, 256}) {
            icoon.addPixmap(
                TUiterlijk::LeesPng(QStringLiteral(":/icoon/korvain9-%1.png").arg(maat)));
        }
        QApplication::setWindowIcon(icoon);
    });
    const int code = app.exec();
    // However the program ends (Afsluiten, the window's close, a signal), edits are kept as
    // before "&Open"; no message box waits for a user now.
    hoofd.BewaarWerkKopie(TForm1::FoutMelding::Foutuitvoer);
    return code;
}

// Whatever escapes start-up or the event loop ends the program with a message, never an abort
// (an error inside an event handler ends only that operation: TToepassing).
int main(int argc, char** argv) {
    const int code = eeprom::ZonderAfbreken(
        "korvain9", VERTAALBAAR("ZonderAfbreken", "het programma is gestopt"),
        [&] { return Editor(argc, argv); });
    // Every window is gone and the port closed: a signal that ended the program ends it now.
    if (const int signaal = TOnderbreking::Ontvangen()) TOnderbreking::SterfDoor(signaal);
    return code;
}
