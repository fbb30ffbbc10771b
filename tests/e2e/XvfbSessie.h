#pragma once
// Runs a real X server (Xvfb) on a free display for the length of a test, and the editor on
// it, so that end-to-end tests see the program as a user's desktop would.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;
using Display = _XDisplay;

class XvfbSessie {
public:
    XvfbSessie();
    ~XvfbSessie();
    XvfbSessie(const XvfbSessie&) = delete;
    XvfbSessie& operator=(const XvfbSessie&) = delete;

    [[nodiscard]] bool Draait() const { return display_ != nullptr; }
    [[nodiscard]] const std::string& Naam() const { return naam_; }  // ":N"
    [[nodiscard]] Display* Verbinding() const { return display_; }

    // Starts a program on this display in folder map; answers its process id.
    pid_t Start(const std::string& programma, const std::vector<std::string>& argumenten,
                const std::string& map, const std::vector<std::string>& extraOmgeving = {});
    // Asks a program to end (SIGTERM) and waits for it, with SIGKILL after the limit.
    static void Stop(pid_t pid, std::chrono::milliseconds limiet = std::chrono::seconds(5));

    // The title of the first top-level window whose title starts with begin, waiting up to
    // the limit for it to appear.
    [[nodiscard]] std::optional<std::string> WachtOpVenster(const std::string& begin,
                                                            std::chrono::milliseconds limiet,
                                                            unsigned long* venster = nullptr);
    // Saves a picture of the whole screen as PNG.
    bool Schermafdruk(const std::string& pad);

private:
    pid_t server_ = -1;
    std::string naam_;
    Display* display_ = nullptr;
};
