/*
 * Builds the sort question: a column list, two radio buttons for the direction with ascending
 * preset, a note, and Ok/Cancel buttons wired to accept and reject. After acceptance, the caller
 * reads Sleutel() and Oplopend(), which read the widgets as they stand at that moment.
 */
#include "SorteerVraag.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TSorteerVraag::TSorteerVraag(QWidget* parent, const QString& watGesorteerd) : QDialog(parent) {
    setWindowTitle(tr("Sorteren"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(watGesorteerd, this));
    auto* form = new QFormLayout;
    Kolom = new QComboBox(this);
    // In the order of eeprom::SorteerSleutel.
    Kolom->addItems({tr("Kanaal"), tr("RX freq."), tr("TX freq.")});
    form->addRow(tr("&Kolom:"), Kolom);
    Oplopend1 = new QRadioButton(tr("&Oplopend"), this);
    Aflopend1 = new QRadioButton(tr("&Aflopend"), this);
    // Both radio buttons have this dialog as their parent, so checking one clears the other, and
    // one of them is always checked.
    Oplopend1->setChecked(true);
    auto* richting = new QVBoxLayout;
    richting->addWidget(Oplopend1);
    richting->addWidget(Aflopend1);
    form->addRow(tr("Volgorde:"), richting);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("Gewiste records blijven achteraan."), this));
    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoppen->button(QDialogButtonBox::Ok)->setText(tr("&Sorteren"));
    knoppen->button(QDialogButtonBox::Cancel)->setText(tr("Annuleren"));
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoppen);
}

// The key comes from the list position: 1 gives RX and 2 gives TX; 0, or -1 when nothing is
// selected, falls back to the channel number.
eeprom::SorteerSleutel TSorteerVraag::Sleutel() const {
    switch (Kolom->currentIndex()) {
        case 1:
            return eeprom::SorteerSleutel::RxFrequentie;
        case 2:
            return eeprom::SorteerSleutel::TxFrequentie;
        default:
            return eeprom::SorteerSleutel::Kanaal;
    }
}

bool TSorteerVraag::Oplopend() const {
    return Oplopend1->isChecked();
}
