#pragma once
// TOverdracht: the transfer engine of the radio link. It holds everything of the wire
// protocol (the bytes, how the writes are cut, where the reply's parts lie, the time-outs, the
// final wait and the closing bytes) and drives the serial port; a window or a command only
// starts it, shows its progress and reports its result. Qt Core only: it runs in the event
// loop of a QApplication or of a QCoreApplication, on the thread that created it.
//
// The byte protocol (P1..P4: the system password, N: the EEPROM size, 8192 or 2048):
//   line           2400 baud, 8 data bits, no parity, 1 stop bit, no handshake, DTR and RTS off;
//   read request   F9 0F P1 P2 P3 P4 00 00 N(hi) N(lo), one write;
//   reply          10 bytes not examined, acknowledgement F8 46, then the N image bytes
//                  (N + 12 bytes counted from the start of the read);
//   programming    F9 07 P1 P2 P3 P4, then per address A: A(hi) A(lo) byte(A), written as
//                  8 bytes (request + address 0), 3-byte groups (data + next address) and the
//                  last data byte alone; what the radio sends meanwhile is only counted (see
//                  the echo below);
//   closing bytes  F9 27 FF after a read (also after its time-out), F9 27 FF 0D after
//                  programming, each followed by closing the port.
//
// Timing: a read waits 2000 ms for the acknowledgement, then 40000 ms from the
// acknowledgement; when the reply is one byte short of complete a final wait of 1000 ms starts,
// after which the read ends. Programming gives the event loop a turn after every write; its
// only time limit is the echo's (below), and its final wait of 1000 ms comes before the
// closing bytes.
//
// Pacing: the radio takes the stream at the line's own speed (2400 baud, about 102 s for 8K).
// On a real serial port every write returns once its bytes have left the wire, so the line
// paces the loop. A device that reports no output queue (a pseudo-terminal, a network serial
// server behind one) takes the bytes at once; there the loop follows the radio itself
// (TLijnVoortgang: its echo, else the line clock) and keeps at most kVoorsprongBytes ahead of
// it, the final wait starts once the radio holds the whole stream, and the closing bytes are
// on the line before the port closes. A write fails only when the line stood still (no byte
// taken, no byte leaving) for kStilstandMs.
//
// The echo: the radio sits on a one-wire bus, so every byte sent comes back. Programming
// watches that something keeps coming back: when the radio has owed an echo for kEchoMs (no
// byte back at all since the first group, or none since the echo stopped mid-stream) the line
// is dead, and the run ends as a link failure (GeenAntwoord, Onvolledig), the group begun
// finished and the closing bytes sent, as Annuleer does. The final wait ends only once the
// radio owes no echo. For a radio that echoes, the bytes and their timing are unchanged.
//
// Rules that protect the image: only a whole reply (the 12 bytes before the image and all N
// image bytes, with the acknowledgement in place) is ever handed out; a read that ends any other
// way hands out nothing. After every ending the port is closed and the engine is idle.
//
// Use:
//
//     TOverdracht engine;
//     engine.ZetPoort("COM1");                 // or ZetPoort(1), or ZetPoort("/dev/ttyUSB0")
//     QObject::connect(&engine, &TOverdracht::Voortgang, ...);   // (done, total)
//     QObject::connect(&engine, &TOverdracht::Klaar, [](const TOverdrachtResultaat& r) {
//         if (r.Gelukt()) use(r.image); else tell(r.Tekst());
//     });
//     engine.Lees(8192, TOverdracht::PaswoordBytes("D2D2D2D2"));   // returns at once
//     engine.Programmeer(image.data(), 8192, wachtwoord);  // returns once all is handed over
//     engine.Annuleer();                      // Ctrl+C: a clean end, port closed
//
// Klaar is emitted exactly once for every call of Lees or Programmeer that a running transfer
// did not refuse (also when the transfer could not start; then before they return), never for
// Stop.

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>

#include "LijnVoortgang.h"
#include "Spoor.h"
#include "VaClasses.h"
#include "Vertaling.h"

class QTimer;
class TVaComm;

// How a transfer ended.
enum class TOverdrachtUitkomst {
    Gelukt,            // read: the whole reply came; programming: the whole stream went out
    GeenAntwoord,      // read: no acknowledgement within 2000 ms, fewer than 12 bytes came;
                       // programming: no echo at all
    VerkeerdAntwoord,  // read: 12 bytes or more came, without the acknowledgement F8 46
    Onvolledig,        // read: acknowledged, but the reply stopped short of N + 12 bytes;
                       // programming: the echo stopped in the middle of the stream
    Verbroken,         // the device went away (adapter pulled out, radio link cut)
    PoortFout,         // the port could not be opened, or a write or read failed
    Afgebroken,        // Annuleer
};

enum class TOverdrachtRichting { Lezen, Programmeren };

// What a byte of a transfer's stream carries, for a trace handed to someone else.
enum class TStroomInhoud { Protocol, Paswoord, Image };

struct TOverdrachtResultaat {
    TOverdrachtRichting richting = TOverdrachtRichting::Lezen;
    TOverdrachtUitkomst uitkomst = TOverdrachtUitkomst::Gelukt;
    std::string poort;  // as chosen: "COM1" or the device path
    // The port's failure that ended the transfer (PoortFout: kind, errno, device), else none.
    std::optional<TVaError> poortFout;
    // One line with the cause in the user's language, naming the port; empty on success. The
    // engine makes it from the other fields when the transfer ends (OverdrachtOorzaak).
    std::string oorzaak;
    // The same in Dutch whatever the language: what the log and the trace keep. Empty when
    // whoever set `oorzaak` gave no Dutch of it (it is Dutch then).
    std::string oorzaakNl;
    // Read: the bytes received (the 12 bytes before the image included). Programming: the data
    // bytes handed to the port, plus 1 once the closing bytes went out (8192 or 2048 then).
    int aantal = 0;
    int echo = 0;  // programming: the bytes the radio gave back
    // Gelukt: the N EEPROM bytes read, or the N bytes sent while programming (what the radio
    // was given, edits made during the run included). Otherwise empty.
    std::vector<std::uint8_t> image;
    bool geopend = true;  // false: the port could not be opened (PoortFout)
    // False: the engine refused to start (busy, a bad size); oorzaak says so.
    bool begonnen = true;
    std::optional<TVaError> sluitFout;  // the closing bytes could not be written
    // The trace: every byte written and read with its time, and the events. Null when the
    // engine records none.
    std::shared_ptr<const TSpoor> spoor;
    // When the transfer began (UTC, milliseconds since 1970) and how long it ran until its
    // ending, for the record of it.
    std::int64_t beginMs = 0;
    std::int64_t duurMs = 0;
    std::string apparaat;  // the device the port opened, or tried last; empty when none
    int grootte = 0;       // the EEPROM size the transfer was for: 8192 or 2048

    [[nodiscard]] bool Gelukt() const { return uitkomst == TOverdrachtUitkomst::Gelukt; }
    // The port's own text of the failure as the editor's message boxes show it; empty when
    // there is none, and for a device path that would not open (the cause names the device).
    [[nodiscard]] std::string Melding() const;
    // What a user is told: the port's own text and the cause, each on its own line.
    [[nodiscard]] std::string Tekst() const;
    // The same in the program's own words only, for the command line: the port's failure in
    // words of the user's language instead of the port's own text.
    [[nodiscard]] std::string TekstNl() const;
    // The cause as kept in the log and the trace: Dutch whatever the user's language.
    [[nodiscard]] std::string BewaarOorzaak() const;
    // Tekst() as kept in the trace: the port's own text and the Dutch cause.
    [[nodiscard]] std::string BewaarTekst() const;
    // The cause of a PoortFout as a phrase for a report line (no closing full stop).
    [[nodiscard]] std::string PoortOorzaak(
        vertaling::TTekstTaal taal = vertaling::TTekstTaal::Gebruiker) const;
};

// A failure of the serial port in the program's own words: "schrijven naar de poort mislukt:
// time-out: er ging niets meer door". The cause is the text of its error number.
[[nodiscard]] std::string PoortFoutNl(
    const TVaError& fout, vertaling::TTekstTaal taal = vertaling::TTekstTaal::Gebruiker);

// The cause of a transfer's ending, made from the result's outcome, port, error and counts:
// what the engine puts in `oorzaak` (and, in Dutch, in `oorzaakNl`). Empty on success.
[[nodiscard]] std::string OverdrachtOorzaak(
    const TOverdrachtResultaat& r, vertaling::TTekstTaal taal = vertaling::TTekstTaal::Gebruiker);

// How a start call (Lees, Programmeer) answered.
enum class TStartUitkomst {
    // The port opened and the transfer is under way, or already over (a request the port would
    // not take, programming cancelled during one of its own event-loop turns): Klaar comes, or
    // came, exactly once.
    Begonnen,
    // Refused: a transfer is running. That one goes on untouched; no Klaar for this call.
    Bezig,
    // It could not start (a bad size, no image, a port that would not open): nothing went on
    // the line. The outcome comes with the answer, and Klaar carried the same before the
    // call returned, so that a watcher that records every ending records this one too.
    Mislukt,
};

struct TOverdrachtStart {
    TStartUitkomst uitkomst = TStartUitkomst::Begonnen;
    std::optional<TOverdrachtResultaat> resultaat;  // Mislukt: how it ended; otherwise none

    [[nodiscard]] bool Begonnen() const { return uitkomst == TStartUitkomst::Begonnen; }
};

// The group that may use a device: the device's own group, else the usual "dialout".
[[nodiscard]] std::string ApparaatGroep(const std::string& pad);

// The protocol's times, in milliseconds. The defaults are the protocol's own, which every
// transfer with a radio uses. A test that plays the radio may give an engine shorter ones:
// they change when the engine gives up or goes on, never which bytes go down the line.
struct TProtocolTijden {
    int antwoordMs = 2000;        // a read: the acknowledgement comes within this
    int naBevestigingMs = 40000;  // a read: the rest of the reply within this of the ack
    int eindwachtMs = 1000;       // the final wait, and the radio's rest before the next transfer
    int echoMs = 2000;            // programming: how long the radio may owe an echo

    friend bool operator==(const TProtocolTijden& a, const TProtocolTijden& b) {
        return a.antwoordMs == b.antwoordMs && a.naBevestigingMs == b.naBevestigingMs &&
               a.eindwachtMs == b.eindwachtMs && a.echoMs == b.echoMs;
    }
    friend bool operator!=(const TProtocolTijden& a, const TProtocolTijden& b) { return !(a == b); }

    // The times of a test that starts the program as a process: "antwoord,nabevestiging,
    // eindwacht,echo" in milliseconds, each from 1 up to the protocol's own. Anything else
    // (missing, malformed, longer than the protocol's) gives none.
    [[nodiscard]] static std::optional<TProtocolTijden> UitTekst(const char* tekst);
};

class TOverdracht : public QObject {
    Q_OBJECT
public:
    static constexpr int kGrootte8K = 8192;
    static constexpr int kGrootte2K = 2048;
    static constexpr int kOntvangPosities = 9001;  // receive buffer: positions 0 to 9000
    // The protocol's own times (TProtocolTijden's defaults).
    static constexpr int kTimeOutMs = TProtocolTijden{}.antwoordMs;
    static constexpr int kTimeOutNaBevestigingMs = TProtocolTijden{}.naBevestigingMs;
    static constexpr int kWachtMs = TProtocolTijden{}.eindwachtMs;
    // Between two transfers: the radio has just taken the closing bytes and is still busy
    // with them, so a request at once would go unanswered (a read) or unheard (programming).
    // It is given the protocol's own final wait as rest before the next one.
    static constexpr int kHerstelMs = kWachtMs;
    static constexpr int kBaud = 2400;
    // A write fails once the line has stood still this long (no byte taken, none leaving).
    static constexpr int kStilstandMs = 5000;
    // How far the programming loop may run ahead of the radio on a device without an output
    // queue: half a second of the line.
    static constexpr int kVoorsprongBytes = kBaud / 10 / 2;
    // Programming: how long the radio may owe an echo before the line counts as dead (the
    // read's own wait for an answer), and how late an echo may come after the line clock
    // says its byte arrived (an adapter's latency, a network serial server's round trip).
    static constexpr int kEchoMs = TProtocolTijden{}.echoMs;
    static_assert(kEchoMs == kTimeOutMs);
    static constexpr int kEchoMargeMs = 500;

    // Tests that start the program as a process shorten its protocol times through this
    // variable (TProtocolTijden::UitTekst). They apply only to a device without an output
    // queue, such as the pseudo-terminal of the radio simulator: a radio on a real serial
    // line always gets the protocol's own times.
    static constexpr const char* kTestTijdenVariabele = "KORVAIN9_TEST_PROTOCOLTIJDEN";

    explicit TOverdracht(QObject* parent = nullptr);
    ~TOverdracht() override;

    // The times of the next transfers (the protocol's own unless a test sets others); only
    // while idle (false otherwise).
    bool ZetTijden(const TProtocolTijden& tijden);
    // The times the last transfer ran with (before the first: those of the next one).
    [[nodiscard]] const TProtocolTijden& Tijden() const { return lopend_; }
    // The radio's rest after a transfer before the next one: the final wait of its times.
    [[nodiscard]] int HerstelMs() const { return lopend_.eindwachtMs; }

    // The four bytes of a password of eight hexadecimal digits: each pair gives
    // 16 x first + second. Only "0"-"9" and upper-case "A"-"F" count; any other character, and
    // a missing one, counts as 0, as in the dialog's field (upper-case a typed password first).
    [[nodiscard]] static std::array<std::uint8_t, 4> PaswoordBytes(const std::string& tekst);

    // The port for the next transfer; only while idle (false otherwise). A number n names
    // "COMn" (0: no port, opening then fails as a missing device); "COMn" with n 1 to 4 (any
    // case) the same; any other text starting with '/' a device path. False for other names.
    bool ZetPoort(int nummer);
    // Whether transfers record a trace (they do unless switched off; a benchmark compares).
    void ZetSpoorOpnemen(bool aan) { spoorAan_ = aan; }
    // What byte `index` of a transfer's stream carries: counted from the first byte the
    // program sent (`uitgaand`) or received, for a transfer of `grootte` bytes. The radio
    // echoes what it is sent, so while programming both streams are alike.
    [[nodiscard]] static TStroomInhoud StroomInhoud(TOverdrachtRichting richting, bool uitgaand,
                                                    std::size_t index, int grootte);
    bool ZetPoort(const std::string& naam);
    [[nodiscard]] const std::string& PoortNaam() const { return poortNaam_; }

    // Starts a read of `grootte` bytes (8192 or 2048) and returns at once (TStartUitkomst).
    TOverdrachtStart Lees(int grootte, const std::array<std::uint8_t, 4>& paswoord);
    // Programs the first `grootte` bytes of `image` (8192 or 2048). Reads the image as it goes,
    // so `image` must stay valid until Klaar; bytes changed meanwhile reach the radio for the
    // addresses not sent yet. Runs the sending loop with event-loop turns and returns once the
    // last byte is handed to the port (the final wait and Klaar follow) or the run ended (Klaar
    // came): Begonnen either way, Bezig() tells which.
    TOverdrachtStart Programmeer(const std::uint8_t* image, int grootte,
                                 const std::array<std::uint8_t, 4>& paswoord);
    // Ends a running transfer at once, the port is closed, Klaar follows. Nothing when idle.
    // A read gets its closing bytes. In the middle of programming the radio has just been sent
    // an address and takes the next byte as its data: the group is finished with the image's
    // own byte for that address, then the closing bytes follow, so the radio sees a well-formed
    // end and no byte lands where it does not belong. During the final wait of programming the
    // whole stream is out and the run is completed.
    void Annuleer();
    // The owner goes away (a window closes): timers stop, the port closes and no Klaar comes.
    // A running programming loop stops at its next turn; like Annuleer, it first finishes the
    // group begun and sends the closing bytes, and nothing else is sent.
    void Stop();

    [[nodiscard]] bool Bezig() const { return stand_ != Stand::Rust; }
    [[nodiscard]] bool LeesModus() const;
    [[nodiscard]] bool ProgrammeerModus() const;
    [[nodiscard]] bool AfbreekVerzoek() const { return afbreken_; }
    // Read: bytes stored so far. Programming: the address counter (1 after the request).
    [[nodiscard]] std::int32_t TransferTeller() const { return teller_; }
    [[nodiscard]] std::int32_t VerzondenBytes() const { return verzonden_; }

    // The parts, for an owner that shows or tests them. The engine binds the port's receive
    // handler and both timers to its own handlers; an owner that wants one of them to act
    // goes through the port or the timer.
    [[nodiscard]] TVaComm* Poort() const { return poort_; }
    [[nodiscard]] QTimer* TimeOutTimer() const { return timeOut_; }
    [[nodiscard]] QTimer* WachtTimer() const { return wacht_; }
    // Wakes the engine when the radio's echo is due while programming.
    [[nodiscard]] QTimer* EchoTimer() const { return echo_; }

signals:
    // Read: bytes received so far, of N + 12. Programming: the address counter, of N.
    void Voortgang(int gedaan, int totaal);
    // Read: the acknowledgement F8 46 came (the data follows). A watcher may Annuleer here.
    void BevestigingOntvangen();
    void Klaar(const TOverdrachtResultaat& resultaat);

private:
    enum class Stand { Rust, Lezen, LeesEindWacht, Programmeren, ProgrammeerEindWacht };

    // The hand-over of received bytes (the port's OnRxChar): takes every byte waiting at the
    // port; a read stores them, programming follows the radio's echo by them, otherwise they
    // are dropped.
    void VerwerkKarakter();
    // The time-out of a read (TimeOutTimer): acts only while a read runs.
    void TimeOutTimerTimer();
    // The end of the final wait (WachtTimer): acts only in a final wait, never in the middle
    // of a stream.
    void OnWachtTimer();
    // The end of a final wait: the closing bytes and the result (a read hands out only a
    // whole reply).
    void RondAf();
    void OnHangup();
    // The echo's watch (EchoTimer): takes what waits at the port, then ends the run when the
    // radio has owed an echo for kEchoMs, completes a final wait that waited on the echo, or
    // sets itself for the next moment an echo falls due.
    void OnEchoTimer();
    // Sets EchoTimer for when the radio's oldest owed echo falls due (at once when it is).
    void BewaakEcho();
    // The echo stayed away: the run ends as a link failure.
    void EchoWeg();
    [[nodiscard]] std::optional<TLijnVoortgang::Klok::time_point> EchoSchuld() const;
    // Writes all bytes or raises EVaCommError: a write that the port gave up on (its write
    // time-out) counts as failed, so that a stalled line is never reported as a transfer.
    void Schrijf(const std::uint8_t* data, int count);
    // Writes closing bytes; the port closes right after, so on a device without an output
    // queue this waits until the radio has them (by its echo or the line clock).
    void Sluit(const std::uint8_t* data, int count);
    // The programming loop of transfer `sessie` still runs.
    [[nodiscard]] bool Loopt(unsigned sessie) const;
    // Runs the event loop until the radio holds `doel` of the bytes handed over, or the run of
    // `sessie` ended (false).
    bool WachtOpRadio(std::int64_t doel, unsigned sessie);
    // How long, by the line clock, until the radio holds everything handed over (0 on a real
    // port, or once the echo confirmed it all).
    [[nodiscard]] int RestMs() const;
    // Opens the port for a transfer in `stand`; on failure ends it with PoortFout and answers
    // that ending.
    std::optional<TOverdrachtResultaat> Open(Stand stand);
    // Ends the running transfer: timers stopped, port closed, idle, then Klaar. Answers the
    // result as Klaar carried it.
    TOverdrachtResultaat Beeindig(TOverdrachtResultaat r);
    // The answer to a start call that could not start: Klaar carries `r`, then it is returned.
    TOverdrachtStart NietBegonnen(TOverdrachtRichting richting, int grootte);
    // A failure raised by the port during a transfer: a hang-up when the device is gone.
    void PoortMislukt(const TVaError& fout);
    // A read that ended without a whole reply: the closing bytes, then Klaar.
    void LeesMislukt();
    [[nodiscard]] TOverdrachtResultaat Resultaat(TOverdrachtUitkomst uitkomst) const;
    [[nodiscard]] bool Bevestigd() const;
    // Programming stopped in the middle of the stream: the data byte of the address the radio
    // holds, then the closing bytes. Answers the port's failure when a write failed.
    std::optional<TVaError> RondProgrammerenAf();

    TVaComm* poort_;
    QTimer* timeOut_;
    QTimer* wacht_;
    QTimer* tik_;  // wakes WachtOpRadio when the line clock says the radio is there
    QTimer* echo_;
    bool echoAfwachten_ = false;  // the final wait is over and waits on the radio's echo
    TLijnVoortgang lijn_{kBaud};
    TProtocolTijden tijden_;                     // of the next transfers
    TProtocolTijden lopend_;                     // of the running (or the last) transfer
    std::optional<TProtocolTijden> testTijden_;  // from kTestTijdenVariabele
    bool zonderWachtrij_ = false;                // the open device reports no output queue
    std::string poortNaam_;
    Stand stand_ = Stand::Rust;
    std::array<std::uint8_t, kOntvangPosities> ontvangen_{};
    std::int32_t teller_ = 0;
    std::int32_t verzonden_ = 0;
    std::int32_t grootte_ = kGrootte8K;
    const std::uint8_t* image_ = nullptr;
    std::vector<std::uint8_t> gezonden_;  // the data bytes of the programming run so far
    bool afbreken_ = false;
    // Programming: the radio has been sent an address and waits for its data byte.
    bool adresOpen_ = false;
    // The trace of the running transfer; handed to its result at the end.
    std::shared_ptr<TSpoor> spoor_;
    bool spoorAan_ = true;
    void Noteer(std::string gebeurtenis) {
        if (spoor_) spoor_->Gebeurtenis(std::move(gebeurtenis));
    }
    // Counts transfers, so that a programming loop that lost its transfer (stopped and a new
    // one started during one of its event-loop turns) stops too.
    unsigned sessie_ = 0;
    // When the running transfer began: the wall clock for the record, a steady clock for its
    // duration.
    std::int64_t beginMs_ = 0;
    std::chrono::steady_clock::time_point beginKlok_{};
    std::string apparaat_;  // the device of the running transfer
};
