/*
 * Computes WCAG relative luminance and contrast ratio. For a colour that does not reach a minimum
 * ratio against a background, it finds the smallest mix towards white or black that does.
 * Achtergrond finds the colour behind a widget's text by walking up through the widget's parents
 * to the first one that fills its own background or is a window. ZetTekstKleur creates a
 * TTekstKleur as a child of the widget, so it is deleted with the widget. That object filters the
 * widget's palette events and sets the foreground role, in the Active and Inactive groups, to what
 * Leesbaar returns for kTekstContrast.
 */
#include "Leesbaarheid.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QWidget>

namespace leesbaarheid {
namespace {

// Makes one sRGB channel (0 to 255) linear: 0 gives 0 and 255 gives 1. Values up to 0.03928 × 255,
// about 10, follow the straight part c / 12.92.
double Kanaal(double waarde) {
    const double c = waarde / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Red, green and blue each move the share deel from van towards naar, rounded: red 200 towards
// white at 0.5 gives lround(227.5) = 228. The result is opaque, since alpha is not carried over.
QColor Meng(const QColor& van, const QColor& naar, double deel) {
    auto m = [deel](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * deel)); };
    return QColor(m(van.red(), naar.red()), m(van.green(), naar.green()),
                  m(van.blue(), naar.blue()));
}

// Keeps one widget's text colour readable: set once, then again after every change of the
// palette it inherits.
class TTekstKleur : public QObject {
public:
    // The object is parented to the widget, so it lives as long as the widget. The colour is
    // applied once here and then on every palette event.
    TTekstKleur(QWidget* widget, const QColor& gewenst) : QObject(widget), gewenst_(gewenst) {
        widget->installEventFilter(this);
        Pas(widget);
    }

    // Returns false, so the widget still handles the palette event itself.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange ||
            event->type() == QEvent::ApplicationPaletteChange) {
            Pas(static_cast<QWidget*>(object));
        }
        return false;
    }

private:
    void Pas(QWidget* w) const {
        const QColor kleur = Leesbaar(gewenst_, Achtergrond(w), kTekstContrast);
        // Only a real change: setting the palette sends another PaletteChange.
        if (w->palette().color(QPalette::Active, w->foregroundRole()) == kleur &&
            w->palette().color(QPalette::Inactive, w->foregroundRole()) == kleur) {
            return;
        }
        QPalette p = w->palette();
        p.setColor(QPalette::Active, w->foregroundRole(), kleur);
        p.setColor(QPalette::Inactive, w->foregroundRole(), kleur);
        w->setPalette(p);
    }

    QColor gewenst_;
};

}  // namespace

// A weighted sum of the linear channels: white gives 0.2126 + 0.7152 + 0.0722 = 1, and black gives
// 0.
double Luminantie(const QColor& kleur) {
    const QColor c = kleur.toRgb();
    return 0.2126 * Kanaal(c.red()) + 0.7152 * Kanaal(c.green()) + 0.0722 * Kanaal(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminantie(a), lb = Luminantie(b);
    // The lighter over the darker, each plus 0.05, so the order of a and b does not matter. White
    // against black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Leesbaar(const QColor& gewenst, const QColor& achtergrond, double minimum) {
    if (Contrast(gewenst, achtergrond) >= minimum) return gewenst;
    // Either white or black has a ratio of at least 4.58 against any colour, so one of the two
    // directions always reaches the usual minimum; the smallest step that does wins.
    constexpr int kStappen = 64;
    QColor beste = gewenst;
    // Steps of 1/64 go towards white and towards black at once. At the first step where either
    // direction reaches the minimum, the one with the higher ratio is returned. If no step reaches
    // it, the loop ends at step 64 (deel 1), and beste is pure white or pure black, whichever has
    // the higher ratio.
    for (int stap = 1; stap <= kStappen; ++stap) {
        const double deel = static_cast<double>(stap) / kStappen;
        const QColor lichter = Meng(gewenst, Qt::white, deel);
        const QColor donkerder = Meng(gewenst, Qt::black, deel);
        const double cl = Contrast(lichter, achtergrond), cd = Contrast(donkerder, achtergrond);
        if (cl >= minimum || cd >= minimum) return cl >= cd ? lichter : donkerder;
        beste = cl >= cd ? lichter : donkerder;
    }
    return beste;
}

QColor Achtergrond(const QWidget* widget) {
    // The colour comes from the palette and background role of the first widget, the given one
    // included, that fills its own background or is a window.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

void ZetTekstKleur(QWidget* widget, const QColor& gewenst) {
    new TTekstKleur(widget, gewenst);
}

}  // namespace leesbaarheid
