// The window "Verschillen": the differences between the open image and a file, as vergelijk
// lists them, the count in the caption, and a double click that points at the channel's cell.
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "ChannelCodec.h"
#include "Help.h"
#include "HelpViewer.h"
#include "ImageFile.h"
#include "MainFixture.h"
#include "Pasvorm.h"
#include "StandaardWindow.h"
#include "TestImages.h"
#include "Verschillen.h"

namespace {

class VerschillenVenster : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        ASSERT_TRUE(map_.isValid());
        venster = std::make_unique<TVerschillen>(form.get());
        // The open image: the empty 8K image as "&Leeg" makes it.
        form->Leeg8K1->trigger();
    }
    void TearDown() override {
        venster.reset();
        MainFixture::TearDown();
    }

    // Chooses a file with "&Vergelijk met..." holding the image.
    void VergelijkMet(const eeprom::Image& image, eeprom::ImageKind soort) {
        antwoord = map_.filePath("ander.bin");
        ASSERT_TRUE(eeprom::BewaarImageBestand(antwoord.toStdString(), image, soort).ok);
        venster->VergelijkMet();
    }

    QStringList Regel(int i) const {
        const QTreeWidgetItem* r = venster->Lijst->topLevelItem(i);
        return r == nullptr ? QStringList() : QStringList{r->text(0), r->text(1), r->text(2)};
    }

    std::unique_ptr<TVerschillen> venster;
    QTemporaryDir map_;
};

TEST_F(VerschillenVenster, ListsAKnownPairAsVergelijkDoes) {
    eeprom::Image ander = EEprom;
    eeprom::SchrijfKanaalVeld(ander, 1, 12, "145.65000");
    eeprom::SchrijfKanaalVeld(ander, 4, 300, "10");
    ander[0x28] ^= 0x80;   // AutoOff
    ander[0x1FF9] = 0x12;  // the trailer: no field
    VergelijkMet(ander, eeprom::ImageKind::K8);

    ASSERT_TRUE(venster->isVisible());
    EXPECT_EQ(venster->windowTitle(), "Verschillen (4)");
    EXPECT_EQ(venster->Label1->text(),
              QString::fromUtf8("Open image \u2192 ander.bin: 4 verschillen."));
    ASSERT_EQ(venster->Lijst->topLevelItemCount(), 4);
    EXPECT_EQ(Regel(0), (QStringList{"AutoOff", "Nee", "Ja"}));
    EXPECT_EQ(Regel(1), (QStringList{"positie 12, TX freq.", "000.00000", "145.65000"}));
    EXPECT_EQ(Regel(2), (QStringList{"positie 300, Power", "(leeg)", "10"}));
    EXPECT_EQ(Regel(3), (QStringList{"adres 0x1FF9", "1A", "12"}));
    EXPECT_EQ(vragen.back().filter, "Binaire bestanden (*.bin)");
    EXPECT_TRUE(meldingen.empty());

    // A double click on a channel's line selects its cell in the grid; on another line nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    const struct {
        int regel;
        int kolom;
        int rij;
    } klikken[] = {{2, 4, 300}, {1, 1, 12}, {0, 1, 12}, {3, 1, 12}};
    for (const auto& k : klikken) {
        SCOPED_TRACE(k.regel);
        const QRect plek = venster->Lijst->visualItemRect(venster->Lijst->topLevelItem(k.regel));
        // A double click as the window system delivers it: a click, then the second press.
        QTest::mouseClick(venster->Lijst->viewport(), Qt::LeftButton, {}, plek.center());
        QTest::mouseDClick(venster->Lijst->viewport(), Qt::LeftButton, {}, plek.center());
        EXPECT_EQ(form->StringGrid1->Col(), k.kolom);
        EXPECT_EQ(form->StringGrid1->Row(), k.rij);
        EXPECT_EQ(form->StatusBar1->Panel(2)->text(), QStringLiteral("Positie: %1").arg(k.rij));
    }
}

TEST_F(VerschillenVenster, EqualImagesSaySo) {
    VergelijkMet(EEprom, eeprom::ImageKind::K8);
    ASSERT_TRUE(venster->isVisible());
    EXPECT_EQ(venster->windowTitle(), "Verschillen (0)");
    EXPECT_EQ(venster->Label1->text(), "Geen verschillen: het open image is gelijk aan ander.bin.");
    EXPECT_FALSE(venster->Lijst->isVisible());

    // Another kind is a difference in itself; the rest is compared where both hold it.
    eeprom::Image klein = testimages::Leeg(eeprom::ImageKind::K2);
    VergelijkMet(klein, eeprom::ImageKind::K2);
    EXPECT_TRUE(venster->Lijst->isVisible());
    EXPECT_EQ(Regel(0), (QStringList{"grootte", "8K", "2K"}));
}

TEST_F(VerschillenVenster, AFileIsNamedAsItIsCalledEvenWithPercentSigns) {
    eeprom::Image ander = EEprom;
    ander[0x1FF9] = 0x12;
    const QString pad = map_.filePath("kopie%2%3.bin");
    ASSERT_TRUE(eeprom::BewaarImageBestand(pad.toStdString(), ander, eeprom::ImageKind::K8).ok);
    venster->VergelijkMetBestand(pad);
    EXPECT_EQ(venster->Label1->text(),
              QString::fromUtf8("Open image \u2192 kopie%2%3.bin: 1 verschil."));
}

TEST_F(VerschillenVenster, AFileThatCannotBeReadOpensNoWindow) {
    antwoord = map_.filePath("bestaat-niet.bin");
    venster->VergelijkMet();
    EXPECT_FALSE(venster->isVisible());
    ASSERT_EQ(meldingen.size(), 1u);
    antwoord.clear();  // the file dialog cancelled: nothing at all
    venster->VergelijkMet();
    EXPECT_EQ(meldingen.size(), 1u);
    EXPECT_FALSE(venster->isVisible());
}

TEST_F(VerschillenVenster, TextsFitAndHelpOpensItsTopic) {
    eeprom::Image ander = EEprom;
    eeprom::SchrijfKanaalVeld(ander, 10, 469, "250.3");
    eeprom::SchrijfKanaalVeld(ander, 13, 469, "Versie 3");
    VergelijkMet(ander, eeprom::ImageKind::K8);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    EXPECT_EQ(pasvorm::Misvormingen(venster.get()), QStringList());
    // The longest place a channel has fits its column.
    EXPECT_LT(pasvorm::Breedte(venster->Lijst->font(), "positie 469, Tooncode Standaard"),
              venster->Lijst->header()->sectionSize(0) - 8);

    InitHelpBestand({QStringLiteral(KORVAIN_HELP_BRONMAP)});
    HelpContext = 0;
    QTimer::singleShot(0, [] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (popup == nullptr) return;
        popup->actions()[0]->trigger();
        popup->close();
    });
    // The right click as the window receives it: a press (which names the topic), then the
    // request for the pop-up.
    QTest::mousePress(venster->Lijst->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(venster->Lijst->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    emit venster->Lijst->customContextMenuRequested(QPoint(5, 5));
    ASSERT_NE(HuidigeHelpViewer(), nullptr);
    EXPECT_EQ(HuidigeHelpViewer()->HuidigOnderwerp(), "82");
    SluitHelp();
}

}  // namespace
