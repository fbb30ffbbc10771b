/*
 * Works out why a serial port cannot be used. Onderzoek resolves the port name, identifies the
 * device, and reads the inventory, the processes holding the device and the access rights. It then
 * fills TDiagnose::controles with six checks in fixed order: device, access, in use, brltty rules,
 * ModemManager, sandbox. Each check is a TControle holding a subject, a verdict, a finding and
 * advice, with every text passed through Vertaal. The access and in-use checks read the device
 * check's verdict, and KanOpenen reads the first three checks, so the order is part of the
 * contract. All files are read through TSysteemWortel, so a fake tree can be examined; devices are
 * opened only when Echt() is true.
 */
#include "Dokter.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "SerieelApparaat.h"
#include "Systeemfout.h"
#include "Vertaling.h"

namespace poorten {

using vertaling::Vertaal;
using vertaling::Vul;

namespace {

std::string Klein(std::string s) {
    // The cast to unsigned char keeps tolower defined for bytes above 127, as in UTF-8 names.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A hexadecimal number as udev's PRODUCT property writes it: without leading zeros.
std::string ZonderNullen(const std::string& hex) {
    // An empty or all-zero string gives "0". For example, "00ab" becomes "ab".
    const std::size_t eerste = hex.find_first_not_of('0');
    return eerste == std::string::npos ? "0" : hex.substr(eerste);
}

// The adapters every braille-display rule set has claimed at some time: their chips are also
// in most cheap programming cables.
struct TUsbId {
    const char* vendor;
    const char* product;
    const char* chip;
};
// Searched only when the port does not exist, so that adapters a rule may have taken away can
// still be named.
constexpr TUsbId kGewoneAdapters[] = {
    {"1a86", "7523", "CH340"},  {"1a86", "5523", "CH341"},  {"10c4", "ea60", "CP210x"},
    {"0403", "6001", "FT232R"}, {"067b", "2303", "PL2303"},
};

// Whether a udev rules text claims vendor:product (lower-case, four digits each).
bool Claimt(const std::string& regels, const std::string& vendor, const std::string& product) {
    // Two rule forms count as a claim. The first is ENV{PRODUCT}=="<vendor>/<product>/..." with
    // leading zeros dropped: vendor "00ab" and product "0cd1" give the key "ab/cd1/", and the
    // trailing slash keeps "cd12" from matching. The second is one line comparing both {idVendor}
    // and {idProduct} to the given values. Lines are lower-cased before matching, so the caller
    // must pass lower-case IDs.
    const std::string productSleutel = ZonderNullen(vendor) + "/" + ZonderNullen(product) + "/";
    std::istringstream s(regels);
    for (std::string regel; std::getline(s, regel);) {
        const std::size_t begin = regel.find_first_not_of(" \t");
        // Blank lines and lines whose first non-blank character is '#' never count as a claim.
        if (begin == std::string::npos || regel[begin] == '#') continue;
        const std::string r = Klein(regel);
        if (r.find("env{product}==\"" + productSleutel) != std::string::npos) return true;
        if (r.find("{idvendor}==\"" + vendor + "\"") != std::string::npos &&
            r.find("{idproduct}==\"" + product + "\"") != std::string::npos)
            return true;
    }
    return false;
}

struct TRegelBestand {
    std::string pad;
    bool uitgeschakeld = false;
};

// The brltty rule files udev uses: by name, the one in /etc before /run before /usr/lib; a
// file in /etc that is a link to /dev/null (or empty) switches one off.
std::vector<TRegelBestand> BrlttyRegels(const TSysteemWortel& wortel) {
    // Folders are searched in udev's priority order, so the first folder that holds a file name
    // shadows the same name in later folders.
    const char* mappen[] = {"/etc/udev/rules.d", "/run/udev/rules.d", "/usr/lib/udev/rules.d",
                            "/lib/udev/rules.d"};
    std::vector<std::string> gezien;
    std::vector<TRegelBestand> uit;
    for (const char* map : mappen) {
        for (const std::string& naam : wortel.Namen(map)) {
            // Only names containing "brltty" and ending in ".rules" are kept. A name already taken
            // from an earlier folder is skipped.
            if (naam.find("brltty") == std::string::npos || naam.size() < 6 ||
                naam.compare(naam.size() - 6, 6, ".rules") != 0 ||
                std::find(gezien.begin(), gezien.end(), naam) != gezien.end())
                continue;
            gezien.push_back(naam);
            const std::string pad = std::string(map) + "/" + naam;
            const TSysteemWortel::Opgelost o = wortel.LosOp(pad);
            const std::string inhoud = wortel.Inhoud(pad).value_or("");
            // A file counts as switched off when its link resolves to /dev/null or its content is
            // only whitespace, in any folder. A file that cannot be read also reads as empty.
            uit.push_back({pad, o.pad == "/dev/null" ||
                                    inhoud.find_first_not_of(" \t\r\n") == std::string::npos});
        }
    }
    return uit;
}

std::vector<std::string> Omgeving(const TSysteemWortel& wortel) {
    std::vector<std::string> uit;
    // The environment file holds NAME=value entries separated by NUL bytes. For example,
    // "A=1\0B=2\0" gives two entries, and the trailing NUL adds no empty one.
    const std::string inhoud = wortel.Inhoud("/proc/self/environ").value_or("");
    std::size_t begin = 0;
    while (begin < inhoud.size()) {
        std::size_t einde = inhoud.find('\0', begin);
        if (einde == std::string::npos) einde = inhoud.size();
        uit.push_back(inhoud.substr(begin, einde - begin));
        begin = einde + 1;
    }
    return uit;
}

std::string Variabele(const std::vector<std::string>& omgeving, const std::string& naam) {
    for (const std::string& v : omgeving) {
        // The match is on the prefix "NAME=", so FLATPAK_ID does not match FLATPAK_IDX. A missing
        // variable and an empty one both give "".
        if (v.rfind(naam + "=", 0) == 0) return v.substr(naam.size() + 1);
    }
    return {};
}

// The value of key in [groep] of an ini-like file such as /.flatpak-info.
std::string IniWaarde(const std::string& tekst, const std::string& groep, const std::string& key) {
    std::istringstream s(tekst);
    bool binnen = false;
    for (std::string regel; std::getline(s, regel);) {
        if (!regel.empty() && regel[0] == '[') {
            // Only an exact "[groep]" line opens the group, and the first key= line inside it
            // wins. Lines are not trimmed, so "name = x" is not found.
            binnen = regel == "[" + groep + "]";
        } else if (binnen && regel.rfind(key + "=", 0) == 0) {
            return regel.substr(key.size() + 1);
        }
    }
    return {};
}

// "FT232R USB UART (ftdi_sio, 0403:6001)", or what there is of it.
std::string Beschrijving(const TUsbIdentiteit& id, TPoortSoort soort) {
    // For a port that is not USB, only the text for its kind is returned, through a throwaway
    // TPoortInfo.
    if (soort != TPoortSoort::Usb) {
        TPoortInfo p;
        p.soort = soort;
        return p.SoortTekst();
    }
    const std::string naam =
        id.productNaam.empty() ? Vertaal("Dokter", "USB-adapter") : id.productNaam;
    // Without a driver name the parentheses hold only vendor:product.
    return naam + " (" + (id.stuurprogramma.empty() ? std::string() : id.stuurprogramma + ", ") +
           id.VendorProduct() + ")";
}

// On the running system: why the device is no serial port, as opening it would find; empty
// when it is one, and when only the checks after this one can tell (no right to open it, or
// another program holds it).
std::string WaaromGeenPoort(const std::string& apparaat) {
    // There are three outcomes. A text means the node is no serial port. An empty result means it
    // is one, or that only the access and in-use checks can say more.
    const std::string soort = GeenApparaatSoort(apparaat);
    if (!soort.empty())
        return Vul(Vertaal("Dokter", "%1 is %2, geen seriële poort."), {apparaat, soort});
    // O_NONBLOCK keeps open from waiting for carrier, and O_NOCTTY keeps the port from becoming
    // the program's controlling terminal.
    const TDescriptor fd(::open(apparaat.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd.fd() < 0) {
        const int fout = errno;
        switch (fout) {
            // Missing rights, a busy device or a held lock are left to the access and in-use
            // checks, since the port itself may be fine.
            case EACCES:
            case EPERM:
            case EBUSY:
            case EWOULDBLOCK:
                return {};
            // These errors mean a node with no hardware answering behind it.
            case EIO:
            case ENXIO:
            case ENODEV:
                return Vul(
                    Vertaal("Dokter", "%1 geeft geen antwoord: er zit geen seriële poort achter."),
                    {apparaat});
            default:
                return Vul(Vertaal("Dokter", "%1 kan niet geopend worden: %2."),
                           {apparaat, eeprom::SysteemfoutTekst(fout)});
        }
    }
    // The device opened. Any non-zero result from SerieelApparaatFout is reported as a device that
    // does not answer tcgetattr.
    if (SerieelApparaatFout(fd.fd()) == 0) return {};
    return Vul(Vertaal("Dokter",
                       "%1 is een apparaat dat niet op tcgetattr antwoordt, zoals een terminal "
                       "doet, dus geen seriële poort."),
               {apparaat});
}

// The verdict is Goed only when the device exists, is not GeenUart and, on the running system,
// WaaromGeenPoort finds nothing. Otherwise it is Fout, with the most specific finding chosen
// first: a failed open, no UART, a dangling link, a COM number whose ttyUSB and ttyS devices are
// both missing, or plain absence.
TControle Apparaat(const TDiagnose& d, const TInventaris& inv, const std::string& poortenMap,
                   int nummer, const TSysteemWortel& wortel) {
    TControle c{Vertaal("Dokter", "apparaat"), TOordeel::Goed, {}, {}};
    // A fake tree's device nodes are plain files: only the running system can be opened.
    const std::string geenPoort = d.id.bestaat && d.soort != TPoortSoort::GeenUart && wortel.Echt()
                                      ? WaaromGeenPoort(d.id.apparaat)
                                      : std::string();
    if (d.id.bestaat && d.soort != TPoortSoort::GeenUart && geenPoort.empty()) {
        c.bevinding = Vul(Vertaal("Dokter", "%1 is %2: %3."),
                          {d.poort, d.id.apparaat, Beschrijving(d.id, d.soort)});
        return c;
    }
    c.oordeel = TOordeel::Fout;
    if (!geenPoort.empty()) {
        // The port name is prefixed only when it differs from the device path, so a plain path is
        // not printed twice.
        c.bevinding = d.poort != d.id.apparaat
                          ? Vul(Vertaal("Dokter", "%1: %2"), {d.poort, geenPoort})
                          : geenPoort;
    } else if (d.soort == TPoortSoort::GeenUart) {
        c.bevinding =
            Vul(Vertaal("Dokter", "%1 is %2, maar daar zit geen seriële poort (UART) achter."),
                {d.poort, d.id.apparaat});
    } else if (d.pad != d.id.apparaat) {
        c.bevinding =
            Vul(Vertaal("Dokter", "%1 wijst naar %2, dat niet bestaat."), {d.pad, d.id.apparaat});
    } else if (nummer > 0 && d.via == TKoppeling::TtySNummer) {
        c.bevinding = Vul(Vertaal("Dokter", "%1: %2 en %3 bestaan niet."),
                          {d.poort, "/dev/ttyUSB" + std::to_string(nummer - 1), d.id.apparaat});
    } else {
        c.bevinding = Vul(Vertaal("Dokter", "%1 bestaat niet."), {d.id.apparaat});
    }
    // What is there instead, and how it is reached.
    std::vector<std::string> aanwezig;
    std::string voorstel;
    // Every existing port that is not GeenUart is listed. The proposal is made only once, from the
    // first port without a COM name. When a COM number was asked for, it is a link in the ports
    // folder; otherwise it is the --poort option.
    for (const TPoortInfo& p : inv.poorten) {
        if (!p.id.bestaat || p.soort == TPoortSoort::GeenUart) continue;
        std::string regel = p.id.apparaat + " (" + Beschrijving(p.id, p.soort) + ")";
        if (!p.com.empty()) {
            regel += " = " + p.ComNamen();
        } else if (voorstel.empty() && nummer > 0) {
            // A link to the socket keeps the number whatever the kernel calls the adapter.
            const std::string doel = p.id.byPath.empty() ? p.id.apparaat : p.id.byPath;
            voorstel =
                Vul(Vertaal("Dokter",
                            " Om dat apparaat als %1 te gebruiken: mkdir -p %2 && ln -sfn "
                            "%3 %4"),
                    {d.poort, poortenMap, doel, poortenMap + "/com" + std::to_string(nummer)});
        } else if (voorstel.empty()) {
            voorstel = Vul(Vertaal("Dokter", " Om dat apparaat te gebruiken: --poort %1"),
                           {p.id.apparaat});
        }
        aanwezig.push_back(regel);
    }
    // With no port at all, the advice is to plug in the adapter and read the kernel log, and no
    // list is built.
    if (aanwezig.empty()) {
        c.advies = Vertaal("Dokter",
                           "Er is geen enkele seriële poort aanwezig. Sluit de adapter aan; "
                           "verschijnt er dan nog niets, kijk met 'sudo dmesg | tail' wat de "
                           "kernel meldt (brltty hieronder kan de adapter meteen weer wegnemen).");
        return c;
    }
    std::string lijst;
    for (std::size_t i = 0; i < aanwezig.size(); ++i) lijst += (i ? "; " : "") + aanwezig[i];
    c.advies = Vul(Vertaal("Dokter", "Aanwezig: %1.%2"), {lijst, voorstel});
    return c;
}

// Who may open it and who holds it only matter for a serial port: /dev/null is held by half
// the system and open to everyone.
std::optional<TControle> NietVanToepassing(const std::string& onderwerp, const TDiagnose& d) {
    // Access and in-use are not judged when the device is missing or the device check failed. This
    // reads controles[0], so Apparaat's check must be pushed before these two.
    if (!d.id.bestaat) {
        return TControle{
            onderwerp, TOordeel::NietVanToepassing, Vertaal("Dokter", "geen apparaat."), {}};
    }
    if (!d.controles.empty() && d.controles[0].oordeel == TOordeel::Fout) {
        return TControle{
            onderwerp, TOordeel::NietVanToepassing, Vertaal("Dokter", "geen seriële poort."), {}};
    }
    return std::nullopt;
}

TControle Toegang(const TDiagnose& d, const TToegang& t) {
    const std::string onderwerp = Vertaal("Dokter", "toegang");
    if (auto n = NietVanToepassing(onderwerp, d)) return *n;
    TControle c{onderwerp, TOordeel::Goed, t.Uitleg() + ".", {}};
    if (!t.Mag()) {
        c.oordeel = TOordeel::Fout;
        c.advies = t.Advies();
    }
    return c;
}

TControle InGebruik(const TDiagnose& d, const TProcesOverzicht& processen) {
    const std::string onderwerp = Vertaal("Dokter", "in gebruik");
    if (auto n = NietVanToepassing(onderwerp, d)) return *n;
    // When processen.volledig is false, other users' processes could not be seen. The Goed finding
    // then says so.
    const std::vector<TProces> houders = processen.Houders(d.id.apparaat);
    if (houders.empty()) {
        return {onderwerp,
                TOordeel::Goed,
                Vul(processen.volledig
                        ? Vertaal("Dokter", "geen ander programma heeft %1 open.")
                        : Vertaal("Dokter",
                                  "geen ander programma heeft %1 open (de programma's van andere "
                                  "gebruikers zijn niet te zien)."),
                    {d.id.apparaat}),
                {}};
    }
    std::string pids;
    // Each PID gets a leading space, so PIDs 12 and 34 make the advice read "kill 12 34".
    for (const TProces& p : houders) pids += " " + std::to_string(p.pid);
    return {
        onderwerp, TOordeel::Fout,
        Vul(Vertaal("Dokter", "%1 is in gebruik door %2."), {d.id.apparaat, ProcesNamen(houders)}),
        Vul(Vertaal("Dokter", "Sluit dat programma, of beëindig het met: kill%1"), {pids})};
}

}  // namespace

// Only Fout makes a diagnosis unhealthy; LetOp and NietVanToepassing do not.
bool TDiagnose::Gezond() const {
    return std::none_of(controles.begin(), controles.end(),
                        [](const TControle& c) { return c.oordeel == TOordeel::Fout; });
}

bool TDiagnose::KanOpenen() const {
    // Only the first three checks (device, access, in use) decide whether opening can work. Checks
    // that are absent count as passed.
    for (std::size_t i = 0; i < 3 && i < controles.size(); ++i) {
        if (controles[i].oordeel == TOordeel::Fout) return false;
    }
    return true;
}

TControle ControleerBrltty(const TUsbIdentiteit& id, const TSysteemWortel& wortel) {
    TControle c{"brltty", TOordeel::Goed, {}, {}};
    // brltty counts as installed if one of its binaries or its package file list exists. Without
    // either, and with no rule file, the result is Goed.
    const bool geinstalleerd = wortel.Bestaat("/usr/bin/brltty") || wortel.Bestaat("/bin/brltty") ||
                               wortel.Bestaat("/usr/sbin/brltty") ||
                               wortel.Bestaat("/var/lib/dpkg/info/brltty.list");
    const std::vector<TRegelBestand> regels = BrlttyRegels(wortel);
    if (!geinstalleerd && regels.empty()) {
        c.bevinding = Vertaal("Dokter", "brltty is niet geïnstalleerd.");
        return c;
    }
    // Which adapters the rules in force claim: this one, or (when the port is gone, perhaps
    // taken by brltty) any of the common ones.
    std::vector<TUsbId> gezocht;
    // The IDs looked for are the port's own vendor:product when it is USB, or the common table
    // when the port does not exist. For an existing port that is not USB nothing is searched, so
    // the result stays Goed.
    if (id.usb) {
        // These c_str pointers stay valid because id outlives gezocht.
        gezocht.push_back({id.vendor.c_str(), id.product.c_str(), "deze adapter"});
    } else if (!id.bestaat) {
        gezocht.assign(std::begin(kGewoneAdapters), std::end(kGewoneAdapters));
    }
    std::string regel;
    std::string geclaimd;
    bool uitgeschakeld = false;
    // Switched-off files only set uitgeschakeld. The first claiming file becomes regel, which
    // names the rule in the finding and in the advice. Each chip label is added once.
    for (const TRegelBestand& r : regels) {
        if (r.uitgeschakeld) {
            uitgeschakeld = true;
            continue;
        }
        const std::string inhoud = wortel.Inhoud(r.pad).value_or("");
        for (const TUsbId& u : gezocht) {
            if (!Claimt(inhoud, Klein(u.vendor), Klein(u.product))) continue;
            if (regel.empty()) regel = r.pad;
            if (geclaimd.find(u.chip) == std::string::npos)
                geclaimd += (geclaimd.empty() ? "" : ", ") + std::string(u.chip);
        }
    }
    if (geclaimd.empty()) {
        // When nothing is claimed, a switched-off rule is mentioned first, then a USB adapter that
        // is not claimed, else plain installation.
        c.bevinding = uitgeschakeld ? Vertaal("Dokter",
                                              "brltty is geïnstalleerd, zijn udev-regel is "
                                              "uitgeschakeld.")
                      : id.usb      ? Vertaal("Dokter",
                                              "brltty is geïnstalleerd, maar zijn udev-regels nemen "
                                                   "deze adapter niet in beslag.")
                                    : Vertaal("Dokter", "brltty is geïnstalleerd.");
        return c;
    }
    c.oordeel = TOordeel::Fout;
    // A USB port is named by its vendor:product; a missing port by the chip labels that were
    // claimed.
    c.bevinding =
        id.usb ? Vul(Vertaal("Dokter",
                             "brltty (voor brailleleesregels) neemt met %1 deze adapter (%2) in "
                             "beslag: de poort verdwijnt kort na het aansluiten."),
                     {regel, id.VendorProduct()})
               : Vul(Vertaal("Dokter",
                             "brltty (voor brailleleesregels) neemt met %1 gewone USB-seriële "
                             "adapters (%2) in beslag: de poort verdwijnt kort na het aansluiten."),
                     {regel, geclaimd});
    c.advies =
        Vul(Vertaal("Dokter",
                    "Gebruikt u geen brailleleesregel, verwijder het pakket: sudo apt remove "
                    "brltty. Of schakel alleen de regel uit: sudo ln -s /dev/null "
                    "/etc/udev/rules.d/%1 && sudo udevadm control --reload-rules. Trek de "
                    "adapter daarna uit en steek hem opnieuw in."),
            {Naam(regel)});
    return c;
}

TControle ControleerModemManager(const TUsbIdentiteit& id, TPoortSoort soort,
                                 const TProcesOverzicht& processen, const TSysteemWortel& wortel) {
    TControle c{"ModemManager", TOordeel::Goed, {}, {}};
    // Goed when no process named ModemManager runs. NietVanToepassing when there is no device or
    // it is not USB.
    const TProces* mm = processen.Zoek("ModemManager");
    if (!mm) {
        c.bevinding = Vertaal("Dokter", "ModemManager draait niet.");
        return c;
    }
    const std::string pid = std::to_string(mm->pid);
    if (!id.bestaat) {
        c.oordeel = TOordeel::NietVanToepassing;
        c.bevinding = Vul(
            Vertaal("Dokter", "ModemManager draait (pid %1); er is geen apparaat om na te gaan."),
            {pid});
        return c;
    }
    if (soort != TPoortSoort::Usb) {
        c.oordeel = TOordeel::NietVanToepassing;
        c.bevinding = Vul(
            Vertaal("Dokter", "ModemManager draait (pid %1); het onderzoekt alleen USB-apparaten."),
            {pid});
        return c;
    }
    const std::string data = wortel.Inhoud("/run/udev/data/c" + id.nummer).value_or("");
    // The empty-nummer test stops the file named only "c" from counting. The ignore flag keeps the
    // verdict Goed.
    if (!id.nummer.empty() && data.find("E:ID_MM_DEVICE_IGNORE=1") != std::string::npos) {
        c.bevinding = Vul(Vertaal("Dokter",
                                  "ModemManager draait (pid %1) en laat %2 met rust "
                                  "(ID_MM_DEVICE_IGNORE)."),
                          {pid, id.apparaat});
        return c;
    }
    // CDC-ACM ports are what ModemManager takes for modems and probes with AT commands for
    // seconds after every plug-in; USB-serial chips it leaves alone under its default
    // filter, unless told otherwise.
    const bool acm = id.stuurprogramma == "cdc_acm";
    // The cdc_acm driver gives Fout and any other driver gives LetOp. Both get the same udev-rule
    // advice, filled with the adapter's vendor and product.
    c.oordeel = acm ? TOordeel::Fout : TOordeel::LetOp;
    c.bevinding = Vul(acm ? Vertaal("Dokter",
                                    "ModemManager draait (pid %1) en negeert %2 niet: het stuurt "
                                    "er na het aansluiten tot tien seconden lang modemopdrachten "
                                    "heen.")
                          : Vertaal("Dokter",
                                    "ModemManager draait (pid %1) en negeert %2 niet; bij dit "
                                    "soort adapter doet het dat meestal niet, maar wel als het "
                                    "anders is ingesteld."),
                      {pid, id.apparaat});
    c.advies = Vul(Vertaal("Dokter",
                           "Laat ModemManager deze adapter negeren met een udev-regel: echo "
                           "'ATTRS{idVendor}==\"%1\", ATTRS{idProduct}==\"%2\", "
                           "ENV{ID_MM_DEVICE_IGNORE}=\"1\"' | sudo tee "
                           "/etc/udev/rules.d/99-korvain9-modemmanager.rules && sudo udevadm "
                           "control --reload-rules && sudo udevadm trigger; steek de adapter "
                           "daarna opnieuw in."),
                   {id.vendor, id.product});
    return c;
}

TControle ControleerSandbox(const TUsbIdentiteit& id, const TToegang& toegang,
                            const TSysteemWortel& wortel) {
    TControle c{Vertaal("Dokter", "sandbox"),
                TOordeel::Goed,
                Vertaal("Dokter", "het programma draait niet in een sandbox."),
                {}};
    const std::vector<std::string> omgeving = Omgeving(wortel);
    const std::optional<std::string> flatpak = wortel.Inhoud("/.flatpak-info");
    // A flatpak is detected by its info file or by FLATPAK_ID. Its name comes from [Application]
    // name, falling back to FLATPAK_ID.
    if (flatpak || !Variabele(omgeving, "FLATPAK_ID").empty()) {
        std::string app = IniWaarde(flatpak.value_or(""), "Application", "name");
        if (app.empty()) app = Variabele(omgeving, "FLATPAK_ID");
        const std::string apparaten = IniWaarde(flatpak.value_or(""), "Context", "devices");
        // Any devices value containing "all" counts as access to the serial ports.
        if (apparaten.find("all") != std::string::npos) {
            c.bevinding = Vul(Vertaal("Dokter",
                                      "het programma draait als flatpak %1 met toegang tot alle "
                                      "apparaten."),
                              {app});
            return c;
        }
        c.oordeel = TOordeel::Fout;
        c.bevinding = Vul(Vertaal("Dokter",
                                  "het programma draait als flatpak %1 zonder toegang tot "
                                  "apparaten: de seriële poorten zijn er niet te zien."),
                          {app});
        c.advies = Vul(Vertaal("Dokter",
                               "Geef het toegang: flatpak override --user --device=all %1; start "
                               "het daarna opnieuw."),
                       {app});
        return c;
    }
    const std::string snap = Variabele(omgeving, "SNAP_NAME");
    // Without SNAP_NAME the program counts as running outside any sandbox, so the result is Goed.
    if (snap.empty()) return c;
    // The advice is set in advance and cleared only when opening succeeds.
    c.advies = Vul(Vertaal("Dokter",
                           "Verbind de snap met de seriële poorten: sudo snap connect %1:raw-usb "
                           "en sudo snap connect %1:serial-port; start het daarna opnieuw."),
                   {snap});
    // The sandbox does not show in the file's rights: only opening tells.
    if (wortel.Echt() && id.bestaat && toegang.Mag()) {
        const TDescriptor fd(
            ::open(id.apparaat.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
        const int fout = fd.fd() < 0 ? errno : 0;
        if (fout == EACCES || fout == EPERM) {
            c.oordeel = TOordeel::Fout;
            c.bevinding = Vul(Vertaal("Dokter",
                                      "het programma draait als snap %1 en mag %2 daardoor niet "
                                      "openen."),
                              {snap, id.apparaat});
            return c;
        }
        if (fout == 0) {
            c.bevinding =
                Vul(Vertaal("Dokter", "het programma draait als snap %1 en mag %2 openen."),
                    {snap, id.apparaat});
            c.advies.clear();
            return c;
        }
    }
    c.oordeel = TOordeel::LetOp;
    c.bevinding = Vul(Vertaal("Dokter",
                              "het programma draait als snap %1; zonder de aansluiting raw-usb of "
                              "serial-port ziet het geen seriële poorten."),
                      {snap});
    return c;
}

TDiagnose Onderzoek(const std::string& poort, const TSysteemWortel& wortel,
                    const std::string& poortenMap) {
    TDiagnose d;
    int nummer = 0;
    // Only a single digit from 1 to 4 is a COM number: "2" becomes COM2, with its path from
    // ComToewijzing. Anything else, such as "COM2" or "5", is taken as a path and nummer stays 0.
    // That turns off the ttyUSB finding and the link proposal in Apparaat.
    if (poort.size() == 1 && poort[0] >= '1' && poort[0] <= '4') {
        nummer = poort[0] - '0';
        d.poort = "COM" + poort;
        const TComToewijzing c = ComToewijzing(nummer, poortenMap, wortel);
        d.pad = c.pad;
        d.via = c.via;
    } else {
        d.poort = poort;
        d.pad = poort;
    }
    const TSysteemWortel::Opgelost o = LosPoortPadOp(d.pad, poortenMap, wortel);
    d.id = UsbIdentiteit(o.pad, wortel);
    // The existence found by resolving through the ports folder overrides whatever UsbIdentiteit
    // set.
    d.id.bestaat = o.bestaat;
    d.soort = o.bestaat ? Soort(d.id, wortel) : TPoortSoort::Ontbreekt;

    const TInventaris inv = LeesInventaris(wortel, poortenMap, false);
    std::vector<std::string> apparaten;
    // Processes are scanned only for an existing device. With no device, TToegang stays default,
    // and NietVanToepassing keeps it from being judged.
    if (d.id.bestaat) apparaten.push_back(d.id.apparaat);
    const TProcesOverzicht processen = LeesProcessen(wortel, apparaten);
    const TToegang toegang =
        d.id.bestaat ? BepaalToegang(d.id.apparaat, inv.sessie, wortel) : TToegang{};

    // These three first: KanOpenen reads them.
    d.controles.push_back(Apparaat(d, inv, poortenMap, nummer, wortel));
    d.controles.push_back(Toegang(d, toegang));
    d.controles.push_back(InGebruik(d, processen));
    d.controles.push_back(ControleerBrltty(d.id, wortel));
    d.controles.push_back(ControleerModemManager(d.id, d.soort, processen, wortel));
    d.controles.push_back(ControleerSandbox(d.id, toegang, wortel));
    return d;
}

}  // namespace poorten
