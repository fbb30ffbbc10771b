/*
 * Implements the state changes of TGridBewerking: Open records the editor and its cell, Sluit ends
 * any state, and Weiger and Hervat only switch between Open and Weigert.
 */
#include "GridBewerking.h"

void TGridBewerking::Open(QWidget* editor, int kolom, int rij, const QString& beginTekst) {
    stand_ = Stand::Open;
    editor_ = editor;
    kolom_ = kolom;
    rij_ = rij;
    beginTekst_ = beginTekst;
}

QWidget* TGridBewerking::Sluit() {
    // Read before the state becomes Dicht, since Editor() answers nullptr once closed.
    QWidget* was = Editor();
    stand_ = Stand::Dicht;
    editor_ = nullptr;
    return was;
}

bool TGridBewerking::Weiger() {
    if (stand_ != Stand::Open) return false;
    stand_ = Stand::Weigert;
    return true;
}

void TGridBewerking::Hervat() {
    if (stand_ == Stand::Weigert) stand_ = Stand::Open;
}
