#include "LogboekWachtMap.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <QJsonDocument>
#include <QJsonObject>

#include "LogboekVelden.h"
#include "PriveOpslag.h"
#include "Vertaling.h"

namespace logboek {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAchter = ".json";
// A row is a few hundred bytes; a file far larger is no row of ours and is not read.
constexpr std::uintmax_t kMaxGrootte = 64 * 1024;

// A uuid as the ledger makes them: the only names a file here gets.
bool IsUuid(const std::string& tekst) {
    if (tekst.size() != 36) return false;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        const bool streep = i == 8 || i == 13 || i == 18 || i == 23;
        if (streep ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The rows waiting here, in the order of their names (each is moved on its own).
std::vector<fs::path> Bestanden(const std::string& map) {
    std::vector<fs::path> uit;
    std::error_code fout;
    if (map.empty()) return uit;
    for (fs::directory_iterator i(map, fout), einde; !fout && i != einde; i.increment(fout)) {
        const fs::path& p = i->path();
        const std::string naam = p.filename().string();
        if (naam.size() > 5 && naam.compare(naam.size() - 5, 5, kAchter) == 0 &&
            IsUuid(naam.substr(0, naam.size() - 5))) {
            uit.push_back(p);
        }
    }
    std::sort(uit.begin(), uit.end());
    return uit;
}

}  // namespace

TLogboekWachtMap::TLogboekWachtMap(const std::string& staatMap)
    : map_(staatMap.empty() ? std::string() : staatMap + "/logboek-wacht") {}

std::string TLogboekWachtMap::Tekst(const TLogboekRij& rij) {
    QJsonObject o;
    for (const TVeld& v : Velden()) {
        o.insert(QLatin1String(v.kolom.data(), static_cast<qsizetype>(v.kolom.size())),
                 QString::fromStdString(logboek::Tekst(rij, v)));
    }
    o.insert(QStringLiteral("wacht"), rij.wacht);
    return QJsonDocument(o).toJson(QJsonDocument::Indented).toStdString();
}

std::optional<TLogboekRij> TLogboekWachtMap::Lees(const std::string& tekst) {
    QJsonParseError fout{};
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(tekst), &fout);
    if (fout.error != QJsonParseError::NoError || !d.isObject()) return std::nullopt;
    const QJsonObject o = d.object();
    TLogboekRij rij;
    for (const TVeld& v : Velden()) {
        const QJsonValue w =
            o.value(QLatin1String(v.kolom.data(), static_cast<qsizetype>(v.kolom.size())));
        if (!w.isString()) return std::nullopt;
        const std::string t = w.toString().toStdString();
        bool getal = false;
        const qlonglong n = w.toString().toLongLong(&getal);
        switch (v.soort) {
            case TVeld::Soort::Tekst:
                rij.*v.tekst = t;
                break;
            case TVeld::Soort::Getal:
                if (!getal) return std::nullopt;
                rij.*v.getal = n;
                break;
            case TVeld::Soort::MisschienGetal:
                if (t.empty()) break;
                if (!getal) return std::nullopt;
                rij.*v.misschien = n;
                break;
        }
    }
    if (!o.value(QStringLiteral("wacht")).isBool() || !IsUuid(rij.uuid)) return std::nullopt;
    rij.wacht = o.value(QStringLiteral("wacht")).toBool();
    return rij;
}

bool TLogboekWachtMap::Bewaar(const TLogboekRij& rij, std::string& fout) const {
    if (map_.empty()) {
        fout = vertaling::Vertaal(
            "LogboekWachtMap",
            "geen map om de regel te bewaren (HOME en XDG_STATE_HOME zijn niet gezet)");
        return false;
    }
    if (!IsUuid(rij.uuid)) {
        fout = vertaling::Vertaal("LogboekWachtMap", "de regel heeft geen geldige uuid");
        return false;
    }
    // In ".../korvain9/logboek-wacht" both parts are the program's own; a state folder named
    // otherwise is someone else's, and only the waiting folder itself is made private.
    if (!eeprom::MaakPriveMap(map_, eeprom::EigenDelen(map_, "/korvain9/logboek-wacht"), fout)) {
        return false;
    }
    const std::string tekst = Tekst(rij);
    const eeprom::FileResult f =
        eeprom::SchrijfPriveBestand(map_ + "/" + rij.uuid + kAchter, tekst.data(), tekst.size());
    if (!f.ok) fout = f.oorzaak;
    return f.ok;
}

bool TLogboekWachtMap::Wacht() const {
    return !Bestanden(map_).empty();
}

TVerplaatsing TLogboekWachtMap::VerplaatsNaar(TLogboek& logboek) const {
    TVerplaatsing v;
    for (const fs::path& p : Bestanden(map_)) {
        std::error_code e;
        const std::uintmax_t grootte = fs::file_size(p, e);
        if (e) continue;  // moved in by another program just now
        std::optional<TLogboekRij> rij;
        if (grootte <= kMaxGrootte) {
            std::ifstream f(p, std::ios::binary);
            rij = Lees(std::string(std::istreambuf_iterator<char>(f), {}));
        }
        // A file that is not a row, or not the row its name says, is left for a person to
        // look at: it is never taken for a row, and never thrown away.
        if (!rij || p.filename().string() != rij->uuid + kAchter) {
            ++v.over;
            if (v.fout.empty()) {
                v.fout = vertaling::Vul(
                    vertaling::Vertaal("LogboekWachtMap", "%1 is geen regel van het logboek"),
                    {p.string()});
            }
            continue;
        }
        bool nieuw = false;
        if (!logboek.Schrijf(*rij, &nieuw)) {
            ++v.over;
            if (v.fout.empty()) v.fout = logboek.Fout();
            break;  // the ledger is not taking rows now: the rest waits too
        }
        if (nieuw) ++v.nieuw;
        fs::remove(p, e);
    }
    return v;
}

}  // namespace logboek
