#pragma once
// TLogboekRijVenster: one transfer of the ledger in full, every field, with what can be done
// with its backup when it still lies on this bench: open it in the editor, or compare it with
// the image that is open.

#include <QDialog>
#include <QString>

#include "LogboekRij.h"

class QPushButton;
class QTableWidget;

class TLogboekRijVenster : public QDialog {
    Q_OBJECT
public:
    explicit TLogboekRijVenster(const logboek::TLogboekRij& rij, QWidget* parent = nullptr);

    QTableWidget* Velden = nullptr;    // "Veld", "Waarde"
    QPushButton* Open = nullptr;       // "&Open reservekopie"
    QPushButton* Vergelijk = nullptr;  // "&Vergelijk met huidig image"
    QPushButton* Sluiten = nullptr;    // "&Sluiten"

signals:
    // The backup at `pad` is to be loaded into the editor, or compared with its image.
    void OpenReservekopie(const QString& pad);
    void VergelijkReservekopie(const QString& pad);

private:
    QString pad_;  // where the backup lies on this bench; empty when it does not
};
