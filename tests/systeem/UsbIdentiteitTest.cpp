// The identity of a device as sysfs and udev's links tell it, for the adapters users plug in,
// reached through each of the names that lead to them.
#include <gtest/gtest.h>

#include "NepSysteem.h"
#include "UsbIdentiteit.h"

namespace {

using poorten::TSysteemWortel;
using poorten::UsbIdentiteit;

// One entry per adapter kind, covering several cases. The ch341 has no maker or serial number. The
// pl2303 has no by-id link, so it is reached by only two names. The cdc_acm's by-path name has no
// "-port0" suffix.
const NepSysteem::Adapter kAdapters[] = {
    {"ttyUSB0", "ftdi_sio", "0403", "6001", "FTDI", "FT232R USB UART", "A10K3XYZ", 2,
     "usb-FTDI_FT232R_USB_UART_A10K3XYZ-if00-port0", "188:0"},
    {"ttyUSB1", "ch341", "1a86", "7523", "", "USB Serial", "", 3, "usb-1a86_USB_Serial-if00-port0",
     "188:1"},
    {"ttyUSB2", "cp210x", "10c4", "ea60", "Silicon Labs", "CP2102 USB to UART Bridge Controller",
     "0001", 4, "usb-Silicon_Labs_CP2102_USB_to_UART_Bridge_Controller_0001-if00-port0", "188:2"},
    {"ttyUSB3", "pl2303", "067b", "2303", "Prolific Technology Inc.", "USB-Serial Controller", "",
     5, "", "188:3"},
    {"ttyACM0", "cdc_acm", "2e8a", "000a", "Raspberry Pi", "Pico", "E6605838BB1C2A2B", 6,
     "usb-Raspberry_Pi_Pico_E6605838BB1C2A2B-if00", "166:0"},
};

// Every name of an adapter must give the same identity, with `apparaat` always the node under
// /dev.
TEST(UsbIdentiteit, EachAdapterIsKnownByEveryNameThatLeadsToIt) {
    NepSysteem sys;
    for (const auto& a : kAdapters) sys.VoegToe(a);
    const TSysteemWortel wortel(sys.Wortel());
    for (const auto& a : kAdapters) {
        const std::string node = "/dev/" + a.naam;
        // For usbPoort 2 this gives "pci-0000:00:14.0-usb-0:2:1.0-port0". For the cdc_acm on port
        // 6 it gives "pci-0000:00:14.0-usb-0:6:1.0".
        const std::string socket = "pci-0000:00:14.0-usb-0:" + std::to_string(a.usbPoort) + ":1.0" +
                                   (a.driver == "cdc_acm" ? "" : "-port0");
        std::vector<std::string> namen = {node, "/dev/serial/by-path/" + socket};
        // Only adapters with a by-id link get that third name.
        if (!a.byId.empty()) namen.push_back("/dev/serial/by-id/" + a.byId);
        for (const std::string& pad : namen) {
            SCOPED_TRACE(pad);
            const poorten::TUsbIdentiteit id = UsbIdentiteit(pad, wortel);
            EXPECT_TRUE(id.bestaat);
            EXPECT_EQ(id.apparaat, node);
            EXPECT_EQ(id.naam, a.naam);
            EXPECT_EQ(id.stuurprogramma, a.driver);
            EXPECT_EQ(id.nummer, a.nummer);
            // ASSERT stops this path here, so the USB fields below are only read when `usb` is
            // set.
            ASSERT_TRUE(id.usb);
            // Vendor and product joined by a colon, for example "0403:6001".
            EXPECT_EQ(id.VendorProduct(), a.vendor + ":" + a.product);
            EXPECT_EQ(id.fabrikant, a.fabrikant);
            EXPECT_EQ(id.productNaam, a.productNaam);
            EXPECT_EQ(id.serienummer, a.serienummer);
            EXPECT_EQ(id.Aansluiting(), socket);
            EXPECT_EQ(id.byPath, "/dev/serial/by-path/" + socket);
            // Empty, not a bare folder name, when the adapter has no by-id link.
            EXPECT_EQ(id.byId, a.byId.empty() ? "" : "/dev/serial/by-id/" + a.byId);
        }
    }
}

// A UART, a pseudo-terminal, a missing node and a stale link: none of them is USB, so no vendor,
// product or by-path is reported.
TEST(UsbIdentiteit, DevicesThatAreNoUsbAdapter) {
    NepSysteem sys;
    sys.VoegUartToe(0, 4);
    sys.Schrijf("/dev/pts/3", "");
    // The link points at ttyUSB9, which the fake system never creates.
    sys.Link("/dev/serial/by-id/usb-weg-if00-port0", "../../ttyUSB9");
    const TSysteemWortel wortel(sys.Wortel());
    const struct {
        const char* pad;
        bool bestaat;
        const char* apparaat;
        const char* naam;
        const char* driver;
    } gevallen[] = {
        {"/dev/ttyS0", true, "/dev/ttyS0", "ttyS0", "serial"},
        {"/dev/pts/3", true, "/dev/pts/3", "pts/3", ""},
        {"/dev/ttyUSB7", false, "/dev/ttyUSB7", "ttyUSB7", ""},
        // A stale by-id link of an adapter that was pulled out: named, not there.
        {"/dev/serial/by-id/usb-weg-if00-port0", false, "/dev/ttyUSB9", "ttyUSB9", ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.pad);
        // `naam` keeps the part after /dev/ whole, so the pseudo-terminal is "pts/3", slash
        // included.
        const poorten::TUsbIdentiteit id = UsbIdentiteit(g.pad, wortel);
        EXPECT_EQ(id.bestaat, g.bestaat);
        EXPECT_EQ(id.apparaat, g.apparaat);
        EXPECT_EQ(id.naam, g.naam);
        EXPECT_EQ(id.stuurprogramma, g.driver);
        EXPECT_FALSE(id.usb);
        EXPECT_EQ(id.VendorProduct(), "");
        EXPECT_EQ(id.byPath, "");
    }
}

// `LosOp` follows links inside the fake root and reports the path it ends at and whether that path
// exists.
TEST(SysteemWortel, LinksAreFollowedInsideTheRoot) {
    NepSysteem sys;
    sys.Schrijf("/dev/ttyUSB0", "");
    sys.Link("/a/absoluut", "/dev/ttyUSB0");
    sys.Link("/a/relatief", "../dev/./ttyUSB0");
    // More ".." steps than folders above the link. They stop at the root, so the target is still
    // /dev/ttyUSB0.
    sys.Link("/a/te-hoog", "../../../../../../dev/ttyUSB0");
    // Two links pointing at each other: resolving ends where it started, at /a/kring1, reported as
    // not existing.
    sys.Link("/a/kring1", "kring2");
    sys.Link("/a/kring2", "kring1");
    // A link to a link, followed through to the device.
    sys.Link("/a/keten", "absoluut");
    const TSysteemWortel wortel(sys.Wortel());
    const struct {
        const char* pad;
        const char* uit;
        bool bestaat;
    } gevallen[] = {
        {"/a/absoluut", "/dev/ttyUSB0", true},
        {"/a/relatief", "/dev/ttyUSB0", true},
        {"/a/te-hoog", "/dev/ttyUSB0", true},  // ".." stops at the root
        {"/a/keten", "/dev/ttyUSB0", true},
        {"/a/kring1", "/a/kring1", false},
        {"/a/niets/../absoluut", "/a/absoluut", false},
        {"/dev//ttyUSB0/", "/dev/ttyUSB0", true},
    };
    // "/a/niets/../absoluut" passes through a folder that is not there. It is reported as
    // /a/absoluut, not followed further, and as not existing, although /a/absoluut itself is a
    // link that resolves. Doubled and trailing slashes collapse.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.pad);
        const TSysteemWortel::Opgelost o = wortel.LosOp(g.pad);
        EXPECT_EQ(o.pad, g.uit);
        EXPECT_EQ(o.bestaat, g.bestaat);
    }
}

}  // namespace
