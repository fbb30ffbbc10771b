/*
 * Builds the one table of ledger columns and turns a field of a row into text. The helpers T, G
 * and M each fill in only the member pointer matching their kind and leave the other two null, so
 * Tekst can switch on soort and follow exactly that pointer.
 */
#include "LogboekVelden.h"

namespace logboek {
namespace {

using S = TVeld::Soort;
using R = TLogboekRij;

TVeld T(std::string_view kolom, std::string R::*lid) {
    return {kolom, S::Tekst, lid, nullptr, nullptr};
}
TVeld G(std::string_view kolom, std::int64_t R::*lid) {
    return {kolom, S::Getal, nullptr, lid, nullptr};
}
TVeld M(std::string_view kolom, std::optional<std::int64_t> R::*lid) {
    return {kolom, S::MisschienGetal, nullptr, nullptr, lid};
}

}  // namespace

const std::vector<TVeld>& Velden() {
    // A function-local static is built once, on first call, and safely under concurrent first
    // calls; every caller shares this one vector and its order.
    static const std::vector<TVeld> velden{
        T("uuid", &R::uuid),
        T("tijd", &R::tijd),
        T("programma", &R::programma),
        T("versie", &R::versie),
        T("gebruiker", &R::gebruiker),
        T("host", &R::host),
        T("poort", &R::poort),
        T("apparaat", &R::apparaat),
        T("usb_id", &R::usbId),
        T("usb_fabrikant", &R::usbFabrikant),
        T("usb_product", &R::usbProduct),
        T("usb_serienummer", &R::usbSerienummer),
        T("usb_pad", &R::usbPad),
        T("richting", &R::richting),
        T("soort", &R::soort),
        T("uitkomst", &R::uitkomst),
        T("oorzaak", &R::oorzaak),
        G("duur_ms", &R::duurMs),
        G("bytes", &R::bytes),
        T("fabriekscode", &R::fabriekscode),
        T("oproepcode", &R::oproepcode),
        T("ident", &R::ident),
        T("softwareversie", &R::softwareversie),
        T("sha256", &R::sha256),
        T("backup", &R::backup),
        M("verschillen", &R::verschillen),
        T("plan", &R::plan),
        T("plan_sha256", &R::planSha256),
        T("run", &R::run),
    };
    return velden;
}

std::string Tekst(const TLogboekRij& rij, const TVeld& veld) {
    switch (veld.soort) {
        case S::Tekst:
            return rij.*veld.tekst;
        case S::Getal:
            return std::to_string(rij.*veld.getal);
        case S::MisschienGetal:
            // An absent value gives an empty string, while a present 0 gives "0", so the two stay
            // apart.
            return (rij.*veld.misschien) ? std::to_string(*(rij.*veld.misschien)) : std::string();
    }
    // Reached only when soort holds a value outside the enum; it then gives empty text.
    return {};
}

}  // namespace logboek
