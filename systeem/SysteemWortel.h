#pragma once
// TSysteemWortel: the system's own files (sysfs, /proc, /dev, /etc) read under a root folder.
// On a running system the root is "/"; a test points it at a folder holding a small fake tree,
// so that every adapter, group and process a check looks at can be laid out on purpose.
//
// Paths given to and answered by it are the system's paths ("/dev/ttyUSB0"); only the files
// behind them lie under the root. Symbolic links are followed inside the root: an absolute
// target ("/dev/ttyUSB0" of a by-id link or a ports-folder link) is read under the root too,
// and ".." never leaves it.
//
// Standard library and POSIX only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <dirent.h>

namespace poorten {

class TSysteemWortel {
public:
    // The running system.
    TSysteemWortel() = default;
    // The tree under `map` ("/" or "" is the running system).
    explicit TSysteemWortel(std::string map);
    // The root the program reads under: the running system, or for tests the folder named by
    // KORVAIN9_SYSTEEMWORTEL.
    [[nodiscard]] static TSysteemWortel UitOmgeving();

    // True for the running system, whose /proc/self is this process.
    [[nodiscard]] bool Echt() const { return map_.empty(); }

    // The file behind a system path: "/sys/class/tty" under the root.
    [[nodiscard]] std::string Bestand(const std::string& systeemPad) const;

    struct Opgelost {
        std::string pad;       // the system path the links lead to, ".." and "." removed
        bool bestaat = false;  // false: a link on the way points at nothing (pad: its target)
    };
    // Follows every link of `systeemPad`, component by component, inside the root.
    [[nodiscard]] Opgelost LosOp(const std::string& systeemPad) const;

    // The first line of a file, without its line end and surrounding blanks; nothing when the
    // file cannot be read.
    [[nodiscard]] std::optional<std::string> EersteRegel(const std::string& systeemPad) const;
    // A whole (small) file; nothing when it cannot be read.
    [[nodiscard]] std::optional<std::string> Inhoud(const std::string& systeemPad) const;
    // The names in a folder, sorted, without "." and ".."; empty when it cannot be read.
    [[nodiscard]] std::vector<std::string> Namen(const std::string& systeemPad) const;
    // The target of a link as it is written; nothing when the path is no link.
    [[nodiscard]] std::optional<std::string> LinkDoel(const std::string& systeemPad) const;
    [[nodiscard]] bool Bestaat(const std::string& systeemPad) const;

private:
    // The file to open for a system path, its links followed inside the root.
    [[nodiscard]] std::string Werkelijk(const std::string& systeemPad) const;

    std::string map_;  // without a trailing slash; empty for the running system
};

// A folder opened for listing (an actual path), closed when it goes; null when it could not be
// opened (errno tells why).
using TMapLijst = std::unique_ptr<DIR, int (*)(DIR*)>;
[[nodiscard]] TMapLijst OpenMap(const std::string& pad);

// A file descriptor, closed when it goes.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : fd_(fd) {}
    ~TDescriptor();
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    [[nodiscard]] int fd() const { return fd_; }

private:
    int fd_;
};

// The last component of a path: "/dev/ttyUSB0" -> "ttyUSB0".
[[nodiscard]] std::string Naam(const std::string& pad);
// The folder of a path: "/dev/ttyUSB0" -> "/dev", "/x" -> "/".
[[nodiscard]] std::string Map(const std::string& pad);

}  // namespace poorten
