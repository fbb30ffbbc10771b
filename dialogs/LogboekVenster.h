#pragma once
// TLogboekVenster, "Logboek": the transfers this bench (or the workshop's shared ledger)
// recorded, newest first, searched by radio, port, period and failures; a row opens in full,
// with its backup to open or compare. The same ledger and the same search as `korvain9-cli
// logboek`; the window only shows it.

#include <functional>

#include <QDialog>
#include <QString>

#include "LogboekKeuze.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTableView;
class QTimer;
class TLogboekModel;

class TLogboekVenster : public QDialog {
    Q_OBJECT
public:
    // `kies` says which ledger this machine uses; asked again each time the window opens.
    explicit TLogboekVenster(QWidget* parent = nullptr,
                             std::function<logboek::TLogboekKeuze()> kies = logboek::KiesLogboek);
    ~TLogboekVenster() override;

    // Shows the window over the editor with the rows as the ledger holds them now.
    void Toon();
    // Reads the rows again (a transfer ended), keeping the search; nothing while hidden.
    void Vernieuw();
    // Opens the row shown at `rij` in full.
    void ToonDetails(int rij);
    // "&Exporteren...": the rows the search answers, all of them, as CSV.
    void Exporteer();
    // "Nu &verzenden": the rows waiting for the shared ledger go now.
    void Verzend();

    QLabel* Bron = nullptr;  // which ledger, and how many rows wait to be sent
    QLineEdit* Radio = nullptr;
    QLineEdit* Poort = nullptr;
    QLineEdit* Van = nullptr;
    QLineEdit* Tot = nullptr;
    QCheckBox* AlleenMislukt = nullptr;
    QLabel* Melding = nullptr;  // a date that is none, a ledger that cannot be read, a result
    QTableView* Tabel = nullptr;
    QPushButton* Details = nullptr;
    QPushButton* Exporteren = nullptr;
    QPushButton* Verzenden = nullptr;
    QPushButton* Sluiten = nullptr;
    TLogboekModel* Model = nullptr;

signals:
    void OpenReservekopie(const QString& pad);
    void VergelijkReservekopie(const QString& pad);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Zoek();
    void ToonBron();
    void ZetMelding(const QString& tekst);

    std::function<logboek::TLogboekKeuze()> kies_;
    logboek::TLogboekKeuze keuze_;
    QTimer* filterWacht_ = nullptr;
};
