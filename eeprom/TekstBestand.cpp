#include "TekstBestand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "BestandSoort.h"
#include "Descriptor.h"
#include "Systeemfout.h"

namespace eeprom {
namespace {

std::string Naam(const std::string& pad) {
    return "'" + pad + "'";
}

std::string Soort(mode_t mode) {
    const char* soort = BestandSoort(mode);
    return soort != nullptr ? soort : "geen gewoon bestand";
}

}  // namespace

bool LeesTekstBestand(const std::string& pad, std::string& inhoud, std::string& fout,
                      std::size_t max, const std::string& maat) {
    // Only a regular file is opened: opening a device can act on it (a serial port raises
    // its control lines at once). Checked again on what was opened, in case the path changed
    // in between; O_NONBLOCK keeps that open from waiting on a FIFO put there meanwhile.
    struct stat vooraf {};
    if (::stat(pad.c_str(), &vooraf) == 0 && !S_ISREG(vooraf.st_mode)) {
        fout = Naam(pad) + " is " + Soort(vooraf.st_mode) + ", geen gewoon bestand";
        return false;
    }
    const int ruw = ::open(pad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (ruw < 0) {
        fout = Naam(pad) + " kan niet gelezen worden: " + LeesfoutTekst(errno);
        return false;
    }
    const Fd sluiter(ruw);  // closed when the read ends, however it ends
    struct stat st {};
    if (::fstat(ruw, &st) != 0) {
        fout = Naam(pad) + " kan niet gelezen worden: " + LeesfoutTekst(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        fout = Naam(pad) + " is " + Soort(st.st_mode) + ", geen gewoon bestand";
        return false;
    }
    const auto grootte = static_cast<unsigned long long>(st.st_size);
    auto teGroot = [&](unsigned long long n) {
        fout = Naam(pad) + " is te groot: " + std::to_string(n) + " bytes, hoogstens " +
               std::to_string(max) + " (" + maat + ")";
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
            fout = Naam(pad) + " kan niet gelezen worden: " + LeesfoutTekst(errno);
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
