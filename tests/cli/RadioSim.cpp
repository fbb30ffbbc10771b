#include "RadioSim.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "KindProces.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> LeesBytes(const std::string& pad) {
    std::ifstream f(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

RadioSim::RadioSim(const std::vector<std::uint8_t>& image, std::vector<std::string> extra,
                   bool getimed) {
    std::string sjabloon = (fs::temp_directory_path() / "korvain9-sim-XXXXXX").string();
    if (::mkdtemp(sjabloon.data()) == nullptr) return;
    map_ = sjabloon;
    {
        std::ofstream f(map_ + "/beeld.bin", std::ios::binary);
        f.write(reinterpret_cast<const char*>(image.data()),
                static_cast<std::streamsize>(image.size()));
    }
    std::vector<std::string> args = {
        KORVAIN9_RADIOSIM,       "--beeld",         map_ + "/beeld.bin",          "--klaar-bestand",
        map_ + "/klaar",         "--programma-uit", map_ + "/geprogrammeerd.bin", "--ontvangen-log",
        map_ + "/ontvangen.bin", "--verzonden-log", map_ + "/verzonden.bin"};
    if (!getimed) args.push_back("--ongetimed");
    args.insert(args.end(), extra.begin(), extra.end());
    proces_ = std::make_unique<KindProces>(args);
}

RadioSim::~RadioSim() {
    proces_.reset();  // stopped before its folder goes
    if (!map_.empty()) fs::remove_all(map_);
}

bool RadioSim::Klaar() {
    if (!proces_ || !proces_->Gestart() ||
        !WachtOpBestand(map_ + "/klaar", std::chrono::seconds(5)))
        return false;
    const std::vector<std::uint8_t> regel = LeesBytes(map_ + "/klaar");
    poort_.assign(regel.begin(), regel.end());
    while (!poort_.empty() && poort_.back() == '\n') poort_.pop_back();
    return !poort_.empty();
}

std::vector<std::uint8_t> RadioSim::Ontvangen() const {
    return LeesBytes(map_ + "/ontvangen.bin");
}

std::vector<std::uint8_t> RadioSim::Verzonden() const {
    return LeesBytes(map_ + "/verzonden.bin");
}

std::optional<std::vector<std::uint8_t>> RadioSim::Geprogrammeerd(
    std::chrono::milliseconds limiet) const {
    const std::string pad = map_ + "/geprogrammeerd.bin";
    if (!WachtOpBestand(pad, limiet)) return std::nullopt;
    return LeesBytes(pad);
}

bool RadioSim::WachtOpOntvangen(std::size_t n, std::chrono::milliseconds limiet) const {
    const auto einde = std::chrono::steady_clock::now() + limiet;
    for (;;) {
        std::error_code fout;
        const auto grootte = fs::file_size(map_ + "/ontvangen.bin", fout);
        if (!fout && grootte >= n) return true;
        if (std::chrono::steady_clock::now() >= einde) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void RadioSim::Stop() {
    if (proces_) (void)proces_->Stop();
}
