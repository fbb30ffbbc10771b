/*
 * Test helpers for the ledger's tests. They open a short-lived Qt SQL connection for each raw
 * statement or query, create a throwaway PostgreSQL database and drop it again, and poll the
 * server until a lock is awaited. They also hold a lock from a thread of their own until told to
 * let go, and build rows with every field filled. Every database access goes through
 * MetVerbinding, which gives each connection a unique name and removes it afterwards, so calls
 * from the test thread and from SlotHouder threads never share a connection.
 */
#include "LogboekTestSteun.h"

#include <stdlib.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace logboektest {
namespace {

namespace fs = std::filesystem;

// Counts connections so that each one gets its own Qt connection name. It is atomic because
// SlotHouder threads open connections at the same time as the test thread.
std::atomic<int> gVerbinding{0};

// Runs `werk` on a fresh connection to the database at adres, then removes the connection.
template <typename Werk>
std::string MetVerbinding(const logboek::TLogboekAdres& adres, Werk werk) {
    // For example, the third connection of the process is named "test-3". Qt keys connections by
    // name, so a reused name would replace a connection that is still open.
    const QString naam = QStringLiteral("test-%1").arg(++gVerbinding);
    std::string fout;
    {
        QSqlDatabase db;
        // SQLite needs only the file path. Every other kind of address is opened through the
        // PostgreSQL driver with host, port, database, user and password.
        if (adres.soort() == logboek::TLogboekAdres::Soort::SQLite) {
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam);
            db.setDatabaseName(QString::fromStdString(adres.Pad()));
        } else {
            db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), naam);
            db.setHostName(QString::fromStdString(adres.Host()));
            db.setPort(adres.Poort());
            db.setDatabaseName(QString::fromStdString(adres.Database()));
            db.setUserName(QString::fromStdString(adres.Gebruiker()));
            db.setPassword(QString::fromStdString(adres.Paswoord()));
        }
        // When the open fails, werk never runs and the driver's error is the result. An empty
        // result from MetVerbinding means both the open and werk succeeded.
        if (!db.open()) {
            fout = db.lastError().text().toStdString();
        } else {
            fout = werk(db);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(naam);
    return fout;
}

}  // namespace

std::string Naam(Database d) {
    return d == Database::SQLite ? "SQLite" : "PostgreSQL";
}

std::string PgServerAdres() {
    // Reads the first line of the file "adres" in the tests' PostgreSQL folder. A missing file
    // leaves uri empty, which LegeDatabase reports as a server that is not running.
    std::ifstream f(KORVAIN9_TEST_PG_MAP "/adres");
    std::string uri;
    std::getline(f, uri);
    return uri;
}

LegeDatabase::LegeDatabase(Database soort, const std::string& map) : soort_(soort) {
    if (soort == Database::SQLite) {
        // The file is only named here, not created, so the ledger under test starts from nothing.
        adres_ = logboek::TLogboekAdres::SQLite(map + "/logboek.sqlite");
        return;
    }
    const std::string server = PgServerAdres();
    std::string fout;
    const auto beheer = logboek::TLogboekAdres::UitUri(server, fout);
    if (server.empty() || !beheer) {
        fout_ = "de PostgreSQL-server van de tests draait niet (" +
                std::string(KORVAIN9_TEST_PG_MAP) + "/adres ontbreekt)";
        return;
    }
    std::random_device bron;
    // The name is "t" followed by decimal digits, for example "t123" + "98765" = "t12398765".
    // Starting with a letter makes it a valid unquoted identifier, and digits never need quoting
    // in CREATE or DROP.
    naam_ = "t" + std::to_string(bron()) + std::to_string(bron() % 100000);
    // The database is created through a connection to the server's own database; fout_ stays empty
    // on success.
    fout_ = MetVerbinding(*beheer, [&](QSqlDatabase& db) -> std::string {
        QSqlQuery q(db);
        if (!q.exec(QString::fromStdString("CREATE DATABASE " + naam_))) {
            return q.lastError().text().toStdString();
        }
        return {};
    });
    uri_ = server.substr(0, server.rfind('/') + 1) + naam_;
    adres_ = *logboek::TLogboekAdres::UitUri(uri_, fout);
}

LegeDatabase::~LegeDatabase() {
    // There is nothing to drop for SQLite, or when no name was drawn because the server was
    // unavailable.
    if (soort_ != Database::PostgreSQL || naam_.empty()) return;
    std::string fout;
    const auto beheer = logboek::TLogboekAdres::UitUri(PgServerAdres(), fout);
    if (!beheer) return;
    (void)MetVerbinding(*beheer, [&](QSqlDatabase& db) -> std::string {
        QSqlQuery q(db);
        q.exec(QString::fromStdString("DROP DATABASE IF EXISTS " + naam_ + " WITH (FORCE)"));
        return {};
    });
}

std::string LegeDatabase::VoerUit(const std::string& sql) const {
    // Each call opens its own connection, so nothing the statement leaves open, such as a
    // transaction, carries over to the next call.
    return MetVerbinding(adres_, [&](QSqlDatabase& db) -> std::string {
        QSqlQuery q(db);
        if (!q.exec(QString::fromStdString(sql))) return q.lastError().text().toStdString();
        return {};
    });
}

std::string LegeDatabase::Waarde(const std::string& sql) const {
    return logboektest::Waarde(adres_, sql);
}

// Gives "?" both when the query fails and when it returns no row. A NULL in the first column
// becomes an empty string, not "?".
std::string Waarde(const logboek::TLogboekAdres& adres, const std::string& sql) {
    std::string waarde = "?";
    const std::string fout = MetVerbinding(adres, [&](QSqlDatabase& db) -> std::string {
        QSqlQuery q(db);
        if (!q.exec(QString::fromStdString(sql)) || !q.next()) {
            return q.lastError().text().toStdString();
        }
        waarde = q.value(0).toString().toStdString();
        return {};
    });
    return fout.empty() ? waarde : "?";
}

// Polls every 20 ms until the limit passes. A failed query ("?") counts as "not yet", like "0".
// The query relies on pg_locks, so it only works against PostgreSQL.
bool WachtOpSlot(const logboek::TLogboekAdres& adres, std::chrono::milliseconds limiet) {
    const auto tot = std::chrono::steady_clock::now() + limiet;
    while (std::chrono::steady_clock::now() < tot) {
        const std::string wachtend =
            Waarde(adres,
                   "SELECT COUNT(*) FROM pg_locks WHERE NOT granted AND database = "
                   "(SELECT oid FROM pg_database WHERE datname = current_database())");
        if (wachtend != "0" && wachtend != "?") return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

SlotHouder::SlotHouder(const logboek::TLogboekAdres& adres, std::vector<std::string> statements,
                       std::chrono::milliseconds hoogstens) {
    // The thread runs the statements in order and stops at the first failure, prefixing the error
    // with that statement's text. It publishes the result through klaar_ and fout_, then holds the
    // open transaction until laten_ is set or hoogstens passes. adres and statements are copied in
    // because the constructor's arguments are gone once it returns.
    draad_ = std::thread([this, adres, statements = std::move(statements), hoogstens] {
        const std::string fout = MetVerbinding(adres, [&](QSqlDatabase& db) -> std::string {
            QSqlQuery q(db);
            std::string f;
            for (const std::string& sql : statements) {
                if (!q.exec(QString::fromStdString(sql))) {
                    f = sql + ": " + q.lastError().text().toStdString();
                    break;
                }
            }
            {
                std::lock_guard<std::mutex> l(m_);
                fout_ = f;
                klaar_ = true;
            }
            cv_.notify_all();
            if (f.empty()) {
                std::unique_lock<std::mutex> l(m_);
                // wait_for releases m_ while waiting, so Laat() can take it. Once woken, the
                // ROLLBACK ends the transaction and with it the lock.
                cv_.wait_for(l, hoogstens, [this] { return laten_; });
                q.exec(QStringLiteral("ROLLBACK"));
            }
            return f;
        });
        std::lock_guard<std::mutex> l(m_);
        // klaar_ is still false only when werk never ran, that is when the open itself failed.
        if (!klaar_) fout_ = fout;  // the connection itself failed
        klaar_ = true;
        cv_.notify_all();
    });
    std::unique_lock<std::mutex> l(m_);
    // The constructor returns only once the statements have all run or one has failed, so
    // Genomen() and Fout() are final from then on.
    cv_.wait(l, [this] { return klaar_; });
}

SlotHouder::~SlotHouder() {
    // Laat() wakes the thread at once, so the join does not wait out hoogstens.
    Laat();
    draad_.join();
}

void SlotHouder::Laat() {
    {
        std::lock_guard<std::mutex> l(m_);
        laten_ = true;
    }
    cv_.notify_all();
}

logboek::TLogboekRij VolleRij(int n) {
    const std::string s = std::to_string(n);
    logboek::TLogboekRij r;
    char uuid[40];
    // The uuid's first and last groups carry n in hex. For example, n = 4 gives
    // "00000004-1111-4222-8333-00000000001d", since 4*7+1 = 29 = 0x1d.
    std::snprintf(uuid, sizeof uuid, "%08x-1111-4222-8333-%012x", n, n * 7 + 1);
    r.uuid = uuid;
    char tijd[32];
    // The day is 1 + n % 28, so it stays within 1..28, and the minute is n % 60. Both are
    // zero-padded to two digits.
    std::snprintf(tijd, sizeof tijd, "2026-05-%02dT12:%02d:00.000Z", 1 + n % 28, n % 60);
    r.tijd = tijd;
    r.programma = "programma" + s;
    r.versie = "1.6." + s;
    r.gebruiker = "gebruiker" + s;
    r.host = "bank" + s;
    r.poort = "COM" + s;
    r.apparaat = "/dev/ttyUSB" + s;
    r.usbId = "0403:600" + s;
    r.usbFabrikant = "Fabrikant " + s;
    r.usbProduct = "Product " + s;
    r.usbSerienummer = "SN" + s;
    r.usbPad = "pci-0000:00:14.0-usb-0:" + s + ":1.0-port0";
    r.richting = "geprogrammeerd";
    // Odd n gives "2K" and even n gives "8K", so both kinds occur among consecutive rows.
    r.soort = n % 2 ? "2K" : "8K";
    r.uitkomst = "gelukt";
    // Single quotes, double quotes and a comma test that every storage path escapes text rather
    // than splicing it.
    r.oorzaak = "oorzaak " + s + " met 'aanhalingstekens', \"dubbele\" en een komma";
    r.duurMs = 1000 + n;
    r.bytes = 8192 + n;
    r.fabriekscode = "05104" + s;
    r.oproepcode = "AAAA" + s + "FFF";
    r.ident = "1234" + s;
    r.softwareversie = "0" + s;
    // 63 'a' plus the last digit of n makes 64 characters. For example, n = 12 and n = 2 both end
    // in '2'.
    r.sha256 = std::string(63, 'a') + s.back();
    r.backup = "2026-05-01_120000_COM" + s + "_8K_geprogrammeerd.bin";
    // Sets the optional count, so a round trip also covers a present value; tests that need it
    // absent reset it.
    r.verschillen = n;
    r.plan = "plan" + s + ".csv";
    r.planSha256 = std::string(63, 'b') + s.back();
    r.run = "run-" + s;
    return r;
}

}  // namespace logboektest
