/*
 * Installs a message handler for the start-up. Houd keeps each Qt message, with its context, in a
 * list shared under a mutex; a fatal message instead prints Melding to standard error and ends the
 * process with 1. Klaar, called directly or by the destructor, restores the previous handler and
 * then replays the kept messages in the order they came.
 */
#include "StartWacht.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <vector>

#include "Vertaling.h"

namespace {

// The context's strings are copied so that the replay rests on this copy and not on the pointers
// of the original call.
struct Bewaard {
    QtMsgType soort;
    QString tekst;
    QByteArray bestand, functie, categorie;
    int regel;
};

std::mutex gSlot;
std::vector<Bewaard> gBewaard;

void Houd(QtMsgType soort, const QMessageLogContext& context, const QString& tekst) {
    if (soort == QtFatalMsg) {
        // Qt could not start its window system; nothing of the program exists yet.
        const QByteArray regel = TStartWacht::Melding().toLocal8Bit() + '\n';
        (void)!::write(STDERR_FILENO, regel.constData(), static_cast<size_t>(regel.size()));
        ::_exit(1);
    }
    const std::lock_guard<std::mutex> slot(gSlot);
    gBewaard.push_back(
        {soort, tekst, context.file, context.function, context.category, context.line});
}

}  // namespace

TStartWacht::TStartWacht() : vorige_(qInstallMessageHandler(Houd)), actief_(true) {}

TStartWacht::~TStartWacht() {
    Klaar();
}

void TStartWacht::Klaar() {
    // A second call, such as the destructor after an explicit Klaar, does nothing.
    if (!actief_) return;
    actief_ = false;
    // Restored before the replay, so qt_message_output hands the held messages to the previous
    // handler instead of back into the list.
    qInstallMessageHandler(vorige_);
    std::vector<Bewaard> bewaard;
    {
        const std::lock_guard<std::mutex> slot(gSlot);
        // Swapped out under the lock and replayed outside it, so that the lock is not held while
        // the messages are output.
        bewaard.swap(gBewaard);
    }
    for (const Bewaard& b : bewaard) {
        const QMessageLogContext context(b.bestand.constData(), b.regel, b.functie.constData(),
                                         b.categorie.constData());
        qt_message_output(b.soort, context, b.tekst);
    }
}

QString TStartWacht::Melding() {
    // Qt has not started: the text comes from the catalogue the start-up loaded before it.
    return QString::fromStdString(vertaling::Vertaal(
        "StartWacht",
        "korvain9: dit programma voor het bureaublad heeft een grafische sessie nodig en vindt "
        "geen beeldscherm; gebruik korvain9-cli op de opdrachtregel (korvain9-cli --help)."));
}
