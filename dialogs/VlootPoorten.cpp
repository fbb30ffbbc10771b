/*
 * Shows a table of the serial ports that the inventory reader reports: one row per port with its
 * run name, device, adapter and state, where only free ports can be ticked. Vernieuw rebuilds the
 * table from the constructor, every kPollMs through the poll timer, and kUitstelMs after the last
 * change the watcher sees in the device folders. Each rebuild keeps the ticks of ports that are
 * still free, matched by run name. KeuzeVeranderd is emitted when a tick changes outside a
 * rebuild, and when a rebuild drops a tick from a listed port that is no longer free. ZetVast
 * locks the ticks and rebuilds.
 */
#include "VlootPoorten.h"

#include <algorithm>

#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QTimer>

#include "ToonbareTekst.h"
#include "VaSerialDevice.h"
#include "Vertaling.h"

namespace {

// Programs take and release ports without a trace in /dev: looked at this often.
constexpr int kPollMs = 3000;
// A plugged-in adapter makes several nodes and links one after another.
constexpr int kUitstelMs = 300;

QString Tekst(const std::string& s) {
    return QString::fromStdString(eeprom::ZichtbareTekst(s));
}

// A port counts as free only when it exists, is a UART, allows access and has no holders.
bool Vrij(const poorten::TPoortInfo& p) {
    return p.id.bestaat && p.soort != poorten::TPoortSoort::GeenUart && p.toegang.Mag() &&
           p.houders.empty();
}

}  // namespace

TVlootPoorten::TVlootPoorten(QWidget* parent, std::function<poorten::TInventaris()> lees)
    : QTableWidget(0, AantalKolommen, parent), lees_(std::move(lees)) {
    // Without a reader passed in, the table reads the system inventory from the environment's root
    // and VaPortsDir.
    if (!lees_) {
        lees_ = [] {
            return poorten::LeesInventaris(poorten::TSysteemWortel::UitOmgeving(), VaPortsDir());
        };
    }
    setHorizontalHeaderLabels({tr("Poort"), tr("Apparaat"), tr("Adapter"), tr("Toestand")});
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    for (int k = KolomPoort; k < AantalKolommen; ++k) {
        horizontalHeader()->setSectionResizeMode(
            k, k == KolomToestand ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
    setAccessibleName(tr("Poorten"));
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // vullen_ is set during a rebuild, so the setItem calls of Vernieuw raise no signal; a
        // tick changed by the user or by Kies does.
        if (!vullen_ && item->column() == KolomPoort) emit KeuzeVeranderd();
    });

    uitstel_ = new QTimer(this);
    uitstel_->setSingleShot(true);
    uitstel_->setInterval(kUitstelMs);
    connect(uitstel_, &QTimer::timeout, this, &TVlootPoorten::Vernieuw);
    wachter_ = new QFileSystemWatcher(this);
    // Each change in a folder restarts the single-shot delay, so a burst of changes within 300 ms
    // leads to one rebuild.
    connect(wachter_, &QFileSystemWatcher::directoryChanged, uitstel_, qOverload<>(&QTimer::start));
    poll_ = new QTimer(this);
    poll_->setInterval(kPollMs);
    connect(poll_, &QTimer::timeout, this, &TVlootPoorten::Vernieuw);
    poll_->start();
    Vernieuw();
}

std::string TVlootPoorten::RunNaam(const poorten::TPoortInfo& p) {
    // The run name prefers the first COM number, for example "COM3", then the first link, then the
    // device path.
    if (!p.com.empty()) return "COM" + std::to_string(p.com.front().nummer);
    if (!p.links.empty()) return p.links.front();
    return p.id.apparaat;
}

std::string TVlootPoorten::Toestand(const poorten::TPoortInfo& p) {
    // In the same words as the ports' window and the doctor.
    return p.StaatTekst();
}

std::string TVlootPoorten::Adapter(const poorten::TPoortInfo& p) {
    // A port that is not USB shows only its kind.
    if (!p.id.usb) return p.SoortTekst();
    std::string s = p.id.fabrikant;
    const std::string product = p.id.productNaam.empty() ? p.id.VendorProduct() : p.id.productNaam;
    // The manufacturer and the product are joined by a space, or the product stands alone without
    // a manufacturer; the product falls back to VendorProduct when its name is empty.
    s += (s.empty() ? "" : " ") + product;
    if (!p.id.serienummer.empty()) {
        s = vertaling::Vul(vertaling::Vertaal("VlootPoorten", "%1, serienr. %2"),
                           {s, p.id.serienummer});
    }
    return s;
}

void TVlootPoorten::Vernieuw() {
    const poorten::TInventaris inv = lees_();
    // The ticks are read before setRowCount and setItem replace the items, which would otherwise
    // lose them.
    const std::vector<std::string> gekozen = Gekozen();
    vullen_ = true;
    setRowCount(static_cast<int>(inv.poorten.size()));
    bool veranderd = false;
    for (int rij = 0; rij < rowCount(); ++rij) {
        const poorten::TPoortInfo& p = inv.poorten[static_cast<std::size_t>(rij)];
        const std::string naam = RunNaam(p);
        const bool vrij = Vrij(p);
        const bool was = std::find(gekozen.begin(), gekozen.end(), naam) != gekozen.end();
        auto* poort = new QTableWidgetItem(Tekst(naam));
        poort->setData(Qt::UserRole, QString::fromStdString(naam));
        Qt::ItemFlags vlaggen = Qt::ItemIsSelectable;
        if (vrij) vlaggen |= Qt::ItemIsEnabled;
        // A free port is enabled, but it can be ticked only while the table is not locked.
        if (vrij && !vast_) vlaggen |= Qt::ItemIsUserCheckable;
        poort->setFlags(vlaggen);
        // A tick survives only on a free port whose run name was ticked before the rebuild.
        poort->setCheckState(vrij && was ? Qt::Checked : Qt::Unchecked);
        // Only a port that was ticked, is still listed and is no longer free counts as a changed
        // choice.
        if (was && !vrij) veranderd = true;
        setItem(rij, KolomPoort, poort);
        const std::string toestand = Toestand(p);
        const std::string uitleg =
            p.id.bestaat && !p.toegang.Mag() ? p.toegang.Uitleg() + " " + p.toegang.Advies() : "";
        // The texts are indexed by k - KolomApparaat, so their order must follow the columns from
        // KolomApparaat on.
        const std::string teksten[] = {p.id.apparaat.empty() ? "-" : p.id.apparaat, Adapter(p),
                                       toestand};
        for (int k = KolomApparaat; k < AantalKolommen; ++k) {
            auto* cel = new QTableWidgetItem(Tekst(teksten[k - KolomApparaat]));
            // The cells of a port that is not free can be selected but are shown disabled.
            cel->setFlags(vrij ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::ItemIsSelectable);
            if (k == KolomToestand && !uitleg.empty()) cel->setToolTip(Tekst(uitleg));
            setItem(rij, k, cel);
        }
    }
    vullen_ = false;
    VolgMappen();
    // The signal comes after vullen_ is cleared and after the folders are watched, so a receiver
    // sees the finished table.
    if (veranderd) emit KeuzeVeranderd();
}

void TVlootPoorten::VolgMappen() {
    QStringList mappen;
    for (const char* m : {"/dev", "/dev/serial/by-id", "/dev/serial/by-path"}) {
        mappen << QString::fromLatin1(m);
    }
    mappen << QString::fromStdString(VaPortsDir());
    QStringList nieuw;
    for (const QString& m : mappen) {
        if (!wachter_->directories().contains(m)) nieuw << m;
    }
    // A folder that does not exist yet (no adapter plugged in ever) is tried again next time.
    if (!nieuw.isEmpty()) wachter_->addPaths(nieuw);
}

std::vector<std::string> TVlootPoorten::Gekozen() const {
    std::vector<std::string> poorten;
    for (int rij = 0; rij < rowCount(); ++rij) {
        const QTableWidgetItem* p = item(rij, KolomPoort);
        if (p && p->checkState() == Qt::Checked) {
            // The stored run name is used, not the shown text, which passes through
            // ZichtbareTekst.
            poorten.push_back(p->data(Qt::UserRole).toString().toStdString());
        }
    }
    return poorten;
}

int TVlootPoorten::Rij(const std::string& poort) const {
    for (int rij = 0; rij < rowCount(); ++rij) {
        const QTableWidgetItem* p = item(rij, KolomPoort);
        if (p && p->data(Qt::UserRole).toString().toStdString() == poort) return rij;
    }
    // -1 means no row carries that run name.
    return -1;
}

bool TVlootPoorten::Kies(const std::string& poort, bool aan) {
    const int rij = Rij(poort);
    if (rij < 0 || vast_) return false;
    QTableWidgetItem* p = item(rij, KolomPoort);
    // A port that cannot be ticked (not free, or the table locked at its last rebuild) is refused;
    // a tick set here emits KeuzeVeranderd through the itemChanged handler.
    if (!(p->flags() & Qt::ItemIsUserCheckable)) return false;
    p->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
    return true;
}

void TVlootPoorten::ZetVast(bool vast) {
    vast_ = vast;
    // The rebuild applies the new lock to every row's flags at once.
    Vernieuw();
}
