#pragma once
// One radio link of korvain9-cli: the transfer engine run to its end in an event loop of its
// own (or a whole programming run), its progress on the terminal line, and Ctrl+C, SIGTERM or
// SIGHUP ending a transfer the clean way (the engine's cancel: closing bytes, port closed). Needs a
// QCoreApplication.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Onderbreking.h"
#include "Overdracht.h"
#include "ProgrammeerRun.h"

class QEventLoop;

namespace cli {

class Voortgangsregel;

class RadioVerbinding {
public:
    explicit RadioVerbinding(Voortgangsregel& voortgang);
    RadioVerbinding(const RadioVerbinding&) = delete;
    RadioVerbinding& operator=(const RadioVerbinding&) = delete;

    // Any port --poort takes (TPoortKeuze): 1 to 4 (COM1 to COM4, mapped as the editor maps
    // them) or a device path.
    [[nodiscard]] bool ZetPoort(const std::string& poort);

    // Runs one read to its end and answers how it ended.
    [[nodiscard]] TOverdrachtResultaat Lees(int grootte,
                                            const std::array<std::uint8_t, 4>& paswoord);

    // Sends the read request and ends the read the moment the acknowledgement comes, with the
    // closing bytes of a cancelled read: whether the radio answers, and how fast. `ms` gets the
    // time from the request to the acknowledgement when it came; nothing is kept.
    [[nodiscard]] TOverdrachtResultaat ProbeerLezen(int grootte,
                                                    const std::array<std::uint8_t, 4>& paswoord,
                                                    std::optional<int>& ms);

    // Runs `run`, made on Engine(), to its end and answers how it ended: the progress line
    // shows each transfer, and a signal stops the run cleanly (also one that came before a
    // transfer of it began).
    [[nodiscard]] TRunResultaat DraaiRun(TProgrammeerRun& run, TRunOpdracht opdracht);
    [[nodiscard]] TOverdracht& Engine() { return engine_; }

    // SIGINT, SIGTERM or SIGHUP once one came (during a transfer or between two); else 0.
    [[nodiscard]] int Signaal() const { return onderbreking_.Signaal(); }

private:
    template <typename Start>
    TOverdrachtResultaat Draai(const std::string& wat, double tempo, Start start);

    Voortgangsregel& voortgang_;
    TOverdracht engine_;
    TProgrammeerRun* run_ = nullptr;  // a running DraaiRun
    TOnderbreking onderbreking_;
};

}  // namespace cli
