/*
 * Turns an errno number into a cause in the user's language. SysteemfoutTekst looks the number up
 * in kTabel, whose Dutch texts are only marked for the catalogue where they are written and are
 * translated at each look-up under the same context "Systeemfout". A number the table lacks falls
 * back to its symbolic name from the C library, or else to the bare number. LeesfoutTekst rewords
 * two causes for a failed read and passes every other number to SysteemfoutTekst.
 */
#include "Systeemfout.h"

#include <cerrno>
#include <cstring>

#include "Vertaling.h"

namespace eeprom {
namespace {

// One table row: an errno value and its Dutch cause, left untranslated here so that translation
// happens at look-up, with whatever translator is installed then.
struct Regel {
    int fout;
    const char* tekst;
};

// The errors a file, a folder or a serial port can give in this program's use of them.
constexpr Regel kTabel[] = {
    {ENOENT, VERTAALBAAR("Systeemfout", "bestand of map bestaat niet")},
    {ENOTDIR, VERTAALBAAR("Systeemfout", "een deel van het pad is geen map")},
    {EISDIR, VERTAALBAAR("Systeemfout", "is een map")},
    {EACCES, VERTAALBAAR("Systeemfout", "geen toegang: onvoldoende rechten")},
    {EPERM, VERTAALBAAR("Systeemfout", "niet toegestaan")},
    {EROFS, VERTAALBAAR("Systeemfout", "het bestandssysteem is alleen-lezen")},
    {ENOSPC, VERTAALBAAR("Systeemfout", "de schijf is vol")},
    {EDQUOT, VERTAALBAAR("Systeemfout", "het schijfquotum is op")},
    {EFBIG, VERTAALBAAR("Systeemfout", "het bestand wordt te groot")},
    {EEXIST, VERTAALBAAR("Systeemfout", "bestaat al")},
    {ENOTEMPTY, VERTAALBAAR("Systeemfout", "de map is niet leeg")},
    {ENAMETOOLONG, VERTAALBAAR("Systeemfout", "de naam is te lang")},
    {ELOOP, VERTAALBAAR("Systeemfout", "te veel symbolische koppelingen (een kring?)")},
    {EXDEV, VERTAALBAAR("Systeemfout", "ligt op een ander bestandssysteem")},
    {EMLINK, VERTAALBAAR("Systeemfout", "te veel koppelingen")},
    {ETXTBSY, VERTAALBAAR("Systeemfout", "het bestand is in gebruik als programma")},
    {EBUSY, VERTAALBAAR("Systeemfout", "in gebruik")},
    {EMFILE, VERTAALBAAR("Systeemfout", "te veel open bestanden in dit programma")},
    {ENFILE, VERTAALBAAR("Systeemfout", "te veel open bestanden op dit systeem")},
    {ENOMEM, VERTAALBAAR("Systeemfout", "onvoldoende geheugen")},
    {EIO, VERTAALBAAR("Systeemfout", "invoer-/uitvoerfout van het apparaat")},
    {ENXIO, VERTAALBAAR("Systeemfout", "het apparaat is er niet")},
    {ENODEV, VERTAALBAAR("Systeemfout", "het apparaat bestaat niet")},
    {ENOTTY, VERTAALBAAR("Systeemfout", "geen terminal of seriële poort")},
    {ETIMEDOUT, VERTAALBAAR("Systeemfout", "time-out: er ging niets meer door")},
    {EAGAIN, VERTAALBAAR("Systeemfout", "tijdelijk niet beschikbaar")},
    {EINTR, VERTAALBAAR("Systeemfout", "onderbroken")},
    {EPIPE, VERTAALBAAR("Systeemfout", "de andere kant is gesloten")},
    {EBADF, VERTAALBAAR("Systeemfout", "ongeldige bestandsdescriptor")},
    {EINVAL, VERTAALBAAR("Systeemfout", "ongeldige waarde")},
    {EOPNOTSUPP, VERTAALBAAR("Systeemfout", "niet ondersteund")},
    {ENOSYS, VERTAALBAAR("Systeemfout", "niet ondersteund door het systeem")},
    {ESTALE, VERTAALBAAR("Systeemfout", "verlopen verwijzing naar een netwerkbestand")},
};

}  // namespace

// Only ENOENT and EACCES get their own wording for reading. For example, EACCES gives "geen
// leesrecht" here, where the table would say "geen toegang: onvoldoende rechten".
std::string LeesfoutTekst(int fout) {
    switch (fout) {
        case ENOENT:
            return vertaling::Vertaal("Systeemfout", "het bestand bestaat niet");
        case EACCES:
            return vertaling::Vertaal("Systeemfout", "geen leesrecht");
        default:
            return SysteemfoutTekst(fout);
    }
}

std::string SysteemfoutTekst(int fout) {
    for (const Regel& r : kTabel) {
        // A linear scan where the first match wins; the table's Dutch text is passed on so the
        // catalogue finds it under the context it was marked with.
        if (r.fout == fout) return vertaling::Vertaal("Systeemfout", r.tekst);
    }
    // strerrorname_np gives the symbolic name, such as "ECONNREFUSED", or null for a number it
    // does not know. The template is translated before it is filled, so a translation may place %1
    // and %2 where its grammar needs them.
    if (const char* naam = ::strerrorname_np(fout)) {
        return vertaling::Vul(vertaling::Vertaal("Systeemfout", "systeemfout %1 (%2)"),
                              {std::to_string(fout), naam});
    }
    // A number that neither the table nor the C library knows reads "systeemfout <n>", with n in
    // decimal.
    return vertaling::Vul(vertaling::Vertaal("Systeemfout", "systeemfout %1"),
                          {std::to_string(fout)});
}

}  // namespace eeprom
