#pragma once
// A gzip-compressed tar archive built in memory: the form in which a report goes to whoever
// helps, readable with any tar. Regular files only, in the POSIX ustar layout; compressed with
// zlib.

#include <ctime>
#include <string>
#include <vector>

namespace cli {

class TarGz {
public:
    // Adds a file. A name over 100 bytes is split at a slash into ustar's prefix (at most 155
    // bytes) and name. False when it cannot be held that way, or is empty; nothing is added
    // then.
    bool VoegToe(const std::string& naam, const std::string& inhoud, std::time_t tijd);

    [[nodiscard]] const std::vector<std::string>& Namen() const { return namen_; }

    // The archive, compressed. False, with zlib's reason in `fout`, when it failed.
    [[nodiscard]] bool Maak(std::string& uit, std::string& fout) const;

private:
    std::string tar_;
    std::vector<std::string> namen_;
};

}  // namespace cli
