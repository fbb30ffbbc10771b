#include "Algemeen.h"

#include <QPushButton>
#include <QVBoxLayout>

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : TDialoogVenster(QStringLiteral("Algemene instellingen"), parent) {
    Form3 = this;
    auto* layout = new QVBoxLayout(this);
    ButtonTerug = new QPushButton(QStringLiteral("&Terug"), this);
    layout->addWidget(ButtonTerug);
    connect(ButtonTerug, &QPushButton::clicked, this, &QDialog::reject);
}
