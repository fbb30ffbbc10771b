// The program's pictures are read as the PNGs they are: start-up loads no image plugin, and the
// menu bar still gets its overflow arrow, mirrored for right-to-left.
#include <fstream>
#include <iterator>
#include <string>

#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Uiterlijk.h"

namespace {

// Reads this process's memory map and looks for any mapped file under an "imageformats" directory,
// where Qt's image format plugins are loaded from.
bool ImagePluginGeladen() {
    std::ifstream maps("/proc/self/maps");
    const std::string inhoud((std::istreambuf_iterator<char>(maps)),
                             std::istreambuf_iterator<char>());
    return inhoud.find("/imageformats/") != std::string::npos;
}

// Nothing before this test in this program reads a picture.
TEST(Stijl, TheMenuBarsArrowIsReadWithoutImagePlugins) {
    // Checked before anything in the test builds a window or icon, so any plugin found here was
    // loaded earlier in the program.
    ASSERT_FALSE(ImagePluginGeladen()) << "an image plugin was loaded before the test";
    QMainWindow venster;
    venster.menuBar()->addMenu(QStringLiteral("&Bestand"));
    const QStyle* stijl = venster.style();
    QStyleOption links;
    links.direction = Qt::LeftToRight;
    QStyleOption rechts;
    rechts.direction = Qt::RightToLeft;
    // The horizontal extension arrow for each direction, and the vertical one. Each must exist and
    // offer at least one size.
    const QIcon pijl =
        stijl->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &links, &venster);
    const QIcon gespiegeld =
        stijl->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rechts, &venster);
    const QIcon omlaag =
        stijl->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton, &links, &venster);
    for (const QIcon* i : {&pijl, &gespiegeld, &omlaag}) {
        ASSERT_FALSE(i->isNull());
        EXPECT_FALSE(i->availableSizes().isEmpty());
    }
    // The left-to-right and right-to-left arrows must differ at 16 pixels, showing the mirrored
    // one was really drawn.
    EXPECT_NE(pijl.pixmap(16).toImage(), gespiegeld.pixmap(16).toImage());
    EXPECT_FALSE(ImagePluginGeladen());
}

TEST(Stijl, APngIsReadAndAnythingElseIsNot) {
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    QImage beeld(5, 3, QImage::Format_ARGB32);
    beeld.fill(Qt::red);
    const QString png = map.filePath(QStringLiteral("rood.png"));
    ASSERT_TRUE(beeld.save(png, "PNG"));
    const QString tekst = map.filePath(QStringLiteral("tekst.png"));
    // The temporary stream is flushed and closed at the end of the statement, before LeesPng reads
    // the file.
    std::ofstream(tekst.toStdString()) << "geen plaatje";
    const QString gif = map.filePath(QStringLiteral("beeld.png"));
    {
        // A GIF named .png: not read as a PNG.
        std::ofstream f(gif.toStdString(), std::ios::binary);
        // The block closes the stream, so the six bytes are on disk before the loop reads them.
        f << "GIF89a";
    }
    const struct {
        QString pad;
        QSize maat;
    } gevallen[] = {
        {png, QSize(5, 3)},
        {tekst, QSize()},
        {gif, QSize()},
        {map.filePath(QStringLiteral("er-niet.png")), QSize()},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.pad.toStdString());
        const QPixmap p = TUiterlijk::LeesPng(g.pad);
        // A default QSize is invalid, so every case except the real PNG must give a null pixmap,
        // including the missing file.
        EXPECT_EQ(p.isNull(), !g.maat.isValid());
        if (g.maat.isValid()) {
            EXPECT_EQ(p.size(), g.maat);
        }
    }
}

}  // namespace
