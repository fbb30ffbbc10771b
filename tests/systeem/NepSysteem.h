#pragma once
// A small fake system in a temporary folder, laid out as the kernel and udev lay out the real
// one: sysfs entries of USB-serial adapters and on-board UARTs with their relative links, the
// device nodes (plain files with a mode), udev's by-id and by-path links, /etc/passwd and
// /etc/group, this "process" in /proc/self and other processes with their open files, and the
// files of brltty, ModemManager and the sandboxes. The port inventory and the checks are
// pointed at it as their root.

#include <string>
#include <vector>

class NepSysteem {
public:
    // The user of the fake session: not this process's own uid, so that the device files the
    // test creates (owned by the test) are someone else's to the fake user.
    static constexpr const char* kGebruiker = "alice";

    NepSysteem();
    ~NepSysteem();
    NepSysteem(const NepSysteem&) = delete;
    NepSysteem& operator=(const NepSysteem&) = delete;

    [[nodiscard]] const std::string& Wortel() const { return wortel_; }
    [[nodiscard]] unsigned Uid() const { return uid_; }
    // The gid the device files get (the test's own, so that no privilege is needed to set it);
    // the fake /etc/group calls it "dialout".
    [[nodiscard]] unsigned DialoutGid() const { return dialout_; }

    struct Adapter {
        std::string naam;    // "ttyUSB0" (a usb-serial port) or "ttyACM0" (a CDC-ACM interface)
        std::string driver;  // "ftdi_sio", "ch341", "cp210x", "pl2303", "cdc_acm"
        std::string vendor, product;
        std::string fabrikant, productNaam, serienummer;  // empty: the device has none
        int usbPoort = 2;                                 // the socket: bus 1, port n
        std::string byId;                                 // the by-id link's name; empty: none
        std::string nummer = "188:0";
    };
    // The adapter in sysfs, its node in /dev (mode 0660, group dialout) and its by-path link.
    void VoegToe(const Adapter& a);
    // An on-board port ttyS<n> with the UART type (0: no UART behind it).
    void VoegUartToe(int n, int type);

    // Writes a file (folders made) at a system path.
    void Schrijf(const std::string& systeemPad, const std::string& inhoud) const;
    // Makes a link at a system path.
    void Link(const std::string& systeemPad, const std::string& doel) const;
    void Verwijder(const std::string& systeemPad) const;
    void ZetModus(const std::string& systeemPad, unsigned modus) const;

    // The user's groups as /etc/group lists them (besides the primary group) and the groups of
    // the running session (/proc/self/status): each list by name, "dialout" among them or not.
    void ZetGroepen(const std::vector<std::string>& inGroepbestand,
                    const std::vector<std::string>& inSessie);
    // A process with its name and the files it has open (system paths).
    void Proces(int pid, const std::string& naam, const std::vector<std::string>& open = {}) const;
    // The user's ports folder (an actual folder inside the tree) and a link `naam` in it.
    [[nodiscard]] std::string PoortenMap() const { return wortel_ + "/home/alice/.korvain9/ports"; }
    void PoortLink(const std::string& naam, const std::string& doel) const;
    // An environment variable of this "process" (/proc/self/environ).
    void ZetOmgeving(const std::string& naam, const std::string& waarde);

private:
    void SchrijfIdentiteit();

    std::string wortel_;
    unsigned uid_ = 0;
    unsigned dialout_ = 0;
    std::vector<std::string> groepbestand_ = {"dialout"};
    std::vector<std::string> sessie_ = {"dialout"};
    std::vector<std::string> omgeving_;
};

// Adapters as a bench meets them, shared by the tests that lay one out.
namespace nep {
inline const NepSysteem::Adapter kFtdi{
    "ttyUSB0",  "ftdi_sio", "0403",
    "6001",     "FTDI",     "FT232R USB UART",
    "A10K3XYZ", 2,          "usb-FTDI_FT232R_USB_UART_A10K3XYZ-if00-port0",
    "188:0"};
// A cheap cable: no maker and no serial number.
inline const NepSysteem::Adapter kCh340{"ttyUSB0",    "ch341", "1a86", "7523", "",
                                        "USB Serial", "",      3,      "",     "188:0"};
inline const NepSysteem::Adapter kPico{"ttyACM0", "cdc_acm", "2e8a", "000a", "Raspberry Pi",
                                       "Pico",    "E66058",  4,      "",     "166:0"};
}  // namespace nep
