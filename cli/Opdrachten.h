#pragma once
// The commands of korvain9-cli: one table, one entry per command with its usage, example,
// arguments and options, so --help and the argument checks always agree with what exists.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "Argumenten.h"

namespace cli {

// Where a command writes: its results and its messages.
struct Omgeving {
    std::ostream& uit;
    std::ostream& fout;
    bool foutIsTerminal = false;  // fout is a terminal: a transfer shows its progress there
};

// The usage and the explanation are Dutch, marked for the catalogue where the table is written;
// they are looked up in the user's language where they are shown. The name and the example are
// what the user types, in any language.
struct Opdracht {
    std::string_view naam;
    std::string_view gebruik;  // the arguments after the name, as --help shows them
    std::string_view uitleg;
    std::string_view voorbeeld;
    std::size_t minPosities;
    std::size_t maxPosities;
    std::vector<OptieDefinitie> opties;
    std::vector<std::string_view> verplicht;  // options that must be given
    int (*uitvoeren)(const Argumenten&, Omgeving&);
};

[[nodiscard]] const std::vector<Opdracht>& Opdrachten();

// The text of --help.
[[nodiscard]] std::string HulpTekst();

// "korvain9-cli help [OPDRACHT]" is --help, as a first word (not a command of its own).
constexpr std::string_view kHulpOpdracht = "help";

// The command of that name, or of that alias ("lezen" is "lees"); null when there is none.
[[nodiscard]] const Opdracht* ZoekOpdracht(std::string_view naam);

// The text of "korvain9-cli OPDRACHT --help": that command's usage, explanation and example.
[[nodiscard]] std::string OpdrachtHulp(const Opdracht& op);

// Runs the command line args (without the program's name) and answers the exit code.
// Messages go to omgeving.fout as "korvain9-cli: ...".
[[nodiscard]] int VoerUit(const std::vector<std::string>& args, Omgeving& omgeving);

}  // namespace cli
