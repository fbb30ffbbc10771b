#pragma once
// What the ledger's tests share: a folder of their own, a fresh ledger on either database (a
// SQLite file, or a database of its own on the tests' PostgreSQL server), raw SQL beside the
// program's own, and rows with every field filled.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LogboekAdres.h"
#include "LogboekRij.h"

namespace logboektest {

enum class Database { SQLite, PostgreSQL };

std::string Naam(Database d);

// The URI of the tests' PostgreSQL server (its database "logboek"); empty when the server was
// not started.
[[nodiscard]] std::string PgServerAdres();

// A ledger nobody has used: a SQLite file in `map` that does not exist yet, or a new database
// on the tests' server, dropped again when the object goes.
class LegeDatabase {
public:
    LegeDatabase(Database soort, const std::string& map);
    ~LegeDatabase();
    LegeDatabase(const LegeDatabase&) = delete;
    LegeDatabase& operator=(const LegeDatabase&) = delete;

    // False, with the reason in Fout(), when the database could not be made.
    [[nodiscard]] bool Klaar() const { return fout_.empty(); }
    [[nodiscard]] const std::string& Fout() const { return fout_; }
    [[nodiscard]] const logboek::TLogboekAdres& Adres() const { return adres_; }
    // What KORVAIN9_LOGBOEK names it by (PostgreSQL only).
    [[nodiscard]] const std::string& Uri() const { return uri_; }
    // Runs one statement on a connection of the test's own; the database's error when it fails.
    [[nodiscard]] std::string VoerUit(const std::string& sql) const;
    // The first column of the first row a query answers; "?" when it fails.
    [[nodiscard]] std::string Waarde(const std::string& sql) const;

private:
    Database soort_;
    logboek::TLogboekAdres adres_;
    std::string uri_;
    std::string naam_;  // the PostgreSQL database's name
    std::string fout_;
};

// The first column of the first row a query answers on a connection of the test's own; "?"
// when it fails.
[[nodiscard]] std::string Waarde(const logboek::TLogboekAdres& adres, const std::string& sql);

// Waits until a statement waits for a lock in the database of `adres`, as the server sees it;
// false when none did within the limit. Only that database counts: the tests running beside
// this one wait for locks in databases of their own on the same server.
[[nodiscard]] bool WachtOpSlot(const logboek::TLogboekAdres& adres,
                               std::chrono::milliseconds limiet);

// Another program holding a lock on a ledger: a connection of its own, on a thread of its own,
// runs `statements` (say "BEGIN EXCLUSIVE", or "BEGIN" and "LOCK TABLE ...") and keeps its
// transaction open until Laat() is called, the object goes, or `hoogstens` has passed (so
// that a program that waits for the lock forever still lets a failing test end).
class SlotHouder {
public:
    SlotHouder(const logboek::TLogboekAdres& adres, std::vector<std::string> statements,
               std::chrono::milliseconds hoogstens = std::chrono::seconds(30));
    ~SlotHouder();
    SlotHouder(const SlotHouder&) = delete;
    SlotHouder& operator=(const SlotHouder&) = delete;

    // The statements all ran: the lock is held. Otherwise the database's error in Fout().
    [[nodiscard]] bool Genomen() const { return fout_.empty(); }
    [[nodiscard]] const std::string& Fout() const { return fout_; }
    void Laat();

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool klaar_ = false;
    bool laten_ = false;
    std::string fout_;
    std::thread draad_;
};

// A row with every field filled, each with a value of its own that tells n apart.
[[nodiscard]] logboek::TLogboekRij VolleRij(int n);

}  // namespace logboektest
