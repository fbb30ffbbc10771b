// The dialogs' fixed layouts in the program's face: no caption cut, no list entry or field
// value cut, no label over its neighbour.
#include <functional>
#include <memory>
#include <ostream>

#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include "Algemeen.h"
#include "Batch.h"
#include "Kieslijst.h"
#include "Main.h"
#include "OntvangerInstellingen.h"
#include "Pasvorm.h"
#include "ZenderInstellingen.h"

namespace {

struct Venster {
    const char* naam;
    std::function<std::unique_ptr<QWidget>()> maak;
};

const Venster kVensters[] = {
    {"Batch", [] { return std::make_unique<TForm2>(); }},
    {"Algemeen", [] { return std::make_unique<TForm3>(); }},
    {"Zender", [] { return std::make_unique<TForm4>(); }},
    {"Ontvanger", [] { return std::make_unique<TForm5>(); }},
    {"Kieslijst", [] { return std::make_unique<TForm6>(); }},
};

void PrintTo(const Venster& v, std::ostream* uit) {
    *uit << v.naam;
}

class DialoogPasvorm : public ::testing::TestWithParam<Venster> {};

TEST_P(DialoogPasvorm, EveryTextFits) {
    Instellingen = {};
    const std::unique_ptr<QWidget> venster = GetParam().maak();
    venster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    QStringList fouten = pasvorm::Misvormingen(venster.get());
    EXPECT_TRUE(fouten.isEmpty()) << fouten.join(QLatin1Char('\n')).toStdString();

    // The batch window's gauge shows during a run, between the lists and the buttons.
    if (auto* batch = dynamic_cast<TForm2*>(venster.get())) {
        batch->Gauge1->show();
        fouten = pasvorm::Misvormingen(venster.get());
        EXPECT_TRUE(fouten.isEmpty()) << fouten.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Vensters, DialoogPasvorm, ::testing::ValuesIn(kVensters),
                         [](const ::testing::TestParamInfo<Venster>& info) {
                             return std::string(info.param.naam);
                         });

}  // namespace
