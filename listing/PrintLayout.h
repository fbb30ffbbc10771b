#pragma once
// The geometry of the printed channel listing, kept apart from the drawing so that it can
// be checked without a printer. All lengths are printer dots.

#include <vector>

namespace listing {

// Lengths that follow from the printer's resolution (dots per inch).
struct PrintMaten {
    int marge = 0;         // on all four sides: two thirds of an inch
    int tussenruimte = 0;  // between two columns: a tenth of an inch
    int lijnDikte = 0;     // the rule under the title line: one point
};
[[nodiscard]] PrintMaten MatenVoorResolutie(int dpi);

struct KolomIndeling {
    std::vector<int> breedtes;
    int rechterRand = 0;  // where the table ends; the title rule stops here
};

// Final column widths from the measured ones (widest text per column). A table wider than
// links..rechts gives up the excess from its second-to-last column only, even when that
// leaves it at zero or below: that column is the least needed one, and the last column
// keeps its place at the right edge. Fewer than two columns are never narrowed.
[[nodiscard]] KolomIndeling DeelKolommenIn(std::vector<int> gemeten, int links, int rechts,
                                           int tussenruimte);

// Where the lines of the listing go down the page. A fresh page (y == 0) starts with the
// title block; a line that starts above the bottom margin is printed whole, and the page is
// full as soon as a line reaches the bottom margin.
class TPaginaVerloop {
public:
    TPaginaVerloop(int boven, int onder) : boven_(boven), onder_(onder) {}

    [[nodiscard]] bool TitelNodig() const { return y_ == 0; }

    struct Titel {
        int regelY;  // top of the title line
        int lijnY;   // top of the rule just under it
    };
    // Places the title line and the rule under it; the first row follows after a gap of one
    // rule thickness.
    Titel PlaatsTitel(int titelHoogte, int lijnDikte);
    // Places a line of the given height and answers its top.
    int PlaatsRegel(int hoogte);
    // True when the page is full: the caller starts a new page, which will need its title.
    [[nodiscard]] bool PaginaVol();

    [[nodiscard]] int Y() const { return y_; }

private:
    int boven_;
    int onder_;
    int y_ = 0;
};

}  // namespace listing
