/*
 * Reads image files and writes results for a run. LaadImage checks the path with stat before the
 * loader sees it: anything other than a regular file or a folder is refused, and a regular file
 * must have one of the two image sizes. The loader then reads into copies, so the caller's image
 * and kind change only on success. SchrijfUitvoer either writes the bytes to the given stream and
 * flushes it, or hands them to the safe file writer. Both report failure as a translated message
 * in fout that names the file.
 */
#include "ImageBestanden.h"

#include <sys/stat.h>
#include <cerrno>
#include <ostream>

#include "ImageFile.h"
#include "Systeemfout.h"
#include "Vertaling.h"

namespace cli {
namespace {}  // namespace

bool LaadImage(const std::string& pad, eeprom::Image& image, eeprom::ImageKind& soort,
               std::string& fout) {
    struct stat st {};
    const bool bestaat = ::stat(pad.c_str(), &st) == 0;
    // A path that stat finds but that is neither a regular file nor a folder, such as a device or
    // a pipe, is refused before any read.
    if (bestaat && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        fout = vertaling::Vul(vertaling::Vertaal("ImageBestanden", "'%1' is geen gewoon bestand"),
                              {pad});
        return false;
    }
    if (bestaat && S_ISREG(st.st_mode)) {
        const auto grootte = static_cast<std::size_t>(st.st_size);
        // Only a regular file's size is checked here; for example, a 4096-byte file stops with its
        // size in the message, since only kImageSize and kImageSize2K pass.
        if (grootte != eeprom::kImageSize && grootte != eeprom::kImageSize2K) {
            fout = vertaling::Vul(vertaling::Vertaal("ImageBestanden",
                                                     "'%1' is geen image: %2 bytes, een image is "
                                                     "8192 bytes (8K) of 2048 bytes (2K)"),
                                  {pad, std::to_string(grootte)});
            return false;
        }
    }
    // A missing file or a folder gets the loader's own cause.
    eeprom::Image gelezen = image;
    eeprom::ImageKind gelezenSoort = soort;
    const eeprom::FileResult r = eeprom::LaadImageBestand(pad, gelezen, gelezenSoort);
    if (!r.ok) {
        fout =
            vertaling::Vul(vertaling::Vertaal("ImageBestanden", "'%1' kan niet gelezen worden: %2"),
                           {pad, r.oorzaak});
        return false;
    }
    image = gelezen;
    soort = gelezenSoort;
    return true;
}

bool SchrijfUitvoer(const std::string& pad, const std::string& bytes, std::ostream& uit,
                    std::string& fout) {
    if (pad.empty()) {
        // Flushed at once, so that a full disk or a closed pipe is seen here and not lost
        // when the program ends.
        errno = 0;
        uit.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        uit.flush();
        if (!uit) {
            // errno was zeroed before the write, so a nonzero value comes from this write or
            // flush; when the stream failed with errno still zero, the message gives no cause.
            const int err = errno;
            fout = err != 0 ? vertaling::Vul(vertaling::Vertaal("ImageBestanden",
                                                                "de standaarduitvoer kan niet "
                                                                "geschreven worden: %1"),
                                             {eeprom::SysteemfoutTekst(err)})
                            : vertaling::Vertaal("ImageBestanden",
                                                 "de standaarduitvoer kan niet geschreven worden");
            return false;
        }
        return true;
    }
    // A named file goes through SchrijfBestandVeilig, and its cause of failure is put after the
    // path.
    const eeprom::FileResult r = eeprom::SchrijfBestandVeilig(pad, bytes.data(), bytes.size());
    if (!r.ok) {
        fout = vertaling::Vul(
            vertaling::Vertaal("ImageBestanden", "'%1' kan niet geschreven worden: %2"),
            {pad, r.oorzaak});
        return false;
    }
    return true;
}

}  // namespace cli
