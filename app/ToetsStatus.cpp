// Qt has no portable way to read the lock keys. On X11 the keyboard extension reports the
// indicator LEDs; on any other platform (offscreen, Wayland) the locks read as off.
#include "ToetsStatus.h"

#include <QGuiApplication>

// After Qt: the X11 headers define macros (Status, Bool) that clash with Qt's names.
#include <X11/XKBlib.h>

ToetsStatus LeesToetsStatus() {
    ToetsStatus status;
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->display() == nullptr) return status;
    unsigned int leds = 0;
    if (XkbGetIndicatorState(x11->display(), XkbUseCoreKbd, &leds) != Success) return status;
    status.caps = (leds & 0x1u) != 0;
    status.num = (leds & 0x2u) != 0;
    status.scroll = (leds & 0x4u) != 0;
    return status;
}
