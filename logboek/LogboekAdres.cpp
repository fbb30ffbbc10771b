/*
 * Builds ledger addresses: a SQLite address holds only its path, while a PostgreSQL address is
 * taken apart from a connection URI by QUrl and put back together, without its password, for
 * display. The std::string overload of UitUri runs the two-language overload and keeps only the
 * shown text of its reason. Fields that a builder does not set keep their defaults, such as port 0
 * and an empty password.
 */
#include "LogboekAdres.h"

#include <QUrl>
#include <QUrlQuery>

namespace logboek {

TLogboekAdres TLogboekAdres::SQLite(std::string pad) {
    TLogboekAdres a;
    a.soort_ = Soort::SQLite;
    a.pad_ = std::move(pad);
    return a;
}

std::optional<TLogboekAdres> TLogboekAdres::UitUri(const std::string& uri, std::string& fout) {
    tweetalig::TTekst reden;
    std::optional<TLogboekAdres> adres = UitUri(uri, reden);
    // On success fout is left as it was, so a caller should judge by the optional and not by fout.
    if (!adres) fout = reden.getoond;
    return adres;
}

std::optional<TLogboekAdres> TLogboekAdres::UitUri(const std::string& uri,
                                                   tweetalig::TTekst& fout) {
    const QString tekst = QString::fromStdString(uri).trimmed();
    // Strict mode makes QUrl mark a malformed URI invalid instead of quietly correcting it, so the
    // check below refuses it.
    const QUrl url(tekst, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() ||
        (schema != QLatin1String("postgresql") && schema != QLatin1String("postgres"))) {
        // The reason is fixed text and never quotes the URI, which may hold a password.
        fout = tweetalig::Vertaal(
            "LogboekAdres", "geen adres van de vorm postgresql://gebruiker@host:poort/database");
        return std::nullopt;
    }
    TLogboekAdres a;
    a.soort_ = Soort::PostgreSQL;
    a.host_ = url.host(QUrl::FullyDecoded).toStdString();
    a.poort_ = url.port(0);
    a.gebruiker_ = url.userName(QUrl::FullyDecoded).toStdString();
    a.paswoord_ = url.password(QUrl::FullyDecoded).toStdString();
    QString database = url.path(QUrl::FullyDecoded);
    // "/ledger" becomes "ledger", and an empty path gives an empty database name; "/a/b" still
    // holds a slash after this and is refused.
    if (database.startsWith(QLatin1Char('/'))) database.remove(0, 1);
    if (database.contains(QLatin1Char('/'))) {
        fout = tweetalig::Vertaal("LogboekAdres", "de naam van de database mag geen / bevatten");
        return std::nullopt;
    }
    a.database_ = database.toStdString();
    for (const auto& [naam, waarde] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (naam == QLatin1String("password")) {
            a.paswoord_ = waarde.toStdString();
        } else {
            a.parameters_.emplace_back(naam.toStdString(), waarde.toStdString());
        }
    }
    return a;
}

std::string TLogboekAdres::Tekst() const {
    if (soort_ == Soort::SQLite) return pad_;
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    if (!gebruiker_.empty()) url.setUserName(QString::fromStdString(gebruiker_));
    url.setHost(QString::fromStdString(host_));
    // The port is written only when it is above 0, so a default port leaves no ":0" in the text.
    if (poort_ > 0) url.setPort(poort_);
    url.setPath(QLatin1Char('/') + QString::fromStdString(database_));
    QUrlQuery query;
    for (const auto& [naam, waarde] : parameters_) {
        query.addQueryItem(QString::fromStdString(naam), QString::fromStdString(waarde));
    }
    url.setQuery(query);
    return url.toString(QUrl::RemovePassword).toStdString();
}

}  // namespace logboek
