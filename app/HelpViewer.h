#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "HelpBestand.h"

class QPushButton;
class QTextBrowser;
class QUrl;

// The help viewer: a window beside the program that shows one topic of the help file at a time,
// follows the links between topics and goes back to the contents or the previous topic. It takes
// the place of the platform help viewer that the help calls were written for.
class THelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit THelpViewer(QWidget* parent = nullptr);

    // Shows the topic with this key from the given file, with an optional note above it; a key
    // the file does not have shows its contents.
    void Toon(THelpBestand bestand, const QString& sleutel, const QString& opmerking = QString());

    [[nodiscard]] QString HuidigOnderwerp() const { return huidig_; }
    [[nodiscard]] QTextBrowser* Browser() const { return browser_; }

private:
    void ToonOnderwerp(const QString& sleutel, const QString& opmerking, bool onthoud);
    void OpenKoppeling(const QUrl& url);
    void GaTerug();

    THelpBestand bestand_;
    QString huidig_;
    QStringList vorige_;
    QTextBrowser* browser_;
    QPushButton* inhoudKnop_;
    QPushButton* terugKnop_;
};
