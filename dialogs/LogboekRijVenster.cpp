/*
 * Shows one ledger row as a read-only two-column table of field names and values, a line about its
 * backup, and three buttons. pad_ is fixed once, in the initialiser, from BewaardeReservekopie.
 * When it is empty, Open and Vergelijk are disabled; otherwise they emit the path, and the
 * window's owner loads or compares the backup. The window deletes itself when closed.
 */
#include "LogboekRijVenster.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "LogboekLezen.h"
#include "LogboekTekst.h"
#include "LogboekVelden.h"
#include "ToonbareTekst.h"

namespace {

QString Tekst(const std::string& t) {
    // Written by some bench, maybe another one: shown, never obeyed.
    return QString::fromStdString(eeprom::ZichtbareTekst(t));
}

}  // namespace

TLogboekRijVenster::TLogboekRijVenster(const logboek::TLogboekRij& rij, QWidget* parent)
    : QDialog(parent), pad_(QString::fromStdString(logboek::BewaardeReservekopie(rij))) {
    setWindowTitle(tr("Overdracht %1").arg(rij.id));
    // Closing the window deletes it.
    setAttribute(Qt::WA_DeleteOnClose);

    std::vector<std::pair<QString, QString>> regels;
    // The id comes first, ahead of the ledger's field list.
    regels.emplace_back(QStringLiteral("id"), QString::number(rij.id));
    for (const logboek::TVeld& veld : logboek::Velden()) {
        regels.emplace_back(
            QString::fromUtf8(veld.kolom.data(), static_cast<int>(veld.kolom.size())),
            Tekst(logboek::Tekst(rij, veld)));
        // The stored time gets a second line right after it, converted to local time.
        if (veld.kolom == "tijd") {
            regels.emplace_back(tr("tijd (hier)"),
                                QString::fromStdString(logboek::LokaleTijd(rij.tijd)));
        }
    }
    // Whether the row waits is added last, as "ja" or "nee".
    regels.emplace_back(QStringLiteral("wacht"), rij.wacht ? tr("ja") : tr("nee"));

    // One table row per collected line, with field names in column 0 and values in column 1.
    Velden = new QTableWidget(static_cast<int>(regels.size()), 2, this);
    Velden->setHorizontalHeaderLabels({tr("Veld"), tr("Waarde")});
    Velden->verticalHeader()->hide();
    Velden->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    Velden->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Velden->setSelectionBehavior(QAbstractItemView::SelectRows);
    Velden->setAccessibleName(tr("Velden van de overdracht"));
    // The lines are read with the arrows: Tab leaves the table for the buttons below it.
    Velden->setTabKeyNavigation(false);
    for (int i = 0; i < static_cast<int>(regels.size()); ++i) {
        Velden->setItem(i, 0, new QTableWidgetItem(regels[static_cast<std::size_t>(i)].first));
        Velden->setItem(i, 1, new QTableWidgetItem(regels[static_cast<std::size_t>(i)].second));
    }
    Velden->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Velden->horizontalHeader()->setStretchLastSection(true);

    // A known path is shown as the path. With no path, an empty backup field means the transfer
    // had none, and a filled one means the backup no longer lies on this bench.
    auto* uitleg = new QLabel(
        pad_.isEmpty()
            ? (rij.backup.empty() ? tr("Bij deze overdracht hoort geen reservekopie.")
                                  : tr("De reservekopie ligt niet (meer) op deze werkplek."))
            : tr("Reservekopie: %1").arg(pad_),
        this);
    uitleg->setWordWrap(true);
    uitleg->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Open = new QPushButton(tr("&Open reservekopie"), this);
    Vergelijk = new QPushButton(tr("&Vergelijk met huidig image"), this);
    Sluiten = new QPushButton(tr("&Sluiten"), this);
    Open->setEnabled(!pad_.isEmpty());
    Vergelijk->setEnabled(!pad_.isEmpty());
    // With auto-default off, Enter in the table does not click Open.
    for (QPushButton* k : {Open, Vergelijk, Sluiten}) k->setAutoDefault(false);
    // Open emits the path and then closes, which deletes the window. Vergelijk leaves the window
    // open.
    connect(Open, &QPushButton::clicked, this, [this] {
        emit OpenReservekopie(pad_);
        close();
    });
    connect(Vergelijk, &QPushButton::clicked, this, [this] { emit VergelijkReservekopie(pad_); });
    connect(Sluiten, &QPushButton::clicked, this, &QDialog::close);

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Open);
    knoppen->addWidget(Vergelijk);
    knoppen->addStretch();
    knoppen->addWidget(Sluiten);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Velden);
    layout->addWidget(uitleg);
    layout->addLayout(knoppen);
    resize(560, 640);
    Velden->setObjectName(QStringLiteral("Velden"));
    Open->setObjectName(QStringLiteral("Open"));
    Vergelijk->setObjectName(QStringLiteral("Vergelijk"));
    Sluiten->setObjectName(QStringLiteral("Sluiten"));
}
