#pragma once
// The arguments of one command: its positional arguments and its options, checked against
// the options that command takes.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct OptieDefinitie {
    std::string_view naam;  // "-o", "--json", "--poort"
    bool metWaarde = false;
};

class Argumenten {
public:
    // Reads args (what follows the command's name). Options may stand anywhere, a value after
    // its option ("-o x") or, for a long option, after "=" ("--poort=2"); "--" ends the
    // options. Unknown or repeated options, and a missing value, are refused with a reason.
    [[nodiscard]] static std::optional<Argumenten> Lees(
        const std::vector<std::string>& args, const std::vector<OptieDefinitie>& toegestaan,
        std::string& fout);

    [[nodiscard]] const std::vector<std::string>& Posities() const { return posities_; }
    [[nodiscard]] bool Heeft(std::string_view optie) const;
    // The option's value; empty when the option was not given.
    [[nodiscard]] std::string Waarde(std::string_view optie) const;

private:
    std::vector<std::string> posities_;
    std::map<std::string, std::string, std::less<>> opties_;
};

}  // namespace cli
