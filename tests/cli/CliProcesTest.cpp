// korvain9-cli as a process: what scripts rely on is its exit code, what it prints where, and
// that a refused command leaves no file behind.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "BestandInhoud.h"
#include "CliProces.h"
#include "Csv.h"
#include "ImageFile.h"
#include "KanaalCsv.h"
#include "TekstBestand.h"
#include "TestImages.h"
#include "TijdelijkeMap.h"

namespace {

namespace fs = std::filesystem;
using eeprom::Image;
using eeprom::ImageKind;

// Writes the bytes exactly as given, binary and truncating, for inputs such as short images, CSV
// files or a file whose content "oud" is checked later.
void Schrijf(const fs::path& pad, const std::string& bytes) {
    std::ofstream f(pad, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Each test gets a fresh temporary folder, and Draai runs the program with that folder as its
// working directory, so bare file names in the arguments refer to files in it.
class Cli : public ::testing::Test {
protected:
    CliUitkomst Draai(const std::vector<std::string>& args) { return DraaiCli(args, map.string()); }

    // Answers the bare name, which is what the program running in map needs; a failed save is a
    // non-fatal expectation, so the test goes on.
    std::string Bewaar(const std::string& naam, const Image& image, ImageKind soort) {
        const auto r = eeprom::BewaarImageBestand((map / naam).string(), image, soort);
        EXPECT_TRUE(r.ok) << r.error;
        return naam;
    }

    // The names in the folder, hidden ones (a safe writer's temporary file) included.
    std::vector<std::string> Inhoud() const {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(map)) namen.push_back(e.path().filename());
        // Sorting makes before-and-after comparisons independent of the order in which the
        // directory is listed.
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    // tijdelijk is declared before map and so constructed first; map is initialised from its path,
    // which would not yet exist if the two members swapped places.
    TijdelijkeMap tijdelijk{"korvain9-cli"};
    const fs::path map = tijdelijk.Pad();
};

TEST_F(Cli, VersionAndHelp) {
    const CliUitkomst v = Draai({"--version"});
    EXPECT_EQ(v.code, 0);
    EXPECT_EQ(v.uit, std::string("korvain9-cli ") + KORVAIN9_VERSIE + "\n");
    EXPECT_EQ(v.fout, "");

    const CliUitkomst h = Draai({"--help"});
    EXPECT_EQ(h.code, 0);
    EXPECT_EQ(h.fout, "");
    for (const char* op : {"export", "toon", "csv-uit", "csv-in", "vergelijk", "leeg"}) {
        SCOPED_TRACE(op);
        // Each command's usage line begins with two spaces of indentation and the program name and
        // has a space after the command, and each command has its own example line.
        EXPECT_NE(h.uit.find(std::string("  korvain9-cli ") + op + " "), std::string::npos);
        EXPECT_NE(h.uit.find(std::string("Voorbeeld: korvain9-cli ") + op + " "),
                  std::string::npos);
    }
    // No menu name with its accelerator ampersand.
    EXPECT_EQ(h.uit.find('&'), std::string::npos);
    // --versie answers exactly what --version does.
    EXPECT_EQ(Draai({"--versie"}).uit, v.uit);
    // "help" as a first word is --help, and "help OPDRACHT" that command's help.
    for (const auto& [args, verwacht] :
         std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>{
             {{"help"}, {"--help"}}, {{"help", "lezen"}, {"lees", "--help"}}}) {
        const CliUitkomst u = Draai(args);
        EXPECT_EQ(u.code, 0) << u.fout;
        EXPECT_EQ(u.fout, "");
        // Each "help" form is checked against the output of its direct form, so the two stay equal
        // whenever the help text changes.
        EXPECT_EQ(u.uit, Draai(verwacht).uit) << args.back();
    }

    // After a command: that command's help only, also under an alias; the radio commands add
    // the radio options.
    const CliUitkomst t = Draai({"toon", "--help"});
    EXPECT_EQ(t.code, 0);
    EXPECT_EQ(t.uit,
              "Gebruik:\n  korvain9-cli toon BESTAND [--json]\n\nDe kanaaltabel zoals het raster "
              "haar toont: uitgelijnde tekst met de titels van\nhet raster, of met --json een "
              "JSON-lijst met een object per positie.\n\nVoorbeeld: korvain9-cli toon radio.bin "
              "--json\n");
    // Even with -o and a value before it, --help after the alias lezen answers only the help of
    // lees.
    const CliUitkomst l = Draai({"lezen", "-o", "x.bin", "--help"});
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.uit, Draai({"lees", "--help"}).uit);
    // rfind with start position 0 can only match at the beginning, so this checks that the help
    // starts with the usage line.
    EXPECT_EQ(l.uit.rfind("Gebruik:\n  korvain9-cli lees -o BESTAND", 0), 0u) << l.uit;
    EXPECT_NE(l.uit.find("(ook: korvain9-cli lezen)"), std::string::npos);
    EXPECT_NE(l.uit.find("Radio-opties:"), std::string::npos);
    EXPECT_EQ(l.uit.find("korvain9-cli toon"), std::string::npos);

    // Readable in an 80-column terminal.
    for (const std::string* tekst : {&h.uit, &t.uit, &l.uit}) {
        std::size_t begin = 0;
        // einde - begin is the length of one line without its newline; at most 79 leaves the 80th
        // column free. Text after the last newline is not checked.
        for (std::size_t einde; (einde = tekst->find('\n', begin)) != std::string::npos;
             begin = einde + 1) {
            EXPECT_LE(einde - begin, 79u) << tekst->substr(begin, einde - begin);
        }
    }
}

TEST_F(Cli, UsageErrorsExitTwo) {
    const struct {
        std::vector<std::string> args;
        const char* fout;
    } gevallen[] = {
        {{}, "korvain9-cli: geen opdracht gegeven (zie korvain9-cli --help)\n"},
        // The editor's verb is the command; a slip gets a suggestion, a guess too far none.
        {{"lezen"}, "korvain9-cli: lees: optie -o ontbreekt (zie korvain9-cli lees --help)\n"},
        {{"leees"},
         "korvain9-cli: onbekende opdracht 'leees'; bedoelde u 'lees'? (zie korvain9-cli "
         "--help)\n"},
        {{"programeren", "a.bin"},
         "korvain9-cli: onbekende opdracht 'programeren'; bedoelde u 'programmeer'? (zie "
         "korvain9-cli --help)\n"},
        {{"lijst"}, "korvain9-cli: onbekende opdracht 'lijst' (zie korvain9-cli --help)\n"},
        {{"help", "leees"},
         "korvain9-cli: help: onbekende opdracht 'leees'; bedoelde u 'lees'? (zie korvain9-cli "
         "--help)\n"},
        {{"help", "lees", "toon"},
         "korvain9-cli: help: verwacht: korvain9-cli help [OPDRACHT] (zie korvain9-cli --help)\n"},
        {{"toon"},
         "korvain9-cli: toon: verwacht: korvain9-cli toon BESTAND [--json] (zie korvain9-cli "
         "toon --help)\n"},
        {{"toon", "a.bin", "b.bin"},
         "korvain9-cli: toon: verwacht: korvain9-cli toon BESTAND [--json] (zie korvain9-cli "
         "toon --help)\n"},
        {{"export", "a.bin", "--json"},
         "korvain9-cli: export: onbekende optie '--json' (zie korvain9-cli export --help)\n"},
        {{"toon", "a.bin", "--jsno"},
         "korvain9-cli: toon: onbekende optie '--jsno'; bedoelde u '--json'? (zie korvain9-cli "
         "toon --help)\n"},
        {{"leeg", "8k"}, "korvain9-cli: leeg: optie -o ontbreekt (zie korvain9-cli leeg --help)\n"},
        {{"leeg", "4k", "-o", "x.bin"}, "korvain9-cli: '4k' is geen soort image; kies 8k of 2k\n"},
        {{"csv-in", "a.bin", "b.csv"},
         "korvain9-cli: csv-in: optie -o ontbreekt (zie korvain9-cli csv-in --help)\n"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.fout);
        const CliUitkomst u = Draai(g.args);
        // Every usage error exits 2 and writes only to standard error.
        EXPECT_EQ(u.code, 2);
        EXPECT_EQ(u.fout, g.fout);
        EXPECT_EQ(u.uit, "");
    }
    // The folder started empty; even a command with a valid -o, such as leeg 4k -o x.bin, must be
    // refused before its target is created.
    EXPECT_TRUE(Inhoud().empty());
}

// Only the two sizes an EEPROM has are images; anything else is refused before any output.
TEST_F(Cli, FilesThatAreNoImage) {
    // Sizes on both sides of the two valid ones, 2048 and 8192, an empty file, a size in between
    // and a folder whose name ends in .bin.
    Schrijf(map / "kort.bin", std::string(2047, '\0'));
    Schrijf(map / "leeg.bin", "");
    Schrijf(map / "lang.bin", std::string(8193, '\0'));
    Schrijf(map / "tussen.bin", std::string(3000, '\0'));
    fs::create_directory(map / "map.bin");
    const struct {
        const char* bestand;
        const char* fout;
    } gevallen[] = {
        {"kort.bin",
         "'kort.bin' is geen image: 2047 bytes, een image is 8192 bytes (8K) of 2048 bytes (2K)"},
        {"leeg.bin",
         "'leeg.bin' is geen image: 0 bytes, een image is 8192 bytes (8K) of 2048 bytes (2K)"},
        {"lang.bin",
         "'lang.bin' is geen image: 8193 bytes, een image is 8192 bytes (8K) of 2048 bytes (2K)"},
        {"tussen.bin",
         "'tussen.bin' is geen image: 3000 bytes, een image is 8192 bytes (8K) of 2048 bytes "
         "(2K)"},
        {"weg.bin", "'weg.bin' kan niet gelezen worden: het bestand bestaat niet"},
        {"map.bin",
         "'map.bin' kan niet gelezen worden: map.bin is geen gewoon bestand maar een map."},
    };
    const auto voor = Inhoud();
    for (const auto& g : gevallen) {
        // Every command that reads an image must refuse these with the same message; vergelijk
        // gets the file twice, so both of its inputs are invalid.
        for (const std::vector<std::string>& args :
             std::vector<std::vector<std::string>>{{"export", g.bestand, "-o", "uit.txt"},
                                                   {"toon", g.bestand},
                                                   {"csv-uit", g.bestand, "-o", "uit.csv"},
                                                   {"vergelijk", g.bestand, g.bestand}}) {
            SCOPED_TRACE(args[0] + " " + g.bestand);
            const CliUitkomst u = Draai(args);
            EXPECT_EQ(u.code, 2);
            EXPECT_EQ(u.fout, std::string("korvain9-cli: ") + g.fout + "\n");
            EXPECT_EQ(u.uit, "");
        }
    }
    EXPECT_EQ(Inhoud(), voor) << "a refused command wrote a file";
}

TEST_F(Cli, LeegWritesTheEmptyImages) {
    ASSERT_EQ(Draai({"leeg", "8k", "-o", "acht.bin"}).code, 0);
    // "2K" in capitals is accepted like "8k" in lower case.
    ASSERT_EQ(Draai({"leeg", "2K", "-o", "twee.bin"}).code, 0);
    const std::string acht = BestandInhoud(map / "acht.bin");
    const std::string twee = BestandInhoud(map / "twee.bin");
    ASSERT_EQ(acht.size(), 8192u);
    ASSERT_EQ(twee.size(), 2048u);
    EXPECT_EQ(acht.substr(0, 16),
              "\x03\x05\x10\x48\x01\xAA\xAA\xAF\xFF\xFF\xFF\xFF\xFF\xAA\xAA\xAF");
    // Byte 0xBC is the one byte of the first 212 in which the two kinds differ, as the comparisons
    // at the end of the test show.
    EXPECT_EQ(static_cast<unsigned char>(acht[0xBC]), 0xFE);
    EXPECT_EQ(static_cast<unsigned char>(twee[0xBC]), 0xFF);
    // From byte 212 on the 8K image is zero up to its last 7 bytes, which are compared literally;
    // the 2K image is zero from 212 to its end.
    EXPECT_EQ(acht.substr(212, 8185 - 212), std::string(8185 - 212, '\0'));
    EXPECT_EQ(acht.substr(8185), std::string("\x1A\0\0\0\0\0\x0F", 7));
    EXPECT_EQ(twee.substr(212), std::string(2048 - 212, '\0'));
    // Apart from the kind bit the settings areas are the same block.
    EXPECT_EQ(acht.substr(0, 0xBC), twee.substr(0, 0xBC));
    EXPECT_EQ(acht.substr(0xBD, 212 - 0xBD), twee.substr(0xBD, 212 - 0xBD));
}

TEST_F(Cli, ExportToStandardOutputOrAFile) {
    const std::string a = Bewaar("a.bin", testimages::Willekeurig(5), ImageKind::K8);
    const CliUitkomst u = Draai({"export", a});
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(u.fout, "");
    // 15 spaces, the 14-letter label and ": " make the 31 characters compared.
    EXPECT_EQ(u.uit.substr(0, 31), "               SoftWareVersie: ");
    // With -o the listing goes to the file and nothing to standard output; the file must equal
    // what standard output got without -o.
    EXPECT_EQ(Draai({"export", a, "-o", "listing.txt"}).uit, "");
    EXPECT_EQ(BestandInhoud(map / "listing.txt"), u.uit);
}

TEST_F(Cli, ToonAndCsvUit) {
    const std::string a =
        Bewaar("a.bin", testimages::GeldigeKanalen(2, ImageKind::K2), ImageKind::K2);
    const CliUitkomst tekst = Draai({"toon", a});
    EXPECT_EQ(tekst.code, 0);
    // The JSON below shows 108 positions; the text form is one line per position plus two more.
    EXPECT_EQ(std::count(tekst.uit.begin(), tekst.uit.end(), '\n'), 2 + 108);
    const CliUitkomst json = Draai({"toon", a, "--json"});
    EXPECT_EQ(json.code, 0);
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json.uit));
    ASSERT_TRUE(doc.isArray()) << json.uit;
    ASSERT_EQ(doc.array().size(), 108);
    // Positions count from 1: array element 107 is position 108.
    EXPECT_EQ(doc.array()[107].toObject().value("Positie").toInt(), 108);

    const CliUitkomst csv = Draai({"csv-uit", a});
    EXPECT_EQ(csv.code, 0);
    // One header line plus one line per position.
    EXPECT_EQ(std::count(csv.uit.begin(), csv.uit.end(), '\n'), 1 + 108);
    EXPECT_EQ(Draai({"csv-uit", a, "-o", "k.csv"}).code, 0);
    EXPECT_EQ(BestandInhoud(map / "k.csv"), csv.uit);

    const CliUitkomst rekenblad = Draai({"csv-uit", a, "--rekenblad"});
    EXPECT_EQ(rekenblad.code, 0);
    EXPECT_EQ(rekenblad.uit,
              eeprom::TabelCsv(eeprom::DecodeerTabel(testimages::GeldigeKanalen(2, ImageKind::K2),
                                                     ImageKind::K2),
                               eeprom::CsvVorm::Rekenblad));
    // The spreadsheet form starts with the three-byte UTF-8 byte order mark and separates fields
    // with a semicolon: 3 + 8 = 11 characters.
    EXPECT_EQ(rekenblad.uit.substr(0, 11),
              "\xEF\xBB\xBF"
              "Positie;");
}

// csv-uit then csv-in gives back the same image, byte for byte, for images of any bytes.
TEST_F(Cli, CsvRoundTripIsByteExact) {
    for (unsigned seed = 20; seed < 26; ++seed) {
        SCOPED_TRACE(seed);
        // Seeds 20 to 25: odd seeds give 2K images and even ones 8K, three of each, and both CSV
        // forms must restore every byte.
        const ImageKind soort = seed % 2 ? ImageKind::K2 : ImageKind::K8;
        const std::string a = Bewaar("a.bin", testimages::Willekeurig(seed, soort), soort);
        ASSERT_EQ(Draai({"csv-uit", a, "-o", "k.csv"}).code, 0);
        ASSERT_EQ(Draai({"csv-uit", a, "--rekenblad", "-o", "r.csv"}).code, 0);
        for (const char* csv : {"k.csv", "r.csv"}) {
            const CliUitkomst u = Draai({"csv-in", a, csv, "-o", "b.bin"});
            ASSERT_EQ(u.code, 0) << u.fout;
            EXPECT_EQ(u.fout, "");
            // The CSV describes the image it came from, so no cell counts as changed.
            EXPECT_EQ(u.uit, "0 cellen gewijzigd\n");
            EXPECT_EQ(BestandInhoud(map / "b.bin"), BestandInhoud(map / a));
        }
    }
}

// csv-in says how many cells it wrote; a spreadsheet's "7" for "007" is no change, so the
// record's hidden high bits stay.
TEST_F(Cli, CsvInCountsTheCellsItWrites) {
    Image image = testimages::Leeg(ImageKind::K8);
    eeprom::SchrijfKanaalVeld(image, 0, 3, "007");
    // After 007 is written, the first byte of record 3 is overwritten with 0xA0; each case below
    // checks that this byte survives a CSV whose channel column holds only 7.
    image[eeprom::RecordOffset(3)] = 0xA0;
    const std::string a = Bewaar("a.bin", image, ImageKind::K8);
    const auto& namen = eeprom::KolomNamen();
    const std::string kop = eeprom::CsvRegel({namen.begin(), namen.end()});
    // Record 3 as the image holds it, with 7 in place of 007, each line ending in CR LF.
    const std::string rij3 = "3,7,000.00000,000.00000,12dB,,20(5),Nee,Nee,,0,250.3,,0,Geen\r\n";
    const struct {
        const char* naam;
        std::string csv;
        std::string uit;
    } gevallen[] = {
        {"the same meaning", kop + rij3, "0 cellen gewijzigd\n"},
        {"one cell",
         kop.substr(0, kop.find('\n') + 1) +
             "3,7,145.5,000.00000,12dB,,20(5),Nee,Nee,,0,250.3,,0,Geen\r\n",
         "1 cel gewijzigd\n"},
        {"three cells",
         kop.substr(0, kop.find('\n') + 1) +
             "3,7,145.5,145.5,18dB,,20(5),Nee,Nee,,0,250.3,,0,Geen\r\n",
         "3 cellen gewijzigd\n"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Schrijf(map / "in.csv", g.csv);
        const CliUitkomst u = Draai({"csv-in", a, "in.csv", "-o", "b.bin"});
        ASSERT_EQ(u.code, 0) << u.fout;
        EXPECT_EQ(u.uit, g.uit);
        // The channel number was never rewritten: its hidden high nibble is still there.
        EXPECT_EQ(static_cast<unsigned char>(BestandInhoud(map / "b.bin")[eeprom::RecordOffset(3)]),
                  0xA0);
    }
}

// Only a regular file of at most 1 MiB is read: a FIFO does not block, a device or a huge file
// does not fill the memory.
TEST_F(Cli, CsvInRefusesWhatIsNoSmallRegularFile) {
    const std::string a = Bewaar("a.bin", testimages::Leeg(ImageKind::K8), ImageKind::K8);
    // A named pipe: opening it for reading blocks until a writer appears, which the program must
    // not wait for.
    ASSERT_EQ(::mkfifo((map / "fifo").c_str(), 0600), 0);
    { std::ofstream((map / "groot.csv").string()); }
    // resize_file extends the empty file to 200 MiB without writing data: 200 × 1024 × 1024 =
    // 209715200 bytes, as the expected message says.
    fs::resize_file(map / "groot.csv", 200ull * 1024 * 1024);
    const auto voor = Inhoud();
    const struct {
        const char* csv;
        std::string fout;
    } gevallen[] = {
        {"fifo", "korvain9-cli: 'fifo' is een FIFO (benoemde pijp), geen gewoon bestand\n"},
        {"/dev/zero", "korvain9-cli: '/dev/zero' is een apparaat, geen gewoon bestand\n"},
        {"/dev/urandom", "korvain9-cli: '/dev/urandom' is een apparaat, geen gewoon bestand\n"},
        {".", "korvain9-cli: '.' is een map, geen gewoon bestand\n"},
        {"groot.csv",
         "korvain9-cli: 'groot.csv' is te groot: 209715200 bytes, hoogstens "
         "1048576 (een volledige kanaaltabel is ongeveer 33 KB)\n"},
        {"weg.csv", "korvain9-cli: 'weg.csv' kan niet gelezen worden: het bestand bestaat niet\n"},
        // A name with an escape sequence reaches the terminal as text.
        {"weg\x1B[2J.csv",
         "korvain9-cli: 'weg\\x1B[2J.csv' kan niet gelezen worden: het bestand bestaat niet\n"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.csv);
        const CliUitkomst u = Draai({"csv-in", a, g.csv, "-o", "nieuw.bin"});
        EXPECT_EQ(u.code, 2);
        EXPECT_EQ(u.fout, g.fout);
        EXPECT_EQ(u.uit, "");
    }
    // None of the refusals created nieuw.bin or any other file.
    EXPECT_EQ(Inhoud(), voor);
}

// Memory that runs out ends the command with a Dutch message and exit code 2, not an abort.
TEST_F(Cli, OutOfMemoryExitsWithTwo) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#else
    // The smallest address space the program starts in, then a little more: enough to read a
    // 1 MiB file, not enough for the million empty fields it holds.
    const std::string programma = CliPad();
    // Forks a child whose address space is limited to limiet bytes, soft and hard alike, discards
    // its standard output and puts standard error in fout.txt. Exit codes 99 and 98 mark a failed
    // chdir or exec, and _exit keeps the child from running the test process's exit handlers.
    auto draai = [&](rlim_t limiet, const std::vector<std::string>& args) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            const rlimit r{limiet, limiet};
            ::setrlimit(RLIMIT_AS, &r);
            if (::chdir(map.c_str()) != 0) ::_exit(99);
            const int leeg = ::open("/dev/null", O_WRONLY);
            ::dup2(leeg, 1);
            const int fout = ::open((map / "fout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fout, 2);
            std::vector<char*> argv{const_cast<char*>(programma.c_str())};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(98);
        }
        // At some limits a library's start-up code runs out of memory and never returns (glib
        // waits on a lock of its own logging): a program that has not ended within the bound
        // did not start at that limit.
        int status = 0;
        const auto grens = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Polls every 5 ms with WNOHANG; a child still running after 30 seconds is killed and
        // reaped, so its status shows a signal and counts as not started.
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > grens) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return status;
    };
    // Binary search between 1 MiB and 2 GiB for the smallest limit at which --version exits 0: a
    // success lowers hoog, anything else raises laag, until they are within 1 MiB. The first
    // midpoint is 1 MiB + 1023.5 MiB = 1024.5 MiB.
    rlim_t laag = 1u << 20;
    rlim_t hoog = 2048ull << 20;
    // The upper bound must itself succeed, or the search could end on a limit at which the program
    // never started.
    ASSERT_TRUE(WIFEXITED(draai(hoog, {"--version"})));
    while (hoog - laag > (1u << 20)) {
        const rlim_t midden = laag + (hoog - laag) / 2;
        const int s = draai(midden, {"--version"});
        (WIFEXITED(s) && WEXITSTATUS(s) == 0 ? hoog : laag) = midden;
    }
    const std::string a = Bewaar("a.bin", testimages::Leeg(ImageKind::K8), ImageKind::K8);
    // The file holds kMaxTekstBestand commas, that is as many empty fields.
    Schrijf(map / "komma.csv", std::string(eeprom::kMaxTekstBestand, ','));
    // 24 MiB above the minimum found: room to start and read the file, not to hold all its fields.
    const int s = draai(hoog + (24u << 20), {"csv-in", a, "komma.csv", "-o", "nieuw.bin"});
    // Running out of memory must end in an ordinary exit with code 2, not a signal such as the
    // abort from an uncaught exception, and must leave no nieuw.bin.
    ASSERT_TRUE(WIFEXITED(s)) << "ended by signal " << WTERMSIG(s);
    EXPECT_EQ(WEXITSTATUS(s), 2);
    EXPECT_EQ(BestandInhoud(map / "fout.txt"),
              "korvain9-cli: te weinig geheugen; de opdracht is afgebroken\n");
    EXPECT_FALSE(fs::exists(map / "nieuw.bin"));
#endif
}

// A refused CSV names its line, column and reason, exits 2 and writes nothing: no new file,
// an existing target untouched, no temporary file left.
TEST_F(Cli, CsvInRefusalWritesNothing) {
    const std::string a = Bewaar("a.bin", testimages::Leeg(ImageKind::K8), ImageKind::K8);
    ASSERT_EQ(Draai({"csv-uit", a, "-o", "k.csv"}).code, 0);
    std::string csv = BestandInhoud(map / "k.csv");
    const std::string oud = "2,000,000.00000,000.00000,12dB";
    csv.replace(csv.find(oud), oud.size(), "2,000,14562500,000.00000,13dB");
    Schrijf(map / "fout.csv", csv);
    Schrijf(map / "bestaand.bin", "oud");
    const auto voor = Inhoud();

    // Once with a new target and once with an existing file that must keep its content "oud".
    for (const char* doel : {"nieuw.bin", "bestaand.bin"}) {
        SCOPED_TRACE(doel);
        const CliUitkomst u = Draai({"csv-in", a, "fout.csv", "-o", doel});
        EXPECT_EQ(u.code, 2);
        EXPECT_EQ(u.fout,
                  "korvain9-cli: 'fout.csv' is niet ingelezen (2 weigeringen); niets "
                  "geschreven:\n"
                  "  regel 3, kolom 3 (TX freq.): \"14562500\" is geen frequentie: meer dan 3 "
                  "cijfers voor de komma. Een rekenblad dat de punt als scheiding van "
                  "duizendtallen leest, maakt van 145.50000 het getal 14550000: open het bestand "
                  "met de kolommen als tekst, of exporteer in rekenbladvorm (csv-uit --rekenblad, "
                  "of \"CSV exporteren\" in de editor)\n"
                  "  regel 3, kolom 5 (Squelch): \"13dB\" staat niet in de lijst: 12dB, 18dB, "
                  "25dB, 12dB(r), 18dB(r), 25dB(r)\n");
        EXPECT_EQ(u.uit, "");
    }
    // No file was added for either target, not even a temporary one.
    EXPECT_EQ(Inhoud(), voor);
    EXPECT_EQ(BestandInhoud(map / "bestaand.bin"), "oud");

    const CliUitkomst weg = Draai({"csv-in", a, "weg.csv", "-o", "nieuw.bin"});
    EXPECT_EQ(weg.code, 2);
    EXPECT_EQ(weg.fout,
              "korvain9-cli: 'weg.csv' kan niet gelezen worden: het bestand bestaat niet\n");
    EXPECT_EQ(Inhoud(), voor);
}

// A CHIRP file, known by its header, goes in channel by channel: csv-in says what it did,
// refuses by name what the radio cannot do and then writes nothing; --vanaf places the rows.
TEST_F(Cli, CsvInReadsAChirpFile) {
    const std::string a = Bewaar("a.bin", testimages::Leeg(ImageKind::K8), ImageKind::K8);
    const std::string kop =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
        "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";
    // Two CHIRP rows at Location 0 and 1; only the first has a Name, which is counted as not taken
    // over.
    Schrijf(map / "goed.csv",
            kop +
                "0,NOORD,145.600000,-,0.600000,Tone,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,"
                "50W,,,,,\r\n"
                "1,,430.075000,+,1.600000,TSQL,88.5,71.0,023,NN,023,Tone->Tone,NFM,12.50,,"
                "5.0W,,,,,\r\n");
    const CliUitkomst u = Draai({"csv-in", a, "goed.csv", "-o", "b.bin"});
    ASSERT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(u.fout, "");
    EXPECT_EQ(u.uit,
              "2 regels gelezen, 2 kanalen geschreven, 1 naam niet overgenomen (de radio heeft "
              "geen namen); het bestand nummert vanaf 0, dus staat elke regel een positie verder "
              "(Location 0 is positie 1)\n");
    const CliUitkomst toon = Draai({"toon", "b.bin"});
    // Location 0 lands at position 1; the second row, 430.075 with a + offset of 1.6, appears as
    // 431.67500 and 430.07500 at position 2.
    EXPECT_NE(toon.uit.find("      1  001     145.00000  145.60000  12dB     10     20(5)    Ja   "
                            "Nee"),
              std::string::npos)
        << toon.uit;
    EXPECT_NE(toon.uit.find("      2  002     431.67500  430.07500  12dB     5      12,5(5)  Ja   "
                            "Ja"),
              std::string::npos)
        << toon.uit;

    // --vanaf N puts Location L at position N + L: Location 0 goes to 100 and Location 1 to 101,
    // so position 1 stays empty.
    ASSERT_EQ(Draai({"csv-in", a, "goed.csv", "-o", "c.bin", "--vanaf", "100"}).code, 0);
    EXPECT_EQ(Draai({"toon", "c.bin"}).uit.find("      1  001"), std::string::npos);
    EXPECT_NE(Draai({"toon", "c.bin"}).uit.find("    101  101     431.67500"), std::string::npos);

    // One row with three things the radio cannot do, Duplex off, Tone DTCS and Mode AM; all three
    // are reported and nothing is written.
    Schrijf(map / "fout.csv",
            kop +
                "1,,145.500000,off,0.000000,DTCS,88.5,88.5,023,NN,023,Tone->Tone,AM,5.00,,,,,,,"
                "\r\n");
    const auto voor = Inhoud();
    const CliUitkomst f = Draai({"csv-in", a, "fout.csv", "-o", "n.bin"});
    EXPECT_EQ(f.code, 2);
    EXPECT_EQ(f.fout,
              "korvain9-cli: 'fout.csv' is niet ingelezen (3 weigeringen); niets geschreven:\n"
              "  regel 2, kolom 4 (Duplex): \"off\" (niet zenden) kan de Korvain 9 niet: elk "
              "kanaal heeft een zendfrequentie\n"
              "  regel 2, kolom 6 (Tone): \"DTCS\" kan de Korvain 9 niet: hij kent CTCSS, geen "
              "DTCS\n"
              "  regel 2, kolom 13 (Mode): \"AM\" kan de Korvain 9 niet: alleen FM (raster 20) en "
              "NFM (raster 12,5)\n");
    EXPECT_EQ(Inhoud(), voor);

    // --vanaf: a position of the image, and only for a CHIRP file.
    ASSERT_EQ(Draai({"csv-uit", a, "-o", "k.csv"}).code, 0);
    // 0 and 12a are no positions; 469 is one, yet Location 1 would land at 469 + 1 = 470, past the
    // table; and a file in the program's own CSV form names its positions, so --vanaf is refused
    // for it.
    const struct {
        std::vector<std::string> args;
        std::string fout;
    } gevallen[] = {
        {{"csv-in", a, "goed.csv", "-o", "n.bin", "--vanaf", "0"},
         "korvain9-cli: --vanaf '0' is geen positie van 1 tot 469\n"},
        {{"csv-in", a, "goed.csv", "-o", "n.bin", "--vanaf", "12a"},
         "korvain9-cli: --vanaf '12a' is geen positie van 1 tot 469\n"},
        {{"csv-in", a, "goed.csv", "-o", "n.bin", "--vanaf", "469"},
         "korvain9-cli: 'goed.csv' is niet ingelezen (1 weigering); niets geschreven:\n"
         "  regel 3: positie 470 valt buiten de tabel (1 tot 469)\n"},
        {{"csv-in", a, "k.csv", "-o", "n.bin", "--vanaf", "3"},
         "korvain9-cli: --vanaf geldt alleen voor een CHIRP-bestand; 'k.csv' noemt de positie "
         "van elke regel zelf\n"},
    };
    const auto voorVanaf = Inhoud();
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.args[2] + " " + g.args.back());
        const CliUitkomst v = Draai(g.args);
        EXPECT_EQ(v.code, 2);
        EXPECT_EQ(v.fout, g.fout);
    }
    EXPECT_EQ(Inhoud(), voorVanaf);
}

// csv-uit --chirp writes a row per channel; csv-in of it into the image gives the image back. A
// channel the form cannot describe is left out and named on standard error.
TEST_F(Cli, CsvUitChirpRoundTrip) {
    Image image = testimages::GeldigeKanalen(5, ImageKind::K2);
    // Columns 10 and 11 of all 108 positions get 94.8, a value the CHIRP round trip must carry
    // both ways.
    for (int p = 1; p <= 108; ++p) {
        for (const int c : {10, 11}) eeprom::SchrijfKanaalVeld(image, c, p, "94.8");
    }
    const std::string a = Bewaar("a.bin", image, ImageKind::K2);
    for (const bool rekenblad : {false, true}) {
        SCOPED_TRACE(rekenblad);
        std::vector<std::string> args{"csv-uit", a, "--chirp", "-o", "c.csv"};
        if (rekenblad) args.push_back("--rekenblad");
        const CliUitkomst u = Draai(args);
        ASSERT_EQ(u.code, 0) << u.fout;
        EXPECT_EQ(u.fout, "");
        const std::string csv = BestandInhoud(map / "c.csv");
        EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 108);
        // The spreadsheet form adds the three-byte byte order mark and uses a semicolon: 12
        // characters against 9.
        EXPECT_EQ(csv.substr(0, rekenblad ? 12 : 9),
                  rekenblad ? "\xEF\xBB\xBFLocation;" : "Location,");
        const CliUitkomst in = Draai({"csv-in", a, "c.csv", "-o", "b.bin"});
        ASSERT_EQ(in.code, 0) << in.fout;
        // Each row read is written, and the result equals the original image byte for byte.
        EXPECT_EQ(in.uit, "108 regels gelezen, 108 kanalen geschreven\n");
        EXPECT_EQ(BestandInhoud(map / "b.bin"), BestandInhoud(map / a));
    }

    // Position 7 gets Ja in column 6 with Geen in column 10, which the CHIRP form cannot describe:
    // it is left out, 107 rows remain, it is named on standard error and the exit code stays 0.
    eeprom::SchrijfKanaalVeld(image, 6, 7, "Ja");
    eeprom::SchrijfKanaalVeld(image, 10, 7, "Geen");
    Bewaar("a.bin", image, ImageKind::K2);
    const CliUitkomst u = Draai({"csv-uit", a, "--chirp"});
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(std::count(u.uit.begin(), u.uit.end(), '\n'), 1 + 107);
    EXPECT_EQ(u.fout,
              "korvain9-cli: let op: 1 kanaal niet in het CHIRP-bestand, die vorm kan ze niet "
              "beschrijven:\n"
              "  positie 7: CTCSS staat aan zonder toon uit de lijst\n");
}

TEST_F(Cli, VergelijkExitCodes) {
    const Image leeg = testimages::Leeg(ImageKind::K8);
    Image anders = leeg;
    eeprom::SchrijfKanaalVeld(anders, 1, 12, "145.65000");
    // Besides the channel at position 12, the byte at 0x1FF9 changes from 1A to 12; the channel
    // difference is listed before the address one.
    anders[0x1FF9] = 0x12;
    const std::string a = Bewaar("a.bin", leeg, ImageKind::K8);
    const std::string a2 = Bewaar("a2.bin", leeg, ImageKind::K8);
    const std::string b = Bewaar("b.bin", anders, ImageKind::K8);

    const CliUitkomst gelijk = Draai({"vergelijk", a, a2});
    EXPECT_EQ(gelijk.code, 0);
    EXPECT_EQ(gelijk.uit, "");
    // No differences in JSON form is an empty array.
    EXPECT_EQ(Draai({"vergelijk", a, a2, "--json"}).uit, "[\n]\n");

    const CliUitkomst verschil = Draai({"vergelijk", a, b});
    // Exit code 1 means the images differ, 0 that they are equal; the errors elsewhere in these
    // tests exit 2.
    EXPECT_EQ(verschil.code, 1);
    EXPECT_EQ(verschil.uit,
              "positie 12, TX freq.: 000.00000 -> 145.65000\nadres 0x1FF9: 1A -> 12\n");
    EXPECT_EQ(verschil.fout, "");
    // With the images swapped, a holds b.bin's value and b the empty image's.
    const CliUitkomst json = Draai({"vergelijk", b, a, "--json"});
    EXPECT_EQ(json.code, 1);
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json.uit));
    EXPECT_EQ(doc.array(),
              (QJsonArray{
                  QJsonObject{{"soort", "kanaal"},
                              {"positie", 12},
                              {"veld", "TX freq."},
                              {"a", "145.65000"},
                              {"b", "000.00000"}},
                  QJsonObject{{"soort", "adres"}, {"adres", "0x1FF9"}, {"a", "12"}, {"b", "1A"}}}))
        << json.uit;
}

// Output that cannot be written is a failure, not a success: every command that writes to
// standard output, also the help, the version and a comparison that found differences.
TEST_F(Cli, FullStandardOutputIsAnError) {
    // /dev/full can be opened, but every write to it fails with ENOSPC, which the program reports
    // as a full disk.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const Image leeg = testimages::Leeg(ImageKind::K8);
    const std::string a = Bewaar("a.bin", leeg, ImageKind::K8);
    const std::string b = Bewaar("b.bin", testimages::Willekeurig(7), ImageKind::K8);
    const std::vector<std::vector<std::string>> gevallen = {
        {"--help"},     {"--version"},       {"toon", "--help"},
        {"export", a},  {"toon", a},         {"toon", a, "--json"},
        {"csv-uit", a}, {"vergelijk", a, b}, {"vergelijk", a, b, "--json"},
    };
    for (const auto& args : gevallen) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args.back() : ""));
        // Standard output goes to /dev/full; even vergelijk, which exits 1 on these differing
        // images, must exit 2 here.
        const CliUitkomst u = DraaiCli(args, map.string(), "/dev/full");
        EXPECT_EQ(u.code, 2);
        EXPECT_EQ(u.fout,
                  "korvain9-cli: de standaarduitvoer kan niet geschreven worden: de schijf is "
                  "vol\n");
    }
}

// What goes wrong with a file is told in Dutch, naming the file; a missing folder is named
// as the folder, not as a missing file.
TEST_F(Cli, FileFailuresAreToldInDutch) {
    const std::string a = Bewaar("a.bin", testimages::Leeg(ImageKind::K2), ImageKind::K2);
    ASSERT_EQ(Draai({"csv-uit", a, "-o", "k.csv"}).code, 0);
    Schrijf(map / "ro.bin", "oud");
    // Only read permission for owner and group, so writing ro.bin is refused as write-protected.
    fs::permissions(map / "ro.bin", fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory(map / "map");
    // A parent folder that does not exist is named as that folder, also two levels deep as
    // geen/dieper, and a regular file used as a folder is reported as a path part that is no
    // folder.
    const struct {
        std::vector<std::string> args;
        const char* fout;
    } gevallen[] = {
        {{"toon", "weg.bin"}, "'weg.bin' kan niet gelezen worden: het bestand bestaat niet"},
        {{"toon", "geen/weg.bin"},
         "'geen/weg.bin' kan niet gelezen worden: het bestand bestaat niet"},
        {{"csv-in", a, "weg.csv", "-o", "n.bin"},
         "'weg.csv' kan niet gelezen worden: het bestand bestaat niet"},
        {{"csv-in", a, "map", "-o", "n.bin"}, "'map' is een map, geen gewoon bestand"},
        {{"leeg", "8k", "-o", "geen/x.bin"},
         "'geen/x.bin' kan niet geschreven worden: de map geen bestaat niet"},
        {{"export", a, "-o", "geen/dieper/x.txt"},
         "'geen/dieper/x.txt' kan niet geschreven worden: de map geen/dieper bestaat niet"},
        {{"csv-uit", a, "-o", "geen/k.csv"},
         "'geen/k.csv' kan niet geschreven worden: de map geen bestaat niet"},
        {{"csv-in", a, "k.csv", "-o", "geen/n.bin"},
         "'geen/n.bin' kan niet geschreven worden: de map geen bestaat niet"},
        {{"leeg", "2k", "-o", "ro.bin"},
         "'ro.bin' kan niet geschreven worden: het bestand is beveiligd tegen schrijven"},
        {{"leeg", "2k", "-o", "a.bin/x.bin"},
         "'a.bin/x.bin' kan niet geschreven worden: een deel van het pad is geen map"},
    };
    const auto voor = Inhoud();
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.fout);
        const CliUitkomst u = Draai(g.args);
        EXPECT_EQ(u.code, 2);
        EXPECT_EQ(u.fout, std::string("korvain9-cli: ") + g.fout + "\n");
        EXPECT_EQ(u.uit, "");
    }
    // No target, temporary or otherwise, appeared, and ro.bin still holds oud.
    EXPECT_EQ(Inhoud(), voor);
    EXPECT_EQ(BestandInhoud(map / "ro.bin"), "oud");
}

// The program runs where no display is: it links no GUI, widget or printing library.
TEST(CliProgramma, LinksNoGuiLibrary) {
    // ldd lists the shared libraries the program loads; 2>&1 puts its errors in the same text, so
    // a failure can be shown.
    const std::string opdracht = "ldd '" + CliPad() + "' 2>&1";
    FILE* p = ::popen(opdracht.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string uit;
    std::array<char, 4096> buf{};
    for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;)
        uit.append(buf.data(), n);
    // pclose answers ldd's wait status, which is 0 only when ldd exited with 0.
    ASSERT_EQ(::pclose(p), 0) << uit;
    EXPECT_NE(uit.find("libc.so"), std::string::npos) << uit;  // ldd did list the libraries
    // Finding any of the three Qt GUI libraries in the list fails the test.
    for (const char* lib : {"libQt6Gui", "libQt6Widgets", "libQt6PrintSupport"}) {
        EXPECT_EQ(uit.find(lib), std::string::npos) << lib << " in\n" << uit;
    }
}

}  // namespace
