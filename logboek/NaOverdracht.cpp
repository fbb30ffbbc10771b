#include "NaOverdracht.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "Backup.h"

namespace logboek {
namespace {

// Set once the backup's failure has been told in this process.
std::atomic<bool> gBackupGemeld{false};

// True the first time it is called for `vlag` in this process.
bool EersteKeer(std::atomic<bool>& vlag) {
    return !vlag.exchange(true);
}

}  // namespace

TNaOverdracht::TNaOverdracht() : backupMap_(eeprom::BackupMap()) {}

TNaOverdracht::TNaOverdracht(std::string backupMap) : backupMap_(std::move(backupMap)) {}

eeprom::ImageKind TNaOverdracht::Soort(std::size_t bytes) {
    return bytes == eeprom::ImageBytes(eeprom::ImageKind::K8) ? eeprom::ImageKind::K8
                                                              : eeprom::ImageKind::K2;
}

void TNaOverdracht::VergeetWaarschuwingen() {
    gBackupGemeld = false;
}

TVastlegging TNaOverdracht::LegVast(const TOverdrachtResultaat& r,
                                    const TOverdrachtContext& /*context*/,
                                    std::time_t moment) const {
    TVastlegging v;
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
