#pragma once
// Runs korvain9-cli as its own process, the way a shell or a script does, and collects what
// the contract of the program is made of: the exit code, standard output and standard error.

#include <string>
#include <vector>

struct CliUitkomst {
    int code = -1;  // the exit code; 128 + the signal when a signal ended it
    std::string uit;
    std::string fout;
};

// Runs the program with args in the folder map. Standard output goes to uitPad when that is
// given (e.g. "/dev/full"), otherwise it is collected.
[[nodiscard]] CliUitkomst DraaiCli(const std::vector<std::string>& args, const std::string& map,
                                   const std::string& uitPad = {});

// The path of the built program.
[[nodiscard]] std::string CliPad();
