#pragma once
// Who the user is and whether they may open a device. Serial ports belong to a group
// ("dialout" on Debian); a user must be in that group *and* the running session must have it.
// Someone added to the group who has not logged in again is in /etc/group but not in the
// session: the commonest "it still does not work" of all, told apart from not being a member.
//
// The session's identity is this process's own (/proc/self/status), the memberships those of
// /etc/group and /etc/passwd, all read under the root.

#include <optional>
#include <string>
#include <vector>

#include "SysteemWortel.h"
#include "Vertaling.h"

namespace poorten {

struct TGroep {
    std::string naam;
    unsigned gid = 0;
    std::vector<std::string> leden;
};

struct TSessie {
    unsigned uid = 0;  // effective
    std::string naam;  // the user's name; the number when /etc/passwd does not know it
    std::optional<unsigned> hoofdgroep;  // the primary group of /etc/passwd
    std::vector<unsigned> groepen;       // the session's groups: effective gid and the others
    std::vector<TGroep> groepbestand;    // /etc/group
    bool echt = false;  // read from the running system: names come from its group database

    // The name of a group, else its number. On the running system the system's group database
    // names it (GroepNaamVan), so that the doctor and the engine agree; under a test's root
    // the /etc/group read there does.
    [[nodiscard]] std::string GroepNaam(unsigned gid) const;
    // A member as the system's files say: primary group or listed in /etc/group.
    [[nodiscard]] bool Lid(unsigned gid) const;
    [[nodiscard]] bool InSessie(unsigned gid) const;
};

[[nodiscard]] TSessie LeesSessie(const TSysteemWortel& wortel);

// The name of group `gid` in the running system's group database; none when it has no such
// group. Re-entrant (getgrgid_r): the fleet opens ports on threads of their own.
[[nodiscard]] std::optional<std::string> GroepNaamVan(unsigned gid);

enum class TToegangReden {
    Ja,             // the mode allows this user (owner, group in the session, or everyone)
    Beheerder,      // root
    Acl,            // the mode alone does not, but the system lets this process (an ACL)
    GeenLid,        // the device's group may, the user is not in it
    NietAangemeld,  // the user is in the group, the running session is not (log in again)
    GeenRechten,    // not even the device's group may open it
    Onbekend,       // the device cannot be looked at
};

struct TToegang {
    TToegangReden reden = TToegangReden::Onbekend;
    std::string apparaat;
    std::string groep;  // the device's group
    std::string gebruiker;
    unsigned modus = 0;  // the permission bits

    [[nodiscard]] bool Mag() const {
        return reden == TToegangReden::Ja || reden == TToegangReden::Beheerder ||
               reden == TToegangReden::Acl;
    }
    // One sentence on why (not).
    [[nodiscard]] std::string Uitleg(
        vertaling::TTekstTaal taal = vertaling::TTekstTaal::Gebruiker) const;
    // What to do, with the exact commands; empty when the user may open it.
    [[nodiscard]] std::string Advies(
        vertaling::TTekstTaal taal = vertaling::TTekstTaal::Gebruiker) const;
};

// Whether the session may open `apparaat` (a device node, links already followed) for
// reading and writing.
[[nodiscard]] TToegang BepaalToegang(const std::string& apparaat, const TSessie& sessie,
                                     const TSysteemWortel& wortel);

}  // namespace poorten
