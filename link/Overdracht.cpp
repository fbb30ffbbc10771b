/*
 * Reads a radio image from, or programs one into, a radio over a TVaComm serial port, and turns
 * every ending into a TOverdrachtResultaat with cause texts in the user's language and in Dutch. A
 * read writes one request; VerwerkKarakter then gathers the reply into ontvangen_, moving to a
 * longer time-out once the acknowledgement is in and to a final wait before the last byte, after
 * which RondAf hands out the image. Programming writes a header and then, per address, a data byte
 * plus the next address. Between groups it runs the event loop, so echo bytes, timers and Annuleer
 * get their turn. On a device without an output queue it paces itself by the TLijnVoortgang line
 * clock and echo, and the echo_ timer watches for an echo that stops. Every ending passes through
 * Beeindig, which stops all timers, closes the port, fills in the causes and emits Klaar; sessie_
 * and stand_ let code that comes back from processEvents see that its transfer ended or was
 * replaced.
 */
#include "Overdracht.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "SettingsMap.h"
#include "Systeemfout.h"
#include "Toegang.h"
#include "VaComm.h"
#include "VaConst.h"
#include "VaUtils.h"
#include "Vertaling.h"

namespace {

using vertaling::TTekstTaal;

constexpr std::uint8_t kBevestiging[] = {0xF8, 0x46};  // the acknowledgement, positions 10-11
constexpr int kBevestigingPositie = 10;
// The image starts at ontvangen_[12], so a whole reply for a size of 8192 is 8204 bytes. This is
// the grootte + 12 that OverdrachtOorzaak reports.
constexpr int kVoorImage = 12;  // reply bytes before the image

// Schrijf recognises both closing sequences by pointer identity to mark them in the trace, so
// callers pass these arrays themselves rather than copies.
constexpr std::uint8_t kSluitLezen[] = {0xF9, 0x27, 0xFF};
constexpr std::uint8_t kSluitProgrammeren[] = {0xF9, 0x27, 0xFF, 0x0D};

// A text marked with VERTAALBAAR("Overdracht", ...) in the language asked for.
std::string T(TTekstTaal taal, const char* bron) {
    return vertaling::InTaal(taal, "Overdracht", bron);
}

// Joins paths as a list. For {"a","b","c"}, s starts as "a"; the middle step uses "%1, %2" to give
// "a, b", and the last step uses "%1 en %2" to give "a, b en c". An empty list gives an empty
// string.
std::string Samen(const std::vector<std::string>& paden, TTekstTaal taal) {
    std::string s = paden.empty() ? std::string() : paden[0];
    for (std::size_t i = 1; i < paden.size(); ++i) {
        s = vertaling::Vul(i + 1 == paden.size() ? T(taal, VERTAALBAAR("Overdracht", "%1 en %2"))
                                                 : T(taal, VERTAALBAAR("Overdracht", "%1, %2")),
                           {s, paden[i]});
    }
    return s;
}

// Two lines, either of which may be empty.
std::string Regels(const std::string& eerste, const std::string& tweede) {
    // No newline is added when either part is empty, so a result without a port message shows only
    // its cause.
    if (eerste.empty()) return tweede;
    if (tweede.empty()) return eerste;
    return eerste + "\n" + tweede;
}

// Why the device of a failed opening could not be opened, as one line.
std::string OpenOorzaak(const std::string& poort, int fout, const std::string& pad,
                        TTekstTaal taal) {
    using vertaling::Vul;
    // An empty path means no device was even tried, so it is handled like a missing device: the
    // cause lists the paths the port name maps to.
    if (VaIsMissingDeviceError(fout) || pad.empty()) {
        const std::vector<std::string> paden = VaDeviceCandidates(poort);
        if (paden.empty()) {
            return Vul(T(taal, VERTAALBAAR("Overdracht", "%1 is geen poort: kies poort 1 tot 4")),
                       {poort});
        }
        struct stat st;
        // lstat looks at the link itself, so a single candidate that is a dangling symlink is
        // reported with its target. readlink does not terminate the text, so the string is built
        // from the returned length n; a failed readlink falls through to the plain "does not
        // exist" sentence.
        if (paden.size() == 1 && ::lstat(paden[0].c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
            char doel[4096];
            const ssize_t n = ::readlink(paden[0].c_str(), doel, sizeof doel - 1);
            if (n > 0) {
                return Vul(T(taal, VERTAALBAAR("Overdracht", "%1 wijst naar %2, dat niet bestaat")),
                           {paden[0], std::string(doel, static_cast<std::size_t>(n))});
            }
        }
        // The singular or plural sentence is chosen by the number of candidate paths, all of which
        // are named.
        return Vul(paden.size() == 1 ? T(taal, VERTAALBAAR("Overdracht", "%1 bestaat niet"))
                                     : T(taal, VERTAALBAAR("Overdracht", "%1 bestaan niet")),
                   {Samen(paden, taal)});
    }
    // From here the device path exists, and the errno chooses the sentence. Permission errors name
    // the group that owns the device; any code not listed gets the system's own error text.
    switch (fout) {
        case EACCES:
        case EPERM:
            return Vul(
                T(taal, VERTAALBAAR("Overdracht",
                                    "geen toegang tot %1: voeg uw gebruiker toe aan de groep %2")),
                {pad, ApparaatGroep(pad)});
        case EWOULDBLOCK:
        case EBUSY:
            return Vul(
                T(taal, VERTAALBAAR("Overdracht", "%1 is in gebruik door een ander programma")),
                {pad});
        case ENOTTY:
            return Vul(T(taal, VERTAALBAAR("Overdracht", "%1 is geen seriële poort")), {pad});
        case EIO:
            return Vul(
                T(taal,
                  VERTAALBAAR("Overdracht",
                              "%1 geeft geen antwoord: er is daar geen seriële poort aanwezig")),
                {pad});
        default:
            return Vul(T(taal, VERTAALBAAR("Overdracht", "%1 kan niet geopend worden: %2")),
                       {pad, eeprom::SysteemfoutTekst(fout)});
    }
}

// The cause of a PoortFout: the phrase, and whether a sentence of it ends with a full stop.
std::pair<std::string, bool> PoortFoutOorzaak(const TOverdrachtResultaat& r, TTekstTaal taal) {
    // A transfer refused before it began carries the texts NietBegonnen built, which already end
    // with a full stop, so none is added. The Dutch one comes through BewaarOorzaak.
    if (!r.begonnen) {
        // The loop that refused it said why.
        return {taal == TTekstTaal::Nederlands ? r.BewaarOorzaak() : r.oorzaak, false};
    }
    if (!r.geopend) {
        // The device could not be opened; else a setting was refused (the port's text says it).
        const bool apparaat = r.poortFout && (r.poortFout->kind == TVaErrorKind::InvalidPort ||
                                              r.poortFout->kind == TVaErrorKind::OpenFailed);
        if (apparaat) {
            return {OpenOorzaak(r.poort, r.poortFout->code, r.poortFout->device, taal), false};
        }
        // A refused setting gets only a short phrase here, because the port's own message line
        // already gives the detail.
        return {vertaling::Vul(T(taal, VERTAALBAAR("Overdracht", "%1 openen mislukt")), {r.poort}),
                true};
    }
    // The port was open, so the failure happened during the transfer.
    return {vertaling::Vul(r.richting == TOverdrachtRichting::Lezen
                               ? T(taal, VERTAALBAAR("Overdracht", "Lezen via %1 mislukt"))
                               : T(taal, VERTAALBAAR("Overdracht", "Programmeren via %1 mislukt")),
                           {r.poort}),
            true};
}

}  // namespace

// The group that owns the device file. A failed stat, the root group (gid 0) or a gid without a
// name falls back to "dialout".
std::string ApparaatGroep(const std::string& pad) {
    struct stat st;
    if (::stat(pad.c_str(), &st) == 0 && st.st_gid != 0) {
        if (std::optional<std::string> naam = poorten::GroepNaamVan(st.st_gid)) return *naam;
    }
    return "dialout";
}

// Builds the message from the error's kind and system code in the requested language, never from
// fout.text. The system text is computed once and used only by the kinds that carry one.
std::string PoortFoutNl(const TVaError& fout, TTekstTaal taal) {
    using vertaling::Vul;
    const std::string oorzaak = eeprom::SysteemfoutTekst(fout.code);
    switch (fout.kind) {
        case TVaErrorKind::InvalidPort:
            return Vul(T(taal, VERTAALBAAR("Overdracht", "ongeldig poortnummer (COM%1)")),
                       {std::to_string(fout.portNum)});
        case TVaErrorKind::OpenFailed:
            return Vul(T(taal, VERTAALBAAR("Overdracht", "apparaat COM%1 kan niet geopend worden")),
                       {std::to_string(fout.portNum)});
        case TVaErrorKind::PortIsOpen:
            return T(taal, VERTAALBAAR("Overdracht", "dat kan niet terwijl de poort open is"));
        case TVaErrorKind::LineSettings:
            return Vul(
                T(taal,
                  VERTAALBAAR("Overdracht",
                              "de lijninstellingen van de poort konden niet gezet worden: %1")),
                {oorzaak});
        case TVaErrorKind::Buffers:
            return Vul(
                T(taal, VERTAALBAAR("Overdracht",
                                    "de buffers van de poort konden niet ingesteld worden: %1")),
                {oorzaak});
        case TVaErrorKind::Timeouts:
            return Vul(
                T(taal, VERTAALBAAR("Overdracht",
                                    "de time-outs van de poort konden niet ingesteld worden: %1")),
                {oorzaak});
        case TVaErrorKind::EventMask:
            return Vul(T(taal, VERTAALBAAR("Overdracht", "de poort kon niet bewaakt worden: %1")),
                       {oorzaak});
        case TVaErrorKind::Write:
        case TVaErrorKind::WriteTimeout:
            return Vul(T(taal, VERTAALBAAR("Overdracht", "schrijven naar de poort mislukt: %1")),
                       {oorzaak});
        case TVaErrorKind::Read:
            return Vul(T(taal, VERTAALBAAR("Overdracht", "lezen van de poort mislukt: %1")),
                       {oorzaak});
        case TVaErrorKind::Statistics:
            return Vul(T(taal, VERTAALBAAR("Overdracht",
                                           "de toestand van de poort kon niet gelezen worden: %1")),
                       {oorzaak});
        // Other leaves the switch and gets the generic sentence below.
        case TVaErrorKind::Other:
            break;
    }
    // A text of the owner's own: no English word is passed on.
    return T(taal, VERTAALBAAR("Overdracht", "onbekende fout van de seriële poort"));
}

std::string OverdrachtOorzaak(const TOverdrachtResultaat& r, TTekstTaal taal) {
    using vertaling::Vul;
    const std::string& p = r.poort;
    const bool programmeren = r.richting == TOverdrachtRichting::Programmeren;
    switch (r.uitkomst) {
        case TOverdrachtUitkomst::Gelukt:
            return {};
        case TOverdrachtUitkomst::PoortFout: {
            // PoortFout is the only outcome whose phrase may lack a full stop; the boolean tells
            // whether to add one.
            const auto [frase, punt] = PoortFoutOorzaak(r, taal);
            return punt ? frase + "." : frase;
        }
        case TOverdrachtUitkomst::GeenAntwoord:
            return Vul(
                programmeren
                    ? T(taal, VERTAALBAAR("Overdracht",
                                          "Programmeren via %1 mislukt: de radio antwoordt "
                                          "niet: geen echo; controleer kabel en voeding."))
                    : T(taal, VERTAALBAAR("Overdracht",
                                          "De radio op %1 antwoordde niet; controleer kabel, "
                                          "voeding en paswoord.")),
                {p});
        case TOverdrachtUitkomst::VerkeerdAntwoord:
            return Vul(
                T(taal, VERTAALBAAR("Overdracht",
                                    "De radio op %1 antwoordde zonder de bevestiging F8 46.")),
                {p});
        case TOverdrachtUitkomst::Onvolledig:
            if (programmeren) {
                return Vul(T(taal, VERTAALBAAR("Overdracht",
                                               "Programmeren via %1 mislukt: de echo van de radio "
                                               "stopte na %2 bytes; de radio moet opnieuw "
                                               "geprogrammeerd worden.")),
                           {p, std::to_string(r.echo)});
            }
            // A read cut short reports the bytes received against the whole reply, for example
            // 5000 of 8204 for an image of 8192.
            return Vul(
                T(taal,
                  VERTAALBAAR("Overdracht",
                              "Het antwoord van de radio op %1 stopte na %2 van de %3 bytes.")),
                {p, std::to_string(r.aantal), std::to_string(r.grootte + 12)});
        case TOverdrachtUitkomst::Verbroken:
            // Cut short while programming, the radio holds part of an image at best. (One line
            // that still fits the window's cause line.)
            return Vul(programmeren
                           ? T(taal, VERTAALBAAR("Overdracht",
                                                 "Verbinding met %1 verbroken: de adapter of kabel "
                                                 "is weggevallen; de radio moet opnieuw "
                                                 "geprogrammeerd worden."))
                           : T(taal, VERTAALBAAR("Overdracht",
                                                 "Verbinding met %1 verbroken: de adapter of kabel "
                                                 "is weggevallen.")),
                       {p});
        case TOverdrachtUitkomst::Afgebroken:
            return Vul(T(taal, VERTAALBAAR("Overdracht", "De overdracht via %1 is afgebroken.")),
                       {p});
    }
    // Reached only for an outcome value outside the enumeration, which gets no cause.
    return {};
}

// The port's own message, shown above the cause, or empty when there was no port error.
std::string TOverdrachtResultaat::Melding() const {
    if (!poortFout) return {};
    // A device path has no COM number; the cause names it instead.
    if (!geopend && poort.rfind("COM", 0) != 0) return {};
    return poortFout->text;
}

std::string TOverdrachtResultaat::Tekst() const {
    return Regels(Melding(), oorzaak);
}

std::string TOverdrachtResultaat::TekstNl() const {
    // Melding is still used as the test, so the Dutch text shows a port line in exactly the same
    // cases as Tekst, rebuilt in Dutch from the same error.
    return Regels(Melding().empty() ? std::string() : PoortFoutNl(*poortFout), oorzaak);
}

std::string TOverdrachtResultaat::BewaarOorzaak() const {
    // Prefers the Dutch cause. Results with no Dutch text, such as a success, fall back to
    // oorzaak.
    return oorzaakNl.empty() ? oorzaak : oorzaakNl;
}

std::string TOverdrachtResultaat::BewaarTekst() const {
    return Regels(Melding(), BewaarOorzaak());
}

std::string TOverdrachtResultaat::PoortOorzaak(TTekstTaal taal) const {
    return PoortFoutOorzaak(*this, taal).first;
}

// Each timer is a child of this object, so they are destroyed with it; tik_ only wakes the event
// loop for WachtOpRadio.
TOverdracht::TOverdracht(QObject* parent)
    : QObject(parent),
      poort_(new TVaComm(this)),
      timeOut_(new QTimer(this)),
      wacht_(new QTimer(this)),
      tik_(new QTimer(this)),
      echo_(new QTimer(this)) {
    poort_->setObjectName(QStringLiteral("CommPort"));
    // The link's line settings.
    poort_->SetDTRControl(dtrDisable);
    poort_->SetRTSControl(rtsDisable);
    poort_->SetBaudrate(br2400);
    poort_->SetDatabits(db8);
    poort_->SetParity(paNone);
    poort_->SetStopbits(sb1);
    poort_->SetFlowControl(fcNone);
    // A full queue at 2400 baud takes seconds to drain: only a line that stands still fails.
    poort_->Buffers().SetWriteTimeout(kStilstandMs);
    // The port's receive callback drains everything waiting, and a hangup ends a transfer in
    // progress as Verbroken.
    poort_->OnRxChar = [this](QObject*, int) { VerwerkKarakter(); };
    poort_->OnHangup = [this](QObject*) { OnHangup(); };
    // The engine starts out on COM1; ZetPoort can change this only while the port is closed and
    // idle.
    ZetPoort(1);

    timeOut_->setObjectName(QStringLiteral("TimeOutTimer"));
    timeOut_->setInterval(lopend_.antwoordMs);
    timeOut_->setTimerType(Qt::PreciseTimer);
    wacht_->setObjectName(QStringLiteral("WachtTimer"));
    wacht_->setInterval(lopend_.eindwachtMs);
    wacht_->setTimerType(Qt::PreciseTimer);
    connect(timeOut_, &QTimer::timeout, this, &TOverdracht::TimeOutTimerTimer);
    connect(wacht_, &QTimer::timeout, this, &TOverdracht::OnWachtTimer);
    // No slot is connected to tik_: its expiry is just an event that wakes the blocking
    // processEvents in WachtOpRadio.
    tik_->setSingleShot(true);
    tik_->setTimerType(Qt::PreciseTimer);
    echo_->setObjectName(QStringLiteral("EchoTimer"));
    echo_->setSingleShot(true);
    connect(echo_, &QTimer::timeout, this, &TOverdracht::OnEchoTimer);
    // Times from the environment are parsed once here, and Open uses them only for a device
    // without an output queue.
    testTijden_ = TProtocolTijden::UitTekst(std::getenv(kTestTijdenVariabele));
}

// Accepts exactly four decimal numbers separated by commas, with no spaces or sign, each between 1
// and the built-in default for that field. A null text, an empty field, a zero, a value above its
// default or any trailing character gives nullopt.
std::optional<TProtocolTijden> TProtocolTijden::UitTekst(const char* tekst) {
    if (!tekst) return std::nullopt;
    const TProtocolTijden eigen;
    TProtocolTijden t;
    int* const velden[] = {&t.antwoordMs, &t.naBevestigingMs, &t.eindwachtMs, &t.echoMs};
    const int grenzen[] = {eigen.antwoordMs, eigen.naBevestigingMs, eigen.eindwachtMs,
                           eigen.echoMs};
    const char* p = tekst;
    for (std::size_t i = 0; i < std::size(velden); ++i) {
        // Every field after the first must be preceded by a comma.
        if (i > 0 && *p++ != ',') return std::nullopt;
        if (*p < '0' || *p > '9') return std::nullopt;
        long waarde = 0;
        while (*p >= '0' && *p <= '9' && waarde <= grenzen[i]) waarde = 10 * waarde + (*p++ - '0');
        if (waarde < 1 || waarde > grenzen[i]) return std::nullopt;
        *velden[i] = static_cast<int>(waarde);
    }
    if (*p != '\0') return std::nullopt;
    return t;
}

bool TOverdracht::ZetTijden(const TProtocolTijden& tijden) {
    if (Bezig()) return false;
    // tijden_ is what the user chose, and lopend_ is what the current transfer runs with. Open
    // picks lopend_ again, replacing it with the test times on a device without an output queue.
    tijden_ = tijden;
    lopend_ = tijden;
    timeOut_->setInterval(lopend_.antwoordMs);
    wacht_->setInterval(lopend_.eindwachtMs);
    return true;
}

TOverdracht::~TOverdracht() {
    // Stop still sends the data byte owed for an open address and the closing bytes, but emits no
    // Klaar.
    Stop();
}

// Takes two characters per byte, high digit first, for up to four bytes. Bytes with no full pair
// stay 0 and an odd last character is ignored, so "12AB" gives 0x12, 0xAB, 0, 0 when HexWaarde
// returns each digit's value.
std::array<std::uint8_t, 4> TOverdracht::PaswoordBytes(const std::string& tekst) {
    std::array<std::uint8_t, 4> p{};
    for (std::size_t k = 0; k < p.size() && 2 * k + 1 < tekst.size(); ++k) {
        p[k] = static_cast<std::uint8_t>(16 * eeprom::HexWaarde(tekst[2 * k]) +
                                         eeprom::HexWaarde(tekst[2 * k + 1]));
    }
    return p;
}

bool TOverdracht::ZetPoort(int nummer) {
    // Refused during a transfer or while the port is open, because the device name and number feed
    // OpenPort.
    if (Bezig() || poort_->IsOpen()) return false;
    poort_->SetDeviceName(VaConst::sDefaultDeviceName);
    poort_->SetPortNum(nummer);
    poortNaam_ = "COM" + std::to_string(nummer);
    return true;
}

bool TOverdracht::ZetPoort(const std::string& naam) {
    // Only "COM1" to "COM4", in any case, become port numbers. For example "com3" gives 3, while
    // "COM5" is neither a number here nor a path and is refused.
    if (naam.size() == 4 && (naam[0] == 'C' || naam[0] == 'c') &&
        (naam[1] == 'O' || naam[1] == 'o') && (naam[2] == 'M' || naam[2] == 'm') &&
        naam[3] >= '1' && naam[3] <= '4') {
        return ZetPoort(naam[3] - '0');
    }
    if (naam.empty() || naam[0] != '/' || Bezig() || poort_->IsOpen()) return false;
    // The device name is a pattern: a '%' in the path must stay a '%'.
    std::string patroon;
    // Doubling keeps a literal percent sign in the pattern: "/dev/a%b" becomes "/dev/a%%b". Port
    // number 0 marks a name given as a path.
    for (const char c : naam) {
        patroon += c;
        if (c == '%') patroon += '%';
    }
    poort_->SetDeviceName(patroon);
    poort_->SetPortNum(0);
    poortNaam_ = naam;
    return true;
}

bool TOverdracht::LeesModus() const {
    // The final waits count as part of their direction, so a read's final wait still keeps
    // incoming bytes.
    return stand_ == Stand::Lezen || stand_ == Stand::LeesEindWacht;
}

bool TOverdracht::ProgrammeerModus() const {
    return stand_ == Stand::Programmeren || stand_ == Stand::ProgrammeerEindWacht;
}

bool TOverdracht::Bevestigd() const {
    // Lees zeroes ontvangen_ first, so this stays false until both bytes have arrived at their
    // positions in this reply.
    return ontvangen_[kBevestigingPositie] == kBevestiging[0] &&
           ontvangen_[kBevestigingPositie + 1] == kBevestiging[1];
}

void TOverdracht::Schrijf(const std::uint8_t* data, int count) {
    if (spoor_) {
        if (data == kSluitLezen || data == kSluitProgrammeren) spoor_->Gebeurtenis("afsluitbytes");
        spoor_->Uit(data, static_cast<std::size_t>(count));
    }
    const TLijnVoortgang::Klok::time_point vooraf = TLijnVoortgang::Klok::now();
    // A partial write means the line stood still beyond the write time-out set in the constructor.
    // It is reported as WriteTimeout with ETIMEDOUT, and the line clock is not fed.
    if (poort_->WriteBytes(data, count) != count) {
        Noteer("schrijven niet voltooid binnen de schrijftijd");
        throw EVaCommError(
            TVaError::Make(TVaErrorKind::WriteTimeout, ETIMEDOUT, poort_->PortNum(), apparaat_));
    }
    // A real port returns once the bytes have left the wire, so they went on the line as the
    // write began; a device without an output queue has only just taken them.
    lijn_.Geschreven(data, count, zonderWachtrij_ ? TLijnVoortgang::Klok::now() : vooraf);
    // Only the first write of a programming run, or one after the echo timer stopped, starts the
    // echo watch; a timer that is already running keeps its deadline.
    if (ProgrammeerModus() && !echo_->isActive()) BewaakEcho();
}

void TOverdracht::Sluit(const std::uint8_t* data, int count) {
    Schrijf(data, count);
    // Past this point the port accepts bytes at once, so the wait for the radio happens here,
    // before the caller closes the port.
    if (!zonderWachtrij_) return;  // a real port returned once the bytes left the wire
    // Until the echo or the line clock has them at the radio: the bytes the loop ran ahead
    // plus these, about half a second at most. The event loop is not run here; the echo is
    // taken from the port directly (nothing else comes now that the transfer ends).
    using Klok = TLijnVoortgang::Klok;
    // A hard limit of two seconds, so a radio that neither echoes nor matches the line clock
    // cannot hold up the ending.
    const Klok::time_point grens = Klok::now() + std::chrono::seconds(2);
    for (Klok::time_point nu = Klok::now(); nu < grens && lijn_.BijDeRadio(nu) < lijn_.Geschreven();
         nu = Klok::now()) {
        try {
            const QByteArray terug = poort_->ReadWaiting();
            if (spoor_ && !terug.isEmpty()) {
                spoor_->In(reinterpret_cast<const std::uint8_t*>(terug.constData()),
                           static_cast<std::size_t>(terug.size()));
            }
            lijn_.Ontvangen(reinterpret_cast<const std::uint8_t*>(terug.constData()),
                            static_cast<int>(terug.size()), nu);
        } catch (const EVaCommError&) {
            return;  // the device went away: nothing more reaches the radio
        }
        // Sleeps 1 ms, or less when the line clock expects the last byte sooner. A deadline that
        // has already passed makes the duration non-positive and the sleep returns at once.
        std::this_thread::sleep_for(std::min<Klok::duration>(
            std::chrono::milliseconds(1), lijn_.Tijdstip(lijn_.Geschreven()) - nu));
    }
}

bool TOverdracht::Loopt(unsigned sessie) const {
    // Events handled by processEvents can end this run or start a new one. After each such call
    // Programmeer checks this before touching the port again.
    return !afbreken_ && stand_ == Stand::Programmeren && sessie == sessie_;
}

bool TOverdracht::WachtOpRadio(std::int64_t doel, unsigned sessie) {
    using Klok = TLijnVoortgang::Klok;
    for (;;) {
        const Klok::time_point nu = Klok::now();
        // Early in the stream the goal is Geschreven minus the lead, which can be zero or
        // negative, and it counts as reached at once.
        if (lijn_.BijDeRadio(nu) >= doel) return true;
        // Woken by the line clock at the latest, earlier by the echo (or the user, a signal).
        const auto rest = std::chrono::ceil<std::chrono::milliseconds>(lijn_.Tijdstip(doel) - nu);
        tik_->start(static_cast<int>(std::max<std::chrono::milliseconds::rep>(1, rest.count())));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!Loopt(sessie)) {
            tik_->stop();
            return false;
        }
    }
}

int TOverdracht::RestMs() const {
    // A real port's write returns only once the bytes are out, so it has nothing left to wait for.
    if (!zonderWachtrij_) return 0;
    const auto nu = TLijnVoortgang::Klok::now();
    if (lijn_.BijDeRadio(nu) >= lijn_.Geschreven()) return 0;
    // The time until the line clock has the last byte at the radio, in whole milliseconds rounded
    // up. It is 0 once the echo or the clock already has every byte.
    const auto rest =
        std::chrono::ceil<std::chrono::milliseconds>(lijn_.Tijdstip(lijn_.Geschreven()) - nu);
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, rest.count()));
}

std::optional<TOverdrachtResultaat> TOverdracht::Open(Stand stand) {
    // Returns nullopt when the port opened. Otherwise it returns a PoortFout result that Beeindig
    // has already emitted.
    stand_ = stand;
    afbreken_ = false;
    // The wall-clock start goes into the result, and the steady clock measures its duration.
    beginMs_ = std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
    beginKlok_ = std::chrono::steady_clock::now();
    apparaat_.clear();
    spoor_.reset();
    // A trace exists only when tracing is on; Beeindig moves it into the result.
    if (spoorAan_) {
        spoor_ = std::make_shared<TSpoor>();
        spoor_->Begin();
    }
    try {
        poort_->OpenPort();
        apparaat_ = poort_->DevicePath();
        zonderWachtrij_ = !poort_->ReportsOutputQueue();
        // A test's times only where no real serial line can be: a device without an output
        // queue.
        lopend_ = zonderWachtrij_ && testTijden_ ? *testTijden_ : tijden_;
        timeOut_->setInterval(lopend_.antwoordMs);
        wacht_->setInterval(lopend_.eindwachtMs);
        // The line clock is restarted after opening, so each transfer starts with an idle line and
        // no echo.
        lijn_.Begin();
        Noteer("poort geopend: " + apparaat_);
        return std::nullopt;
    } catch (const EVaCommError& e) {
        // The path that was tried, used in the cause of the failed opening.
        apparaat_ = poort_->LastOpenPath();
        Noteer(std::string("poort openen mislukt: ") + e.what());
        TOverdrachtResultaat r = Resultaat(TOverdrachtUitkomst::PoortFout);
        r.geopend = false;
        r.poortFout = e.Error();
        return Beeindig(std::move(r));
    }
}

// Builds and emits a result without touching the port or the running state, so a transfer in
// progress is left alone.
TOverdrachtStart TOverdracht::NietBegonnen(TOverdrachtRichting richting, int grootte) {
    // Nothing was opened or sent: a result of its own, not the engine's running state.
    TOverdrachtResultaat r;
    r.richting = richting;
    r.uitkomst = TOverdrachtUitkomst::PoortFout;
    r.poort = poortNaam_;
    r.geopend = false;
    r.begonnen = false;
    r.grootte = grootte;
    r.beginMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count();
    const bool lezen = richting == TOverdrachtRichting::Lezen;
    // Any size other than 8192 or 2048 is refused. The only other reason is a missing image, which
    // only Programmeer can pass on.
    const bool maat = grootte != kGrootte8K && grootte != kGrootte2K;
    const auto weigering = [&](TTekstTaal taal) {
        if (maat) {
            return vertaling::Vul(
                lezen ? T(taal, VERTAALBAAR("Overdracht",
                                            "lezen kon niet beginnen: de grootte %1 is geen "
                                            "8192 of 2048."))
                      : T(taal, VERTAALBAAR("Overdracht",
                                            "programmeren kon niet beginnen: de grootte %1 is "
                                            "geen 8192 of 2048.")),
                {std::to_string(grootte)});
        }
        return lezen ? T(taal,
                         VERTAALBAAR("Overdracht", "lezen kon niet beginnen: er is geen image."))
                     : T(taal, VERTAALBAAR("Overdracht",
                                           "programmeren kon niet beginnen: er is geen image."));
    };
    r.oorzaak = weigering(TTekstTaal::Gebruiker);
    r.oorzaakNl = weigering(TTekstTaal::Nederlands);
    emit Klaar(r);
    return {TStartUitkomst::Mislukt, std::move(r)};
}

TOverdrachtResultaat TOverdracht::Resultaat(TOverdrachtUitkomst uitkomst) const {
    TOverdrachtResultaat r;
    r.richting = LeesModus() ? TOverdrachtRichting::Lezen : TOverdrachtRichting::Programmeren;
    r.uitkomst = uitkomst;
    r.poort = poortNaam_;
    // A read counts reply bytes received; programming counts the data bytes sent with their
    // address.
    r.aantal = LeesModus() ? teller_ : verzonden_;
    r.beginMs = beginMs_;
    r.duurMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - beginKlok_)
                   .count();
    r.apparaat = apparaat_;
    r.grootte = grootte_;
    // Counts every byte that came back, not only those that matched what was written.
    r.echo = lijn_.Terug();
    return r;
}

TOverdrachtResultaat TOverdracht::Beeindig(TOverdrachtResultaat r) {
    timeOut_->stop();
    timeOut_->setInterval(lopend_.antwoordMs);
    wacht_->stop();
    // Checked before ClosePort, so "poort gesloten" is noted only when a port was really open.
    const bool open = poort_->IsOpen();
    wacht_->setInterval(lopend_.eindwachtMs);
    tik_->stop();
    echo_->stop();
    echoAfwachten_ = false;
    poort_->ClosePort();
    if (open) Noteer("poort gesloten");
    r.spoor = std::move(spoor_);
    r.oorzaak = OverdrachtOorzaak(r);
    r.oorzaakNl = OverdrachtOorzaak(r, TTekstTaal::Nederlands);
    // The engine is idle before Klaar is emitted, so a slot may start the next transfer, and
    // image_ no longer points into the caller's buffer.
    stand_ = Stand::Rust;
    image_ = nullptr;
    emit Klaar(r);
    return r;
}

void TOverdracht::PoortMislukt(const TVaError& fout) {
    Noteer("poortfout: " + fout.text);
    // A device that vanished is reported as a broken connection rather than as the error it
    // raised.
    if (poort_->DeviceGone()) {
        Beeindig(Resultaat(TOverdrachtUitkomst::Verbroken));
        return;
    }
    TOverdrachtResultaat r = Resultaat(TOverdrachtUitkomst::PoortFout);
    r.poortFout = fout;
    Beeindig(std::move(r));
}

TOverdrachtStart TOverdracht::Lees(int grootte, const std::array<std::uint8_t, 4>& paswoord) {
    if (Bezig()) return {TStartUitkomst::Bezig, std::nullopt};
    if (grootte != kGrootte8K && grootte != kGrootte2K) {
        return NietBegonnen(TOverdrachtRichting::Lezen, grootte);
    }
    // The size goes in the last two bytes, high byte first: 8192 gives 0x20, 0x00.
    const std::uint8_t verzoek[10] = {0xF9,
                                      0x0F,
                                      paswoord[0],
                                      paswoord[1],
                                      paswoord[2],
                                      paswoord[3],
                                      0x00,
                                      0x00,
                                      static_cast<std::uint8_t>(grootte >> 8),
                                      static_cast<std::uint8_t>(grootte & 0xFF)};
    // A fresh buffer for every read, so that no byte of an earlier read can reach the image.
    ontvangen_.fill(0);
    teller_ = 0;
    grootte_ = grootte;
    // A new session number before opening makes the handlers of an earlier read that are still
    // running stop.
    ++sessie_;
    if (auto mislukt = Open(Stand::Lezen)) return {TStartUitkomst::Mislukt, std::move(mislukt)};
    // Started before the write, so a port that accepts the request but never answers still ends
    // the read.
    timeOut_->start(lopend_.antwoordMs);
    try {
        Schrijf(verzoek, sizeof verzoek);
    } catch (const EVaCommError& e) {
        // The port was open and may have taken part of the request: a transfer that ended.
        PoortMislukt(e.Error());
    }
    return {};
}

void TOverdracht::VerwerkKarakter() {
    QByteArray bytes;
    try {
        bytes = poort_->ReadWaiting();
    } catch (const EVaCommError& e) {
        // Outside a transfer the error is rethrown for the port's own handling; inside one it ends
        // the transfer.
        if (!Bezig()) throw;  // outside a transfer the port's error report shows it
        PoortMislukt(e.Error());
        return;
    }
    if (spoor_ && Bezig() && !bytes.isEmpty()) {
        spoor_->In(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                   static_cast<std::size_t>(bytes.size()));
    }
    // Bytes are taken from the port in every state; only a read keeps them. While programming
    // they tell how far the radio is (its echo).
    if (!LeesModus()) {
        // Bytes received outside a transfer, or during a read's closing, are read and dropped so
        // they cannot pile up.
        if (ProgrammeerModus()) {
            lijn_.Ontvangen(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                            static_cast<int>(bytes.size()), TLijnVoortgang::Klok::now());
            // The radio holds the whole stream: from now on the final wait is its own second.
            if (zonderWachtrij_ && stand_ == Stand::ProgrammeerEindWacht && wacht_->isActive() &&
                wacht_->remainingTime() > lopend_.eindwachtMs && RestMs() == 0) {
                wacht_->start(lopend_.eindwachtMs);
            }
            // The final wait is over and only waited on this echo.
            if (echoAfwachten_ && !EchoSchuld()) OnWachtTimer();
        }
        return;
    }
    // Slots of the signals emitted below can end this read or start another one; the saved session
    // number detects both.
    const unsigned sessie = sessie_;
    // For 8192 this is 8203: when the counter reaches it, bytes 0 to 8202 are in and the last one,
    // index 8203, is still to come.
    const std::int32_t einde = grootte_ + kVoorImage - 1;
    for (const char c : bytes) {
        // Bytes past the buffer are counted but not stored; the RondAf check then decides on the
        // count alone.
        if (teller_ < kOntvangPosities) {
            ontvangen_[static_cast<std::size_t>(teller_)] = static_cast<std::uint8_t>(c);
        }
        const bool bevestigd = Bevestigd();
        // The counter is still the index just stored, so this fires once, on the byte that
        // completes the acknowledgement at index 11.
        if (teller_ == kBevestigingPositie + 1 && bevestigd) {
            timeOut_->start(lopend_.naBevestigingMs);  // the data follows: a longer wait
            Noteer("bevestiging F8 46 ontvangen");
        }
        ++teller_;
        emit Voortgang(teller_, grootte_ + kVoorImage);
        if (!LeesModus() || sessie != sessie_) return;  // ended by whoever watched
        // After the increment, 12 means the acknowledgement has just been completed, so the signal
        // is emitted once per read.
        if (teller_ == kBevestigingPositie + 2 && bevestigd) {
            emit BevestigingOntvangen();
            if (!LeesModus() || sessie != sessie_) return;
        }
        // The final wait starts with one byte still to come. Without the acknowledgement there
        // is no final wait: the read ends by its time-out.
        if (teller_ == einde && bevestigd) {
            stand_ = Stand::LeesEindWacht;
            wacht_->start(lopend_.eindwachtMs);
            Noteer("laatste byte op komst: eindwacht " + std::to_string(lopend_.eindwachtMs) +
                   " ms");
        }
    }
}

void TOverdracht::LeesMislukt() {
    // Fewer than 12 bytes is no answer. Twelve or more without the acknowledgement is a wrong
    // answer, and anything later is an incomplete reply.
    const TOverdrachtUitkomst uitkomst = teller_ < kVoorImage ? TOverdrachtUitkomst::GeenAntwoord
                                         : !Bevestigd() ? TOverdrachtUitkomst::VerkeerdAntwoord
                                                        : TOverdrachtUitkomst::Onvolledig;
    timeOut_->stop();
    wacht_->stop();
    // The result is taken before the closing bytes, so its counts describe the reply, not the
    // ending.
    TOverdrachtResultaat r = Resultaat(uitkomst);
    try {
        Sluit(kSluitLezen, sizeof kSluitLezen);
    } catch (const EVaCommError& e) {
        // A closing failure caused by a vanished device replaces the outcome; any other failure is
        // only recorded next to it.
        if (poort_->DeviceGone()) {
            r = Resultaat(TOverdrachtUitkomst::Verbroken);
        } else {
            r.sluitFout = e.Error();
        }
    }
    Beeindig(std::move(r));
}

void TOverdracht::TimeOutTimerTimer() {
    // The message tells apart the two waits: the first one for the acknowledgement, and the longer
    // one after it.
    if (LeesModus()) {
        Noteer(teller_ >= kVoorImage && Bevestigd()
                   ? "time-out: het antwoord stopte, " + std::to_string(lopend_.naBevestigingMs) +
                         " ms na de bevestiging"
                   : "time-out: geen bevestiging binnen " + std::to_string(lopend_.antwoordMs) +
                         " ms");
        LeesMislukt();
    } else {
        // Programming does not use this timer, so a stray expiry only puts it back to rest.
        timeOut_->stop();
        timeOut_->setInterval(lopend_.antwoordMs);
    }
}

void TOverdracht::OnWachtTimer() {
    wacht_->stop();
    // Only a programming final wait defers to the echo; a read's final wait ends straight away.
    if (stand_ == Stand::ProgrammeerEindWacht && EchoSchuld()) {
        // The radio has not given back the end of the stream yet: the closing bytes wait
        // until it does, or until the echo counts as stopped.
        if (!echoAfwachten_) Noteer("eindwacht voorbij: wacht op de echo");
        echoAfwachten_ = true;
        BewaakEcho();
        return;
    }
    RondAf();
}

void TOverdracht::RondAf() {
    try {
        // In any other state, such as a wait that expired after the transfer had already ended,
        // nothing is done.
        if (stand_ == Stand::ProgrammeerEindWacht) {
            Sluit(kSluitProgrammeren, sizeof kSluitProgrammeren);
            TOverdrachtResultaat r = Resultaat(TOverdrachtUitkomst::Gelukt);
            // The last byte was sent without an address, so it is added to the count by hand.
            r.aantal = verzonden_ + 1;
            // The bytes actually sent, which can differ from the caller's image if it was edited
            // during the run.
            r.image = gezonden_;
            Beeindig(std::move(r));
        } else if (stand_ == Stand::LeesEindWacht) {
            // Only a whole reply (the image and the 12 bytes before it) is handed out.
            if (teller_ < grootte_ + kVoorImage) {
                LeesMislukt();
                return;
            }
            Sluit(kSluitLezen, sizeof kSluitLezen);
            TOverdrachtResultaat r = Resultaat(TOverdrachtUitkomst::Gelukt);
            r.image.assign(ontvangen_.begin() + kVoorImage,
                           ontvangen_.begin() + kVoorImage + grootte_);
            Beeindig(std::move(r));
        }
    } catch (const EVaCommError& e) {
        PoortMislukt(e.Error());
    }
}

std::optional<TLijnVoortgang::Klok::time_point> TOverdracht::EchoSchuld() const {
    return lijn_.EchoSchuld(std::chrono::milliseconds(kEchoMargeMs));
}

// Sets the echo timer to fire when the first owed byte is echoMs overdue, or stops it when nothing
// is owed. A deadline that is already past gives 0 ms, so it fires at once.
void TOverdracht::BewaakEcho() {
    const auto schuld = EchoSchuld();
    if (!schuld) {
        echo_->stop();
        return;
    }
    const auto rest = std::chrono::ceil<std::chrono::milliseconds>(
        *schuld + std::chrono::milliseconds(lopend_.echoMs) - TLijnVoortgang::Klok::now());
    echo_->start(static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, rest.count())));
}

void TOverdracht::OnEchoTimer() {
    // A late expiry after the transfer ended does nothing.
    if (!ProgrammeerModus()) return;
    // Bytes that came while the event loop was busy count before the verdict.
    bool wachtend = false;
    try {
        // A failed count leaves wachtend false; the verdict below then goes by the echo already
        // counted.
        wachtend = poort_->WaitingCount() > 0;
    } catch (const EVaCommError&) {
        // The port's own report of the failure follows through its handlers.
    }
    if (wachtend) {
        VerwerkKarakter();
        // Handling those bytes may have ended the transfer, for example by completing a final
        // wait.
        if (!ProgrammeerModus()) return;
    }
    const auto schuld = EchoSchuld();
    if (!schuld) {
        // Everything owed has arrived. A final wait that stood waiting for this echo now ends the
        // normal way.
        if (echoAfwachten_) OnWachtTimer();
        return;
    }
    if (TLijnVoortgang::Klok::now() >= *schuld + std::chrono::milliseconds(lopend_.echoMs)) {
        EchoWeg();
        return;
    }
    BewaakEcho();
}

void TOverdracht::EchoWeg() {
    // Not a single byte back means no answer; otherwise the echo stopped partway and is reported
    // as incomplete.
    const bool niets = lijn_.Terug() == 0;
    Noteer(niets ? "geen echo binnen " + std::to_string(lopend_.echoMs) + " ms"
                 : "de echo stopte na " + std::to_string(lijn_.Terug()) + " bytes");
    const TOverdrachtUitkomst uitkomst =
        niets ? TOverdrachtUitkomst::GeenAntwoord : TOverdrachtUitkomst::Onvolledig;
    TOverdrachtResultaat r = Resultaat(uitkomst);
    if (stand_ == Stand::Programmeren) {
        // As a stop in the middle: the group begun finished, then the closing bytes.
        r.sluitFout = RondProgrammerenAf();
        // Set after RondProgrammerenAf, so the data byte it sent for the open address is counted.
        r.aantal = verzonden_;
    } else {
        // The whole stream is out: only the closing bytes are still due.
        r.aantal = verzonden_ + 1;
        try {
            Sluit(kSluitProgrammeren, sizeof kSluitProgrammeren);
        } catch (const EVaCommError& e) {
            r.sluitFout = e.Error();
        }
    }
    // Only a failed closing on a device that vanished turns the outcome into Verbroken.
    if (r.sluitFout && poort_->DeviceGone()) r = Resultaat(TOverdrachtUitkomst::Verbroken);
    Beeindig(std::move(r));
}

void TOverdracht::OnHangup() {
    // A hangup outside a transfer has no result to report.
    if (!Bezig()) return;
    Noteer(std::string(kSpoorOphangen) + " (ophangen)");
    Beeindig(Resultaat(TOverdrachtUitkomst::Verbroken));
}

TOverdrachtStart TOverdracht::Programmeer(const std::uint8_t* image, int grootte,
                                          const std::array<std::uint8_t, 4>& paswoord) {
    if (Bezig()) return {TStartUitkomst::Bezig, std::nullopt};
    if (!image || (grootte != kGrootte8K && grootte != kGrootte2K)) {
        return NietBegonnen(TOverdrachtRichting::Programmeren, grootte);
    }
    image_ = image;
    grootte_ = grootte;
    // teller_ is the next address to send. The header ends with address 0, so group i carries
    // image[i] followed by address i+1.
    teller_ = 1;
    verzonden_ = 0;
    adresOpen_ = false;
    gezonden_.clear();
    gezonden_.reserve(static_cast<std::size_t>(grootte));
    // Captured for Loopt: a later Programmeer or Lees bumps sessie_ and so stops this loop.
    const unsigned sessie = ++sessie_;
    if (auto mislukt = Open(Stand::Programmeren)) {
        return {TStartUitkomst::Mislukt, std::move(mislukt)};
    }
    const auto loopt = [&] { return Loopt(sessie); };
    try {
        const std::uint8_t kop[8] = {0xF9,        0x07,        paswoord[0], paswoord[1],
                                     paswoord[2], paswoord[3], 0x00,        0x00};
        Schrijf(kop, sizeof kop);
        // An address has gone out and its data byte is owed; RondProgrammerenAf sends exactly that
        // byte if the run ends early.
        adresOpen_ = true;
        verzonden_ = 0;
        // There are grootte - 1 groups and then one lone byte, so the stream is 8 + 3 × (grootte -
        // 1) + 1 bytes: 6150 for a size of 2048.
        for (std::int32_t i = 0; i < grootte - 1; ++i) {
            // Received bytes, timers, the user and the closing of the owner get their turn.
            QCoreApplication::processEvents();
            // Whoever ended the run, whether Annuleer, Stop or a port failure, has already handled
            // its ending; the loop just leaves.
            if (!loopt()) return {};
            // Without an output queue the loop keeps close to the radio.
            if (zonderWachtrij_ && !WachtOpRadio(lijn_.Geschreven() - kVoorsprongBytes, sessie)) {
                return {};
            }
            // The image is read as it is now: edits made meanwhile reach the radio for the
            // addresses not sent yet.
            const std::uint8_t groep[3] = {image_[verzonden_],
                                           static_cast<std::uint8_t>(teller_ >> 8),
                                           static_cast<std::uint8_t>(teller_)};
            ++teller_;
            emit Voortgang(teller_, grootte_);
            // A Voortgang slot may have ended the run, so the loop checks again before writing.
            if (!loopt()) return {};
            Schrijf(groep, sizeof groep);
            gezonden_.push_back(groep[0]);
            ++verzonden_;
        }
        const std::uint8_t laatste = image_[grootte - 1];
        Schrijf(&laatste, 1);
        adresOpen_ = false;
        gezonden_.push_back(laatste);
        stand_ = Stand::ProgrammeerEindWacht;
        // The radio's second of rest begins when it holds the whole stream.
        wacht_->start(lopend_.eindwachtMs + RestMs());
        Noteer("alles verzonden: eindwacht");
        return {};
    } catch (const EVaCommError& e) {
        // After the run was ended or replaced, an error raised by its last write is not reported a
        // second time.
        if (loopt()) PoortMislukt(e.Error());
        return {};
    }
}

void TOverdracht::Annuleer() {
    // During the final wait of programming the run is completed, not broken off.
    if (stand_ != Stand::Rust && stand_ != Stand::ProgrammeerEindWacht) Noteer("afgebroken");
    switch (stand_) {
        case Stand::Rust:
            return;
        case Stand::Lezen:
        case Stand::LeesEindWacht: {
            TOverdrachtResultaat r = Resultaat(TOverdrachtUitkomst::Afgebroken);
            try {
                Sluit(kSluitLezen, sizeof kSluitLezen);
            } catch (const EVaCommError& e) {
                r.sluitFout = e.Error();
            }
            Beeindig(std::move(r));
            return;
        }
        case Stand::Programmeren: {
            // Set first, so that a Programmeer loop whose processEvents ran this call sees Loopt
            // turn false when control returns to it.
            afbreken_ = true;
            TOverdrachtResultaat r = Resultaat(TOverdrachtUitkomst::Afgebroken);
            // The data byte owed for the open address and the closing bytes go out, so the radio
            // receives a complete last group.
            r.sluitFout = RondProgrammerenAf();
            r.aantal = verzonden_;
            if (r.sluitFout && poort_->DeviceGone()) {
                r = Resultaat(TOverdrachtUitkomst::Verbroken);
            }
            Beeindig(std::move(r));
            return;
        }
        case Stand::ProgrammeerEindWacht:
            // The whole stream is out: completing it is what leaves the radio in order. When
            // the final wait only waited on the echo, the radio never confirmed the end.
            wacht_->stop();
            if (echoAfwachten_) {
                EchoWeg();
            } else {
                RondAf();
            }
            return;
    }
}

std::optional<TVaError> TOverdracht::RondProgrammerenAf() {
    // Acts only mid-stream with an address open and the port still open. In every other case
    // nothing is owed and nothing is written.
    if (stand_ != Stand::Programmeren || !adresOpen_ || !image_ || !poort_->IsOpen()) return {};
    // Cleared before writing, so the owed byte is never attempted twice, even if this write fails.
    adresOpen_ = false;
    try {
        // Exactly the byte the stream would have sent next for that address.
        const std::uint8_t data = image_[verzonden_];
        Schrijf(&data, 1);
        ++verzonden_;
        Sluit(kSluitProgrammeren, sizeof kSluitProgrammeren);
    } catch (const EVaCommError& e) {
        // Returns the error instead of throwing, so Stop and the destructor can call this safely.
        return e.Error();
    }
    return std::nullopt;
}

TStroomInhoud TOverdracht::StroomInhoud(TOverdrachtRichting richting, bool uitgaand,
                                        std::size_t index, int grootte) {
    // Both requests carry the password in bytes 2 to 5; a reply starts with the radio's echo
    // of the request, so its bytes 2 to 5 are the password too.
    if (index >= 2 && index < 6) return TStroomInhoud::Paswoord;
    // The same index rules hold for the bytes written and for the radio's echo of them.
    const auto n = static_cast<std::size_t>(grootte);
    if (richting == TOverdrachtRichting::Lezen) {
        // In a read only the reply carries image bytes, at indices 12 to 12 + n - 1; the request
        // holds none.
        return !uitgaand && index >= kVoorImage && index < kVoorImage + n ? TStroomInhoud::Image
                                                                          : TStroomInhoud::Protocol;
    }
    // Programming: 8 bytes of request and address 0, then per address its data byte and the
    // next address; the data of address a is byte 8 + 3a.
    constexpr std::size_t kKop = 8;
    // Index 8 holds the data for address 0 and index 11 the data for address 1, while 9 and 10 are
    // address bytes. For n = 2048 the last data byte is at 8 + 3 × 2047 = 6149.
    if (index >= kKop && (index - kKop) % 3 == 0 && (index - kKop) / 3 < n) {
        return TStroomInhoud::Image;
    }
    return TStroomInhoud::Protocol;
}

void TOverdracht::Stop() {
    (void)RondProgrammerenAf();
    timeOut_->stop();
    timeOut_->setInterval(lopend_.antwoordMs);
    wacht_->stop();
    wacht_->setInterval(lopend_.eindwachtMs);
    tik_->stop();
    echo_->stop();
    echoAfwachten_ = false;
    // Makes Loopt false, so a Programmeer loop that is still unwinding writes nothing more.
    afbreken_ = true;
    poort_->ClosePort();
    stand_ = Stand::Rust;
    image_ = nullptr;
}
