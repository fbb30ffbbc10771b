#pragma once
// Checks that a window's texts fit: every caption inside the area its control's style gives
// it, every entry of a drop-down list inside the list's text field, the longest value of an
// edit field inside its text area, no label's text over a neighbouring control, and no control
// sticking out of its parent. Each finding is one readable line; an empty list means all fit.

#include <QString>
#include <QStringList>

class QComboBox;
class QFont;
class QHeaderView;
class QLineEdit;
class QWidget;

namespace pasvorm {

// Width of a text in a font, "&" marks not counted.
[[nodiscard]] int Breedte(const QFont& font, const QString& tekst);

// The width a drop-down list leaves for the text of its current entry.
[[nodiscard]] int LijstTekstRuimte(const QComboBox* lijst);
// The width an edit field leaves for its text (cursor included).
[[nodiscard]] int VeldTekstRuimte(const QLineEdit* veld);
// The longest text an edit field can come to hold: its mask or its maximum length filled
// with the widest character it takes, or else its current text.
[[nodiscard]] QString LangsteVeldTekst(const QLineEdit* veld);
// The width a header section of the given size leaves for its text.
[[nodiscard]] int KopTekstRuimte(const QHeaderView* kop, int sectieBreedte);

// Everything in the shown window venster that does not fit.
[[nodiscard]] QStringList Misvormingen(const QWidget* venster);

}  // namespace pasvorm
