// The ledger itself, the same tests on both databases: every field comes back as written, a
// uuid is kept once, the searches, finding one row, rows waiting for the shared ledger, the
// schema's version, and several processes writing at once.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include "AndereUmask.h"
#include "KindProces.h"
#include "Logboek.h"
#include "LogboekTestSteun.h"
#include "LogboekVelden.h"
#include "NaOverdracht.h"
#include "TijdelijkeMap.h"

namespace {

using logboek::TLogboek;
using logboek::TLogboekRij;
using logboek::TZoekOpdracht;
using logboektest::Database;
using logboektest::LegeDatabase;
using logboektest::VolleRij;

class Opslag : public ::testing::TestWithParam<Database> {
protected:
    void SetUp() override {
        db = std::make_unique<LegeDatabase>(GetParam(), map);
        ASSERT_TRUE(db->Klaar()) << db->Fout();
    }

    std::vector<std::string> Uuids(const std::vector<TLogboekRij>& rijen) const {
        std::vector<std::string> uit;
        for (const TLogboekRij& r : rijen) uit.push_back(r.uuid);
        return uit;
    }

    TijdelijkeMap tijdelijk{"korvain9-logboek"};
    const std::string map = tijdelijk.Pad().string();
    std::unique_ptr<LegeDatabase> db;
};

TEST_P(Opslag, EveryFieldComesBackAsWritten) {
    TLogboek logboek(db->Adres());
    ASSERT_TRUE(logboek.Open()) << logboek.Fout();
    TLogboekRij rij = VolleRij(7);
    rij.wacht = true;
    TLogboekRij zonder = VolleRij(8);
    zonder.verschillen.reset();  // not a verification: no count at all
    ASSERT_TRUE(logboek.Schrijf(rij)) << logboek.Fout();
    ASSERT_TRUE(logboek.Schrijf(zonder)) << logboek.Fout();

    TZoekOpdracht alles;
    const auto rijen = logboek.Zoek(alles);
    ASSERT_TRUE(rijen) << logboek.Fout();
    ASSERT_EQ(rijen->size(), 2u);
    for (const TLogboekRij& terug : *rijen) {
        const TLogboekRij& verwacht = terug.uuid == rij.uuid ? rij : zonder;
        SCOPED_TRACE(verwacht.uuid);
        EXPECT_GT(terug.id, 0);
        EXPECT_EQ(terug.wacht, verwacht.wacht);
        for (const logboek::TVeld& v : logboek::Velden()) {
            EXPECT_EQ(logboek::Tekst(terug, v), logboek::Tekst(verwacht, v)) << v.kolom;
        }
    }
    EXPECT_NE((*rijen)[0].id, (*rijen)[1].id);
}

TEST_P(Opslag, ARowWhoseUuidIsThereAlreadyIsKeptOnceAsFirstWritten) {
    TLogboek logboek(db->Adres());
    ASSERT_TRUE(logboek.Open()) << logboek.Fout();
    const TLogboekRij eerste = VolleRij(3);
    TLogboekRij kopie = eerste;
    kopie.uitkomst = "verbroken";
    ASSERT_TRUE(logboek.Schrijf(eerste)) << logboek.Fout();
    EXPECT_TRUE(logboek.Schrijf(kopie)) << logboek.Fout();
    const auto rijen = logboek.Zoek({});
    ASSERT_TRUE(rijen);
    ASSERT_EQ(rijen->size(), 1u);
    EXPECT_EQ((*rijen)[0].uitkomst, "gelukt");
}

TEST_P(Opslag, SearchesFilterAndAnswerNewestFirst) {
    TLogboek logboek(db->Adres());
    ASSERT_TRUE(logboek.Open()) << logboek.Fout();
    struct Rij {
        const char* uuid;
        const char* tijd;
        const char* poort;
        const char* apparaat;
        const char* usbPad;
        const char* uitkomst;
        const char* fabriekscode;
        const char* oproepcode;
        const char* ident;
        int verschillen;  // -1: none
    };
    const Rij rijen[] = {
        {"a0000000-0000-4000-8000-000000000001", "2026-05-01T08:00:00.000Z", "COM1", "/dev/ttyS0",
         "", "gelukt", "051048", "AAAAAFFF", "12345678", -1},
        {"a0000000-0000-4000-8000-000000000002", "2026-05-02T09:00:00.000Z", "/dev/ttyUSB0",
         "/dev/ttyUSB0", "pci-0000:00:14.0-usb-0:2:1.0-port0", "gelukt", "777777", "0950FFFF",
         "ABCDEF01", 0},
        {"a0000000-0000-4000-8000-000000000003", "2026-05-02T23:59:59.999Z", "/dev/ttyUSB0",
         "/dev/ttyUSB0", "pci-0000:00:14.0-usb-0:2:1.0-port0", "gelukt", "777777", "0950FFFF",
         "ABCDEF01", 3},
        {"a0000000-0000-4000-8000-000000000004", "2026-05-03T00:00:00.000Z", "COM1", "/dev/ttyS0",
         "", "geen antwoord", "", "", "", -1},
        {"a0000000-0000-4000-8000-000000000005", "2026-05-04T10:00:00.000Z", "/dev/pts/4",
         "/dev/pts/4", "", "gelukt", "051048", "AAAAAFFF", "12345678", -1},
    };
    for (const Rij& r : rijen) {
        TLogboekRij rij;
        rij.uuid = r.uuid;
        rij.tijd = r.tijd;
        rij.poort = r.poort;
        rij.apparaat = r.apparaat;
        rij.usbPad = r.usbPad;
        rij.uitkomst = r.uitkomst;
        rij.fabriekscode = r.fabriekscode;
        rij.oproepcode = r.oproepcode;
        rij.ident = r.ident;
        rij.softwareversie = r.fabriekscode[0] ? "03" : "";
        if (r.verschillen >= 0) rij.verschillen = r.verschillen;
        ASSERT_TRUE(logboek.Schrijf(rij)) << logboek.Fout();
    }
    const auto z = [](auto vul) {
        TZoekOpdracht o;
        vul(o);
        return o;
    };
    const struct {
        const char* naam;
        TZoekOpdracht opdracht;
        std::vector<int> verwacht;  // the rows by their last digit, in the order answered
    } gevallen[] = {
        {"alles, nieuwste eerst", {}, {5, 4, 3, 2, 1}},
        {"max", z([](TZoekOpdracht& o) { o.max = 2; }), {5, 4}},
        {"radio op fabriekscode", z([](TZoekOpdracht& o) { o.radio = "051048"; }), {5, 1}},
        {"radio op oproepcode, kleine letters",
         z([](TZoekOpdracht& o) { o.radio = "0950ffff"; }),
         {3, 2}},
        {"radio op ident", z([](TZoekOpdracht& o) { o.radio = "ABCDEF01"; }), {3, 2}},
        {"radio op softwareversie", z([](TZoekOpdracht& o) { o.radio = "03"; }), {5, 3, 2, 1}},
        {"radio onbekend", z([](TZoekOpdracht& o) { o.radio = "999999"; }), {}},
        {"poort zoals gekozen", z([](TZoekOpdracht& o) { o.poorten = {"COM1"}; }), {4, 1}},
        {"poort als apparaat", z([](TZoekOpdracht& o) { o.poorten = {"/dev/ttyS0"}; }), {4, 1}},
        {"poort als stopcontact",
         z([](TZoekOpdracht& o) { o.poorten = {"pci-0000:00:14.0-usb-0:2:1.0-port0"}; }),
         {3, 2}},
        {"sinds", z([](TZoekOpdracht& o) { o.sinds = "2026-05-02T23:59:59.999Z"; }), {5, 4, 3}},
        {"tot (niet erbij)",
         z([](TZoekOpdracht& o) { o.tot = "2026-05-03T00:00:00.000Z"; }),
         {3, 2, 1}},
        {"sinds en tot",
         z([](TZoekOpdracht& o) {
             o.sinds = "2026-05-02T00:00:00.000Z";
             o.tot = "2026-05-03T00:00:00.001Z";
         }),
         {4, 3, 2}},
        {"mislukt: mislukt of verschillen", z([](TZoekOpdracht& o) { o.mislukt = true; }), {4, 3}},
        {"alles samen",
         z([](TZoekOpdracht& o) {
             o.radio = "777777";
             o.poorten = {"/dev/ttyUSB0"};
             o.mislukt = true;
             o.max = 5;
         }),
         {3}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const auto antwoord = logboek.Zoek(g.opdracht);
        ASSERT_TRUE(antwoord) << logboek.Fout();
        std::vector<int> nummers;
        for (const TLogboekRij& r : *antwoord) nummers.push_back(r.uuid.back() - '0');
        EXPECT_EQ(nummers, g.verwacht);
    }
}

TEST_P(Opslag, ARowIsFoundByItsNumberOrTheStartOfItsUuid) {
    TLogboek logboek(db->Adres());
    ASSERT_TRUE(logboek.Open()) << logboek.Fout();
    TLogboekRij a = VolleRij(1);
    a.uuid = "5e0f1c2d-aaaa-4bbb-8ccc-000000000001";
    TLogboekRij b = VolleRij(2);
    b.uuid = "5e0f1c2d-aaaa-4bbb-8ccc-000000000002";
    TLogboekRij c = VolleRij(3);
    c.uuid = "9d41a7e3-1234-4567-89ab-cdef00000003";
    for (const TLogboekRij* r : {&a, &b, &c}) ASSERT_TRUE(logboek.Schrijf(*r)) << logboek.Fout();
    const auto alle = logboek.Zoek({});
    ASSERT_TRUE(alle);
    std::string idVanC;
    for (const TLogboekRij& r : *alle) {
        if (r.uuid == c.uuid) idVanC = std::to_string(r.id);
    }
    ASSERT_FALSE(idVanC.empty());

    const struct {
        std::string sleutel;
        std::string verwacht;  // the uuid found; empty: none
        std::string fout;      // part of the message when none
    } gevallen[] = {
        {idVanC, c.uuid, ""},
        {c.uuid, c.uuid, ""},
        {"9d41a7e3", c.uuid, ""},
        {"9D41A7E3-1234", c.uuid, ""},
        {a.uuid, a.uuid, ""},
        {"5e0f1c2d", "", "meer dan een"},
        {"ffffffff", "", "geen overdracht"},
        {"999999", "", "geen overdracht"},
        {"9d4", "", "te kort"},
        {"9d41%", "", "geen overdracht"},
        {"____", "", "geen overdracht"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.sleutel);
        const auto rij = logboek.Rij(g.sleutel);
        if (g.verwacht.empty()) {
            EXPECT_FALSE(rij);
            EXPECT_NE(logboek.Fout().find(g.fout), std::string::npos) << logboek.Fout();
        } else {
            ASSERT_TRUE(rij) << logboek.Fout();
            EXPECT_EQ(rij->uuid, g.verwacht);
        }
    }
}

TEST_P(Opslag, WaitingRowsAreListedOldestFirstUntilMarkedSent) {
    TLogboek logboek(db->Adres());
    ASSERT_TRUE(logboek.Open()) << logboek.Fout();
    for (int n = 1; n <= 4; ++n) {
        TLogboekRij r = VolleRij(n);
        r.wacht = n != 2;
        ASSERT_TRUE(logboek.Schrijf(r)) << logboek.Fout();
    }
    auto wachtend = logboek.Wachtend();
    ASSERT_TRUE(wachtend) << logboek.Fout();
    EXPECT_EQ(Uuids(*wachtend),
              (std::vector<std::string>{VolleRij(1).uuid, VolleRij(3).uuid, VolleRij(4).uuid}));
    EXPECT_EQ(logboek.AantalWachtend(), 3);
    ASSERT_TRUE(logboek.Verzonden(VolleRij(3).uuid)) << logboek.Fout();
    wachtend = logboek.Wachtend();
    ASSERT_TRUE(wachtend);
    EXPECT_EQ(Uuids(*wachtend), (std::vector<std::string>{VolleRij(1).uuid, VolleRij(4).uuid}));
    EXPECT_EQ(logboek.AantalWachtend(), 2);
    // Sent rows stay in the ledger.
    EXPECT_EQ(logboek.Zoek({})->size(), 4u);
}

TEST_P(Opslag, ANewLedgerGetsTheCurrentSchemaAndOneOfANewerProgramIsLeftAlone) {
    {
        TLogboek logboek(db->Adres());
        ASSERT_TRUE(logboek.Open()) << logboek.Fout();
        EXPECT_EQ(logboek.SchemaVersie(), TLogboek::kSchemaVersie);
        ASSERT_TRUE(logboek.Schrijf(VolleRij(1)));
    }
    const std::string nieuwer = std::to_string(TLogboek::kSchemaVersie + 1);
    ASSERT_EQ(db->VoerUit(GetParam() == Database::SQLite
                              ? "PRAGMA user_version = " + nieuwer
                              : "UPDATE logboek_versie SET versie = " + nieuwer),
              "");
    TLogboek logboek(db->Adres());
    EXPECT_FALSE(logboek.Open());
    EXPECT_NE(logboek.Fout().find("nieuwere versie"), std::string::npos) << logboek.Fout();
    EXPECT_FALSE(logboek.Schrijf(VolleRij(2)));
    EXPECT_EQ(db->Waarde("SELECT COUNT(*) FROM overdrachten"), "1");
    EXPECT_EQ(db->Waarde(GetParam() == Database::SQLite ? "PRAGMA user_version"
                                                        : "SELECT versie FROM logboek_versie"),
              nieuwer);
}

TEST_P(Opslag, FourProcessesWriting250RowsEachAtOnceLoseNone) {
    std::vector<std::string> zet{"XDG_DATA_HOME=" + map + "/data",
                                 "XDG_CONFIG_HOME=" + map + "/config"};
    if (GetParam() == Database::SQLite) {
        // The local ledger, where the step writes without a shared one.
        zet.push_back("KORVAIN9_LOGBOEK=");
    } else {
        zet.push_back("KORVAIN9_LOGBOEK=" + db->Uri());
    }
    const std::string klaar = map + "/klaar";
    std::vector<std::unique_ptr<KindProces>> schrijvers;
    KindProces::Opties opties;
    opties.zet = zet;
    for (int p = 0; p < 4; ++p) {
        schrijvers.push_back(std::make_unique<KindProces>(
            std::vector<std::string>{KORVAIN9_LOGBOEK_SCHRIJVER, "250",
                                     map + "/klaar" + std::to_string(p)},
            opties));
        ASSERT_TRUE(schrijvers.back()->Gestart());
    }
    for (int p = 0; p < 4; ++p) {
        EXPECT_TRUE(WachtOpBestand(klaar + std::to_string(p), std::chrono::seconds(120)));
    }
    std::vector<std::string> uitslagen;
    for (int p = 0; p < 4; ++p) {
        std::ifstream f(klaar + std::to_string(p));
        std::string regel;
        std::getline(f, regel);
        uitslagen.push_back(regel);
    }
    EXPECT_EQ(uitslagen, std::vector<std::string>(4, "250 geschreven, 0 waarschuwingen"));

    const logboek::TLogboekAdres adres =
        GetParam() == Database::SQLite
            ? logboek::TLogboekAdres::SQLite(map + "/data/korvain9/logboek.sqlite")
            : db->Adres();
    TLogboek logboek(adres, false);
    ASSERT_TRUE(logboek.Open()) << logboek.Fout();
    const auto rijen = logboek.Zoek({});
    ASSERT_TRUE(rijen) << logboek.Fout();
    EXPECT_EQ(rijen->size(), 1000u);
    std::set<std::string> uuids;
    for (const TLogboekRij& r : *rijen) uuids.insert(r.uuid);
    EXPECT_EQ(uuids.size(), 1000u);
}

// A fleet run in one process: sixteen threads, each recording its radios through the step
// with connections of its own.
TEST_P(Opslag, SixteenThreadsOfOneProcessWritingAtOnceLoseNone) {
    logboek::TLogboekKeuze keuze;
    keuze.lokaal = GetParam() == Database::SQLite
                       ? db->Adres()
                       : logboek::TLogboekAdres::SQLite(map + "/lokaal.sqlite");
    if (GetParam() == Database::PostgreSQL) {
        keuze.gedeeldGenoemd = true;
        keuze.gedeeld = db->Adres();
    }
    constexpr int kDraden = 16;
    constexpr int kPerDraad = 20;
    std::atomic<int> geschreven{0};
    std::atomic<int> waarschuwingen{0};
    // Qt threads, as a program that runs its fleet in threads makes them.
    std::vector<std::unique_ptr<QThread>> draden;
    for (int d = 0; d < kDraden; ++d) {
        draden.emplace_back(QThread::create([&, d] {
            const logboek::TNaOverdracht stap(map + "/kopie", keuze, 10000);
            for (int i = 0; i < kPerDraad; ++i) {
                TOverdrachtResultaat r;
                r.uitkomst = TOverdrachtUitkomst::Verbroken;
                r.poort = "/dev/ttyUSB" + std::to_string(d);
                logboek::TOverdrachtContext context;
                context.run = "run-1";
                const logboek::TVastlegging v = stap.LegVast(r, context);
                if (!v.rij.uuid.empty() && !v.rij.wacht) ++geschreven;
                waarschuwingen += static_cast<int>(v.waarschuwingen.size());
            }
        }));
        draden.back()->start();
    }
    for (auto& t : draden) EXPECT_TRUE(t->wait(QDeadlineTimer(120000)));
    EXPECT_EQ(geschreven, kDraden * kPerDraad);
    EXPECT_EQ(waarschuwingen, 0);
    TLogboek logboek(db->Adres(), false);
    ASSERT_TRUE(logboek.Open()) << logboek.Fout();
    TZoekOpdracht z;
    z.poorten = {"/dev/ttyUSB15"};
    EXPECT_EQ(logboek.Zoek(z)->size(), static_cast<std::size_t>(kPerDraad));
    const auto alle = logboek.Zoek({});
    ASSERT_TRUE(alle);
    std::set<std::string> uuids;
    for (const TLogboekRij& r : *alle) uuids.insert(r.uuid);
    EXPECT_EQ(uuids.size(), static_cast<std::size_t>(kDraden * kPerDraad));
}

INSTANTIATE_TEST_SUITE_P(Databases, Opslag,
                         ::testing::Values(Database::SQLite, Database::PostgreSQL),
                         [](const auto& info) { return logboektest::Naam(info.param); });

}  // namespace

namespace {

// A ledger as the first version of the program left it: its table as written then, with a
// row. Every later program must read it (and bring it up to its own version) as it is.
TEST(Migratie, ALedgerOfTheFirstVersionIsReadAndKept) {
    TijdelijkeMap tijdelijk{"korvain9-migratie"};
    const std::string pad = tijdelijk.Pad().string() + "/logboek.sqlite";
    const LegeDatabase db(Database::SQLite, tijdelijk.Pad().string());
    const char* const versie1[] = {
        "CREATE TABLE overdrachten (id INTEGER PRIMARY KEY, uuid TEXT NOT NULL UNIQUE, tijd TEXT "
        "NOT NULL, programma TEXT NOT NULL DEFAULT '', versie TEXT NOT NULL DEFAULT '', gebruiker "
        "TEXT NOT NULL DEFAULT '', host TEXT NOT NULL DEFAULT '', poort TEXT NOT NULL DEFAULT '', "
        "apparaat TEXT NOT NULL DEFAULT '', usb_id TEXT NOT NULL DEFAULT '', usb_fabrikant TEXT "
        "NOT "
        "NULL DEFAULT '', usb_product TEXT NOT NULL DEFAULT '', usb_serienummer TEXT NOT NULL "
        "DEFAULT '', usb_pad TEXT NOT NULL DEFAULT '', richting TEXT NOT NULL DEFAULT '', soort "
        "TEXT NOT NULL DEFAULT '', uitkomst TEXT NOT NULL DEFAULT '', oorzaak TEXT NOT NULL "
        "DEFAULT "
        "'', duur_ms BIGINT NOT NULL DEFAULT 0, bytes BIGINT NOT NULL DEFAULT 0, fabriekscode TEXT "
        "NOT NULL DEFAULT '', oproepcode TEXT NOT NULL DEFAULT '', ident TEXT NOT NULL DEFAULT '', "
        "softwareversie TEXT NOT NULL DEFAULT '', sha256 TEXT NOT NULL DEFAULT '', backup TEXT NOT "
        "NULL DEFAULT '', verschillen BIGINT, plan TEXT NOT NULL DEFAULT '', plan_sha256 TEXT NOT "
        "NULL DEFAULT '', run TEXT NOT NULL DEFAULT '', wacht INTEGER NOT NULL DEFAULT 0)",
        "INSERT INTO overdrachten (uuid, tijd, programma, richting, uitkomst, fabriekscode, "
        "verschillen, wacht) VALUES ('0f0f0f0f-1111-4222-8333-444444444444', "
        "'2026-01-02T03:04:05.006Z', 'korvain9-cli', 'gecontroleerd', 'gelukt', '051048', 2, 1)",
        "PRAGMA user_version = 1",
    };
    for (const char* sql : versie1) ASSERT_EQ(db.VoerUit(sql), "") << sql;

    TLogboek logboek(db.Adres(), false);
    ASSERT_TRUE(logboek.Open()) << logboek.Fout();
    EXPECT_EQ(logboek.SchemaVersie(), TLogboek::kSchemaVersie);
    const auto rij = logboek.Rij("0f0f0f0f");
    ASSERT_TRUE(rij) << logboek.Fout();
    EXPECT_EQ(rij->tijd, "2026-01-02T03:04:05.006Z");
    EXPECT_EQ(rij->richting, "gecontroleerd");
    EXPECT_EQ(rij->fabriekscode, "051048");
    EXPECT_EQ(rij->verschillen, 2);
    EXPECT_TRUE(rij->wacht);
    // And it takes new rows.
    EXPECT_TRUE(logboek.Schrijf(VolleRij(1))) << logboek.Fout();
    EXPECT_EQ(logboek.Zoek({})->size(), 2u);
}

// A SQLite file without the ledger's table (version 0, as SQLite makes an empty database) gets
// the table; one that is not a database at all is left alone.
TEST(Migratie, AnEmptyDatabaseGetsTheTableAndAForeignFileIsLeftAlone) {
    TijdelijkeMap tijdelijk{"korvain9-migratie"};
    const LegeDatabase db(Database::SQLite, tijdelijk.Pad().string());
    ASSERT_EQ(db.VoerUit("CREATE TABLE iets_anders (x INTEGER)"), "");
    {
        TLogboek logboek(db.Adres());
        ASSERT_TRUE(logboek.Open()) << logboek.Fout();
        EXPECT_EQ(logboek.SchemaVersie(), TLogboek::kSchemaVersie);
        EXPECT_TRUE(logboek.Schrijf(VolleRij(1)));
    }
    EXPECT_EQ(db.Waarde("SELECT COUNT(*) FROM iets_anders"), "0");

    const std::string tekst = tijdelijk.Pad().string() + "/tekst.sqlite";
    std::ofstream(tekst) << std::string(2000, 'k');
    TLogboek vreemd(logboek::TLogboekAdres::SQLite(tekst));
    EXPECT_FALSE(vreemd.Open());
    EXPECT_NE(vreemd.Fout().find(tekst), std::string::npos) << vreemd.Fout();
    std::ifstream f(tekst);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), std::string(2000, 'k'));
}

// The ledger names every radio, port and bench: with the usual umask 022 its folder and files
// are the user's alone, and a ledger an earlier version left readable for others is tightened
// the next time it is opened to write.
TEST(LokaalLogboek, IsTheUsersAlone) {
    const AndereUmask umask(0022);
    TijdelijkeMap tijdelijk{"korvain9-prive-logboek"};
    const std::string map = (tijdelijk.Pad() / "data" / "korvain9").string();
    const std::string pad = map + "/logboek.sqlite";
    const auto schrijf = [&](int n) {
        TLogboek logboek(logboek::TLogboekAdres::SQLite(pad));
        ASSERT_TRUE(logboek.Open()) << logboek.Fout();
        ASSERT_TRUE(logboek.Schrijf(VolleRij(n)));
        for (const char* deel : {"", "-wal", "-shm"}) {
            const int rechten = Rechten(pad + deel);
            if (rechten >= 0) {
                EXPECT_EQ(rechten, 0600) << deel;
            }
        }
        EXPECT_EQ(Rechten(pad), 0600);
    };
    schrijf(1);
    EXPECT_EQ(Rechten(map), 0700);

    ASSERT_EQ(::chmod(map.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(pad.c_str(), 0644), 0);
    schrijf(2);
    EXPECT_EQ(Rechten(map), 0700);
}

}  // namespace
