#pragma once
// The text form of a trace, as it is kept on disk, handed over in a report and replayed by the
// radio simulator: a header of "# key: value" lines, then one line per block of at most 16
// bytes or per event, with the time in milliseconds since the start:
//
//     # korvain9-spoor 1
//     # programma: korvain9-cli
//     # poort: COM1
//     # richting: lezen
//     # grootte: 8192
//     # uitkomst: geen antwoord
//          0.000  --  poort geopend: /dev/ttyUSB0
//          0.081  ->  F9 0F D2 D2 D2 D2 00 00 20 00
//         43.902  <-  F9 0F D2 D2
//       2000.512  --  time-out: geen bevestiging binnen 2000 ms
//
// "->" is what the program sent, "<-" what it received, "--" an event; a byte shown as "**" was
// left out (a report without the radio's contents). A file may hold several traces one after
// the other, each beginning with its own "# korvain9-spoor" line.
//
// Standard library only.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Spoor.h"

// The largest file of traces that is read: one transfer's trace is well under a megabyte, so
// this holds a long day's transfers added one after the other. Anything larger is refused
// before it is read, and a FIFO or device is not read at all.
inline constexpr std::size_t kMaxSpoorBestand = 32 * 1024 * 1024;
inline constexpr const char* kSpoorMaat = "een spoor van een overdracht is kleiner dan 1 MB";

struct TSpoorKop {
    std::vector<std::pair<std::string, std::string>> velden;  // in the order they are written

    void Zet(const std::string& sleutel, const std::string& waarde);
    // The value of a field; empty when it is not there.
    [[nodiscard]] std::string Waarde(const std::string& sleutel) const;
};

struct TGelezenSpoor {
    TSpoorKop kop;
    TSpoor spoor;
};

// The trace as text, header first.
[[nodiscard]] std::string SchrijfSpoor(const TSpoor& spoor, const TSpoorKop& kop);

// Every trace in a text. False, with the line and what is wrong with it in `fout`,
// when a line cannot be read; then nothing is answered.
[[nodiscard]] bool LeesSporen(const std::string& tekst, std::vector<TGelezenSpoor>& sporen,
                              std::string& fout);

// "2026-12-12 15:30:12.345", local time.
[[nodiscard]] std::string SpoorTijd(std::chrono::system_clock::time_point t);
