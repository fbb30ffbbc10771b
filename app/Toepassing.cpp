/*
 * Runs every event delivery inside a try block. An exception thrown from a handler then becomes an
 * error message over the active window instead of ending the program.
 */
#include "Toepassing.h"

#include <exception>
#include <new>

#include "Berichten.h"

TToepassing::TToepassing(int& argc, char** argv) : QApplication(argc, argv) {}

bool TToepassing::notify(QObject* ontvanger, QEvent* gebeurtenis) {
    try {
        return QApplication::notify(ontvanger, gebeurtenis);
    } catch (const std::bad_alloc&) {
        berichten::ToonFout(activeWindow(),
                            QCoreApplication::translate(
                                "Toepassing", "Te weinig geheugen: de handeling is afgebroken."));
    } catch (const std::exception& e) {
        berichten::ToonFout(activeWindow(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        berichten::ToonFout(activeWindow(),
                            QCoreApplication::translate("Toepassing", "Onbekende fout"));
    }
    // Reached only after a caught exception; the event counts as not handled.
    return false;
}
