/*
 * Builds the inventory of serial devices from four sources: sysfs tty names, udev's by-id and
 * by-path links, the links of the ports folder, and the COM numbers 1 to 4. Each source is
 * resolved under the root and merged by resolved device path in Verzameling, so a device reached
 * several ways becomes one entry carrying all its COM assignments and links. After collecting,
 * each entry has its COM numbers sorted and its access judged against the session, and the list is
 * ordered by lowest COM number, then by device path. Holders come from a single pass over the
 * processes, and only when asked for.
 */
#include "PoortInventaris.h"

#include <algorithm>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include "Vertaling.h"

namespace poorten {
namespace {

// Prefix of pseudo-terminal device paths; Soort tests it before the USB flag.
const std::string kPseudo = "/dev/pts/";

bool Begint(const std::string& s, const std::string& begin) {
    // rfind starting at position 0 can only match at the very start, so this is a prefix test.
    return s.rfind(begin, 0) == 0;
}

bool IsLink(const std::string& pad) {
    struct stat st {};
    // lstat, not stat, so a link whose target is missing still counts as a link.
    return ::lstat(pad.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Merges everything found into one entry per resolved device path. A reference returned by Voor is
// only valid until the next Voor call that appends, because push_back may reallocate lijst_.
class Verzameling {
public:
    explicit Verzameling(const TSysteemWortel& wortel) : wortel_(wortel) {}

    TPoortInfo& Voor(const std::string& systeemPad) {
        // Resolving first lets a by-id link and its /dev node meet at the same entry.
        const TSysteemWortel::Opgelost o = wortel_.LosOp(systeemPad);
        return Voor(o);
    }
    TPoortInfo& Voor(const TSysteemWortel::Opgelost& o) {
        // A linear search; identity and kind are computed only when a path is first seen, so a
        // path is never listed twice.
        for (TPoortInfo& p : lijst_) {
            if (p.id.apparaat == o.pad) return p;
        }
        TPoortInfo p;
        p.id = UsbIdentiteit(o.pad, wortel_);
        p.soort = Soort(p.id, wortel_);
        lijst_.push_back(std::move(p));
        return lijst_.back();
    }
    std::vector<TPoortInfo>& Lijst() { return lijst_; }

private:
    // Held by reference: the root must outlive the collection.
    const TSysteemWortel& wortel_;
    std::vector<TPoortInfo> lijst_;
};

long long EersteCom(const TPoortInfo& p) {
    // Entries without a COM number sort after all entries that have one, since 2^40 is above any
    // int number; a COM2 entry sorts on 2.
    return p.com.empty() ? 1LL << 40 : p.com.front().nummer;
}

}  // namespace

std::string TPoortInfo::ComNamen() const {
    std::string s;
    for (const TComToewijzing& c : com) {
        const std::string naam = "COM" + std::to_string(c.nummer);
        // The first name stands alone and each further one is joined with "en": COM1, COM2 and
        // COM3 give "COM1 en COM2 en COM3".
        s = s.empty()
                ? naam
                : vertaling::Vul(vertaling::Vertaal("PoortInventaris", "%1 en %2"), {s, naam});
    }
    return s;
}

std::string TPoortInfo::SoortTekst() const {
    switch (soort) {
        case TPoortSoort::Usb:
            return vertaling::Vertaal("PoortInventaris", "USB-serieel");
        case TPoortSoort::Uart:
            return vertaling::Vertaal("PoortInventaris", "seriële poort van de computer");
        case TPoortSoort::GeenUart:
            return vertaling::Vertaal("PoortInventaris",
                                      "seriële poort zonder UART: hier zit geen poort achter");
        case TPoortSoort::PseudoTerminal:
            return vertaling::Vertaal("PoortInventaris",
                                      "pseudo-terminal (simulator of netwerkpoort)");
        case TPoortSoort::Anders:
            return vertaling::Vertaal("PoortInventaris", "ander apparaat");
        case TPoortSoort::Ontbreekt:
            break;
    }
    return vertaling::Vertaal("PoortInventaris", "bestaat niet");
}

std::string TPoortInfo::StaatTekst() const {
    if (!id.bestaat) return vertaling::Vertaal("PoortInventaris", "ontbreekt");
    if (soort == TPoortSoort::GeenUart) {
        return vertaling::Vertaal("PoortInventaris", "geen seriële poort");
    }
    // In the doctor's order: who may open it comes before who holds it.
    if (!toegang.Mag()) return vertaling::Vertaal("PoortInventaris", "geen toegang");
    if (houders.empty()) return vertaling::Vertaal("PoortInventaris", "vrij");
    return vertaling::Vul(vertaling::Vertaal("PoortInventaris", "in gebruik door %1"),
                          {ProcesNamen(houders)});
}

// Each COM number is pushed onto exactly one entry in LeesInventaris, so the first match is the
// only one; the pointer is into poorten and lasts as long as the inventory does.
const TPoortInfo* TInventaris::Com(int n) const {
    for (const TPoortInfo& p : poorten) {
        for (const TComToewijzing& c : p.com) {
            if (c.nummer == n) return &p;
        }
    }
    return nullptr;
}

TComToewijzing ComToewijzing(int n, const std::string& poortenMap, const TSysteemWortel& wortel) {
    const std::optional<TComToewijzing> c =
        ComApparaat(n, poortenMap, [&](const std::string& pad) { return wortel.Bestaat(pad); });
    // When ComApparaat finds nothing, the result still carries n, is marked as reached by ttyS
    // number, and has an empty path.
    return c ? *c : TComToewijzing{n, TKoppeling::TtySNummer, {}};
}

TSysteemWortel::Opgelost LosPoortPadOp(const std::string& pad, const std::string& poortenMap,
                                       const TSysteemWortel& wortel) {
    // Only paths inside the ports folder are read as links here, by their actual path; any other
    // path is resolved under the root.
    if (!Begint(pad, poortenMap + "/")) return wortel.LosOp(pad);
    char doel[4096];
    // readlink does not null-terminate, so n is used as the length; one byte of the buffer is left
    // unused.
    const ssize_t n = ::readlink(pad.c_str(), doel, sizeof doel - 1);
    // Not a link, unreadable or empty: the path stands for itself, and it exists if it is a
    // dangling link or is present.
    if (n <= 0) return {pad, IsLink(pad) || ::access(pad.c_str(), F_OK) == 0};
    std::string target(doel, static_cast<std::size_t>(n));
    // A relative target is taken relative to the ports folder: a target "x" becomes poortenMap +
    // "/x" before it is resolved under the root.
    if (target[0] != '/') target = poortenMap + "/" + target;
    return wortel.LosOp(target);
}

TPoortSoort Soort(const TUsbIdentiteit& id, const TSysteemWortel& wortel) {
    // The order matters: missing first, then pseudo-terminal, USB, ttyS, and anything else.
    if (!id.bestaat) return TPoortSoort::Ontbreekt;
    if (Begint(id.apparaat, kPseudo)) return TPoortSoort::PseudoTerminal;
    if (id.usb) return TPoortSoort::Usb;
    if (Begint(id.naam, "ttyS")) {
        // The kernel makes ttyS0 to ttyS31 whether or not a UART is there; type 0 is none.
        const auto type = wortel.EersteRegel("/sys/class/tty/" + id.naam + "/type");
        // Only an explicit "0" means no UART; an unreadable type file still counts as a UART.
        return type && *type == "0" ? TPoortSoort::GeenUart : TPoortSoort::Uart;
    }
    return TPoortSoort::Anders;
}

TInventaris LeesInventaris(const TSysteemWortel& wortel, const std::string& poortenMap,
                           bool metHouders) {
    TInventaris inv;
    inv.poortenMap = poortenMap;
    inv.sessie = LeesSessie(wortel);
    Verzameling v(wortel);

    // ttyS ports with type 0 are left out; any other tty name enters only through a link or a COM
    // number.
    for (const std::string& naam : wortel.Namen("/sys/class/tty")) {
        if (Begint(naam, "ttyUSB") || Begint(naam, "ttyACM")) {
            v.Voor("/dev/" + naam);
        } else if (Begint(naam, "ttyS")) {
            const auto type = wortel.EersteRegel("/sys/class/tty/" + naam + "/type");
            if (!type || *type != "0") v.Voor("/dev/" + naam);
        }
    }
    for (const char* map : {"/dev/serial/by-id", "/dev/serial/by-path"}) {
        for (const std::string& naam : wortel.Namen(map)) v.Voor(std::string(map) + "/" + naam);
    }
    // Every link of the ports folder, whatever it points to.
    const TSysteemWortel echt;
    for (const std::string& naam : echt.Namen(poortenMap)) {
        const std::string pad = poortenMap + "/" + naam;
        if (!IsLink(pad)) continue;
        TPoortInfo& p = v.Voor(LosPoortPadOp(pad, poortenMap, wortel));
        p.links.push_back(pad);
    }
    for (int n = kEerstePoort; n <= kLaatstePoort; ++n) {
        const TComToewijzing c = ComToewijzing(n, poortenMap, wortel);
        const TSysteemWortel::Opgelost o = LosPoortPadOp(c.pad, poortenMap, wortel);
        // A COM number that leads nowhere is no entry of its own (unless a link names it).
        if (!o.bestaat && c.via != TKoppeling::PoortenMap) continue;
        v.Voor(o).com.push_back(c);
    }

    std::vector<TPoortInfo>& lijst = v.Lijst();
    for (TPoortInfo& p : lijst) {
        // Restores the rule that com lists the lowest number first, whatever order the sources
        // added them in.
        std::sort(p.com.begin(), p.com.end(), [](const TComToewijzing& a, const TComToewijzing& b) {
            return a.nummer < b.nummer;
        });
        // Access is only judged for devices that exist; a missing one keeps a default TToegang.
        if (p.id.bestaat) p.toegang = BepaalToegang(p.id.apparaat, inv.sessie, wortel);
    }
    std::stable_sort(lijst.begin(), lijst.end(), [](const TPoortInfo& a, const TPoortInfo& b) {
        if (EersteCom(a) != EersteCom(b)) return EersteCom(a) < EersteCom(b);
        return a.id.apparaat < b.id.apparaat;
    });
    if (metHouders) {
        // Only existing devices are looked for, all in a single pass over the processes.
        std::vector<std::string> apparaten;
        for (const TPoortInfo& p : lijst) {
            if (p.id.bestaat) apparaten.push_back(p.id.apparaat);
        }
        const TProcesOverzicht processen = LeesProcessen(wortel, apparaten);
        // False when some process could not be examined, so an empty holder list need not mean the
        // device is free.
        inv.houdersVolledig = processen.volledig;
        for (TPoortInfo& p : lijst) p.houders = processen.Houders(p.id.apparaat);
    }
    inv.poorten = std::move(lijst);
    return inv;
}

std::string ApparaatRegel(int n, const std::string& poortenMap, const TSysteemWortel& wortel) {
    const std::string com = "COM" + std::to_string(n);
    // Numbers below 1 get "geen poort" without any lookup; numbers above kLaatstePoort are not
    // rejected here.
    if (n < kEerstePoort) {
        return vertaling::Vul(vertaling::Vertaal("PoortInventaris", "%1: geen poort"), {com});
    }
    const TComToewijzing c = ComToewijzing(n, poortenMap, wortel);
    const TSysteemWortel::Opgelost o = LosPoortPadOp(c.pad, poortenMap, wortel);
    const TUsbIdentiteit id = UsbIdentiteit(o.pad, wortel);
    // The kind is only worked out when the resolved path exists.
    const TPoortSoort soort = o.bestaat ? Soort(id, wortel) : TPoortSoort::Ontbreekt;
    // A ttyS with no UART behind it is shown the same way as a missing device: nothing connected.
    if (soort == TPoortSoort::Ontbreekt || soort == TPoortSoort::GeenUart) {
        return vertaling::Vul(
            vertaling::Vertaal("PoortInventaris", "%1: geen apparaat aangesloten"), {com});
    }
    std::string regel = com + " = " + id.apparaat;
    const std::string punt = " \u00b7 ";
    switch (soort) {
        case TPoortSoort::Usb:
            // A USB adapter without a product name shows its driver and vendor:product instead.
            regel += punt + (id.productNaam.empty() ? id.stuurprogramma + " " + id.VendorProduct()
                                                    : id.productNaam);
            if (!id.serienummer.empty()) {
                regel += punt + vertaling::Vul(vertaling::Vertaal("PoortInventaris", "serienr. %1"),
                                               {id.serienummer});
            }
            break;
        case TPoortSoort::Uart:
            regel += punt + vertaling::Vertaal("PoortInventaris", "seriële poort van de computer");
            break;
        case TPoortSoort::PseudoTerminal:
            regel += punt + vertaling::Vertaal("PoortInventaris", "pseudo-terminal");
            break;
        // Anders gets the device path only.
        default:
            break;
    }
    return regel;
}

}  // namespace poorten
