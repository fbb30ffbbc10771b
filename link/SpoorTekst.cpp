/*
 * Turns a TSpoor and its header fields into the line-based text format, and reads a text of one or
 * more traces back. Writing emits the header line and the fields, then one line per event and one
 * row per 16 bytes of each block, each row repeating its block's time. Reading starts a new trace
 * at every header line and takes fields only until that trace's first data line. It then rebuilds
 * the lines through VoegToe and VoegGebeurtenisToe. A bad line stops reading with a translated
 * message and leaves the caller's vector as it was.
 */
#include "SpoorTekst.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include "Vertaling.h"

namespace {

constexpr const char* kKop = "# korvain9-spoor 1";
constexpr std::size_t kPerRegel = 16;
constexpr const char* kWit = " \t\v\f\r";
// Ten days in milliseconds: 864,000,000.
constexpr double kMaxMs = 10.0 * 24 * 60 * 60 * 1000;

const char* Teken(TSpoorSoort s) {
    switch (s) {
        case TSpoorSoort::Uit:
            return "->";
        case TSpoorSoort::In:
            return "<-";
        case TSpoorSoort::Gebeurtenis:
            break;
    }
    // Events reach this line, and so would a value outside the enum; both get the event mark.
    return "--";
}

void Tijd(std::string& uit, std::int64_t us) {
    char buf[32];
    // The time is written in milliseconds with three decimals, right-aligned in eleven places and
    // followed by two blanks, so 43902 us becomes "     43.902  ".
    std::snprintf(buf, sizeof buf, "%11.3f  ", static_cast<double>(us) / 1000.0);
    uit += buf;
}

// A text on one line of the file: its line ends made blanks.
std::string EenRegel(std::string tekst) {
    for (char& c : tekst) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return tekst;
}

int HexCijfer(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// Setting a key that already exists replaces its value in place, which keeps the fields in the
// order they first appeared.
void TSpoorKop::Zet(const std::string& sleutel, const std::string& waarde) {
    for (auto& [k, v] : velden) {
        if (k == sleutel) {
            v = waarde;
            return;
        }
    }
    velden.emplace_back(sleutel, waarde);
}

std::string TSpoorKop::Waarde(const std::string& sleutel) const {
    for (const auto& [k, v] : velden) {
        if (k == sleutel) return v;
    }
    return {};
}

std::string SpoorTijd(std::chrono::system_clock::time_point t) {
    const std::time_t s = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    ::localtime_r(&s, &tm);
    char buf[48];
    const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
    std::snprintf(buf + n, sizeof buf - n, ".%03d", static_cast<int>(ms < 0 ? ms + 1000 : ms));
    return buf;
}

std::string SchrijfSpoor(const TSpoor& spoor, const TSpoorKop& kop) {
    std::string uit = std::string(kKop) + "\n";
    // Line ends in a value become blanks so the value cannot spill into a data line; keys are
    // written as given.
    for (const auto& [k, v] : kop.velden) uit += "# " + k + ": " + EenRegel(v) + "\n";
    // This is only an estimate, about 40 characters per line and 3 per byte, to avoid repeated
    // reallocation.
    uit.reserve(uit.size() + spoor.Regels().size() * 40 + spoor.Bytes().size() * 3);
    static const char kHex[] = "0123456789ABCDEF";
    for (const TSpoorRegel& r : spoor.Regels()) {
        if (r.soort == TSpoorSoort::Gebeurtenis) {
            Tijd(uit, r.us);
            std::string tekst = EenRegel(spoor.Tekst(r));
            // The reader also drops blanks after the mark, so stripping them here makes the text
            // read back unchanged.
            tekst.erase(0, tekst.find_first_not_of(kWit));  // the blanks before it separate
            uit += "--  " + tekst + "\n";
            continue;
        }
        // A 20-byte block gives two rows, 16 bytes then 4, both with the block's time; reading
        // them back yields two lines, not one.
        for (std::size_t i = 0; i < r.lengte; i += kPerRegel) {
            Tijd(uit, r.us);
            uit += Teken(r.soort);
            uit += ' ';
            for (std::size_t j = i; j < r.lengte && j < i + kPerRegel; ++j) {
                const std::size_t k = r.begin + j;
                const std::uint8_t b = spoor.Bytes()[k];
                uit += ' ';
                // A hidden byte's value never reaches the text; only "**" is written in its place.
                if (spoor.Verborgen(k)) {
                    uit += "**";
                } else {
                    uit += kHex[b >> 4];
                    uit += kHex[b & 0xF];
                }
            }
            uit += '\n';
        }
    }
    return uit;
}

bool LeesSporen(const std::string& tekst, std::vector<TGelezenSpoor>& sporen, std::string& fout) {
    std::vector<TGelezenSpoor> uit;
    std::istringstream s(tekst);
    int nummer = 0;
    // Every error goes through mis, which puts the current line number in front of the message and
    // returns false.
    const auto mis = [&](const std::string& wat) {
        fout = vertaling::Vul(vertaling::Vertaal("SpoorTekst", "regel %1: %2"),
                              {std::to_string(nummer), wat});
        return false;
    };
    for (std::string regel; std::getline(s, regel);) {
        ++nummer;
        // Dropping a trailing CR makes files with CR LF line ends read the same as others.
        if (!regel.empty() && regel.back() == '\r') regel.pop_back();
        if (regel == kKop) {
            uit.emplace_back();
            continue;
        }
        if (regel.find_first_not_of(' ') == std::string::npos) continue;
        if (regel[0] == '#') {
            const std::size_t dubbelepunt = regel.find(": ");
            // A "#" line counts as a field only before the trace's first data line and only as "#
            // key: value" with a non-empty key; any other "#" line is skipped.
            if (!uit.empty() && uit.back().spoor.Regels().empty() && regel.rfind("# ", 0) == 0 &&
                dubbelepunt != std::string::npos && dubbelepunt > 2) {
                uit.back().kop.Zet(regel.substr(2, dubbelepunt - 2), regel.substr(dubbelepunt + 2));
            }
            continue;
        }
        // A data line before any header line has no trace to join, so it is refused.
        if (uit.empty()) {
            return mis(
                vertaling::Vul(vertaling::Vertaal("SpoorTekst", "geen kop \"%1\" ervoor"), {kKop}));
        }
        std::istringstream w(regel);
        std::string tijd;
        std::string teken;
        if (!(w >> tijd >> teken)) return mis(vertaling::Vertaal("SpoorTekst", "onvolledig"));
        char* einde = nullptr;
        const double ms = std::strtod(tijd.c_str(), &einde);
        // A transfer lasts minutes: a time beyond ten days is no time of one.
        if (einde == tijd.c_str() || *einde || !std::isfinite(ms) || ms < 0 || ms > kMaxMs) {
            return mis(
                vertaling::Vul(vertaling::Vertaal("SpoorTekst", "'%1' is geen tijd"), {tijd}));
        }
        // The time is rounded to whole microseconds, so 43.902 ms gives 43902 us.
        const auto us = static_cast<std::int64_t>(std::llround(ms * 1000.0));
        TSpoor& spoor = uit.back().spoor;
        if (teken == "--") {
            std::string rest;
            // The event text is the rest of the line with its leading blanks removed; an event
            // with no text is kept as an empty one.
            std::getline(w, rest);
            const std::size_t begin = rest.find_first_not_of(kWit);
            spoor.VoegGebeurtenisToe(us, begin == std::string::npos ? "" : rest.substr(begin));
            continue;
        }
        if (teken != "->" && teken != "<-") {
            return mis(
                vertaling::Vul(vertaling::Vertaal("SpoorTekst", "'%1' is geen richting"), {teken}));
        }
        std::vector<std::uint8_t> bytes;
        std::vector<bool> verborgen;
        for (std::string hex; w >> hex;) {
            if (hex == "**") {
                // A hidden byte is stored as 0 and marked, so writing the trace again gives "**"
                // once more.
                bytes.push_back(0);
                verborgen.push_back(true);
                continue;
            }
            // Each token must be exactly two hex digits in either case; "F9" gives 15 * 16 + 9 =
            // 249.
            const int hoog = hex.size() == 2 ? HexCijfer(hex[0]) : -1;
            const int laag = hex.size() == 2 ? HexCijfer(hex[1]) : -1;
            if (hoog < 0 || laag < 0) {
                return mis(
                    vertaling::Vul(vertaling::Vertaal("SpoorTekst", "'%1' is geen byte"), {hex}));
            }
            bytes.push_back(static_cast<std::uint8_t>(hoog * 16 + laag));
            verborgen.push_back(false);
        }
        // A zero-length block would vanish when written out again, so a direction without bytes is
        // refused.
        if (bytes.empty()) return mis(vertaling::Vertaal("SpoorTekst", "geen bytes"));
        spoor.VoegToe(us, teken == "->" ? TSpoorSoort::Uit : TSpoorSoort::In, bytes.data(),
                      bytes.size(), verborgen);
    }
    // A text with no header line at all, including an empty text, is an error.
    if (uit.empty()) {
        fout = vertaling::Vul(
            vertaling::Vertaal("SpoorTekst", "geen spoor gevonden (het begint met \"%1\")"),
            {kKop});
        return false;
    }
    // The caller's vector is replaced only once every line has been read.
    sporen = std::move(uit);
    return true;
}
