/*
 * Builds a throwaway Linux-like root in a fresh temporary folder and removes it again in the
 * destructor. Every method takes a system path such as /dev/ttyUSB0 and prefixes wortel_ to it, so
 * Schrijf and Link are the primitives the other methods build on. VoegToe and VoegUartToe lay out
 * sysfs folders whose links are relative, so they resolve inside the tree, and add the /dev nodes
 * and udev links. groepbestand_ and sessie_ are shared state: ZetGroepen stores them and
 * SchrijfIdentiteit rewrites /etc/group and /proc/self/status together. omgeving_ grows with each
 * ZetOmgeving and is written out whole each time.
 */
#include "NepSysteem.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// The sysfs folder of USB bus 1 under the PCI controller. Every adapter's device folder hangs from
// it.
const std::string kBus = "/sys/devices/pci0000:00/0000:00:14.0/usb1";

}  // namespace

NepSysteem::NepSysteem() {
    // mkdtemp replaces the trailing XXXXXX in place, which is why the string's own buffer is
    // passed.
    std::string sjabloon = (fs::temp_directory_path() / "korvain9-nep-XXXXXX").string();
    if (::mkdtemp(sjabloon.data()) == nullptr) throw std::runtime_error("mkdtemp");
    wortel_ = sjabloon;
    // The result always differs from the real uid: 1000 becomes 1001, and any other uid gives
    // 1000.
    uid_ = ::getuid() == 1000 ? 1001 : 1000;
    dialout_ = ::getegid();
    for (const char* map : {"/dev", "/sys/class/tty", "/proc", "/etc"}) {
        fs::create_directories(wortel_ + map);
    }
    // The primary gid is uid_ + 7, the same value SchrijfIdentiteit uses as the user's own group.
    Schrijf("/etc/passwd", "root:x:0:0:root:/root:/bin/bash\n" + std::string(kGebruiker) +
                               ":x:" + std::to_string(uid_) + ":" + std::to_string(uid_ + 7) +
                               "::/home/alice:/bin/bash\n");
    Schrijf("/proc/self/comm", "korvain9-cli\n");
    SchrijfIdentiteit();
}

NepSysteem::~NepSysteem() {
    std::error_code fout;
    // The error_code overload keeps the destructor from throwing.
    fs::remove_all(wortel_, fout);
}

void NepSysteem::Schrijf(const std::string& systeemPad, const std::string& inhoud) const {
    // systeemPad must start with '/', since it is joined to wortel_ by plain concatenation.
    const fs::path pad = wortel_ + systeemPad;
    fs::create_directories(pad.parent_path());
    std::ofstream f(pad, std::ios::binary | std::ios::trunc);
    f << inhoud;
}

void NepSysteem::Link(const std::string& systeemPad, const std::string& doel) const {
    const fs::path pad = wortel_ + systeemPad;
    fs::create_directories(pad.parent_path());
    std::error_code fout;
    // create_symlink fails on an existing path, so any old entry is removed first. The error when
    // nothing exists is ignored.
    fs::remove(pad, fout);
    fs::create_symlink(doel, pad);
}

void NepSysteem::Verwijder(const std::string& systeemPad) const {
    std::error_code fout;
    fs::remove_all(wortel_ + systeemPad, fout);
}

void NepSysteem::ZetModus(const std::string& systeemPad, unsigned modus) const {
    ::chmod((wortel_ + systeemPad).c_str(), modus);
}

void NepSysteem::VoegToe(const Adapter& a) {
    // usbPoort 2 gives device folder 1-2 and interface folder 1-2:1.0.
    const std::string poort = "1-" + std::to_string(a.usbPoort);
    const std::string usb = kBus + "/" + poort;
    const std::string interfaceMap = usb + "/" + poort + ":1.0";
    Schrijf(usb + "/idVendor", a.vendor + "\n");
    Schrijf(usb + "/idProduct", a.product + "\n");
    if (!a.fabrikant.empty()) Schrijf(usb + "/manufacturer", a.fabrikant + "\n");
    if (!a.productNaam.empty()) Schrijf(usb + "/product", a.productNaam + "\n");
    if (!a.serienummer.empty()) Schrijf(usb + "/serial", a.serienummer + "\n");
    Schrijf(interfaceMap + "/bInterfaceNumber", "00\n");

    // A usb-serial driver puts a port device between the interface and the tty; CDC-ACM hangs
    // the tty on the interface itself, whose driver it is.
    const bool acm = a.driver == "cdc_acm";
    const std::string apparaat = acm ? interfaceMap : interfaceMap + "/" + a.naam;
    const std::string driverMap =
        acm ? "/sys/bus/usb/drivers/" + a.driver : "/sys/bus/usb-serial/drivers/" + a.driver;
    fs::create_directories(wortel_ + driverMap);
    fs::create_directories(wortel_ + apparaat);
    const std::string tty = apparaat + "/tty/" + a.naam;
    Schrijf(tty + "/dev", a.nummer + "\n");
    // Computes each target relative to the link's folder from full host paths, so following the
    // link stays inside the tree.
    const auto relatief = [&](const std::string& doel, const std::string& link) {
        return fs::relative(wortel_ + doel, fs::path(wortel_ + link).parent_path()).string();
    };
    Link(apparaat + "/driver", relatief(driverMap, apparaat + "/driver"));
    Link(tty + "/device", relatief(apparaat, tty + "/device"));
    Link("/sys/class/tty/" + a.naam, relatief(tty, "/sys/class/tty/" + a.naam));

    // The node is an empty regular file with mode 0660, not a real device.
    Schrijf("/dev/" + a.naam, "");
    ZetModus("/dev/" + a.naam, 0660);
    const std::string pciPad = "pci-0000:00:14.0-usb-0:" + std::to_string(a.usbPoort) + ":1.0" +
                               (acm ? std::string() : "-port0");
    // Two levels up from /dev/serial/by-path is /dev, so the link reaches the node.
    Link("/dev/serial/by-path/" + pciPad, "../../" + a.naam);
    if (!a.byId.empty()) Link("/dev/serial/by-id/" + a.byId, "../../" + a.naam);
}

void NepSysteem::VoegUartToe(int n, int type) {
    const std::string naam = "ttyS" + std::to_string(n);
    const std::string apparaat = "/sys/devices/pnp0/00:0" + std::to_string(n);
    const std::string tty = apparaat + "/tty/" + naam;
    Schrijf(tty + "/dev", "4:" + std::to_string(64 + n) + "\n");
    Schrijf(tty + "/type", std::to_string(type) + "\n");
    fs::create_directories(wortel_ + "/sys/bus/pnp/drivers/serial");
    // From /sys/devices/pnp0/00:0n, three levels up is /sys, so the link reaches the driver folder
    // made just above.
    Link(apparaat + "/driver", "../../../bus/pnp/drivers/serial");
    Link(tty + "/device", "../../../00:0" + std::to_string(n));
    Link("/sys/class/tty/" + naam, "../../devices/pnp0/00:0" + std::to_string(n) + "/tty/" + naam);
    Schrijf("/dev/" + naam, "");
    ZetModus("/dev/" + naam, 0660);
}

void NepSysteem::ZetGroepen(const std::vector<std::string>& inGroepbestand,
                            const std::vector<std::string>& inSessie) {
    groepbestand_ = inGroepbestand;
    sessie_ = inSessie;
    SchrijfIdentiteit();
}

void NepSysteem::SchrijfIdentiteit() {
    // Gids apart from the device files' group: the user's own group and one more.
    const unsigned eigen = uid_ + 7;
    // Steps past the dialout gid. With uid_ 1001, eigen is 1008 and plugdev is 1009, or 1010 if
    // dialout_ is 1009.
    const unsigned plugdev = eigen + 1 == dialout_ ? eigen + 2 : eigen + 1;
    const std::map<std::string, unsigned> gids = {
        {"dialout", dialout_}, {kGebruiker, eigen}, {"plugdev", plugdev}};
    std::string groep;
    // std::map iterates by name, so /etc/group lists these three groups sorted. The user is a
    // member of a group only when groepbestand_ names it.
    for (const auto& [naam, gid] : gids) {
        std::string leden;
        for (const std::string& g : groepbestand_) {
            if (g == naam) leden = kGebruiker;
        }
        groep += naam + ":x:" + std::to_string(gid) + ":" + leden + "\n";
    }
    Schrijf("/etc/group", groep);
    // The user's own group always comes first. Session names outside the three known groups are
    // dropped.
    std::string groepen = std::to_string(eigen);
    for (const std::string& g : sessie_) {
        if (const auto it = gids.find(g); it != gids.end())
            groepen += " " + std::to_string(it->second);
    }
    const std::string u = std::to_string(uid_);
    const std::string e = std::to_string(eigen);
    Schrijf("/proc/self/status", "Name:\tkorvain9-cli\nUid:\t" + u + "\t" + u + "\t" + u + "\t" +
                                     u + "\nGid:\t" + e + "\t" + e + "\t" + e + "\t" + e +
                                     "\nGroups:\t" + groepen + "\n");
}

void NepSysteem::Proces(int pid, const std::string& naam,
                        const std::vector<std::string>& open) const {
    const std::string map = "/proc/" + std::to_string(pid);
    Schrijf(map + "/comm", naam + "\n");
    fs::create_directories(wortel_ + map + "/fd");
    Link(map + "/fd/0", "/dev/null");
    int fd = 3;
    // fd 0 is taken by /dev/null, so the given files get 3, 4 and on, in order.
    for (const std::string& pad : open) Link(map + "/fd/" + std::to_string(fd++), pad);
}

void NepSysteem::PoortLink(const std::string& naam, const std::string& doel) const {
    // PoortenMap is already a host path, so the filesystem calls use it directly rather than going
    // through Link.
    fs::create_directories(PoortenMap());
    std::error_code fout;
    fs::remove(PoortenMap() + "/" + naam, fout);
    fs::create_symlink(doel, PoortenMap() + "/" + naam);
}

void NepSysteem::ZetOmgeving(const std::string& naam, const std::string& waarde) {
    // A repeated name is appended again rather than replaced.
    omgeving_.push_back(naam + "=" + waarde);
    std::string inhoud;
    // Each entry ends in a NUL, as in a real environ file. The binary stream in Schrijf keeps the
    // NULs.
    for (const std::string& v : omgeving_) inhoud += v + '\0';
    Schrijf("/proc/self/environ", inhoud);
}
