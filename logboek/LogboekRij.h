#pragma once
// One row of the ledger: one transfer, also a failed one. What is stored, read back, shown and
// sent to a shared ledger is this record; the columns are listed once, in LogboekVelden.

#include <cstdint>
#include <optional>
#include <string>

namespace logboek {

struct TLogboekRij {
    // The ledger's own number of the row (a local ledger and a shared one each count their
    // own); 0 before the row was written.
    std::int64_t id = 0;
    std::string uuid;  // the row's key everywhere: the same row is never stored twice
    std::string tijd;  // UTC, "2026-05-20T12:34:56.789Z": the start of the transfer
    std::string programma;
    std::string versie;
    std::string gebruiker;
    std::string host;
    std::string poort;     // as chosen: "COM1" or a device path
    std::string apparaat;  // the device actually opened
    // A USB adapter's identity; empty for a pseudo-terminal or a built-in port.
    std::string usbId;  // vendor:product, "0403:6001"
    std::string usbFabrikant;
    std::string usbProduct;
    std::string usbSerienummer;
    std::string usbPad;    // the name under /dev/serial/by-path: the physical socket
    std::string richting;  // "gelezen", "geprogrammeerd" or "gecontroleerd"
    std::string soort;     // "8K" or "2K"
    std::string uitkomst;  // "gelukt", "geen antwoord", ... (the engine's result)
    std::string oorzaak;   // the Dutch cause; empty on success
    std::int64_t duurMs = 0;
    std::int64_t bytes = 0;
    // The radio's identity as read from the image it held or was given.
    std::string fabriekscode;
    std::string oproepcode;
    std::string ident;
    std::string softwareversie;
    std::string sha256;  // of the image, lower-case hexadecimal
    std::string backup;  // the backup's file name
    // A verification: 0 when the radio holds what it should, else the addresses that differ.
    std::optional<std::int64_t> verschillen;
    std::string plan;  // a fleet run: the plan file's name, its SHA-256 and the run's id
    std::string planSha256;
    std::string run;
    // Local ledger only: the row still has to go to the shared ledger.
    bool wacht = false;

    [[nodiscard]] bool Gelukt() const { return uitkomst == "gelukt"; }
};

}  // namespace logboek
