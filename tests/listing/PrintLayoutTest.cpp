#include <vector>

#include <gtest/gtest.h>

#include "PrintLayout.h"

namespace {

using listing::DeelKolommenIn;
using listing::TPaginaVerloop;

TEST(PrintLayout, LengthsFollowTheResolution) {
    struct Geval {
        int dpi, marge, tussenruimte, lijn;
    };
    const Geval gevallen[] = {
        {1200, 800, 120, 16}, {600, 400, 60, 8}, {300, 200, 30, 4}, {96, 64, 9, 1}, {72, 48, 7, 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.dpi);
        const listing::PrintMaten m = listing::MatenVoorResolutie(g.dpi);
        EXPECT_EQ(m.marge, g.marge);
        EXPECT_EQ(m.tussenruimte, g.tussenruimte);
        EXPECT_EQ(m.lijnDikte, g.lijn);
    }
}

// Left 100, gap 10. Four columns 50, 60, 70, 80 with three gaps: 290 wide.
TEST(PrintLayout, OnlyTheSecondToLastColumnGivesWay) {
    struct Geval {
        const char* naam;
        std::vector<int> gemeten;
        int rechts;
        std::vector<int> breedtes;
        int rechterRand;
    };
    const Geval gevallen[] = {
        {"fits with room", {50, 60, 70, 80}, 1000, {50, 60, 70, 80}, 390},
        {"fits exactly", {50, 60, 70, 80}, 390, {50, 60, 70, 80}, 390},
        {"one dot too wide", {50, 60, 70, 80}, 389, {50, 60, 69, 80}, 389},
        {"narrowed to zero", {50, 60, 70, 80}, 320, {50, 60, 0, 80}, 320},
        {"narrowed below zero", {50, 60, 70, 80}, 300, {50, 60, -20, 80}, 300},
        {"last column keeps its width", {50, 60, 5, 400}, 300, {50, 60, -340, 400}, 300},
        {"two columns: the first gives way", {50, 60}, 200, {30, 60}, 200},
        {"single column never narrowed", {500}, 200, {500}, 600},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const listing::KolomIndeling k = DeelKolommenIn(g.gemeten, 100, g.rechts, 10);
        EXPECT_EQ(k.breedtes, g.breedtes);
        EXPECT_EQ(k.rechterRand, g.rechterRand);
    }
}

// Drives the page flow the way the print job does: title on a fresh page, skipped rows take
// no space, a page break after the line that reaches the bottom margin. Answers the rows per
// page with the top of each.
struct Regel {
    int rij, y;
    bool operator==(const Regel& o) const { return rij == o.rij && y == o.y; }
};
std::vector<std::vector<Regel>> Pagineer(const std::vector<bool>& gevuld, int boven, int onder,
                                         int titel, int lijn, int h, std::vector<int>* lijnen) {
    TPaginaVerloop p(boven, onder);
    std::vector<std::vector<Regel>> paginas(1);
    for (std::size_t i = 0; i < gevuld.size(); ++i) {
        if (p.TitelNodig()) {
            const TPaginaVerloop::Titel t = p.PlaatsTitel(titel, lijn);
            EXPECT_EQ(t.regelY, boven);
            lijnen->push_back(t.lijnY);
        }
        if (gevuld[i]) paginas.back().push_back({static_cast<int>(i) + 1, p.PlaatsRegel(h)});
        if (p.PaginaVol()) paginas.emplace_back();
    }
    return paginas;
}

TEST(PrintLayout, PageFlow) {
    // Top 10, bottom 40, title 5 high, rule 1: the title block ends at 17; rows of 10 start
    // at 17, 27 and 37. The third starts above the bottom margin and is printed whole.
    std::vector<int> lijnen;
    const auto paginas =
        Pagineer({true, false, true, true, true, true, true}, 10, 40, 5, 1, 10, &lijnen);
    const std::vector<std::vector<Regel>> verwacht = {
        {{1, 17}, {3, 27}, {4, 37}},
        {{5, 17}, {6, 27}, {7, 37}},
        {},  // the last row filled the page: the document ends with an empty one
    };
    EXPECT_EQ(paginas, verwacht);
    EXPECT_EQ(lijnen, (std::vector<int>{15, 15}));

    // Rows that do not reach the bottom leave the last page open.
    lijnen.clear();
    EXPECT_EQ(Pagineer({true, true}, 10, 40, 5, 1, 10, &lijnen),
              (std::vector<std::vector<Regel>>{{{1, 17}, {2, 27}}}));
    // Only empty rows: the title, and nothing under it.
    lijnen.clear();
    EXPECT_EQ(Pagineer({false, false}, 10, 40, 5, 1, 10, &lijnen),
              (std::vector<std::vector<Regel>>{{}}));
    EXPECT_EQ(lijnen.size(), 1u);
}

}  // namespace
