// Start-up: the application, the main window, then the six secondary windows, created
// hidden in their fixed order and opened from the main window's buttons and menu.
#include <QIcon>
#include <QPushButton>

#include "Algemeen.h"
#include "Batch.h"
#include "Export.h"
#include "Help.h"
#include "Kieslijst.h"
#include "Main.h"
#include "OntvangerInstellingen.h"
#include "PrintListing.h"
#include "Programmeer.h"
#include "Toepassing.h"
#include "ZenderInstellingen.h"

namespace {

// Shows a secondary window beside the main window; a visible one only comes to the front.
void Toon(QWidget* venster) {
    venster->show();
    venster->raise();
    venster->activateWindow();
}

}  // namespace

int main(int argc, char* argv[]) {
    TToepassing app(argc, argv);
    // The task-bar title. (Not the display name: X11 would append that to every caption.)
    QApplication::setApplicationName(QStringLiteral("Quorell Korvain 9 eeprom software"));
    InitHelpBestand();
    // The desktop matches the windows to the desktop entry by this id; every window shows the
    // program's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(KORVAIN_APP_ID));
    QIcon icoon;
    for (const int maat : {48, 128, 256}) {
        icoon.addFile(QStringLiteral(":/icoon/korvain9-%1.png").arg(maat), QSize(maat, maat));
    }
    QApplication::setWindowIcon(icoon);

    TForm1 hoofd;
    TForm2 batch;
    TForm3 algemeen;
    TForm4 zender;
    TForm5 ontvanger;
    TForm6 kieslijst;
    TForm7 programmeer;

    QObject::connect(hoofd.Button1, &QPushButton::clicked, &batch, [&] { Toon(&batch); });
    QObject::connect(hoofd.Button2, &QPushButton::clicked, &algemeen, [&] { Toon(&algemeen); });
    QObject::connect(hoofd.Button3, &QPushButton::clicked, &zender, [&] { Toon(&zender); });
    QObject::connect(hoofd.Button4, &QPushButton::clicked, &ontvanger, [&] { Toon(&ontvanger); });
    QObject::connect(hoofd.Button5, &QPushButton::clicked, &kieslijst, [&] { Toon(&kieslijst); });
    QObject::connect(hoofd.Korvain1, &QAction::triggered, &programmeer,
                     [&] { Toon(&programmeer); });
    QObject::connect(hoofd.Export1, &QAction::triggered, &hoofd,
                     [&] { listing::Export1Click(hoofd); });
    QObject::connect(hoofd.Print1, &QAction::triggered, &hoofd,
                     [&] { listing::StartPrinten(hoofd); });

    hoofd.show();
    return app.exec();
}
