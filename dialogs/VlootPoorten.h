#pragma once
// TVlootPoorten: the serial ports of this computer as a list with check boxes, for a fleet run.
// Each row: the name the run uses (COMn, else the device's path), the device, the adapter
// (maker, product, serial number) and whether it can be used now: free, busy by which
// program, no permission, missing. Only a free port can be chosen. The list follows the
// adapters as they come and go: a change in /dev or in the ports folder reads it again at
// once, and a slow poll notices a program that takes or lets go of a port.

#include <functional>
#include <string>
#include <vector>

#include <QTableWidget>

#include "PoortInventaris.h"

class QFileSystemWatcher;
class QTimer;

class TVlootPoorten : public QTableWidget {
    Q_OBJECT
public:
    enum Kolom { KolomPoort, KolomApparaat, KolomAdapter, KolomToestand, AantalKolommen };

    // `lees` gives the ports as they are now; by default the running system's, with the
    // program's ports folder.
    explicit TVlootPoorten(QWidget* parent = nullptr,
                           std::function<poorten::TInventaris()> lees = {});

    // Reads the ports again; the ports that were chosen and are still free stay chosen.
    void Vernieuw();
    // The chosen ports, as the run names them, in the list's order.
    [[nodiscard]] std::vector<std::string> Gekozen() const;
    // Chooses a port by the name the run uses; false when it is not listed or not free.
    bool Kies(const std::string& poort, bool aan = true);
    // The row of a port by the name the run uses; -1 when it is not listed.
    [[nodiscard]] int Rij(const std::string& poort) const;
    // While a run goes on the choice is fixed; the states are still kept up to date.
    void ZetVast(bool vast);

    // The name a fleet run uses for a port: its lowest COMn, else a link of the ports folder
    // that leads to it, else its device.
    [[nodiscard]] static std::string RunNaam(const poorten::TPoortInfo& p);
    // "vrij", "in gebruik door minicom (pid 812)", "geen toegang", "ontbreekt", as the ports'
    // window says.
    [[nodiscard]] static std::string Toestand(const poorten::TPoortInfo& p);
    // "FTDI FT232R USB UART, serienr. A10K3XYZ"; the kind of port when it is no USB adapter.
    [[nodiscard]] static std::string Adapter(const poorten::TPoortInfo& p);

signals:
    void KeuzeVeranderd();

private:
    void VolgMappen();

    std::function<poorten::TInventaris()> lees_;
    QFileSystemWatcher* wachter_ = nullptr;
    QTimer* poll_ = nullptr;
    QTimer* uitstel_ = nullptr;  // a burst of changes in /dev reads the list once
    bool vast_ = false;
    bool vullen_ = false;  // the rows are being written: their check boxes are no user's choice
};
