#include "NaOverdracht.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <utility>

#include "Backup.h"
#include "ImageFile.h"
#include "Sporen.h"

namespace logboek {
namespace {

// Set once the backup's failure has been told in this process.
std::atomic<bool> gBackupGemeld{false};
// The same for the traces' folder.
std::atomic<bool> gSpoorGemeld{false};

// True the first time it is called for `vlag` in this process.
bool EersteKeer(std::atomic<bool>& vlag) {
    return !vlag.exchange(true);
}

}  // namespace

TNaOverdracht::TNaOverdracht() : backupMap_(eeprom::BackupMap()), sporenMap_(SporenMap()) {}

TNaOverdracht::TNaOverdracht(std::string backupMap)
    : backupMap_(std::move(backupMap)), sporenMap_(SporenMap()) {}

TNaOverdracht::TNaOverdracht(std::string backupMap, std::string sporenMap)
    : backupMap_(std::move(backupMap)), sporenMap_(std::move(sporenMap)) {}

eeprom::ImageKind TNaOverdracht::Soort(std::size_t bytes) {
    return bytes == eeprom::ImageBytes(eeprom::ImageKind::K8) ? eeprom::ImageKind::K8
                                                              : eeprom::ImageKind::K2;
}

void TNaOverdracht::VergeetWaarschuwingen() {
    gBackupGemeld = false;
    gSpoorGemeld = false;
}

void TNaOverdracht::LegSpoorVast(const TOverdrachtResultaat& r, const TOverdrachtContext& context,
                                 TVastlegging& v) const {
    if (!r.spoor) return;
    const std::string tekst = SchrijfSpoor(*r.spoor, SpoorKop(r, context.programma));
    const TSpoorBewaard b =
        BewaarSpoor(sporenMap_, SpoorNaam(*r.spoor, r.poort, r.richting), tekst);
    if (b.ok) {
        v.spoor = b.pad;
    } else if (EersteKeer(gSpoorGemeld)) {
        v.waarschuwingen.push_back("het spoor van de overdracht kon niet bewaard worden in " +
                                   (sporenMap_.empty() ? std::string("?") : sporenMap_) + ": " +
                                   b.fout);
    }
    if (context.spoorBestand.empty()) return;
    // The user asked for this file: a failure is told every time.
    std::string inhoud;
    if (context.spoorToevoegen) {
        std::string fout;
        std::ifstream f(context.spoorBestand, std::ios::binary);
        inhoud.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        if (!inhoud.empty() && inhoud.back() != '\n') inhoud += '\n';
    }
    inhoud += tekst;
    const eeprom::FileResult f =
        eeprom::SchrijfBestandVeilig(context.spoorBestand, inhoud.data(), inhoud.size());
    if (!f.ok) {
        v.waarschuwingen.push_back("het spoor kon niet geschreven worden naar " +
                                   context.spoorBestand + ": " + f.oorzaak);
    }
}

TVastlegging TNaOverdracht::LegVast(const TOverdrachtResultaat& r,
                                    const TOverdrachtContext& context, std::time_t moment) const {
    TVastlegging v;
    LegSpoorVast(r, context, v);
    if (!r.Gelukt() || r.image.empty() || r.image.size() > eeprom::kImageSize) return v;

    eeprom::Image image{};
    std::copy(r.image.begin(), r.image.end(), image.begin());
    const eeprom::BackupRichting richting = r.richting == TOverdrachtRichting::Lezen
                                                ? eeprom::BackupRichting::Gelezen
                                                : eeprom::BackupRichting::Geprogrammeerd;
    const eeprom::BackupResultaat b =
        eeprom::BewaarBackup(backupMap_, r.poort, Soort(r.image.size()), richting, image, moment);
    if (b.ok) {
        v.backup = b.pad;
    } else if (EersteKeer(gBackupGemeld)) {
        v.waarschuwingen.push_back("de reservekopie kon niet bewaard worden in " +
                                   (backupMap_.empty() ? std::string("?") : backupMap_) + ": " +
                                   b.fout);
    }
    return v;
}

}  // namespace logboek
