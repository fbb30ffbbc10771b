/*
 * Routes every message box, choice question and file dialog through one place. Each function first
 * checks a test hook held in a function-local static, and when one is set it returns the hook's
 * answer without opening a window. Otherwise it builds the Qt dialog itself. Captions pass through
 * InTaal, so the three check captions arrive translated in a box and in a hook alike. Toon and
 * Kies block in exec(), Vraag returns at once and answers through a callback, and VraagBestand
 * gives an empty string for a cancelled dialog.
 */
#include "Berichten.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace berichten {
namespace {

// Function-local statics exist from first use whatever the order of static initialisation; an
// empty std::function means no hook is set.
BerichtHook& BerichtHookRef() {
    static BerichtHook hook;
    return hook;
}

BestandHook& BestandHookRef() {
    static BestandHook hook;
    return hook;
}

// The three captions of the program's own checks are constants that every window passes: they
// are put in the user's language here, where a box shows them.
QString InTaal(const QString& titel) {
    if (titel == kFoutmelding) return QCoreApplication::translate("Berichten", "Foutmelding!!!");
    if (titel == kFout) return QCoreApplication::translate("Berichten", "Fout!!");
    if (titel == kWaarschuwing) return QCoreApplication::translate("Berichten", "Waarschuwing!");
    return titel;
}

}  // namespace

QMessageBox::StandardButton Toon(QWidget* parent, const QString& tekst, const QString& titel,
                                 QMessageBox::StandardButtons knoppen, QMessageBox::Icon icoon) {
    if (BerichtHookRef()) return BerichtHookRef()({tekst, InTaal(titel), knoppen});
    QMessageBox box(icoon, InTaal(titel), tekst, knoppen, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton Kies(QWidget* parent, const QString& tekst, const QString& titel,
                                 const std::vector<Keuze>& keuzes) {
    QMessageBox::StandardButtons knoppen;
    // The union of all choices' buttons is what the box is built with and what a hook sees as
    // knoppen.
    for (const Keuze& k : keuzes) knoppen |= k.knop;
    if (BerichtHookRef()) return BerichtHookRef()({tekst, InTaal(titel), knoppen});
    QMessageBox box(QMessageBox::Question, InTaal(titel), tekst, knoppen, parent);
    // The buttons' own texts say what they do; the style's yes and no icons would not fit them.
    for (const Keuze& k : keuzes) {
        box.button(k.knop)->setText(k.tekst);
        box.button(k.knop)->setIcon(QIcon());
    }
    if (!keuzes.empty()) box.setDefaultButton(keuzes.front().knop);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void Vraag(QWidget* parent, const QString& tekst, const QString& titel,
           QMessageBox::StandardButtons knoppen, QMessageBox::StandardButton standaard,
           std::function<void(QMessageBox::StandardButton)> antwoord) {
    if (BerichtHookRef()) {
        // Answered at once, but handed over later, as the box would.
        const QMessageBox::StandardButton knop = BerichtHookRef()({tekst, InTaal(titel), knoppen});
        // Posted with zero delay and parent as context, so the callback runs from the event loop
        // after Vraag has returned, and is dropped when parent is destroyed first.
        QTimer::singleShot(0, parent, [knop, antwoord = std::move(antwoord)] { antwoord(knop); });
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Question, InTaal(titel), tekst, knoppen, parent);
    box->setDefaultButton(standaard);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QDialog::finished, parent, [box, antwoord = std::move(antwoord)](int) {
        QAbstractButton* geklikt = box->clickedButton();
        // Closed by Escape or the window's close button, no button was clicked, so the escape
        // button's role stands as the answer.
        if (geklikt == nullptr) geklikt = box->escapeButton();
        antwoord(box->standardButton(geklikt));
    });
    box->open();
}

void ToonFout(QWidget* parent, const QString& tekst) {
    QString titel = QGuiApplication::applicationDisplayName();
    if (titel.isEmpty()) titel = QCoreApplication::applicationName();
    Toon(parent, tekst, titel, QMessageBox::Ok, QMessageBox::Critical);
}

QString VraagBestand(QWidget* parent, const BestandsVraag& vraag) {
    if (BestandHookRef()) return BestandHookRef()(vraag);
    QFileDialog dialog(parent, vraag.titel);
    dialog.setNameFilter(vraag.filter);
    dialog.setAcceptMode(vraag.bewaren ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(vraag.bewaren ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!vraag.extensie.isEmpty()) dialog.setDefaultSuffix(vraag.extensie);
    // Without an initial folder the dialogs start in the current folder.
    const QFileInfo voorstel(vraag.voorstel);
    // A proposed folder opens as is. Otherwise a name with a slash opens its folder and preselects
    // the file: "data/kanalen.bin" opens data and selects kanalen.bin, while a bare name opens the
    // current folder.
    if (!vraag.voorstel.isEmpty() && voorstel.isDir()) {
        dialog.setDirectory(voorstel.absoluteFilePath());
    } else {
        dialog.setDirectory(vraag.voorstel.contains('/') ? voorstel.absolutePath()
                                                         : QDir::currentPath());
        if (!vraag.voorstel.isEmpty()) dialog.selectFile(voorstel.fileName());
    }
    // Cancel, or an accept without a chosen file, gives the empty answer that callers read as
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void ZetBerichtHook(BerichtHook hook) {
    BerichtHookRef() = std::move(hook);
}
void ZetBestandHook(BestandHook hook) {
    BestandHookRef() = std::move(hook);
}

}  // namespace berichten
