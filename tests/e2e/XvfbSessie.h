#pragma once
// Runs a real X server (Xvfb) on a free display for the length of a test, and programs on
// it, so that end-to-end tests see the program as a user's desktop would.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KindProces.h"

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

    // Starts a program on this display in folder map; it is stopped when the answer goes.
    [[nodiscard]] std::unique_ptr<KindProces> Start(const std::vector<std::string>& argumenten,
                                                    const std::string& map);

    // The title of the first top-level window whose title starts with begin, waiting up to
    // the limit for it to appear.
    [[nodiscard]] std::optional<std::string> WachtOpVenster(const std::string& begin,
                                                            std::chrono::milliseconds limiet,
                                                            unsigned long* venster = nullptr);
    // Saves a picture of the whole screen as PNG.
    bool Schermafdruk(const std::string& pad);

private:
    std::unique_ptr<KindProces> server_;
    std::string naam_;
    Display* display_ = nullptr;
};
