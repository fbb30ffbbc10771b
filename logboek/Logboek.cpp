#include "Logboek.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <random>
#include <thread>

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include "LogboekVelden.h"
#include "Onderbreking.h"
#include "PriveOpslag.h"
#include "TweeTalig.h"

namespace logboek {
namespace {

constexpr const char* kTabel = "overdrachten";
// PostgreSQL keeps the schema version in this table (SQLite in PRAGMA user_version).
constexpr const char* kVersieTabel = "logboek_versie";
// The lock two programs take before they migrate a shared ledger.
constexpr const char* kMigratieSlot = "SELECT pg_advisory_xact_lock(7412690901)";
// How long a connection to an unreachable server may take, unless the address says: the row
// is written after every transfer, also in the editor's window, which waits this long at most.
constexpr const char* kStandaardWachtS = "3";

std::atomic<unsigned> gVerbindingen{0};

// SQLite's busy handler: asked again and again while another program holds the file, each
// time after a short pause (short, so that a waiting writer is not passed over by the others
// again and again); nonzero: ask once more.
extern "C" int WachtOpBezet(void* wacht, int keer) {
    auto* w = static_cast<TLogboek::TBezigWacht*>(wacht);
    const auto nu = std::chrono::steady_clock::now();
    if (keer == 0) w->sinds = nu;
    if (TOnderbreking::Ontvangen() != 0) return 0;
    if (nu - w->sinds >= std::chrono::milliseconds(w->ms)) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(1 + 2 * keer, 25)));
    return 1;
}

// Version 1 of the table, frozen as it was: a later version adds its own step and leaves this
// one alone, so that every older ledger is brought up step by step. {ID} is the dialect's
// own numbered key.
const char* const kVersie1[] = {
    "CREATE TABLE IF NOT EXISTS overdrachten ("
    " id {ID},"
    " uuid TEXT NOT NULL UNIQUE,"
    " tijd TEXT NOT NULL,"
    " programma TEXT NOT NULL DEFAULT '',"
    " versie TEXT NOT NULL DEFAULT '',"
    " gebruiker TEXT NOT NULL DEFAULT '',"
    " host TEXT NOT NULL DEFAULT '',"
    " poort TEXT NOT NULL DEFAULT '',"
    " apparaat TEXT NOT NULL DEFAULT '',"
    " usb_id TEXT NOT NULL DEFAULT '',"
    " usb_fabrikant TEXT NOT NULL DEFAULT '',"
    " usb_product TEXT NOT NULL DEFAULT '',"
    " usb_serienummer TEXT NOT NULL DEFAULT '',"
    " usb_pad TEXT NOT NULL DEFAULT '',"
    " richting TEXT NOT NULL DEFAULT '',"
    " soort TEXT NOT NULL DEFAULT '',"
    " uitkomst TEXT NOT NULL DEFAULT '',"
    " oorzaak TEXT NOT NULL DEFAULT '',"
    " duur_ms BIGINT NOT NULL DEFAULT 0,"
    " bytes BIGINT NOT NULL DEFAULT 0,"
    " fabriekscode TEXT NOT NULL DEFAULT '',"
    " oproepcode TEXT NOT NULL DEFAULT '',"
    " ident TEXT NOT NULL DEFAULT '',"
    " softwareversie TEXT NOT NULL DEFAULT '',"
    " sha256 TEXT NOT NULL DEFAULT '',"
    " backup TEXT NOT NULL DEFAULT '',"
    " verschillen BIGINT,"
    " plan TEXT NOT NULL DEFAULT '',"
    " plan_sha256 TEXT NOT NULL DEFAULT '',"
    " run TEXT NOT NULL DEFAULT '',"
    " wacht INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS overdrachten_tijd ON overdrachten (tijd)",
    "CREATE INDEX IF NOT EXISTS overdrachten_fabriekscode ON overdrachten (fabriekscode)",
    "CREATE INDEX IF NOT EXISTS overdrachten_oproepcode ON overdrachten (oproepcode)",
    "CREATE INDEX IF NOT EXISTS overdrachten_ident ON overdrachten (ident)",
    "CREATE INDEX IF NOT EXISTS overdrachten_softwareversie ON overdrachten (softwareversie)",
    "CREATE INDEX IF NOT EXISTS overdrachten_wacht ON overdrachten (wacht) WHERE wacht = 1",
};

struct TStap {
    const char* const* begin;
    const char* const* einde;
};
// Step n brings a ledger from version n - 1 to n.
const TStap kStappen[] = {{std::begin(kVersie1), std::end(kVersie1)}};
static_assert(std::size(kStappen) == TLogboek::kSchemaVersie);

// This object's connection, made on the thread that uses it.
QSqlDatabase Verbinding(const std::string& naam) {
    return QSqlDatabase::database(QString::fromStdString(naam), false);
}

std::string Regel(QString tekst) {
    tekst.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return tekst.simplified().toStdString();
}

// The database's own words, in whatever language it speaks; "onbekende fout" without any.
tweetalig::TTekst Oorzaak(const QSqlError& e) {
    const std::string tekst = Regel(e.text());
    if (tekst.empty()) return tweetalig::Vertaal("Logboek", "onbekende fout");
    return tekst;
}

// The columns of a row as selected and read back: id, the recorded fields, wacht.
QString Kolommen() {
    QString k = QStringLiteral("id");
    for (const TVeld& v : Velden()) k += QStringLiteral(", ") + QLatin1String(v.kolom);
    return k + QStringLiteral(", wacht");
}

TLogboekRij LeesRij(const QSqlQuery& q) {
    TLogboekRij rij;
    rij.id = q.value(0).toLongLong();
    int i = 1;
    for (const TVeld& v : Velden()) {
        const QVariant w = q.value(i++);
        switch (v.soort) {
            case TVeld::Soort::Tekst:
                rij.*v.tekst = w.toString().toStdString();
                break;
            case TVeld::Soort::Getal:
                rij.*v.getal = w.toLongLong();
                break;
            case TVeld::Soort::MisschienGetal:
                if (!w.isNull()) rij.*v.misschien = w.toLongLong();
                break;
        }
    }
    rij.wacht = q.value(i).toLongLong() != 0;
    return rij;
}

QVariant Waarde(const TLogboekRij& rij, const TVeld& v) {
    switch (v.soort) {
        case TVeld::Soort::Tekst:
            return QString::fromStdString(rij.*v.tekst);
        case TVeld::Soort::Getal:
            return QVariant::fromValue<qlonglong>(rij.*v.getal);
        case TVeld::Soort::MisschienGetal:
            if (const auto& m = rij.*v.misschien) return QVariant::fromValue<qlonglong>(*m);
            return QVariant(QMetaType::fromType<qlonglong>());
    }
    return {};
}

// A value for libpq's connection string: quoted, with quotes and backslashes escaped.
QString LibpqWaarde(const std::string& waarde) {
    QString w = QString::fromStdString(waarde);
    w.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    w.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + w + QLatin1Char('\'');
}

}  // namespace

TLogboek::TLogboek(const TLogboekAdres& adres, bool maken, int bezigWachtMs)
    : adres_(adres), verbinding_("korvain9-logboek-" + std::to_string(++gVerbindingen)) {
    if (adres_.soort() == TLogboekAdres::Soort::PostgreSQL) {
        open_ = OpenPostgreSQL() && Migreer();
        return;
    }
    // SQLite answers "locked" at once to the pragmas of an opening while another program
    // holds the file (the busy handler does not wait for them): the opening is tried again,
    // with a growing pause, for as long as a write would wait, unless a stop was asked.
    const auto tot = std::chrono::steady_clock::now() + std::chrono::milliseconds(bezigWachtMs);
    std::chrono::milliseconds pauze{5};
    std::minstd_rand toeval(static_cast<unsigned>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
    for (;;) {
        const auto over = std::chrono::duration_cast<std::chrono::milliseconds>(
            tot - std::chrono::steady_clock::now());
        bezet_ = false;
        open_ = OpenSQLite(maken, static_cast<int>(std::max<std::int64_t>(over.count(), 0))) &&
                Migreer();
        if (open_ || !bezet_ || TOnderbreking::Ontvangen() != 0) return;
        if (std::chrono::steady_clock::now() + pauze >= tot) return;
        Sluit();
        // A random part keeps programs that collided from colliding again in step.
        std::this_thread::sleep_for(pauze +
                                    std::chrono::milliseconds(toeval() % (pauze.count() + 1)));
        pauze = std::min(pauze * 2, std::chrono::milliseconds(200));
    }
}

TLogboek::~TLogboek() {
    Sluit();
}

void TLogboek::Sluit() {
    bewaking_.reset();
    {
        QSqlDatabase db = Verbinding(verbinding_);
        if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(QString::fromStdString(verbinding_));
}

TVraagBewaking::Einde TLogboek::Afgebroken() const {
    return afgebroken_;
}

bool TLogboek::Voer(QSqlQuery& q) {
    const TVraagBewaking::TStatement bewaakt(bewaking_.get());
    return q.exec();
}

bool TLogboek::Bereid(QSqlQuery& q, const QString& sql) {
    // PostgreSQL prepares on the server, which already waits for a lock on the table.
    const TVraagBewaking::TStatement bewaakt(bewaking_.get());
    return q.prepare(sql);
}

bool TLogboek::Voer(QSqlQuery& q, const QString& sql) {
    const TVraagBewaking::TStatement bewaakt(bewaking_.get());
    return q.exec(sql);
}

bool TLogboek::Mislukt(const tweetalig::TTekst& wat, const QSqlError& fout) {
    const bool sqlite = adres_.soort() == TLogboekAdres::Soort::SQLite;
    // SQLite's own codes: SQLITE_BUSY (5) and SQLITE_LOCKED (6), also as extended codes.
    bool getal = false;
    const int code = fout.nativeErrorCode().toInt(&getal);
    bezet_ = sqlite && getal && ((code & 0xff) == 5 || (code & 0xff) == 6);
    afgebroken_ = bewaking_ ? bewaking_->Afgebroken() : TVraagBewaking::Einde::Geen;
    // The server's own statement time-out (query_canceled; lock_not_available for a lock
    // time-out the server was set up with) is the same time running out.
    if (!sqlite && afgebroken_ == TVraagBewaking::Einde::Geen &&
        (fout.nativeErrorCode() == QLatin1String("57014") ||
         fout.nativeErrorCode() == QLatin1String("55P03"))) {
        afgebroken_ = TVraagBewaking::Einde::Tijd;
    }
    switch (afgebroken_) {
        case TVraagBewaking::Einde::Tijd:
            return Mislukt(
                wat, tweetalig::Vul(tweetalig::Vertaal("Logboek", "geen antwoord binnen %1 s; %2"),
                                    std::to_string(kStatementMs / 1000), Oorzaak(fout)));
        case TVraagBewaking::Einde::Signaal:
            return Mislukt(wat, tweetalig::Vul(tweetalig::Vertaal("Logboek", "onderbroken; %1"),
                                               Oorzaak(fout)));
        case TVraagBewaking::Einde::Geen:
            break;
    }
    return Mislukt(wat, Oorzaak(fout));
}

bool TLogboek::Mislukt(const tweetalig::TTekst& wat, const tweetalig::TTekst& oorzaak) {
    const auto tekst = [this](const std::string& w, const std::string& o) {
        return Verborgen(adres_.Tekst() + ": " + w + (o.empty() ? "" : " (" + o + ")"));
    };
    fout_ = tekst(wat.getoond, oorzaak.getoond);
    foutNl_ = tekst(wat.nl, oorzaak.nl);
    return false;
}

std::string TLogboek::Verborgen(std::string tekst) const {
    // The database's own words never quote a password, but a message is no place to find
    // out: a long enough one is blotted out wherever it appears.
    const std::string& p = adres_.Paswoord();
    if (p.size() < 4) return tekst;
    for (auto i = tekst.find(p); i != std::string::npos; i = tekst.find(p, i)) {
        tekst.replace(i, p.size(), "***");
    }
    return tekst;
}

bool TLogboek::OpenSQLite(bool maken, int bezigWachtMs) {
    const QString pad = QString::fromStdString(adres_.Pad());
    if (pad.isEmpty()) {
        return Mislukt(tweetalig::Vertaal("Logboek", "geen map voor het logboek"),
                       tweetalig::Vertaal("Logboek", "HOME en XDG_DATA_HOME zijn niet gezet"));
    }
    if (!QFileInfo::exists(pad) && !maken) {
        bestaat_ = false;
        return Mislukt(tweetalig::Vertaal("Logboek", "er is nog geen logboek"), std::string());
    }
    // The ledger names every radio, port and user: folder and files are for the user alone,
    // made so before SQLite opens them (its journals take the database's permissions).
    std::string fout;
    if (maken && !eeprom::MaakPriveMap(QFileInfo(pad).absolutePath().toStdString(), 1, fout)) {
        return Mislukt(tweetalig::Vertaal("Logboek", "kan niet gemaakt worden"), fout);
    }
    for (const char* deel : {"", "-wal", "-shm", "-journal"}) {
        if (!eeprom::MaakPriveBestand(adres_.Pad() + deel, maken && deel[0] == '\0', fout)) {
            return Mislukt(tweetalig::Vertaal("Logboek", "kan niet gemaakt worden"), fout);
        }
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        return Mislukt(tweetalig::Vertaal("Logboek", "het stuurprogramma QSQLITE van Qt ontbreekt"),
                       tweetalig::Vertaal("Logboek", "installeer het pakket libqt6sql6-sqlite"));
    }
    QSqlDatabase db =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromStdString(verbinding_));
    db.setDatabaseName(pad);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(bezigWachtMs));
    if (!db.open())
        return Mislukt(tweetalig::Vertaal("Logboek", "kan niet geopend worden"), db.lastError());
    // Waiting for the file is this object's own: it ends after the busy time, or at once when
    // a stop was asked (Ctrl+C, SIGTERM, SIGHUP), so that an ending program does not wait for
    // another one; its row then waits beside the ledger.
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        bezigWacht_.ms = bezigWachtMs;
        sqlite3_busy_handler(*static_cast<sqlite3* const*>(handle.constData()), &WachtOpBezet,
                             &bezigWacht_);
    }
    QSqlQuery q(db);
    // WAL: readers never wait for a writer, and writers of several programs take turns.
    if (!Voer(q, QStringLiteral("PRAGMA journal_mode=WAL"))) {
        return Mislukt(tweetalig::Vertaal("Logboek", "kan niet geopend worden"), q.lastError());
    }
    if (!Voer(q, QStringLiteral("PRAGMA synchronous=FULL"))) {
        return Mislukt(tweetalig::Vertaal("Logboek", "kan niet geopend worden"), q.lastError());
    }
    return true;
}

bool TLogboek::OpenPostgreSQL() {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        return Mislukt(tweetalig::Vertaal("Logboek", "het stuurprogramma QPSQL van Qt ontbreekt"),
                       tweetalig::Vertaal("Logboek", "installeer het pakket libqt6sql6-psql"));
    }
    QSqlDatabase db =
        QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QString::fromStdString(verbinding_));
    db.setHostName(QString::fromStdString(adres_.Host()));
    if (adres_.Poort() > 0) db.setPort(adres_.Poort());
    db.setDatabaseName(QString::fromStdString(adres_.Database()));
    db.setUserName(QString::fromStdString(adres_.Gebruiker()));
    db.setPassword(QString::fromStdString(adres_.Paswoord()));
    QStringList opties;
    bool wachtGegeven = false;
    for (const auto& [naam, waarde] : adres_.Parameters()) {
        opties << QString::fromStdString(naam) + QLatin1Char('=') + LibpqWaarde(waarde);
        wachtGegeven = wachtGegeven || naam == "connect_timeout";
    }
    if (!wachtGegeven)
        opties << QStringLiteral("connect_timeout=") + QLatin1String(kStandaardWachtS);
    db.setConnectOptions(opties.join(QLatin1Char(';')));
    if (!db.open())
        return Mislukt(tweetalig::Vertaal("Logboek", "is niet bereikbaar"), db.lastError());
    const QVariant pg = db.driver()->handle();
    // Qt names the type by libpq's struct or by its typedef, depending on its version.
    if (pg.isValid() &&
        (qstrcmp(pg.typeName(), "PGconn*") == 0 || qstrcmp(pg.typeName(), "pg_conn*") == 0)) {
        bewaking_ =
            std::make_unique<TVraagBewaking>(*static_cast<void* const*>(pg.constData()),
                                             std::chrono::milliseconds(kStatementMs + 1500));
    }
    // The server ends a statement that waits too long itself (a lock another session holds):
    // the watch above is for a server that does not answer at all.
    QSqlQuery q(db);
    if (!Voer(q, QStringLiteral("SET statement_timeout = %1").arg(kStatementMs))) {
        return Mislukt(tweetalig::Vertaal("Logboek", "is niet bereikbaar"), q.lastError());
    }
    return true;
}

bool TLogboek::Migreer() {
    return adres_.soort() == TLogboekAdres::Soort::SQLite ? MigreerSQLite() : MigreerPostgreSQL();
}

namespace {

// Runs the steps after version `van`, each statement with the dialect's key put in.
template <typename Voer>
bool VoerStappenUit(QSqlQuery& q, Voer voer, int van, const QString& sleutel, QSqlError& fout) {
    for (int stap = van; stap < TLogboek::kSchemaVersie; ++stap) {
        for (auto s = kStappen[stap].begin; s != kStappen[stap].einde; ++s) {
            QString sql = QString::fromLatin1(*s);
            sql.replace(QStringLiteral("{ID}"), sleutel);
            if (!voer(q, sql)) {
                fout = q.lastError();
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool TLogboek::MigreerSQLite() {
    QSqlDatabase db = Verbinding(verbinding_);
    QSqlQuery q(db);
    const auto voer = [this](QSqlQuery& query, const QString& sql) { return Voer(query, sql); };
    const auto versie = [&q, &voer]() -> std::optional<int> {
        if (!voer(q, QStringLiteral("PRAGMA user_version")) || !q.next()) return std::nullopt;
        return q.value(0).toInt();
    };
    std::optional<int> v = versie();
    if (!v) return Mislukt(tweetalig::Vertaal("Logboek", "kan niet gelezen worden"), q.lastError());
    if (*v == kSchemaVersie) return true;
    if (*v > kSchemaVersie) return Nieuwer(*v);
    // One program migrates; one that started at the same time waits and finds it done.
    if (!Voer(q, QStringLiteral("BEGIN IMMEDIATE"))) {
        return Mislukt(tweetalig::Vertaal("Logboek", "kan niet bijgewerkt worden"), q.lastError());
    }
    v = versie();
    QSqlError fout;
    bool ok = v.has_value();
    if (ok && *v < kSchemaVersie) {
        ok = VoerStappenUit(q, voer, *v, QStringLiteral("INTEGER PRIMARY KEY"), fout) &&
             Voer(q, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersie));
    }
    if (ok && *v <= kSchemaVersie && Voer(q, QStringLiteral("COMMIT"))) return true;
    if (fout.type() == QSqlError::NoError) fout = q.lastError();
    QSqlQuery terug(db);
    Voer(terug, QStringLiteral("ROLLBACK"));
    if (ok && *v > kSchemaVersie) return Nieuwer(*v);
    return Mislukt(tweetalig::Vertaal("Logboek", "kan niet bijgewerkt worden"), fout);
}

bool TLogboek::Nieuwer(int versie) {
    return Mislukt(tweetalig::Vul(tweetalig::Vertaal("Logboek",
                                                     "is van een nieuwere versie van het programma "
                                                     "(schema %1, dit programma kent %2)"),
                                  std::to_string(versie), std::to_string(kSchemaVersie)),
                   std::string());
}

bool TLogboek::MigreerPostgreSQL() {
    QSqlDatabase db = Verbinding(verbinding_);
    {
        QSqlQuery q(db);
        if (Voer(q, QStringLiteral("SELECT versie FROM ") + QLatin1String(kVersieTabel)) &&
            q.next()) {
            const int v = q.value(0).toInt();
            if (v == kSchemaVersie) return true;
            if (v > kSchemaVersie) return Nieuwer(v);
        }
    }
    const auto voer = [this](QSqlQuery& query, const QString& sql) { return Voer(query, sql); };
    QSqlQuery q(db);
    if (!Voer(q, QStringLiteral("BEGIN")))
        return Mislukt(tweetalig::Vertaal("Logboek", "kan niet bijgewerkt worden"), q.lastError());
    QSqlError fout;
    const QString versieTabel = QLatin1String(kVersieTabel);
    int v = 0;
    bool ok = Voer(q, QLatin1String(kMigratieSlot)) &&
              Voer(q, QStringLiteral("CREATE TABLE IF NOT EXISTS ") + versieTabel +
                          QStringLiteral(" (versie INTEGER NOT NULL)")) &&
              Voer(q, QStringLiteral("SELECT versie FROM ") + versieTabel);
    if (ok && q.next()) v = q.value(0).toInt();
    if (ok && v < kSchemaVersie) {
        ok = VoerStappenUit(q, voer, v,
                            QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"),
                            fout) &&
             Voer(q, QStringLiteral("DELETE FROM ") + versieTabel) &&
             Voer(q, QStringLiteral("INSERT INTO ") + versieTabel +
                         QStringLiteral(" (versie) VALUES (%1)").arg(kSchemaVersie));
    }
    if (!ok && fout.type() == QSqlError::NoError) fout = q.lastError();
    QSqlQuery terug(db);
    if (ok && v > kSchemaVersie) {
        Voer(terug, QStringLiteral("ROLLBACK"));
        return Nieuwer(v);
    }
    if (ok && Voer(q, QStringLiteral("COMMIT"))) return true;
    if (ok) fout = q.lastError();
    Voer(terug, QStringLiteral("ROLLBACK"));
    return Mislukt(tweetalig::Vertaal("Logboek", "kan niet bijgewerkt worden"), fout);
}

bool TLogboek::Schrijf(const TLogboekRij& rij, bool* nieuw) {
    if (!open_) return false;
    QSqlDatabase db = Verbinding(verbinding_);
    QString kolommen;
    QString plaatsen;
    for (const TVeld& v : Velden()) {
        kolommen += QLatin1String(v.kolom) + QStringLiteral(", ");
        plaatsen += QStringLiteral("?, ");
    }
    QSqlQuery q(db);
    if (!Bereid(q, QStringLiteral("INSERT INTO ") + QLatin1String(kTabel) + QStringLiteral(" (") +
                       kolommen + QStringLiteral("wacht) VALUES (") + plaatsen +
                       QStringLiteral("?) ON CONFLICT (uuid) DO NOTHING"))) {
        return Mislukt(tweetalig::Vertaal("Logboek", "de rij kan niet geschreven worden"),
                       q.lastError());
    }
    for (const TVeld& v : Velden()) q.addBindValue(Waarde(rij, v));
    q.addBindValue(rij.wacht ? 1 : 0);
    if (!Voer(q))
        return Mislukt(tweetalig::Vertaal("Logboek", "de rij kan niet geschreven worden"),
                       q.lastError());
    // Nothing changed when the uuid was there already: another program wrote it first.
    if (nieuw != nullptr) *nieuw = q.numRowsAffected() > 0;
    return true;
}

std::optional<std::vector<TLogboekRij>> TLogboek::Zoek(const TZoekOpdracht& z) {
    if (!open_) return std::nullopt;
    QStringList voorwaarden;
    QVariantList waarden;
    if (!z.radio.empty()) {
        voorwaarden << QStringLiteral(
            "(fabriekscode = ? OR oproepcode = ? OR ident = ? OR softwareversie = ?)");
        // The identity values are stored as the image decodes them: digits and upper-case
        // hexadecimal letters.
        const QString r = QString::fromStdString(z.radio).toUpper();
        for (int i = 0; i < 4; ++i) waarden << r;
    }
    if (!z.poorten.empty()) {
        QStringList of;
        for (const std::string& p : z.poorten) {
            of << QStringLiteral("poort = ? OR apparaat = ? OR usb_pad = ?");
            for (int i = 0; i < 3; ++i) waarden << QString::fromStdString(p);
        }
        voorwaarden << QLatin1Char('(') + of.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    if (!z.sinds.empty()) {
        voorwaarden << QStringLiteral("tijd >= ?");
        waarden << QString::fromStdString(z.sinds);
    }
    if (!z.tot.empty()) {
        voorwaarden << QStringLiteral("tijd < ?");
        waarden << QString::fromStdString(z.tot);
    }
    if (z.mislukt) voorwaarden << QStringLiteral("(uitkomst <> 'gelukt' OR verschillen > 0)");
    QString sql =
        QStringLiteral("SELECT ") + Kolommen() + QStringLiteral(" FROM ") + QLatin1String(kTabel);
    if (!voorwaarden.isEmpty()) sql += QStringLiteral(" WHERE ") + voorwaarden.join(" AND ");
    sql += QStringLiteral(" ORDER BY tijd DESC, id DESC");
    if (z.max > 0) {
        sql += QStringLiteral(" LIMIT %1").arg(static_cast<qulonglong>(z.max));
    } else if (z.vanaf > 0 && adres_.soort() == TLogboekAdres::Soort::SQLite) {
        sql += QStringLiteral(" LIMIT -1");  // SQLite knows OFFSET only after a LIMIT
    }
    if (z.vanaf > 0) sql += QStringLiteral(" OFFSET %1").arg(static_cast<qulonglong>(z.vanaf));
    return LeesRijen(sql, waarden);
}

std::optional<std::vector<TLogboekRij>> TLogboek::LeesRijen(const QString& sql,
                                                            const QVariantList& waarden) {
    QSqlQuery q(Verbinding(verbinding_));
    q.setForwardOnly(true);
    if (!Bereid(q, sql)) {
        Mislukt(tweetalig::Vertaal("Logboek", "kan niet gelezen worden"), q.lastError());
        return std::nullopt;
    }
    for (const QVariant& w : waarden) q.addBindValue(w);
    if (!Voer(q)) {
        Mislukt(tweetalig::Vertaal("Logboek", "kan niet gelezen worden"), q.lastError());
        return std::nullopt;
    }
    std::vector<TLogboekRij> rijen;
    while (q.next()) rijen.push_back(LeesRij(q));
    return rijen;
}

std::optional<TLogboekRij> TLogboek::Rij(const std::string& sleutel) {
    if (!open_) return std::nullopt;
    const bool getal = !sleutel.empty() && sleutel.size() <= 18 &&
                       sleutel.find_first_not_of("0123456789") == std::string::npos;
    const QString select =
        QStringLiteral("SELECT ") + Kolommen() + QStringLiteral(" FROM ") + QLatin1String(kTabel);
    QString sql;
    QVariantList waarden;
    if (getal) {
        sql = select + QStringLiteral(" WHERE id = ?");
        waarden << QVariant::fromValue<qlonglong>(std::stoll(sleutel));
    } else {
        if (sleutel.size() < 4) {
            Mislukt(tweetalig::Vul(vertaling::Vertaal(
                                       "Logboek", "'%1' is geen nummer en te kort voor een uuid"),
                                   sleutel),
                    std::string());
            return std::nullopt;
        }
        std::string begin;
        for (const char c : sleutel) {
            begin += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // A uuid has no wildcard characters; a key that has one matches nothing.
        if (begin.find_first_of("%_\\") != std::string::npos) begin = "-";
        sql = select + QStringLiteral(" WHERE uuid = ? OR uuid LIKE ? LIMIT 2");
        waarden << QString::fromStdString(begin)
                << QString::fromStdString(begin) + QLatin1Char('%');
    }
    const auto rijen = LeesRijen(sql, waarden);
    if (!rijen) return std::nullopt;
    if (rijen->size() == 1) return (*rijen)[0];
    if (rijen->empty()) {
        Mislukt(tweetalig::Vul(tweetalig::Vertaal("Logboek", "geen overdracht '%1'"), sleutel),
                std::string());
    } else {
        Mislukt(tweetalig::Vul(tweetalig::Vertaal("Logboek",
                                                  "'%1' past bij meer dan een "
                                                  "overdracht; geef meer van de uuid"),
                               sleutel),
                std::string());
    }
    return std::nullopt;
}

std::optional<std::vector<TLogboekRij>> TLogboek::Wachtend() {
    if (!open_) return std::nullopt;
    return LeesRijen(QStringLiteral("SELECT ") + Kolommen() + QStringLiteral(" FROM ") +
                         QLatin1String(kTabel) + QStringLiteral(" WHERE wacht = 1 ORDER BY id"),
                     {});
}

bool TLogboek::Verzonden(const std::string& uuid) {
    if (!open_) return false;
    QSqlDatabase db = Verbinding(verbinding_);
    QSqlQuery q(db);
    if (!Bereid(q, QStringLiteral("UPDATE ") + QLatin1String(kTabel) +
                       QStringLiteral(" SET wacht = 0 WHERE uuid = ?"))) {
        return Mislukt(tweetalig::Vertaal("Logboek", "kan niet bijgewerkt worden"), q.lastError());
    }
    q.addBindValue(QString::fromStdString(uuid));
    if (!Voer(q))
        return Mislukt(tweetalig::Vertaal("Logboek", "kan niet bijgewerkt worden"), q.lastError());
    return true;
}

std::optional<std::int64_t> TLogboek::AantalWachtend() {
    if (!open_) return std::nullopt;
    QSqlDatabase db = Verbinding(verbinding_);
    QSqlQuery q(db);
    if (!Voer(q, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(kTabel) +
                     QStringLiteral(" WHERE wacht = 1")) ||
        !q.next()) {
        Mislukt(tweetalig::Vertaal("Logboek", "kan niet gelezen worden"), q.lastError());
        return std::nullopt;
    }
    return q.value(0).toLongLong();
}

std::optional<int> TLogboek::SchemaVersie() {
    QSqlDatabase db = Verbinding(verbinding_);
    if (!db.isOpen()) return std::nullopt;
    QSqlQuery q(db);
    const bool ok =
        adres_.soort() == TLogboekAdres::Soort::SQLite
            ? Voer(q, QStringLiteral("PRAGMA user_version"))
            : Voer(q, QStringLiteral("SELECT versie FROM ") + QLatin1String(kVersieTabel));
    if (!ok || !q.next()) return std::nullopt;
    return q.value(0).toInt();
}

}  // namespace logboek
