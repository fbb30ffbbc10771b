// One run with one radio against the radio simulator: the order of its steps, what a failing
// read-back and a stop leave behind, and the ledger rows each ending gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QTimer>

#include "Image.h"
#include "ProgrammeerRun.h"
#include "PtyTestSupport.h"
#include "RadioSim.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using S = TRunStap;
using D = logboek::TDoel;
using U = TOverdrachtUitkomst;

const std::array<std::uint8_t, 4> kPaswoord = {0xD2, 0xD2, 0xD2, 0xD2};
// The requests whole: two bytes alone also turn up among an image's bytes.
const Bytes kProgrammeerKop = {0xF9, 0x07, 0xD2, 0xD2, 0xD2, 0xD2, 0x00, 0x00};
const Bytes kLeesKop = {0xF9, 0x0F, 0xD2, 0xD2, 0xD2, 0xD2, 0x00, 0x00, 0x20, 0x00};

// An 8K radio's image with the simulator's password as its general password.
Bytes Radio(unsigned zaad) {
    std::mt19937 rng(zaad);
    Bytes b(eeprom::ImageBytes(eeprom::ImageKind::K8));
    for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    b[eeprom::kHardwareByte] &= 0xFE;
    std::fill_n(b.begin() + 0xB4, 4, 0xD2);
    return b;
}

// How often `kop` stands in `bytes`.
int Aantal(const Bytes& bytes, const Bytes& kop) {
    int n = 0;
    for (auto i = bytes.begin();
         (i = std::search(i, bytes.end(), kop.begin(), kop.end())) != bytes.end(); ++i) {
        ++n;
    }
    return n;
}

// A ledger row as the run hands it to the recorder.
struct Rij {
    D doel;
    U uitkomst;
    std::optional<std::size_t> verschillen;
    friend bool operator==(const Rij& a, const Rij& b) {
        return a.doel == b.doel && a.uitkomst == b.uitkomst && a.verschillen == b.verschillen;
    }
};

std::ostream& operator<<(std::ostream& o, const Rij& r) {
    o << "{doel " << static_cast<int>(r.doel) << ", uitkomst " << static_cast<int>(r.uitkomst);
    if (r.verschillen) o << ", verschillen " << *r.verschillen;
    return o << "}";
}

class ProgrammeerRun : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        // Short waits for an answer and a short rest: the simulator answers at once.
        TProtocolTijden tijden;
        tijden.antwoordMs = 600;
        tijden.naBevestigingMs = 1500;
        tijden.eindwachtMs = 300;
        ASSERT_TRUE(engine.ZetTijden(tijden));
        run = std::make_unique<TProgrammeerRun>(
            engine, [this](const TOverdrachtResultaat& r, D doel, std::optional<std::size_t> n) {
                rijen.push_back({doel, r.uitkomst, n});
                return logboek::TVastlegging{};
            });
        QObject::connect(run.get(), &TProgrammeerRun::StapGewijzigd, [this](S stap) {
            stappen.push_back(stap);
            if (bijStap) bijStap(stap);
        });
        QObject::connect(run.get(), &TProgrammeerRun::Voortgang, [this](int gedaan, int) {
            if (bijVoortgang) bijVoortgang(gedaan);
        });
        QObject::connect(run.get(), &TProgrammeerRun::OverdrachtKlaar,
                         [this](const TOverdrachtResultaat&, D, const logboek::TVastlegging&,
                                S volgende) { volgenden.push_back(volgende); });
        QObject::connect(run.get(), &TProgrammeerRun::Klaar,
                         [this](const TRunResultaat& r) { resultaat = r; });
    }

    // Runs `opdracht` against the radio on `poort` to its end.
    TRunResultaat Draai(const std::string& poort, TRunOpdracht opdracht) {
        EXPECT_TRUE(engine.ZetPoort(poort));
        resultaat.reset();
        EXPECT_TRUE(run->Start(std::move(opdracht)));
        EXPECT_TRUE(PumpUntil([&] { return resultaat.has_value(); }, 60000))
            << "the run did not end";
        PumpFor(50);
        EXPECT_FALSE(run->Bezig());
        EXPECT_FALSE(engine.Bezig());
        return resultaat.value_or(TRunResultaat{});
    }

    static TRunOpdracht Programmeren(const Bytes& image, bool lezen, bool controleren) {
        TRunOpdracht o;
        o.paswoord = kPaswoord;
        o.lezen = lezen;
        o.programmeren = true;
        o.controleren = controleren;
        o.image = image;
        return o;
    }

    TOverdracht engine;
    std::unique_ptr<TProgrammeerRun> run;
    std::vector<Rij> rijen;
    std::vector<S> stappen;
    std::vector<S> volgenden;  // what each transfer's ending said follows it
    std::function<void(S)> bijStap;
    std::function<void(int)> bijVoortgang;
    std::optional<TRunResultaat> resultaat;
};

// Every step in its order, the rest after each closing bytes included: this simulator ignores a
// request that comes sooner than 200 ms after them, so without the rest the run would fail.
TEST_F(ProgrammeerRun, EveryStepInItsOrder) {
    const Bytes radio = Radio(1);
    Bytes plan = Radio(2);
    RadioSim sim(radio, {"--stil-na-sluiten", "200"});
    ASSERT_TRUE(sim.Klaar());

    const TRunResultaat r = Draai(sim.Poort(), Programmeren(plan, true, true));

    EXPECT_EQ(r.uitkomst, TRunUitkomst::Gecontroleerd) << r.tekst;
    EXPECT_EQ(r.tekst, "geprogrammeerd en gecontroleerd");
    EXPECT_EQ(stappen,
              (std::vector<S>{S::Lezen, S::RustNaLezen, S::Programmeren, S::RustNaProgrammeren,
                              S::Teruglezen, S::Vergelijken, S::Klaar}));
    EXPECT_EQ(rijen, (std::vector<Rij>{{D::Lezen, U::Gelukt, std::nullopt},
                                       {D::Programmeren, U::Gelukt, std::nullopt},
                                       {D::Controleren, U::Gelukt, 0}}));
    EXPECT_EQ(volgenden, (std::vector<S>{S::RustNaLezen, S::RustNaProgrammeren, S::Klaar}));
    ASSERT_TRUE(r.lezing);
    EXPECT_EQ(r.lezing->image, radio) << "the first read is not what the radio held";
    const auto geprogrammeerd = sim.Geprogrammeerd();
    ASSERT_TRUE(geprogrammeerd);
    EXPECT_EQ(*geprogrammeerd, plan);
    EXPECT_FALSE(r.oorzaak);
}

// A read run, and the steps left out when programming asks for neither a first read nor a
// read-back.
TEST_F(ProgrammeerRun, OnlyTheStepsAsked) {
    const Bytes radio = Radio(3);
    RadioSim sim(radio, {});
    ASSERT_TRUE(sim.Klaar());

    TRunOpdracht lees;
    lees.paswoord = kPaswoord;
    lees.lezen = true;
    TRunResultaat r = Draai(sim.Poort(), lees);
    EXPECT_EQ(r.uitkomst, TRunUitkomst::Gelezen) << r.tekst;
    ASSERT_TRUE(r.lezing);
    EXPECT_EQ(r.lezing->image, radio);
    EXPECT_EQ(stappen, (std::vector<S>{S::Lezen, S::Klaar}));
    EXPECT_EQ(rijen, (std::vector<Rij>{{D::Lezen, U::Gelukt, std::nullopt}}));

    stappen.clear();
    rijen.clear();
    r = Draai(sim.Poort(), Programmeren(Radio(4), false, false));
    EXPECT_EQ(r.uitkomst, TRunUitkomst::Geprogrammeerd) << r.tekst;
    EXPECT_EQ(stappen, (std::vector<S>{S::Programmeren, S::Klaar}));
    EXPECT_EQ(rijen, (std::vector<Rij>{{D::Programmeren, U::Gelukt, std::nullopt}}));

    // Asked nothing: no run.
    EXPECT_FALSE(run->Start(TRunOpdracht{}));
    EXPECT_FALSE(run->Bezig());
}

// Programming asked right after a read of its own (the fleet merges between the two): the run
// rests first, so a radio that ignores requests just after the closing bytes hears it.
TEST_F(ProgrammeerRun, ProgrammingRightAfterAReadRestsFirstWhenAsked) {
    const Bytes radio = Radio(21);
    const Bytes plan = Radio(22);
    RadioSim sim(radio, {"--stil-na-sluiten", "200"});
    ASSERT_TRUE(sim.Klaar());
    TRunOpdracht lees;
    lees.paswoord = kPaswoord;
    lees.lezen = true;
    ASSERT_EQ(Draai(sim.Poort(), lees).uitkomst, TRunUitkomst::Gelezen);

    stappen.clear();
    rijen.clear();
    TRunOpdracht programmeren = Programmeren(plan, false, false);
    programmeren.eerstRusten = true;
    const TRunResultaat r = Draai(sim.Poort(), programmeren);
    EXPECT_EQ(r.uitkomst, TRunUitkomst::Geprogrammeerd) << r.tekst;
    EXPECT_EQ(stappen, (std::vector<S>{S::RustNaLezen, S::Programmeren, S::Klaar}));
    EXPECT_EQ(rijen, (std::vector<Rij>{{D::Programmeren, U::Gelukt, std::nullopt}}));
    const auto geprogrammeerd = sim.Geprogrammeerd();
    ASSERT_TRUE(geprogrammeerd);
    EXPECT_EQ(*geprogrammeerd, plan);
}

// A read-back that fails or differs: the kind, the text, the steps and the rows, the same rows
// whichever program drives the run.
TEST_F(ProgrammeerRun, AFailingReadBack) {
    Bytes anderPaswoord = Radio(6);
    std::fill_n(anderPaswoord.begin() + 0xB4, 4, 0x11);
    const struct {
        const char* naam;
        std::vector<std::string> sim;
        Bytes plan;
        TRunUitkomst uitkomst;
        std::string tekst;
        std::vector<S> stappen;  // after RustNaProgrammeren
        std::vector<Rij> rijen;  // after programming's
        std::size_t verschillen;
    } gevallen[] = {
        {"een dode cel",
         {"--dode-cel", "300"},
         Radio(5),
         TRunUitkomst::Verschilt,
         "verschilt na programmeren: 1 adres",
         {S::Teruglezen, S::Vergelijken, S::Klaar},
         {{D::Controleren, U::Gelukt, 1}},
         1},
        {"geen antwoord",
         {"--geen-antwoord"},
         Radio(5),
         TRunUitkomst::NietGecontroleerd,
         "geprogrammeerd, maar teruglezen mislukt: geen antwoord",
         {S::Teruglezen, S::Klaar},
         {{D::Controleren, U::GeenAntwoord, std::nullopt}},
         0},
        {"afgebroken antwoord",
         {"--stop-na", "100"},
         Radio(5),
         TRunUitkomst::NietGecontroleerd,
         "geprogrammeerd, maar teruglezen mislukt: onvolledig antwoord: 112 van 8204 bytes",
         {S::Teruglezen, S::Klaar},
         {{D::Controleren, U::Onvolledig, std::nullopt}},
         0},
        // The radio keeps answering to the password it had: a row for the unanswered read with
        // the new one, then the read with the old one.
        {"nieuw paswoord niet aangenomen",
         {},
         anderPaswoord,
         TRunUitkomst::Gecontroleerd,
         "geprogrammeerd en gecontroleerd (teruggelezen met het oude paswoord: de radio "
         "antwoordt niet op het nieuwe)",
         {S::Teruglezen, S::TeruglezenOud, S::Vergelijken, S::Klaar},
         {{D::Controleren, U::GeenAntwoord, std::nullopt}, {D::Controleren, U::Gelukt, 0}},
         0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        RadioSim sim(Radio(7), g.sim);
        ASSERT_TRUE(sim.Klaar());
        stappen.clear();
        rijen.clear();
        volgenden.clear();
        const TRunResultaat r = Draai(sim.Poort(), Programmeren(g.plan, false, true));
        EXPECT_EQ(r.uitkomst, g.uitkomst);
        EXPECT_EQ(r.tekst, g.tekst);
        std::vector<S> verwacht = {S::Programmeren, S::RustNaProgrammeren};
        verwacht.insert(verwacht.end(), g.stappen.begin(), g.stappen.end());
        EXPECT_EQ(stappen, verwacht);
        std::vector<Rij> rijVerwacht = {{D::Programmeren, U::Gelukt, std::nullopt}};
        rijVerwacht.insert(rijVerwacht.end(), g.rijen.begin(), g.rijen.end());
        EXPECT_EQ(rijen, rijVerwacht);
        // Only the unanswered read with the new password is followed by another transfer.
        std::vector<S> volgend = {S::RustNaProgrammeren};
        if (g.rijen.size() == 2) volgend.push_back(S::TeruglezenOud);
        volgend.push_back(S::Klaar);
        EXPECT_EQ(volgenden, volgend);
        EXPECT_EQ(r.verschillen.size(), g.verschillen);
        // A failed read-back names its transfer as the cause.
        EXPECT_EQ(r.oorzaak.has_value(), g.uitkomst == TRunUitkomst::NietGecontroleerd);
    }
}

// A failing first read or programming ends the run there, recorded; nothing follows it.
TEST_F(ProgrammeerRun, AFailureBeforeTheReadBackEndsTheRun) {
    const struct {
        const char* naam;
        std::vector<std::string> sim;
        bool lezen;
        TRunUitkomst uitkomst;
        std::string tekst;
        std::vector<Rij> rijen;
        int programmeerKoppen;  // programming headers on the line
    } gevallen[] = {
        {"eerste lezing zonder antwoord",
         {"--geen-antwoord"},
         true,
         TRunUitkomst::NietGeprogrammeerd,
         "niet geprogrammeerd: geen antwoord",
         {{D::Lezen, U::GeenAntwoord, std::nullopt}},
         0},
        {"echo stopt",
         {"--echo-stop-na", "500"},
         false,
         TRunUitkomst::Mislukt,
         "de echo stopte tijdens programmeren na ",
         {{D::Programmeren, U::Onvolledig, std::nullopt}},
         1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        RadioSim sim(Radio(8), g.sim);
        ASSERT_TRUE(sim.Klaar());
        rijen.clear();
        const TRunResultaat r = Draai(sim.Poort(), Programmeren(Radio(9), g.lezen, true));
        EXPECT_EQ(r.uitkomst, g.uitkomst);
        EXPECT_EQ(r.tekst.rfind(g.tekst, 0), 0u) << r.tekst;
        EXPECT_EQ(rijen, g.rijen);
        ASSERT_TRUE(r.oorzaak);
        EXPECT_EQ(r.oorzaak->uitkomst, g.rijen.back().uitkomst);
        EXPECT_FALSE(r.oorzaak->oorzaak.empty()) << "no Dutch cause";
        EXPECT_EQ(Aantal(sim.Ontvangen(), kProgrammeerKop), g.programmeerKoppen);
    }
}

// A stop in each part of the run ends it cleanly: what was under way gets its closing bytes and
// its row, nothing further goes on the line, and the text says what the radio holds.
TEST_F(ProgrammeerRun, AStopMidRun) {
    const struct {
        const char* naam;
        S stap;       // the stop comes in this step (in programming: after 200 addresses)
        bool uitLus;  // from the event loop rather than from inside the step's own signal
        TRunUitkomst uitkomst;
        std::string tekst;  // its start
        std::vector<Rij> rijen;
        int programmeerKoppen;
        int leesKoppen;
    } gevallen[] = {
        {"tijdens de rust na de eerste lezing",
         S::RustNaLezen,
         true,
         TRunUitkomst::Afgebroken,
         "onderbroken voor het programmeren: niets verstuurd",
         {{D::Lezen, U::Gelukt, std::nullopt}},
         0,
         1},
        {"tijdens het programmeren",
         S::Programmeren,
         false,
         TRunUitkomst::Afgebroken,
         "onderbroken tijdens programmeren na ",
         {{D::Lezen, U::Gelukt, std::nullopt}, {D::Programmeren, U::Afgebroken, std::nullopt}},
         1,
         1},
        {"tijdens de rust na het programmeren",
         S::RustNaProgrammeren,
         true,
         TRunUitkomst::Afgebroken,
         "geprogrammeerd, niet gecontroleerd: onderbroken",
         {{D::Lezen, U::Gelukt, std::nullopt}, {D::Programmeren, U::Gelukt, std::nullopt}},
         1,
         1},
        {"zodra het teruglezen begint",
         S::Teruglezen,
         false,
         TRunUitkomst::Afgebroken,
         "geprogrammeerd, niet gecontroleerd: onderbroken",
         {{D::Lezen, U::Gelukt, std::nullopt}, {D::Programmeren, U::Gelukt, std::nullopt}},
         1,
         1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        RadioSim sim(Radio(10), {});
        ASSERT_TRUE(sim.Klaar());
        rijen.clear();
        stappen.clear();
        bijStap = [&](S stap) {
            if (stap != g.stap || stap == S::Programmeren) return;
            if (g.uitLus) {
                QTimer::singleShot(0, run.get(), [&] { run->Stop(); });
            } else {
                run->Stop();
            }
        };
        bijVoortgang = [&](int gedaan) {
            if (g.stap == S::Programmeren && run->Huidig() == S::Programmeren && gedaan == 200) {
                run->Stop();
            }
        };
        const TRunResultaat r = Draai(sim.Poort(), Programmeren(Radio(11), true, true));
        bijStap = nullptr;
        bijVoortgang = nullptr;
        EXPECT_EQ(r.uitkomst, g.uitkomst);
        EXPECT_EQ(r.tekst.rfind(g.tekst, 0), 0u) << r.tekst;
        EXPECT_EQ(rijen, g.rijen);
        EXPECT_EQ(stappen.back(), S::Klaar);
        PumpFor(100);
        const Bytes ontvangen = sim.Ontvangen();
        EXPECT_EQ(Aantal(ontvangen, kProgrammeerKop), g.programmeerKoppen);
        EXPECT_EQ(Aantal(ontvangen, kLeesKop), g.leesKoppen) << "a read after the stop";
        // Whatever was under way ended with its closing bytes.
        const Bytes slot =
            g.programmeerKoppen ? Bytes{0xF9, 0x27, 0xFF, 0x0D} : Bytes{0xF9, 0x27, 0xFF};
        ASSERT_GE(ontvangen.size(), slot.size());
        EXPECT_TRUE(std::equal(slot.begin(), slot.end(), ontvangen.end() - slot.size()))
            << "the line does not end with the closing bytes";
    }
}

// The owner's engine busy with a transfer of its own: the run's transfer never begins, gets no
// row, and the run says why; the other transfer goes on.
TEST_F(ProgrammeerRun, AnEngineThatIsBusyRefusesTheRunsTransfer) {
    RadioSim sim(Radio(12), {"--geen-antwoord"});
    ASSERT_TRUE(sim.Klaar());
    ASSERT_TRUE(engine.ZetPoort(sim.Poort()));
    ASSERT_TRUE(engine.Lees(TOverdracht::kGrootte8K, kPaswoord).Begonnen());
    resultaat.reset();
    ASSERT_TRUE(run->Start(Programmeren(Radio(13), false, true)));
    ASSERT_TRUE(resultaat);
    EXPECT_EQ(resultaat->uitkomst, TRunUitkomst::Mislukt);
    EXPECT_EQ(resultaat->tekst, "niet geprogrammeerd: poortfout: programmeren kon niet beginnen");
    ASSERT_TRUE(resultaat->oorzaak);
    EXPECT_EQ(resultaat->oorzaak->oorzaak,
              "programmeren kon niet beginnen: er loopt al een overdracht.");
    EXPECT_TRUE(rijen.empty()) << "a transfer that never began was recorded";
    EXPECT_TRUE(engine.LeesModus()) << "the engine's own transfer was touched";
    engine.Annuleer();
    EXPECT_TRUE(rijen.empty()) << "the run took the engine's other transfer for its own";
}

}  // namespace
