#pragma once
// Runs a real X server (Xvfb) on a free display for the length of a test, and programs on
// it, so that end-to-end tests see the program as a user's desktop would.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

#include "KindProces.h"

struct _XDisplay;
using Display = _XDisplay;

class XvfbSessie {
public:
    // scherm: the screen as Xvfb takes it, width x height x depth.
    explicit XvfbSessie(const std::string& scherm = "1024x768x24");
    ~XvfbSessie();
    XvfbSessie(const XvfbSessie&) = delete;
    XvfbSessie& operator=(const XvfbSessie&) = delete;

    [[nodiscard]] bool Draait() const { return display_ != nullptr; }
    [[nodiscard]] const std::string& Naam() const { return naam_; }  // ":N"
    [[nodiscard]] Display* Verbinding() const { return display_; }

    // Starts a program on this display in folder map; it is stopped when the answer goes.
    // omgeving: "NAME=value" entries added to the program's environment.
    [[nodiscard]] std::unique_ptr<KindProces> Start(const std::vector<std::string>& argumenten,
                                                    const std::string& map,
                                                    const std::vector<std::string>& omgeving = {});

    // The title of the first top-level window whose title starts with begin, waiting up to
    // the limit for it to appear.
    [[nodiscard]] std::optional<std::string> WachtOpVenster(const std::string& begin,
                                                            std::chrono::milliseconds limiet,
                                                            unsigned long* venster = nullptr);
    // A window on the screen whose title begins with `begin`, searched for at most 10 s; 0 when
    // none came. Only a viewable one counts: Qt keeps unmapped windows with the program's name,
    // and a window that is not on the screen cannot take the keyboard.
    [[nodiscard]] unsigned long ZichtbaarVenster(const std::string& begin);
    // Waits until the window is no longer mapped (hidden or gone), at most the limit.
    [[nodiscard]] bool WachtTotWeg(unsigned long venster, std::chrono::milliseconds limiet);
    // Saves a picture of the whole screen as PNG.
    bool Schermafdruk(const std::string& pad);
    // Saves a picture of one window, as it shows on the screen, as PNG.
    bool Schermafdruk(const std::string& pad, unsigned long venster);
    // A picture of one window as it shows on the screen; nothing when it is not there.
    [[nodiscard]] std::optional<QImage> Beeld(unsigned long venster);
    // The main window's channel grid shows rows: an image is loaded and drawn.
    [[nodiscard]] bool KanaalRijenTeZien(unsigned long venster);
    // "&Bestand" > "&Leeg" > "8K" (or "2K") in the editor's main window, until its rows show:
    // keys typed before the program takes them (still starting, on a busy machine) are lost,
    // and are typed again. False when no rows came after five tries.
    [[nodiscard]] bool LaadLeeg(unsigned long hoofd, bool tweeK = false);

    // The sizes (width, height) of the icons a window offers the desktop (_NET_WM_ICON).
    [[nodiscard]] std::vector<std::pair<int, int>> IcoonMaten(unsigned long venster);

    // Gives the window the keyboard focus and types one key, with Alt held when asked, as a
    // user at the keyboard would (XTEST). Waits up to 10 s for the window to be shown; false
    // when it is not.
    bool Toets(unsigned long venster, unsigned long toets, bool alt = false);
    // The same with the modifier keys held (XK_Control_L, XK_Shift_L, ...), in their order.
    bool ToetsMet(unsigned long venster, unsigned long toets,
                  const std::vector<unsigned long>& houd);
    // Clicks the left mouse button at (x, y) of a shown window, in its pixels, as a user
    // would (XTEST). False when the window is not shown.
    bool Klik(unsigned long venster, int x, int y);
    // Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).
    bool Sluit(unsigned long venster);

private:
    std::unique_ptr<KindProces> server_;
    std::string naam_;
    Display* display_ = nullptr;
};
