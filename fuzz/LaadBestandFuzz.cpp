// Opening a file of any size and content: 8192 bytes give an 8K image, 2048 or more a 2K
// image from the first 2048 bytes, anything shorter fails and leaves image and kind alone.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "FuzzEis.h"
#include "ImageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One file in memory, rewritten for every input: no disk traffic, nothing left behind.
    static const int fd = ::memfd_create("korvain9-fuzz", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    Eis(fd >= 0, "memfd_create");
    Eis(::ftruncate(fd, 0) == 0, "ftruncate");
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        Eis(n > 0, "pwrite");
        done += static_cast<std::size_t>(n);
    }

    eeprom::Image image;
    image.fill(0xA5);
    const eeprom::Image before = image;
    const eeprom::ImageKind start = size % 2 ? eeprom::ImageKind::K8 : eeprom::ImageKind::K2;
    eeprom::ImageKind kind = start;
    const eeprom::FileResult r = eeprom::LaadImageBestand(path, image, kind);

    if (size < eeprom::kImageSize2K) {
        Eis(!r.ok && r.error == "Read beyond end of file", "a short file is refused");
        Eis(image == before && kind == start, "a refused file changes nothing");
        return 0;
    }
    Eis(r.ok, "a file of 2048 bytes or more opens");
    const bool is8k = size == eeprom::kImageSize;
    Eis(kind == (is8k ? eeprom::ImageKind::K8 : eeprom::ImageKind::K2), "kind by size");
    const std::size_t n = eeprom::ImageBytes(kind);
    Eis(std::equal(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(n), data),
        "the file's bytes");
    Eis(Ongewijzigd(image, before, n, eeprom::kImageSize), "bytes beyond the kind untouched");
    return 0;
}
