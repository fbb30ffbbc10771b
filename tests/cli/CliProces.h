#pragma once
// Runs korvain9-cli as its own process, the way a shell or a script does, and collects what
// the contract of the program is made of: the exit code, standard output and standard error.

#include <sys/types.h>

#include <string>
#include <vector>

struct CliUitkomst {
    int code = -1;    // the exit code; 128 + the signal when a signal ended it
    int signaal = 0;  // the signal that ended it; 0 when it exited
    std::string uit;
    std::string fout;
};

// The program started and still running: a test may signal it while it works.
class LopendeCli {
public:
    // Starts the program with args in the folder map; "NAME=value" in zet is added to its
    // environment and the names in verwijder are taken out. Standard output goes to uitPad
    // when that is given, otherwise it is collected; standard input is /dev/null.
    LopendeCli(const std::vector<std::string>& args, const std::string& map,
               const std::string& uitPad = {}, const std::vector<std::string>& zet = {},
               const std::vector<std::string>& verwijder = {});
    // A program still running is killed.
    ~LopendeCli();
    LopendeCli(const LopendeCli&) = delete;
    LopendeCli& operator=(const LopendeCli&) = delete;

    [[nodiscard]] bool Gestart() const { return pid_ > 0; }
    void Signaal(int signaal) const;
    // Waits until the program ends and answers what it did.
    [[nodiscard]] CliUitkomst Wacht();

private:
    pid_t pid_ = -1;
    bool eigenUit_ = false;
    std::string uitBestand_;
    std::string foutBestand_;
};

// Runs the program with args in the folder map. Standard output goes to uitPad when that is
// given (e.g. "/dev/full"), otherwise it is collected.
[[nodiscard]] CliUitkomst DraaiCli(const std::vector<std::string>& args, const std::string& map,
                                   const std::string& uitPad = {});

// The environment entry that shortens the program's protocol times for a test whose subject
// is not the timing itself (TOverdracht::kTestTijdenVariabele: the wait for an answer, the wait
// after the acknowledgement, the final wait and rest, the wait for an echo, in ms). The program
// honours it only on a pseudo-terminal, such as the radio simulator's.
inline constexpr const char* kKorteProtocolTijden =
    "KORVAIN9_TEST_PROTOCOLTIJDEN=1000,5000,250,1000";

// The path of the built program.
[[nodiscard]] std::string CliPad();
