#pragma once
// Colours that carry meaning stay readable on whatever background the desktop's colour scheme
// gives: a text colour is kept as it is where it stands out enough (WCAG's contrast ratio of
// 4.5:1 for text), and otherwise lightened or darkened just as far as needed.

#include <QColor>

class QWidget;

namespace leesbaarheid {

// WCAG's minimum contrast ratio for normal text.
inline constexpr double kMinimumContrast = 4.5;
// The ratio a text colour is given so that the text as drawn reaches the minimum: anti-aliasing
// blends the thin strokes of small type with the background, and a short text ("?") may have
// no pixel of the full colour at all; on a dark scheme that loses up to a third of the ratio.
inline constexpr double kTekstContrast = 7.0;

// The relative luminance of a colour, 0 (black) to 1 (white), as WCAG defines it.
[[nodiscard]] double Luminantie(const QColor& kleur);
// The contrast ratio of two colours, 1 (the same) to 21 (black on white).
[[nodiscard]] double Contrast(const QColor& a, const QColor& b);

// The colour nearest to gewenst, mixed towards white or towards black, that has at least the
// minimum contrast against achtergrond; gewenst itself where it already has it.
[[nodiscard]] QColor Leesbaar(const QColor& gewenst, const QColor& achtergrond,
                              double minimum = kMinimumContrast);

// The colour a widget's text stands on: that of the nearest widget, itself included, that
// paints its own background, else the window's.
[[nodiscard]] QColor Achtergrond(const QWidget* widget);

// Gives the widget's text the colour gewenst, made readable against its background as drawn
// (kTekstContrast), and keeps it readable when the palette changes later (another colour
// scheme).
void ZetTekstKleur(QWidget* widget, const QColor& gewenst);

}  // namespace leesbaarheid
