#pragma once
// The application with its general error handler: an error that a handler does not catch
// itself (file input/output, a conversion, the serial port) ends only the operation it came
// from, and its message is shown; the program goes on.

#include <QApplication>

class TToepassing : public QApplication {
    Q_OBJECT
public:
    TToepassing(int& argc, char** argv);

    bool notify(QObject* ontvanger, QEvent* gebeurtenis) override;
};
