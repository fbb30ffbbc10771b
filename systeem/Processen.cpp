/*
 * Lists each numeric entry of /proc under the root once, recording every process's pid and name
 * from its comm file. For the device nodes asked about, it also records the processes whose open
 * descriptors link to one of them. A second pass turns each asked device into the
 * "major:minor:inode" key of /proc/locks and adds the lock holders, named from the first pass. The
 * result holds the processes sorted by pid, each device's holders without a repeated pid, and a
 * flag that is cleared when /proc or some fd folder could not be read.
 */
#include "Processen.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>
#include <sstream>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace poorten {
namespace {

// True only for a non-empty run of ASCII digits, so entries such as "self" are skipped and ""
// gives false.
bool Cijfers(const char* s) {
    if (!*s) return false;
    for (; *s; ++s) {
        if (*s < '0' || *s > '9') return false;
    }
    return true;
}

// Linear scan by pid: a process with several descriptors on a device, or both a descriptor and a
// lock, is listed once.
void VoegToe(std::vector<TProces>& lijst, const TProces& p) {
    for (const TProces& q : lijst) {
        if (q.pid == p.pid) return;
    }
    lijst.push_back(p);
}

}  // namespace

// Returns a copy; an unknown device gives an empty list and adds nothing to the map.
std::vector<TProces> TProcesOverzicht::Houders(const std::string& apparaat) const {
    const auto it = houders.find(apparaat);
    return it == houders.end() ? std::vector<TProces>{} : it->second;
}

// Linear search; after LeesProcessen the list is sorted, so the match with the lowest pid wins.
// The pointer stays valid while processen is not changed.
const TProces* TProcesOverzicht::Zoek(const std::string& naam) const {
    for (const TProces& p : processen) {
        if (p.naam == naam) return &p;
    }
    return nullptr;
}

TProcesOverzicht LeesProcessen(const TSysteemWortel& wortel,
                               const std::vector<std::string>& apparaten) {
    TProcesOverzicht o;
    const std::set<std::string> gezocht(apparaten.begin(), apparaten.end());
    // Under a test root getpid means nothing in the fake /proc; -1 matches no pid, so no process
    // is skipped there.
    const int eigen = wortel.Echt() ? static_cast<int>(::getpid()) : -1;
    std::map<int, std::string> namen;

    const TMapLijst d = OpenMap(wortel.Bestand("/proc"));
    // Without a listing of /proc nothing is known, so the overview is empty and marked incomplete.
    if (!d) {
        o.volledig = false;
        return o;
    }
    while (const dirent* e = ::readdir(d.get())) {
        if (!Cijfers(e->d_name)) continue;
        const int pid = std::atoi(e->d_name);
        const std::string map = "/proc/" + std::string(e->d_name);
        // A process that ended between readdir and this read has no comm, so its name is empty.
        TProces p{pid, wortel.EersteRegel(map + "/comm").value_or("")};
        if (p.naam.empty()) continue;  // gone meanwhile
        namen[pid] = p.naam;
        o.processen.push_back(p);
        // The program's own descriptors are skipped so that the port it holds itself is never
        // reported as held.
        if (pid == eigen || gezocht.empty()) continue;
        const std::string fdMap = wortel.Bestand(map + "/fd");
        const TMapLijst fds = OpenMap(fdMap);
        if (!fds) {
            // errno still holds opendir's failure; a process that has ended meanwhile (ENOENT)
            // does not make the overview incomplete.
            if (errno == EACCES || errno == EPERM) o.volledig = false;
            continue;
        }
        char doel[4096];
        while (const dirent* f = ::readdir(fds.get())) {
            if (f->d_name[0] == '.') continue;
            const std::string link = fdMap + "/" + f->d_name;
            // readlink does not end the text with a NUL, so its length builds the string, and the
            // target must equal an asked path exactly.
            const ssize_t n = ::readlink(link.c_str(), doel, sizeof doel - 1);
            if (n <= 0) continue;
            const std::string pad(doel, static_cast<std::size_t>(n));
            if (gezocht.count(pad)) VoegToe(o.houders[pad], p);
        }
    }
    // readdir gives no fixed order; this sort makes it ascending pid.
    std::sort(o.processen.begin(), o.processen.end(),
              [](const TProces& a, const TProces& b) { return a.pid < b.pid; });

    // Locks: "1: FLOCK  ADVISORY  WRITE 2345 00:05:1234 0 EOF", the file as major:minor of
    // its file system (hexadecimal) and its inode.
    std::map<std::string, std::string> sleutels;  // "00:05:1234" -> device node
    // Example: a node on a file system with major 0x1a and minor 3, inode 77, gives the key
    // "1a:03:77". A device that cannot be stat'ed is left out of the lock matching.
    for (const std::string& a : gezocht) {
        struct stat st {};
        if (::stat(wortel.Bestand(a).c_str(), &st) != 0) continue;
        char sleutel[64];
        std::snprintf(sleutel, sizeof sleutel, "%02x:%02x:%llu", ::major(st.st_dev),
                      ::minor(st.st_dev), static_cast<unsigned long long>(st.st_ino));
        sleutels[sleutel] = a;
    }
    // A missing /proc/locks reads as empty and adds no holders.
    std::istringstream locks(wortel.Inhoud("/proc/locks").value_or(""));
    for (std::string regel; std::getline(locks, regel);) {
        std::istringstream w(regel);
        std::string nummer, soort, stijl, wijze, sleutel;
        int pid = 0;
        if (!(w >> nummer >> soort)) continue;
        // A waiting lock has an extra "->" after its number; reading one more word keeps the
        // fields after it in the same positions.
        if (soort == "->") w >> soort;  // a waiting lock
        // A line with too few fields, or with a pid that is not a number, is skipped.
        if (!(w >> stijl >> wijze >> pid >> sleutel)) continue;
        const auto it = sleutels.find(sleutel);
        if (it == sleutels.end() || pid == eigen) continue;
        const auto naam = namen.find(pid);
        // A pid the scan did not see gets the name "?".
        VoegToe(o.houders[it->second], {pid, naam == namen.end() ? "?" : naam->second});
    }
    return o;
}

// Joins the entries with ", "; an empty list gives "".
std::string ProcesNamen(const std::vector<TProces>& processen) {
    std::string s;
    for (const TProces& p : processen) {
        s += (s.empty() ? "" : ", ") + p.naam + " (pid " + std::to_string(p.pid) + ")";
    }
    return s;
}

}  // namespace poorten
