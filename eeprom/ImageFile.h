#pragma once
// Raw image files: no header, no checksum, byte k of the file is byte k of the image.

#include <functional>
#include <string>
#include <string_view>

#include "Image.h"

namespace eeprom {

struct FileResult {
    bool ok = false;
    // The cause when !ok, as the editor's message boxes show it: the run-time library's text
    // of an input/output error ("File not found", "Path not found", "File access denied",
    // "Disk full", ...), or a sentence in the user's language for what is not such an error.
    std::string error;
    // The same cause in the user's language (Dutch unless asked otherwise), for the command
    // line: "het bestand bestaat niet", "de map /x bestaat niet", "de schijf is vol", ...
    std::string oorzaak;
};

// Reads a whole image file. Exactly 8192 bytes give an 8K image; any other size a 2K image
// from the first 2048 bytes (bytes 2048..8191 of the array are then not touched). Fewer than
// 2048 bytes fail with "Read beyond end of file", a missing file with "File not found".
// Only a regular file (or a link to one) is read: a folder, FIFO, device or socket is refused
// at once with a message naming it, without opening it, so nothing waits on it.
// All or nothing: on failure image and kind are exactly as they were.
[[nodiscard]] FileResult LaadImageBestand(const std::string& path, Image& image, ImageKind& kind);

// Writes 8192 (8K) or 2048 (2K) bytes, the safe way of SchrijfBestandVeilig.
[[nodiscard]] FileResult BewaarImageBestand(const std::string& path, const Image& image,
                                            ImageKind kind);

// Who may read what is written: as the system and the file say (a new file gets 0666 less
// the umask, or the folder's default access list; an existing one keeps its permissions), or
// the owner alone (a new file is 0600 whatever the umask, an existing one loses every
// permission of group and others), for files that hold the radio's passwords.
enum class Toegang { Gewoon, AlleenEigenaar };

// Writes any bytes to path; shared by the image and the text listing. On failure the cause is
// named and whatever was at path is left as it was.
//  - An ordinary file (or a new one) is replaced whole: the bytes go to a temporary file in its
//    folder, are flushed to disk and renamed over it, so a failure never leaves a truncated
//    file. Permissions, and owner and group where the system allows, are kept.
//  - A symbolic link is followed: the file it names is written, in that file's folder, and
//    the link stays. A dangling link creates the file it names.
//  - A file with other hard links, or in a folder that may not be written, is written in
//    place (space reserved first, old bytes put back if a write fails), keeping its owner,
//    permissions and links.
//  - A write-protected file is refused with "File access denied"; so is a file that may be
//    written but not read where it would have to be written in place, since its old bytes
//    could not be put back after a failed write. A folder, FIFO, device or socket is refused
//    with a message naming it. None of them is touched.
//  - A missing folder is "Path not found".
// The permissions follow `toegang`. A save that is reported done has also had its folder
// flushed, so that it survives a power loss. SIGINT, SIGTERM and SIGHUP are held back in the
// saving thread until the save is done: no half-written file and no temporary file stays
// behind. (A program with other threads catches these signals itself, or blocks them there.)
[[nodiscard]] FileResult SchrijfBestandVeilig(const std::string& path, const void* data,
                                              std::size_t size, Toegang toegang = Toegang::Gewoon);

// The temporary files of a save are named ".korvain9-" and six letters or digits; a file
// of that name in a folder is one that a save killed outright (SIGKILL, a power cut) left.
[[nodiscard]] bool IsTijdelijkeNaam(std::string_view naam);

// For tests: a function called in the middle of every save, when the new bytes are written but
// not yet in place (the temporary file not yet renamed, a file written in place not yet
// flushed). An empty function removes it.
void ZetSchrijfHaak(std::function<void()> haak);

}  // namespace eeprom
