#include "LogboekZoeken.h"

#include <QDateTime>

#include "PoortKeuze.h"

namespace logboek {

std::vector<std::string> ZoekPoorten(const std::string& p) {
    // As the radio commands take it: 1 to 4 are COM1 to COM4; else a device or the name of its
    // socket under /dev/serial/by-path.
    const std::optional<cli::TPoortKeuze> poort = cli::TPoortKeuze::Lees(p);
    if (poort && poort->Nummer() > 0) return {poort->Naam()};
    std::vector<std::string> poorten{p};
    if (poort && poort->Naam() != p) poorten.push_back(poort->Naam());
    return poorten;
}

std::optional<std::string> UtcGrens(const std::string& datum, bool tot) {
    const QString tekst = QString::fromStdString(datum).trimmed();
    const QDate dag = QDate::fromString(tekst, QStringLiteral("yyyy-MM-dd"));
    QDateTime t;
    if (dag.isValid()) {
        t = QDateTime(tot ? dag.addDays(1) : dag, QTime(0, 0), Qt::LocalTime);
    } else {
        for (const char* vorm : {"yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm",
                                 "yyyy-MM-ddTHH:mm:ss"}) {
            t = QDateTime::fromString(tekst, QString::fromLatin1(vorm));
            if (t.isValid()) break;
        }
        // Up to and including the minute or second named.
        if (t.isValid() && tot) t = t.addSecs(tekst.size() > 16 ? 1 : 60);
    }
    if (!t.isValid()) return std::nullopt;
    return t.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")).toStdString();
}

}  // namespace logboek
