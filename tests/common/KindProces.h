#pragma once
// A program the tests (and benchmarks) start beside themselves: the radio simulator, the
// editor on an X server. It is stopped when the object goes, so no test leaves one running.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

class KindProces {
public:
    struct Opties {
        std::string map;                             // working folder; empty: this process's own
        std::vector<std::string> zet;                // "NAME=value" added to the environment
        std::vector<std::string> verwijder;          // names taken out of the environment
        std::vector<std::pair<int, int>> doorgeven;  // {own descriptor, the child's number}
        bool stilleFoutuitvoer = false;              // standard error goes nowhere too
        std::string uitvoer;      // a file for standard output, instead of nowhere
        std::string foutuitvoer;  // a file for standard error, instead of this process's
    };

    // Starts argumenten[0] with the rest as its arguments; its standard output goes nowhere
    // unless the options name a file, and standard input is this process's.
    explicit KindProces(const std::vector<std::string>& argumenten);
    KindProces(const std::vector<std::string>& argumenten, const Opties& opties);
    ~KindProces();
    KindProces(const KindProces&) = delete;
    KindProces& operator=(const KindProces&) = delete;

    [[nodiscard]] bool Gestart() const { return pid_ > 0; }
    [[nodiscard]] pid_t Pid() const { return pid_; }

    // SIGTERM, then the exit status (128 + the signal when one ended it). After the limit the
    // program is killed and the answer is -1. Also -1 when it is not running.
    int Stop(std::chrono::milliseconds limiet = std::chrono::seconds(5));
    // Waits for the program to end by itself and answers its exit status as Stop does, and in
    // `signaal` (when given) the signal that ended it, 0 when it exited; after the limit it is
    // stopped as by Stop.
    int Wacht(std::chrono::milliseconds limiet, int* signaal = nullptr);

    // Sends the program a signal; it goes on running until it ends by itself.
    void Signaal(int signaal) const;

private:
    pid_t pid_ = -1;
};

// This process's environment with the "NAME=value" entries of `zet` put in (replacing any
// earlier value) and the names in `verwijder` taken out; what a child started by a test gets.
[[nodiscard]] std::vector<std::string> KindOmgeving(const std::vector<std::string>& zet,
                                                    const std::vector<std::string>& verwijder = {});

// Waits until the file exists and is not empty, at most the limit (0: is it there now).
[[nodiscard]] bool WachtOpBestand(const std::string& pad, std::chrono::milliseconds limiet);
