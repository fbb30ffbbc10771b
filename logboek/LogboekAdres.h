#pragma once
// TLogboekAdres: where a ledger lives. A SQLite file on this machine, or a PostgreSQL database
// that the benches of a workshop share, named by a libpq connection URI:
//
//     postgresql://[user[:password]@][host][:port][/database][?parameter=value&...]
//
// (also "postgres://"). The parameters go to libpq as they are (sslmode, host for a socket
// folder, ...). Without a password libpq looks in ~/.pgpass itself.
//
// The password is kept for the connection only: Tekst(), the form every message and listing
// uses, never shows it.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TweeTalig.h"

namespace logboek {

class TLogboekAdres {
public:
    enum class Soort { SQLite, PostgreSQL };

    // A SQLite ledger in the file at pad.
    [[nodiscard]] static TLogboekAdres SQLite(std::string pad);
    // Reads a connection URI; nothing, with the reason in fout, when it is not one. The reason
    // never quotes the URI (it may hold a password).
    [[nodiscard]] static std::optional<TLogboekAdres> UitUri(const std::string& uri,
                                                             std::string& fout);
    // The same with the reason in Dutch as well.
    [[nodiscard]] static std::optional<TLogboekAdres> UitUri(const std::string& uri,
                                                             tweetalig::TTekst& fout);

    [[nodiscard]] Soort soort() const { return soort_; }
    [[nodiscard]] const std::string& Pad() const { return pad_; }
    [[nodiscard]] const std::string& Host() const { return host_; }
    [[nodiscard]] int Poort() const { return poort_; }  // 0: libpq's default
    [[nodiscard]] const std::string& Database() const { return database_; }
    [[nodiscard]] const std::string& Gebruiker() const { return gebruiker_; }
    [[nodiscard]] const std::string& Paswoord() const { return paswoord_; }
    [[nodiscard]] bool HeeftPaswoord() const { return !paswoord_.empty(); }
    // The URI's parameters, as "name=value" pairs in their order.
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& Parameters() const {
        return parameters_;
    }

    // For people: the file's path, or the URI without its password.
    [[nodiscard]] std::string Tekst() const;

private:
    Soort soort_ = Soort::SQLite;
    std::string pad_;
    std::string host_;
    int poort_ = 0;
    std::string database_;
    std::string gebruiker_;
    std::string paswoord_;
    std::vector<std::pair<std::string, std::string>> parameters_;
};

}  // namespace logboek
