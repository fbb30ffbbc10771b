// The replay of a trace's radio side, on a clock of the test's own: each block waits for the
// program's bytes that came before it in the trace and for the same pause, a hang-up comes where
// the line went away, and each opening of the port plays the next trace.
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "SpoorSpeler.h"

namespace {

using Klok = SpoorSpeler::Klok;
using std::chrono::milliseconds;
using Bytes = std::vector<std::uint8_t>;

TGelezenSpoor Spoor(bool ophangen) {
    TGelezenSpoor g;
    const Bytes verzoek(10, 0xF9);
    const Bytes a = {0x01, 0x02};
    const Bytes b = {0x03, 0x04};
    const Bytes c = {0x05, 0x06, 0x07};
    g.spoor.VoegGebeurtenisToe(0, "poort geopend: /dev/ttyUSB0");
    g.spoor.VoegToe(100, TSpoorSoort::Uit, verzoek.data(), verzoek.size());
    g.spoor.VoegToe(5000, TSpoorSoort::In, a.data(), a.size());
    g.spoor.VoegGebeurtenisToe(6000, "bevestiging F8 46 ontvangen");
    g.spoor.VoegToe(9000, TSpoorSoort::In, b.data(), b.size());
    g.spoor.VoegToe(20000, TSpoorSoort::Uit, c.data(), c.size());
    g.spoor.VoegToe(30000, TSpoorSoort::In, c.data(), c.size());
    if (ophangen) g.spoor.VoegGebeurtenisToe(50000, "verbinding verbroken (ophangen)");
    return g;
}

TEST(SpoorSpeler, EachBlockAfterTheProgramsBytesAndThePause) {
    SpoorSpeler s({Spoor(true)});
    const Klok::time_point t0{};
    const auto op = [&](int ms) { return t0 + milliseconds(ms); };
    Bytes uit;
    const struct {
        const char* wat;
        int ontvangen;  // bytes the program sends at this moment (0: none)
        int nu;         // the moment the replay is asked, ms
        Bytes verwacht;
        bool ophangen;
        int volgende;  // when the next step is due, ms; -1: not known yet
    } stappen[] = {
        {"voor het verzoek", 0, 50, {}, false, -1},
        {"een deel van het verzoek", 4, 60, {}, false, -1},
        {"het hele verzoek", 6, 62, {}, false, 66},  // 62 + (5.0 - 0.1) ms, rounded below
        {"te vroeg", 0, 66, {}, false, 66},
        {"het eerste blok", 0, 67, {0x01, 0x02}, false, 70},
        {"het tweede blok, 4 ms na het eerste", 0, 71, {0x03, 0x04}, false, -1},
        {"de programmeur stuurt", 3, 100, {}, false, 110},  // 10 ms after the bytes, as traced
        {"het derde blok", 0, 110, {0x05, 0x06, 0x07}, false, 130},
        {"ophangen", 0, 130, {}, true, -1},
    };
    for (const auto& stap : stappen) {
        SCOPED_TRACE(stap.wat);
        if (stap.ontvangen) s.Ontvangen(static_cast<std::size_t>(stap.ontvangen), op(stap.nu));
        uit.clear();
        EXPECT_EQ(s.Neem(op(stap.nu), uit), stap.ophangen);
        EXPECT_EQ(uit, stap.verwacht);
        const auto volgende = s.Volgende();
        if (stap.volgende < 0) {
            EXPECT_FALSE(volgende.has_value());
        } else {
            ASSERT_TRUE(volgende.has_value());
            EXPECT_EQ(std::chrono::duration_cast<milliseconds>(*volgende - t0).count(),
                      stap.volgende);
        }
    }
}

TEST(SpoorSpeler, EachOpeningPlaysTheNextTrace) {
    SpoorSpeler s({Spoor(false), Spoor(false)});
    const Klok::time_point t0{};
    Bytes uit;
    // A port opened and closed without a byte does not use a trace up.
    s.PoortGesloten();
    EXPECT_EQ(s.Spoor(), 0u);
    for (std::size_t n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const Klok::time_point t = t0 + milliseconds(1000 * n);
        s.Ontvangen(10, t);
        uit.clear();
        EXPECT_FALSE(s.Neem(t + milliseconds(20), uit));
        EXPECT_EQ(uit, (Bytes{0x01, 0x02, 0x03, 0x04}));
        s.PoortGesloten();
        EXPECT_EQ(s.Spoor(), n + 1);
    }
    EXPECT_TRUE(s.Klaar());
    s.Ontvangen(10, t0 + milliseconds(5000));
    uit.clear();
    EXPECT_FALSE(s.Neem(t0 + milliseconds(9000), uit));
    EXPECT_TRUE(uit.empty());
}

}  // namespace
