#pragma once
// Every message box and file question of the program goes through here, so that the
// wording and captions stay in one place and tests can answer them without a modal
// window waiting for a person.

#include <functional>
#include <vector>

#include <QMessageBox>
#include <QString>

class QWidget;

namespace berichten {

// Captions of the program's own checks. Pass them as they are: a box shows them in the user's
// language.
inline const QString kFoutmelding = QStringLiteral("Foutmelding!!!");
inline const QString kFout = QStringLiteral("Fout!!");
inline const QString kWaarschuwing = QStringLiteral("Waarschuwing!");

struct Bericht {
    QString tekst;
    QString titel;
    QMessageBox::StandardButtons knoppen;
};

// Shows a message box and answers the button that closed it.
QMessageBox::StandardButton Toon(QWidget* parent, const QString& tekst, const QString& titel,
                                 QMessageBox::StandardButtons knoppen = QMessageBox::Ok,
                                 QMessageBox::Icon icoon = QMessageBox::Warning);

// A question whose buttons carry their own texts (the button's role stays: Cancel and Escape
// answer Cancel). Answers the button that closed it; a test's hook sees the buttons as
// knoppen.
struct Keuze {
    QMessageBox::StandardButton knop;
    QString tekst;
};
QMessageBox::StandardButton Kies(QWidget* parent, const QString& tekst, const QString& titel,
                                 const std::vector<Keuze>& keuzes);

// Asks without waiting for the answer: the box shows over `parent` and everything else goes on
// meanwhile (a transfer keeps its pace). `antwoord` gets the button that closed it (the escape
// button when the box was closed otherwise), from the event loop, unless `parent` is gone by
// then. `standaard` is the button Enter presses.
void Vraag(QWidget* parent, const QString& tekst, const QString& titel,
           QMessageBox::StandardButtons knoppen, QMessageBox::StandardButton standaard,
           std::function<void(QMessageBox::StandardButton)> antwoord);

// The general error handler: shows the message of an error the program does not check
// itself (file input/output, conversions, the serial port) under the application's title.
void ToonFout(QWidget* parent, const QString& tekst);

// File questions; an empty answer means the user cancelled.
struct BestandsVraag {
    QString titel;
    QString voorstel;  // proposed file name or folder
    QString filter;    // Qt filter, e.g. "Binaire bestanden (*.bin)"
    QString extensie;  // default extension appended to a name typed without one
    bool bewaren = false;
};
QString VraagBestand(QWidget* parent, const BestandsVraag& vraag);

// For tests: replace the boxes and file dialogs. Pass empty functions to restore them.
using BerichtHook = std::function<QMessageBox::StandardButton(const Bericht&)>;
using BestandHook = std::function<QString(const BestandsVraag&)>;
void ZetBerichtHook(BerichtHook hook);
void ZetBestandHook(BestandHook hook);

}  // namespace berichten
