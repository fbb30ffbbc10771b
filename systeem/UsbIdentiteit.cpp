#include "UsbIdentiteit.h"

namespace poorten {
namespace {

const std::string kDev = "/dev/";

// The first link in `map` (a folder of udev's stable names) that leads to `apparaat`.
std::string StabieleNaam(const TSysteemWortel& wortel, const std::string& map,
                         const std::string& apparaat) {
    for (const std::string& n : wortel.Namen(map)) {
        const TSysteemWortel::Opgelost o = wortel.LosOp(map + "/" + n);
        if (o.bestaat && o.pad == apparaat) return map + "/" + n;
    }
    return {};
}

}  // namespace

std::string TUsbIdentiteit::VendorProduct() const {
    return usb ? vendor + ":" + product : std::string();
}

std::string TUsbIdentiteit::Aansluiting() const {
    return Naam(byPath);
}

TUsbIdentiteit UsbIdentiteit(const std::string& pad, const TSysteemWortel& wortel) {
    TUsbIdentiteit id;
    const TSysteemWortel::Opgelost o = wortel.LosOp(pad);
    id.apparaat = o.pad;
    id.bestaat = o.bestaat;
    id.naam = id.apparaat.rfind(kDev, 0) == 0 ? id.apparaat.substr(kDev.size()) : Naam(id.apparaat);
    if (!id.bestaat) return id;

    // sysfs knows a tty by its name (a pseudo-terminal's "pts/3" is not there).
    const std::string klasse = "/sys/class/tty/" + id.naam;
    if (id.naam.find('/') == std::string::npos && wortel.Bestaat(klasse)) {
        id.nummer = wortel.EersteRegel(klasse + "/dev").value_or("");
        if (const auto driver = wortel.LinkDoel(klasse + "/device/driver")) {
            id.stuurprogramma = Naam(*driver);
        }
        // Up from the tty's device (a usb-serial port or a USB interface) to the USB device
        // itself, the first one with a vendor number.
        const TSysteemWortel::Opgelost apparaat = wortel.LosOp(klasse + "/device");
        for (std::string map = apparaat.pad; apparaat.bestaat && map.rfind("/sys/devices/", 0) == 0;
             map = Map(map)) {
            if (const auto vendor = wortel.EersteRegel(map + "/idVendor")) {
                id.usb = true;
                id.vendor = *vendor;
                id.product = wortel.EersteRegel(map + "/idProduct").value_or("");
                id.fabrikant = wortel.EersteRegel(map + "/manufacturer").value_or("");
                id.productNaam = wortel.EersteRegel(map + "/product").value_or("");
                id.serienummer = wortel.EersteRegel(map + "/serial").value_or("");
                break;
            }
        }
    }
    id.byId = StabieleNaam(wortel, "/dev/serial/by-id", id.apparaat);
    id.byPath = StabieleNaam(wortel, "/dev/serial/by-path", id.apparaat);
    return id;
}

}  // namespace poorten
