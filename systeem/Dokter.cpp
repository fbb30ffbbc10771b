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

namespace poorten {
namespace {

std::string Klein(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A hexadecimal number as udev's PRODUCT property writes it: without leading zeros.
std::string ZonderNullen(const std::string& hex) {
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
constexpr TUsbId kGewoneAdapters[] = {
    {"1a86", "7523", "CH340"},  {"1a86", "5523", "CH341"},  {"10c4", "ea60", "CP210x"},
    {"0403", "6001", "FT232R"}, {"067b", "2303", "PL2303"},
};

// Whether a udev rules text claims vendor:product (lower-case, four digits each).
bool Claimt(const std::string& regels, const std::string& vendor, const std::string& product) {
    const std::string productSleutel = ZonderNullen(vendor) + "/" + ZonderNullen(product) + "/";
    std::istringstream s(regels);
    for (std::string regel; std::getline(s, regel);) {
        const std::size_t begin = regel.find_first_not_of(" \t");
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
    const char* mappen[] = {"/etc/udev/rules.d", "/run/udev/rules.d", "/usr/lib/udev/rules.d",
                            "/lib/udev/rules.d"};
    std::vector<std::string> gezien;
    std::vector<TRegelBestand> uit;
    for (const char* map : mappen) {
        for (const std::string& naam : wortel.Namen(map)) {
            if (naam.find("brltty") == std::string::npos || naam.size() < 6 ||
                naam.compare(naam.size() - 6, 6, ".rules") != 0 ||
                std::find(gezien.begin(), gezien.end(), naam) != gezien.end())
                continue;
            gezien.push_back(naam);
            const std::string pad = std::string(map) + "/" + naam;
            const TSysteemWortel::Opgelost o = wortel.LosOp(pad);
            const std::string inhoud = wortel.Inhoud(pad).value_or("");
            uit.push_back({pad, o.pad == "/dev/null" ||
                                    inhoud.find_first_not_of(" \t\r\n") == std::string::npos});
        }
    }
    return uit;
}

std::vector<std::string> Omgeving(const TSysteemWortel& wortel) {
    std::vector<std::string> uit;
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
            binnen = regel == "[" + groep + "]";
        } else if (binnen && regel.rfind(key + "=", 0) == 0) {
            return regel.substr(key.size() + 1);
        }
    }
    return {};
}

// "FT232R USB UART (ftdi_sio, 0403:6001)", or what there is of it.
std::string Beschrijving(const TUsbIdentiteit& id, TPoortSoort soort) {
    if (soort != TPoortSoort::Usb) {
        TPoortInfo p;
        p.soort = soort;
        return p.SoortTekst();
    }
    std::string s = id.productNaam.empty() ? "USB-adapter" : id.productNaam;
    s += " (" + (id.stuurprogramma.empty() ? std::string() : id.stuurprogramma + ", ") +
         id.VendorProduct() + ")";
    return s;
}

// On the running system: why the device is no serial port, as opening it would find; empty
// when it is one, and when only the checks after this one can tell (no right to open it, or
// another program holds it).
std::string WaaromGeenPoort(const std::string& apparaat) {
    const std::string soort = GeenApparaatSoort(apparaat);
    if (!soort.empty()) return apparaat + " is " + soort + ", geen seriële poort.";
    const TDescriptor fd(::open(apparaat.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd.fd() < 0) {
        const int fout = errno;
        switch (fout) {
            case EACCES:
            case EPERM:
            case EBUSY:
            case EWOULDBLOCK:
                return {};
            case EIO:
            case ENXIO:
            case ENODEV:
                return apparaat + " geeft geen antwoord: er zit geen seriële poort achter.";
            default:
                return apparaat + " kan niet geopend worden: " + eeprom::SysteemfoutTekst(fout) +
                       ".";
        }
    }
    if (SerieelApparaatFout(fd.fd()) == 0) return {};
    return apparaat +
           " is een apparaat dat niet op tcgetattr antwoordt, zoals een terminal doet, dus geen "
           "seriële poort.";
}

TControle Apparaat(const TDiagnose& d, const TInventaris& inv, const std::string& poortenMap,
                   int nummer, const TSysteemWortel& wortel) {
    TControle c{"apparaat", TOordeel::Goed, {}, {}};
    // A fake tree's device nodes are plain files: only the running system can be opened.
    const std::string geenPoort = d.id.bestaat && d.soort != TPoortSoort::GeenUart && wortel.Echt()
                                      ? WaaromGeenPoort(d.id.apparaat)
                                      : std::string();
    if (d.id.bestaat && d.soort != TPoortSoort::GeenUart && geenPoort.empty()) {
        c.bevinding = d.poort + " is " + d.id.apparaat + ": " + Beschrijving(d.id, d.soort) + ".";
        return c;
    }
    c.oordeel = TOordeel::Fout;
    if (!geenPoort.empty()) {
        c.bevinding = (d.poort != d.id.apparaat ? d.poort + ": " : std::string()) + geenPoort;
    } else if (d.soort == TPoortSoort::GeenUart) {
        c.bevinding =
            d.poort + " is " + d.id.apparaat + ", maar daar zit geen seriële poort (UART) achter.";
    } else if (d.pad != d.id.apparaat) {
        c.bevinding = d.pad + " wijst naar " + d.id.apparaat + ", dat niet bestaat.";
    } else if (nummer > 0 && d.via == TKoppeling::TtySNummer) {
        c.bevinding = d.poort + ": /dev/ttyUSB" + std::to_string(nummer - 1) + " en " +
                      d.id.apparaat + " bestaan niet.";
    } else {
        c.bevinding = d.id.apparaat + " bestaat niet.";
    }
    // What is there instead, and how it is reached.
    std::vector<std::string> aanwezig;
    std::string voorstel;
    for (const TPoortInfo& p : inv.poorten) {
        if (!p.id.bestaat || p.soort == TPoortSoort::GeenUart) continue;
        std::string regel = p.id.apparaat + " (" + Beschrijving(p.id, p.soort) + ")";
        if (!p.com.empty()) {
            regel += " = " + p.ComNamen();
        } else if (voorstel.empty() && nummer > 0) {
            // A link to the socket keeps the number whatever the kernel calls the adapter.
            const std::string doel = p.id.byPath.empty() ? p.id.apparaat : p.id.byPath;
            voorstel = " Om dat apparaat als " + d.poort + " te gebruiken: mkdir -p " + poortenMap +
                       " && ln -sfn " + doel + " " + poortenMap + "/com" + std::to_string(nummer);
        } else if (voorstel.empty()) {
            voorstel = " Om dat apparaat te gebruiken: --poort " + p.id.apparaat;
        }
        aanwezig.push_back(regel);
    }
    if (aanwezig.empty()) {
        c.advies =
            "Er is geen enkele seriële poort aanwezig. Sluit de adapter aan; verschijnt er dan nog "
            "niets, kijk met 'sudo dmesg | tail' wat de kernel meldt (brltty hieronder kan de "
            "adapter meteen weer wegnemen).";
        return c;
    }
    c.advies = "Aanwezig: ";
    for (std::size_t i = 0; i < aanwezig.size(); ++i) c.advies += (i ? "; " : "") + aanwezig[i];
    c.advies += "." + voorstel;
    return c;
}

// Who may open it and who holds it only matter for a serial port: /dev/null is held by half
// the system and open to everyone.
std::optional<TControle> NietVanToepassing(const std::string& onderwerp, const TDiagnose& d) {
    if (!d.id.bestaat)
        return TControle{onderwerp, TOordeel::NietVanToepassing, "geen apparaat.", {}};
    if (!d.controles.empty() && d.controles[0].oordeel == TOordeel::Fout) {
        return TControle{onderwerp, TOordeel::NietVanToepassing, "geen seriële poort.", {}};
    }
    return std::nullopt;
}

TControle Toegang(const TDiagnose& d, const TToegang& t) {
    if (auto n = NietVanToepassing("toegang", d)) return *n;
    TControle c{"toegang", TOordeel::Goed, t.Uitleg() + ".", {}};
    if (!t.Mag()) {
        c.oordeel = TOordeel::Fout;
        c.advies = t.Advies();
    }
    return c;
}

TControle InGebruik(const TDiagnose& d, const TProcesOverzicht& processen) {
    if (auto n = NietVanToepassing("in gebruik", d)) return *n;
    const std::vector<TProces> houders = processen.Houders(d.id.apparaat);
    if (houders.empty()) {
        return {"in gebruik",
                TOordeel::Goed,
                "geen ander programma heeft " + d.id.apparaat + " open" +
                    (processen.volledig
                         ? std::string(".")
                         : std::string(" (de programma's van andere gebruikers zijn niet te "
                                       "zien).")),
                {}};
    }
    std::string pids;
    for (const TProces& p : houders) pids += " " + std::to_string(p.pid);
    return {"in gebruik", TOordeel::Fout,
            d.id.apparaat + " is in gebruik door " + ProcesNamen(houders) + ".",
            "Sluit dat programma, of beëindig het met: kill" + pids};
}

}  // namespace

bool TDiagnose::Gezond() const {
    return std::none_of(controles.begin(), controles.end(),
                        [](const TControle& c) { return c.oordeel == TOordeel::Fout; });
}

bool TDiagnose::KanOpenen() const {
    for (std::size_t i = 0; i < 3 && i < controles.size(); ++i) {
        if (controles[i].oordeel == TOordeel::Fout) return false;
    }
    return true;
}

TControle ControleerBrltty(const TUsbIdentiteit& id, const TSysteemWortel& wortel) {
    TControle c{"brltty", TOordeel::Goed, {}, {}};
    const bool geinstalleerd = wortel.Bestaat("/usr/bin/brltty") || wortel.Bestaat("/bin/brltty") ||
                               wortel.Bestaat("/usr/sbin/brltty") ||
                               wortel.Bestaat("/var/lib/dpkg/info/brltty.list");
    const std::vector<TRegelBestand> regels = BrlttyRegels(wortel);
    if (!geinstalleerd && regels.empty()) {
        c.bevinding = "brltty is niet geïnstalleerd.";
        return c;
    }
    // Which adapters the rules in force claim: this one, or (when the port is gone, perhaps
    // taken by brltty) any of the common ones.
    std::vector<TUsbId> gezocht;
    if (id.usb) {
        gezocht.push_back({id.vendor.c_str(), id.product.c_str(), "deze adapter"});
    } else if (!id.bestaat) {
        gezocht.assign(std::begin(kGewoneAdapters), std::end(kGewoneAdapters));
    }
    std::string regel;
    std::string geclaimd;
    bool uitgeschakeld = false;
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
        c.bevinding = std::string("brltty is geïnstalleerd") +
                      (uitgeschakeld ? ", zijn udev-regel is uitgeschakeld."
                       : id.usb      ? ", maar zijn udev-regels nemen deze adapter niet in beslag."
                                     : ".");
        return c;
    }
    c.oordeel = TOordeel::Fout;
    c.bevinding = "brltty (voor brailleleesregels) neemt met " + regel + " " +
                  (id.usb ? "deze adapter (" + id.VendorProduct() + ")"
                          : "gewone USB-seriële adapters (" + geclaimd + ")") +
                  " in beslag: de poort verdwijnt kort na het aansluiten.";
    c.advies =
        "Gebruikt u geen brailleleesregel, verwijder het pakket: sudo apt remove brltty. "
        "Of schakel alleen de regel uit: sudo ln -s /dev/null /etc/udev/rules.d/" +
        Naam(regel) +
        " && sudo udevadm control --reload-rules. Trek de adapter daarna uit en steek "
        "hem opnieuw in.";
    return c;
}

TControle ControleerModemManager(const TUsbIdentiteit& id, TPoortSoort soort,
                                 const TProcesOverzicht& processen, const TSysteemWortel& wortel) {
    TControle c{"ModemManager", TOordeel::Goed, {}, {}};
    const TProces* mm = processen.Zoek("ModemManager");
    if (!mm) {
        c.bevinding = "ModemManager draait niet.";
        return c;
    }
    const std::string draait = "ModemManager draait (pid " + std::to_string(mm->pid) + ")";
    if (!id.bestaat) {
        c.oordeel = TOordeel::NietVanToepassing;
        c.bevinding = draait + "; er is geen apparaat om na te gaan.";
        return c;
    }
    if (soort != TPoortSoort::Usb) {
        c.oordeel = TOordeel::NietVanToepassing;
        c.bevinding = draait + "; het onderzoekt alleen USB-apparaten.";
        return c;
    }
    const std::string data = wortel.Inhoud("/run/udev/data/c" + id.nummer).value_or("");
    if (!id.nummer.empty() && data.find("E:ID_MM_DEVICE_IGNORE=1") != std::string::npos) {
        c.bevinding = draait + " en laat " + id.apparaat + " met rust (ID_MM_DEVICE_IGNORE).";
        return c;
    }
    // CDC-ACM ports are what ModemManager takes for modems and probes with AT commands for
    // seconds after every plug-in; USB-serial chips it leaves alone under its default
    // filter, unless told otherwise.
    const bool acm = id.stuurprogramma == "cdc_acm";
    c.oordeel = acm ? TOordeel::Fout : TOordeel::LetOp;
    c.bevinding = draait + " en negeert " + id.apparaat + " niet" +
                  (acm ? ": het stuurt er na het aansluiten tot tien seconden lang "
                         "modemopdrachten heen."
                       : "; bij dit soort adapter doet het dat meestal niet, maar wel als het "
                         "anders is ingesteld.");
    c.advies =
        "Laat ModemManager deze adapter negeren met een udev-regel: echo "
        "'ATTRS{idVendor}==\"" +
        id.vendor + "\", ATTRS{idProduct}==\"" + id.product +
        "\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"' | sudo tee "
        "/etc/udev/rules.d/99-korvain9-modemmanager.rules && sudo udevadm control "
        "--reload-rules && sudo udevadm trigger; steek de adapter daarna opnieuw in.";
    return c;
}

TControle ControleerSandbox(const TUsbIdentiteit& id, const TToegang& toegang,
                            const TSysteemWortel& wortel) {
    TControle c{"sandbox", TOordeel::Goed, "het programma draait niet in een sandbox.", {}};
    const std::vector<std::string> omgeving = Omgeving(wortel);
    const std::optional<std::string> flatpak = wortel.Inhoud("/.flatpak-info");
    if (flatpak || !Variabele(omgeving, "FLATPAK_ID").empty()) {
        std::string app = IniWaarde(flatpak.value_or(""), "Application", "name");
        if (app.empty()) app = Variabele(omgeving, "FLATPAK_ID");
        const std::string apparaten = IniWaarde(flatpak.value_or(""), "Context", "devices");
        if (apparaten.find("all") != std::string::npos) {
            c.bevinding = "het programma draait als flatpak " + app +
                          " met toegang tot alle "
                          "apparaten.";
            return c;
        }
        c.oordeel = TOordeel::Fout;
        c.bevinding = "het programma draait als flatpak " + app +
                      " zonder toegang tot apparaten: de seriële poorten zijn er niet te zien.";
        c.advies = "Geef het toegang: flatpak override --user --device=all " + app +
                   "; start het daarna opnieuw.";
        return c;
    }
    const std::string snap = Variabele(omgeving, "SNAP_NAME");
    if (snap.empty()) return c;
    c.advies = "Verbind de snap met de seriële poorten: sudo snap connect " + snap +
               ":raw-usb en sudo snap connect " + snap +
               ":serial-port; start het daarna "
               "opnieuw.";
    // The sandbox does not show in the file's rights: only opening tells.
    if (wortel.Echt() && id.bestaat && toegang.Mag()) {
        const TDescriptor fd(
            ::open(id.apparaat.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
        const int fout = fd.fd() < 0 ? errno : 0;
        if (fout == EACCES || fout == EPERM) {
            c.oordeel = TOordeel::Fout;
            c.bevinding = "het programma draait als snap " + snap + " en mag " + id.apparaat +
                          " daardoor niet openen.";
            return c;
        }
        if (fout == 0) {
            c.bevinding =
                "het programma draait als snap " + snap + " en mag " + id.apparaat + " openen.";
            c.advies.clear();
            return c;
        }
    }
    c.oordeel = TOordeel::LetOp;
    c.bevinding = "het programma draait als snap " + snap +
                  "; zonder de aansluiting raw-usb of serial-port ziet het geen seriële poorten.";
    return c;
}

TDiagnose Onderzoek(const std::string& poort, const TSysteemWortel& wortel,
                    const std::string& poortenMap) {
    TDiagnose d;
    int nummer = 0;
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
    d.id.bestaat = o.bestaat;
    d.soort = o.bestaat ? Soort(d.id, wortel) : TPoortSoort::Ontbreekt;

    const TInventaris inv = LeesInventaris(wortel, poortenMap, false);
    std::vector<std::string> apparaten;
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
