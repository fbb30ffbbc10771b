#pragma once
// The editor needs a graphical session. Without a usable display Qt ends the start-up in its
// own English fatal message and an abort (a core dump); instead the user reads one line, in the
// user's language, that names the command-line tool, and the program exits with 1. Qt's other
// messages of the start-up are held back until the application stands, and then passed on as they
// came.

#include <QString>
#include <QtGlobal>

class TStartWacht {
public:
    // From here until Klaar(): a start-up that Qt cannot complete ends as described above.
    TStartWacht();
    ~TStartWacht();
    TStartWacht(const TStartWacht&) = delete;
    TStartWacht& operator=(const TStartWacht&) = delete;

    // The application stands: Qt's own message handling again, with the held-back messages.
    void Klaar();

    // The line printed when there is no display.
    [[nodiscard]] static QString Melding();

private:
    QtMessageHandler vorige_ = nullptr;
    bool actief_ = false;
};
