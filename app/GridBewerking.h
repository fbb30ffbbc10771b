#pragma once
// The editing state of the channel grid: which of the in-place editors is open over which
// cell, with the text it was opened with, and whether the frequency field is refusing to be
// left. Every handler that opens, closes or commits an editor asks this one object, so that
// an editor is written exactly once, and only when the user leaves it or a command commits it.

#include <QString>

class QWidget;

class TGridBewerking {
public:
    enum class Stand {
        Dicht,    // no editor over the grid
        Open,     // an editor is open over cell (Kolom, Rij)
        Weigert,  // the open frequency field refused to be left; its message is pending
    };

    [[nodiscard]] Stand Huidig() const { return stand_; }
    // The open (or refusing) editor; nullptr when none is open.
    [[nodiscard]] QWidget* Editor() const { return stand_ == Stand::Dicht ? nullptr : editor_; }
    [[nodiscard]] int Kolom() const { return kolom_; }
    [[nodiscard]] int Rij() const { return rij_; }
    // The editor's text when it was opened, which Escape restores.
    [[nodiscard]] const QString& BeginTekst() const { return beginTekst_; }

    void Open(QWidget* editor, int kolom, int rij, const QString& beginTekst = QString());
    // Ends the Open or Weigert state; answers the editor that was open, nullptr when none.
    QWidget* Sluit();
    // Open -> Weigert; false (and nothing changes) when no editor is open.
    bool Weiger();
    // Weigert -> Open, once the refusal has been shown.
    void Hervat();

private:
    Stand stand_ = Stand::Dicht;
    QWidget* editor_ = nullptr;
    int kolom_ = 0;
    int rij_ = 1;
    QString beginTekst_;
};
