/*
 * Tests the listing text export: each settings line must show the value of its own model field,
 * channel lines must follow the fixed column widths, and the menu command must write a CRLF file.
 * The menu tests also check that an existing file is kept when the save is cancelled or fails and
 * is replaced whole otherwise. Regels, R and KanaalRegel rebuild the expected text independently
 * of the code under test. The fixture's antwoord is set beforehand as the path the save question
 * returns; each question asked is recorded in vragen and each error message in meldingen.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include "Export.h"
#include "MainFixture.h"

namespace {

using eeprom::SettingsModel;

// Splits on CRLF only, so a lone CR or LF stays inside a line, and every line must end in CRLF.
// For example, "a\r\nb\r\n" gives {"a", "b"} and leaves begin at 6, the text's size. Any trailing
// text without CRLF fails the expectation.
std::vector<std::string> Regels(const std::string& tekst) {
    std::vector<std::string> uit;
    std::size_t begin = 0;
    for (std::size_t p = tekst.find("\r\n"); p != std::string::npos;
         p = tekst.find("\r\n", begin)) {
        uit.push_back(tekst.substr(begin, p - begin));
        begin = p + 2;
    }
    EXPECT_EQ(begin, tekst.size()) << "text after the last line end";
    return uit;
}

// Binary mode keeps CR bytes as written, so the CRLF counts below see the file's real bytes. A
// file that cannot be opened reads as an empty string.
std::string LeesBestand(const QString& pad) {
    std::ifstream f(pad.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Right-aligned in w characters, whole when longer: the listing's column rule, written out
// here on its own.
std::string R(const std::string& s, std::size_t w) {
    // For example, R("7", 3) gives "  7", while R("Nee, lang!", 8) returns the text whole and
    // pushes every later column right.
    return s.size() >= w ? s : std::string(w - s.size(), ' ') + s;
}

// Widths of the 14 grid columns in column order; they add up to 72.
const std::size_t kBreedte[14] = {3, 9, 9, 7, 2, 10, 3, 3, 6, 1, 5, 5, 1, 8};

// Builds a line as the row number right-aligned in 3, then two spaces before each cell, then two
// trailing spaces. A row of empty cells is therefore 3 + 28 + 72 + 2 = 105 characters.
std::string KanaalRegel(int r, const std::vector<std::string>& cellen) {
    std::string s = R(std::to_string(r), 3);
    for (std::size_t c = 0; c < 14; ++c) s += "  " + R(cellen[c], kBreedte[c]);
    return s + "  ";
}

// The two header lines between the settings block and the channel lines, at indices 81 and 82.
const char* const kKop1 =
    "                Frequentie                                CTCSS     Tooncode     CTCSS  "
    "     Scannen";
const char* const kKop2 =
    "Nr  Kanaal    TX         RX     Squelch  Power  Raster   TX   RX   Std.  Her.  TX    RX  "
    "  Toon Optie";

// Every settings line in listing order, with the model field it shows.
struct Tekstveld {
    // A pointer to member, so one loop can both set any text field and name it.
    const char* label;
    std::string SettingsModel::*veld;
};
struct Vlagveld {
    int regel;  // 1-based line of the listing
    const char* label;
    bool SettingsModel::*veld;
};

// Must stay in the same order as kTekstRegels, which gives each entry's line.
const Tekstveld kTeksten[] = {
    {"SoftWareVersie", &SettingsModel::SoftWareVersie},
    {"FaBrieksCode", &SettingsModel::FaBrieksCode},
    {"JaarTal", &SettingsModel::JaarTal},
    {"ToonGever", &SettingsModel::ToonGever},
    {"QuitOntv", &SettingsModel::QuitOntv},
    {"OproepCode", &SettingsModel::OproepCode},
    {"Groepsoproep", &SettingsModel::Groepsoproep},
    {"QuitGever", &SettingsModel::QuitGever},
    {"Ident", &SettingsModel::Ident},
    {"TweedeOproepCode", &SettingsModel::TweedeOproepCode},
    {"ZendTijdBegrenzing", &SettingsModel::ZendTijdBegrenzing},
    {"AanzetKanaal", &SettingsModel::AanzetKanaal},
    {"AanZetVolume", &SettingsModel::AanZetVolume},
    {"ZenderPLL", &SettingsModel::ZenderPLL},
    {"VoorloopDuur", &SettingsModel::VoorloopDuur},
    {"VoorloopToon", &SettingsModel::VoorloopToon},
    {"Wachttijd", &SettingsModel::Wachttijd},
    {"AantalHerhalingen", &SettingsModel::AantalHerhalingen},
    {"ZoekToonTijd", &SettingsModel::ZoekToonTijd},
    {"RustTijd", &SettingsModel::RustTijd},
    {"VerzamelToon", &SettingsModel::VerzamelToon},
    {"VerzamelDuur", &SettingsModel::VerzamelDuur},
    {"AantalTonen", &SettingsModel::AantalTonen},
    {"ToonDuur", &SettingsModel::ToonDuur},
    {"LuidsprekerOpenTijd", &SettingsModel::LuidsprekerOpenTijd},
    {"VerTraging", &SettingsModel::VerTraging},
    {"KanaalWachttijd", &SettingsModel::KanaalWachttijd},
    {"KanaalPaswoord", &SettingsModel::KanaalPaswoord},
    {"AlgemeenPaswoord", &SettingsModel::AlgemeenPaswoord},
};

const Vlagveld kVlaggen[] = {
    {14, "Inschakelkan = uitschakelkan", &SettingsModel::AanzetGelijkUitzetKanaal},
    {16, "Inschakelvol = uitschakelvol", &SettingsModel::AanzetGelijkUitzetVolume},
    {19, "DraagGolfBlokking1", &SettingsModel::DraagGolfBlokking1},
    {20, "DraagGolfBlokking2", &SettingsModel::DraagGolfBlokking2},
    {21, "ZenderVoorLoop", &SettingsModel::ZenderVoorLoop},
    {22, "QuiteringVerwacht", &SettingsModel::QuiteringVerwacht},
    {23, "PTTIdentificatie", &SettingsModel::PTTIdentificatie},
    {24, "IdentificatieVoorTweedeOproep", &SettingsModel::IdentificatieVoorTweedeOproep},
    {25, "IdentificatieNaTweedeOproep", &SettingsModel::IdentificatieNaTweedeOproep},
    {31, "Scannen", &SettingsModel::Scannen},
    {32, "SelectiefOproepen", &SettingsModel::SelectiefOproepen},
    {33, "GroepsOproepen", &SettingsModel::GroepsOproepen},
    {34, "VerzamelOproep", &SettingsModel::VerzamelOproep},
    {35, "QuiteringZenden", &SettingsModel::QuiteringZenden},
    {36, "OproepToon", &SettingsModel::OproepToon},
    {37, "LuidSprekerAan", &SettingsModel::LuidSprekerAan},
    {38, "SignaLeren", &SettingsModel::SignaLeren},
    {49, "ProgrammeerViaFront", &SettingsModel::ProgrammeerViaFront},
    {50, "FollowMe", &SettingsModel::FollowMe},
    {51, "BewaarOproepen", &SettingsModel::BewaarOproepen},
    {52, "VolgTelegram", &SettingsModel::VolgTelegram},
    {53, "IdentificatieOntvager1", &SettingsModel::IdentificatieOntvager1},
    {54, "IdentificatieOntvager2", &SettingsModel::IdentificatieOntvager2},
    {55, "ToetsPiep", &SettingsModel::ToetsPiep},
    {56, "AutoOff", &SettingsModel::AutoOff},
    {57, "KanaalUitvoering", &SettingsModel::KanaalUitvoering},
    {58, "LuidSprekerOpen", &SettingsModel::LuidSprekerOpen},
    {59, "AantalLusFilters", &SettingsModel::AantalLusFilters},
    {60, "SoortLusFilter", &SettingsModel::SoortLusFilter},
};

// Lines of the text fields above, in the same order.
const int kTekstRegels[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 13, 15, 17, 18, 26,
                            27, 28, 29, 30, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48};

// The name is right-aligned in 29 characters, so ": " falls at columns 29 and 30 and the value
// starts at column 31.
std::string Label(const std::string& naam) {
    return R(naam, 29) + ": ";
}

// Cell source that returns nothing, so only the settings lines vary between runs.
std::string LeegCel(int, int) {
    return {};
}

// Every settings line shows the value of its own field: each text field gets a value of its
// own, and each flag is switched on alone, so a line showing a neighbour's value fails.
TEST(ListingTekst, EveryLabelShowsItsOwnValue) {
    // Keeps the two parallel tables the same length.
    static_assert(std::size(kTeksten) == std::size(kTekstRegels));
    SettingsModel m;
    for (std::size_t i = 0; i < std::size(kTeksten); ++i)
        m.*kTeksten[i].veld = "T" + std::to_string(i);
    for (int i = 0; i < 10; ++i) {
        m.ToonCode[static_cast<std::size_t>(i)] = "TC" + std::to_string(i);
        m.EnkelToon[static_cast<std::size_t>(i)] = "ET" + std::to_string(i);
    }
    // Both numbers differ from the defaults of 1 and 3 seen in the default-image test, so a line
    // still showing the default fails.
    m.TweedeOproepSoort = -1;
    m.AantalKanaalDigits = 12;

    const std::vector<std::string> regels = Regels(listing::ListingTekst(m, LeegCel));
    // 80 settings lines, one blank line, two header lines and 469 channel lines make 552.
    ASSERT_EQ(regels.size(), 80u + 1 + 2 + 469);
    for (std::size_t i = 0; i < std::size(kTeksten); ++i) {
        SCOPED_TRACE(kTeksten[i].label);
        // kTekstRegels is 1-based, hence the minus one.
        EXPECT_EQ(regels[static_cast<std::size_t>(kTekstRegels[i] - 1)],
                  Label(kTeksten[i].label) + "T" + std::to_string(i));
    }
    EXPECT_EQ(regels[10], "            TweedeOproepSoort: -1");
    EXPECT_EQ(regels[11], "           AantalKanaalDigits: 12");
    // Tone codes fill indices 60 to 69 and single tones fill 70 to 79.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(regels[static_cast<std::size_t>(60 + i)],
                  Label("ToonCode" + std::to_string(i)) + "TC" + std::to_string(i));
        EXPECT_EQ(regels[static_cast<std::size_t>(70 + i)],
                  Label("EnkelToon" + std::to_string(i)) + "ET" + std::to_string(i));
    }
    // 29 text fields, 2 numbers, 29 flags and 20 tone codes make up the 80 lines.
    EXPECT_EQ(std::size(kTeksten) + 2 + std::size(kVlaggen) + 20, 80u);

    // A fresh model per flag with only that flag set; every flag line must read Ja for it and Nee
    // for all the others.
    for (const Vlagveld& aan : kVlaggen) {
        SCOPED_TRACE(aan.label);
        SettingsModel v;
        v.*aan.veld = true;
        const std::vector<std::string> r = Regels(listing::ListingTekst(v, LeegCel));
        for (const Vlagveld& f : kVlaggen) {
            EXPECT_EQ(r[static_cast<std::size_t>(f.regel - 1)],
                      Label(f.label) + (&f == &aan ? "Ja" : "Nee"));
        }
    }
}

TEST(ListingTekst, ChannelLines) {
    struct Geval {
        const char* naam;
        std::vector<std::string> cellen;
        std::string verwacht;  // line 1
    };
    const std::vector<std::string> leeg(14);
    std::vector<std::string> lang(14);
    // Wider than its column, so it is written whole and every later column shifts right by one.
    lang[4] = "123";          // wider than its column of 2
    lang[13] = "Nee, lang!";  // wider than 8
    std::vector<std::string> vol = {"001",      "145.12500", "145.72500", "Uit",   "Hi",
                                    "12.5 kHz", "Ja",        "Nee",       "ZVEI1", "E",
                                    "67.0",     "71.9",      "J",         "Geen"};
    // The expected lines are spelled out by hand and then cross-checked against KanaalRegel.
    const Geval gevallen[] = {
        {"all cells empty", leeg, "  1" + std::string(14 * 2 + 72, ' ') + "  "},
        {"longer texts whole", lang,
         "  1"
         "     "
         "           "
         "           "
         "         "
         "  123"
         "            "
         "     "
         "     "
         "        "
         "   "
         "       "
         "       "
         "   "
         "  Nee, lang!"
         "  "},
        {"typical row", vol,
         "  1  001  145.12500  145.72500      Uit  Hi    12.5 kHz   Ja  Nee   ZVEI1  E   67.0   "
         "71.9  J      Geen  "},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The callback takes column then row and gives cells only to row 1, whose line is at index
        // 83.
        const std::string tekst = listing::ListingTekst(SettingsModel{}, [&](int c, int r) {
            return r == 1 ? g.cellen[static_cast<std::size_t>(c)] : "";
        });
        const std::vector<std::string> regels = Regels(tekst);
        ASSERT_EQ(regels.size(), 552u);
        EXPECT_EQ(regels[83], g.verwacht);
        EXPECT_EQ(regels[83], KanaalRegel(1, g.cellen));
    }
}

using Export = MainFixture;

// The default 8K image, written through the menu command into a file.
TEST_F(Export, DefaultImageFile) {
    // Loads the default 8K image into the form and its grid.
    form->Leeg(eeprom::ImageKind::K8);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The save question answers with this path.
    antwoord = dir.filePath(QStringLiteral("Listing.txt"));
    listing::Export1Click(*form);

    // Exactly one save question, proposing the name Listing with a text filter.
    ASSERT_EQ(vragen.size(), 1u);
    EXPECT_EQ(vragen[0].voorstel, "Listing");
    EXPECT_EQ(vragen[0].filter, "Tekstbestanden (*.txt)");
    EXPECT_EQ(vragen[0].extensie, "txt");
    EXPECT_TRUE(vragen[0].bewaren);
    EXPECT_TRUE(meldingen.empty());

    const std::string tekst = LeesBestand(antwoord);
    // CR and LF only ever come as a pair.
    std::size_t paren = 0;
    // Counts CRLF pairs, stepping past each one. Equal counts of pairs, CRs and LFs prove there is
    // no lone CR or LF.
    for (std::size_t p = tekst.find("\r\n"); p != std::string::npos;
         p = tekst.find("\r\n", p + 2)) {
        ++paren;
    }
    EXPECT_EQ(paren, 552u);
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\r'), 552);
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\n'), 552);
    const std::vector<std::string> regels = Regels(tekst);
    ASSERT_EQ(regels.size(), 80u + 1 + 2 + 469);
    EXPECT_EQ(regels[0], "               SoftWareVersie: 03");
    EXPECT_EQ(regels[1], "                 FaBrieksCode: 051048");
    EXPECT_EQ(regels[2], "                      JaarTal: 01");
    EXPECT_EQ(regels[10], "            TweedeOproepSoort: 1");
    EXPECT_EQ(regels[11], "           AantalKanaalDigits: 3");
    // Each settings line has its name ending at column 28, ": " at columns 29 and 30, and an
    // unpadded value from column 31.
    for (std::size_t i = 0; i < 80; ++i) {
        SCOPED_TRACE(regels[i]);
        ASSERT_GE(regels[i].size(), 31u);
        EXPECT_EQ(regels[i].substr(29, 2), ": ");
        EXPECT_NE(regels[i][31], ' ') << "value padded";
        EXPECT_NE(regels[i][28], ' ') << "name not right-aligned";
    }
    EXPECT_EQ(regels[80], "");
    EXPECT_EQ(regels[81], kKop1);
    EXPECT_EQ(regels[82], kKop2);
    for (int r = 1; r <= 469; ++r) {
        std::vector<std::string> cellen;
        for (int c = 0; c < 14; ++c) {
            // Cells are taken as Latin-1 bytes, the same form compared against the file.
            cellen.push_back(form->StringGrid1->Cell(c, r).toLatin1().toStdString());
        }
        // Row r of the grid is written at index 82 + r.
        ASSERT_EQ(regels[static_cast<std::size_t>(82 + r)], KanaalRegel(r, cellen)) << "row " << r;
    }
}

// A 2K image shows 108 rows, yet the listing still has 469 channel lines, the hidden rows
// included as the grid keeps them.
TEST_F(Export, TwoKImageStillListsEveryPosition) {
    form->Leeg(eeprom::ImageKind::K2);
    // 108 visible channel rows plus the header row.
    ASSERT_EQ(form->StringGrid1->RowCount(), 109);
    // These rows lie beyond the visible count, yet they must still reach the listing.
    form->StringGrid1->SetCell(0, 300, QStringLiteral("300"));
    form->StringGrid1->SetCell(13, 469, QStringLiteral("Laatste"));
    QTemporaryDir dir;
    antwoord = dir.filePath(QStringLiteral("klein.txt"));
    listing::Export1Click(*form);
    const std::vector<std::string> regels = Regels(LeesBestand(antwoord));
    ASSERT_EQ(regels.size(), 552u);
    // Row number 300, then two spaces, then the cell "300", which fills its width of 3.
    EXPECT_EQ(regels[82 + 300].substr(0, 8), "300  300");
    // "Laatste" is right-aligned in 8 as " Laatste", preceded by the column's two spaces and
    // followed by the line's two trailing spaces, giving 12 characters.
    EXPECT_EQ(regels[82 + 469].substr(regels[82 + 469].size() - 12), "   Laatste  ");
    EXPECT_EQ(regels[56].substr(31), "Ja") << regels[56];  // KanaalUitvoering: 108 channels
}

TEST_F(Export, CancelOrFailureLeavesExistingFile) {
    form->Leeg(eeprom::ImageKind::K8);
    QTemporaryDir dir;
    const QString bestaand = dir.filePath(QStringLiteral("oud.txt"));
    {
        QFile f(bestaand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("oude inhoud\r\n");
    }

    // An empty answer counts as a cancel: the question is asked, but no message appears, no file
    // is written and the old file is untouched.
    antwoord.clear();  // cancelled
    listing::Export1Click(*form);
    EXPECT_EQ(vragen.size(), 1u);
    EXPECT_EQ(LeesBestand(bestaand), "oude inhoud\r\n");
    EXPECT_TRUE(meldingen.empty());
    // Hidden files are counted too, so a leftover temporary file would show here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A folder that does not exist: the error names its cause, the missing path.
    antwoord = dir.filePath(QStringLiteral("geen/map/uit.txt"));
    // The missing folder yields exactly one message, and the old file is unchanged.
    listing::Export1Click(*form);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, "Path not found");
    EXPECT_EQ(LeesBestand(bestaand), "oude inhoud\r\n");

    // An existing listing is replaced whole.
    antwoord = bestaand;
    listing::Export1Click(*form);
    // Still one message: a successful export adds none.
    EXPECT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(Regels(LeesBestand(bestaand)).size(), 552u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "temporary file left behind";
}

}  // namespace
