#include "OntvangerInstellingen.h"

#include <QPushButton>
#include <QVBoxLayout>

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent)
    : TDialoogVenster(QStringLiteral("Ontvanger instellingen"), parent) {
    Form5 = this;
    auto* layout = new QVBoxLayout(this);
    ButtonTerug = new QPushButton(QStringLiteral("&Terug"), this);
    layout->addWidget(ButtonTerug);
    connect(ButtonTerug, &QPushButton::clicked, this, &QDialog::reject);
}
