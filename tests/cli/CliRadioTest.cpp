// korvain9-cli against the radio simulator over a pseudo-terminal: what a script sees of lees,
// programmeer and controleer (exit code, output, files, backups) and what the radio sees
// (every byte it received), also when the link fails or the user interrupts.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CliProces.h"
#include "ImageFile.h"
#include "KindProces.h"
#include "RadioSim.h"
#include "TestImages.h"
#include "TijdelijkeMap.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using eeprom::ImageKind;

Bytes Willekeurig(unsigned zaad, ImageKind soort) {
    const eeprom::Image image = testimages::Willekeurig(zaad, soort);
    return Bytes(image.begin(), image.begin() + eeprom::ImageBytes(soort));
}

Bytes LeesBytes(const fs::path& pad) {
    std::ifstream f(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void SchrijfBytes(const fs::path& pad, const Bytes& bytes) {
    std::ofstream f(pad, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The general password of an image (bytes 0xB4-0xB7) and its eight hexadecimal digits, as
// --paswoord takes them.
Bytes Paswoord(const Bytes& image) {
    return Bytes(image.begin() + 0xB4, image.begin() + 0xB8);
}
std::string Hex(const Bytes& p) {
    char tekst[9];
    std::snprintf(tekst, sizeof tekst, "%02X%02X%02X%02X", p[0], p[1], p[2], p[3]);
    return tekst;
}

Bytes LeesVerzoek(const Bytes& p, std::size_t n) {
    return {0xF9, 0x0F, p[0], p[1], p[2], p[3], 0x00, 0x00, static_cast<std::uint8_t>(n >> 8),
            0x00};
}

// The programming stream of an image, without its closing bytes.
Bytes Stroom(const Bytes& p, const Bytes& image) {
    Bytes s = {0xF9, 0x07, p[0], p[1], p[2], p[3]};
    for (std::size_t a = 0; a < image.size(); ++a) {
        s.push_back(static_cast<std::uint8_t>(a >> 8));
        s.push_back(static_cast<std::uint8_t>(a & 0xFF));
        s.push_back(image[a]);
    }
    return s;
}

Bytes Samen(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Bytes kD2 = {0xD2, 0xD2, 0xD2, 0xD2};
const Bytes kSluitLezen = {0xF9, 0x27, 0xFF};
const Bytes kSluitProgrammeren = {0xF9, 0x27, 0xFF, 0x0D};

bool EindigtOp(const std::string& tekst, const std::string& einde) {
    return tekst.size() >= einde.size() &&
           tekst.compare(tekst.size() - einde.size(), einde.size(), einde) == 0;
}

class CliRadio : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(werk);
        fs::create_directories(data);
    }
    // The radios go before their folder does.
    void TearDown() override { sim.reset(); }

    void StartSim(const Bytes& image, std::vector<std::string> extra = {}, bool getimed = false) {
        sim = std::make_unique<RadioSim>(image, std::move(extra), getimed);
        ASSERT_TRUE(sim->Klaar());
    }

    // The program with its backups in the test's own folder.
    std::unique_ptr<LopendeCli> Start(const std::vector<std::string>& args,
                                      std::vector<std::string> zet = {}) {
        zet.push_back("XDG_DATA_HOME=" + data.string());
        if (korteTijden_) zet.emplace_back(kKorteProtocolTijden);
        return std::make_unique<LopendeCli>(args, werk.string(), std::string(), zet);
    }
    // From now on the program runs with shorter protocol times: for a test whose subject is
    // not the timing (the signal tests, the rest and the line's speed keep the protocol's).
    void KorteTijden() { korteTijden_ = true; }
    CliUitkomst Draai(const std::vector<std::string>& args) { return Start(args)->Wacht(); }

    // The backups made, by name.
    std::vector<fs::path> Backups() const {
        std::vector<fs::path> uit;
        const fs::path map = data / "korvain9" / "backups";
        if (!fs::exists(map)) return uit;
        for (const auto& e : fs::directory_iterator(map)) uit.push_back(e.path());
        std::sort(uit.begin(), uit.end());
        return uit;
    }
    // Files a save left behind half-way (its temporary name), in the working folder or the
    // backup folder.
    std::vector<std::string> Tijdelijk() const {
        std::vector<std::string> namen;
        for (const fs::path& map : {werk, data / "korvain9" / "backups"}) {
            if (!fs::exists(map)) continue;
            for (const auto& e : fs::directory_iterator(map)) {
                const std::string naam = e.path().filename();
                if (naam.find(".korvain9-") != std::string::npos) namen.push_back(naam);
            }
        }
        return namen;
    }
    // The one line a successful lees or programmeer ends with on standard error: what went where,
    // and the backup it left (the newest in the folder).
    std::string SuccesRegel(const std::string& opdracht, const std::string& wat) const {
        const std::vector<fs::path> b = Backups();
        std::string kopie;
        for (const fs::path& p : b) {
            if (EindigtOp(p.filename(),
                          opdracht == "lees" ? "_gelezen.bin" : "_geprogrammeerd.bin"))
                kopie = p.string();
        }
        return "korvain9-cli: " + opdracht + ": " + wat +
               (kopie.empty() ? std::string() : ", reservekopie in " + kopie) + "\n";
    }
    std::vector<std::string> Werk() const {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(werk)) namen.push_back(e.path().filename());
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    TijdelijkeMap tijdelijk{"korvain9-cli-radio"};
    const fs::path basis = tijdelijk.Pad();
    const fs::path werk = basis / "werk";
    const fs::path data = basis / "data";
    std::unique_ptr<RadioSim> sim;
    bool korteTijden_ = false;
};

// ---- lees ------------------------------------------------------------------------------------

TEST_F(CliRadio, LeesWritesTheImageAndKeepsABackup) {
    KorteTijden();
    for (const ImageKind soort : {ImageKind::K8, ImageKind::K2}) {
        const bool acht = soort == ImageKind::K8;
        SCOPED_TRACE(acht ? "8k" : "2k");
        for (const auto& b : Backups()) fs::remove(b);
        const Bytes radio = Willekeurig(acht ? 11 : 12, soort);
        StartSim(radio);
        std::vector<std::string> args = {"lees", "-o", "radio.bin", "--poort", sim->Poort()};
        if (!acht) args.insert(args.end(), {"--grootte", "2K"});
        const CliUitkomst u = Draai(args);
        EXPECT_EQ(u.code, 0) << u.fout;
        EXPECT_EQ(u.uit, "");
        // No terminal: no progress, only the line that says where the image and its backup went.
        EXPECT_EQ(u.fout, SuccesRegel("lees", "image in radio.bin"));
        EXPECT_TRUE(LeesBytes(werk / "radio.bin") == radio);
        EXPECT_EQ(Werk(), std::vector<std::string>{"radio.bin"});
        const std::vector<fs::path> kopie = Backups();
        ASSERT_EQ(kopie.size(), 1u);
        EXPECT_TRUE(EindigtOp(kopie[0].filename(), acht ? "_8K_gelezen.bin" : "_2K_gelezen.bin"))
            << kopie[0];
        EXPECT_TRUE(LeesBytes(kopie[0]) == radio);
        // The closing bytes left just before the program ended: let the radio take them.
        const Bytes verwacht = Samen(LeesVerzoek(kD2, radio.size()), kSluitLezen);
        EXPECT_TRUE(sim->WachtOpOntvangen(verwacht.size(), std::chrono::seconds(10)));
        EXPECT_TRUE(sim->Ontvangen() == verwacht);
    }
}

// --poort 1 to 4 names COM1 to COM4 as the editor does: first the ports folder. The editor's
// own names COM1 to COM4, in any case, are the same ports.
TEST_F(CliRadio, PortNumbersAreTheEditorsComPorts) {
    KorteTijden();
    const Bytes radio = Willekeurig(13, ImageKind::K2);
    StartSim(radio);
    const fs::path poorten = basis / "poorten";
    fs::create_directories(poorten);
    fs::create_symlink(sim->Poort(), poorten / "com3");
    for (const char* poort : {"--poort=3", "--poort=COM3", "--poort=com3", "--poort=Com3"}) {
        SCOPED_TRACE(poort);
        for (const auto& b : Backups()) fs::remove(b);
        fs::remove(werk / "radio.bin");
        const CliUitkomst u = Start({"lees", "-o", "radio.bin", poort, "--grootte", "2k"},
                                    {"KORVAIN9_PORTS_DIR=" + poorten.string()})
                                  ->Wacht();
        EXPECT_EQ(u.code, 0) << u.fout;
        EXPECT_TRUE(LeesBytes(werk / "radio.bin") == radio);
        ASSERT_EQ(Backups().size(), 1u);
        EXPECT_TRUE(EindigtOp(Backups()[0].filename(), "_COM3_2K_gelezen.bin")) << Backups()[0];
    }
}

// A port that cannot be opened is told in Dutch only: the serial component's English text
// does not reach the user of the command line.
TEST_F(CliRadio, APortThatFailsIsToldInDutch) {
    const fs::path poorten = basis / "poorten";
    fs::create_directories(poorten);
    std::ofstream(basis / "gewoon") << "geen poort";
    fs::create_symlink(basis / "gewoon", poorten / "com2");
    fs::create_symlink(basis / "nergens", poorten / "com4");
    const struct {
        const char* poort;
        std::string fout;
    } gevallen[] = {
        {"COM2",
         "korvain9-cli: lees: apparaat COM2 kan niet geopend worden\n"
         "korvain9-cli: lees: " +
             (poorten / "com2").string() + " is geen seriële poort\n"},
        {"4",
         "korvain9-cli: lees: ongeldig poortnummer (COM4)\n"
         "korvain9-cli: lees: " +
             (poorten / "com4").string() + " wijst naar " + (basis / "nergens").string() +
             ", dat niet bestaat\n"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.poort);
        const CliUitkomst u = Start({"lees", "-o", "radio.bin", "--poort", g.poort},
                                    {"KORVAIN9_PORTS_DIR=" + poorten.string()})
                                  ->Wacht();
        EXPECT_EQ(u.code, 3);
        EXPECT_EQ(u.fout, g.fout);
        EXPECT_TRUE(Werk().empty());
    }
}

// ---- programmeer -----------------------------------------------------------------------------

// The password is the image's general password unless --paswoord gives one (either case);
// --controleer reads the radio back and finds it equal. It reads back with the general
// password the image just gave the radio; a radio that does not answer to it is asked once
// more with the password it was programmed with.
TEST_F(CliRadio, ProgrammeerControleerProgramsAndReadsBack) {
    KorteTijden();
    const Bytes p = {0x1A, 0x2B, 0x3C, 0x4D};
    const std::string nogEens =
        "korvain9-cli: programmeer: de radio antwoordt niet op het "
        "nieuwe algemene paswoord; teruglezen met het paswoord van het "
        "programmeren\n";
    const struct {
        const char* naam;
        ImageKind soort;
        Bytes algemeen;        // the image's general password, bytes 0xB4-0xB7
        const char* paswoord;  // --paswoord, or nothing
        std::vector<std::string> sim;
        Bytes terug;        // the password the read-back takes
        bool tweedePoging;  // after the new one got no answer
    } gevallen[] = {
        {"8K, paswoord van het image",
         ImageKind::K8,
         p,
         nullptr,
         {"--paswoord", "1A2B3C4D"},
         p,
         false},
        {"2K, paswoord gegeven in kleine letters, de radio neemt het nieuwe",
         ImageKind::K2,
         kD2,
         "1a2b3c4d",
         {"--paswoord-uit-beeld"},
         kD2,
         false},
        {"2K, de radio houdt het oude paswoord",
         ImageKind::K2,
         kD2,
         "1a2b3c4d",
         {"--paswoord", "1A2B3C4D"},
         p,
         true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        for (const auto& b : Backups()) fs::remove(b);
        Bytes image = Willekeurig(21, g.soort);
        std::copy(g.algemeen.begin(), g.algemeen.end(), image.begin() + 0xB4);
        SchrijfBytes(werk / "plan.bin", image);
        Bytes oud = Willekeurig(22, g.soort);
        std::copy(p.begin(), p.end(), oud.begin() + 0xB4);  // what the radio answers to now
        StartSim(oud, g.sim);
        std::vector<std::string> args = {"programmeer", "plan.bin", "--controleer", "--poort",
                                         sim->Poort()};
        if (g.paswoord) args.insert(args.end(), {"--paswoord", g.paswoord});
        const CliUitkomst u = Draai(args);
        EXPECT_EQ(u.code, 0) << u.fout;
        EXPECT_EQ(u.uit, "0 adressen verschillen.\n");
        EXPECT_EQ(u.fout, SuccesRegel("programmeer",
                                      "plan.bin geprogrammeerd in de radio op " + sim->Poort()) +
                              (g.tweedePoging ? nogEens : ""));
        const auto radio = sim->Geprogrammeerd();
        ASSERT_TRUE(radio.has_value());
        EXPECT_TRUE(*radio == image);
        const Bytes geprogrammeerd = Samen(Stroom(p, image), kSluitProgrammeren);
        const Bytes teruggelezen = Samen(LeesVerzoek(g.terug, image.size()), kSluitLezen);
        EXPECT_TRUE(sim->WachtOpOntvangen(geprogrammeerd.size() + teruggelezen.size(),
                                          std::chrono::seconds(10)));
        const Bytes ontvangen = sim->Ontvangen();
        ASSERT_GE(ontvangen.size(), geprogrammeerd.size() + teruggelezen.size());
        EXPECT_TRUE(std::equal(geprogrammeerd.begin(), geprogrammeerd.end(), ontvangen.begin()));
        EXPECT_TRUE(std::equal(teruggelezen.begin(), teruggelezen.end(),
                               ontvangen.end() - static_cast<std::ptrdiff_t>(teruggelezen.size())));
        if (!g.tweedePoging) {
            EXPECT_TRUE(ontvangen == Samen(geprogrammeerd, teruggelezen));
        }
        const std::vector<fs::path> kopie = Backups();
        ASSERT_EQ(kopie.size(), 2u);
        for (const auto& k : kopie) EXPECT_TRUE(LeesBytes(k) == image) << k;
        EXPECT_EQ(Werk(), std::vector<std::string>{"plan.bin"});
    }
}

// A radio that does not keep what it was given (a dead EEPROM cell): --controleer says where,
// exit 1.
TEST_F(CliRadio, AFailedVerificationExitsWithOne) {
    KorteTijden();
    Bytes image = Willekeurig(23, ImageKind::K2);
    std::copy(kD2.begin(), kD2.end(), image.begin() + 0xB4);
    SchrijfBytes(werk / "plan.bin", image);
    Bytes oud = Willekeurig(24, ImageKind::K2);
    oud[300] = static_cast<std::uint8_t>(~image[300]);
    StartSim(oud, {"--dode-cel", "300"});
    const CliUitkomst u =
        Draai({"programmeer", "plan.bin", "--controleer", "--poort", sim->Poort()});
    EXPECT_EQ(u.code, 1) << u.fout;
    char verwacht[64];
    std::snprintf(verwacht, sizeof verwacht, "adres 0x012C: %02X -> %02X\n1 adres verschilt.\n",
                  image[300], oud[300]);
    EXPECT_EQ(u.uit, verwacht);
    EXPECT_EQ(u.fout,
              SuccesRegel("programmeer", "plan.bin geprogrammeerd in de radio op " + sim->Poort()));
    EXPECT_EQ(Backups().size(), 2u);  // what was programmed, and what was read back
}

// A data folder that cannot be made (it would lie inside a file): programming and the read-back
// both succeed, and the user is told about the backups and about the ledger once each, not
// once per transfer.
TEST_F(CliRadio, AnUnwritableBackupFolderIsToldOncePerRun) {
    KorteTijden();
    Bytes image = Willekeurig(25, ImageKind::K2);
    std::copy(kD2.begin(), kD2.end(), image.begin() + 0xB4);
    SchrijfBytes(werk / "plan.bin", image);
    SchrijfBytes(basis / "geen-map", {1, 2, 3});
    StartSim(Willekeurig(26, ImageKind::K2));
    const CliUitkomst u =
        Start({"programmeer", "plan.bin", "--controleer", "--poort", sim->Poort()},
              {"XDG_DATA_HOME=" + (basis / "geen-map").string()})
            ->Wacht();
    EXPECT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(u.uit, "0 adressen verschillen.\n");
    const std::string begin =
        "korvain9-cli: programmeer: de reservekopie kon niet bewaard worden in " +
        (basis / "geen-map").string() + "/korvain9/backups: ";
    EXPECT_EQ(u.fout.rfind(begin, 0), 0u) << u.fout;
    const std::string logboek =
        "korvain9-cli: programmeer: het logboek kon niet geschreven worden: ";
    EXPECT_NE(u.fout.find("\n" + logboek), std::string::npos) << u.fout;
    EXPECT_NE(u.fout.find("\nkorvain9-cli: programmeer: plan.bin geprogrammeerd in de radio op " +
                          sim->Poort() + "\n"),
              std::string::npos)
        << u.fout;
    EXPECT_EQ(std::count(u.fout.begin(), u.fout.end(), '\n'), 3) << u.fout;
    const auto radio = sim->Geprogrammeerd();
    ASSERT_TRUE(radio.has_value());
    EXPECT_TRUE(*radio == image);
}

// The radio is still busy for a while after the closing bytes and ignores a request meanwhile:
// the read-back waits its second of rest first, and finds what was programmed.
TEST_F(CliRadio, TheReadBackWaitsForTheRadio) {
    Bytes image = Willekeurig(25, ImageKind::K2);
    std::copy(kD2.begin(), kD2.end(), image.begin() + 0xB4);
    SchrijfBytes(werk / "plan.bin", image);
    StartSim(Willekeurig(26, ImageKind::K2), {"--stil-na-sluiten", "800"});
    const CliUitkomst u =
        Draai({"programmeer", "plan.bin", "--controleer", "--poort", sim->Poort()});
    EXPECT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(u.uit, "0 adressen verschillen.\n");
    EXPECT_EQ(u.fout,
              SuccesRegel("programmeer", "plan.bin geprogrammeerd in de radio op " + sim->Poort()));
}

// A radio that takes the bytes at the line's own speed (2400 baud, 10 bit times a byte)
// behind a pseudo-terminal, which takes the whole stream at once and reports no output queue.
// The run follows the radio: it takes the line's time, the radio gets its second of rest after
// the last byte before the closing bytes, and it holds the image.
TEST_F(CliRadio, ProgrammingARadioAtTheLinesOwnSpeed) {
    const Bytes image = Willekeurig(27, ImageKind::K2);
    SchrijfBytes(werk / "plan.bin", image);
    const Bytes p(image.begin() + 0xB4, image.begin() + 0xB8);
    char paswoord[9];
    std::snprintf(paswoord, sizeof paswoord, "%02X%02X%02X%02X", p[0], p[1], p[2], p[3]);
    StartSim(Willekeurig(28, ImageKind::K2), {"--paswoord", paswoord, "--lijnsnelheid"});
    using Klok = std::chrono::steady_clock;
    const auto begin = Klok::now();
    auto cli = Start({"programmeer", "plan.bin", "--poort", sim->Poort()});
    const Bytes stroom = Stroom(p, image);
    const double lijn = static_cast<double>(stroom.size()) * 10 / 2400;  // seconds
    // When the radio took its last byte of the stream, and when the closing bytes.
    ASSERT_TRUE(sim->WachtOpOntvangen(stroom.size(), std::chrono::seconds(90)));
    const auto laatste = Klok::now();
    ASSERT_TRUE(sim->WachtOpOntvangen(stroom.size() + 4, std::chrono::seconds(10)));
    const auto sluiten = Klok::now();
    const CliUitkomst u = cli->Wacht();
    EXPECT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(u.fout,
              SuccesRegel("programmeer", "plan.bin geprogrammeerd in de radio op " + sim->Poort()));
    EXPECT_GE(std::chrono::duration<double>(laatste - begin).count(), lijn - 0.5);
    EXPECT_GE(std::chrono::duration<double>(sluiten - laatste).count(), 0.95);
    const auto radio = sim->Geprogrammeerd();
    ASSERT_TRUE(radio.has_value());
    EXPECT_TRUE(*radio == image);
    EXPECT_TRUE(sim->Ontvangen() == Samen(stroom, kSluitProgrammeren));
    ASSERT_EQ(Backups().size(), 1u);
    EXPECT_TRUE(LeesBytes(Backups()[0]) == image);
}

// ---- controleer ------------------------------------------------------------------------------

// A radio that gives nothing back, or whose echo stops in the middle: a link failure told as
// such (exit 3), soon after the echo stayed away instead of after the whole stream, no backup
// of a programming, and the stream the radio got ends well-formed with the closing bytes.
TEST_F(CliRadio, ProgrammingARadioWithoutEchoExitsWithThree) {
    KorteTijden();
    const struct {
        const char* naam;
        std::vector<std::string> sim;
        const char* melding;  // after "Programmeren via PORT mislukt: "
    } gevallen[] = {
        {"geen echo",
         {"--geen-echo"},
         "de radio antwoordt niet: geen echo; controleer kabel en voeding."},
        {"echo stopt",
         {"--echo-stop-na", "300"},
         "de echo van de radio stopte na 300 bytes; de radio moet opnieuw geprogrammeerd worden."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Bytes image = Willekeurig(75, ImageKind::K8);
        SchrijfBytes(werk / "plan.bin", image);
        const Bytes p(image.begin() + 0xB4, image.begin() + 0xB8);
        StartSim(Willekeurig(76, ImageKind::K8), g.sim);
        const auto begin = std::chrono::steady_clock::now();
        const CliUitkomst u = Draai({"programmeer", "plan.bin", "--poort", sim->Poort()});
        const auto duur = std::chrono::steady_clock::now() - begin;
        EXPECT_EQ(u.code, 3) << u.fout;
        EXPECT_EQ(u.fout, "korvain9-cli: programmeer: Programmeren via " + sim->Poort() +
                              " mislukt: " + g.melding + "\n");
        EXPECT_LT(duur, std::chrono::seconds(20));
        // The closing bytes went out before the program ended; the radio may still log them.
        Bytes ontvangen = sim->Ontvangen();
        const auto afgesloten = [&] {
            return ontvangen.size() >= kSluitProgrammeren.size() &&
                   std::equal(kSluitProgrammeren.rbegin(), kSluitProgrammeren.rend(),
                              ontvangen.rbegin());
        };
        for (const auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(5);
             !afgesloten() && std::chrono::steady_clock::now() < tot;
             ontvangen = sim->Ontvangen()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_GE(ontvangen.size(), 6 + 3 + kSluitProgrammeren.size());
        const std::size_t k = (ontvangen.size() - 6 - kSluitProgrammeren.size()) / 3;
        const Bytes vol = Stroom(p, image);
        EXPECT_LT(k, image.size());
        EXPECT_TRUE(ontvangen ==
                    Samen(Bytes(vol.begin(), vol.begin() + 6 + 3 * k), kSluitProgrammeren))
            << ontvangen.size() << " bytes received";
        EXPECT_TRUE(Backups().empty());
        EXPECT_TRUE(Tijdelijk().empty());
    }
}

TEST_F(CliRadio, ControleerPrintsTheDifferingAddresses) {
    const Bytes bestand = Willekeurig(31, ImageKind::K8);
    Bytes radio = bestand;
    for (const std::size_t a : {0x0005u, 0x00D6u, 0x1FF9u})
        radio[a] = static_cast<std::uint8_t>(~radio[a]);
    SchrijfBytes(werk / "radio.bin", bestand);
    // The file's own general password opens the radio.
    StartSim(radio, {"--paswoord", [&] {
                         char t[9];
                         std::snprintf(t, sizeof t, "%02X%02X%02X%02X", bestand[0xB4],
                                       bestand[0xB5], bestand[0xB6], bestand[0xB7]);
                         return std::string(t);
                     }()});
    const CliUitkomst u = Draai({"controleer", "radio.bin", "--poort", sim->Poort()});
    EXPECT_EQ(u.code, 1) << u.fout;
    char verwacht[256];
    std::snprintf(verwacht, sizeof verwacht,
                  "adres 0x0005: %02X -> %02X\nadres 0x00D6: %02X -> %02X\n"
                  "adres 0x1FF9: %02X -> %02X\n3 adressen verschillen.\n",
                  bestand[0x5], radio[0x5], bestand[0xD6], radio[0xD6], bestand[0x1FF9],
                  radio[0x1FF9]);
    EXPECT_EQ(u.uit, verwacht);
    EXPECT_EQ(u.fout, "");
    EXPECT_TRUE(LeesBytes(werk / "radio.bin") == bestand);  // the file stays as it was
    ASSERT_EQ(Backups().size(), 1u);
    EXPECT_TRUE(LeesBytes(Backups()[0]) == radio);
}

// The address list is the answer of controleer: when it cannot be written, that is a failure.
TEST_F(CliRadio, ControleerWithFullOutputFails) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const Bytes bestand = Willekeurig(32, ImageKind::K2);
    Bytes radio = bestand;
    radio[0x0100] = static_cast<std::uint8_t>(~radio[0x0100]);
    SchrijfBytes(werk / "radio.bin", bestand);
    StartSim(radio);
    LopendeCli cli({"controleer", "radio.bin", "--poort", sim->Poort(), "--paswoord", "D2D2D2D2"},
                   werk.string(), "/dev/full", {"XDG_DATA_HOME=" + data.string()});
    const CliUitkomst u = cli.Wacht();
    EXPECT_EQ(u.code, 2);
    EXPECT_EQ(u.fout,
              "korvain9-cli: controleer: de standaarduitvoer kan niet geschreven worden: de "
              "schijf is vol\n");
}

// ---- link errors -----------------------------------------------------------------------------

TEST_F(CliRadio, LinkErrorsExitWithThreeAndWriteNothing) {
    KorteTijden();
    const struct {
        const char* naam;
        std::vector<std::string> sim;
        std::vector<std::string> args;  // after "lees -o uit.bin --grootte 2k"
        const char* melding;            // part of standard error
    } gevallen[] = {
        {"geen antwoord", {"--geen-antwoord"}, {}, "antwoordde niet"},
        {"verkeerd paswoord", {"--paswoord", "11111111"}, {}, "antwoordde niet"},
        {"bevestiging omgewisseld", {"--ack-omgewisseld"}, {}, "zonder de bevestiging F8 46"},
        {"poort bestaat niet",
         {},
         {"--poort", "/dev/bestaat-niet"},
         "/dev/bestaat-niet bestaat niet"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        StartSim(Willekeurig(41, ImageKind::K2), g.sim);
        std::vector<std::string> args = {"lees", "-o", "uit.bin", "--grootte", "2k"};
        if (g.args.empty()) args.insert(args.end(), {"--poort", sim->Poort()});
        args.insert(args.end(), g.args.begin(), g.args.end());
        const CliUitkomst u = Draai(args);
        EXPECT_EQ(u.code, 3);
        EXPECT_NE(u.fout.find(g.melding), std::string::npos) << u.fout;
        EXPECT_EQ(u.fout.rfind("korvain9-cli: lees: ", 0), 0u) << u.fout;
        EXPECT_TRUE(Werk().empty());
        EXPECT_TRUE(Backups().empty());
    }
}

// The line hangs up in the middle of the reply: exit 3 at once (not after the time-out),
// nothing written.
TEST_F(CliRadio, AHangUpMidReadExitsWithThree) {
    StartSim(Willekeurig(42, ImageKind::K8), {"--stop-na", "100"});
    auto cli = Start({"lees", "-o", "uit.bin", "--poort", sim->Poort()});
    ASSERT_TRUE(sim->WachtOpOntvangen(10, std::chrono::seconds(10)));
    sim->Stop();
    const CliUitkomst u = cli->Wacht();
    EXPECT_EQ(u.code, 3);
    EXPECT_NE(u.fout.find("verbroken"), std::string::npos) << u.fout;
    EXPECT_TRUE(Werk().empty());
    EXPECT_TRUE(Backups().empty());
}

// ---- bad input: refused before the port opens ------------------------------------------------

TEST_F(CliRadio, BadInputIsRefusedBeforeThePortOpens) {
    SchrijfBytes(werk / "acht.bin", Willekeurig(51, ImageKind::K8));
    SchrijfBytes(werk / "twee.bin", Willekeurig(52, ImageKind::K2));
    SchrijfBytes(werk / "kort.bin", Bytes(1000, 0));
    fs::create_directories(werk / "map");
    StartSim(Willekeurig(53, ImageKind::K8));
    const std::string p = sim->Poort();
    const struct {
        std::vector<std::string> args;
        const char* melding;
    } gevallen[] = {
        {{"lees", "-o", "x.bin", "--poort", p, "--paswoord", "D2D2D2"},
         "'D2D2D2' is geen paswoord"},
        {{"lees", "-o", "x.bin", "--poort", p, "--paswoord", "D2D2D2DX"}, "geen paswoord"},
        {{"lees", "-o", "x.bin", "--poort", p, "--paswoord", "D2D2D2D2D2"}, "geen paswoord"},
        {{"lees", "-o", "x.bin", "--poort", p, "--grootte", "4k"}, "'4k' is geen grootte"},
        {{"lees", "-o", "x.bin", "--poort", "5"}, "'5' is geen poort"},
        {{"lees", "-o", "x.bin", "--poort", "ttyUSB0"}, "'ttyUSB0' is geen poort"},
        {{"lees", "--poort", p}, "optie -o ontbreekt"},
        {{"lees", "-o", "map", "--poort", p}, "'map' is een map"},
        {{"lees", "-o", "weg/x.bin", "--poort", p}, "de map weg bestaat niet"},
        {{"programmeer", "weg.bin", "--poort", p}, "'weg.bin' kan niet gelezen worden"},
        {{"programmeer", "kort.bin", "--poort", p}, "'kort.bin' is geen image: 1000 bytes"},
        {{"programmeer", "acht.bin", "--poort", p, "--grootte", "8k"}, "onbekende optie"},
        {{"controleer", "twee.bin", "--poort", p, "--grootte", "8k"},
         "'twee.bin' is een 2K-image; --grootte 8k past daar niet bij"},
        {{"controleer", "acht.bin", "--poort", p, "--controleer"}, "onbekende optie"},
    };
    for (const auto& g : gevallen) {
        std::string regel;
        for (const auto& a : g.args) regel += a + " ";
        SCOPED_TRACE(regel);
        const CliUitkomst u = Draai(g.args);
        EXPECT_EQ(u.code, 2);
        EXPECT_NE(u.fout.find(g.melding), std::string::npos) << u.fout;
    }
    EXPECT_TRUE(sim->Ontvangen().empty()) << "a refused command opened the port";
    EXPECT_EQ(Werk(), (std::vector<std::string>{"acht.bin", "kort.bin", "map", "twee.bin"}));
    EXPECT_TRUE(Backups().empty());
}

// ---- Ctrl+C and SIGTERM ----------------------------------------------------------------------

// The word a signal is told by.
std::string Woord(int signaal) {
    return signaal == SIGINT ? "onderbroken" : signaal == SIGTERM ? "beëindigd" : "opgehangen";
}

// During a read: the closing bytes of a read go out, the port closes, no file is left, and the
// program dies by the signal once it has cleaned up (the shell's $? is 128 + its number).
TEST_F(CliRadio, ASignalDuringAReadClosesTheLinkAndWritesNothing) {
    for (const auto& [signaal, code] :
         {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}, std::pair{SIGHUP, 129}}) {
        SCOPED_TRACE(signaal);
        // The reply stops after 100 bytes: the read then waits, surely still running.
        StartSim(Willekeurig(61, ImageKind::K8), {"--stop-na", "100"});
        auto cli = Start({"lees", "-o", "uit.bin", "--poort", sim->Poort()});
        ASSERT_TRUE(sim->WachtOpOntvangen(10, std::chrono::seconds(10)));
        cli->Signaal(signaal);
        const CliUitkomst u = cli->Wacht();
        EXPECT_EQ(u.code, code) << u.fout;
        EXPECT_EQ(u.signaal, signaal);
        EXPECT_EQ(u.fout, "korvain9-cli: lees: " + Woord(signaal) + "\n");
        ASSERT_TRUE(sim->WachtOpOntvangen(13, std::chrono::seconds(10)));
        EXPECT_TRUE(sim->Ontvangen() == Samen(LeesVerzoek(kD2, 8192), kSluitLezen));
        EXPECT_TRUE(Werk().empty());
        EXPECT_TRUE(Backups().empty());
        EXPECT_TRUE(Tijdelijk().empty());
    }
}

// In the middle of programming: the group begun is finished with the image's byte, the closing
// bytes follow; every address the radio was given holds the image's byte. The program is
// held (SIGSTOP) while the signal is sent, so the signal surely comes mid-stream.
TEST_F(CliRadio, ASignalDuringProgrammingEndsTheStreamCleanly) {
    for (const auto& [signaal, code] :
         {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}, std::pair{SIGHUP, 129}}) {
        SCOPED_TRACE(signaal);
        const Bytes image = Willekeurig(71, ImageKind::K8);
        SchrijfBytes(werk / "plan.bin", image);
        Bytes p(image.begin() + 0xB4, image.begin() + 0xB8);
        const Bytes oud = Willekeurig(72, ImageKind::K8);
        const Bytes vol = Stroom(p, image);
        std::unique_ptr<LopendeCli> cli;
        // Held mid-stream: a machine that lets the whole run slip through first tries again.
        bool midden = false;
        for (int poging = 0; poging < 5 && !midden; ++poging) {
            char paswoord[9];
            std::snprintf(paswoord, sizeof paswoord, "%02X%02X%02X%02X", p[0], p[1], p[2], p[3]);
            StartSim(oud, {"--paswoord", paswoord});
            cli = Start({"programmeer", "plan.bin", "--poort", sim->Poort()});
            ASSERT_TRUE(sim->WachtOpOntvangen(300, std::chrono::seconds(10)));
            cli->Signaal(SIGSTOP);
            // What was written before the stop reaches the simulator; then nothing more comes.
            std::size_t n = 0;
            for (std::size_t vorig = 1; n != vorig;) {
                vorig = n;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                n = sim->Ontvangen().size();
            }
            midden = n < vol.size();
            if (!midden) {
                cli->Signaal(SIGCONT);
                (void)cli->Wacht();
            }
        }
        ASSERT_TRUE(midden);
        cli->Signaal(signaal);
        cli->Signaal(SIGCONT);
        const CliUitkomst u = cli->Wacht();
        EXPECT_EQ(u.code, code) << u.fout;
        EXPECT_EQ(u.signaal, signaal);
        // The radio took the closing bytes (it keeps what it was given only then).
        const auto radio = sim->Geprogrammeerd();
        ASSERT_TRUE(radio.has_value());
        const Bytes ontvangen = sim->Ontvangen();
        ASSERT_GE(ontvangen.size(), 6 + 3 + kSluitProgrammeren.size());
        const std::size_t k = (ontvangen.size() - 6 - kSluitProgrammeren.size()) / 3;
        EXPECT_TRUE(ontvangen ==
                    Samen(Bytes(vol.begin(), vol.begin() + 6 + 3 * k), kSluitProgrammeren))
            << ontvangen.size() << " bytes received";
        EXPECT_EQ(u.fout, "korvain9-cli: programmeer: " + Woord(signaal) + " na " +
                              std::to_string(k) +
                              " bytes: de radio is maar voor een deel geprogrammeerd en moet "
                              "opnieuw geprogrammeerd worden\n");
        // What it now holds is the old contents with the addresses it was given, each holding
        // the image's byte.
        Bytes verwacht = oud;
        std::copy(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(k), verwacht.begin());
        EXPECT_TRUE(*radio == verwacht);
        EXPECT_TRUE(Backups().empty()) << "an interrupted run is no programming to keep";
        EXPECT_TRUE(Tijdelijk().empty());
    }
}

// In the final wait the whole stream is out: the closing bytes go out at once and the run is
// complete, kept as a backup and told as complete; then the program dies by the signal.
TEST_F(CliRadio, ASignalInTheFinalWaitCompletesTheRun) {
    for (const int signaal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signaal);
        for (const auto& b : Backups()) fs::remove(b);
        const Bytes image = Willekeurig(73, ImageKind::K2);
        SchrijfBytes(werk / "plan.bin", image);
        const Bytes p(image.begin() + 0xB4, image.begin() + 0xB8);
        char paswoord[9];
        std::snprintf(paswoord, sizeof paswoord, "%02X%02X%02X%02X", p[0], p[1], p[2], p[3]);
        StartSim(Willekeurig(74, ImageKind::K2), {"--paswoord", paswoord});
        auto cli = Start({"programmeer", "plan.bin", "--poort", sim->Poort()});
        // The radio has the whole stream: the program waits its second before the closing bytes.
        const Bytes stroom = Stroom(p, image);
        ASSERT_TRUE(sim->WachtOpOntvangen(stroom.size(), std::chrono::seconds(20)));
        cli->Signaal(signaal);
        const CliUitkomst u = cli->Wacht();
        EXPECT_EQ(u.signaal, signaal) << u.fout;
        EXPECT_EQ(u.fout, "korvain9-cli: programmeer: " + Woord(signaal) +
                              " na het programmeren: de radio is volledig geprogrammeerd\n");
        const auto radio = sim->Geprogrammeerd();
        ASSERT_TRUE(radio.has_value());
        EXPECT_TRUE(*radio == image);
        EXPECT_TRUE(sim->Ontvangen() == Samen(stroom, kSluitProgrammeren));
        const std::vector<fs::path> kopie = Backups();
        ASSERT_EQ(kopie.size(), 1u);
        EXPECT_TRUE(EindigtOp(kopie[0].filename(), "_2K_geprogrammeerd.bin")) << kopie[0];
        EXPECT_EQ(Werk(), std::vector<std::string>{"plan.bin"});
        EXPECT_TRUE(Tijdelijk().empty());
    }
}

// --controleer: a signal while the read-back waits for an answer ends the command the clean
// way: the read gets its closing bytes, nothing further goes on the line, and the user is told
// that the radio is fully programmed and the check was not done.
TEST_F(CliRadio, ASignalDuringTheReadBackSkipsTheCheck) {
    const Bytes image = Willekeurig(75, ImageKind::K2);
    SchrijfBytes(werk / "plan.bin", image);
    const Bytes p = Paswoord(image);
    // A radio that answers no read: the read-back waits its whole time for an answer.
    StartSim(Willekeurig(76, ImageKind::K2), {"--paswoord", Hex(p), "--geen-antwoord"});
    auto cli = Start({"programmeer", "plan.bin", "--controleer", "--poort", sim->Poort()});
    const Bytes geprogrammeerd = Samen(Stroom(p, image), kSluitProgrammeren);
    const Bytes verzoek = LeesVerzoek(p, image.size());
    ASSERT_TRUE(
        sim->WachtOpOntvangen(geprogrammeerd.size() + verzoek.size(), std::chrono::seconds(30)));
    cli->Signaal(SIGINT);
    const CliUitkomst u = cli->Wacht();
    EXPECT_EQ(u.signaal, SIGINT) << u.fout;
    EXPECT_EQ(u.fout,
              SuccesRegel("programmeer", "plan.bin geprogrammeerd in de radio op " + sim->Poort()) +
                  "korvain9-cli: programmeer: " + Woord(SIGINT) +
                  "\nkorvain9-cli: programmeer: de radio is volledig geprogrammeerd; de "
                  "controle is niet gedaan\n");
    EXPECT_EQ(u.uit, "");
    const Bytes verwacht = Samen(geprogrammeerd, Samen(verzoek, kSluitLezen));
    (void)sim->WachtOpOntvangen(verwacht.size() + 1, std::chrono::milliseconds(300));
    EXPECT_TRUE(sim->Ontvangen() == verwacht) << sim->Ontvangen().size() << " bytes received";
}

// Ctrl+C reaches the whole foreground job, the shell as well as the program. A shell loop
// over many radios stops only when the program dies by the signal; one that merely exits with
// 130 is taken to have handled it, and the loop goes on to the next radio.
TEST_F(CliRadio, CtrlCStopsAShellLoopOverRadios) {
    StartSim(Willekeurig(62, ImageKind::K8), {"--stop-na", "100"});
    const fs::path log = werk / "log";
    const std::string lus = "for i in 1 2 3; do echo \"begin $i\" >> '" + log.string() + "'; '" +
                            CliPad() + "' lees -o uit$i.bin --poort '" + sim->Poort() +
                            "'; done; echo klaar >> '" + log.string() + "'";
    const std::vector<std::string> omgeving = KindOmgeving({"XDG_DATA_HOME=" + data.string()});
    std::vector<char*> envp;
    std::vector<std::string> env = omgeving;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string bash = "/bin/bash", c = "-c";
    std::vector<char*> argv = {bash.data(), c.data(), const_cast<char*>(lus.c_str()), nullptr};
    // The loop gets a process group of its own, as a terminal's foreground job has.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acties, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&acties, werk.c_str());
    pid_t pid = -1;
    const int gestart = ::posix_spawn(&pid, argv[0], &acties, &attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&acties);
    posix_spawnattr_destroy(&attr);
    ASSERT_EQ(gestart, 0);
    ASSERT_TRUE(sim->WachtOpOntvangen(10, std::chrono::seconds(10)));
    ::kill(-pid, SIGINT);  // the terminal's Ctrl+C: the whole group
    int status = 0;
    bool klaar = false;
    const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!klaar && std::chrono::steady_clock::now() < einde) {
        klaar = ::waitpid(pid, &status, WNOHANG) == pid;
        if (!klaar) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!klaar) {
        ::kill(-pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(klaar) << "the loop went on after Ctrl+C";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    std::ifstream f(log);
    const std::string regels{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    EXPECT_EQ(regels, "begin 1\n");
    EXPECT_TRUE(sim->Ontvangen() == Samen(LeesVerzoek(kD2, 8192), kSluitLezen));
    EXPECT_TRUE(Backups().empty());
}

// Started with SIGHUP ignored (nohup, a background job), the program keeps it ignored: closing
// the terminal then leaves the transfer to finish.
TEST_F(CliRadio, AnIgnoredHangUpStaysIgnored) {
    const Bytes radio = Willekeurig(63, ImageKind::K2);
    StartSim(radio);
    struct sigaction negeer {
    }, oud{};
    negeer.sa_handler = SIG_IGN;
    sigemptyset(&negeer.sa_mask);
    ASSERT_EQ(::sigaction(SIGHUP, &negeer, &oud), 0);
    auto cli = Start({"lees", "-o", "radio.bin", "--grootte", "2k", "--poort", sim->Poort()});
    ::sigaction(SIGHUP, &oud, nullptr);
    ASSERT_TRUE(sim->WachtOpOntvangen(10, std::chrono::seconds(10)));
    cli->Signaal(SIGHUP);
    const CliUitkomst u = cli->Wacht();
    EXPECT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(u.fout, SuccesRegel("lees", "image in radio.bin"));
    EXPECT_TRUE(LeesBytes(werk / "radio.bin") == radio);
}

// ---- progress --------------------------------------------------------------------------------

// On a terminal a read shows one line rewritten in place, then the line that says where the
// image went; --stil shows neither.
TEST_F(CliRadio, ProgressOnlyOnATerminal) {
    const struct { bool stil; } gevallen[] = {{false}, {true}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.stil ? "--stil" : "voortgang");
        StartSim(Willekeurig(81, ImageKind::K2));
        // script(1) gives the program a pseudo-terminal as its standard error.
        std::string opdracht = "cd '" + werk.string() + "' && XDG_DATA_HOME='" + data.string() +
                               "' script -qefc \"'" + CliPad() +
                               "' lees -o uit.bin --grootte 2k --poort " + sim->Poort() +
                               (g.stil ? " --stil" : "") + "\" /dev/null </dev/null";
        FILE* pijp = ::popen(opdracht.c_str(), "r");
        ASSERT_NE(pijp, nullptr);
        std::string terminal;
        std::array<char, 4096> buf{};
        for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), pijp)) > 0;)
            terminal.append(buf.data(), n);
        EXPECT_EQ(::pclose(pijp), 0) << terminal;
        if (g.stil) {
            EXPECT_EQ(terminal, "");
        } else {
            EXPECT_EQ(terminal.rfind("\rlezen:", 0), 0u) << terminal;
            EXPECT_NE(terminal.find("\rlezen: 100%  2060/2060 bytes"), std::string::npos)
                << terminal;
            EXPECT_NE(terminal.find(", nog "), std::string::npos) << terminal;
            EXPECT_EQ(terminal.back(), '\n');
            EXPECT_EQ(std::count(terminal.begin(), terminal.end(), '\n'), 2);
            // script(1) turns the line end into CR LF.
            const std::string succes = SuccesRegel("lees", "image in uit.bin");
            EXPECT_NE(terminal.find(succes.substr(0, succes.size() - 1)), std::string::npos)
                << terminal;
        }
        EXPECT_TRUE(LeesBytes(werk / "uit.bin") == Willekeurig(81, ImageKind::K2));
        fs::remove(werk / "uit.bin");
    }
}

}  // namespace
