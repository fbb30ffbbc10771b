#include "Batch.h"

#include <QPushButton>
#include <QVBoxLayout>

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : TDialoogVenster(QStringLiteral("Batch programmeren"), parent) {
    Form2 = this;
    auto* layout = new QVBoxLayout(this);
    ButtonTerug = new QPushButton(QStringLiteral("&Terug"), this);
    layout->addWidget(ButtonTerug);
    connect(ButtonTerug, &QPushButton::clicked, this, &QDialog::reject);
}
