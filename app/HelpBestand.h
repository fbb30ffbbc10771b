#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

// One topic of the help file: its key ("inhoud" or a context number), title and text lines.
struct THelpOnderwerp {
    QString Sleutel;
    QString Titel;
    QStringList Regels;
};

// The program's help file, a plain UTF-8 text:
//   # comment
//   [inhoud] Inhoud          a topic: key in brackets, then its title
//   text line                text of the topic; an empty line starts a new paragraph,
//   - item                   a line starting with "- " is a bullet,
//   zie {30}                 {30} links to topic 30, shown with that topic's title.
class THelpBestand {
public:
    static inline const QString kInhoud = QStringLiteral("inhoud");

    [[nodiscard]] static THelpBestand Ontleed(const QString& tekst);
    // The parsed file, or nothing when it cannot be opened.
    [[nodiscard]] static std::optional<THelpBestand> Lees(const QString& pad);

    [[nodiscard]] const THelpOnderwerp* Onderwerp(const QString& sleutel) const;
    [[nodiscard]] QStringList Sleutels() const;
    // The keys that a topic's text refers to with {key}, in order of appearance.
    [[nodiscard]] static QStringList Verwijzingen(const THelpOnderwerp& onderwerp);
    // The topic as HTML for the viewer, with an optional note above the text.
    [[nodiscard]] QString AlsHtml(const THelpOnderwerp& onderwerp,
                                  const QString& opmerking = QString()) const;

private:
    QList<THelpOnderwerp> onderwerpen_;
};
