/*
 * Splits the help text into keyed topics, finds a topic by its key and renders one topic as HTML
 * for the viewer. Ontleed reads the text line by line: a line starting with '#' is dropped, a
 * "[key] title" line opens a topic, and any other line goes to the topic opened last; afterwards
 * the blank lines at the start and end of each topic are removed. Lees opens a file, decodes it as
 * UTF-8 and passes the text to Ontleed. Keys are lowercased both when headings are parsed and when
 * {key} references are read, so AlsHtml and Verwijzingen match references written in any case.
 */
#include "HelpBestand.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// A heading is "[", a key of any characters but "]", then "]", optional spaces and the rest as
// title. "[Inhoud] Inhoud" gives key "Inhoud" and title "Inhoud"; "[30]" gives key "30" with an
// empty title. The pattern is built once, on the first call.
const QRegularExpression& KopPatroon() {
    static const QRegularExpression patroon(QStringLiteral(R"(^\[([^\]]+)\]\s*(.*)$)"));
    return patroon;
}

// A reference has only letters and digits between the braces. "{30}" captures "30", while "{3 0}"
// and "{}" are not references and stay plain text.
const QRegularExpression& VerwijzingPatroon() {
    static const QRegularExpression patroon(QStringLiteral(R"(\{([A-Za-z0-9]+)\})"));
    return patroon;
}

}  // namespace

THelpBestand THelpBestand::Ontleed(const QString& tekst) {
    THelpBestand bestand;
    // Index of the topic the text lines belong to; -1 before the first heading and under a
    // repeated key (the first topic with a key counts).
    qsizetype huidig = -1;
    // Splitting on "\n" and then chopping a trailing "\r" makes text with CRLF line ends parse
    // like text with LF.
    const QStringList regels = tekst.split(QLatin1Char('\n'));
    for (QString regel : regels) {
        if (regel.endsWith(QLatin1Char('\r'))) {
            regel.chop(1);
        }
        // Only a '#' in the very first column marks a comment; an indented '#' line is text.
        if (regel.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QRegularExpressionMatch kop = KopPatroon().match(regel);
        if (kop.hasMatch()) {
            // "[ Inhoud ]" and "[inhoud]" both give the key "inhoud".
            const QString sleutel = kop.captured(1).trimmed().toLower();
            // A repeated key keeps the first topic. huidig becomes -1, so the lines under the
            // second heading are dropped until the next new heading.
            if (bestand.Onderwerp(sleutel) != nullptr) {
                huidig = -1;
            } else {
                bestand.onderwerpen_.append({sleutel, kop.captured(2).trimmed(), {}});
                huidig = bestand.onderwerpen_.size() - 1;
            }
            continue;
        }
        // Lines before the first heading belong to no topic and are dropped.
        if (huidig >= 0) {
            // Each line is trimmed. An indented "  - item" still counts as a bullet in AlsHtml,
            // and a line of spaces becomes an empty line, which is a paragraph break.
            bestand.onderwerpen_[huidig].Regels.append(regel.trimmed());
        }
    }
    // Empty lines at either end of a topic are removed; empty lines inside it stay as paragraph
    // breaks.
    for (THelpOnderwerp& onderwerp : bestand.onderwerpen_) {
        while (!onderwerp.Regels.isEmpty() && onderwerp.Regels.last().isEmpty()) {
            onderwerp.Regels.removeLast();
        }
        while (!onderwerp.Regels.isEmpty() && onderwerp.Regels.first().isEmpty()) {
            onderwerp.Regels.removeFirst();
        }
    }
    return bestand;
}

std::optional<THelpBestand> THelpBestand::Lees(const QString& pad) {
    QFile bestand(pad);
    // A file that cannot be opened gives nothing. An empty file opens and gives a THelpBestand
    // without topics.
    if (!bestand.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return std::nullopt;
    }
    return Ontleed(QString::fromUtf8(bestand.readAll()));
}

// Linear search with an exact comparison. Stored keys are lowercase, so a key with capitals never
// matches; nullptr when no topic has the key.
const THelpOnderwerp* THelpBestand::Onderwerp(const QString& sleutel) const {
    for (const THelpOnderwerp& onderwerp : onderwerpen_) {
        if (onderwerp.Sleutel == sleutel) {
            return &onderwerp;
        }
    }
    return nullptr;
}

QStringList THelpBestand::Sleutels() const {
    QStringList sleutels;
    for (const THelpOnderwerp& onderwerp : onderwerpen_) {
        sleutels.append(onderwerp.Sleutel);
    }
    return sleutels;
}

// Every match counts, including keys without a topic and repeated keys: "zie {30} en {30}" gives
// "30", "30".
QStringList THelpBestand::Verwijzingen(const THelpOnderwerp& onderwerp) {
    QStringList sleutels;
    for (const QString& regel : onderwerp.Regels) {
        auto treffers = VerwijzingPatroon().globalMatch(regel);
        while (treffers.hasNext()) {
            sleutels.append(treffers.next().captured(1).toLower());
        }
    }
    return sleutels;
}

QString THelpBestand::AlsHtml(const THelpOnderwerp& onderwerp, const QString& opmerking) const {
    // Escapes a line and turns its {key} references into links named after their topic; a
    // reference to a topic that does not exist stays as it was written.
    const auto regelHtml = [this](const QString& regel) {
        QString html;
        // vanaf is where the text after the previous reference begins. The text between references
        // is escaped as written.
        qsizetype vanaf = 0;
        auto treffers = VerwijzingPatroon().globalMatch(regel);
        while (treffers.hasNext()) {
            const QRegularExpressionMatch treffer = treffers.next();
            html += regel.mid(vanaf, treffer.capturedStart() - vanaf).toHtmlEscaped();
            const QString sleutel = treffer.captured(1).toLower();
            if (const THelpOnderwerp* doel = Onderwerp(sleutel)) {
                // The href "onderwerp:<key>" is the form THelpViewer::OpenKoppeling follows. The
                // link text is the target topic's title, not the key.
                html += QStringLiteral("<a href=\"onderwerp:%1\">%2</a>")
                            .arg(sleutel, doel->Titel.toHtmlEscaped());
            } else {
                // captured(0) is the whole "{99}", braces included.
                html += treffer.captured(0).toHtmlEscaped();
            }
            vanaf = treffer.capturedEnd();
        }
        return html + regel.mid(vanaf).toHtmlEscaped();
    };

    QString html = QStringLiteral("<h2>%1</h2>").arg(onderwerp.Titel.toHtmlEscaped());
    if (!opmerking.isEmpty()) {
        html += QStringLiteral("<p><i>%1</i></p>").arg(opmerking.toHtmlEscaped());
    }
    // Consecutive text lines are collected and joined with spaces into one paragraph; a bullet or
    // an empty line ends it.
    QStringList alinea;
    bool inLijst = false;
    const auto sluitAlinea = [&] {
        if (!alinea.isEmpty()) {
            html += QStringLiteral("<p>%1</p>").arg(alinea.join(QLatin1Char(' ')));
            alinea.clear();
        }
    };
    const auto sluitLijst = [&] {
        if (inLijst) {
            html += QStringLiteral("</ul>");
            inLijst = false;
        }
    };
    // Traced: the lines "a", "b", "- x", "c" give <p>a b</p><ul><li>x</li></ul><p>c</p>. An empty
    // line between two bullets ends the list, and the next bullet starts a new <ul>.
    for (const QString& regel : onderwerp.Regels) {
        if (regel.isEmpty()) {
            sluitAlinea();
            sluitLijst();
        } else if (regel.startsWith(QLatin1String("- "))) {
            sluitAlinea();
            if (!inLijst) {
                html += QStringLiteral("<ul>");
                inLijst = true;
            }
            // mid(2) drops the "- ", and the rest gets links just like a paragraph line.
            html += QStringLiteral("<li>%1</li>").arg(regelHtml(regel.mid(2).trimmed()));
        } else {
            sluitLijst();
            alinea.append(regelHtml(regel));
        }
    }
    // Ontleed removed the trailing empty lines, so the last paragraph or list is still open here
    // and is closed now.
    sluitAlinea();
    sluitLijst();
    return html;
}
