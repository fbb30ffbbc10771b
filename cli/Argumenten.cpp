/*
 * Parses one command's argument list in a single pass into positional arguments and a map from
 * option name to value, checking each option against the definitions the command allows. Heeft and
 * Waarde then look options up in that map. Errors stop at the first fault: fout receives a
 * translated message and Lees returns no result.
 */
#include "Argumenten.h"

#include "Suggestie.h"
#include "Vertaling.h"

namespace cli {
namespace {

std::string GeenWaarde(const std::string& optie) {
    return vertaling::Vul(vertaling::Vertaal("Argumenten", "optie %1 verwacht een waarde"),
                          {optie});
}

}  // namespace

std::optional<Argumenten> Argumenten::Lees(const std::vector<std::string>& args,
                                           const std::vector<OptieDefinitie>& toegestaan,
                                           std::string& fout) {
    Argumenten uit;
    bool optiesVoorbij = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" or any text not starting with '-' is positional, and so is everything after
        // "--".
        if (optiesVoorbij || arg.size() < 2 || arg[0] != '-') {
            uit.posities_.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optiesVoorbij = true;
            continue;
        }
        std::string naam = arg;
        std::optional<std::string> waarde;
        // Only long options split on '=': "--poort=2" gives name "--poort" and value "2". A short
        // "-o=x" keeps the whole text as its name, so it is refused as unknown.
        if (const auto is = arg.find('='); arg.rfind("--", 0) == 0 && is != std::string::npos) {
            naam = arg.substr(0, is);
            waarde = arg.substr(is + 1);
        }
        const OptieDefinitie* def = nullptr;
        for (const OptieDefinitie& s : toegestaan) {
            if (s.naam == naam) def = &s;
        }
        // The message ends with what BedoeldeU gives for the unknown name against all allowed
        // names.
        if (!def) {
            std::vector<std::string_view> namen;
            for (const OptieDefinitie& s : toegestaan) namen.push_back(s.naam);
            fout = vertaling::Vul(vertaling::Vertaal("Argumenten", "onbekende optie '%1'%2"),
                                  {naam, BedoeldeU(naam, namen)});
            return std::nullopt;
        }
        if (uit.opties_.count(naam)) {
            fout = vertaling::Vul(vertaling::Vertaal("Argumenten", "optie %1 is twee keer gegeven"),
                                  {naam});
            return std::nullopt;
        }
        if (def->metWaarde && !waarde) {
            if (i + 1 >= args.size()) {
                fout = GeenWaarde(naam);
                return std::nullopt;
            }
            // The next argument is taken as the value even when it starts with '-': "-o --json"
            // gives -o the value "--json".
            waarde = args[++i];
        }
        if (!def->metWaarde && waarde) {
            fout = vertaling::Vul(vertaling::Vertaal("Argumenten", "optie %1 neemt geen waarde"),
                                  {naam});
            return std::nullopt;
        }
        // "--poort=" or an empty next argument counts as a missing value.
        if (def->metWaarde && waarde->empty()) {
            fout = GeenWaarde(naam);
            return std::nullopt;
        }
        // Options without a value are stored with an empty string, so only Heeft tells whether
        // they were given.
        uit.opties_.emplace(naam, waarde.value_or(std::string()));
    }
    return uit;
}

bool Argumenten::Heeft(std::string_view optie) const {
    return opties_.find(optie) != opties_.end();
}

std::string Argumenten::Waarde(std::string_view optie) const {
    const auto it = opties_.find(optie);
    return it == opties_.end() ? std::string() : it->second;
}

}  // namespace cli
