// The language: chosen by the environment or the configuration file, never by the locale, and
// the catalogue's texts in use once it is loaded.
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "Taal.h"
#include "Vertaling.h"

namespace {

// Sets (or, with nullopt, removes) an environment variable for one scope, and restores it.
class Omgeving {
public:
    // The old value is copied into `oud_` before the variable is changed, because the pointer from
    // `getenv` may not stay valid after `setenv`.
    Omgeving(const char* naam, const std::optional<std::string>& waarde) : naam_(naam) {
        if (const char* oud = std::getenv(naam)) oud_ = oud;
        if (waarde) {
            ::setenv(naam, waarde->c_str(), 1);
        } else {
            ::unsetenv(naam);
        }
    }
    // Puts back the old value, or removes the variable if it was not set before.
    ~Omgeving() {
        if (oud_) {
            ::setenv(naam_, oud_->c_str(), 1);
        } else {
            ::unsetenv(naam_);
        }
    }
    // Not copyable, so the restore runs once per change.
    Omgeving(const Omgeving&) = delete;
    Omgeving& operator=(const Omgeving&) = delete;

private:
    // Not owned: the name must outlive this object, which holds for the literals passed here.
    const char* naam_;
    std::optional<std::string> oud_;
};

// One case for `KiesTaal`: the value of the environment variable and the file's contents, each
// unset if nullopt; the code and source expected; and whether an error is expected.
struct KeuzeGeval {
    const char* naam;
    std::optional<std::string> omgeving;      // KORVAIN9_TAAL
    std::optional<std::string> configuratie;  // the lines of korvain9.conf
    std::string code;
    std::string bron;  // "omgeving", "bestand" or ""
    bool fout;
};

TEST(Taal, TheEnvironmentThenTheFileChooseAndDutchStaysTheDefault) {
    // Cases include a locale-style value in mixed case that still gives "en", an empty variable
    // that falls through to the file, the last `taal` line of the file winning, and "fr" or
    // "english" refused while the code stays "nl".
    const KeuzeGeval gevallen[] = {
        {"niets gezet", std::nullopt, std::nullopt, "nl", "", false},
        {"omgeving en", "en", std::nullopt, "en", "omgeving", false},
        {"locale-vorm", "EN_gb.UTF-8", std::nullopt, "en", "omgeving", false},
        {"omgeving wint", "nl", "taal = en\n", "nl", "omgeving", false},
        {"lege omgeving telt niet", "", "taal = en\n", "en", "bestand", false},
        {"aanhalingstekens", std::nullopt, "# opmerking\n[editor]\ntaal = 'en'\n", "en", "bestand",
         false},
        {"laatste regel telt", std::nullopt, "taal=en\ntaal=nl\n", "nl", "bestand", false},
        {"leeg in bestand", std::nullopt, "taal =\n", "nl", "", false},
        {"andere sleutel", std::nullopt, "logboek = en\n", "nl", "", false},
        {"onbekend", "fr", std::nullopt, "nl", "omgeving", true},
        {"voluit geschreven", std::nullopt, "taal = english\n", "nl", "bestand", true},
    };
    for (const KeuzeGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A new temporary folder for each case, so no configuration file carries over from an
        // earlier case.
        QTemporaryDir map;
        ASSERT_TRUE(map.isValid());
        const std::string conf = map.path().toStdString() + "/korvain9/korvain9.conf";
        if (g.configuratie) {
            QDir().mkpath(map.path() + QStringLiteral("/korvain9"));
            // The temporary stream is closed at the end of this statement, so the file is complete
            // before `KiesTaal` reads it.
            std::ofstream(conf) << *g.configuratie;
        }
        // The locale says English for every case: it must never count.
        const Omgeving locale("LANG", std::string("en_US.UTF-8"));
        // Points the configuration lookup at the temporary folder, so the file searched is always
        // `conf`.
        const Omgeving xdg("XDG_CONFIG_HOME", map.path().toStdString());
        const Omgeving taal("KORVAIN9_TAAL", g.omgeving);
        const taal::TTaalKeuze k = taal::KiesTaal();
        EXPECT_EQ(k.code, g.code);
        // "omgeving" is expected to name the variable KORVAIN9_TAAL, and "bestand" the full path
        // of the file.
        const std::string bron = g.bron == "omgeving"  ? "KORVAIN9_TAAL"
                                 : g.bron == "bestand" ? conf
                                                       : "";
        EXPECT_EQ(k.bron, bron);
        EXPECT_EQ(!k.fout.empty(), g.fout) << k.fout;
        if (g.fout) {
            // A refused value must say where it came from.
            EXPECT_NE(k.fout.find(bron), std::string::npos) << k.fout;
        }
    }
}

TEST(Taal, TheCatalogueTranslatesOnceLoadedAndDutchReturns) {
    const char* const bron = "de vertaling %1.qm staat niet in %2; het programma blijft Nederlands";
    std::string fout;
    // Code "en" with empty source fields. The catalogue is expected to be found where `Laad` looks
    // by default.
    ASSERT_TRUE(taal::Laad(taal::TTaalKeuze{"en", "", ""}, fout)) << fout;
    EXPECT_EQ(taal::Actief(), "en");
    EXPECT_EQ(vertaling::Vertaal("taal", bron),
              "the translation %1.qm is not in %2; the program stays in Dutch");
    // A text the catalogue does not hold stays as written.
    EXPECT_EQ(vertaling::Vertaal("taal", "niet in de catalogus"), "niet in de catalogus");

    // The default choice makes "nl" active again, and texts then come back exactly as written.
    ASSERT_TRUE(taal::Laad(taal::TTaalKeuze{}, fout));
    EXPECT_EQ(taal::Actief(), "nl");
    EXPECT_EQ(vertaling::Vertaal("taal", bron), bron);
}

TEST(Taal, AMissingCatalogueSaysWhereItLookedAndStaysDutch) {
    std::string fout;
    // English is loaded first, so the later failure can be seen to drop back to Dutch rather than
    // keep what was loaded.
    ASSERT_TRUE(taal::Laad(taal::TTaalKeuze{"en", "", ""}, fout));
    QTemporaryDir leeg;
    ASSERT_TRUE(leeg.isValid());
    // The third argument gives the folder to search. The folder is empty, so the load fails, and
    // `fout` must name both the missing file and that folder.
    EXPECT_FALSE(taal::Laad(taal::TTaalKeuze{"en", "", ""}, fout, leeg.path()));
    EXPECT_NE(fout.find("korvain9_en.qm"), std::string::npos) << fout;
    EXPECT_NE(fout.find(leeg.path().toStdString()), std::string::npos) << fout;
    // After the failed load, Dutch is active, not the English loaded just before.
    EXPECT_EQ(taal::Actief(), "nl");
    EXPECT_EQ(vertaling::Vertaal("taal",
                                 "de vertaling %1.qm staat niet in %2; het programma "
                                 "blijft Nederlands"),
              "de vertaling %1.qm staat niet in %2; het programma blijft Nederlands");
}

}  // namespace
