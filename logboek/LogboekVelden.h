#pragma once
// The columns of the ledger, listed once: the table's definition, writing, reading back, and
// the JSON and CSV of `korvain9-cli logboek` all walk this list, so a column added here is
// stored, read and shown everywhere.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LogboekRij.h"

namespace logboek {

struct TVeld {
    enum class Soort { Tekst, Getal, MisschienGetal };
    std::string_view kolom;  // the column's name, also the key in JSON and CSV
    Soort soort = Soort::Tekst;
    std::string TLogboekRij::*tekst = nullptr;
    std::int64_t TLogboekRij::*getal = nullptr;
    std::optional<std::int64_t> TLogboekRij::*misschien = nullptr;
};

// Every recorded column in table order, from "uuid" to "run"; not the ledger's own number
// ("id") nor the local "wacht" mark.
[[nodiscard]] const std::vector<TVeld>& Velden();

// The value of a field as text: a number in decimal, a missing one empty.
[[nodiscard]] std::string Tekst(const TLogboekRij& rij, const TVeld& veld);

}  // namespace logboek
