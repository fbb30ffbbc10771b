#include "Argumenten.h"

#include "Suggestie.h"

namespace cli {

std::optional<Argumenten> Argumenten::Lees(const std::vector<std::string>& args,
                                           const std::vector<OptieDefinitie>& toegestaan,
                                           std::string& fout) {
    Argumenten uit;
    bool optiesVoorbij = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
        if (const auto is = arg.find('='); arg.rfind("--", 0) == 0 && is != std::string::npos) {
            naam = arg.substr(0, is);
            waarde = arg.substr(is + 1);
        }
        const OptieDefinitie* def = nullptr;
        for (const OptieDefinitie& s : toegestaan) {
            if (s.naam == naam) def = &s;
        }
        if (!def) {
            std::vector<std::string_view> namen;
            for (const OptieDefinitie& s : toegestaan) namen.push_back(s.naam);
            fout = "onbekende optie '" + naam + "'" + BedoeldeU(naam, namen);
            return std::nullopt;
        }
        if (uit.opties_.count(naam)) {
            fout = "optie " + naam + " is twee keer gegeven";
            return std::nullopt;
        }
        if (def->metWaarde && !waarde) {
            if (i + 1 >= args.size()) {
                fout = "optie " + naam + " verwacht een waarde";
                return std::nullopt;
            }
            waarde = args[++i];
        }
        if (!def->metWaarde && waarde) {
            fout = "optie " + naam + " neemt geen waarde";
            return std::nullopt;
        }
        if (def->metWaarde && waarde->empty()) {
            fout = "optie " + naam + " verwacht een waarde";
            return std::nullopt;
        }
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
