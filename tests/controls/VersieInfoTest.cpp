#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include "VersieInfo.h"

namespace {

TEST(VersieInfo, BuildAlleenGelezenEnDaarnaDeHeleVersie) {
    const TVersieInfo info;
    EXPECT_EQ(info.Build(), QStringLiteral("11"));
    EXPECT_EQ(info.Version(), QStringLiteral("1.6.0.11"));
    EXPECT_EQ(info.MajorVersion(), QStringLiteral("1"));
    EXPECT_EQ(info.MinorVersion(), QStringLiteral("6"));
    EXPECT_EQ(info.Release(), QStringLiteral("0"));
}

TEST(VersieInfo, TweeInstantiesGevenDezelfdeWaarden) {
    const TVersieInfo een;
    const TVersieInfo twee;
    // Reads each value by name through QObject::property, so each name must be a declared property
    // whose value turns into a non-empty string.
    for (const char* naam : {"Version", "MajorVersion", "MinorVersion", "Release", "Build"}) {
        SCOPED_TRACE(naam);
        const QString waarde = een.property(naam).toString();
        EXPECT_FALSE(waarde.isEmpty());
        EXPECT_EQ(waarde, twee.property(naam).toString());
    }
}

TEST(VersieInfo, EigenschappenZijnAlleenLeesbaar) {
    TVersieInfo info;
    // Build is expected to be read-only: setProperty reports failure and the getter still gives
    // "11".
    EXPECT_FALSE(info.setProperty("Build", QStringLiteral("99")));
    EXPECT_EQ(info.Build(), QStringLiteral("11"));
}

struct SplitsGeval {
    const char* tekst;
    const char* major;
    const char* minor;
    const char* release;
    const char* build;
};

TEST(VersieInfo, SplitsVersieTekst) {
    // Each row gives the text and its expected parts. Parts are cut at the first three dots and
    // the build takes the rest, so "1.6.0.11.2" gives build "11.2". Missing parts stay empty, and
    // an empty piece between two dots stays empty in place, as in "1..3.4".
    const SplitsGeval gevallen[] = {
        {"1.6.0.11", "1", "6", "0", "11"},
        {"12.34.56.789", "12", "34", "56", "789"},
        {"1.6.0.11.2", "1", "6", "0", "11.2"},
        {"1.6.0", "1", "6", "0", ""},
        {"1.6", "1", "6", "", ""},
        {"1", "1", "", "", ""},
        {"", "", "", "", ""},
        {"...", "", "", "", ""},
        {"1..3.4", "1", "", "3", "4"},
    };
    for (const SplitsGeval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        const TVersieDelen delen = SplitsVersieTekst(QString::fromLatin1(g.tekst));
        EXPECT_EQ(delen.Version, QString::fromLatin1(g.tekst));
        EXPECT_EQ(delen.MajorVersion, QString::fromLatin1(g.major));
        EXPECT_EQ(delen.MinorVersion, QString::fromLatin1(g.minor));
        EXPECT_EQ(delen.Release, QString::fromLatin1(g.release));
        EXPECT_EQ(delen.Build, QString::fromLatin1(g.build));
    }
}

}  // namespace
