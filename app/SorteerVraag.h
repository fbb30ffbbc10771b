#pragma once
// The question "Sorteren": by which column (channel number, RX or TX frequency) and which way
// the records are sorted. Shown without blocking; the caller acts on accepted().

#include <QDialog>

#include "RecordBewerking.h"

class QComboBox;
class QRadioButton;

class TSorteerVraag : public QDialog {
    Q_OBJECT
public:
    // watGesorteerd: the line that says which records are sorted.
    TSorteerVraag(QWidget* parent, const QString& watGesorteerd);

    [[nodiscard]] eeprom::SorteerSleutel Sleutel() const;
    [[nodiscard]] bool Oplopend() const;

    QComboBox* Kolom = nullptr;
    QRadioButton* Oplopend1 = nullptr;
    QRadioButton* Aflopend1 = nullptr;
};
