/*
 * Turns captions into screen-reader names and sets names and tab order by hand. AlsNaam strips a
 * caption to its name. NoemNaarLabels gives that name to each labelled field that has none yet.
 */
#include "Toegankelijkheid.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

namespace toegankelijkheid {

QString AlsNaam(const QString& caption) {
    QString naam;
    naam.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            // "&&" is a literal ampersand; a single one marks the mnemonic.
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
                naam += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        naam += caption.at(i);
    }
    // Trimmed before the colons are chopped, so "Naam: " loses its colon; trimmed again after, so
    // "Naam :" loses the blank before it.
    naam = naam.trimmed();
    while (naam.endsWith(QLatin1Char(':'))) naam.chop(1);
    return naam.trimmed();
}

void NoemNaarLabels(QWidget* venster) {
    for (const QLabel* label : venster->findChildren<QLabel*>()) {
        QWidget* veld = label->buddy();
        if (veld == nullptr || !veld->accessibleName().isEmpty()) continue;
        const QString naam = AlsNaam(label->text());
        if (!naam.isEmpty()) veld->setAccessibleName(naam);
    }
}

void Noem(QWidget* w, const QString& naam) {
    w->setAccessibleName(naam);
    if (qobject_cast<QComboBox*>(w) != nullptr) w->setAccessibleDescription(naam);
}

void ZetTabVolgorde(std::initializer_list<QWidget*> volgorde) {
    QWidget* vorige = nullptr;
    for (QWidget* w : volgorde) {
        // The first widget has no predecessor, so a list of one widget changes nothing.
        if (vorige != nullptr) QWidget::setTabOrder(vorige, w);
        vorige = w;
    }
}

}  // namespace toegankelijkheid
