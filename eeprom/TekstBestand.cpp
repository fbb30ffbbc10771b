#include "TekstBestand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "BestandSoort.h"
#include "Descriptor.h"
#include "Systeemfout.h"
#include "Vertaling.h"

namespace eeprom {
namespace {

std::string Naam(const std::string& pad) {
    return "'" + pad + "'";
}

std::string GeenGewoonBestand(const std::string& pad, mode_t mode) {
    std::string soort = BestandSoort(mode);
    if (soort.empty()) soort = vertaling::Vertaal("TekstBestand", "geen gewoon bestand");
    return vertaling::Vul(vertaling::Vertaal("TekstBestand", "%1 is %2, geen gewoon bestand"),
                          {Naam(pad), soort});
}

std::string NietGelezen(const std::string& pad, int fout) {
    return vertaling::Vul(vertaling::Vertaal("TekstBestand", "%1 kan niet gelezen worden: %2"),
                          {Naam(pad), LeesfoutTekst(fout)});
}

}  // namespace

std::string KanaalTabelMaat() {
    return vertaling::Vertaal("TekstBestand", "een volledige kanaaltabel is ongeveer 33 KB");
}

bool LeesTekstBestand(const std::string& pad, std::string& inhoud, std::string& fout,
                      std::size_t max, const std::string& maat) {
    // Only a regular file is opened: opening a device can act on it (a serial port raises
    // its control lines at once). Checked again on what was opened, in case the path changed
    // in between; O_NONBLOCK keeps that open from waiting on a FIFO put there meanwhile.
    struct stat vooraf {};
    if (::stat(pad.c_str(), &vooraf) == 0 && !S_ISREG(vooraf.st_mode)) {
        fout = GeenGewoonBestand(pad, vooraf.st_mode);
        return false;
    }
    const int ruw = ::open(pad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (ruw < 0) {
        fout = NietGelezen(pad, errno);
        return false;
    }
    const Fd sluiter(ruw);  // closed when the read ends, however it ends
    struct stat st {};
    if (::fstat(ruw, &st) != 0) {
        fout = NietGelezen(pad, errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        fout = GeenGewoonBestand(pad, st.st_mode);
        return false;
    }
    const auto grootte = static_cast<unsigned long long>(st.st_size);
    auto teGroot = [&](unsigned long long n) {
        fout = vertaling::Vul(
            vertaling::Vertaal("TekstBestand", "%1 is te groot: %2 bytes, hoogstens %3 (%4)"),
            {Naam(pad), std::to_string(n), std::to_string(max), maat});
        return false;
    };
    if (grootte > max) return teGroot(grootte);

    // The file may grow while it is read: never more than one byte past the limit.
    std::string gelezen;
    gelezen.resize(max + 1);
    std::size_t n = 0;
    while (n < gelezen.size()) {
        const ssize_t r = ::read(ruw, &gelezen[n], gelezen.size() - n);
        if (r < 0) {
            if (errno == EINTR) continue;
            fout = NietGelezen(pad, errno);
            return false;
        }
        if (r == 0) break;
        n += static_cast<std::size_t>(r);
    }
    if (n > max) return teGroot(n);
    gelezen.resize(n);
    inhoud = std::move(gelezen);
    return true;
}

}  // namespace eeprom
