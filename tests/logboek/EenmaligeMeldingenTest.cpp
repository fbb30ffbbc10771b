// The owner's memory of the warnings it was told: once per cause, again after the cause changed
// or after the part went well in between, each kind on its own.
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "EenmaligeMeldingen.h"

namespace {

using logboek::TEenmaligeMeldingen;
using logboek::TMeldingSoort;

TEST(EenmaligeMeldingen, OncePerCauseAgainAfterAChangeOrASuccess) {
    // One owner's day: each step a failure with its cause (told or not), or a success.
    const struct {
        const char* wat;
        TMeldingSoort soort;
        const char* oorzaak;  // nullptr: the part went well
        bool verteld;
    } stappen[] = {
        {"eerste fout", TMeldingSoort::Backup, "map: No space left on device", true},
        {"dezelfde fout", TMeldingSoort::Backup, "map: No space left on device", false},
        {"en nog eens", TMeldingSoort::Backup, "map: No space left on device", false},
        {"een andere soort zegt het zelf", TMeldingSoort::Logboek,
         "database disk image is malformed", true},
        {"een andere oorzaak", TMeldingSoort::Backup, "map: Read-only file system", true},
        {"die ook maar eens", TMeldingSoort::Backup, "map: Read-only file system", false},
        {"de eerste oorzaak keert terug", TMeldingSoort::Backup, "map: No space left on device",
         true},
        {"het lukt weer", TMeldingSoort::Backup, nullptr, false},
        {"dezelfde fout na het lukken", TMeldingSoort::Backup, "map: No space left on device",
         true},
        {"de andere soort is niet vergeten", TMeldingSoort::Logboek,
         "database disk image is malformed", false},
        {"een lege oorzaak is ook een oorzaak", TMeldingSoort::Spoor, "", true},
        {"en wordt ook maar eens verteld", TMeldingSoort::Spoor, "", false},
    };
    TEenmaligeMeldingen m;
    for (const auto& s : stappen) {
        SCOPED_TRACE(s.wat);
        if (s.oorzaak == nullptr) {
            m.Gelukt(s.soort);
        } else {
            EXPECT_EQ(m.Vertel(s.soort, s.oorzaak), s.verteld);
        }
    }
    m.Vergeet();
    EXPECT_TRUE(m.Vertel(TMeldingSoort::Logboek, "database disk image is malformed"));
}

TEST(EenmaligeMeldingen, EachOwnerIsToldItself) {
    TEenmaligeMeldingen venster;
    TEenmaligeMeldingen opdracht;
    EXPECT_TRUE(venster.Vertel(TMeldingSoort::Gedeeld, "connection refused"));
    EXPECT_TRUE(opdracht.Vertel(TMeldingSoort::Gedeeld, "connection refused"));
    EXPECT_FALSE(venster.Vertel(TMeldingSoort::Gedeeld, "connection refused"));
    // A success one owner saw says nothing to the other.
    opdracht.Gelukt(TMeldingSoort::Gedeeld);
    EXPECT_FALSE(venster.Vertel(TMeldingSoort::Gedeeld, "connection refused"));
    EXPECT_TRUE(opdracht.Vertel(TMeldingSoort::Gedeeld, "connection refused"));
}

TEST(EenmaligeMeldingen, AFleetsThreadsTellTheirRunOnce) {
    TEenmaligeMeldingen run;
    std::vector<int> verteld(16, 0);
    std::vector<std::thread> radios;
    for (std::size_t i = 0; i < verteld.size(); ++i) {
        radios.emplace_back([&run, &verteld, i] {
            for (int keer = 0; keer < 100; ++keer) {
                if (run.Vertel(TMeldingSoort::Bezet, "database is locked")) ++verteld[i];
            }
        });
    }
    for (std::thread& t : radios) t.join();
    int samen = 0;
    for (const int v : verteld) samen += v;
    EXPECT_EQ(samen, 1);
}

}  // namespace
