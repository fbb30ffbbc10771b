/*
 * Builds the session's identity and uses it to decide whether a device node may be opened for
 * reading and writing, and why not. LeesSessie takes the effective uid and the session's groups
 * from /proc/self/status, the user's name and primary group from /etc/passwd, and the member lists
 * from /etc/group, all under the root. BepaalToegang stats the device and applies the permission
 * triple the kernel would choose. When that refuses, it tries an ACL check on the running system,
 * then looks at the group bits and at file membership to choose a TToegangReden. Uitleg and Advies
 * turn the reason into a sentence and a remedy, in the user's language or in Dutch.
 */
#include "Toegang.h"

#include <algorithm>
#include <cerrno>
#include <sstream>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace poorten {
namespace {

// getline drops the empty field after a trailing separator, so it is added back. This keeps field
// positions: "dialout:x:20:" has four fields, with an empty member list, and "" gives none.
std::vector<std::string> Velden(const std::string& regel, char scheiding) {
    std::vector<std::string> velden;
    std::string veld;
    std::istringstream s(regel);
    while (std::getline(s, veld, scheiding)) velden.push_back(veld);
    if (!regel.empty() && regel.back() == scheiding) velden.emplace_back();
    return velden;
}

// Only unsigned decimal is accepted, at most ten digits. "4294967295" passes, "4294967296" is
// rejected as too large for 32 bits, and a sign or a blank gives nothing.
std::optional<unsigned> Getal(const std::string& s) {
    if (s.empty() || s.size() > 10) return std::nullopt;
    unsigned long v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + static_cast<unsigned long>(c - '0');
    }
    if (v > 0xFFFFFFFFul) return std::nullopt;
    return static_cast<unsigned>(v);
}

// The numbers after "Naam:" in /proc/self/status.
std::vector<unsigned> StatusGetallen(const std::string& status, const std::string& naam) {
    std::vector<unsigned> getallen;
    std::istringstream s(status);
    std::string regel;
    while (std::getline(s, regel)) {
        // rfind from position 0 is a prefix test, so "Uid:" matches and "Uidx:" does not. Words
        // that are not numbers are skipped.
        if (regel.rfind(naam + ":", 0) != 0) continue;
        std::istringstream w(regel.substr(naam.size() + 1));
        std::string woord;
        while (w >> woord) {
            if (const auto g = Getal(woord)) getallen.push_back(*g);
        }
    }
    return getallen;
}

// "rw-rw----" of the permission bits.
std::string Rechten(unsigned modus) {
    std::string s;
    // Works from the owner's triple (bits 8 to 6) down to everyone's: 0660 gives "rw-rw----".
    for (int deel = 2; deel >= 0; --deel) {
        const unsigned bits = (modus >> (3 * deel)) & 7u;
        s += (bits & 4u) ? 'r' : '-';
        s += (bits & 2u) ? 'w' : '-';
        s += (bits & 1u) ? 'x' : '-';
    }
    return s;
}

// The kernel's name without its number: "/dev/ttyUSB0" -> "ttyUSB".
std::string Soortnaam(const std::string& apparaat) {
    std::string naam = Naam(apparaat);
    while (!naam.empty() && naam.back() >= '0' && naam.back() <= '9') naam.pop_back();
    return naam;
}

// r (4) plus w (2); the execute bit is masked out before the comparison.
constexpr unsigned kLeesSchrijf = 6u;  // read and write, in one triple of bits

}  // namespace

std::optional<std::string> GroepNaamVan(unsigned gid) {
    // sysconf gives -1 when it knows no limit; the buffer then starts at 1024 bytes.
    long grootte = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(grootte > 0 ? static_cast<std::size_t>(grootte) : 1024);
    for (;;) {
        group g{};
        group* gevonden = nullptr;
        const int fout =
            ::getgrgid_r(static_cast<gid_t>(gid), &g, buffer.data(), buffer.size(), &gevonden);
        // A group with many members needs a larger buffer; grow it within reason.
        if (fout == ERANGE && buffer.size() < (std::size_t{1} << 24)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        // A failure, an absent group or a group without a name all give nothing.
        if (fout != 0 || !gevonden || !gevonden->gr_name) return std::nullopt;
        return std::string(gevonden->gr_name);
    }
}

// Either way an unknown gid comes back as its decimal number, so the result is never empty.
std::string TSessie::GroepNaam(unsigned gid) const {
    if (echt) {
        if (std::optional<std::string> naam = GroepNaamVan(gid)) return *naam;
        return std::to_string(gid);
    }
    for (const TGroep& g : groepbestand) {
        if (g.gid == gid) return g.naam;
    }
    return std::to_string(gid);
}

// Membership by name; a primary group counts even when /etc/group does not list the user.
bool TSessie::Lid(unsigned gid) const {
    if (hoofdgroep && *hoofdgroep == gid) return true;
    for (const TGroep& g : groepbestand) {
        if (g.gid == gid && std::find(g.leden.begin(), g.leden.end(), naam) != g.leden.end())
            return true;
    }
    return false;
}

bool TSessie::InSessie(unsigned gid) const {
    return std::find(groepen.begin(), groepen.end(), gid) != groepen.end();
}

TSessie LeesSessie(const TSysteemWortel& wortel) {
    TSessie s;
    s.echt = wortel.Echt();
    // Without a readable status the text is empty and every list below comes out empty.
    const std::string status = wortel.Inhoud("/proc/self/status").value_or("");
    const std::vector<unsigned> uids = StatusGetallen(status, "Uid");
    const std::vector<unsigned> gids = StatusGetallen(status, "Gid");
    // The Uid line lists real, effective, saved and file-system uids; index 1 is the effective
    // one, as in "Uid: 1000 1000 1000 1000".
    if (uids.size() >= 2) {
        s.uid = uids[1];
    } else {
        // This fallback is the process's own euid, even under a test root.
        s.uid = ::geteuid();
    }
    // The effective gid comes first, then the supplementary groups without repeats; without a Gid
    // line only the latter are kept.
    if (gids.size() >= 2) s.groepen.push_back(gids[1]);
    for (const unsigned g : StatusGetallen(status, "Groups")) {
        if (!s.InSessie(g)) s.groepen.push_back(g);
    }
    // Stays the number when no passwd line matches.
    s.naam = std::to_string(s.uid);
    std::istringstream passwd(wortel.Inhoud("/etc/passwd").value_or(""));
    for (std::string regel; std::getline(passwd, regel);) {
        const std::vector<std::string> v = Velden(regel, ':');
        // A uid that is not a number is an empty optional, which never equals s.uid; the first
        // matching line wins.
        if (v.size() >= 4 && Getal(v[2]) == s.uid) {
            s.naam = v[0];
            // A primary group that is not a number leaves hoofdgroep empty.
            s.hoofdgroep = Getal(v[3]);
            break;
        }
    }
    std::istringstream groep(wortel.Inhoud("/etc/group").value_or(""));
    for (std::string regel; std::getline(groep, regel);) {
        const std::vector<std::string> v = Velden(regel, ':');
        // Lines without a numeric gid are skipped, so the dereference below always has a value.
        if (v.size() < 3 || !Getal(v[2])) continue;
        TGroep g{v[0], *Getal(v[2]), {}};
        if (v.size() >= 4) {
            for (const std::string& lid : Velden(v[3], ',')) {
                // ",," and a trailing comma produce empty names, which are dropped.
                if (!lid.empty()) g.leden.push_back(lid);
            }
        }
        s.groepbestand.push_back(std::move(g));
    }
    return s;
}

TToegang BepaalToegang(const std::string& apparaat, const TSessie& sessie,
                       const TSysteemWortel& wortel) {
    TToegang t;
    t.apparaat = apparaat;
    t.gebruiker = sessie.naam;
    struct stat st {};
    // stat follows links; if it fails the reason stays Onbekend, with modus 0 and no group.
    if (::stat(wortel.Bestand(apparaat).c_str(), &st) != 0) return t;
    // Only the nine permission bits are kept; the file type and the setuid, setgid and sticky bits
    // are dropped.
    t.modus = st.st_mode & 0777u;
    t.groep = sessie.GroepNaam(st.st_gid);
    const bool eigenaar = st.st_uid == sessie.uid;
    const bool groepIn = sessie.InSessie(st.st_gid);
    const bool eigenaarMag = ((t.modus >> 6) & kLeesSchrijf) == kLeesSchrijf;
    const bool groepMag = ((t.modus >> 3) & kLeesSchrijf) == kLeesSchrijf;
    const bool iedereenMag = (t.modus & kLeesSchrijf) == kLeesSchrijf;
    // As the kernel decides: the owner's bits for the owner, else the group's for a member of
    // the session, else everyone's.
    bool mag = eigenaar ? eigenaarMag : groepIn ? groepMag : iedereenMag;
    // The checks go in this order: root, the mode's own answer, an ACL, then why not. Example:
    // mode 0660 with group dialout, a user who is not the owner, and dialout missing from the
    // session gives iedereenMag false, so mag is false here.
    if (sessie.uid == 0) {
        t.reden = TToegangReden::Beheerder;
    } else if (mag) {
        t.reden = TToegangReden::Ja;
    } else if (wortel.Echt() &&
               ::faccessat(AT_FDCWD, apparaat.c_str(), R_OK | W_OK, AT_EACCESS) == 0) {
        // AT_EACCESS checks with the effective ids, and the kernel counts ACLs. The path is used
        // without the root, so only the running system is asked.
        t.reden = TToegangReden::Acl;
    } else if (!groepMag) {
        // The group bits lack read or write, so joining the group would not help.
        t.reden = TToegangReden::GeenRechten;
    } else if (sessie.Lid(st.st_gid)) {
        // The files list the user in the group but the session lacks it: only a new login brings
        // it in.
        t.reden = TToegangReden::NietAangemeld;
    } else {
        t.reden = TToegangReden::GeenLid;
    }
    return t;
}

// Each reason picks one template; the list fills %1, %2 and so on in order. Onbekend falls through
// to the closing sentence.
std::string TToegang::Uitleg(vertaling::TTekstTaal taal) const {
    // Dutch when the text is kept or read by programs; otherwise it is translated under the
    // context "Toegang".
    const auto t = [taal](const char* bron) { return vertaling::InTaal(taal, "Toegang", bron); };
    const std::string rechten = Rechten(modus);
    switch (reden) {
        case TToegangReden::Ja:
            return vertaling::Vul(t(VERTAALBAAR("Toegang", "u (%1) mag %2 openen (%3, groep %4)")),
                                  {gebruiker, apparaat, rechten, groep});
        case TToegangReden::Beheerder:
            return vertaling::Vul(t(VERTAALBAAR("Toegang", "u werkt als root en mag %1 openen")),
                                  {apparaat});
        case TToegangReden::Acl:
            return vertaling::Vul(
                t(VERTAALBAAR("Toegang",
                              "u (%1) mag %2 openen door een extra toegangsregel (ACL) van het "
                              "systeem")),
                {gebruiker, apparaat});
        case TToegangReden::GeenLid:
            return vertaling::Vul(
                t(VERTAALBAAR("Toegang",
                              "u (%1) bent geen lid van de groep %2, die %3 mag openen (%4)")),
                {gebruiker, groep, apparaat, rechten});
        case TToegangReden::NietAangemeld:
            return vertaling::Vul(
                t(VERTAALBAAR("Toegang",
                              "u (%1) bent lid van de groep %2, maar deze sessie nog niet: u bent "
                              "na het toevoegen niet opnieuw aangemeld")),
                {gebruiker, groep});
        case TToegangReden::GeenRechten:
            return vertaling::Vul(
                t(VERTAALBAAR("Toegang",
                              "%1 (%2, groep %3) mag door geen gewone gebruiker geopend worden")),
                {apparaat, rechten, groep});
        case TToegangReden::Onbekend:
            break;
    }
    return vertaling::Vul(t(VERTAALBAAR("Toegang", "%1 kan niet bekeken worden")), {apparaat});
}

// Only the three refusals that have a remedy get text; every other reason gives "".
std::string TToegang::Advies(vertaling::TTekstTaal taal) const {
    const auto t = [taal](const char* bron) { return vertaling::InTaal(taal, "Toegang", bron); };
    switch (reden) {
        case TToegangReden::GeenLid:
            return vertaling::Vul(
                t(VERTAALBAAR("Toegang",
                              "Voeg uzelf toe aan de groep: sudo usermod -aG %1 %2; meld u daarna "
                              "af en weer aan.")),
                {groep, gebruiker});
        case TToegangReden::NietAangemeld:
            return vertaling::Vul(
                t(VERTAALBAAR("Toegang",
                              "Meld u af en weer aan (of start de computer opnieuw); tot dan werkt "
                              "in een terminal: sg %1 -c korvain9")),
                {groep});
        // Soortnaam gives the kernel name without its number for the udev KERNEL pattern:
        // "/dev/ttyUSB0" gives "ttyUSB[0-9]*".
        case TToegangReden::GeenRechten:
            return vertaling::Vul(
                t(VERTAALBAAR(
                    "Toegang",
                    "Laat de groep dialout het apparaat openen met een udev-regel, bijvoorbeeld "
                    "in /etc/udev/rules.d/50-korvain9-serieel.rules: SUBSYSTEM==\"tty\", "
                    "KERNEL==\"%1[0-9]*\", GROUP=\"dialout\", MODE=\"0660\"; dan: sudo "
                    "udevadm control --reload-rules && sudo udevadm trigger")),
                {Soortnaam(apparaat)});
        case TToegangReden::Onbekend:
        case TToegangReden::Ja:
        case TToegangReden::Beheerder:
        case TToegangReden::Acl:
            break;
    }
    return {};
}

}  // namespace poorten
