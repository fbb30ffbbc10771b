// The fleet window against radio simulators on pseudo-terminals, reached as COM1 to COM4
// through the ports folder: four radios each with an identity of its own, one that does not
// answer, a port another program holds, a stop in the middle of programming, a dry run, a run
// without the read-back; the report and the ledger rows compared with those of
// `korvain9-cli vloot` for the same radios; and the port list's states.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "Berichten.h"
#include "CliProces.h"
#include "Image.h"
#include "KindProces.h"
#include "LogboekLezen.h"
#include "LogboekRijVenster.h"
#include "NaOverdracht.h"
#include "RadioSim.h"
#include "SettingsMap.h"
#include "TestImages.h"
#include "TijdelijkeMap.h"
#include "VlootPoorten.h"
#include "VlootVenster.h"
#include "WachtTot.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using eeprom::ImageKind;

const Bytes kProgrammeerKop = {0xF9, 0x07};
const Bytes kSluitProgrammeren = {0xF9, 0x27, 0xFF, 0x0D};
// A whole run of several radios on a busy two-core machine.
constexpr int kRunMs = 180000;

std::string Veld(const Bytes& b, std::string (*lees)(const eeprom::SettingsModel&)) {
    eeprom::Image image{};
    std::copy(b.begin(), b.end(), image.begin());
    eeprom::SettingsModel m;
    eeprom::DecodeerInstellingen(image, m);
    return lees(m);
}
std::string OproepCode(const Bytes& b) {
    return Veld(b, [](const eeprom::SettingsModel& m) { return m.OproepCode; });
}
std::string Ident(const Bytes& b) {
    return Veld(b, [](const eeprom::SettingsModel& m) { return m.Ident; });
}

bool Bevat(const Bytes& hooi, const Bytes& naald) {
    return std::search(hooi.begin(), hooi.end(), naald.begin(), naald.end()) != hooi.end();
}

void Schrijf(const fs::path& pad, const std::string& inhoud) {
    std::ofstream f(pad, std::ios::binary | std::ios::trunc);
    f << inhoud;
}

QJsonObject Json(const std::string& tekst) {
    QJsonParseError fout{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(tekst), &fout);
    EXPECT_EQ(fout.error, QJsonParseError::NoError) << tekst;
    return doc.object();
}

class VlootVenster : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(poorten);
        for (const auto& [naam, waarde] : std::vector<std::pair<const char*, std::string>>{
                 {"XDG_DATA_HOME", (basis / "data").string()},
                 {"XDG_STATE_HOME", (basis / "staat").string()},
                 {"XDG_CONFIG_HOME", (basis / "config").string()},
                 {"KORVAIN9_LOGBOEK", ""},
                 {"KORVAIN9_PORTS_DIR", poorten.string()},
                 {"KORVAIN9_TEST_PROTOCOLTIJDEN", "1000,5000,250,1000"}}) {
            const char* oud = std::getenv(naam);
            oud_.emplace_back(naam, oud ? std::optional<std::string>(oud) : std::nullopt);
            ::setenv(naam, waarde.c_str(), 1);
        }
        logboek::TNaOverdracht::VergeetWaarschuwingen();
    }
    void TearDown() override {
        venster.reset();
        berichten::ZetBerichtHook({});
        berichten::ZetBestandHook({});
        sims.clear();
        for (const auto& [naam, waarde] : oud_) {
            if (waarde) {
                ::setenv(naam, waarde->c_str(), 1);
            } else {
                ::unsetenv(naam);
            }
        }
    }

    // A simulator with the image, reached as the link `naam` of the ports folder.
    RadioSim& Sim(const Bytes& image, const std::string& naam, std::vector<std::string> extra = {},
                  bool getimed = false) {
        sims.push_back(std::make_unique<RadioSim>(image, std::move(extra), getimed));
        EXPECT_TRUE(sims.back()->Klaar());
        fs::remove(poorten / naam);
        fs::create_symlink(sims.back()->Poort(), poorten / naam);
        return *sims.back();
    }
    void MaakVenster() {
        venster = std::make_unique<TVlootVenster>();
        venster->show();
    }
    void KiesPlan(const fs::path& pad) {
        venster->Bestand->setChecked(true);
        venster->PlanBestand->setText(QString::fromStdString(pad.string()));
    }
    void KiesCom(int van, int tot) {
        for (int n = van; n <= tot; ++n) {
            EXPECT_TRUE(venster->Poorten->Kies("COM" + std::to_string(n))) << n;
        }
    }
    // Starts and waits for the end of the run.
    void Draai() {
        ASSERT_TRUE(venster->Start()) << venster->Melding->text().toStdString();
        WACHT_TOT(!venster->Bezig(), kRunMs);
    }
    std::string Uitkomst(int rij) const {
        return venster->Radios->item(rij, TVlootVenster::KolomUitkomst)->text().toStdString();
    }
    // The ledger rows of a run, per port in the order they were written.
    std::map<std::string, std::vector<logboek::TLogboekRij>> Rijen(const std::string& run) {
        std::string fout;
        const auto alle = logboek::NieuwsteRijen(0, fout);
        EXPECT_TRUE(alle.has_value()) << fout;
        std::map<std::string, std::vector<logboek::TLogboekRij>> perPoort;
        if (!alle) return perPoort;
        for (auto r = alle->rbegin(); r != alle->rend(); ++r) {
            if (r->run == run) perPoort[r->poort].push_back(*r);
        }
        return perPoort;
    }

    TijdelijkeMap tijdelijk{"korvain9-vlootvenster"};
    const fs::path basis = tijdelijk.Pad();
    const fs::path poorten = basis / "poorten";
    std::vector<std::unique_ptr<RadioSim>> sims;
    std::unique_ptr<TVlootVenster> venster;
    std::vector<std::pair<const char*, std::optional<std::string>>> oud_;
};

// Four radios with identities of their own by radios.csv (one of them does not answer), and a
// fifth port that another program holds: it cannot be chosen and hears nothing; each answering
// radio gets its own identity, the failing one is told, and the run ends with the summary, the
// report and each radio's ledger row.
TEST_F(VlootVenster, FourRadiosOneFailingOneBusyPort) {
    const Bytes plan = testimages::WillekeurigeRadio(100, ImageKind::K8);
    std::vector<Bytes> voor;
    for (unsigned i = 0; i < 4; ++i) {
        voor.push_back(testimages::WillekeurigeRadio(1 + i, ImageKind::K8));
        Sim(voor.back(), "com" + std::to_string(i + 1),
            i == 2 ? std::vector<std::string>{"--geen-antwoord"} : std::vector<std::string>{});
    }
    RadioSim& bezet = Sim(testimages::WillekeurigeRadio(9, ImageKind::K8), "bezet");
    KindProces houder({"/bin/sh", "-c", "exec sleep 600 <>" + bezet.Poort()});
    ASSERT_TRUE(houder.Gestart());
    Schrijf(basis / "plan.bin", std::string(plan.begin(), plan.end()));
    std::string csv = "OproepCode,Ident\n";
    for (unsigned i = 0; i < 4; ++i) {
        csv += OproepCode(voor[i]) + ",1234567" + std::to_string(i) + "\n";
    }
    Schrijf(basis / "radios.csv", csv);

    MaakVenster();
    const std::string bezetNaam = (poorten / "bezet").string();
    const std::string toestand = "in gebruik door sleep (pid " + std::to_string(houder.Pid()) + ")";
    // The list reads the holders as it refreshes: the shell becomes sleep under the same pid.
    WACHT_TOT(
        venster->Poorten->Rij(bezetNaam) >= 0 &&
            venster->Poorten->item(venster->Poorten->Rij(bezetNaam), TVlootPoorten::KolomToestand)
                    ->text()
                    .toStdString() == toestand,
        20000);
    EXPECT_FALSE(venster->Poorten->Kies(bezetNaam));
    KiesPlan(basis / "plan.bin");
    venster->RadiosBestand->setText(QString::fromStdString((basis / "radios.csv").string()));
    KiesCom(1, 4);
    EXPECT_EQ(venster->Poorten->Gekozen(),
              (std::vector<std::string>{"COM1", "COM2", "COM3", "COM4"}));
    Draai();

    ASSERT_EQ(venster->Radios->rowCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("COM" + std::to_string(i + 1));
        const auto rij = static_cast<std::size_t>(i);
        if (i == 2) {
            EXPECT_EQ(Uitkomst(i), "geen antwoord");
            EXPECT_FALSE(Bevat(sims[rij]->Ontvangen(), kProgrammeerKop));
            continue;
        }
        EXPECT_EQ(Uitkomst(i), "geprogrammeerd en gecontroleerd");
        EXPECT_EQ(venster->Radios->item(i, TVlootVenster::KolomSleutel)->text().toStdString(),
                  OproepCode(voor[rij]));
        const auto na = sims[rij]->Geprogrammeerd();
        ASSERT_TRUE(na.has_value());
        EXPECT_EQ(Ident(*na), "1234567" + std::to_string(i));
        EXPECT_EQ(OproepCode(*na), OproepCode(voor[rij]));
    }
    EXPECT_TRUE(bezet.Ontvangen().empty());
    EXPECT_EQ(venster->Samenvatting->text().toStdString(),
              "4 radio's: 3 gecontroleerd, 1 met een verbindingsfout.");

    // Every transfer is in the ledger with the run's id, and a row opens its last one.
    const QJsonObject rapport = Json(venster->RapportJson());
    const auto rijen = Rijen(rapport["run"].toString().toStdString());
    ASSERT_EQ(rijen.size(), 4u);
    EXPECT_EQ(rijen.at("COM3").size(), 1u);
    for (const char* poort : {"COM1", "COM2", "COM4"}) {
        std::vector<std::string> richtingen;
        for (const auto& r : rijen.at(poort)) richtingen.push_back(r.richting);
        EXPECT_EQ(richtingen,
                  (std::vector<std::string>{"gelezen", "geprogrammeerd", "gecontroleerd"}))
            << poort;
    }
    venster->Radios->setCurrentCell(1, 0);
    ASSERT_TRUE(venster->LogboekRij->isEnabled());
    venster->LogboekRij->click();
    const auto open = venster->findChildren<TLogboekRijVenster*>();
    ASSERT_EQ(open.size(), 1);
    const QString uuid = QString::fromStdString(rijen.at("COM2").back().uuid);
    bool gevonden = false;
    for (int r = 0; r < open[0]->Velden->rowCount(); ++r) {
        gevonden = gevonden || open[0]->Velden->item(r, 1)->text() == uuid;
    }
    EXPECT_TRUE(gevonden) << "de logboekregel van COM2 toont haar uuid";

    // The report saved: JSON as the window holds it, CSV one line per radio.
    for (const char* naam : {"rapport.json", "rapport.csv"}) {
        const fs::path pad = basis / naam;
        berichten::ZetBestandHook(
            [&](const berichten::BestandsVraag&) { return QString::fromStdString(pad.string()); });
        venster->RapportOpslaan->click();
        std::ifstream f(pad, std::ios::binary);
        const std::string inhoud{std::istreambuf_iterator<char>(f), {}};
        if (pad.extension() == ".json") {
            EXPECT_EQ(inhoud, venster->RapportJson());
        } else {
            EXPECT_EQ(std::count(inhoud.begin(), inhoud.end(), '\n'), 5) << inhoud;
            EXPECT_EQ(inhoud.rfind("plan,sha256,run,", 0), 0u) << inhoud;
            EXPECT_NE(inhoud.find(",COM3,"), std::string::npos);
        }
    }
}

// A report or a ledger row with what belongs to one run only taken out: its id, the times,
// the backups' names (they hold the time) and the pseudo-terminal the simulator got.
QJsonObject ZonderRunEigen(QJsonObject rapport) {
    rapport.remove("run");
    QJsonArray radios;
    for (const QJsonValue& v : rapport["radios"].toArray()) {
        QJsonObject o = v.toObject();
        for (const char* s : {"seconden", "apparaat"}) o.remove(s);
        o["backups"] = o["backups"].toArray().size();
        radios.append(o);
    }
    rapport["radios"] = radios;
    return rapport;
}

std::vector<std::string> ZonderRunEigen(const logboek::TLogboekRij& r) {
    return {r.poort,          r.richting,   r.soort,
            r.uitkomst,       r.oorzaak,    std::to_string(r.bytes),
            r.fabriekscode,   r.oproepcode, r.ident,
            r.softwareversie, r.sha256,     r.verschillen ? std::to_string(*r.verschillen) : "-",
            r.plan,           r.planSha256, r.backup.empty() ? "geen" : "een"};
}

// The command line and the window, each given the same four radios (one of which does not
// answer), the same plan and radios.csv: the same report and the same ledger rows.
TEST_F(VlootVenster, TheSameReportAndLedgerRowsAsTheCommandLine) {
    const Bytes plan = testimages::WillekeurigeRadio(200, ImageKind::K8);
    Schrijf(basis / "plan.bin", std::string(plan.begin(), plan.end()));
    std::vector<Bytes> voor;
    for (unsigned i = 0; i < 4; ++i)
        voor.push_back(testimages::WillekeurigeRadio(201 + i, ImageKind::K8));
    Schrijf(basis / "radios.csv", "Poort,Ident\nCOM1,00000011\nCOM2,00000022\nCOM4,00000044\n");
    const auto startSims = [&] {
        sims.clear();
        for (unsigned i = 0; i < 4; ++i) {
            Sim(voor[i], "com" + std::to_string(i + 1),
                i == 1 ? std::vector<std::string>{"--geen-antwoord"} : std::vector<std::string>{});
        }
    };

    startSims();
    MaakVenster();
    KiesPlan(basis / "plan.bin");
    venster->RadiosBestand->setText(QString::fromStdString((basis / "radios.csv").string()));
    KiesCom(1, 4);
    Draai();
    const QJsonObject vanVenster = Json(venster->RapportJson());
    venster.reset();

    startSims();
    const CliUitkomst cli =
        LopendeCli({"vloot", (basis / "plan.bin").string(), "--poorten", "1,2,3,4", "--radios",
                    (basis / "radios.csv").string(), "--json"},
                   basis.string())
            .Wacht();
    EXPECT_EQ(cli.code, 3) << cli.fout;
    const QJsonObject vanCli = Json(cli.uit);

    EXPECT_NE(vanVenster["run"], vanCli["run"]);
    EXPECT_EQ(ZonderRunEigen(vanVenster), ZonderRunEigen(vanCli))
        << QJsonDocument(vanVenster).toJson().toStdString() << "\n"
        << QJsonDocument(vanCli).toJson().toStdString();
    // Two radios verified, one without an answer, one without a row.
    std::multiset<std::string> uitkomsten;
    for (const QJsonValue& v : vanVenster["radios"].toArray()) {
        uitkomsten.insert(v.toObject()["uitkomst"].toString().toStdString());
    }
    EXPECT_EQ(uitkomsten, (std::multiset<std::string>{"gecontroleerd", "gecontroleerd",
                                                      "verbinding", "geen-regel"}));

    const auto rijenVenster = Rijen(vanVenster["run"].toString().toStdString());
    const auto rijenCli = Rijen(vanCli["run"].toString().toStdString());
    ASSERT_EQ(rijenVenster.size(), 4u);
    for (const auto& [poort, rijen] : rijenVenster) {
        SCOPED_TRACE(poort);
        ASSERT_EQ(rijenCli.count(poort), 1u);
        const auto& andere = rijenCli.at(poort);
        ASSERT_EQ(rijen.size(), andere.size());
        for (std::size_t i = 0; i < rijen.size(); ++i) {
            EXPECT_EQ(ZonderRunEigen(rijen[i]), ZonderRunEigen(andere[i])) << i;
            EXPECT_EQ(rijen[i].programma, "korvain9");
            EXPECT_EQ(andere[i].programma, "korvain9-cli");
        }
    }
}

// In the middle of programming, "Stoppen", or closing the window (it asks first: No goes on,
// Yes stops and then closes), ends every radio cleanly: its group finished, the closing bytes
// sent, and each row says where its radio stands.
TEST_F(VlootVenster, AStopOrClosingDuringARunEndsEveryRadioCleanly) {
    const Bytes plan = testimages::WillekeurigeRadio(300, ImageKind::K8);
    Schrijf(basis / "plan.bin", std::string(plan.begin(), plan.end()));
    for (const bool sluiten : {false, true}) {
        SCOPED_TRACE(sluiten ? "sluiten" : "Stoppen");
        venster.reset();
        sims.clear();
        // The radios answer at once but take the stream at the line's own speed: programming
        // one lasts well over a minute, so the stop finds both programming however slow the
        // machine.
        for (unsigned i = 0; i < 2; ++i) {
            Sim(testimages::WillekeurigeRadio(301 + i, ImageKind::K8),
                "com" + std::to_string(i + 1), {"--lijnsnelheid"});
        }
        MaakVenster();
        KiesPlan(basis / "plan.bin");
        KiesCom(1, 2);
        ASSERT_TRUE(venster->Start());
        EXPECT_TRUE(venster->Stoppen->isEnabled());
        EXPECT_FALSE(venster->Starten->isEnabled());
        // Both into programming: read request and close (13 bytes), the programming header
        // (8), then three bytes an address.
        const auto programmeert = [&](std::size_t i) {
            const Bytes b = sims[i]->Ontvangen();
            return b.size() > 13 + 8 + 3 * 16 && Bevat(b, kProgrammeerKop);
        };
        WACHT_TOT(programmeert(0) && programmeert(1), 60000);

        if (sluiten) {
            QMessageBox::StandardButton antwoord = QMessageBox::No;
            int gevraagd = 0;
            berichten::ZetBerichtHook([&](const berichten::Bericht&) {
                ++gevraagd;
                return antwoord;
            });
            const std::size_t voorNee = sims[0]->Ontvangen().size();
            venster->close();
            EXPECT_EQ(gevraagd, 1);
            // No: the radios go on taking the stream, the window stays.
            WACHT_TOT(sims[0]->Ontvangen().size() > voorNee + 600, 60000);
            EXPECT_TRUE(venster->isVisible());
            EXPECT_TRUE(venster->Bezig());

            antwoord = QMessageBox::Yes;
            venster->close();
            WACHT_TOT(!venster->Bezig(), kRunMs);
            WACHT_TOT(!venster->isVisible(), 5000);
            EXPECT_EQ(gevraagd, 2);
        } else {
            venster->Stoppen->click();
            WACHT_TOT(!venster->Bezig(), kRunMs);
            EXPECT_TRUE(venster->isVisible());
            EXPECT_TRUE(venster->Starten->isEnabled());
        }
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const std::string u = Uitkomst(i);
            EXPECT_EQ(u.rfind("onderbroken tijdens programmeren na ", 0), 0u) << u;
            EXPECT_NE(u.find("moet opnieuw geprogrammeerd worden"), std::string::npos) << u;
            // The radio may take the last bytes off the line after the window is done.
            const auto gesloten = [&] {
                const Bytes b = sims[static_cast<std::size_t>(i)]->Ontvangen();
                return b.size() >= kSluitProgrammeren.size() &&
                       std::equal(kSluitProgrammeren.begin(), kSluitProgrammeren.end(),
                                  b.end() - static_cast<long>(kSluitProgrammeren.size()));
            };
            WACHT_TOT(gesloten(), 20000);
        }
        EXPECT_EQ(venster->Samenvatting->text().toStdString(), "2 radio's: 2 onderbroken.");
        berichten::ZetBerichtHook({});
    }
}

// A dry run reads and tells what would change, and sends not one programming byte; without
// the read-back a radio is programmed and said to be unverified, and nothing is read back.
TEST_F(VlootVenster, DryRunAndRunWithoutReadBack) {
    const Bytes plan = testimages::WillekeurigeRadio(400, ImageKind::K2);
    Schrijf(basis / "plan.bin", std::string(plan.begin(), plan.end()));
    const Bytes radio = testimages::WillekeurigeRadio(401, ImageKind::K2);
    Sim(radio, "com1");
    MaakVenster();
    KiesPlan(basis / "plan.bin");
    KiesCom(1, 1);

    venster->Proef->setChecked(true);
    EXPECT_FALSE(venster->Controleer->isEnabled());
    Draai();
    EXPECT_EQ(Uitkomst(0).rfind("proef: ", 0), 0u) << Uitkomst(0);
    // Without radios.csv the radio is shown by the call code it holds.
    EXPECT_EQ(venster->Radios->item(0, TVlootVenster::KolomSleutel)->text().toStdString(),
              OproepCode(radio));
    EXPECT_FALSE(Bevat(sims[0]->Ontvangen(), kProgrammeerKop));
    EXPECT_TRUE(Json(venster->RapportJson())["proef"].toBool());

    venster->Proef->setChecked(false);
    ASSERT_TRUE(venster->Controleer->isChecked()) << "aan zolang niemand het uitzet";
    venster->Controleer->setChecked(false);
    Draai();
    EXPECT_EQ(Uitkomst(0), "geprogrammeerd, niet gecontroleerd");
    EXPECT_TRUE(sims[0]->Geprogrammeerd().has_value());
    const auto rijen = Rijen(Json(venster->RapportJson())["run"].toString().toStdString());
    std::vector<std::string> richtingen;
    for (const auto& r : rijen.at("COM1")) richtingen.push_back(r.richting);
    EXPECT_EQ(richtingen, (std::vector<std::string>{"gelezen", "geprogrammeerd"}));
    EXPECT_EQ(venster->Samenvatting->text().toStdString(),
              "1 radio: 1 geprogrammeerd (niet gecontroleerd).");
}

// A choice that cannot work is told before any radio is touched.
TEST_F(VlootVenster, AWrongChoiceIsToldAndNothingIsSent) {
    const Bytes plan = testimages::WillekeurigeRadio(500, ImageKind::K8);
    Schrijf(basis / "plan.bin", std::string(plan.begin(), plan.end()));
    Schrijf(basis / "kort.bin", "te kort");
    Schrijf(basis / "fout.csv", "Poort,Ident\nCOM1,1234\n");
    Sim(testimages::WillekeurigeRadio(501, ImageKind::K8), "com1");
    const struct {
        const char* geval;
        std::string plan;  // empty: the editor's image, and none is open
        std::string radios;
        bool poort;
        const char* melding;
    } gevallen[] = {
        {"geen image", "", "", true, "er is geen image geopend"},
        {"geen plan", "-", "", true, "kies het bestand met het plan"},
        {"kort plan", (basis / "kort.bin").string(), "", true, "kort.bin"},
        {"geen poort", (basis / "plan.bin").string(), "", false, "kies de poorten"},
        {"radios.csv fout", (basis / "plan.bin").string(), (basis / "fout.csv").string(), true,
         "8 hexadecimale cijfers verwacht"},
        {"radios.csv weg", (basis / "plan.bin").string(), (basis / "weg.csv").string(), true,
         "weg.csv"},
    };
    MaakVenster();
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        if (g.plan.empty()) {
            venster->HuidigImage->setChecked(true);
        } else {
            KiesPlan(g.plan == "-" ? fs::path() : fs::path(g.plan));
        }
        venster->RadiosBestand->setText(QString::fromStdString(g.radios));
        venster->Poorten->Kies("COM1", g.poort);
        EXPECT_FALSE(venster->Start());
        EXPECT_FALSE(venster->Bezig());
        EXPECT_NE(venster->Melding->text().toStdString().find(g.melding), std::string::npos)
            << venster->Melding->text().toStdString();
    }
    EXPECT_TRUE(sims[0]->Ontvangen().empty());

    // The editor's image while an edit in its grid is still open: shown as the plan, but a
    // start first has the editor take the edit, and one it refuses starts nothing.
    std::vector<bool> gevraagd;
    venster = std::make_unique<TVlootVenster>(nullptr, [&](bool starten) {
        gevraagd.push_back(starten);
        TVlootHuidigImage h;
        h.naam = "huidig image";
        h.geweigerd = starten;
        return std::optional<TVlootHuidigImage>(h);
    });
    venster->show();
    EXPECT_EQ(venster->PlanInfo->text().toStdString().rfind("huidig image (8K) ", 0), 0u)
        << venster->PlanInfo->text().toStdString();
    ASSERT_TRUE(venster->Poorten->Kies("COM1"));
    EXPECT_FALSE(venster->Start());
    EXPECT_NE(venster->Melding->text().toStdString().find("onafgemaakte invoer"), std::string::npos)
        << venster->Melding->text().toStdString();
    EXPECT_EQ(gevraagd.back(), true);
    EXPECT_TRUE(sims[0]->Ontvangen().empty());

    // The window names the editor's image in the user's language; the report and the ledger
    // keep the name they have always recorded.
    venster = std::make_unique<TVlootVenster>(nullptr, [](bool) {
        TVlootHuidigImage h;
        h.naam = "huidig image";
        h.weergave = "current image";
        return std::optional<TVlootHuidigImage>(h);
    });
    venster->show();
    EXPECT_EQ(venster->PlanInfo->text().toStdString().rfind("current image (8K) ", 0), 0u)
        << venster->PlanInfo->text().toStdString();
}

// An adapter plugged in (here: a link of the ports folder to a simulator) shows in the list
// while the window is open, and goes when it is pulled out.
TEST_F(VlootVenster, ThePortListFollowsPortsThatComeAndGo) {
    RadioSim sim(testimages::WillekeurigeRadio(600, ImageKind::K8), {});
    ASSERT_TRUE(sim.Klaar());
    TVlootPoorten lijst;
    const std::string naam = (poorten / "radio").string();
    EXPECT_LT(lijst.Rij(naam), 0);
    fs::create_symlink(sim.Poort(), naam);
    WACHT_TOT(lijst.Rij(naam) >= 0, 20000);
    EXPECT_EQ(lijst.item(lijst.Rij(naam), TVlootPoorten::KolomApparaat)->text().toStdString(),
              sim.Poort());
    EXPECT_TRUE(lijst.Kies(naam));
    fs::remove(naam);
    WACHT_TOT(lijst.Rij(naam) < 0, 20000);
    EXPECT_TRUE(lijst.Gekozen().empty());
}

poorten::TPoortInfo Poort(const std::string& apparaat, int com, bool bestaat, bool mag,
                          std::vector<poorten::TProces> houders) {
    poorten::TPoortInfo p;
    p.id.apparaat = apparaat;
    p.id.bestaat = bestaat;
    p.soort = bestaat ? poorten::TPoortSoort::Usb : poorten::TPoortSoort::Ontbreekt;
    p.id.usb = true;
    p.id.fabrikant = "FTDI";
    p.id.productNaam = "FT232R USB UART";
    p.id.serienummer = "A10K3XY" + std::to_string(com);
    if (com > 0) p.com.push_back({com, poorten::TKoppeling::TtyUsbNummer, apparaat});
    p.toegang.reden = mag ? poorten::TToegangReden::Ja : poorten::TToegangReden::GeenLid;
    p.houders = std::move(houders);
    return p;
}

// The list's states, what can be chosen, and a chosen port that another program takes while
// the window is open: no longer chosen.
TEST(VlootPoorten, StatesAndChoiceFollowTheInventory) {
    poorten::TInventaris inv;
    inv.poorten = {Poort("/dev/ttyUSB0", 1, true, true, {}),
                   Poort("/dev/ttyUSB1", 2, true, true, {{812, "minicom"}}),
                   Poort("/dev/ttyUSB2", 3, true, false, {}),
                   Poort("/dev/ttyUSB3", 4, false, false, {}),
                   Poort("/dev/ttyUSB4", 0, true, true, {})};
    TVlootPoorten lijst(nullptr, [&inv] { return inv; });
    const struct {
        std::string poort;
        std::string adapter;
        std::string toestand;
        bool kiesbaar;
    } gevallen[] = {
        {"COM1", "FTDI FT232R USB UART, serienr. A10K3XY1", "vrij", true},
        {"COM2", "FTDI FT232R USB UART, serienr. A10K3XY2", "in gebruik door minicom (pid 812)",
         false},
        {"COM3", "FTDI FT232R USB UART, serienr. A10K3XY3", "geen toegang", false},
        {"COM4", "FTDI FT232R USB UART, serienr. A10K3XY4", "ontbreekt", false},
        {"/dev/ttyUSB4", "FTDI FT232R USB UART, serienr. A10K3XY0", "vrij", true},
    };
    ASSERT_EQ(lijst.rowCount(), 5);
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.poort);
        const int rij = lijst.Rij(g.poort);
        ASSERT_GE(rij, 0);
        EXPECT_EQ(lijst.item(rij, TVlootPoorten::KolomAdapter)->text().toStdString(), g.adapter);
        EXPECT_EQ(lijst.item(rij, TVlootPoorten::KolomToestand)->text().toStdString(), g.toestand);
        EXPECT_EQ(lijst.Kies(g.poort), g.kiesbaar);
    }
    EXPECT_EQ(lijst.Gekozen(), (std::vector<std::string>{"COM1", "/dev/ttyUSB4"}));

    // COM1 taken by another program, COM3 allowed now: the choice follows, nothing else.
    inv.poorten[0].houders = {{900, "screen"}};
    inv.poorten[2].toegang.reden = poorten::TToegangReden::Ja;
    lijst.Vernieuw();
    EXPECT_EQ(lijst.Gekozen(), (std::vector<std::string>{"/dev/ttyUSB4"}));
    EXPECT_TRUE(lijst.Kies("COM3"));
    // While a run goes on the choice is fixed.
    lijst.ZetVast(true);
    EXPECT_FALSE(lijst.Kies("/dev/ttyUSB4", false));
    EXPECT_EQ(lijst.Gekozen(), (std::vector<std::string>{"COM3", "/dev/ttyUSB4"}));
}

}  // namespace
