#include "SorteerVraag.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TSorteerVraag::TSorteerVraag(QWidget* parent, const QString& watGesorteerd) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Sorteren"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(watGesorteerd, this));
    auto* form = new QFormLayout;
    Kolom = new QComboBox(this);
    // In the order of eeprom::SorteerSleutel.
    Kolom->addItems(
        {QStringLiteral("Kanaal"), QStringLiteral("RX freq."), QStringLiteral("TX freq.")});
    form->addRow(QStringLiteral("&Kolom:"), Kolom);
    Oplopend1 = new QRadioButton(QStringLiteral("&Oplopend"), this);
    Aflopend1 = new QRadioButton(QStringLiteral("&Aflopend"), this);
    Oplopend1->setChecked(true);
    auto* richting = new QVBoxLayout;
    richting->addWidget(Oplopend1);
    richting->addWidget(Aflopend1);
    form->addRow(QStringLiteral("Volgorde:"), richting);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Gewiste records blijven achteraan."), this));
    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoppen->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Sorteren"));
    knoppen->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuleren"));
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoppen);
}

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
