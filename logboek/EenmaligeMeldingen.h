#pragma once
// TEenmaligeMeldingen: which warnings of the post-transfer step an owner (a read/program
// window, a command, a fleet run) has already been told, so that a part that keeps failing is
// told once and not after every transfer, while a new trouble is still told:
//  - the first failure of a part is told;
//  - the same failure again (the same cause) is not;
//  - a failure with another cause is told (the backup folder was full, now it is read-only);
//  - after the part went well, its next failure is told again, whatever its cause.
// The owner keeps one for as long as it runs and hands it to each recording; two owners each
// hear of a failure themselves. A fleet's radio threads share their run's: it is thread-safe.

#include <array>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>

namespace logboek {

// The parts of a recording whose failure is told.
enum class TMeldingSoort {
    Backup,   // the backup could not be written
    Spoor,    // the trace could not be kept in the traces' folder
    Logboek,  // the row could be written nowhere
    Gedeeld,  // the shared ledger did not take the row
    Bezet,    // the local ledger was locked: the row waits beside it
};

class TEenmaligeMeldingen {
public:
    TEenmaligeMeldingen() = default;
    TEenmaligeMeldingen(const TEenmaligeMeldingen&) = delete;
    TEenmaligeMeldingen& operator=(const TEenmaligeMeldingen&) = delete;

    // Whether the failure of `soort` with this cause is to be told now (see above); it counts as
    // told from here on.
    [[nodiscard]] bool Vertel(TMeldingSoort soort, const std::string& oorzaak);
    // `soort` went well: its next failure is told again.
    void Gelukt(TMeldingSoort soort);
    // Forgets everything told.
    void Vergeet();

    // The memory of a recording whose caller names no owner of its own: one for the process.
    [[nodiscard]] static TEenmaligeMeldingen& Proces();

private:
    static constexpr std::size_t kSoorten = 5;

    std::mutex slot_;
    // Per kind the cause last told; nothing while nothing is told since the last success.
    std::array<std::optional<std::string>, kSoorten> verteld_;
};

}  // namespace logboek
