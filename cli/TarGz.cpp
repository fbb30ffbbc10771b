#include "TarGz.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <zlib.h>

#include "Vertaling.h"

namespace cli {
namespace {

constexpr std::size_t kBlok = 512;

// The ustar header's fields: offset and length.
struct Veld {
    std::size_t plek;
    std::size_t lengte;
};
constexpr Veld kNaam{0, 100};
constexpr Veld kModus{100, 8};
constexpr Veld kUid{108, 8};
constexpr Veld kGid{116, 8};
constexpr Veld kGrootte{124, 12};
constexpr Veld kTijd{136, 12};
constexpr Veld kSom{148, 8};
constexpr Veld kSoort{156, 1};
constexpr Veld kMagie{257, 6};
constexpr Veld kVersie{263, 2};
constexpr Veld kVoorvoegsel{345, 155};

// A name split where ustar can hold it: up to 100 bytes in the name field, and a longer one at
// a slash, the folders (up to 155 bytes) in the prefix field. False when it cannot be held.
bool Splits(const std::string& pad, std::string& voorvoegsel, std::string& naam) {
    if (pad.empty()) return false;
    if (pad.size() <= kNaam.lengte) {
        voorvoegsel.clear();
        naam = pad;
        return true;
    }
    for (std::size_t slash = pad.find('/'); slash != std::string::npos;
         slash = pad.find('/', slash + 1)) {
        if (slash > kVoorvoegsel.lengte) break;
        if (pad.size() - slash - 1 <= kNaam.lengte && slash + 1 < pad.size()) {
            voorvoegsel = pad.substr(0, slash);
            naam = pad.substr(slash + 1);
            return true;
        }
    }
    return false;
}

void Zet(char* kop, Veld v, const std::string& tekst) {
    std::memcpy(kop + v.plek, tekst.data(), std::min(tekst.size(), v.lengte));
}

// A number in octal, zero-padded, ending in NUL, filling the field.
void Octaal(char* kop, Veld v, unsigned long long getal) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*llo", static_cast<int>(v.lengte - 1), getal);
    std::memcpy(kop + v.plek, buf, v.lengte - 1);
    kop[v.plek + v.lengte - 1] = '\0';
}

}  // namespace

bool TarGz::VoegToe(const std::string& naam, const std::string& inhoud, std::time_t tijd) {
    std::string voorvoegsel, kort;
    if (!Splits(naam, voorvoegsel, kort)) return false;
    char kop[kBlok] = {};
    Zet(kop, kNaam, kort);
    Zet(kop, kVoorvoegsel, voorvoegsel);
    Octaal(kop, kModus, 0644);
    Octaal(kop, kUid, 0);
    Octaal(kop, kGid, 0);
    Octaal(kop, kGrootte, inhoud.size());
    Octaal(kop, kTijd, static_cast<unsigned long long>(tijd < 0 ? 0 : tijd));
    Zet(kop, kSoort, "0");
    Zet(kop, kMagie, std::string("ustar\0", 6));
    Zet(kop, kVersie, "00");
    // The checksum counts its own field as eight blanks.
    std::memset(kop + kSom.plek, ' ', kSom.lengte);
    unsigned som = 0;
    for (const char c : kop) som += static_cast<unsigned char>(c);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06o", som);
    std::memcpy(kop + kSom.plek, buf, 6);
    kop[kSom.plek + 6] = '\0';
    kop[kSom.plek + 7] = ' ';

    tar_.append(kop, kBlok);
    tar_ += inhoud;
    tar_.append((kBlok - inhoud.size() % kBlok) % kBlok, '\0');
    namen_.push_back(naam);
    return true;
}

bool TarGz::Maak(std::string& uit, std::string& fout) const {
    // The archive ends with two empty blocks.
    std::string tar = tar_;
    tar.append(2 * kBlok, '\0');

    z_stream z{};
    // 15 bits of window, +16: a gzip header and trailer instead of zlib's own.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        fout = z.msg ? z.msg : vertaling::Vertaal("TarGz", "zlib kon niet beginnen");
        return false;
    }
    std::string gz(deflateBound(&z, static_cast<uLong>(tar.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(tar.data());
    z.avail_in = static_cast<uInt>(tar.size());
    z.next_out = reinterpret_cast<Bytef*>(gz.data());
    z.avail_out = static_cast<uInt>(gz.size());
    const int r = deflate(&z, Z_FINISH);
    const std::size_t n = z.total_out;
    const std::string reden = z.msg ? z.msg : "";
    deflateEnd(&z);
    if (r != Z_STREAM_END) {
        fout = reden.empty()
                   ? vertaling::Vertaal("TarGz", "inpakken mislukt")
                   : vertaling::Vul(vertaling::Vertaal("TarGz", "inpakken mislukt: %1"), {reden});
        return false;
    }
    gz.resize(n);
    uit = std::move(gz);
    return true;
}

}  // namespace cli
