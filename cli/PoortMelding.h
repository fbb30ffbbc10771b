#pragma once
// The serial port component words its failures in English ("Write error (110), Connection
// timed out", "Can't open device COM1"); the editor shows them so. The command line speaks
// Dutch only: these give its words for them.

#include <string>
#include <string_view>

struct TOverdrachtResultaat;

namespace cli {

// The component's text in Dutch: "schrijven naar de poort mislukt: time-out: er ging niets meer
// door". The number in it is kept where it is an error number the Dutch table does not know.
[[nodiscard]] std::string PoortMeldingNl(std::string_view melding);

// What a user of the command line is told of a transfer that failed: the component's text in
// Dutch and the engine's Dutch cause, each on its own line.
[[nodiscard]] std::string OverdrachtTekstNl(const TOverdrachtResultaat& r);

}  // namespace cli
