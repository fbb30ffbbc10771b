#pragma once
// The identity of a serial device, read from sysfs: what the kernel calls it, its driver, and
// for a USB adapter the vendor and product numbers, the maker's texts, the serial number and
// the stable names udev gives it under /dev/serial (by-id: the adapter itself, by-path: the
// USB socket it is plugged into). Given any path that leads to the device (the node, a by-id
// or by-path link), so that a transfer, the port list and the checks all name an adapter the
// same way.
//
// Standard library and POSIX only; nothing is started (no lsusb, no udevadm).

#include <string>

#include "SysteemWortel.h"

namespace poorten {

struct TUsbIdentiteit {
    std::string apparaat;        // the device node the path leads to: "/dev/ttyUSB0"
    bool bestaat = false;        // the node is there
    std::string naam;            // the kernel's name: "ttyUSB0", "pts/3"
    std::string stuurprogramma;  // the kernel driver: "ftdi_sio", "cdc_acm"; empty if none
    std::string nummer;          // major:minor, "188:0"; empty if sysfs does not tell
    bool usb = false;            // it hangs on a USB device; the fields below are its own
    std::string vendor;          // "0403"
    std::string product;         // "6001"
    std::string fabrikant;       // "FTDI"
    std::string productNaam;     // "FT232R USB UART"
    std::string serienummer;     // "A10K3XYZ"
    std::string byId;            // "/dev/serial/by-id/usb-FTDI_..."; empty when there is none
    std::string byPath;          // "/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0"

    // "0403:6001", empty for a device that is not USB.
    [[nodiscard]] std::string VendorProduct() const;
    // The by-path name without its folder: the USB socket. Empty when there is none.
    [[nodiscard]] std::string Aansluiting() const;
};

// The identity of the device `pad` leads to (a system path, read under `wortel`).
[[nodiscard]] TUsbIdentiteit UsbIdentiteit(const std::string& pad,
                                           const TSysteemWortel& wortel = TSysteemWortel());

}  // namespace poorten
