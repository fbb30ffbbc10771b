// The transfer engine without any window, as the command line drives it: a Qt Core event loop,
// the port chosen by name or by device path, and the test playing the radio on the master side
// of a pseudo-terminal, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <QTimer>

#include "Overdracht.h"
#include "PtyTestSupport.h"
#include "VaComm.h"
#include "VaSerialDevice.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string Tekst(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

const std::array<std::uint8_t, 4> kPaswoord = {0x12, 0x34, 0xAB, 0xCD};
const std::string kVerzoek2K = Tekst({0xF9, 0x0F, 0x12, 0x34, 0xAB, 0xCD, 0x00, 0x00, 0x08, 0x00});
const std::string kSluitLezen = Tekst({0xF9, 0x27, 0xFF});

// Programming that ended inside its own sending loop (cancelled, the echo gone): it did start,
// and the engine is idle again when the call returns.
void EindeInDeLus(const TOverdrachtStart& start, const TOverdracht& engine) {
    EXPECT_TRUE(start.Begonnen());
    EXPECT_FALSE(start.resultaat);
    EXPECT_FALSE(engine.Bezig()) << "the run did not end inside the sending loop";
}

class Overdracht : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        QObject::connect(&engine, &TOverdracht::Klaar,
                         [this](const TOverdrachtResultaat& r) { resultaten.push_back(r); });
        QObject::connect(&engine, &TOverdracht::Voortgang, [this](int gedaan, int totaal) {
            this->gedaan = gedaan;
            this->totaal = totaal;
            if (bijVoortgang) bijVoortgang(gedaan);
        });
        ASSERT_TRUE(engine.ZetPoort(pty.SlavePath()));
    }
    void TearDown() override {
        if (radio.joinable()) radio.join();
        PumpFor(5);
    }
    // Runs the radio's side in its own thread.
    void Radio(std::function<void()> fn) { radio = std::thread(std::move(fn)); }

    PtyPair pty;
    TOverdracht engine;
    std::vector<TOverdrachtResultaat> resultaten;
    std::atomic<int> gedaan{0};
    int totaal = 0;
    std::function<void(int)> bijVoortgang;
    std::thread radio;
};

// ---- Reads: every ending once, with its outcome and cause -----------------------------------

struct LeesGeval {
    const char* naam;
    // What the radio sends after the request (its echo included); "" sends nothing.
    std::function<std::string(const Bytes& image)> antwoord;
    bool ophangen;  // the radio hangs up once the engine has taken the answer in
    TOverdrachtUitkomst uitkomst;
    int aantal;
    const char* oorzaak;  // the cause after "<device>"; "" none
};

void PrintTo(const LeesGeval& g, std::ostream* os) {
    *os << g.naam;
}

class Lezen : public Overdracht, public ::testing::WithParamInterface<LeesGeval> {};

// Shorter waits than the protocol's own, for the acknowledgement and the final wait.
TEST_P(Lezen, EndsOnceWithItsOutcome) {
    const LeesGeval& g = GetParam();
    ASSERT_TRUE(engine.ZetTijden(TProtocolTijden{500, 5000, 200, 500}));
    const Bytes image = Patroon(2048, 5);
    const std::string antwoord = g.antwoord(image);
    std::string verzoek, sluit;
    Radio([&] {
        verzoek = pty.Read(10, 5000);
        if (!antwoord.empty()) pty.Write(antwoord);
        if (g.ophangen) {
            const auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (gedaan < static_cast<int>(antwoord.size()) &&
                   std::chrono::steady_clock::now() < tot)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            pty.CloseMaster();
        } else {
            sluit = pty.Read(3, 5000);
        }
    });
    ASSERT_TRUE(engine.Lees(TOverdracht::kGrootte2K, kPaswoord).Begonnen());
    EXPECT_TRUE(engine.Bezig());
    EXPECT_EQ(engine.Lees(TOverdracht::kGrootte2K, kPaswoord).uitkomst, TStartUitkomst::Bezig)
        << "a second transfer started";
    ASSERT_TRUE(PumpUntil([&] { return !resultaten.empty(); }, 10000));
    radio.join();
    PumpFor(50);
    ASSERT_EQ(resultaten.size(), 1u);
    const TOverdrachtResultaat& r = resultaten[0];
    EXPECT_EQ(verzoek, kVerzoek2K);
    EXPECT_EQ(r.richting, TOverdrachtRichting::Lezen);
    EXPECT_EQ(r.uitkomst, g.uitkomst);
    EXPECT_EQ(r.poort, pty.SlavePath());
    EXPECT_EQ(r.aantal, g.aantal);
    std::string oorzaak = g.oorzaak;
    if (const auto i = oorzaak.find("<poort>"); i != std::string::npos)
        oorzaak.replace(i, 7, pty.SlavePath());
    EXPECT_EQ(r.oorzaak, oorzaak);
    if (g.uitkomst == TOverdrachtUitkomst::Gelukt) {
        EXPECT_TRUE(r.image == image);
        EXPECT_EQ(totaal, 2060);
    } else {
        EXPECT_TRUE(r.image.empty()) << "a read that failed handed out bytes";
    }
    if (!g.ophangen) {
        EXPECT_EQ(sluit, kSluitLezen);
    }
    EXPECT_FALSE(engine.Bezig());
    EXPECT_FALSE(engine.Poort()->IsOpen());
    EXPECT_FALSE(engine.TimeOutTimer()->isActive());
    EXPECT_FALSE(engine.WachtTimer()->isActive());
}

std::string Echo() {
    return kVerzoek2K;
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, Lezen,
    ::testing::Values(
        LeesGeval{"Heel", [](const Bytes& im) { return Echo() + "\xF8\x46" + Tekst(im); }, false,
                  TOverdrachtUitkomst::Gelukt, 2060, ""},
        LeesGeval{"Stil", [](const Bytes&) { return std::string(); }, false,
                  TOverdrachtUitkomst::GeenAntwoord, 0,
                  "De radio op <poort> antwoordde niet; controleer kabel, voeding en paswoord."},
        LeesGeval{"BevestigingOmgewisseld",
                  [](const Bytes& im) { return Echo() + "\x46\xF8" + Tekst(im); }, false,
                  TOverdrachtUitkomst::VerkeerdAntwoord, 2060,
                  "De radio op <poort> antwoordde zonder de bevestiging F8 46."},
        LeesGeval{"OpgehangenNaBevestiging",
                  [](const Bytes& im) {
                      return Echo() + "\xF8\x46" + Tekst(Bytes(im.begin(), im.begin() + 100));
                  },
                  true, TOverdrachtUitkomst::Verbroken, 112,
                  "Verbinding met <poort> verbroken: de adapter of kabel is weggevallen."}),
    [](const auto& info) { return std::string(info.param.naam); });

// ---- Programming ----------------------------------------------------------------------------

Bytes Stroom(const Bytes& image) {
    Bytes s = {0xF9, 0x07, 0x12, 0x34, 0xAB, 0xCD};
    for (std::size_t a = 0; a < image.size(); ++a) {
        s.push_back(static_cast<std::uint8_t>(a >> 8));
        s.push_back(static_cast<std::uint8_t>(a & 0xFF));
        s.push_back(image[a]);
    }
    return s;
}

// The result carries exactly the bytes the radio was given, also when the image changed while
// the run went on (what a backup or a verification must compare with).
TEST_F(Overdracht, ProgrammingReportsTheBytesItSent) {
    Bytes image = Patroon(2048, 9);
    Bytes gegeven = image;
    gegeven[1500] = static_cast<std::uint8_t>(~gegeven[1500]);
    gegeven[3] = static_cast<std::uint8_t>(~gegeven[3]);  // already sent: stays as it was
    const Bytes verwacht = [&] {
        Bytes b = Stroom(Bytes(gegeven.begin(), gegeven.end()));
        b[6 + 3 * 3 + 2] = image[3];
        for (std::uint8_t x : {0xF9, 0x27, 0xFF, 0x0D}) b.push_back(x);
        return b;
    }();
    bijVoortgang = [&](int n) {
        if (n == 100) std::copy(gegeven.begin(), gegeven.end(), image.begin());  // in place
    };
    std::string stroom;
    Radio([&] { stroom = pty.ReadWithEcho(verwacht.size(), 20000); });
    ASSERT_TRUE(engine.Programmeer(image.data(), TOverdracht::kGrootte2K, kPaswoord).Begonnen());
    ASSERT_TRUE(PumpUntil([&] { return !resultaten.empty(); }, 10000));
    radio.join();
    ASSERT_EQ(resultaten.size(), 1u);
    const TOverdrachtResultaat& r = resultaten[0];
    EXPECT_EQ(r.richting, TOverdrachtRichting::Programmeren);
    EXPECT_TRUE(r.Gelukt());
    EXPECT_EQ(r.aantal, 2048);
    EXPECT_EQ(gedaan, 2048);
    EXPECT_EQ(totaal, 2048);
    EXPECT_TRUE(stroom == Tekst(verwacht)) << "stream of " << stroom.size() << " bytes";
    Bytes zoGegeven = gegeven;
    zoGegeven[3] = Patroon(2048, 9)[3];
    EXPECT_TRUE(r.image == zoGegeven);
    EXPECT_FALSE(engine.Poort()->IsOpen());
}

// A pseudo-terminal reports no output queue and takes a whole 2K stream at once. Where no echo
// comes back, the loop keeps to the line clock (2400 baud, 10 bit times a byte) and runs no
// more than half a second ahead of it; where the radio echoes as fast as it is written, the loop
// follows the echo and is not held back.
TEST_F(Overdracht, WithoutAnOutputQueueTheLoopFollowsTheRadio) {
    const struct {
        const char* naam;
        bool echo;
        double minS, maxS;  // when the address counter reaches 100
    } gevallen[] = {
        // 8 + 3 x 98 bytes handed over, at most 120 of them ahead of the line: 0.76 s.
        {"zonder echo: de lijnklok", false, (8 + 3 * 98 - 120) / 240.0 - 0.02, 4.0},
        {"met echo: zo snel als de radio", true, 0.0, 0.5},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        PtyPair lijn;
        resultaten.clear();
        ASSERT_TRUE(engine.ZetPoort(lijn.SlavePath()));
        std::atomic<bool> klaar{false};
        radio = std::thread([&] {
            while (!klaar) {
                if (g.echo) {
                    (void)lijn.ReadWithEcho(65536, 20);
                } else {
                    (void)lijn.Read(65536, 20);
                }
            }
        });
        const Bytes image = Patroon(2048, 6);
        const auto begin = std::chrono::steady_clock::now();
        double opHonderd = -1;
        bijVoortgang = [&](int n) {
            if (n != 100) return;
            opHonderd =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            engine.Annuleer();
        };
        EindeInDeLus(engine.Programmeer(image.data(), TOverdracht::kGrootte2K, kPaswoord), engine);
        bijVoortgang = nullptr;
        klaar = true;
        radio.join();
        EXPECT_GE(opHonderd, g.minS);
        EXPECT_LE(opHonderd, g.maxS);
        ASSERT_EQ(resultaten.size(), 1u);
        EXPECT_EQ(resultaten[0].uitkomst, TOverdrachtUitkomst::Afgebroken);
    }
}

// The radio's bus gives back every byte sent. A radio that never echoes, or whose echo stops in
// the middle of the stream, ends the run as a link failure within the echo's wait (not after
// the whole stream, reported as done), with the group begun finished and the closing bytes
// sent; an echo that only comes late is no failure. With a shorter wait for the echo than the
// protocol's own, and the lateness in proportion.
TEST_F(Overdracht, ProgrammingWithoutAnEchoIsALinkFailure) {
    using Klok = std::chrono::steady_clock;
    TProtocolTijden tijden;
    tijden.echoMs = 700;
    ASSERT_TRUE(engine.ZetTijden(tijden));
    const struct {
        const char* naam;
        long echoTot;      // bytes given back before the echo stops; -1: all of them
        int vertragingMs;  // how late each echo comes
        int annuleerNaMs;  // > 0: Ctrl+C then, when nothing ended the run before
        TOverdrachtUitkomst uitkomst;
        const char* oorzaak;
        double minS, maxS;  // when the run ended
    } gevallen[] = {
        {"geen echo", 0, 0, 0, TOverdrachtUitkomst::GeenAntwoord,
         "Programmeren via <poort> mislukt: de radio antwoordt niet: geen echo; controleer kabel "
         "en voeding.",
         tijden.echoMs / 1000.0, 8.0},
        {"echo stopt", 600, 0, 0, TOverdrachtUitkomst::Onvolledig,
         "Programmeren via <poort> mislukt: de echo van de radio stopte na 600 bytes; de radio "
         "moet opnieuw geprogrammeerd worden.",
         tijden.echoMs / 1000.0, 10.0},
        {"echo 0,5 s te laat", -1, 500, 1500, TOverdrachtUitkomst::Afgebroken,
         "De overdracht via <poort> is afgebroken.", 1.5, 10.0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        PtyPair lijn;
        resultaten.clear();
        ASSERT_TRUE(engine.ZetPoort(lijn.SlavePath()));
        std::atomic<bool> klaar{false};
        std::string ontvangen;
        radio = std::thread([&] {
            std::vector<std::pair<Klok::time_point, std::string>> onderweg;
            long teruggegeven = 0;
            while (!klaar) {
                const std::string deel = lijn.Read(65536, 5);
                ontvangen += deel;
                std::string echo = deel;
                if (g.echoTot >= 0) {
                    const long ruimte = std::max(0L, g.echoTot - teruggegeven);
                    echo = echo.substr(0, static_cast<std::size_t>(std::min<long>(
                                              ruimte, static_cast<long>(echo.size()))));
                }
                teruggegeven += static_cast<long>(echo.size());
                if (!echo.empty()) {
                    onderweg.emplace_back(Klok::now() + std::chrono::milliseconds(g.vertragingMs),
                                          echo);
                }
                while (!onderweg.empty() && onderweg.front().first <= Klok::now()) {
                    const std::string& b = onderweg.front().second;
                    (void)!::write(lijn.Master(), b.data(), b.size());
                    onderweg.erase(onderweg.begin());
                }
            }
        });
        const Bytes image = Patroon(2048, 8);
        const auto begin = Klok::now();
        if (g.annuleerNaMs > 0) {
            QTimer::singleShot(g.annuleerNaMs, &engine, [&] { engine.Annuleer(); });
        }
        EindeInDeLus(engine.Programmeer(image.data(), TOverdracht::kGrootte2K, kPaswoord), engine);
        ASSERT_TRUE(PumpUntil([&] { return !resultaten.empty(); }, 15000));
        const double duur = std::chrono::duration<double>(Klok::now() - begin).count();
        PumpFor(100);  // the closing bytes reach the other end
        klaar = true;
        radio.join();
        ASSERT_EQ(resultaten.size(), 1u);
        const TOverdrachtResultaat& r = resultaten[0];
        EXPECT_EQ(r.uitkomst, g.uitkomst);
        std::string oorzaak = g.oorzaak;
        oorzaak.replace(oorzaak.find("<poort>"), 7, lijn.SlavePath());
        EXPECT_EQ(r.oorzaak, oorzaak);
        EXPECT_TRUE(r.image.empty());
        EXPECT_GE(duur, g.minS);
        EXPECT_LE(duur, g.maxS);
        // Well-formed: every address the radio was given holds the image's byte, then the end.
        const std::size_t k = static_cast<std::size_t>(r.aantal);
        EXPECT_GT(k, 0u);
        EXPECT_EQ(ontvangen,
                  Tekst(Stroom(image)).substr(0, 6 + 3 * k) + Tekst({0xF9, 0x27, 0xFF, 0x0D}));
        EXPECT_FALSE(engine.Bezig());
        EXPECT_FALSE(engine.Poort()->IsOpen());
        EXPECT_FALSE(engine.EchoTimer()->isActive());
    }
}

// ---- Cancelling (Ctrl+C) ----------------------------------------------------------------------

// A read is closed with its closing bytes.
TEST_F(Overdracht, CancelClosesAReadWithItsClosingBytes) {
    std::atomic<bool> binnen{false};
    std::string ontvangen;
    Radio([&] {
        ontvangen = pty.Read(10, 5000);
        binnen = true;
        for (std::string deel; !(deel = pty.Read(65536, 500)).empty();) ontvangen += deel;
    });
    ASSERT_TRUE(engine.Lees(TOverdracht::kGrootte2K, kPaswoord).Begonnen());
    ASSERT_TRUE(PumpUntil([&] { return binnen.load(); }, 5000));
    engine.Annuleer();
    ASSERT_EQ(resultaten.size(), 1u);
    EXPECT_EQ(resultaten[0].uitkomst, TOverdrachtUitkomst::Afgebroken);
    EXPECT_FALSE(engine.Bezig());
    EXPECT_FALSE(engine.Poort()->IsOpen());
    radio.join();
    EXPECT_EQ(ontvangen, kVerzoek2K + kSluitLezen);
    PumpFor(50);
    EXPECT_EQ(resultaten.size(), 1u);
}

// A start answers one of three things. A call the engine cannot act on (a bad size, no image)
// sends nothing, and its outcome comes with the answer as well as through Klaar; a call while a
// transfer runs is refused without touching that transfer, and gives no Klaar.
TEST_F(Overdracht, AStartAnswersStartedBusyOrCouldNotStart) {
    const Bytes image = Patroon(2048, 3);
    const struct {
        const char* naam;
        std::function<TOverdrachtStart()> start;
        TOverdrachtRichting richting;
        const char* oorzaak;
    } gevallen[] = {
        {"lezen, verkeerde grootte", [&] { return engine.Lees(1000, kPaswoord); },
         TOverdrachtRichting::Lezen,
         "lezen kon niet beginnen: de grootte 1000 is geen 8192 of 2048."},
        {"programmeren, verkeerde grootte",
         [&] { return engine.Programmeer(image.data(), 4096, kPaswoord); },
         TOverdrachtRichting::Programmeren,
         "programmeren kon niet beginnen: de grootte 4096 is geen 8192 of 2048."},
        {"programmeren zonder image",
         [&] { return engine.Programmeer(nullptr, TOverdracht::kGrootte2K, kPaswoord); },
         TOverdrachtRichting::Programmeren, "programmeren kon niet beginnen: er is geen image."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        resultaten.clear();
        const TOverdrachtStart start = g.start();
        EXPECT_EQ(start.uitkomst, TStartUitkomst::Mislukt);
        ASSERT_TRUE(start.resultaat);
        EXPECT_FALSE(start.resultaat->begonnen);
        EXPECT_FALSE(start.resultaat->Gelukt());
        EXPECT_EQ(start.resultaat->richting, g.richting);
        EXPECT_EQ(start.resultaat->oorzaak, g.oorzaak);
        ASSERT_EQ(resultaten.size(), 1u) << "Klaar did not carry the ending once";
        EXPECT_EQ(resultaten[0].oorzaak, g.oorzaak);
        EXPECT_FALSE(engine.Bezig());
        EXPECT_FALSE(engine.Poort()->IsOpen());
    }
    EXPECT_EQ(pty.Read(1, 200), "") << "a start that could not start sent bytes";

    // Busy: the read that runs goes on and ends as its own.
    std::string ontvangen;
    Radio([&] {
        ontvangen = pty.Read(10, 5000);
        for (std::string deel; !(deel = pty.Read(65536, 500)).empty();) ontvangen += deel;
    });
    resultaten.clear();
    ASSERT_TRUE(engine.Lees(TOverdracht::kGrootte2K, kPaswoord).Begonnen());
    for (const TOverdrachtStart& tweede :
         {engine.Lees(TOverdracht::kGrootte2K, kPaswoord),
          engine.Programmeer(image.data(), TOverdracht::kGrootte2K, kPaswoord),
          engine.Lees(1000, kPaswoord)}) {
        EXPECT_EQ(tweede.uitkomst, TStartUitkomst::Bezig);
        EXPECT_FALSE(tweede.resultaat);
    }
    EXPECT_TRUE(resultaten.empty()) << "a refused start gave a Klaar";
    EXPECT_TRUE(engine.LeesModus());
    engine.Annuleer();
    ASSERT_EQ(resultaten.size(), 1u);
    EXPECT_EQ(resultaten[0].uitkomst, TOverdrachtUitkomst::Afgebroken);
    radio.join();
    EXPECT_EQ(ontvangen, kVerzoek2K + kSluitLezen) << "the refused starts reached the line";
}

// In the middle of programming the radio has just been sent an address and takes the next byte
// as its data. Whether the run is cancelled (Ctrl+C) or its owner stops it (a window closes),
// from the progress report or from an event-loop turn after a write, the group is finished with
// the image's own byte for that address and the closing bytes follow: every address the radio
// was given holds the image's byte and the stream ends well-formed.
TEST_F(Overdracht, StoppingMidProgrammingFinishesTheGroupAndCloses) {
    const struct {
        const char* naam;
        bool annuleer;  // Annuleer (Klaar follows); else Stop (no Klaar)
        bool inBeurt;   // from the next event-loop turn, after the group went out
    } gevallen[] = {
        {"Annuleer uit de voortgang", true, false},
        {"Annuleer in een beurt", true, true},
        {"Stop uit de voortgang", false, false},
        {"Stop in een beurt", false, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        PtyPair lijn;
        resultaten.clear();
        ASSERT_TRUE(engine.ZetPoort(lijn.SlavePath()));
        const Bytes image = Patroon(2048, 4);
        std::string ontvangen;
        radio = std::thread([&] {
            for (std::string deel; !(deel = lijn.ReadWithEcho(65536, 500)).empty();) {
                ontvangen += deel;
            }
        });
        const auto stop = [&] { g.annuleer ? engine.Annuleer() : engine.Stop(); };
        bijVoortgang = [&](int n) {
            if (n != 50) return;
            if (g.inBeurt) {
                QTimer::singleShot(0, &engine, stop);
            } else {
                stop();
            }
        };
        EindeInDeLus(engine.Programmeer(image.data(), TOverdracht::kGrootte2K, kPaswoord), engine);
        bijVoortgang = nullptr;
        EXPECT_FALSE(engine.Bezig());
        EXPECT_FALSE(engine.Poort()->IsOpen());
        radio.join();
        const std::size_t k = static_cast<std::size_t>(engine.VerzondenBytes());
        EXPECT_GE(k, 49u);
        const std::string vol = Tekst(Stroom(image));
        EXPECT_EQ(ontvangen, vol.substr(0, 6 + 3 * k) + Tekst({0xF9, 0x27, 0xFF, 0x0D}));
        PumpFor(50);
        if (g.annuleer) {
            ASSERT_EQ(resultaten.size(), 1u);
            EXPECT_EQ(resultaten[0].uitkomst, TOverdrachtUitkomst::Afgebroken);
            EXPECT_EQ(resultaten[0].aantal, static_cast<int>(k));
            EXPECT_FALSE(resultaten[0].sluitFout);
        } else {
            EXPECT_TRUE(resultaten.empty());
        }
    }
}

// ---- Choosing the port --------------------------------------------------------------------

TEST_F(Overdracht, PortNames) {
    const struct {
        const char* naam;
        bool aanvaard;
        const char* poort;
        int nummer;
    } gevallen[] = {
        {"COM1", true, "COM1", 1},
        {"com4", true, "COM4", 4},
        {"COM5", false, "", 0},
        {"COM0", false, "", 0},
        {"COM12", false, "", 0},
        {"ttyUSB0", false, "", 0},
        {"", false, "", 0},
        {"/dev/ttyUSB0", true, "/dev/ttyUSB0", 0},
        {"/tmp/a%db", true, "/tmp/a%db", 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ASSERT_TRUE(engine.ZetPoort(7));
        EXPECT_EQ(engine.ZetPoort(std::string(g.naam)), g.aanvaard);
        EXPECT_EQ(engine.PoortNaam(), g.aanvaard ? g.poort : "COM7");
        EXPECT_EQ(engine.Poort()->PortNum(), g.aanvaard ? g.nummer : 7);
    }
    // A path is opened as it is, '%' and all; a missing one is named in the cause.
    ASSERT_TRUE(engine.ZetPoort(std::string("/tmp/bestaat-niet-%d")));
    EXPECT_EQ(engine.Lees(TOverdracht::kGrootte8K, kPaswoord).uitkomst, TStartUitkomst::Mislukt);
    ASSERT_EQ(resultaten.size(), 1u);
    EXPECT_EQ(resultaten[0].uitkomst, TOverdrachtUitkomst::PoortFout);
    EXPECT_FALSE(resultaten[0].geopend);
    EXPECT_EQ(resultaten[0].Tekst(), "/tmp/bestaat-niet-%d bestaat niet");
    // While a transfer runs the port stays.
    ASSERT_TRUE(engine.ZetPoort(pty.SlavePath()));
    ASSERT_TRUE(engine.Lees(TOverdracht::kGrootte2K, kPaswoord).Begonnen());
    EXPECT_FALSE(engine.ZetPoort(1));
    EXPECT_FALSE(engine.ZetPoort(std::string("/dev/ttyS0")));
    EXPECT_EQ(engine.PoortNaam(), pty.SlavePath());
    engine.Stop();
    EXPECT_FALSE(engine.Poort()->IsOpen());
    EXPECT_EQ(resultaten.size(), 1u) << "Stop reported a result";
}

// ---- A port that will not open ---------------------------------------------------------------

// The port's own text stays the first line (a COM port only); the second names the device that
// was tried and what stands in the way.
TEST_F(Overdracht, APortThatWillNotOpenIsExplained) {
    PortsDir poorten;  // an empty ports folder: COMn goes to /dev/ttyUSB<n-1>, /dev/ttyS<n-1>
    const std::string map = poorten.Path();
    const std::string bestand = map + "/gewoon-bestand";
    {
        std::FILE* f = std::fopen(bestand.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    PtyPair bezet;
    TOverdracht ander;
    ASSERT_TRUE(ander.ZetPoort(bezet.SlavePath()));
    std::thread stil([&] { (void)bezet.Read(10, 3000); });
    ASSERT_TRUE(ander.Lees(TOverdracht::kGrootte2K, kPaswoord).Begonnen());  // holds the device
    const struct {
        const char* naam;
        std::string poort;
        std::string tekst;
    } gevallen[] = {
        {"ontbreekt", "COM4",
         "Invalid port number (COM4)\n/dev/ttyUSB3 en /dev/ttyS3 bestaan niet"},
        {"ontbreekt, pad", map + "/nergens", map + "/nergens bestaat niet"},
        {"geen terminal", bestand, bestand + " is geen seriële poort"},
        {"in gebruik", bezet.SlavePath(),
         bezet.SlavePath() + " is in gebruik door een ander programma"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        if (g.poort == "COM4" &&
            (::access("/dev/ttyUSB3", F_OK) == 0 || ::access("/dev/ttyS3", F_OK) == 0)) {
            continue;  // this machine has such a device
        }
        resultaten.clear();
        ASSERT_TRUE(engine.ZetPoort(g.poort));
        const TOverdrachtStart start = engine.Lees(TOverdracht::kGrootte8K, kPaswoord);
        EXPECT_EQ(start.uitkomst, TStartUitkomst::Mislukt);
        ASSERT_EQ(resultaten.size(), 1u);
        ASSERT_TRUE(start.resultaat);
        EXPECT_EQ(start.resultaat->Tekst(), resultaten[0].Tekst());
        EXPECT_EQ(resultaten[0].uitkomst, TOverdrachtUitkomst::PoortFout);
        EXPECT_FALSE(resultaten[0].geopend);
        EXPECT_EQ(resultaten[0].poort, g.poort);
        EXPECT_EQ(resultaten[0].Tekst(), g.tekst);
        EXPECT_FALSE(engine.Bezig());
    }
    ander.Stop();
    stil.join();
}

// The failure comes as a value: its kind, the error number and the device that was tried, so
// that nobody has to read them back out of a text.
TEST_F(Overdracht, APortThatWillNotOpenCarriesItsFailure) {
    PortsDir poorten;
    const std::string bestand = poorten.Path() + "/gewoon-bestand";
    {
        std::FILE* f = std::fopen(bestand.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    const struct {
        const char* naam;
        std::string poort;
        TVaErrorKind soort;
        int fout;
    } gevallen[] = {
        {"ontbreekt", poorten.Path() + "/nergens", TVaErrorKind::InvalidPort, ENOENT},
        {"geen terminal", bestand, TVaErrorKind::OpenFailed, ENOTTY},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        resultaten.clear();
        ASSERT_TRUE(engine.ZetPoort(g.poort));
        EXPECT_EQ(engine.Lees(TOverdracht::kGrootte2K, kPaswoord).uitkomst,
                  TStartUitkomst::Mislukt);
        ASSERT_EQ(resultaten.size(), 1u);
        ASSERT_TRUE(resultaten[0].poortFout);
        EXPECT_EQ(resultaten[0].poortFout->kind, g.soort);
        EXPECT_EQ(resultaten[0].poortFout->code, g.fout);
        EXPECT_EQ(resultaten[0].poortFout->device, g.poort);
        EXPECT_EQ(resultaten[0].oorzaak, OverdrachtOorzaak(resultaten[0]));
    }
}

// ---- The protocol's times ---------------------------------------------------------------------

// An engine runs with the protocol's own times unless it is given others. A test's times come
// as four numbers of milliseconds, each at most the protocol's own: anything else is refused
// whole, so that a mistyped value never leaves a user with a time-out of its own making.
TEST(ProtocolTijden, TheProtocolsOwnUnlessATestShortensThem) {
    const TProtocolTijden eigen;
    EXPECT_EQ(eigen.antwoordMs, 2000);
    EXPECT_EQ(eigen.naBevestigingMs, 40000);
    EXPECT_EQ(eigen.eindwachtMs, 1000);
    EXPECT_EQ(eigen.echoMs, 2000);
    TestApp();
    TOverdracht engine;
    EXPECT_EQ(engine.Tijden(), eigen);
    EXPECT_EQ(engine.HerstelMs(), 1000);
    EXPECT_EQ(engine.TimeOutTimer()->interval(), 2000);
    EXPECT_EQ(engine.WachtTimer()->interval(), 1000);

    const struct {
        const char* tekst;
        std::optional<TProtocolTijden> tijden;
    } gevallen[] = {
        {"500,3000,200,600", TProtocolTijden{500, 3000, 200, 600}},
        {"2000,40000,1000,2000", eigen},
        {"1,1,1,1", TProtocolTijden{1, 1, 1, 1}},
        {"", std::nullopt},
        {"500,3000,200", std::nullopt},
        {"500,3000,200,600,1", std::nullopt},
        {"500,3000,200,600,", std::nullopt},
        {"500;3000;200;600", std::nullopt},
        {"500, 3000,200,600", std::nullopt},
        {"-500,3000,200,600", std::nullopt},
        {"0,3000,200,600", std::nullopt},
        {"2001,3000,200,600", std::nullopt},  // longer than the protocol's own
        {"500,40001,200,600", std::nullopt},
        {"500,3000,1001,600", std::nullopt},
        {"500,3000,200,2001", std::nullopt},
        {"99999999999999999999999,3000,200,600", std::nullopt},
        {"1e3,3000,200,600", std::nullopt},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        EXPECT_EQ(TProtocolTijden::UitTekst(g.tekst), g.tijden);
    }
    EXPECT_EQ(TProtocolTijden::UitTekst(nullptr), std::nullopt);
}

// Shorter times change when the engine gives up, not what it sends: a read that gets no answer
// ends after the test's wait for the acknowledgement, with the request and the closing bytes
// of the protocol, and says so in its trace. Times are only set while idle.
TEST_F(Overdracht, AShortenedTimeOutEndsAReadWithTheSameBytes) {
    const TProtocolTijden kort{300, 1000, 100, 300};
    ASSERT_TRUE(engine.ZetTijden(kort));
    EXPECT_EQ(engine.HerstelMs(), 100);
    std::string ontvangen;
    Radio([&] { ontvangen = pty.Read(13, 5000); });
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_TRUE(engine.Lees(TOverdracht::kGrootte2K, kPaswoord).Begonnen());
    EXPECT_FALSE(engine.ZetTijden(TProtocolTijden{})) << "times changed during a transfer";
    ASSERT_TRUE(PumpUntil([&] { return !resultaten.empty(); }, 10000));
    const auto duur = std::chrono::steady_clock::now() - begin;
    radio.join();
    EXPECT_GE(duur, std::chrono::milliseconds(300));
    EXPECT_LT(duur, std::chrono::milliseconds(2000));
    EXPECT_EQ(ontvangen, kVerzoek2K + kSluitLezen);
    ASSERT_EQ(resultaten.size(), 1u);
    EXPECT_EQ(resultaten[0].uitkomst, TOverdrachtUitkomst::GeenAntwoord);
    ASSERT_TRUE(resultaten[0].spoor);
    std::vector<std::string> gebeurtenissen;
    for (const TSpoorRegel& r : resultaten[0].spoor->Regels()) {
        if (r.soort == TSpoorSoort::Gebeurtenis) {
            gebeurtenissen.push_back(resultaten[0].spoor->Tekst(r));
        }
    }
    EXPECT_NE(std::find(gebeurtenissen.begin(), gebeurtenissen.end(),
                        "time-out: geen bevestiging binnen 300 ms"),
              gebeurtenissen.end());
    EXPECT_EQ(engine.Tijden(), kort);
}

// A serial line as an adapter reports it: modem lines, an output queue, no pseudo-terminal.
class EchteLijn : public TVaSerialIoctls {
public:
    int LineCounters(int, TVaLineCounters& out) override {
        out = {};
        return 0;
    }
    int SetModemLines(int, int, bool) override { return 0; }
    int OutputQueue(int, int& count) override {
        count = 0;
        return 0;
    }
    bool IsPseudoTerminal(int) override { return false; }
};

// The times a test gives the program through its environment reach only a device without an
// output queue, such as the simulator's pseudo-terminal: a radio on a real serial line keeps
// the protocol's own, whatever the environment says.
TEST(ProtocolTijden, FromTheEnvironmentOnlyWithoutAnOutputQueue) {
    TestApp();
    ASSERT_EQ(::setenv(TOverdracht::kTestTijdenVariabele, "300,1000,100,300", 1), 0);
    TOverdracht engine;
    ::unsetenv(TOverdracht::kTestTijdenVariabele);
    std::vector<TOverdrachtResultaat> resultaten;
    QObject::connect(&engine, &TOverdracht::Klaar,
                     [&](const TOverdrachtResultaat& r) { resultaten.push_back(r); });
    for (const bool echt : {false, true}) {
        SCOPED_TRACE(echt ? "echte lijn" : "pseudo-terminal");
        PtyPair lijn;
        ASSERT_TRUE(engine.ZetPoort(lijn.SlavePath()));
        const int draden = ThreadCount();
        EchteLijn seam;
        if (echt) VaSetIoctls(&seam);
        resultaten.clear();
        std::string ontvangen;
        std::thread radio([&] { ontvangen = lijn.Read(13, 5000); });
        const auto begin = std::chrono::steady_clock::now();
        ASSERT_TRUE(engine.Lees(TOverdracht::kGrootte2K, kPaswoord).Begonnen());
        EXPECT_EQ(engine.Poort()->ReportsOutputQueue(), echt);
        EXPECT_TRUE(PumpUntil([&] { return !resultaten.empty(); }, 10000));
        const auto duur = std::chrono::steady_clock::now() - begin;
        radio.join();
        // The seam outlives the port's event thread.
        EXPECT_TRUE(PumpUntil([&] { return ThreadCount() == draden; }, 10000));
        VaSetIoctls(nullptr);
        ASSERT_EQ(resultaten.size(), 1u);
        EXPECT_EQ(resultaten[0].uitkomst, TOverdrachtUitkomst::GeenAntwoord);
        EXPECT_EQ(ontvangen, kVerzoek2K + kSluitLezen);
        EXPECT_EQ(engine.Tijden().antwoordMs, echt ? 2000 : 300);
        EXPECT_GE(duur, std::chrono::milliseconds(echt ? 2000 : 300));
        if (!echt) {
            EXPECT_LT(duur, std::chrono::milliseconds(2000));
        }
    }
}

}  // namespace
