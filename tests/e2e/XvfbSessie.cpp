#include "XvfbSessie.h"

#include <fcntl.h>
#include <unistd.h>

#include <thread>

#include <QImage>

// After Qt: the X11 headers define macros (Status, Bool) that clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using Klok = std::chrono::steady_clock;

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
    if (auto t = Titel(d, w); t && t->rfind(begin, 0) == 0) {
        if (gevonden) *gevonden = w;
        return t;
    }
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

}  // namespace

XvfbSessie::XvfbSessie() {
    int pijp[2];
    if (::pipe2(pijp, O_CLOEXEC) != 0) return;
    // Xvfb picks a free display and writes its number on descriptor 3 once it accepts
    // connections.
    KindProces::Opties opties;
    opties.doorgeven = {{pijp[1], 3}};
    opties.stilleFoutuitvoer = true;
    server_ = std::make_unique<KindProces>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24",
                                 "-nolisten", "tcp"},
        opties);
    ::close(pijp[1]);
    std::string nummer;
    char c = 0;
    while (server_->Gestart() && ::read(pijp[0], &c, 1) == 1 && c != '\n') nummer += c;
    ::close(pijp[0]);
    if (nummer.empty()) return;
    naam_ = ":" + nummer;
    display_ = XOpenDisplay(naam_.c_str());
}

XvfbSessie::~XvfbSessie() {
    if (display_) XCloseDisplay(display_);
}

std::unique_ptr<KindProces> XvfbSessie::Start(const std::vector<std::string>& argumenten,
                                              const std::string& map) {
    KindProces::Opties opties;
    opties.map = map;
    opties.zet = {"DISPLAY=" + naam_};
    opties.verwijder = {"QT_QPA_PLATFORM"};
    return std::make_unique<KindProces>(argumenten, opties);
}

std::optional<std::string> XvfbSessie::WachtOpVenster(const std::string& begin,
                                                      std::chrono::milliseconds limiet,
                                                      unsigned long* venster) {
    if (!display_) return std::nullopt;
    const auto einde = Klok::now() + limiet;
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

bool XvfbSessie::Schermafdruk(const std::string& pad) {
    if (!display_) return false;
    const Window root = DefaultRootWindow(display_);
    XWindowAttributes a{};
    XGetWindowAttributes(display_, root, &a);
    XImage* beeld = XGetImage(display_, root, 0, 0, static_cast<unsigned>(a.width),
                              static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (!beeld) return false;
    QImage plaatje(a.width, a.height, QImage::Format_RGB32);
    for (int y = 0; y < a.height; ++y) {
        auto* regel = reinterpret_cast<QRgb*>(plaatje.scanLine(y));
        for (int x = 0; x < a.width; ++x) {
            const unsigned long p = XGetPixel(beeld, x, y);
            regel[x] = qRgb(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                            static_cast<int>(p & 0xFF));
        }
    }
    XDestroyImage(beeld);
    return plaatje.save(QString::fromStdString(pad), "PNG");
}
