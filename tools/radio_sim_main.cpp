// korvain9-radiosim: plays the radio on a pseudo-terminal, for trying the program's radio link
// without a radio and for the link's end-to-end tests. See --help.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "RadioProtocol.h"
#include "SettingsMap.h"
#include "SpoorSpeler.h"
#include "SpoorTekst.h"
#include "TekstBestand.h"
#include "ToonbareTekst.h"
#include "VoorbeeldImage.h"
#include "ZonderAfbreken.h"

namespace {

// Printed by --help and -h; each option listed has a Dutch and an English name, and Parse accepts
// both.
const char* const kHelp =
    "Gebruik: korvain9-radiosim [opties]\n"
    "\n"
    "Speelt de Korvain 9 aan de andere kant van een seriele lijn: het maakt een\n"
    "pseudo-terminal, geeft alles wat het ontvangt terug als echo (zoals de\n"
    "eendraadsbus van de radio), beantwoordt een leesverzoek met het juiste paswoord\n"
    "met F8 46 en de bytes van zijn EEPROM, en neemt een programmeerstroom aan.\n"
    "\n"
    "Opties:\n"
    "  --poort N, --port N          meld de pseudo-terminal aan als COMN (de link comN in\n"
    "                               de poortenmap) zolang het programma loopt\n"
    "  --beeld BESTAND, --image     EEPROM-beeld (8192 bytes: 8K, anders 2K uit de eerste\n"
    "                               2048 bytes); zonder: een leeg beeld met de standaard\n"
    "                               instellingen en een handvol ingevulde kanalen\n"
    "  --soort 8k|2k, --kind        soort van dat standaardbeeld (standaard 8k)\n"
    "  --paswoord HEX8, --password  systeempaswoord, 8 hexadecimale cijfers (D2D2D2D2)\n"
    "  --paswoord-uit-beeld, --password-from-image\n"
    "                               antwoord op het algemene paswoord in het beeld\n"
    "                               (bytes B4-B7), ook op een nieuw na het programmeren\n"
    "  --baud N                     snelheid van de lijn (2400), 10 bittijden per byte\n"
    "  --ongetimed, --unpaced       stuur zonder de lijnsnelheid na te bootsen\n"
    "  --lijnsnelheid, --line-rate  neem ontvangen bytes aan op de lijnsnelheid, zoals\n"
    "                               een radio aan een echte lijn (standaard: alles meteen)\n"
    "  --geen-echo, --no-echo       geef ontvangen bytes niet terug\n"
    "  --trace                      toon alle bytes hexadecimaal op de foutuitvoer\n"
    "  --klaar-bestand BESTAND, --ready-file\n"
    "                               schrijf het pad van de pseudo-terminal hierin zodra\n"
    "                               het programma luistert\n"
    "  --programma-uit BESTAND, --program-out\n"
    "                               schrijf het geprogrammeerde beeld hierheen na de\n"
    "                               afsluitende bytes F9 27 FF 0D\n"
    "  --ontvangen-log BESTAND, --received-log\n"
    "                               schrijf elke ontvangen byte in dit bestand\n"
    "  --verzonden-log BESTAND, --sent-log\n"
    "                               schrijf elke verzonden byte in dit bestand\n"
    "  --speel SPOOR, --replay      speel de kant van de radio uit een spoor van\n"
    "                               korvain9 na (sporen staan in\n"
    "                               ~/.local/state/korvain9/sporen): dezelfde bytes na\n"
    "                               evenveel bytes van het programma en na dezelfde\n"
    "                               pauze, ophangen waar de lijn toen wegviel; een\n"
    "                               bestand met meer sporen speelt er een per opening\n"
    "Fouten voor tests:\n"
    "  --echo-stop-na N, --echo-stop-after N\n"
    "                                      geef na N ontvangen bytes niets meer terug\n"
    "  --geen-antwoord, --no-answer        beantwoord geen leesverzoek\n"
    "  --ack-omgewisseld, --swap-ack       stuur 46 F8 in plaats van F8 46\n"
    "  --stop-na N, --stop-after N         stop het antwoord na N EEPROM-bytes\n"
    "  --extra N                           stuur N bytes extra na het antwoord\n"
    "  --ruis N, --noise N                 stuur N ruisbytes voor de bevestiging\n"
    "  --dode-cel A, --dead-cell A         adres A (decimaal) houdt bij het programmeren\n"
    "                                      zijn oude byte; mag herhaald worden\n"
    "  --stil-na-sluiten MS, --quiet-after-close MS\n"
    "                                      negeer elk verzoek tot MS milliseconden na\n"
    "                                      de afsluitende bytes (de radio is nog bezig)\n"
    "  --ophangen-na N, --hang-up-after N  verbreek de lijn en stop na N ontvangen bytes\n"
    "\n"
    "Zodra het luistert schrijft het \"klaar: <pad>\" op de standaarduitvoer. De\n"
    "poortenmap is $KORVAIN9_PORTS_DIR, of anders ~/.korvain9/ports. SIGTERM of\n"
    "Ctrl+C stopt het netjes en verwijdert de aanmelding.\n";

// Filled by Parse. Port -1 means no registration in the ports folder, and the faults go unchanged
// to RadioProtocol.
struct Options {
    int port = -1;
    std::string image, kind = "8k", password = eeprom::kStandaardPaswoord;
    int baud = 2400;
    bool paced = true, echo = true, trace = false;
    bool lineRate = false;  // take received bytes no faster than the line brings them
    bool passwordFromImage = false;
    long hangUpAfter = -1;  // received bytes after which the line hangs up; -1: never
    std::string readyFile, programOut, receivedLog, sentLog, replay;
    RadioFaults faults;
};

// Exits with code 2 by default, and every call in this file uses that default.
[[noreturn]] void Fail(const std::string& message, int code = 2) {
    // The message may quote a path from the command line: shown, never obeyed by the terminal.
    std::fprintf(stderr, "korvain9-radiosim: %s\n", eeprom::TerminalTekst(message).c_str());
    std::exit(code);
}

long Number(const std::string& option, const std::string& value) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(value.c_str(), &end, 10);
    // strtol leaves end on the terminating null of an empty string, so the empty check is needed.
    // Trailing text, an out-of-range value and a negative number are all refused: "12x", "" and
    // "-1" fail while "0" passes.
    if (value.empty() || *end || errno || v < 0)
        Fail("ongeldig getal bij " + option + ": " + value);
    return v;
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i], value;
        const auto eq = arg.find('=');
        bool hasValue = false;
        // Only options starting with "--" may carry their value after '='. "--baud=9600" splits
        // into "--baud" and "9600", and an empty value after '=' is taken as given.
        if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        // Without '=', the next argument is the value whatever it looks like, so "--beeld --trace"
        // takes "--trace" as the image path.
        auto need = [&]() -> std::string {
            if (hasValue) return value;
            if (i + 1 >= argc) Fail("optie " + arg + " verwacht een waarde");
            return argv[++i];
        };
        auto is = [&](const char* a, const char* b = nullptr) {
            return arg == a || (b && arg == b);
        };
        if (is("--help", "-h")) {
            std::fputs(kHelp, stdout);
            std::exit(0);
        } else if (is("--poort", "--port")) {
            o.port = static_cast<int>(Number(arg, need()));
        } else if (is("--beeld", "--image")) {
            o.image = need();
        } else if (is("--soort", "--kind")) {
            o.kind = need();
            // Both cases are accepted here and LoadImage checks both, so only 2k or 2K selects the
            // 2K image.
            if (o.kind != "8k" && o.kind != "2k" && o.kind != "8K" && o.kind != "2K")
                Fail("soort moet 8k of 2k zijn: " + o.kind);
        } else if (is("--paswoord", "--password")) {
            o.password = need();
            // Only the length is checked here; RadioPasswordBytes turns the digits into bytes.
            if (o.password.size() != 8) Fail("het paswoord moet 8 hexadecimale cijfers hebben");
        } else if (is("--paswoord-uit-beeld", "--password-from-image")) {
            o.passwordFromImage = true;
        } else if (is("--ophangen-na", "--hang-up-after")) {
            o.hangUpAfter = Number(arg, need());
        } else if (is("--baud")) {
            o.baud = static_cast<int>(Number(arg, need()));
            // Zero is refused here because byteTime divides by the rate; Number already refuses
            // negatives.
            if (o.baud <= 0) Fail("ongeldige snelheid");
        } else if (is("--ongetimed", "--unpaced")) {
            o.paced = false;
        } else if (is("--lijnsnelheid", "--line-rate")) {
            o.lineRate = true;
        } else if (is("--stil-na-sluiten", "--quiet-after-close")) {
            o.faults.quietAfterCloseMs = Number(arg, need());
        } else if (is("--geen-echo", "--no-echo")) {
            o.echo = false;
        } else if (is("--echo-stop-na", "--echo-stop-after")) {
            o.faults.echoStopAfter = Number(arg, need());
        } else if (is("--trace")) {
            o.trace = true;
        } else if (is("--klaar-bestand", "--ready-file")) {
            o.readyFile = need();
        } else if (is("--programma-uit", "--program-out")) {
            o.programOut = need();
        } else if (is("--ontvangen-log", "--received-log")) {
            o.receivedLog = need();
        } else if (is("--verzonden-log", "--sent-log")) {
            o.sentLog = need();
        } else if (is("--speel", "--replay")) {
            o.replay = need();
        } else if (is("--geen-antwoord", "--no-answer")) {
            o.faults.noAnswer = true;
        } else if (is("--ack-omgewisseld", "--swap-ack")) {
            o.faults.swapAck = true;
        } else if (is("--stop-na", "--stop-after")) {
            o.faults.stopAfter = Number(arg, need());
        } else if (is("--extra")) {
            o.faults.extraBytes = static_cast<int>(Number(arg, need()));
        } else if (is("--dode-cel", "--dead-cell")) {
            o.faults.deadCells.push_back(Number(arg, need()));
        } else if (is("--ruis", "--noise")) {
            o.faults.noiseBytes = static_cast<int>(Number(arg, need()));
        } else {
            Fail("onbekende optie: " + arg + " (zie --help)");
        }
    }
    return o;
}

// Without --beeld the sample image of the chosen kind is used. A file is read whole and kept as it
// is only when it has exactly 8192 bytes.
std::vector<std::uint8_t> LoadImage(const Options& o) {
    if (o.image.empty())
        return VoorbeeldImage((o.kind == "2k" || o.kind == "2K") ? eeprom::ImageKind::K2
                                                                 : eeprom::ImageKind::K8);
    std::ifstream in(o.image, std::ios::binary);
    if (!in) Fail("kan het beeld niet openen: " + o.image);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() != 8192) {
        // Any other size becomes a 2K image: a 100-byte file is padded with 1948 bytes of 0xFF,
        // and a 3000-byte file keeps its first 2048.
        if (bytes.size() < 2048) bytes.resize(2048, 0xFF);
        bytes.resize(2048);
    }
    return bytes;
}

// Writes a whole file through a temporary name, so a reader never sees half of it.
bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) return false;
    }
    // rename replaces an existing file at path in one step on POSIX. When any step fails the
    // function returns false and the caller reports it.
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

std::string PortsDir() {
    // An empty KORVAIN9_PORTS_DIR counts as unset, and without HOME the path becomes
    // /.korvain9/ports.
    if (const char* env = std::getenv("KORVAIN9_PORTS_DIR"); env && *env) return env;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.korvain9/ports";
}

void MakeDirs(const std::string& path) {
    for (std::size_t i = 1; i <= path.size(); ++i) {
        // Creates each prefix that ends before a '/' and then the whole path, so "/a/b" gives
        // mkdir of "/a" and of "/a/b". Failures, such as a folder that already exists, are
        // ignored.
        if (i == path.size() || path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
    }
}

void Trace(const char* what, const std::uint8_t* data, std::size_t n) {
    std::string line = what;
    char hex[4];
    for (std::size_t i = 0; i < n; ++i) {
        std::snprintf(hex, sizeof hex, " %02X", data[i]);
        line += hex;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

// The traces of a file to replay; the program stops with the reason when it cannot read them.
std::unique_ptr<SpoorSpeler> LoadReplay(const std::string& path) {
    // Only a regular file of a sensible size: /dev/zero would fill the memory, a FIFO wait.
    std::string text;
    std::string error;
    if (!eeprom::LeesTekstBestand(path, text, error, kMaxSpoorBestand, kSpoorMaat)) {
        Fail("kan het spoor niet lezen: " + error);
    }
    std::vector<TGelezenSpoor> traces;
    // A parse failure names the file before the reader's own message.
    if (!LeesSporen(text, traces, error)) Fail(path + ": " + error);
    return std::make_unique<SpoorSpeler>(traces);
}

int Simuleer(int argc, char** argv) {
    Options o = Parse(argc, argv);
    std::unique_ptr<SpoorSpeler> replay;
    if (!o.replay.empty()) {
        replay = LoadReplay(o.replay);
        o.paced = false;  // the trace's own times pace the answer
    }
    std::uint8_t password[4];
    // Fills the four password bytes that RadioProtocol is built with.
    RadioPasswordBytes(o.password, password);
    RadioProtocol radio(LoadImage(o), password, o.faults, o.echo);
    radio.PasswordFromImage(o.passwordFromImage);

    // The master is non-blocking so that reads and writes in the loop never stall. grantpt and
    // unlockpt must succeed before the slave path can be opened.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) < 0 || ::unlockpt(master) < 0)
        Fail(std::string("kan geen pseudo-terminal maken: ") + std::strerror(errno));
    // ptsname returns a static buffer, so the path is copied at once.
    const std::string slave = ::ptsname(master);
    // Raw from the start, so that nothing is echoed or translated before the program opens it.
    if (const int s = ::open(slave.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC); s >= 0) {
        termios t;
        if (::tcgetattr(s, &t) == 0) {
            ::cfmakeraw(&t);
            ::tcsetattr(s, TCSANOW, &t);
        }
        ::close(s);
    }

    // The three signals are blocked so that they arrive only through signalfd, which the loop
    // polls beside the master. SIGTERM, Ctrl+C and a lost terminal therefore all leave through the
    // same cleanup.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGHUP);
    ::sigprocmask(SIG_BLOCK, &signals, nullptr);
    const int sigfd = ::signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
    if (sigfd < 0) Fail(std::string("signalfd: ") + std::strerror(errno));

    std::string link;
    if (o.port >= 0) {
        const std::string dir = PortsDir();
        MakeDirs(dir);
        link = dir + "/com" + std::to_string(o.port);
        // The link is made under a name unique to this process and then renamed over comN, so
        // anyone looking there sees either the old link or the new one. The unlink clears a
        // leftover of that temporary name.
        const std::string tmp = link + ".radiosim-" + std::to_string(::getpid());
        ::unlink(tmp.c_str());
        if (::symlink(slave.c_str(), tmp.c_str()) < 0 || std::rename(tmp.c_str(), link.c_str()) < 0)
            Fail("kan " + link + " niet aanmaken: " + std::strerror(errno));
    }
    FILE* received = nullptr;
    if (!o.receivedLog.empty()) {
        received = std::fopen(o.receivedLog.c_str(), "wb");
        if (!received) Fail("kan " + o.receivedLog + " niet schrijven");
    }
    FILE* sent = nullptr;
    if (!o.sentLog.empty()) {
        sent = std::fopen(o.sentLog.c_str(), "wb");
        if (!sent) Fail("kan " + o.sentLog + " niet schrijven");
    }
    // The ready file is written only after the pseudo-terminal, the link and both logs are in
    // place, so whoever waits for it can open the port at once.
    if (!o.readyFile.empty()) {
        const std::string text = slave + "\n";
        if (!WriteFileAtomically(o.readyFile, text.data(), text.size()))
            Fail("kan " + o.readyFile + " niet schrijven");
    }
    // Flushed at once because stdout may be a pipe, where the line would otherwise be held back.
    if (link.empty()) {
        std::printf("klaar: %s\n", slave.c_str());
    } else {
        std::printf("klaar: %s als COM%d (%s)\n", slave.c_str(), o.port, link.c_str());
    }
    std::fflush(stdout);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // At 2400 baud one byte takes 10'000'000'000 / 2400 = 4'166'666 ns, about 4.17 ms.
    const auto byteTime = std::chrono::nanoseconds(10'000'000'000LL / o.baud);  // 8N1: 10 bits
    std::deque<std::uint8_t> pending;
    // The time the next paced byte may go. take resets it to now when the queue was empty.
    auto nextSend = Clock::now();
    bool blocked = false;  // the last write found no room
    bool open = false;     // the other end has the port open (as far as we know)
    // At line rate: a received byte is on its way over the line and has wholly arrived at
    // nextTake; the line carried its last byte until lineFree.
    bool onTheLine = false;
    auto nextTake = Clock::now();
    auto lineFree = Clock::now();
    std::vector<std::uint8_t> reply;
    long receivedTotal = 0;
    bool hangUp = false;  // the bytes asked for have come: the line goes

    // Send what is due: one byte per byte time when paced, everything otherwise.
    auto sendDue = [&] {
        // Paced, one byte is written per pass while nextSend has passed, and nextSend moves on one
        // byte time per byte written, so bytes that fell behind go out back to back until the
        // schedule is met. Unpaced, up to 4096 bytes go per write until the queue is empty or the
        // pseudo-terminal is full.
        while (!pending.empty() && !blocked && (!o.paced || Clock::now() >= nextSend)) {
            std::uint8_t chunk[4096];
            std::size_t n = 0;
            const std::size_t max = o.paced ? 1 : sizeof chunk;
            while (n < max && n < pending.size()) chunk[n] = pending[n], ++n;
            const ssize_t w = ::write(master, chunk, n);
            if (w > 0) {
                if (o.trace) Trace("verzonden:", chunk, static_cast<std::size_t>(w));
                if (sent) {
                    std::fwrite(chunk, 1, static_cast<std::size_t>(w), sent);
                    std::fflush(sent);
                }
                // Only the bytes the write accepted leave the queue; the rest wait for the next
                // call.
                pending.erase(pending.begin(), pending.begin() + w);
                nextSend += byteTime * w;
            } else if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                blocked = true;
            } else {
                // A write returning 0, or an error other than a full buffer, ends this call.
                break;  // the other end is gone; the hangup is handled below
            }
        }
    };

    // The bytes still in the pseudo-terminal, not yet taken.
    auto waiting = [&] {
        int n = 0;
        return ::ioctl(master, FIONREAD, &n) == 0 ? n : 0;
    };

    // The radio takes bytes from the line: its answer, the log, what it reports.
    auto take = [&](const std::uint8_t* buf, std::size_t n) {
        // Any received byte marks the port as open, which decides whether a later hang-up is
        // reported.
        open = true;
        if (o.trace) Trace("ontvangen:", buf, n);
        // reply is reused between calls and cleared here, so only what this call's bytes produce
        // gets queued.
        reply.clear();
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        // When replaying, the player only counts the bytes and RadioProtocol never sees them.
        // There is then no echo and no protocol answer, and reply stays empty.
        if (replay) {
            replay->Ontvangen(n, Clock::now());
        } else {
            radio.Receive(buf, n, reply, ms);
        }
        // An empty queue restarts the paced schedule at now. Otherwise a nextSend left in the past
        // by an idle spell would let the next answer out in a burst.
        if (pending.empty()) nextSend = Clock::now();
        pending.insert(pending.end(), reply.begin(), reply.end());
        // Unpaced, the echo and the answer go out before the bytes are logged: a test that sees
        // a byte in the log knows that nothing it caused is still to come.
        if (!o.paced) sendDue();
        if (received) {
            std::fwrite(buf, 1, n, received);
            std::fflush(received);
        }
        receivedTotal += static_cast<long>(n);
        // The flag is set only once. The loop ends right after this take, so a paced answer still
        // queued is not sent.
        if (o.hangUpAfter >= 0 && receivedTotal >= o.hangUpAfter && !hangUp) {
            hangUp = true;
            std::printf("lijn verbroken na %ld ontvangen bytes (gevraagd)\n", receivedTotal);
        }
        for (const std::string& m : radio.TakeMessages()) std::printf("%s\n", m.c_str());
        // A programmed image is either reported by its size or written whole through
        // WriteFileAtomically. A failed write is printed but does not stop the simulator.
        if (radio.TakeProgrammed()) {
            const auto& image = radio.Image();
            if (o.programOut.empty()) {
                std::printf("geprogrammeerd beeld ontvangen (%zu bytes)\n", image.size());
            } else if (WriteFileAtomically(o.programOut, image.data(), image.size())) {
                std::printf("geprogrammeerd beeld geschreven naar %s (%zu bytes)\n",
                            o.programOut.c_str(), image.size());
            } else {
                std::printf("fout: kan %s niet schrijven\n", o.programOut.c_str());
            }
        }
        std::fflush(stdout);
    };

    // Each round works out when to wake, waits in ppoll for a signal, the master or that time,
    // takes or discards what arrived, plays due replay steps and sends what is due.
    for (;;) {
        const auto now = Clock::now();
        // Without an event, wake for the next byte to send and the next byte to take.
        bool wake = false;
        auto wakeAt = now;
        if (!pending.empty() && !blocked) {
            wake = true;
            wakeAt = o.paced ? nextSend : now;
        }
        // The earliest of the candidate times wins. When there is none, ppoll waits for an event
        // with no timeout.
        if (onTheLine && (!wake || nextTake < wakeAt)) {
            wake = true;
            wakeAt = nextTake;
        }
        // A replay step still waiting for the program's bytes has no due time and adds no wake-up.
        if (const auto due = replay ? replay->Volgende() : std::nullopt;
            due && (!wake || *due < wakeAt)) {
            wake = true;
            wakeAt = *due;
        }
        timespec timeout{0, 0};
        // A time that has already passed leaves the timeout at zero, so ppoll returns at once.
        if (wakeAt > now) {
            const auto ns =
                std::chrono::duration_cast<std::chrono::nanoseconds>(wakeAt - now).count();
            timeout.tv_sec = ns / 1'000'000'000;
            timeout.tv_nsec = ns % 1'000'000'000;
        }
        // While a byte is on the line the master is not watched: it would report the bytes
        // waiting behind it (or a hang-up) at once, again and again.
        pollfd fds[2] = {
            {sigfd, POLLIN, 0},
            {onTheLine ? -1 : master, static_cast<short>(POLLIN | (blocked ? POLLOUT : 0)), 0}};
        // EINTR is tolerated; r is then negative and no master event is read.
        const int r = ::ppoll(fds, 2, wake ? &timeout : nullptr, nullptr);
        if (r < 0 && errno != EINTR) Fail(std::string("ppoll: ") + std::strerror(errno));
        // Any of the three signals ends the loop and leads to the cleanup below.
        if (fds[0].revents & POLLIN) break;
        // revents is used only when ppoll reported events; after a timeout or EINTR it counts as
        // no event.
        const short ev = r > 0 ? fds[1].revents : 0;

        if (onTheLine) {
            if (Clock::now() >= nextTake) {
                // Every byte whose time has come: one, or more when we woke late.
                std::uint8_t buf[4096];
                // Each whole byte time past nextTake adds one byte. At 2400 baud, waking 9 ms late
                // gives late = 2 and a read of up to 3 bytes.
                const auto late = (Clock::now() - nextTake) / byteTime;
                const std::size_t due =
                    std::min<std::size_t>(sizeof buf, 1 + static_cast<std::size_t>(late));
                const ssize_t n = ::read(master, buf, due);
                if (n > 0) {
                    // The bytes read are treated as having arrived back to back from nextTake.
                    // lineFree is when the last of them ended, and the next byte follows one byte
                    // time later; with n = 3, lineFree is nextTake plus 2 byte times.
                    lineFree = nextTake + byteTime * (n - 1);
                    nextTake = lineFree + byteTime;
                    take(buf, static_cast<std::size_t>(n));
                }
                // The master is watched again only when nothing more is waiting; a failed or empty
                // read also ends the byte on the line.
                onTheLine = n > 0 && waiting() > 0;
            }
        } else if ((ev & (POLLHUP | POLLERR)) && waiting() == 0) {
            // Nobody has the port open: what was still to be sent is lost with the line.
            if (open) {
                std::printf("poort gesloten door de andere kant\n");
                std::fflush(stdout);
            }
            open = false;
            // This branch runs only once everything waiting has been read, so the program's last
            // bytes before closing are still taken.
            pending.clear();
            blocked = false;
            // RadioProtocol starts over, and the player moves to its next trace if this one had
            // begun, so the next opening gets a fresh session.
            radio.Reset();
            if (replay) replay->PoortGesloten();
            pollfd s{sigfd, POLLIN, 0};
            ::poll(&s, 1, 20);  // a hung-up master stays readable: look again in 20 ms
            if (s.revents & POLLIN) break;
            continue;
        } else if (ev & POLLIN) {
            // At line rate only the arrival is noted here; the branch above reads the bytes later,
            // one byte time apiece.
            if (o.lineRate) {
                // The first byte starts on the line now (or when the line is free).
                onTheLine = true;
                // A byte cannot start before the previous one ended: while the line is busy until
                // lineFree, the byte arrives one byte time after that.
                nextTake = std::max(Clock::now(), lineFree) + byteTime;
            } else {
                std::uint8_t buf[4096];
                const ssize_t n = ::read(master, buf, sizeof buf);
                if (n > 0) take(buf, static_cast<std::size_t>(n));
            }
        }
        // A requested hang-up ends the loop before anything further is sent.
        if (hangUp) break;
        if (ev & POLLOUT) blocked = false;

        if (replay) {
            std::vector<std::uint8_t> due;
            // This hangUp is the trace's own and shadows the one for --ophangen-na.
            const bool hangUp = replay->Neem(Clock::now(), due);
            pending.insert(pending.end(), due.begin(), due.end());
            // Replay runs unpaced, so the replayed bytes go out now, before the loop can leave on
            // a hang-up that follows them in the trace.
            sendDue();
            if (hangUp) {
                // The line went away here in the trace: so it does now.
                std::printf("opgehangen, zoals in het spoor\n");
                std::fflush(stdout);
                break;
            }
        }
        // Paced sending, and any queue left over after a full buffer, continue here each round.
        sendDue();
    }

    if (!link.empty()) {
        // Remove the registration only while it is still ours.
        char target[4096];
        // Another simulator may have renamed its own link over comN in the meantime, so the link
        // is removed only when it still points to this pseudo-terminal.
        const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
        if (n > 0 && std::string(target, static_cast<std::size_t>(n)) == slave)
            ::unlink(link.c_str());
    }
    if (received) std::fclose(received);
    if (sent) std::fclose(sent);
    ::close(master);
    std::printf("gestopt\n");
    std::fflush(stdout);
    return 0;
}

int main(int argc, char** argv) {
    return eeprom::ZonderAfbreken("korvain9-radiosim", "gestopt",
                                  [&] { return Simuleer(argc, argv); });
}
