// The command line against the editor itself: "export" gives the bytes "E&xport" writes for
// the same image just opened, "leeg" the bytes "&Leeg" then "&Bewaar" write.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <QTemporaryDir>

#include "CliProces.h"
#include "Export.h"
#include "ImageFile.h"
#include "MainFixture.h"
#include "TestImages.h"

namespace {

// Reads in binary mode, so line ends and every other byte come back exactly as written and the
// listings and images can be compared byte for byte.
std::string Lees(const QString& pad) {
    std::ifstream f(pad.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

using EditorGelijk = MainFixture;

TEST_F(EditorGelijk, ExportOfAnOpenedImage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* naam;
        eeprom::Image image;
        eeprom::ImageKind soort;
    } gevallen[] = {
        {"random 8K", testimages::Willekeurig(31), eeprom::ImageKind::K8},
        {"random 2K", testimages::Willekeurig(32, eeprom::ImageKind::K2), eeprom::ImageKind::K2},
        {"channel plan 8K", testimages::GeldigeKanalen(33, eeprom::ImageKind::K8),
         eeprom::ImageKind::K8},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString image = dir.filePath(QStringLiteral("image.bin"));
        ASSERT_TRUE(eeprom::BewaarImageBestand(image.toStdString(), g.image, g.soort).ok);

        // A fresh editor opens the file and exports it.
        form.reset();
        // Zeroes EEprom between dropping the old form and making the new one, so no bytes from the
        // previous case can carry over into this editor's image.
        EEprom.fill(0);
        form = std::make_unique<TForm1>();
        // antwoord is set before each click to the path that click uses: first the image to open,
        // then the listing to write, which is then read back through the same variable.
        antwoord = image;
        form->Open1Click();
        antwoord = dir.filePath(QStringLiteral("editor.txt"));
        listing::Export1Click(*form);
        // An empty meldingen means neither click raised a message, so a failed open or export
        // stops here instead of failing later on the comparison.
        ASSERT_TRUE(meldingen.empty());
        const std::string editor = Lees(antwoord);
        // All three cases, 8K and 2K alike, give a listing with this same number of lines, so a
        // truncated export fails here before the byte comparison.
        ASSERT_EQ(std::count(editor.begin(), editor.end(), '\n'), 552);

        // The program runs inside dir, so the relative name image.bin is the same file the editor
        // just opened.
        const CliUitkomst cli = DraaiCli({"export", "image.bin"}, dir.path().toStdString());
        EXPECT_EQ(cli.code, 0) << cli.fout;
        // EXPECT_TRUE instead of EXPECT_EQ keeps a mismatch from printing both full listings.
        EXPECT_TRUE(cli.uit == editor) << "the listings differ";
    }
}

TEST_F(EditorGelijk, LeegAsLeegThenBewaar) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each image kind is paired with the argument that the leeg command takes for it.
    for (const auto& [soort, argument] :
         {std::pair{eeprom::ImageKind::K8, "8k"}, std::pair{eeprom::ImageKind::K2, "2k"}}) {
        SCOPED_TRACE(argument);
        form->Leeg(soort);
        antwoord = dir.filePath(QStringLiteral("editor.bin"));
        form->Bewaar1Click();
        ASSERT_TRUE(meldingen.empty());
        const CliUitkomst cli =
            DraaiCli({"leeg", argument, "-o", "cli.bin"}, dir.path().toStdString());
        EXPECT_EQ(cli.code, 0) << cli.fout;
        const std::string editor = Lees(antwoord);
        // The size check catches a save that wrote nothing, which the comparison alone would let
        // through if the command line also wrote nothing.
        EXPECT_EQ(editor.size(), eeprom::ImageBytes(soort));
        EXPECT_TRUE(Lees(dir.filePath(QStringLiteral("cli.bin"))) == editor);
    }
}

}  // namespace
