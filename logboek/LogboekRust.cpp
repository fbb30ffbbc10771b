/*
 * Keeps a one-minute rest for a shared ledger's address in two places: a process-wide record
 * guarded by a mutex, and a three-line file in the state folder that other programs read. Rust
 * checks memory first and only then the file; Merk sets memory and, when voorIedereen is true, the
 * file; Bereikt ends the rest in memory and deletes the file when it names the same address. Only
 * one address is remembered at a time: marking another replaces it.
 */
#include "LogboekRust.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <mutex>

#include "PriveOpslag.h"

namespace logboek {
namespace {

// The length of the rest, used both for the in-memory deadline and for the file's wall-clock
// deadline.
constexpr std::chrono::seconds kRust{60};

struct Onbereikbaar {
    std::mutex mutex;
    std::string adres;  // the server, as its address reads
    std::string fout;   // why it could not be used
    // A default time point is never in the future, so a cleared record means no rest.
    std::chrono::steady_clock::time_point tot{};
};

Onbereikbaar& gOnbereikbaar() {
    static Onbereikbaar o;
    return o;
}

// The file is read back line by line, so a newline inside the address or reason would shift the
// three lines Rust expects.
std::string EenRegel(std::string tekst) {
    for (char& c : tekst) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return tekst;
}

}  // namespace

TLogboekRust::TLogboekRust(const std::string& staatMap)
    : bestand_(staatMap.empty() ? std::string() : staatMap + "/logboek-onbereikbaar") {}

void TLogboekRust::VergeetInProces() {
    Onbereikbaar& o = gOnbereikbaar();
    const std::lock_guard<std::mutex> slot(o.mutex);
    o.adres.clear();
    o.fout.clear();
    o.tot = {};
}

bool TLogboekRust::Rust(const TLogboekAdres& adres, std::string& fout) const {
    {
        Onbereikbaar& o = gOnbereikbaar();
        const std::lock_guard<std::mutex> slot(o.mutex);
        // A match in memory decides without reading the file.
        if (o.adres == adres.Tekst() && std::chrono::steady_clock::now() < o.tot) {
            fout = o.fout;
            return true;
        }
    }
    if (bestand_.empty()) return false;
    // Three lines: the address (never with its password), until when (seconds since 1970),
    // and the reason.
    std::ifstream f(bestand_);
    std::string wie, tot, waarom;
    // A missing or short file means no rest.
    if (!std::getline(f, wie) || !std::getline(f, tot) || !std::getline(f, waarom)) return false;
    if (wie != adres.Tekst()) return false;
    long long t = 0;
    try {
        t = std::stoll(tot);
    } catch (...) {
        return false;
    }
    const long long nu = static_cast<long long>(std::time(nullptr));
    // A moment further away than the rest itself comes from a clock that was set back: it
    // does not count.
    if (t <= nu || t > nu + kRust.count()) return false;
    fout = waarom;
    return true;
}

void TLogboekRust::Merk(const TLogboekAdres& adres, const std::string& fout,
                        bool voorIedereen) const {
    {
        Onbereikbaar& o = gOnbereikbaar();
        const std::lock_guard<std::mutex> slot(o.mutex);
        o.adres = adres.Tekst();
        o.fout = fout;
        o.tot = std::chrono::steady_clock::now() + kRust;
    }
    if (!voorIedereen || bestand_.empty()) return;
    // bestand_ is built as staatMap + "/logboek-onbereikbaar", so this slash always exists and the
    // prefix is the state folder.
    const auto slash = bestand_.rfind('/');
    std::string waarom;
    // The state folder ".../korvain9" is the program's own.
    if (!eeprom::MaakPriveMap(bestand_.substr(0, slash), 1, waarom)) return;
    // Other processes cannot share a steady clock, so the file holds wall-clock seconds.
    const long long tot = static_cast<long long>(std::time(nullptr)) + kRust.count();
    const std::string tekst =
        EenRegel(adres.Tekst()) + "\n" + std::to_string(tot) + "\n" + EenRegel(fout) + "\n";
    (void)eeprom::SchrijfPriveBestand(bestand_, tekst.data(), tekst.size());
}

void TLogboekRust::Bereikt(const TLogboekAdres& adres) const {
    {
        Onbereikbaar& o = gOnbereikbaar();
        const std::lock_guard<std::mutex> slot(o.mutex);
        // Only the deadline is reset; the address stays, but Rust no longer sees a rest.
        if (o.adres == adres.Tekst()) o.tot = {};
    }
    if (bestand_.empty()) return;
    std::ifstream f(bestand_);
    std::string wie;
    // A file naming another address is left, so that address keeps its rest.
    if (std::getline(f, wie) && wie == adres.Tekst()) (void)::unlink(bestand_.c_str());
}

}  // namespace logboek
