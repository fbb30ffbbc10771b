/*
 * Checks the help system from both ends: THelpBestand parsing a help text into keyed topics and
 * turning a topic into HTML, and the functions that find the help file in a list of folders and
 * show it in a single THelpViewer. The plain TEST cases work on the shipped file or on inline text
 * and open no window. The HelpTest fixture sets the search folders before each test and waits for
 * the viewer to close after it. MeldingVanger catches the messages that would otherwise wait in a
 * box for a click, so a test can count them and check their text.
 */
#include <memory>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "Help.h"
#include "HelpBestand.h"
#include "HelpViewer.h"

namespace {

// Folder given to the build as KORVAIN_HELP_BRONMAP. The fixture searches only here, and
// GeleverdBestand reads the shipped help file from it.
const QString kBronMap = QStringLiteral(KORVAIN_HELP_BRONMAP);

// Collects the help messages instead of showing a box that waits for a click.
class MeldingVanger {
public:
    // Installs a collector that appends each message text to meldingen. It keeps the function that
    // ZetHelpMeldingFunctie hands back so that function can be put back later.
    MeldingVanger()
        : vorige_(
              ZetHelpMeldingFunctie([this](const QString& tekst) { meldingen.append(tekst); })) {}
    // Puts the kept function back, so messages go to their earlier receiver again once this object
    // is gone.
    ~MeldingVanger() { ZetHelpMeldingFunctie(std::move(vorige_)); }
    MeldingVanger(const MeldingVanger&) = delete;
    MeldingVanger& operator=(const MeldingVanger&) = delete;
    QStringList meldingen;

private:
    HelpMeldingFunctie vorige_;
};

// Each test starts with no viewer and its own help folders, and leaves no viewer behind.
class HelpTest : public ::testing::Test {
protected:
    // Limits the search to the source folder, so a help file lying elsewhere cannot change what
    // the tests see.
    void SetUp() override { InitHelpBestand({kBronMap}); }
    void TearDown() override {
        // The viewer may only go away after queued events have run. TearDown therefore waits up to
        // 5000 ms for HuidigeHelpViewer to become null, so the next test starts without a viewer.
        SluitHelp();
        EXPECT_TRUE(QTest::qWaitFor([] { return HuidigeHelpViewer() == nullptr; }, 5000));
    }
    // Built before SetUp and destroyed after TearDown, so messages raised while closing are caught
    // too.
    MeldingVanger melding_;
};

// If the file cannot be read, the failure is recorded and an empty THelpBestand is returned. The
// caller then fails at its own null checks instead of crashing.
[[nodiscard]] THelpBestand GeleverdBestand() {
    std::optional<THelpBestand> bestand =
        THelpBestand::Lees(QDir(kBronMap).filePath(kHelpBestandNaam));
    EXPECT_TRUE(bestand.has_value());
    return bestand.value_or(THelpBestand());
}

// Topic keys the shipped file must hold. Each must have text, and each must be linked from the
// contents topic.
const char* const kContexten[] = {"10", "20", "30", "40", "50", "60", "61", "62", "63", "64",
                                  "65", "66", "67", "68", "80", "81", "82", "83", "84"};

TEST(HelpBestand, GeleverdBestandHeeftElkOnderwerpMetTekst) {
    const THelpBestand bestand = GeleverdBestand();
    for (const char* sleutel : kContexten) {
        SCOPED_TRACE(sleutel);
        const THelpOnderwerp* onderwerp = bestand.Onderwerp(QString::fromLatin1(sleutel));
        ASSERT_NE(onderwerp, nullptr);
        EXPECT_FALSE(onderwerp->Titel.isEmpty());
        // The lines are joined with single spaces before counting, so the 200 characters are
        // measured on the text as one run.
        EXPECT_GE(onderwerp->Regels.join(QLatin1Char(' ')).size(), 200);
    }
}

// Checks links in two directions: the contents topic must link every key above, and no link in any
// topic may point to a key without a topic.
TEST(HelpBestand, InhoudVerwijstNaarElkOnderwerpEnElkeVerwijzingBestaat) {
    const THelpBestand bestand = GeleverdBestand();
    const THelpOnderwerp* inhoud = bestand.Onderwerp(THelpBestand::kInhoud);
    ASSERT_NE(inhoud, nullptr);
    const QStringList vanuitInhoud = THelpBestand::Verwijzingen(*inhoud);
    for (const char* sleutel : kContexten) {
        EXPECT_TRUE(vanuitInhoud.contains(QString::fromLatin1(sleutel))) << sleutel;
    }
    for (const QString& sleutel : bestand.Sleutels()) {
        // Sleutels yields only existing keys, so Onderwerp(sleutel) is not null here.
        for (const QString& doel : THelpBestand::Verwijzingen(*bestand.Onderwerp(sleutel))) {
            EXPECT_NE(bestand.Onderwerp(doel), nullptr)
                << sleutel.toStdString() << " -> " << doel.toStdString();
        }
    }
}

// Text before the first [key] heading and lines starting with # are dropped. CRLF ends are
// stripped, keys are lowercased and titles trimmed. A heading whose key was already seen is
// ignored together with its lines.
TEST(HelpBestand, OntleedtKoppenCommentaarEnHerhaaldeSleutels) {
    const THelpBestand bestand =
        THelpBestand::Ontleed(QStringLiteral("tekst voor de eerste kop telt niet\r\n"
                                             "# commentaar\r\n"
                                             "[Inhoud]  Inhoud \r\n"
                                             "\r\n"
                                             "Zie {10}.\r\n"
                                             "[10] Eerste\r\n"
                                             "regel een\r\n"
                                             "\r\n"
                                             "[10] Dubbel\r\n"
                                             "wordt genegeerd\r\n"
                                             "[20]Zonder spatie\r\n"));
    // Four headings yield three keys, in file order.
    EXPECT_EQ(bestand.Sleutels(), (QStringList{"inhoud", "10", "20"}));
    EXPECT_EQ(bestand.Onderwerp("inhoud")->Titel, QStringLiteral("Inhoud"));
    // The blank line under the heading is not kept, only the text after it.
    EXPECT_EQ(bestand.Onderwerp("inhoud")->Regels, QStringList{"Zie {10}."});
    EXPECT_EQ(bestand.Onderwerp("10")->Titel, QStringLiteral("Eerste"));
    // The line under the ignored second [10] does not end up here.
    EXPECT_EQ(bestand.Onderwerp("10")->Regels, QStringList{"regel een"});
    EXPECT_EQ(bestand.Onderwerp("20")->Titel, QStringLiteral("Zonder spatie"));
}

// The title becomes an h2, and the second argument becomes an italic paragraph after it.
// Consecutive lines join with a space until a blank line, and "- " lines become list items. {20}
// turns into a link showing topic 20's title, while {99}, which has no topic, stays as written.
// The characters <, > and & are escaped.
TEST(HelpBestand, HtmlMetAlineasLijstenKoppelingenEnEscapes) {
    const THelpBestand bestand =
        THelpBestand::Ontleed(QStringLiteral("[10] Batch <1>\n"
                                             "eerste regel\n"
                                             "tweede & regel\n"
                                             "\n"
                                             "- punt {20}\n"
                                             "- punt {99}\n"
                                             "slot\n"
                                             "[20] Algemeen\n"));
    // "slot" follows the list without a blank line yet gets its own paragraph, so the list ends
    // where the "- " lines end.
    EXPECT_EQ(bestand.AlsHtml(*bestand.Onderwerp("10"), QStringLiteral("let op")),
              QStringLiteral("<h2>Batch &lt;1&gt;</h2><p><i>let op</i></p>"
                             "<p>eerste regel tweede &amp; regel</p>"
                             "<ul><li>punt <a href=\"onderwerp:20\">Algemeen</a></li>"
                             "<li>punt {99}</li></ul><p>slot</p>"));
}

// Each row holds a context, the topic it should open and whether a note is shown. Context 99 has
// no topic, so it falls back to the contents with a note. Context 0 opens the contents without
// one.
TEST_F(HelpTest, ContextOpentZijnOnderwerpInDeViewer) {
    struct Rij {
        int context;
        const char* onderwerp;
        bool metOpmerking;
    };
    const Rij rijen[] = {{30, "30", false},
                         {20, "20", false},
                         {64, "64", false},
                         {99, "inhoud", true},
                         {0, "inhoud", false}};
    const THelpBestand bestand = GeleverdBestand();
    THelpViewer* eerste = nullptr;
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.context);
        ToonHelp(r.context);
        THelpViewer* viewer = HuidigeHelpViewer();
        ASSERT_NE(viewer, nullptr);
        if (eerste == nullptr) {
            eerste = viewer;
        }
        // Later calls must reuse the viewer kept in eerste rather than open a second window.
        EXPECT_EQ(viewer, eerste) << "one viewer serves every call";
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_EQ(viewer->HuidigOnderwerp(), QString::fromLatin1(r.onderwerp));
        const QString getoond = viewer->Browser()->toPlainText();
        // The shown text starts with the topic's title, so the heading comes first.
        EXPECT_TRUE(getoond.startsWith(bestand.Onderwerp(r.onderwerp)->Titel));
        EXPECT_EQ(getoond.contains(QStringLiteral("geen helponderwerp voor context 99")),
                  r.metOpmerking);
    }
    EXPECT_TRUE(melding_.meldingen.isEmpty());
}

// Follows one link and goes back. After that the history is empty, so the Vorige button is
// disabled again.
TEST_F(HelpTest, InhoudKoppelingEnVorige) {
    ToonHelpInhoud();
    THelpViewer* viewer = HuidigeHelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->HuidigOnderwerp(), THelpBestand::kInhoud);
    // Emitting anchorClicked acts like a click on a link with the onderwerp: scheme, without
    // needing the link's position on screen.
    emit viewer->Browser()->anchorClicked(QUrl(QStringLiteral("onderwerp:62")));
    EXPECT_EQ(viewer->HuidigOnderwerp(), QStringLiteral("62"));
    QPushButton* vorige = nullptr;
    for (QPushButton* knop : viewer->findChildren<QPushButton*>()) {
        if (knop->text() == QStringLiteral("&Vorige")) {
            vorige = knop;
        }
    }
    ASSERT_NE(vorige, nullptr);
    ASSERT_TRUE(vorige->isEnabled());
    vorige->click();
    EXPECT_EQ(viewer->HuidigOnderwerp(), THelpBestand::kInhoud);
    EXPECT_FALSE(vorige->isEnabled());
}

TEST_F(HelpTest, SluitHelpSluitDeViewer) {
    ToonHelp(10);
    ASSERT_NE(HuidigeHelpViewer(), nullptr);
    SluitHelp();
    EXPECT_TRUE(QTest::qWaitFor([] { return HuidigeHelpViewer() == nullptr; }, 5000));
    SluitHelp();  // closing again, with no viewer, does nothing
}

// Escape must close the viewer whether the text browser or a button holds the focus.
TEST_F(HelpTest, EscapeSluitDeViewer) {
    // Wherever the focus is in it: the text or one of its buttons.
    for (const bool opKnop : {false, true}) {
        SCOPED_TRACE(opKnop);
        ToonHelp(20);
        THelpViewer* viewer = HuidigeHelpViewer();
        ASSERT_NE(viewer, nullptr);
        // The viewer is made active, and the test waits for that, before it gets focus and the
        // key.
        QApplication::setActiveWindow(viewer);
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
        QWidget* doel = viewer->Browser();
        if (opKnop) doel = viewer->findChildren<QPushButton*>().first();
        doel->setFocus();
        QTest::keyClick(doel, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return HuidigeHelpViewer() == nullptr; }, 5000));
    }
}

// With only an empty folder to search, both ways of opening help give one message each and no
// viewer. Each message starts with the not-found sentence and names the folder searched.
TEST_F(HelpTest, OntbrekendBestandGeeftMeldingEnGeenViewer) {
    QTemporaryDir leeg;
    ASSERT_TRUE(leeg.isValid());
    InitHelpBestand({leeg.path()});
    ToonHelp(30);
    ToonHelpInhoud();
    EXPECT_EQ(HuidigeHelpViewer(), nullptr);
    ASSERT_EQ(melding_.meldingen.size(), 2);
    for (const QString& tekst : melding_.meldingen) {
        EXPECT_TRUE(tekst.startsWith(
            QStringLiteral("Het helpbestand EepromKorvain9.hlp is niet gevonden.")));
        EXPECT_TRUE(tekst.contains(leeg.path()));
    }
}

TEST_F(HelpTest, OnleesbaarBestandGeeftMelding) {
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    // A folder with the file's name: found as a name, but not a file that can be read.
    ASSERT_TRUE(QDir(map.path()).mkdir(kHelpBestandNaam));
    InitHelpBestand({map.path()});
    // A directory with the file's name gives an empty path, so a matching name alone is not
    // enough.
    EXPECT_TRUE(HelpBestand().isEmpty());
    ToonHelp(30);
    EXPECT_EQ(HuidigeHelpViewer(), nullptr);
    ASSERT_EQ(melding_.meldingen.size(), 1);
}

// Folders are searched in the order given. HelpBestand looks again on every call, so its result
// changes as files appear, without a new InitHelpBestand.
TEST_F(HelpTest, ZoektDeMappenOpVolgorde) {
    QTemporaryDir eerste;
    QTemporaryDir tweede;
    ASSERT_TRUE(eerste.isValid() && tweede.isValid());
    const auto schrijf = [](const QTemporaryDir& map, const char* inhoud) {
        QFile bestand(QDir(map.path()).filePath(kHelpBestandNaam));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(inhoud);
    };
    InitHelpBestand({eerste.path(), tweede.path()});
    EXPECT_TRUE(HelpBestand().isEmpty());
    schrijf(tweede, "[inhoud] Tweede\n");
    EXPECT_EQ(HelpBestand(), QDir(tweede.path()).filePath(kHelpBestandNaam));
    schrijf(eerste, "[inhoud] Eerste\n");
    // Once both folders have the file, the first one in the list wins.
    EXPECT_EQ(HelpBestand(), QDir(eerste.path()).filePath(kHelpBestandNaam));
    ToonHelpInhoud();
    ASSERT_NE(HuidigeHelpViewer(), nullptr);
    EXPECT_TRUE(HuidigeHelpViewer()->Browser()->toPlainText().startsWith(QStringLiteral("Eerste")));
}

// Without arguments, the list starts with the working folder at the time of the call. Next comes
// share/korvain9 beside the program's folder, and the program's own folder is last.
TEST_F(HelpTest, StartMapGaatVoorEnHetProgrammaMapIsDeLaatsteUitweg) {
    QTemporaryDir start;
    ASSERT_TRUE(start.isValid());
    const QString vorigeMap = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(start.path()));
    // The working folder is restored before HelpMappen is read, so the first entry can only come
    // from the moment of the call.
    InitHelpBestand();
    ASSERT_TRUE(QDir::setCurrent(vorigeMap));
    const QStringList mappen = HelpMappen();
    ASSERT_GE(mappen.size(), 3);
    EXPECT_EQ(QDir(mappen.first()), QDir(start.path())) << "recorded at start-up, not now";
    // The installed data folder is taken from the program's own folder, not from the prefix
    // the build was configured with.
    EXPECT_EQ(mappen.at(1),
              QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/korvain9"));
    EXPECT_EQ(QDir(mappen.last()), QDir(QCoreApplication::applicationDirPath()));
}

// The build places the help file in KORVAIN_HELP_BINMAP.
TEST(HelpBouw, HelpBestandStaatNaastDeProgrammas) {
    EXPECT_TRUE(
        QFile::exists(QDir(QStringLiteral(KORVAIN_HELP_BINMAP)).filePath(kHelpBestandNaam)));
}

}  // namespace
