// Where the ledger lives: the connection URI as libpq has it, the choice between the
// environment, the configuration file and the local file, a configuration file that holds a
// password and is readable by others, and the password kept out of every message.
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Logboek.h"
#include "LogboekKeuze.h"
#include "LogboekTestSteun.h"
#include "NaOverdracht.h"
#include "TijdelijkeMap.h"

namespace {

using logboek::TLogboekAdres;
using logboek::TLogboekKeuze;

// Sets environment variables for one test and puts the old values back afterwards.
class Omgeving {
public:
    void Zet(const std::string& naam, const std::optional<std::string>& waarde) {
        if (!oud_.count(naam)) {
            const char* was = std::getenv(naam.c_str());
            oud_[naam] = was ? std::optional<std::string>(was) : std::nullopt;
        }
        if (waarde) {
            ::setenv(naam.c_str(), waarde->c_str(), 1);
        } else {
            ::unsetenv(naam.c_str());
        }
    }
    ~Omgeving() {
        for (const auto& [naam, waarde] : oud_) {
            if (waarde) {
                ::setenv(naam.c_str(), waarde->c_str(), 1);
            } else {
                ::unsetenv(naam.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> oud_;
};

TEST(LogboekAdres, AConnectionUriIsReadAsLibpqHasIt) {
    const struct {
        const char* uri;
        const char* host;
        int poort;
        const char* database;
        const char* gebruiker;
        const char* paswoord;
        std::vector<std::pair<std::string, std::string>> parameters;
        const char* tekst;
    } gevallen[] = {
        {"postgresql://bank:geheim@server.werkplaats:5433/korvain9",
         "server.werkplaats",
         5433,
         "korvain9",
         "bank",
         "geheim",
         {},
         "postgresql://bank@server.werkplaats:5433/korvain9"},
        {"postgres://server/korvain9",
         "server",
         0,
         "korvain9",
         "",
         "",
         {},
         "postgresql://server/korvain9"},
        {"postgresql://bank@10.0.0.5/korvain9?sslmode=require&connect_timeout=2",
         "10.0.0.5",
         0,
         "korvain9",
         "bank",
         "",
         {{"sslmode", "require"}, {"connect_timeout", "2"}},
         "postgresql://bank@10.0.0.5/korvain9?sslmode=require&connect_timeout=2"},
        {"postgresql://bank:p%40s%3As%2Fw@server/db",
         "server",
         0,
         "db",
         "bank",
         "p@s:s/w",
         {},
         "postgresql://bank@server/db"},
        {"postgresql://bank@server/db?password=geheim&sslmode=disable",
         "server",
         0,
         "db",
         "bank",
         "geheim",
         {{"sslmode", "disable"}},
         "postgresql://bank@server/db?sslmode=disable"},
        {"  postgresql://server/db  ", "server", 0, "db", "", "", {}, "postgresql://server/db"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.uri);
        std::string fout;
        const std::optional<TLogboekAdres> a = TLogboekAdres::UitUri(g.uri, fout);
        ASSERT_TRUE(a) << fout;
        EXPECT_EQ(a->soort(), TLogboekAdres::Soort::PostgreSQL);
        EXPECT_EQ(a->Host(), g.host);
        EXPECT_EQ(a->Poort(), g.poort);
        EXPECT_EQ(a->Database(), g.database);
        EXPECT_EQ(a->Gebruiker(), g.gebruiker);
        EXPECT_EQ(a->Paswoord(), g.paswoord);
        EXPECT_EQ(a->Parameters(), g.parameters);
        EXPECT_EQ(a->Tekst(), g.tekst);
    }
}

TEST(LogboekAdres, WhatIsNoConnectionUriIsRefusedWithoutQuotingIt) {
    for (const char* uri :
         {"mysql://bank:geheim1@server/db", "server/db", "geheim1",
          "postgresql://bank:geheim1@server/a/b", "postgresql://bank:geheim1@[::1/db"}) {
        SCOPED_TRACE(uri);
        std::string fout;
        EXPECT_FALSE(TLogboekAdres::UitUri(uri, fout));
        EXPECT_FALSE(fout.empty());
        EXPECT_EQ(fout.find("geheim1"), std::string::npos) << fout;
    }
}

class Keuze : public ::testing::Test {
protected:
    void SetUp() override {
        omgeving.Zet("XDG_DATA_HOME", map + "/data");
        omgeving.Zet("XDG_CONFIG_HOME", map + "/config");
        omgeving.Zet("KORVAIN9_LOGBOEK", std::nullopt);
    }

    std::string Configuratie(const std::string& inhoud, mode_t modus) {
        const std::string pad = map + "/config/korvain9/korvain9.conf";
        ::mkdir((map + "/config").c_str(), 0700);
        ::mkdir((map + "/config/korvain9").c_str(), 0700);
        std::ofstream(pad) << inhoud;
        ::chmod(pad.c_str(), modus);
        return pad;
    }

    TijdelijkeMap tijdelijk{"korvain9-logboek"};
    const std::string map = tijdelijk.Pad().string();
    Omgeving omgeving;
};

TEST_F(Keuze, TheLocalFileUnlessTheEnvironmentOrTheConfigurationNamesASharedLedger) {
    const std::string uri = "postgresql://bank@server/korvain9";
    const struct {
        const char* naam;
        std::optional<std::string> omgeving;  // KORVAIN9_LOGBOEK
        std::optional<std::string> bestand;   // the configuration file's text
        std::string gedeeld;                  // the shared ledger's text; empty: none
        bool bronIsBestand;
    } gevallen[] = {
        {"niets", std::nullopt, std::nullopt, "", false},
        {"omgeving", uri, std::nullopt, uri, false},
        {"bestand", std::nullopt, "logboek = " + uri + "\n", uri, true},
        {"bestand met secties, commentaar en aanhalingstekens", std::nullopt,
         "# werkplaats\n[algemeen]\n; oud: logboek = postgresql://oud/x\nlogboek=\"" + uri +
             "\"\nanders = 1\n",
         uri, true},
        {"omgeving gaat voor", "postgresql://ander/db", "logboek = " + uri + "\n",
         "postgresql://ander/db", false},
        {"lege omgeving: geen gedeeld logboek", std::string(), "logboek = " + uri + "\n", "",
         false},
        {"bestand zonder logboek", std::nullopt, "anders = 1\n", "", false},
        {"leeg logboek in bestand", std::nullopt, "logboek =\n", "", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        omgeving.Zet("KORVAIN9_LOGBOEK", g.omgeving);
        std::string bestand;
        if (g.bestand) bestand = Configuratie(*g.bestand, 0644);
        const TLogboekKeuze k = logboek::KiesLogboek();
        EXPECT_EQ(k.lokaal.soort(), TLogboekAdres::Soort::SQLite);
        EXPECT_EQ(k.lokaal.Pad(), map + "/data/korvain9/logboek.sqlite");
        EXPECT_EQ(k.gedeeldGenoemd, !g.gedeeld.empty());
        EXPECT_EQ(k.gedeeld ? k.gedeeld->Tekst() : "", g.gedeeld);
        EXPECT_EQ(k.fout, "");
        if (!g.gedeeld.empty()) {
            EXPECT_EQ(k.bron, g.bronIsBestand ? bestand : "KORVAIN9_LOGBOEK");
        }
        std::remove(bestand.c_str());
    }
}

TEST_F(Keuze, AConfigurationFileWithAPasswordIsUsedOnlyWhenOnlyItsOwnerCanReadIt) {
    const struct {
        const char* uri;
        mode_t modus;
        bool gebruikt;
    } gevallen[] = {
        {"postgresql://bank:geheim1@server/korvain9", 0600, true},
        {"postgresql://bank:geheim1@server/korvain9", 0400, true},
        {"postgresql://bank:geheim1@server/korvain9", 0640, false},
        {"postgresql://bank:geheim1@server/korvain9", 0604, false},
        {"postgresql://bank:geheim1@server/korvain9", 0620, false},
        {"postgresql://bank@server/korvain9?password=geheim1", 0644, false},
        {"postgresql://bank@server/korvain9", 0644, true},  // no password: ~/.pgpass holds it
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.uri) + " " + std::to_string(g.modus));
        const std::string pad = Configuratie(std::string("logboek = ") + g.uri + "\n", g.modus);
        const TLogboekKeuze k = logboek::KiesLogboek();
        EXPECT_TRUE(k.gedeeldGenoemd);
        EXPECT_EQ(k.gedeeld.has_value(), g.gebruikt);
        if (!g.gebruikt) {
            EXPECT_NE(k.fout.find(pad), std::string::npos) << k.fout;
            EXPECT_NE(k.fout.find("chmod 600"), std::string::npos) << k.fout;
        }
        EXPECT_EQ(k.fout.find("geheim1"), std::string::npos) << k.fout;
    }
    // The environment is the user's own: a password there is taken as it is.
    omgeving.Zet("KORVAIN9_LOGBOEK", "postgresql://bank:geheim1@server/korvain9");
    EXPECT_TRUE(logboek::KiesLogboek().gedeeld);
}

TEST_F(Keuze, ABadAddressInTheConfigurationIsNamedButNotUsed) {
    const std::string pad = Configuratie("logboek = mysql://bank:geheim1@server/db\n", 0600);
    const TLogboekKeuze k = logboek::KiesLogboek();
    EXPECT_TRUE(k.gedeeldGenoemd);
    EXPECT_FALSE(k.gedeeld);
    EXPECT_EQ(k.fout.rfind(pad + ": ", 0), 0u) << k.fout;
    EXPECT_EQ(k.fout.find("geheim1"), std::string::npos) << k.fout;
}

TEST_F(Keuze, ThePasswordOfAnUnreachableServerIsInNoMessage) {
    // Nothing listens on port 1 of this machine: the connection is refused at once.
    const std::string paswoord = "Zeer-Geheim-42";
    std::string fout;
    const auto adres = TLogboekAdres::UitUri(
        "postgresql://bank:" + paswoord + "@127.0.0.1:1/korvain9?connect_timeout=2", fout);
    ASSERT_TRUE(adres) << fout;
    logboek::TLogboek server(*adres);
    EXPECT_FALSE(server.Open());
    EXPECT_NE(server.Fout().find("postgresql://bank@127.0.0.1:1/korvain9"), std::string::npos)
        << server.Fout();
    EXPECT_EQ(server.Fout().find(paswoord), std::string::npos) << server.Fout();

    // Through the post-transfer step: the row waits locally, the warning names no password.
    logboek::TNaOverdracht::VergeetWaarschuwingen();
    TLogboekKeuze keuze;
    keuze.lokaal = TLogboekAdres::SQLite(map + "/logboek.sqlite");
    keuze.gedeeldGenoemd = true;
    keuze.gedeeld = adres;
    TOverdrachtResultaat r;
    r.uitkomst = TOverdrachtUitkomst::GeenAntwoord;
    r.poort = "COM1";
    const logboek::TVastlegging v =
        logboek::TNaOverdracht(map + "/kopie", keuze, 1000).LegVast(r, {});
    ASSERT_EQ(v.waarschuwingen.size(), 1u);
    EXPECT_NE(v.waarschuwingen[0].find("het gedeelde logboek"), std::string::npos);
    EXPECT_EQ(v.waarschuwingen[0].find(paswoord), std::string::npos) << v.waarschuwingen[0];
    EXPECT_TRUE(v.rij.wacht);
}

}  // namespace
