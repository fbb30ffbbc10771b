#pragma once
// TLogboek: one connection to a ledger, SQLite or PostgreSQL, through Qt SQL and the same
// statements for both. Opening creates the table, or brings an older one up to the current
// schema version (SQLite keeps it in PRAGMA user_version, PostgreSQL in a table of its own),
// one step per version from the first on, under a lock so that two programs starting at once
// do not both migrate.
//
// Several programs write one SQLite file at once (the editor, command lines, a fleet run):
// the file is in WAL mode and a writer that finds it busy waits up to the busy time-out
// before it gives up, or at once when a stop was asked (a signal came); opening it (whose
// pragmas SQLite does not let wait) is tried again with a growing pause within that same time.
// Every statement on a PostgreSQL ledger may take kStatementMs at most, and a signal ends it at
// once. Every object has its own connection and is used on the thread that made it: a thread that
// writes makes its own TLogboek.
//
// Nothing throws: a failure is answered as false or nothing, with the cause in Fout() (in the
// user's language, with the database's own words after it, never the password).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LogboekAdres.h"
#include "LogboekRij.h"
#include "TweeTalig.h"
#include "VraagBewaking.h"

class QSqlError;
class QSqlQuery;
class QString;
class QVariant;
template <typename T>
class QList;

namespace logboek {

// Which rows a search answers, newest first.
struct TZoekOpdracht {
    std::string radio;                 // any of the four identity values equals it
    std::vector<std::string> poorten;  // the port as chosen, the device or its socket name
    std::string sinds;                 // UTC, as in the column "tijd": from this moment on
    std::string tot;                   // UTC: before this moment
    bool mislukt = false;   // only failed transfers and verifications that found differences
    std::size_t max = 0;    // at most this many; 0: all
    std::size_t vanaf = 0;  // skip this many of the newest first (a page further down)
};

class TLogboek {
public:
    static constexpr int kSchemaVersie = 1;
    static constexpr int kBezigWachtMs = 5000;
    static constexpr int kStatementMs = 5000;

    // How long a SQLite statement waits for a file another program holds (its busy handler's).
    struct TBezigWacht {
        int ms = kBezigWachtMs;
        std::chrono::steady_clock::time_point sinds{};
    };

    // Opens the ledger. A SQLite file that is not there is made (with its folder) only when
    // `maken`; otherwise Open() is false and Bestaat() tells why.
    explicit TLogboek(const TLogboekAdres& adres, bool maken = true,
                      int bezigWachtMs = kBezigWachtMs);
    ~TLogboek();
    TLogboek(const TLogboek&) = delete;
    TLogboek& operator=(const TLogboek&) = delete;

    [[nodiscard]] bool Open() const { return open_; }
    // False when a SQLite ledger was not made because its file is not there.
    [[nodiscard]] bool Bestaat() const { return bestaat_; }
    [[nodiscard]] const std::string& Fout() const { return fout_; }
    // The same in Dutch, for what programs read (the database's own words as they came).
    [[nodiscard]] const std::string& FoutNl() const { return foutNl_; }
    [[nodiscard]] const TLogboekAdres& Adres() const { return adres_; }
    // The last failure was a SQLite file that another program kept locked past the busy time.
    [[nodiscard]] bool Bezet() const { return bezet_; }
    // Why the last failed statement on a PostgreSQL ledger was cut short: its time was up, or
    // a signal came.
    [[nodiscard]] TVraagBewaking::Einde Afgebroken() const;

    // Stores the row, unless a row with its uuid is already there (then nothing changes and
    // the answer is true too: the row is in the ledger). `nieuw`, when given, tells whether
    // this call added it.
    [[nodiscard]] bool Schrijf(const TLogboekRij& rij, bool* nieuw = nullptr);
    [[nodiscard]] std::optional<std::vector<TLogboekRij>> Zoek(const TZoekOpdracht& opdracht);
    // The row with this number, or whose uuid is or begins with this text (at least four
    // characters, and only one row). Nothing with the cause in Fout() when there is no such row.
    [[nodiscard]] std::optional<TLogboekRij> Rij(const std::string& sleutel);
    // The rows waiting for the shared ledger, oldest first.
    [[nodiscard]] std::optional<std::vector<TLogboekRij>> Wachtend();
    // The row has reached the shared ledger.
    [[nodiscard]] bool Verzonden(const std::string& uuid);
    [[nodiscard]] std::optional<std::int64_t> AantalWachtend();
    // The schema version the ledger has (after opening: kSchemaVersie).
    [[nodiscard]] std::optional<int> SchemaVersie();

private:
    bool OpenSQLite(bool maken, int bezigWachtMs);
    bool OpenPostgreSQL();
    bool Migreer();
    bool MigreerSQLite();
    bool MigreerPostgreSQL();
    bool Mislukt(const tweetalig::TTekst& wat, const tweetalig::TTekst& oorzaak);
    bool Mislukt(const tweetalig::TTekst& wat, const QSqlError& fout);
    // Prepares `sql`, runs a prepared statement, or runs `sql`, watched on a PostgreSQL ledger.
    bool Bereid(QSqlQuery& q, const QString& sql);
    bool Voer(QSqlQuery& q);
    bool Voer(QSqlQuery& q, const QString& sql);
    void Sluit();
    // The rows a SELECT of every column answers, with `waarden` bound to its places.
    std::optional<std::vector<TLogboekRij>> LeesRijen(const QString& sql,
                                                      const QList<QVariant>& waarden);
    // The ledger has a schema version newer than this program knows: it is left alone.
    bool Nieuwer(int versie);
    [[nodiscard]] std::string Verborgen(std::string tekst) const;

    TLogboekAdres adres_;
    std::string verbinding_;  // the name of this object's Qt SQL connection
    bool open_ = false;
    bool bestaat_ = true;
    bool bezet_ = false;
    TVraagBewaking::Einde afgebroken_ = TVraagBewaking::Einde::Geen;
    std::string fout_;
    std::string foutNl_;
    std::unique_ptr<TVraagBewaking> bewaking_;
    TBezigWacht bezigWacht_;
};

}  // namespace logboek
