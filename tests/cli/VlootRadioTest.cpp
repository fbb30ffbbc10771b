// korvain9-cli vloot against several radio simulators at once, each with an image of its own:
// what every radio ends up holding (field by field, against the simulator's own image), what a
// failing radio does to the others (nothing), what a dry run, a refused or skipped radio and a
// Ctrl+C send down the line, and what the report and the exit code say.
#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "ChannelCodec.h"
#include "CliProces.h"
#include "Image.h"
#include "ListingTekst.h"
#include "RadioSim.h"
#include "SettingsMap.h"
#include "TestImages.h"
#include "TijdelijkeMap.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using eeprom::ImageKind;

constexpr std::size_t kAlgemeenPaswoord = 0xB4;
const Bytes kSluitLezen = {0xF9, 0x27, 0xFF};
const Bytes kSluitProgrammeren = {0xF9, 0x27, 0xFF, 0x0D};
const Bytes kProgrammeerKop = {0xF9, 0x07};

eeprom::Image AlsImage(const Bytes& b) {
    eeprom::Image image{};
    std::copy(b.begin(), b.end(), image.begin());
    return image;
}

std::string Waarde(const Bytes& b, std::string_view label) {
    eeprom::SettingsModel m;
    eeprom::DecodeerInstellingen(AlsImage(b), m);
    for (const listing::InstellingRegel& r : listing::InstellingRegels()) {
        if (r.naam == label) return r.waarde(m);
    }
    ADD_FAILURE() << "geen regel " << label;
    return {};
}

bool Bevat(const Bytes& hooi, const Bytes& naald) {
    return std::search(hooi.begin(), hooi.end(), naald.begin(), naald.end()) != hooi.end();
}

bool EindigtOp(const Bytes& b, const Bytes& einde) {
    return b.size() >= einde.size() &&
           std::equal(einde.begin(), einde.end(), b.end() - einde.size());
}

void SchrijfBytes(const fs::path& pad, const Bytes& bytes) {
    std::ofstream f(pad, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void SchrijfTekst(const fs::path& pad, const std::string& tekst) {
    std::ofstream f(pad, std::ios::binary | std::ios::trunc);
    f << tekst;
}

const std::vector<std::string> kStandaardBehoud{"SoftWareVersie",   "FaBrieksCode",  "JaarTal",
                                                "ToonGever",        "QuitOntv",      "OproepCode",
                                                "QuitGever",        "Ident",         "ZenderPLL",
                                                "AantalLusFilters", "SoortLusFilter"};

// What a radio must hold after the run, field by field: a value of its radios.csv row, else
// its own value of a kept field (and its kind), else the plan's; every byte and bit no field
// shows as it had it; the channel table whole from the plan.
void ControleerRadio(const Bytes& voor, const Bytes& plan, const Bytes& na, ImageKind soort,
                     const std::vector<std::string>& behoud,
                     const std::map<std::string, std::string>& csv) {
    ASSERT_EQ(na.size(), eeprom::ImageBytes(soort));
    for (const listing::InstellingRegel& r : listing::InstellingRegels()) {
        const std::string naam(r.naam);
        std::string verwacht;
        if (csv.count(naam)) {
            verwacht = csv.at(naam);
        } else if (naam == "KanaalUitvoering" ||
                   std::find(behoud.begin(), behoud.end(), naam) != behoud.end()) {
            verwacht = Waarde(voor, naam);
        } else {
            verwacht = Waarde(plan, naam);
        }
        EXPECT_EQ(Waarde(na, naam), verwacht) << naam;
    }
    const std::vector<std::pair<std::size_t, std::uint8_t>> onbekend = [] {
        std::vector<std::pair<std::size_t, std::uint8_t>> o{
            {0x29, 0x80}, {0x34, 0xF0}, {0xBC, 0xF0}};
        for (std::size_t a = 0x78; a <= 0xB3; ++a) o.emplace_back(a, 0xFF);
        for (std::size_t a = 0xC7; a <= 0xD3; ++a) o.emplace_back(a, 0xFF);
        return o;
    }();
    for (const auto& [adres, masker] : onbekend) {
        EXPECT_EQ(na[adres] & masker, voor[adres] & masker) << "adres " << adres;
    }
    // A flag's nibble (it reads "Ja" only as 8) that reads the same as before stays the radio's.
    for (const std::size_t adres : {std::size_t{0x25}, std::size_t{0x27}}) {
        if (((na[adres] >> 4) == 8) == ((voor[adres] >> 4) == 8)) {
            EXPECT_EQ(na[adres] >> 4, voor[adres] >> 4) << "adres " << adres;
        }
    }
    const std::size_t tabelEinde = eeprom::RecordOffset(eeprom::ChannelCount(soort) + 1);
    EXPECT_TRUE(std::equal(na.begin() + eeprom::kSettingsSize, na.begin() + tabelEinde,
                           plan.begin() + eeprom::kSettingsSize))
        << "de kanaaltabel";
    EXPECT_TRUE(std::equal(na.begin() + tabelEinde, na.end(), voor.begin() + tabelEinde))
        << "wat na de kanaaltabel komt";
}

QJsonObject Json(const std::string& tekst) {
    QJsonParseError fout{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(tekst), &fout);
    EXPECT_EQ(fout.error, QJsonParseError::NoError) << tekst;
    return doc.object();
}

// The report's object of a port.
QJsonObject Radio(const QJsonObject& rapport, const std::string& poort) {
    for (const QJsonValue& v : rapport["radios"].toArray()) {
        if (v.toObject()["poort"].toString().toStdString() == poort) return v.toObject();
    }
    ADD_FAILURE() << "geen radio op " << poort;
    return {};
}

std::string Tekst(const QJsonObject& o, const char* sleutel) {
    return o[sleutel].toString().toStdString();
}

class Vloot : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(werk);
        fs::create_directories(data);
    }
    // The radios go before their folder does.
    void TearDown() override { sims.clear(); }

    RadioSim& Sim(const Bytes& image, std::vector<std::string> extra = {}) {
        sims.push_back(std::make_unique<RadioSim>(image, std::move(extra)));
        EXPECT_TRUE(sims.back()->Klaar());
        return *sims.back();
    }
    std::string Poorten() const {
        std::string p;
        for (const auto& s : sims) p += (p.empty() ? "" : ",") + s->Poort();
        return p;
    }
    std::unique_ptr<LopendeCli> Start(std::vector<std::string> args,
                                      const std::string& opdracht = "vloot") {
        args.insert(args.begin(), opdracht);
        std::vector<std::string> zet{"XDG_DATA_HOME=" + data.string()};
        if (korteTijden) zet.emplace_back(kKorteProtocolTijden);
        return std::make_unique<LopendeCli>(args, werk.string(), std::string(), zet);
    }
    CliUitkomst Draai(const std::vector<std::string>& args) { return Start(args)->Wacht(); }
    std::size_t Backups() const {
        const fs::path map = data / "korvain9" / "backups";
        if (!fs::exists(map)) return 0;
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(map), {}));
    }

    TijdelijkeMap tijdelijk{"korvain9-vloot"};
    const fs::path basis = tijdelijk.Pad();
    const fs::path werk = basis / "werk";
    const fs::path data = basis / "data";
    std::vector<std::unique_ptr<RadioSim>> sims;
    // The program runs with shorter protocol times unless a test's subject is the timing.
    bool korteTijden = true;
};

// Four radios at once, each with its own identity: each ends with the plan's channels and
// settings, its own kept fields and unshown bytes, and the values of its radios.csv row.
TEST_F(Vloot, FourRadiosEachKeepWhatIsTheirOwn) {
    const Bytes plan = testimages::WillekeurigeRadio(100, ImageKind::K8);
    SchrijfBytes(werk / "plan.bin", plan);
    std::vector<Bytes> voor;
    for (unsigned i = 0; i < 4; ++i) {
        voor.push_back(testimages::WillekeurigeRadio(1 + i, ImageKind::K8));
        Sim(voor.back());
    }
    // Keyed by each radio's own call code; a lower-case cell means the same digits.
    std::string csv = "OproepCode,Ident,Groepsoproep,ToetsPiep,EnkelToon3\r\n";
    std::vector<std::map<std::string, std::string>> waarden;
    for (unsigned i = 0; i < 4; ++i) {
        const std::string code = Waarde(voor[i], "OproepCode");
        std::map<std::string, std::string> w{{"Ident", "1234567" + std::to_string(i)},
                                             {"Groepsoproep", "ABCDEF0" + std::to_string(i)},
                                             {"ToetsPiep", i % 2 ? "Ja" : "Nee"}};
        csv += (i == 2 ? std::string("\"") + code + "\"" : code) + "," + w["Ident"] + "," +
               (i == 3 ? "abcdef03" : w["Groepsoproep"]) + "," + w["ToetsPiep"] + ",\r\n";
        waarden.push_back(w);
    }
    SchrijfTekst(werk / "radios.csv", csv);

    const CliUitkomst u = Draai({"plan.bin", "--poorten", Poorten(), "--radios", "radios.csv"});
    EXPECT_EQ(u.code, 0) << u.fout;
    for (unsigned i = 0; i < 4; ++i) {
        SCOPED_TRACE("radio " + std::to_string(i));
        const auto na = sims[i]->Geprogrammeerd();
        ASSERT_TRUE(na.has_value());
        ControleerRadio(voor[i], plan, *na, ImageKind::K8, kStandaardBehoud, waarden[i]);
        // The report's row: port, key, outcome.
        const std::string code = Waarde(voor[i], "OproepCode");
        const auto rij = u.uit.find(sims[i]->Poort() + " ");
        ASSERT_NE(rij, std::string::npos) << u.uit;
        const std::string regel = u.uit.substr(rij, u.uit.find('\n', rij) - rij);
        EXPECT_NE(regel.find(code), std::string::npos) << regel;
        EXPECT_NE(regel.find("geprogrammeerd en gecontroleerd"), std::string::npos) << regel;
    }
    EXPECT_EQ(u.uit.substr(0, u.uit.find('\n')).find("Poort"), 0u) << u.uit;
    EXPECT_NE(u.uit.substr(0, u.uit.find('\n')).find("OproepCode"), std::string::npos);
    // Read, programmed and read back: three backups per radio.
    EXPECT_EQ(Backups(), 12u);
}

// --behoud replaces the list; "geen" keeps only the bytes no field shows.
TEST_F(Vloot, BehoudChoosesTheFieldsKept) {
    const Bytes plan = testimages::WillekeurigeRadio(200, ImageKind::K2);
    SchrijfBytes(werk / "plan.bin", plan);
    const Bytes a = testimages::WillekeurigeRadio(201, ImageKind::K2);
    const Bytes b = testimages::WillekeurigeRadio(202, ImageKind::K2);
    Sim(a);
    const CliUitkomst eerste = Draai({"plan.bin", "--poorten", Poorten(), "--behoud", "geen"});
    EXPECT_EQ(eerste.code, 0) << eerste.fout;
    ASSERT_TRUE(sims[0]->Geprogrammeerd().has_value());
    ControleerRadio(a, plan, *sims[0]->Geprogrammeerd(), ImageKind::K2, {}, {});

    sims.clear();
    Sim(b);
    const CliUitkomst tweede =
        Draai({"plan.bin", "--poorten", Poorten(), "--behoud", "Scannen, enkeltoon0,AanzetKanaal"});
    EXPECT_EQ(tweede.code, 0) << tweede.fout;
    ASSERT_TRUE(sims[0]->Geprogrammeerd().has_value());
    ControleerRadio(b, plan, *sims[0]->Geprogrammeerd(), ImageKind::K2,
                    {"Scannen", "EnkelToon0", "AanzetKanaal"}, {});
}

// One radio answers nothing, one has another password, one hangs up while it is being
// programmed: the fourth is programmed and verified all the same, the run ends with 3, and
// each port says what happened to it.
TEST_F(Vloot, OneRadiosFaultNeverReachesAnother) {
    const Bytes plan = testimages::WillekeurigeRadio(300, ImageKind::K8);
    SchrijfBytes(werk / "plan.bin", plan);
    const Bytes goed = testimages::WillekeurigeRadio(301, ImageKind::K8);
    Sim(goed);
    Sim(testimages::WillekeurigeRadio(302, ImageKind::K8), {"--geen-antwoord"});
    Sim(testimages::WillekeurigeRadio(303, ImageKind::K8), {"--paswoord", "11223344"});
    Sim(testimages::WillekeurigeRadio(304, ImageKind::K8), {"--ophangen-na", "6000"});
    // Its receiver fails in the middle of programming: the bus gives nothing back any more.
    // (Early in the stream: the simulator echoes faster than the line could carry, and the
    // echo counts as stopped only once the line clock has passed the last byte given back.)
    Sim(testimages::WillekeurigeRadio(305, ImageKind::K8), {"--echo-stop-na", "900"});

    const CliUitkomst u = Draai({"plan.bin", "--poorten", Poorten(), "--json"});
    EXPECT_EQ(u.code, 3) << u.fout;
    const QJsonObject rapport = Json(u.uit);
    EXPECT_EQ(rapport["afsluitcode"].toInt(), 3);

    const QJsonObject r0 = Radio(rapport, sims[0]->Poort());
    EXPECT_EQ(Tekst(r0, "uitkomst"), "gecontroleerd");
    EXPECT_EQ(Tekst(r0, "tekst"), "geprogrammeerd en gecontroleerd");
    EXPECT_EQ(r0["verschillen"].toInt(-1), 0);
    ASSERT_TRUE(sims[0]->Geprogrammeerd().has_value());
    ControleerRadio(goed, plan, *sims[0]->Geprogrammeerd(), ImageKind::K8, kStandaardBehoud, {});

    for (const std::size_t i : {std::size_t{1}, std::size_t{2}}) {
        const QJsonObject r = Radio(rapport, sims[i]->Poort());
        EXPECT_EQ(Tekst(r, "uitkomst"), "verbinding");
        EXPECT_EQ(Tekst(r, "tekst"), "geen antwoord");
        // Not a byte of programming went to it; its read was closed.
        const Bytes ontvangen = sims[i]->Ontvangen();
        EXPECT_FALSE(Bevat(ontvangen, kProgrammeerKop));
        EXPECT_TRUE(EindigtOp(ontvangen, kSluitLezen));
    }
    const QJsonObject r3 = Radio(rapport, sims[3]->Poort());
    EXPECT_EQ(Tekst(r3, "uitkomst"), "verbinding");
    EXPECT_EQ(Tekst(r3, "tekst").rfind("verbinding verbroken tijdens programmeren na ", 0), 0u)
        << Tekst(r3, "tekst");
    EXPECT_NE(Tekst(r3, "tekst").find("maar voor een deel geprogrammeerd"), std::string::npos);
    EXPECT_FALSE(sims[3]->Geprogrammeerd(std::chrono::milliseconds(0)).has_value());
    const QJsonObject r4 = Radio(rapport, sims[4]->Poort());
    EXPECT_EQ(Tekst(r4, "uitkomst"), "verbinding");
    EXPECT_EQ(Tekst(r4, "tekst").rfind("de echo stopte tijdens programmeren na ", 0), 0u)
        << Tekst(r4, "tekst");
    EXPECT_NE(Tekst(r4, "tekst").find("maar voor een deel geprogrammeerd"), std::string::npos);
    // Its stream ended well-formed, with the closing bytes.
    EXPECT_TRUE(EindigtOp(sims[4]->Ontvangen(), kSluitProgrammeren));
}

// A dry run reads every radio and shows what it would get, field by field; not one
// programming byte goes down the line.
TEST_F(Vloot, ProefSendsNoProgrammingByte) {
    const Bytes plan = testimages::WillekeurigeRadio(400, ImageKind::K2);
    SchrijfBytes(werk / "plan.bin", plan);
    const Bytes a = testimages::WillekeurigeRadio(401, ImageKind::K2);
    Sim(a);
    Sim(testimages::WillekeurigeRadio(402, ImageKind::K2));
    for (const bool geen : {false, true}) {
        SCOPED_TRACE(geen ? "--behoud geen" : "standaard");
        std::vector<std::string> args{"plan.bin", "--poorten", Poorten(), "--proef"};
        if (geen) args.insert(args.end(), {"--behoud", "geen"});
        const CliUitkomst u = Draai(args);
        EXPECT_EQ(u.code, 0) << u.fout;
        const std::string groep =
            "Groepsoproep: " + Waarde(a, "Groepsoproep") + " -> " + Waarde(plan, "Groepsoproep");
        const std::string oproep =
            "OproepCode: " + Waarde(a, "OproepCode") + " -> " + Waarde(plan, "OproepCode");
        EXPECT_NE(u.uit.find(sims[0]->Poort() + " ("), std::string::npos) << u.uit;
        EXPECT_NE(u.uit.find("  " + groep + "\n"), std::string::npos) << u.uit;
        EXPECT_EQ(u.uit.find(oproep) != std::string::npos, geen) << u.uit;
        EXPECT_NE(u.uit.find("proef: "), std::string::npos);
    }
    for (const auto& s : sims) {
        EXPECT_FALSE(Bevat(s->Ontvangen(), kProgrammeerKop));
        EXPECT_FALSE(s->Geprogrammeerd(std::chrono::milliseconds(0)).has_value());
    }
}

// The plan only goes into a radio of its own kind; the other radio of the run is programmed.
TEST_F(Vloot, ARadioOfTheOtherKindIsRefused) {
    const struct {
        ImageKind plan;
        ImageKind radio;
        const char* tekst;
    } gevallen[] = {
        {ImageKind::K8, ImageKind::K2, "niet geprogrammeerd: 8K-plan, 2K-radio"},
        {ImageKind::K2, ImageKind::K8, "niet geprogrammeerd: 2K-plan, 8K-radio"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        sims.clear();
        SchrijfBytes(werk / "plan.bin", testimages::WillekeurigeRadio(500, g.plan));
        Sim(testimages::WillekeurigeRadio(501, g.radio));
        Sim(testimages::WillekeurigeRadio(502, g.plan));
        const CliUitkomst u = Draai({"plan.bin", "--poorten", Poorten(), "--json"});
        EXPECT_EQ(u.code, 1) << u.fout;
        const QJsonObject rapport = Json(u.uit);
        EXPECT_EQ(Tekst(Radio(rapport, sims[0]->Poort()), "uitkomst"), "geweigerd");
        EXPECT_EQ(Tekst(Radio(rapport, sims[0]->Poort()), "tekst"), g.tekst);
        EXPECT_EQ(Tekst(Radio(rapport, sims[1]->Poort()), "uitkomst"), "gecontroleerd");
        EXPECT_FALSE(Bevat(sims[0]->Ontvangen(), kProgrammeerKop));
        EXPECT_TRUE(sims[1]->Geprogrammeerd().has_value());
    }
}

// With radios.csv a radio without a row gets nothing, so that no radio gets an identity by
// accident.
TEST_F(Vloot, ARadioWithoutARowIsNotProgrammed) {
    SchrijfBytes(werk / "plan.bin", testimages::WillekeurigeRadio(600, ImageKind::K2));
    Sim(testimages::WillekeurigeRadio(601, ImageKind::K2));
    Sim(testimages::WillekeurigeRadio(602, ImageKind::K2));
    SchrijfTekst(werk / "radios.csv", "Poort,Ident\n" + sims[1]->Poort() + ",00000042\n");
    const CliUitkomst u =
        Draai({"plan.bin", "--poorten", Poorten(), "--radios", "radios.csv", "--json"});
    EXPECT_EQ(u.code, 1) << u.fout;
    const QJsonObject rapport = Json(u.uit);
    const QJsonObject zonder = Radio(rapport, sims[0]->Poort());
    EXPECT_EQ(Tekst(zonder, "uitkomst"), "geen-regel");
    EXPECT_EQ(Tekst(zonder, "tekst"), "niet geprogrammeerd: geen regel in radios.csv");
    EXPECT_FALSE(Bevat(sims[0]->Ontvangen(), kProgrammeerKop));
    EXPECT_EQ(Tekst(Radio(rapport, sims[1]->Poort()), "uitkomst"), "gecontroleerd");
    ASSERT_TRUE(sims[1]->Geprogrammeerd().has_value());
    EXPECT_EQ(Waarde(*sims[1]->Geprogrammeerd(), "Ident"), "00000042");

    // The ledger holds every transfer of the run with its plan and the run's id: the read of
    // the radio left alone, the read, programming and read-back of the other.
    const CliUitkomst logboek = Start({"--json"}, "logboek")->Wacht();
    ASSERT_EQ(logboek.code, 0) << logboek.fout;
    QJsonParseError fout{};
    const QJsonArray rijen =
        QJsonDocument::fromJson(QByteArray::fromStdString(logboek.uit), &fout).array();
    ASSERT_EQ(fout.error, QJsonParseError::NoError) << logboek.uit;
    const QString sha = rapport["plan"].toObject()["sha256"].toString();
    EXPECT_EQ(sha.size(), 64);
    std::multiset<std::string> richtingen[2];
    for (const QJsonValue& v : rijen) {
        const QJsonObject rij = v.toObject();
        EXPECT_EQ(rij["plan"].toString(), "plan.bin");
        EXPECT_EQ(rij["plan_sha256"].toString(), sha);
        EXPECT_EQ(rij["run"].toString(), rapport["run"].toString());
        for (std::size_t i = 0; i < 2; ++i) {
            if (Tekst(rij, "poort") == sims[i]->Poort())
                richtingen[i].insert(Tekst(rij, "richting"));
        }
    }
    EXPECT_EQ(richtingen[0], (std::multiset<std::string>{"gelezen"}));
    EXPECT_EQ(richtingen[1],
              (std::multiset<std::string>{"gelezen", "geprogrammeerd", "gecontroleerd"}));
}

// Two radios that hold the same key value (both fresh from the factory) fit one row: only one
// of them gets it, so that no two radios leave with one identity.
TEST_F(Vloot, ARowGoesToOneRadioOnly) {
    SchrijfBytes(werk / "plan.bin", testimages::WillekeurigeRadio(650, ImageKind::K2));
    Bytes a = testimages::WillekeurigeRadio(651, ImageKind::K2);
    Bytes b = testimages::WillekeurigeRadio(652, ImageKind::K2);
    std::copy(a.begin() + 0x0D, a.begin() + 0x11, b.begin() + 0x0D);  // the same OproepCode
    Sim(a);
    Sim(b);
    SchrijfTekst(werk / "radios.csv",
                 "OproepCode,Ident\n" + Waarde(a, "OproepCode") + ",00000042\n");
    const CliUitkomst u =
        Draai({"plan.bin", "--poorten", Poorten(), "--radios", "radios.csv", "--json"});
    EXPECT_EQ(u.code, 1) << u.fout;
    const QJsonObject rapport = Json(u.uit);
    std::vector<std::string> uitkomsten;
    for (const auto& s : sims) uitkomsten.push_back(Tekst(Radio(rapport, s->Poort()), "uitkomst"));
    std::sort(uitkomsten.begin(), uitkomsten.end());
    EXPECT_EQ(uitkomsten, (std::vector<std::string>{"dubbele-regel", "gecontroleerd"}));
    for (std::size_t i = 0; i < 2; ++i) {
        const QJsonObject r = Radio(rapport, sims[i]->Poort());
        if (Tekst(r, "uitkomst") != "dubbele-regel") continue;
        EXPECT_EQ(Tekst(r, "tekst"), "niet geprogrammeerd: regel 2 van radios.csv hoort al bij " +
                                         sims[1 - i]->Poort());
        EXPECT_FALSE(Bevat(sims[i]->Ontvangen(), kProgrammeerKop));
    }
}

// A plan that sets a new general password: the radio is read back with it; one that does
// not take it is read back with the old one, and the report says which.
TEST_F(Vloot, ReadBackWithTheNewPasswordElseTheOld) {
    Bytes plan = testimages::WillekeurigeRadio(700, ImageKind::K2);
    const Bytes nieuw = {0x11, 0x22, 0x33, 0x44};
    std::copy(nieuw.begin(), nieuw.end(), plan.begin() + kAlgemeenPaswoord);
    SchrijfBytes(werk / "plan.bin", plan);
    Sim(testimages::WillekeurigeRadio(701, ImageKind::K2), {"--paswoord-uit-beeld"});
    Sim(testimages::WillekeurigeRadio(702, ImageKind::K2));
    const CliUitkomst u = Draai({"plan.bin", "--poorten", Poorten(), "--json"});
    EXPECT_EQ(u.code, 0) << u.fout;
    const QJsonObject rapport = Json(u.uit);
    const QJsonObject volgt = Radio(rapport, sims[0]->Poort());
    EXPECT_EQ(Tekst(volgt, "paswoord"), "nieuw");
    EXPECT_EQ(Tekst(volgt, "tekst"),
              "geprogrammeerd en gecontroleerd (teruggelezen met het nieuwe paswoord)");
    const QJsonObject oud = Radio(rapport, sims[1]->Poort());
    EXPECT_EQ(Tekst(oud, "paswoord"), "oud");
    EXPECT_EQ(Tekst(oud, "uitkomst"), "gecontroleerd");
    // Asked with the new password first, then with the one it answered to.
    const Bytes ontvangen = sims[1]->Ontvangen();
    const Bytes metNieuw = {0xF9, 0x0F, 0x11, 0x22, 0x33, 0x44, 0x00, 0x00, 0x08, 0x00};
    const Bytes metOud = {0xF9, 0x0F, 0xD2, 0xD2, 0xD2, 0xD2, 0x00, 0x00, 0x08, 0x00};
    const auto n =
        std::search(ontvangen.begin(), ontvangen.end(), metNieuw.begin(), metNieuw.end());
    ASSERT_NE(n, ontvangen.end());
    EXPECT_NE(std::search(n, ontvangen.end(), metOud.begin(), metOud.end()), ontvangen.end());
    // Programmed with the password it answered to.
    EXPECT_TRUE(Bevat(ontvangen, {0xF9, 0x07, 0xD2, 0xD2, 0xD2, 0xD2}));
}

// A cell that does not take its byte: the read-back finds it, the run ends with 1.
TEST_F(Vloot, AReadBackThatDiffersIsReported) {
    const Bytes plan = testimages::WillekeurigeRadio(800, ImageKind::K2);
    SchrijfBytes(werk / "plan.bin", plan);
    Bytes radio = testimages::WillekeurigeRadio(801, ImageKind::K2);
    radio[300] = static_cast<std::uint8_t>(~plan[300]);  // a channel byte the plan changes
    Sim(radio, {"--dode-cel", "300"});
    const CliUitkomst u = Draai({"plan.bin", "--poorten", Poorten()});
    EXPECT_EQ(u.code, 1) << u.fout;
    EXPECT_NE(u.uit.find("verschilt na programmeren: 1 adres"), std::string::npos) << u.uit;
}

// Ctrl+C, SIGTERM or SIGHUP in the middle: every radio ends with the closing bytes of what it
// was doing (a programming run with its last group whole), the report names each port's
// state, and the program dies by the signal.
TEST_F(Vloot, ASignalStopsEveryRadioCleanly) {
    const Bytes plan = testimages::WillekeurigeRadio(900, ImageKind::K8);
    SchrijfBytes(werk / "plan.bin", plan);
    const struct {
        int signaal;
        int code;
        const char* melding;
    } gevallen[] = {
        {SIGINT, 130, "korvain9-cli: vloot: onderbroken\n"},
        {SIGTERM, 143, "korvain9-cli: vloot: beëindigd\n"},
        {SIGHUP, 129, "korvain9-cli: vloot: opgehangen\n"},
    };
    // The protocol's own times: the signal must find the first radio programming.
    korteTijden = false;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.melding);
        sims.clear();
        // The radios answer at once but take the stream at the line's own speed: programming
        // one lasts well over a minute, so the signal finds the first one programming however
        // late a busy machine delivers it.
        for (unsigned i = 0; i < 3; ++i) {
            Sim(testimages::WillekeurigeRadio(901 + i, ImageKind::K8), {"--lijnsnelheid"});
        }
        auto cli = Start({"plan.bin", "--poorten", Poorten()});
        // Into the programming of the first radio: read request and close (13 bytes), the
        // programming header (8), then three bytes an address.
        ASSERT_TRUE(sims[0]->WachtOpOntvangen(13 + 8 + 3 * 16, std::chrono::seconds(60)));
        cli->Signaal(g.signaal);
        const CliUitkomst u = cli->Wacht();
        EXPECT_EQ(u.code, g.code) << u.fout;
        EXPECT_NE(u.fout.find(g.melding), std::string::npos) << u.fout;
        for (const auto& s : sims) {
            SCOPED_TRACE(s->Poort());
            // The program may be gone before a radio has taken the last bytes off the line.
            const auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            Bytes ontvangen = s->Ontvangen();
            // Closed as its stage closes: programming with F9 27 FF 0D, reading with F9 27 FF.
            const auto gesloten = [&] {
                return ontvangen.empty() ||
                       (Bevat(ontvangen, kProgrammeerKop) ? EindigtOp(ontvangen, kSluitProgrammeren)
                                                          : EindigtOp(ontvangen, kSluitLezen));
            };
            while (!gesloten() && std::chrono::steady_clock::now() < tot) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                ontvangen = s->Ontvangen();
            }
            EXPECT_TRUE(gesloten());
            const auto kop = std::search(ontvangen.begin(), ontvangen.end(),
                                         kProgrammeerKop.begin(), kProgrammeerKop.end());
            if (kop != ontvangen.end()) {
                // Header with address 0, three bytes an address, the last data byte alone,
                // then the closing bytes (which no address and data byte can form).
                const auto sluit = std::search(kop, ontvangen.end(), kSluitProgrammeren.begin(),
                                               kSluitProgrammeren.end());
                ASSERT_NE(sluit, ontvangen.end());
                EXPECT_EQ(std::distance(kop, sluit) % 3, 0) << std::distance(kop, sluit);
            }
            EXPECT_NE(u.uit.find(s->Poort() + " "), std::string::npos) << u.uit;
        }
        EXPECT_NE(u.uit.find("onderbroken tijdens programmeren na "), std::string::npos) << u.uit;
    }
}

// A run whose every port fails still ends with its table and the line that sums it up.
TEST_F(Vloot, ALinkFailureStillEndsWithTheSummaryLine) {
    SchrijfBytes(werk / "plan.bin", testimages::WillekeurigeRadio(1100, ImageKind::K2));
    const std::string weg = (werk / "ttyUSB9").string();
    const CliUitkomst u = Draai({"plan.bin", "--poorten", weg});
    EXPECT_EQ(u.code, 3) << u.fout;
    EXPECT_NE(u.uit.find(weg + " bestaat niet"), std::string::npos) << u.uit;
    const std::string slot = "\n\n1 radio: 1 met een verbindingsfout.\n";
    ASSERT_GE(u.uit.size(), slot.size()) << u.uit;
    EXPECT_EQ(u.uit.substr(u.uit.size() - slot.size()), slot) << u.uit;
}

// Everything is checked before a radio is touched: a fault in the options or the files ends
// the run with 2, and the radio has not heard a byte.
TEST_F(Vloot, FaultsBeforeTheStartSendNothing) {
    SchrijfBytes(werk / "plan.bin", testimages::WillekeurigeRadio(1000, ImageKind::K2));
    SchrijfBytes(werk / "kort.bin", Bytes(100, 0));
    RadioSim& sim = Sim(testimages::WillekeurigeRadio(1001, ImageKind::K2));
    const std::string p = sim.Poort();
    SchrijfTekst(werk / "fout.csv", "Poort,OproepCode\n" + p + ",1234567\n");
    SchrijfTekst(werk / "dubbel.csv",
                 "OproepCode,Ident\n12345678,00000001\nabcdef00,00000002\n"
                 "ABCDEF00,00000003\n");
    SchrijfTekst(werk / "kolom.csv", "Poort,Oproepcode2\n" + p + ",12345678\n");
    std::string zeventien = p;
    for (int i = 0; i < 16; ++i) zeventien += ",/dev/null" + std::to_string(i);
    const struct {
        std::vector<std::string> args;
        const char* melding;
    } gevallen[] = {
        {{"plan.bin", "--poorten", p, "--behoud", "OproepCode,Toongever2"}, "'Toongever2'"},
        {{"plan.bin", "--poorten", p, "--radios", "fout.csv"}, "8 hexadecimale cijfers verwacht"},
        {{"plan.bin", "--poorten", p, "--radios", "dubbel.csv"}, "dezelfde sleutel"},
        {{"plan.bin", "--poorten", p, "--radios", "kolom.csv"}, "'Oproepcode2'"},
        {{"plan.bin", "--poorten", p, "--radios", "geen.csv"}, "geen.csv"},
        {{"plan.bin", "--poorten", p + "," + p}, "dezelfde poort"},
        {{"plan.bin", "--poorten", p + ",,1"}, "een lege plaats"},
        {{"plan.bin", "--poorten", zeventien}, "hoogstens 16"},
        {{"plan.bin", "--poorten", "COM9"}, "'COM9' is geen poort"},
        {{"plan.bin", "--poorten", p, "--paswoord", "D2D2"}, "geen paswoord"},
        {{"kort.bin", "--poorten", p}, "kort.bin"},
        {{"plan.bin"}, "--poorten ontbreekt"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.melding);
        const CliUitkomst u = Draai(g.args);
        EXPECT_EQ(u.code, 2);
        EXPECT_NE(u.fout.find(g.melding), std::string::npos) << u.fout;
        EXPECT_EQ(u.uit, "");
    }
    EXPECT_TRUE(sim.Ontvangen().empty());
}

}  // namespace
