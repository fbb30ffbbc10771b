// Test support for the serial component: pseudo-terminals and port links made with plain POSIX
// calls (independent of the component), the Qt application, bounded waits, and counts of this
// process's descriptors and threads.
#pragma once

#include <QCoreApplication>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A pseudo-terminal: the master side stays in the test, the slave is what the component opens.
class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    [[nodiscard]] int Master() const { return master_; }
    [[nodiscard]] const std::string& SlavePath() const { return slave_; }
    void CloseMaster();
    // Writes all bytes to the master (waiting for room when needed).
    void Write(const std::string& bytes);
    // Reads from the master until `count` bytes came or `timeoutMs` passed.
    [[nodiscard]] std::string Read(std::size_t count, int timeoutMs);
    // The same, giving every byte back as it is read, as the radio's bus echoes what passes.
    [[nodiscard]] std::string ReadWithEcho(std::size_t count, int timeoutMs);

private:
    // Writes all bytes, waiting for room; false when the master refuses them.
    bool WriteAll(const std::string& bytes);

    int master_ = -1;
    std::string slave_;
};

// A private folder of port links, made the component's ports folder through KORVAIN9_PORTS_DIR.
class PortsDir {
public:
    PortsDir();
    ~PortsDir();
    PortsDir(const PortsDir&) = delete;
    PortsDir& operator=(const PortsDir&) = delete;
    [[nodiscard]] const std::string& Path() const { return dir_; }
    // Makes comN point at `target`.
    void Link(int n, const std::string& target);

private:
    std::string dir_;
};

// A reproducible image of n bytes with every byte value in use.
[[nodiscard]] std::vector<std::uint8_t> Patroon(std::size_t n, std::uint32_t zaad);

QCoreApplication& TestApp();
// Runs the GUI thread's events until `done` holds or `timeoutMs` passed; returns `done()`.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs);
// Runs the GUI thread's events for `ms` milliseconds.
void PumpFor(int ms);
[[nodiscard]] int OpenFdCount();
[[nodiscard]] int ThreadCount();
// CPU time of the whole process (all threads), in milliseconds.
[[nodiscard]] double ProcessCpuMs();
