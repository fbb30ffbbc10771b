#pragma once
// The backup of every transfer: each image read completely from a radio, and each image
// programmed into one, is also kept as a file, so that no radio's contents are ever lost
// through a wrong click. Nothing asks and nothing opens: it happens beside the transfer.
//
// Folder: $XDG_DATA_HOME/korvain9/backups, or ~/.local/share/korvain9/backups.
// Name:   2026-12-12_153012_COM1_8K_gelezen.bin (local time, port, kind, direction);
//         a second backup in the same second gets _2, _3, ... before ".bin".
// Kept:   every backup of the last 365 days, and at least the newest 50. Only files named
//         exactly so are ever removed: a backup a user renamed to keep it stays.

#include <cstddef>
#include <ctime>
#include <string>

#include "Image.h"

namespace eeprom {

// What the backup records: an image read from a radio, one programmed into it, or one the
// editor kept (its port part is then "werk").
enum class BackupRichting { Gelezen, Geprogrammeerd, Bewerkt };

constexpr int kBackupDagen = 365;
constexpr std::size_t kBackupMinimum = 50;

// The backup folder from the environment. Empty when neither XDG_DATA_HOME (absolute) nor
// HOME names a folder.
[[nodiscard]] std::string BackupMap();

// The file name of a backup made at `moment`. The port is reduced to letters, digits and
// dashes, so a device path such as /dev/ttyUSB0 becomes ttyUSB0.
[[nodiscard]] std::string BackupNaam(std::time_t moment, const std::string& poort, ImageKind kind,
                                     BackupRichting richting);

struct BackupResultaat {
    bool ok = false;
    std::string pad;   // the file written, when ok
    std::string fout;  // the cause, when not ok
};

// Writes the bytes of the kind (8192 or 2048) into `map` through the safe file writer,
// creating the folder when needed, then removes what the retention rule no longer keeps.
// Never throws; a failure is only reported.
[[nodiscard]] BackupResultaat BewaarBackup(const std::string& map, const std::string& poort,
                                           ImageKind kind, BackupRichting richting,
                                           const Image& image, std::time_t moment);

// Whether naam is exactly a name BackupNaam gives (with its optional _2, _3, ...): a real date
// and time, a port of letters, digits and dashes, 8K or 2K, a direction, ".bin".
[[nodiscard]] bool IsBackupNaam(const std::string& naam);

// Removes the backups in `map` that are older than 365 days before `nu`, keeping at least
// the newest 50 whatever their age. Only regular files named exactly like a backup are looked
// at; their age comes from the date and time in the name. Also removes the temporary files
// of saves into `map` that were killed outright, once they are more than a day old (a younger
// one may belong to a save still running). Returns how many files were removed.
std::size_t RuimBackupsOp(const std::string& map, std::time_t nu);

}  // namespace eeprom
