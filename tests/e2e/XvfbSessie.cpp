/*
 * Runs an Xvfb server on a display it picks itself, connects to it, and drives programs started
 * there as a user would. The constructor reads the display number from a pipe, installs a
 * process-wide X error handler and opens one connection; every other method uses that connection
 * and does nothing when it failed to open. Windows are found by title through a bounded walk of
 * the window tree. Keys and clicks go in through XTEST, and pictures are read back from the root
 * window. Most methods poll with short sleeps until a deadline.
 */
#include "XvfbSessie.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <thread>

#include <QImage>

// After Qt: the X11 headers define macros (Status, Bool) that clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using Klok = std::chrono::steady_clock;

// Tries _NET_WM_NAME as UTF8_STRING first, up to 1024 32-bit units, then the WM_NAME read by
// XFetchName; each returned buffer is freed with XFree once copied.
std::optional<std::string> Titel(Display* d, Window w) {
    const Atom netWmName = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long n = 0, rest = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, netWmName, 0, 1024, False, utf8, &type, &format, &n, &rest,
                           &data) == Success &&
        data != nullptr) {
        std::string t(reinterpret_cast<char*>(data), n);
        XFree(data);
        return t;
    }
    char* naam = nullptr;
    if (XFetchName(d, w, &naam) && naam != nullptr) {
        std::string t(naam);
        XFree(naam);
        return t;
    }
    return std::nullopt;
}

// Searches the window tree (Qt puts its top-level windows right under the root).
std::optional<std::string> Zoek(Display* d, Window w, const std::string& begin, Window* gevonden,
                                int diepte) {
    // A title matches when begin is a prefix of it (rfind at position 0); the first match in
    // depth-first order wins and stops the walk.
    if (auto t = Titel(d, w); t && t->rfind(begin, 0) == 0) {
        if (gevonden) *gevonden = w;
        return t;
    }
    // The root is depth 0; windows down to depth 4 have their titles checked, but only those down
    // to depth 3 have their children searched.
    if (diepte > 3) return std::nullopt;
    Window root = 0, parent = 0;
    Window* kinderen = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &root, &parent, &kinderen, &n)) return std::nullopt;
    std::optional<std::string> resultaat;
    for (unsigned int i = 0; i < n && !resultaat; ++i) {
        resultaat = Zoek(d, kinderen[i], begin, gevonden, diepte + 1);
    }
    if (kinderen) XFree(kinderen);
    return resultaat;
}

// Xlib's own handler ends the process on any error, which would leave the programs started on
// the display running and their output open. A window the tests look at may vanish while they
// walk the window tree (a menu or a file dialog closing), or not be shown yet when it is given
// the keyboard focus: such a request simply finds nothing, and the test's own checks decide.
int XFoutNegeren(Display* d, XErrorEvent* fout) {
    // Returning 0 lets Xlib carry on; BadWindow and BadMatch pass silently and every other error
    // is printed with its request code.
    if (fout->error_code == BadWindow || fout->error_code == BadMatch) return 0;
    char tekst[256];
    XGetErrorText(d, fout->error_code, tekst, sizeof tekst);
    std::fprintf(stderr, "X-fout %s (verzoek %d)\n", tekst, fout->request_code);
    return 0;
}

}  // namespace

XvfbSessie::XvfbSessie(const std::string& scherm) {
    int pijp[2];
    // O_CLOEXEC keeps these descriptors from other children; only the write end is handed on, as
    // descriptor 3. When the pipe fails, naam_ stays empty and Draait() is false.
    if (::pipe2(pijp, O_CLOEXEC) != 0) return;
    // Xvfb picks a free display and writes its number on descriptor 3 once it accepts
    // connections.
    KindProces::Opties opties;
    opties.doorgeven = {{pijp[1], 3}};
    opties.stilleFoutuitvoer = true;
    server_ =
        std::make_unique<KindProces>(std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen",
                                                              "0", scherm, "-nolisten", "tcp"},
                                     opties);
    ::close(pijp[1]);
    std::string nummer;
    char c = 0;
    while (server_->Gestart() && ::read(pijp[0], &c, 1) == 1 && c != '\n') nummer += c;
    ::close(pijp[0]);
    // Nothing read (Xvfb gone, or end-of-file before any digit) leaves display_ null, so every
    // later call returns its empty answer.
    if (nummer.empty()) return;
    naam_ = ":" + nummer;
    // Installed before the connection opens, and for the whole process, so an error on any window
    // lookup cannot end the test run.
    XSetErrorHandler(XFoutNegeren);
    display_ = XOpenDisplay(naam_.c_str());
}

XvfbSessie::~XvfbSessie() {
    if (display_) XCloseDisplay(display_);
}

std::unique_ptr<KindProces> XvfbSessie::Start(const std::vector<std::string>& argumenten,
                                              const std::string& map,
                                              const std::vector<std::string>& omgeving) {
    KindProces::Opties opties;
    opties.map = map;
    opties.zet = omgeving;
    // DISPLAY comes after the caller's entries. QT_QPA_PLATFORM is removed so that Qt picks its
    // platform from DISPLAY rather than from a platform the test environment may have set.
    opties.zet.push_back("DISPLAY=" + naam_);
    opties.verwijder = {"QT_QPA_PLATFORM"};
    return std::make_unique<KindProces>(argumenten, opties);
}

std::optional<std::string> XvfbSessie::WachtOpVenster(const std::string& begin,
                                                      std::chrono::milliseconds limiet,
                                                      unsigned long* venster) {
    if (!display_) return std::nullopt;
    const auto einde = Klok::now() + limiet;
    // Polls every 50 ms. The window found may not be mapped yet, so callers that type into it go
    // through ToetsMet, which waits for that.
    while (Klok::now() < einde) {
        Window w = 0;
        if (auto t = Zoek(display_, DefaultRootWindow(display_), begin, &w, 0)) {
            if (venster) *venster = w;
            return t;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

bool XvfbSessie::WachtTotWeg(unsigned long venster, std::chrono::milliseconds limiet) {
    if (!display_) return false;
    const auto einde = Klok::now() + limiet;
    while (Klok::now() < einde) {
        XWindowAttributes a{};
        // A failed lookup means the window is destroyed; the error handler swallows the BadWindow,
        // so that failure counts as gone as well.
        if (!XGetWindowAttributes(display_, venster, &a) || a.map_state != IsViewable) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool XvfbSessie::Schermafdruk(const std::string& pad) {
    if (!display_) return false;
    return Schermafdruk(pad, DefaultRootWindow(display_));
}

std::optional<QImage> XvfbSessie::Beeld(unsigned long venster) {
    if (!display_) return std::nullopt;
    // The window's place on the screen, cut to the screen: the picture is taken from the root
    // window, so that it shows what a user sees there.
    const Window root = DefaultRootWindow(display_);
    XWindowAttributes scherm{};
    XWindowAttributes a{};
    if (!XGetWindowAttributes(display_, root, &scherm) ||
        !XGetWindowAttributes(display_, venster, &a)) {
        return std::nullopt;
    }
    int x0 = 0, y0 = 0;
    Window kind = 0;
    XTranslateCoordinates(display_, venster, root, 0, 0, &x0, &y0, &kind);
    // Example: a window at x0 = 900 and 300 wide on a 1024-wide screen gives breedte = min(300,
    // 1024 - 900) = 124. The rectangle is cut to the screen so that XGetImage on the root stays
    // inside it.
    const int breedte = std::min(a.width, scherm.width - std::max(x0, 0));
    const int hoogte = std::min(a.height, scherm.height - std::max(y0, 0));
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    if (breedte <= 0 || hoogte <= 0) return std::nullopt;
    XImage* beeld = XGetImage(display_, root, x0, y0, static_cast<unsigned>(breedte),
                              static_cast<unsigned>(hoogte), AllPlanes, ZPixmap);
    if (!beeld) return std::nullopt;
    QImage plaatje(breedte, hoogte, QImage::Format_RGB32);
    for (int y = 0; y < hoogte; ++y) {
        auto* regel = reinterpret_cast<QRgb*>(plaatje.scanLine(y));
        for (int x = 0; x < breedte; ++x) {
            // Red, green and blue are taken from bits 16–23, 8–15 and 0–7 of each pixel value, one
            // XGetPixel call per pixel.
            const unsigned long p = XGetPixel(beeld, x, y);
            regel[x] = qRgb(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                            static_cast<int>(p & 0xFF));
        }
    }
    XDestroyImage(beeld);
    return plaatje;
}

bool XvfbSessie::Schermafdruk(const std::string& pad, unsigned long venster) {
    const std::optional<QImage> beeld = Beeld(venster);
    return beeld && beeld->save(QString::fromStdString(pad), "PNG");
}

bool XvfbSessie::KanaalRijenTeZien(unsigned long venster) {
    const std::optional<QImage> beeld = Beeld(venster);
    if (!beeld) return false;
    // Below the grid's title row (window coordinates) the empty grid is all maroon; rows add
    // their texts and lines to it. A window not yet drawn has no maroon at all: that is no grid
    // with rows, however much else it shows, and keys sent then would race the program's start.
    int kastanje = 0;
    int anders = 0;
    // The sampled region is at most 680 x 340 pixels (x 20–699, y 180–519), in the window's own
    // coordinates, and smaller when the picture is.
    for (int y = 180; y < std::min(beeld->height(), 520); ++y) {
        for (int x = 20; x < std::min(beeld->width(), 700); ++x) {
            if (beeld->pixelColor(x, y) == QColor(0x80, 0x00, 0x00)) {
                ++kastanje;
            } else {
                ++anders;
            }
        }
    }
    // Maroon must outnumber everything else, and more than 1000 other pixels must show: a fully
    // maroon grid with no rows fails the second test.
    return kastanje > anders && anders > 1000;
}

bool XvfbSessie::LaadLeeg(unsigned long hoofd, bool tweeK) {
    for (int poging = 0; poging < 5; ++poging) {
        // Alt+B opens the menu, then L, then optionally Down for the 2K entry, then Return. Each
        // key waits for the window to be shown, so one try can take longer than 5 s.
        if (!Toets(hoofd, XK_b, true) || !Toets(hoofd, XK_l)) return false;
        if (tweeK && !Toets(hoofd, XK_Down)) return false;
        if (!Toets(hoofd, XK_Return)) return false;
        // Each try watches for rows for 5 s, polling every 20 ms. Five tries give at least 25 s of
        // watching before false.
        const auto einde = Klok::now() + std::chrono::seconds(5);
        while (Klok::now() < einde) {
            if (KanaalRijenTeZien(hoofd)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        (void)Toets(hoofd, XK_Escape);  // a menu left open
        (void)Toets(hoofd, XK_Escape);
    }
    return false;
}

std::vector<std::pair<int, int>> XvfbSessie::IcoonMaten(unsigned long venster) {
    std::vector<std::pair<int, int>> maten;
    if (!display_) return maten;
    const Atom icoon = XInternAtom(display_, "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long n = 0, rest = 0;
    unsigned char* data = nullptr;
    // Reads up to 2^20 32-bit items. When no icon property is set, or the read fails, the result
    // is an empty list.
    if (XGetWindowProperty(display_, venster, icoon, 0, 1L << 20, False, XA_CARDINAL, &type,
                           &format, &n, &rest, &data) != Success ||
        data == nullptr) {
        return maten;
    }
    // Icons follow each other as width, height and width x height pixels; Xlib hands 32-bit
    // items over as longs.
    const auto* waarden = reinterpret_cast<const unsigned long*>(data);
    unsigned long i = 0;
    while (format == 32 && i + 2 <= n) {
        const unsigned long b = waarden[i], h = waarden[i + 1];
        // Stops on a zero size, or when the pixels would run past the data. Example: n = 1284
        // holding 16x16 then 32x32 gives i = 0, then 258 (256 ≤ 1282), then 1284 (1024 ≤ 1024),
        // and the loop ends with two sizes.
        if (b == 0 || h == 0 || b * h > n - i - 2) break;
        maten.emplace_back(static_cast<int>(b), static_cast<int>(h));
        i += 2 + b * h;
    }
    XFree(data);
    return maten;
}

bool XvfbSessie::Toets(unsigned long venster, unsigned long toets, bool alt) {
    return ToetsMet(venster, toets,
                    alt ? std::vector<unsigned long>{XK_Alt_L} : std::vector<unsigned long>{});
}

bool XvfbSessie::ToetsMet(unsigned long venster, unsigned long toets,
                          const std::vector<unsigned long>& houd) {
    if (!display_) return false;
    const KeyCode code = XKeysymToKeycode(display_, toets);
    // A keysym with no keycode on this server cannot be typed; the same holds for each held key
    // below.
    if (code == 0) return false;
    std::vector<KeyCode> codes;
    for (const unsigned long h : houd) {
        codes.push_back(XKeysymToKeycode(display_, h));
        if (codes.back() == 0) return false;
    }
    // A window is found by its title before it is shown; the focus can only go to a shown one.
    const auto einde = Klok::now() + std::chrono::seconds(10);
    for (;;) {
        XWindowAttributes a{};
        // Polls every 10 ms. XSetInputFocus on an unmapped window gives BadMatch, which the error
        // handler ignores, so the keys would be lost.
        if (XGetWindowAttributes(display_, venster, &a) != 0 && a.map_state == IsViewable) break;
        if (Klok::now() > einde) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XSetInputFocus(display_, venster, RevertToParent, CurrentTime);
    // Held keys go down in the given order and come up in reverse, around one press and release of
    // the key itself.
    for (const KeyCode h : codes) XTestFakeKeyEvent(display_, h, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    for (auto h = codes.rbegin(); h != codes.rend(); ++h) {
        XTestFakeKeyEvent(display_, *h, False, CurrentTime);
    }
    // XSync pushes the fake events to the server and waits for it to handle them before returning.
    XSync(display_, False);
    return true;
}

bool XvfbSessie::Klik(unsigned long venster, int x, int y) {
    if (!display_) return false;
    XWindowAttributes a{};
    // Unlike ToetsMet, Klik does not wait; a window not yet shown gives false at once.
    if (XGetWindowAttributes(display_, venster, &a) == 0 || a.map_state != IsViewable) return false;
    int rx = 0;
    int ry = 0;
    Window kind = 0;
    if (!XTranslateCoordinates(display_, venster, DefaultRootWindow(display_), x, y, &rx, &ry,
                               &kind)) {
        return false;
    }
    // Screen -1 tells XTEST to use the current screen; the pointer moves to root coordinates, then
    // button 1 is pressed and released.
    XTestFakeMotionEvent(display_, -1, rx, ry, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
    return true;
}

bool XvfbSessie::Sluit(unsigned long venster) {
    if (!display_) return false;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = venster;
    e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // NoEventMask sends the event to the client that created the window. The result only says the
    // event was sent, not that the window closed.
    const bool verzonden = XSendEvent(display_, venster, False, NoEventMask, &e) != 0;
    XSync(display_, False);
    return verzonden;
}

unsigned long XvfbSessie::ZichtbaarVenster(const std::string& begin) {
    Display* d = display_;
    // Matches on WM_NAME alone, through XFetchName. A matching window that is not viewable does
    // not end the search: its children are searched instead, to the same depth as Zoek.
    const std::function<Window(Window, int)> zoek = [&](Window w, int diepte) -> Window {
        char* naam = nullptr;
        XWindowAttributes a{};
        if (XFetchName(d, w, &naam) && naam) {
            const bool past = std::string(naam).rfind(begin, 0) == 0;
            XFree(naam);
            if (past && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) return w;
        }
        if (diepte > 3) return 0;
        Window root = 0, ouder = 0;
        Window* kinderen = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(d, w, &root, &ouder, &kinderen, &n)) return 0;
        Window gevonden = 0;
        for (unsigned int i = 0; i < n && !gevonden; ++i) gevonden = zoek(kinderen[i], diepte + 1);
        if (kinderen) XFree(kinderen);
        return gevonden;
    };
    const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Retries every 20 ms for 10 s, because a window found by title may be mapped only later.
    while (std::chrono::steady_clock::now() < einde) {
        if (const Window w = zoek(DefaultRootWindow(d), 0)) return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}
