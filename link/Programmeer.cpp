#include "Programmeer.h"

#include <QPushButton>
#include <QVBoxLayout>

TForm7* Form7 = nullptr;

TForm7::TForm7(QWidget* parent)
    : TDialoogVenster(QStringLiteral("Programmeer of lees de Korvain 9"), parent) {
    Form7 = this;
    auto* layout = new QVBoxLayout(this);
    ButtonTerug = new QPushButton(QStringLiteral("&Terug"), this);
    layout->addWidget(ButtonTerug);
    connect(ButtonTerug, &QPushButton::clicked, this, &QDialog::reject);
}
