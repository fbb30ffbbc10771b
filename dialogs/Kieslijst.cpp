#include "Kieslijst.h"

#include <QPushButton>
#include <QVBoxLayout>

TForm6* Form6 = nullptr;

TForm6::TForm6(QWidget* parent) : TDialoogVenster(QStringLiteral("Verkort kieslijst"), parent) {
    Form6 = this;
    auto* layout = new QVBoxLayout(this);
    ButtonTerug = new QPushButton(QStringLiteral("&Terug"), this);
    layout->addWidget(ButtonTerug);
    connect(ButtonTerug, &QPushButton::clicked, this, &QDialog::reject);
}
