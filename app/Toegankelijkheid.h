#pragma once
// Names for screen readers. A field with a caption tied to it (a buddy) is named by that
// caption; the rest of a window's controls get their names where the window builds them.

#include <initializer_list>

#include <QString>

class QWidget;

namespace toegankelijkheid {

// A caption as a name: without its mnemonic marker ("&&" stays one "&"), a closing colon and
// surrounding blanks. "Systeem&paswoord:" becomes "Systeempaswoord".
[[nodiscard]] QString AlsNaam(const QString& caption);

// Names every field of the window that has a caption tied to it and no name of its own by that
// caption. A name set before stays.
void NoemNaarLabels(QWidget* venster);

// Names the control for screen readers. A list (combo box) gets the name as its description
// too: on Linux, Qt reports a list's current value as its name, and a screen reader names it by
// the caption tied to it, or, without one, by its description.
void Noem(QWidget* w, const QString& naam);

// Tab goes through the widgets in this order (Shift+Tab back); widgets not listed keep their
// place after the one they followed.
void ZetTabVolgorde(std::initializer_list<QWidget*> volgorde);

}  // namespace toegankelijkheid
