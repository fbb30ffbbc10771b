// The traces of korvain9-cli's transfers against the radio simulator: one per transfer in the
// traces' folder (and in --spoor's file), holding exactly the bytes that went over the line as
// the simulator logged them, with the events of each ending; and a trace replayed by the
// simulator ends the same way.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BestandInhoud.h"
#include "CliProces.h"
#include "RadioSim.h"
#include "SpoorTekst.h"
#include "TijdelijkeMap.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes Patroon(std::size_t n, unsigned zaad) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>((i * 131 + zaad) >> 1);
    return b;
}

// All bytes of one direction of a trace, in order.
Bytes Stroom(const TSpoor& s, TSpoorSoort soort) {
    Bytes b;
    for (const TSpoorRegel& r : s.Regels()) {
        if (r.soort == soort) {
            b.insert(b.end(), s.Bytes().begin() + r.begin, s.Bytes().begin() + r.begin + r.lengte);
        }
    }
    return b;
}

// The bytes the program received before it sent the closing bytes, and those after: the
// radio's echo of the closing bytes may or may not arrive before the port is closed.
std::pair<Bytes, Bytes> OntvangenVoorEnNaSluiten(const TSpoor& s) {
    std::pair<Bytes, Bytes> uit;
    Bytes* naar = &uit.first;
    for (const TSpoorRegel& r : s.Regels()) {
        if (r.soort == TSpoorSoort::Gebeurtenis && s.Tekst(r) == "afsluitbytes") naar = &uit.second;
        if (r.soort == TSpoorSoort::In) {
            naar->insert(naar->end(), s.Bytes().begin() + r.begin,
                         s.Bytes().begin() + r.begin + r.lengte);
        }
    }
    return uit;
}

std::vector<std::string> Gebeurtenissen(const TSpoor& s) {
    std::vector<std::string> uit;
    for (const TSpoorRegel& r : s.Regels()) {
        if (r.soort == TSpoorSoort::Gebeurtenis) {
            const std::string& t = s.Tekst(r);
            uit.push_back(t.rfind("poort geopend: ", 0) == 0 ? "poort geopend" : t);
        }
    }
    return uit;
}

class SpoorCli : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(basis / "werk"); }

    // The program's environment: its own folders, and with korteTijden shorter protocol times
    // (the traces of the other tests show the protocol's own).
    std::vector<std::string> Omgeving() const {
        std::vector<std::string> zet{"XDG_DATA_HOME=" + (basis / "data").string(),
                                     "XDG_STATE_HOME=" + (basis / "toestand").string()};
        if (korteTijden) zet.emplace_back(kKorteProtocolTijden);
        return zet;
    }
    CliUitkomst Draai(const std::vector<std::string>& args) {
        return LopendeCli(args, (basis / "werk").string(), std::string(), Omgeving()).Wacht();
    }
    std::vector<fs::path> Sporen() const {
        std::vector<fs::path> uit;
        const fs::path map = basis / "toestand" / "korvain9" / "sporen";
        if (!fs::exists(map)) return uit;
        for (const auto& e : fs::directory_iterator(map)) uit.push_back(e.path());
        std::sort(uit.begin(), uit.end());
        return uit;
    }
    std::vector<TGelezenSpoor> LeesSpoor(const fs::path& pad) const {
        std::vector<TGelezenSpoor> s;
        std::string fout;
        EXPECT_TRUE(LeesSporen(BestandInhoud(pad), s, fout)) << fout;
        return s;
    }

    TijdelijkeMap tijdelijk{"korvain9-spoor-cli"};
    const fs::path basis = tijdelijk.Pad();
    bool korteTijden = false;
};

TEST_F(SpoorCli, ATraceHoldsExactlyTheBytesOfTheLine) {
    const Bytes radio = Patroon(2048, 3);
    RadioSim sim(radio, {});
    ASSERT_TRUE(sim.Klaar());
    const fs::path spoor = basis / "spoor.txt";
    const CliUitkomst u = Draai({"lees", "-o", "radio.bin", "--grootte", "2k", "--poort",
                                 sim.Poort(), "--spoor", spoor.string()});
    ASSERT_EQ(u.code, 0) << u.fout;
    const std::vector<fs::path> sporen = Sporen();
    ASSERT_EQ(sporen.size(), 1u);
    EXPECT_EQ(BestandInhoud(sporen[0]), BestandInhoud(spoor));
    const std::vector<TGelezenSpoor> s = LeesSpoor(spoor);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].kop.Waarde("uitkomst"), "gelukt");
    EXPECT_EQ(s[0].kop.Waarde("bytes"), "2060");
    EXPECT_EQ(s[0].kop.Waarde("apparaat"), sim.Poort());

    // What the program sent is what the radio received.
    const Bytes uit = Stroom(s[0].spoor, TSpoorSoort::Uit);
    EXPECT_TRUE(sim.WachtOpOntvangen(uit.size(), std::chrono::seconds(10)));
    EXPECT_TRUE(uit == sim.Ontvangen());
    // What it received is what the radio sent: the reply, and the echo of the closing bytes as
    // far as it came before the port closed.
    const Bytes in = Stroom(s[0].spoor, TSpoorSoort::In);
    const Bytes verzonden = sim.Verzonden();
    ASSERT_GE(verzonden.size(), in.size());
    EXPECT_TRUE(std::equal(in.begin(), in.end(), verzonden.begin()));
    EXPECT_LE(verzonden.size() - in.size(), 3u);
    EXPECT_GE(in.size(), 2060u);
    EXPECT_EQ(Gebeurtenissen(s[0].spoor),
              (std::vector<std::string>{"poort geopend", "bevestiging F8 46 ontvangen",
                                        "laatste byte op komst: eindwacht 1000 ms", "afsluitbytes",
                                        "poort gesloten"}));
}

// programmeer --controleer is two transfers: two traces, both in --spoor's file.
TEST_F(SpoorCli, OneTracePerTransfer) {
    // The plan keeps the radio's password, so the read-back asks once.
    Bytes plan = Patroon(2048, 9);
    std::fill(plan.begin() + 0xB4, plan.begin() + 0xB8, 0xD2);
    {
        std::ofstream f(basis / "werk" / "plan.bin", std::ios::binary);
        f.write(reinterpret_cast<const char*>(plan.data()),
                static_cast<std::streamsize>(plan.size()));
    }
    RadioSim sim(Patroon(2048, 1), {"--paswoord", "D2D2D2D2"});
    ASSERT_TRUE(sim.Klaar());
    const fs::path spoor = basis / "spoor.txt";
    const CliUitkomst u = Draai({"programmeer", "plan.bin", "--controleer", "--paswoord",
                                 "D2D2D2D2", "--poort", sim.Poort(), "--spoor", spoor.string()});
    ASSERT_EQ(u.code, 0) << u.fout;
    const std::vector<fs::path> sporen = Sporen();
    ASSERT_EQ(sporen.size(), 2u);
    const std::vector<TGelezenSpoor> s = LeesSpoor(spoor);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].kop.Waarde("richting"), "programmeren");
    EXPECT_EQ(s[1].kop.Waarde("richting"), "lezen");
    EXPECT_EQ(BestandInhoud(spoor), BestandInhoud(sporen[0]) + BestandInhoud(sporen[1]));
    Bytes uit = Stroom(s[0].spoor, TSpoorSoort::Uit);
    const Bytes uit2 = Stroom(s[1].spoor, TSpoorSoort::Uit);
    EXPECT_EQ(uit.size(), 8u + 3u * 2047u + 1u + 4u);
    uit.insert(uit.end(), uit2.begin(), uit2.end());
    EXPECT_TRUE(sim.WachtOpOntvangen(uit.size(), std::chrono::seconds(10)));
    EXPECT_TRUE(uit == sim.Ontvangen());
}

TEST_F(SpoorCli, EachEndingIsInItsTrace) {
    const struct {
        const char* naam;
        std::vector<std::string> sim;
        bool zonderPoort;
        const char* uitkomst;
        std::vector<std::string> gebeurtenissen;
    } gevallen[] = {
        {"geen antwoord",
         {"--geen-antwoord"},
         false,
         "geen antwoord",
         {"poort geopend", "time-out: geen bevestiging binnen 2000 ms", "afsluitbytes",
          "poort gesloten"}},
        {"verkeerd antwoord",
         {"--ack-omgewisseld"},
         false,
         "verkeerd antwoord",
         {"poort geopend", "time-out: geen bevestiging binnen 2000 ms", "afsluitbytes",
          "poort gesloten"}},
        {"geen apparaat", {}, true, "poortfout", {"poort openen mislukt: Can't open device COM0"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        RadioSim sim(Patroon(2048, 5), g.sim);
        ASSERT_TRUE(sim.Klaar());
        const fs::path spoor = basis / (std::string(g.naam) + ".txt");
        const std::string poort = g.zonderPoort ? (basis / "weg").string() : sim.Poort();
        const CliUitkomst u = Draai({"lees", "-o", "radio.bin", "--grootte", "2k", "--poort", poort,
                                     "--spoor", spoor.string()});
        EXPECT_EQ(u.code, 3) << u.fout;
        const std::vector<TGelezenSpoor> s = LeesSpoor(spoor);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].kop.Waarde("uitkomst"), g.uitkomst);
        EXPECT_EQ(s[0].kop.Waarde("oorzaak").empty(), false);
        std::vector<std::string> gebeurtenissen = Gebeurtenissen(s[0].spoor);
        if (g.zonderPoort) {
            // The port's own text of the failure follows the words; only these matter here.
            ASSERT_EQ(gebeurtenissen.size(), 1u);
            EXPECT_EQ(gebeurtenissen[0].rfind("poort openen mislukt: ", 0), 0u);
        } else {
            EXPECT_EQ(gebeurtenissen, g.gebeurtenissen);
        }
    }
    EXPECT_EQ(Sporen().size(), std::size(gevallen));
}

// A user's session, replayed by the simulator from its trace, ends the same way.
TEST_F(SpoorCli, AReplayedTraceEndsTheSameWay) {
    const struct {
        const char* naam;
        std::vector<std::string> sim;
        bool getimed;
        bool uittrekken;  // the simulator goes away in the middle of the reply
        int code;
        const char* uitkomst;
    } gevallen[] = {
        {"gelukt", {}, false, false, 0, "gelukt"},
        {"geen antwoord", {"--geen-antwoord"}, false, false, 3, "geen antwoord"},
        {"verkeerd antwoord", {"--ack-omgewisseld"}, false, false, 3, "verkeerd antwoord"},
        {"verbroken", {}, true, true, 3, "verbroken"},
    };
    // What is compared is the bytes and the outcome, not the times.
    korteTijden = true;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const fs::path opname = basis / (std::string(g.naam) + "-opname.txt");
        const fs::path herhaling = basis / (std::string(g.naam) + "-herhaling.txt");
        CliUitkomst eerste;
        {
            RadioSim sim(Patroon(2048, 7), g.sim, g.getimed);
            ASSERT_TRUE(sim.Klaar());
            LopendeCli cli({"lees", "-o", "opname.bin", "--grootte", "2k", "--poort", sim.Poort(),
                            "--spoor", opname.string()},
                           (basis / "werk").string(), std::string(), Omgeving());
            if (g.uittrekken) {
                // Pulled out once a good part of the reply has come.
                const auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (sim.Verzonden().size() < 200 && std::chrono::steady_clock::now() < tot) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                sim.Stop();
            }
            eerste = cli.Wacht();
        }
        ASSERT_EQ(eerste.code, g.code) << eerste.fout;
        const std::vector<TGelezenSpoor> a = LeesSpoor(opname);
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(a[0].kop.Waarde("uitkomst"), g.uitkomst);

        RadioSim speler(Bytes(2048, 0), {"--speel", opname.string()});
        ASSERT_TRUE(speler.Klaar());
        const CliUitkomst tweede =
            Draai({"lees", "-o", "herhaling.bin", "--grootte", "2k", "--poort", speler.Poort(),
                   "--spoor", herhaling.string()});
        EXPECT_EQ(tweede.code, eerste.code) << tweede.fout;
        const std::vector<TGelezenSpoor> b = LeesSpoor(herhaling);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0].kop.Waarde("uitkomst"), a[0].kop.Waarde("uitkomst"));
        // The program received the same bytes (a hang-up may take the last ones with it).
        const Bytes inA = Stroom(a[0].spoor, TSpoorSoort::In);
        const Bytes inB = Stroom(b[0].spoor, TSpoorSoort::In);
        if (g.uittrekken) {
            EXPECT_LE(inB.size(), inA.size());
            EXPECT_TRUE(std::equal(inB.begin(), inB.end(), inA.begin()));
        } else {
            // The same up to the closing bytes; after them at most the echo the recording had.
            const auto [voorA, naA] = OntvangenVoorEnNaSluiten(a[0].spoor);
            const auto [voorB, naB] = OntvangenVoorEnNaSluiten(b[0].spoor);
            EXPECT_TRUE(voorA == voorB);
            EXPECT_LE(naB.size(), naA.size());
            EXPECT_TRUE(std::equal(naB.begin(), naB.end(), naA.begin()));
            EXPECT_EQ(b[0].kop.Waarde("bytes"), a[0].kop.Waarde("bytes"));
        }
        if (g.code == 0) {
            EXPECT_EQ(BestandInhoud(basis / "werk" / "herhaling.bin"),
                      BestandInhoud(basis / "werk" / "opname.bin"));
        }
    }
}

}  // namespace
