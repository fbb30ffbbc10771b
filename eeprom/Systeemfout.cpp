#include "Systeemfout.h"

#include <cerrno>
#include <cstring>

namespace eeprom {
namespace {

struct Regel {
    int fout;
    const char* tekst;
};

// The errors a file, a folder or a serial port can give in this program's use of them.
constexpr Regel kTabel[] = {
    {ENOENT, "bestand of map bestaat niet"},
    {ENOTDIR, "een deel van het pad is geen map"},
    {EISDIR, "is een map"},
    {EACCES, "geen toegang: onvoldoende rechten"},
    {EPERM, "niet toegestaan"},
    {EROFS, "het bestandssysteem is alleen-lezen"},
    {ENOSPC, "de schijf is vol"},
    {EDQUOT, "het schijfquotum is op"},
    {EFBIG, "het bestand wordt te groot"},
    {EEXIST, "bestaat al"},
    {ENOTEMPTY, "de map is niet leeg"},
    {ENAMETOOLONG, "de naam is te lang"},
    {ELOOP, "te veel symbolische koppelingen (een kring?)"},
    {EXDEV, "ligt op een ander bestandssysteem"},
    {EMLINK, "te veel koppelingen"},
    {ETXTBSY, "het bestand is in gebruik als programma"},
    {EBUSY, "in gebruik"},
    {EMFILE, "te veel open bestanden in dit programma"},
    {ENFILE, "te veel open bestanden op dit systeem"},
    {ENOMEM, "onvoldoende geheugen"},
    {EIO, "invoer-/uitvoerfout van het apparaat"},
    {ENXIO, "het apparaat is er niet"},
    {ENODEV, "het apparaat bestaat niet"},
    {ENOTTY, "geen terminal of seriële poort"},
    {ETIMEDOUT, "time-out: er ging niets meer door"},
    {EAGAIN, "tijdelijk niet beschikbaar"},
    {EINTR, "onderbroken"},
    {EPIPE, "de andere kant is gesloten"},
    {EBADF, "ongeldige bestandsdescriptor"},
    {EINVAL, "ongeldige waarde"},
    {EOPNOTSUPP, "niet ondersteund"},
    {ENOSYS, "niet ondersteund door het systeem"},
    {ESTALE, "verlopen verwijzing naar een netwerkbestand"},
};

}  // namespace

std::string LeesfoutTekst(int fout) {
    switch (fout) {
        case ENOENT:
            return "het bestand bestaat niet";
        case EACCES:
            return "geen leesrecht";
        default:
            return SysteemfoutTekst(fout);
    }
}

std::string SysteemfoutTekst(int fout) {
    for (const Regel& r : kTabel) {
        if (r.fout == fout) return r.tekst;
    }
    std::string tekst = "systeemfout " + std::to_string(fout);
    if (const char* naam = ::strerrorname_np(fout)) tekst += std::string(" (") + naam + ")";
    return tekst;
}

}  // namespace eeprom
