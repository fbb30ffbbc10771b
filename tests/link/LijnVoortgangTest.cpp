// Where the radio is on a device without an output queue: the line clock (2400 baud, 10 bit
// times a byte: 240 bytes a second) and the echo, each as a short story of writes and replies.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "LijnVoortgang.h"

namespace {

using Klok = TLijnVoortgang::Klok;
using std::chrono::microseconds;

// One byte on the line at 2400 baud.
constexpr microseconds kByte(4167);

struct Stap {
    enum Soort { Schrijf, Terug, Vraag } soort;
    std::int64_t op;                 // microseconds after the start
    std::vector<std::uint8_t> data;  // Schrijf: handed over; Terug: came back
    std::int64_t bijDeRadio;         // Vraag: expected
};

struct Geval {
    const char* naam;
    std::vector<Stap> stappen;
};

TEST(LijnVoortgang, FollowsTheLineClockAndTheEcho) {
    const std::vector<std::uint8_t> tien = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::int64_t b = kByte.count();
    const Geval gevallen[] = {
        {"de klok: byte na byte",
         {{Stap::Schrijf, 0, tien, 0},
          {Stap::Vraag, 0, {}, 0},
          {Stap::Vraag, b + 1, {}, 1},
          {Stap::Vraag, 5 * b + 1, {}, 5},
          {Stap::Vraag, 10 * b + 1, {}, 10},
          {Stap::Vraag, 1000000, {}, 10}}},
        {"een stille lijn wacht niet op de klok",
         {{Stap::Schrijf, 0, {1, 2}, 0},
          {Stap::Schrijf, 1000000, {3, 4, 5}, 0},
          {Stap::Vraag, 1000000, {}, 2},
          {Stap::Vraag, 1000000 + 3 * b + 1, {}, 5}}},
        {"wat nog op de lijn staat schuift aan",
         {{Stap::Schrijf, 0, {1, 2, 3, 4}, 0},
          {Stap::Schrijf, b, {5, 6}, 0},
          {Stap::Vraag, 4 * b + 1, {}, 4},
          {Stap::Vraag, 6 * b + 1, {}, 6}}},
        {"de echo loopt voor op de klok",
         {{Stap::Schrijf, 0, tien, 0},
          {Stap::Terug, 10, {1, 2, 3}, 0},
          {Stap::Vraag, 10, {}, 3},
          {Stap::Terug, 20, {4, 5, 6, 7, 8, 9, 10}, 0},
          {Stap::Vraag, 20, {}, 10}}},
        {"een echo die niet klopt telt vanaf daar niet meer",
         {{Stap::Schrijf, 0, tien, 0},
          {Stap::Terug, 10, {1, 2, 0x55, 4}, 0},
          {Stap::Vraag, 10, {}, 2},
          {Stap::Terug, 20, {5, 6, 7}, 0},
          {Stap::Vraag, 20, {}, 2},
          {Stap::Vraag, 10 * b + 1, {}, 10}}},
        {"meer terug dan geschreven is geen echo",
         {{Stap::Schrijf, 0, {1, 2}, 0},
          {Stap::Terug, 10, {1, 2, 3}, 0},
          {Stap::Schrijf, 20, {3}, 0},
          {Stap::Terug, 30, {3}, 0},
          {Stap::Vraag, 30, {}, 2}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TLijnVoortgang lijn(2400);
        lijn.Begin();
        const Klok::time_point t0 = Klok::now();
        for (const Stap& s : g.stappen) {
            const Klok::time_point op = t0 + microseconds(s.op);
            switch (s.soort) {
                case Stap::Schrijf:
                    lijn.Geschreven(s.data.data(), static_cast<int>(s.data.size()), op);
                    break;
                case Stap::Terug:
                    lijn.Ontvangen(s.data.data(), static_cast<int>(s.data.size()), op);
                    break;
                case Stap::Vraag:
                    EXPECT_EQ(lijn.BijDeRadio(op), s.bijDeRadio) << "at " << s.op << " us";
                    break;
            }
        }
    }
}

// When the clock says the radio holds the first n bytes: the end of byte n on the line.
TEST(LijnVoortgang, TimeOfArrivalByTheClock) {
    TLijnVoortgang lijn(2400);
    lijn.Begin();
    const Klok::time_point t0 = Klok::now();
    const std::vector<std::uint8_t> acht(8, 0xAA);
    lijn.Geschreven(acht.data(), 8, t0);
    lijn.Geschreven(acht.data(), 2, t0 + std::chrono::seconds(1));
    const auto na = [&](std::int64_t n) {
        return std::chrono::duration_cast<microseconds>(lijn.Tijdstip(n) - t0).count();
    };
    EXPECT_NEAR(na(10), 1000000 + 2 * kByte.count(), 2);
    EXPECT_NEAR(na(9), 1000000 + kByte.count(), 2);
    EXPECT_LE(na(8), 1000000);  // arrived before the line went quiet
    // A new transfer starts from nothing.
    lijn.Begin();
    EXPECT_EQ(lijn.Geschreven(), 0);
    EXPECT_EQ(lijn.BijDeRadio(t0), 0);
}

// The echo a radio owes: bytes the line carried after the last byte came back (and its margin)
// while fewer came back than were handed over. An echo short by a byte lost at the very end is
// not owed; one that stopped while the line went on is, from the first byte after it.
TEST(LijnVoortgang, TheEchoOwed) {
    using std::chrono::milliseconds;
    const std::vector<std::uint8_t> bytes(8, 0x55);
    const auto b = kByte.count();
    const struct {
        const char* naam;
        int terug;            // bytes back, 40 ms after the first 8 went out at t0
        bool meer;            // 3 more handed over at t0 + 1 s
        std::int64_t schuld;  // when the first owed byte arrived, us after t0; -1: none
    } gevallen[] = {
        {"alles terug", 8, false, -1},
        {"niets terug, binnen de marge", 0, false, -1},
        {"de laatste echo verloren, binnen de marge", 7, false, -1},
        // The first 8 before the line's quiet second count from its end, the clock's guess.
        {"niets terug", 0, true, 1000000 - 7 * b},
        {"de echo stopte", 8, true, 1000000 + b},
        {"meer terug dan gegeven", 12, true, -1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TLijnVoortgang lijn(2400);
        const Klok::time_point t0 = Klok::now();
        lijn.Begin(t0);
        lijn.Geschreven(bytes.data(), 8, t0);
        std::vector<std::uint8_t> terug(static_cast<std::size_t>(g.terug), 0x55);
        lijn.Ontvangen(terug.data(), g.terug, t0 + milliseconds(40));
        if (g.meer) lijn.Geschreven(bytes.data(), 3, t0 + std::chrono::seconds(1));
        const auto schuld = lijn.EchoSchuld(milliseconds(500));
        if (g.schuld < 0) {
            EXPECT_FALSE(schuld.has_value());
        } else {
            ASSERT_TRUE(schuld.has_value());
            EXPECT_NEAR(std::chrono::duration_cast<microseconds>(*schuld - t0).count(), g.schuld,
                        2);
        }
        EXPECT_EQ(lijn.Terug(), g.terug);
    }
}

}  // namespace
