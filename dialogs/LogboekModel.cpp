/*
 * Serves the rows of a ledger search to a table view. Zoek opens a fresh ledger, resets everything
 * and reads the first page. fetchMore appends further pages of kPagina rows for as long as meer_
 * says the last page came back full. Vernieuw rereads as many rows as are shown. Lees and
 * AlleRijen run copies of the stored search with their own offset and limit, and any failed read
 * leaves its cause in fout_ for Fout(). Cell texts go through ZichtbareTekst, and the direction
 * column is translated only for its three known values.
 */
#include "LogboekModel.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QString>

#include "LogboekTekst.h"
#include "ToonbareTekst.h"

namespace {

QString Tekst(const std::string& t) {
    // Every field was written by some bench, maybe another one: shown, never obeyed.
    return QString::fromStdString(eeprom::ZichtbareTekst(t));
}

// The direction as stored in the ledger ("gelezen", "geprogrammeerd", "gecontroleerd"), in the
// user's language; the stored value itself stays as it is. A value some other bench wrote that
// is none of these is shown as written.
QString RichtingTekst(const std::string& richting) {
    // The strings are marked for translation but kept in Dutch, because the comparison below is
    // made against the stored ledger value.
    static const char* const kRichtingen[] = {QT_TRANSLATE_NOOP("LogboekModel", "gelezen"),
                                              QT_TRANSLATE_NOOP("LogboekModel", "geprogrammeerd"),
                                              QT_TRANSLATE_NOOP("LogboekModel", "gecontroleerd")};
    for (const char* bekend : kRichtingen) {
        // The match is made on the untranslated stored text, and only the shown text is
        // translated.
        if (richting == bekend) return QCoreApplication::translate("LogboekModel", bekend);
    }
    return Tekst(richting);
}

}  // namespace

TLogboekModel::TLogboekModel(QObject* parent) : QAbstractTableModel(parent) {}

TLogboekModel::~TLogboekModel() = default;

bool TLogboekModel::Zoek(const logboek::TLogboekAdres& adres,
                         const logboek::TZoekOpdracht& opdracht) {
    // The reset begins before the rows are cleared, so the view holds no index into rows that
    // vanish.
    beginResetModel();
    rijen_.clear();
    meer_ = false;
    fout_.clear();
    opdracht_ = opdracht;
    logboek_ = std::make_unique<logboek::TLogboek>(adres, false);
    bool ok = true;
    // When the open fails, the ledger pointer is dropped, so Vernieuw, fetchMore and AlleRijen see
    // no ledger. A ledger that does not exist yet leaves fout_ empty and returns true; any other
    // cause is kept in fout_.
    if (!logboek_->Open()) {
        // A local ledger nobody has written yet simply has no rows.
        ok = !logboek_->Bestaat();
        if (!ok) fout_ = logboek_->Fout();
        logboek_.reset();
    } else if (auto rijen = Lees(0, kPagina)) {
        // A full page means more may follow: 200 rows read sets meer_, 150 clears it. A ledger of
        // exactly 200 matches still sets meer_, and the next fetchMore then reads an empty page
        // and clears it.
        meer_ = rijen->size() == kPagina;
        rijen_ = std::move(*rijen);
    } else {
        // Lees has already stored the cause in fout_.
        ok = false;
    }
    endResetModel();
    return ok;
}

bool TLogboekModel::Vernieuw() {
    // With no ledger open, the result is success only when the last Zoek found the ledger absent
    // rather than failing.
    if (!logboek_) return fout_.empty();
    // Rereads at least one page from the start. For example, 450 rows shown gives a reread of 450,
    // so rows already scrolled into view stay.
    const std::size_t getoond = std::max(rijen_.size(), kPagina);
    // The read happens before the reset, so the view keeps the old rows while the ledger is being
    // read.
    auto rijen = Lees(0, getoond);
    beginResetModel();
    if (rijen) {
        meer_ = rijen->size() == getoond;
        rijen_ = std::move(*rijen);
    } else {
        // A failed reread empties the table and stops further fetching.
        rijen_.clear();
        meer_ = false;
    }
    endResetModel();
    return rijen.has_value();
}

std::optional<std::vector<logboek::TLogboekRij>> TLogboekModel::Lees(std::size_t vanaf,
                                                                     std::size_t aantal) {
    // A copy is used, so the stored search keeps no paging of its own between calls.
    logboek::TZoekOpdracht z = opdracht_;
    z.vanaf = vanaf;
    z.max = aantal;
    auto rijen = logboek_->Zoek(z);
    if (!rijen) fout_ = logboek_->Fout();
    return rijen;
}

const logboek::TLogboekRij* TLogboekModel::Rij(int rij) const {
    // A negative row is refused too; for example, currentIndex().row() is -1 when nothing is
    // selected.
    if (rij < 0 || static_cast<std::size_t>(rij) >= rijen_.size()) return nullptr;
    return &rijen_[static_cast<std::size_t>(rij)];
}

std::optional<std::vector<logboek::TLogboekRij>> TLogboekModel::AlleRijen() {
    if (!logboek_) {
        if (!fout_.empty()) return std::nullopt;
        return std::vector<logboek::TLogboekRij>{};
    }
    // Starts at row 0 whatever has been fetched, with the limit set to 0 instead of a page size.
    logboek::TZoekOpdracht z = opdracht_;
    z.vanaf = 0;
    z.max = 0;
    auto rijen = logboek_->Zoek(z);
    if (!rijen) fout_ = logboek_->Fout();
    return rijen;
}

int TLogboekModel::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : static_cast<int>(rijen_.size());
}

int TLogboekModel::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : AantalKolommen;
}

QVariant TLogboekModel::data(const QModelIndex& index, int rol) const {
    const logboek::TLogboekRij* r = Rij(index.row());
    if (r == nullptr) return {};
    // A row counts as failed when it did not succeed, or when it carries a difference count above
    // zero.
    const bool mislukt = !r->Gelukt() || (r->verschillen && *r->verschillen > 0);
    // Only the outcome cell of a failed row is painted red; every other foreground request falls
    // through to the check below and gets nothing.
    if (rol == Qt::ForegroundRole && index.column() == Uitkomst && mislukt) {
        return QBrush(QColor(0xA0, 0x00, 0x00));
    }
    // Tooltips and accessible text repeat the shown text, so a cell cut off by the column width
    // can still be read in full.
    if (rol != Qt::DisplayRole && rol != Qt::ToolTipRole && rol != Qt::AccessibleTextRole) {
        return {};
    }
    switch (index.column()) {
        case Tijd:
            return QString::fromStdString(logboek::LokaleTijd(r->tijd));
        case Bank:
            return Tekst(r->host);
        case Poort:
            return Tekst(r->poort);
        case Richting:
            return RichtingTekst(r->richting);
        case Radio:
            return Tekst(logboek::RadioTekst(*r));
        case Uitkomst:
            return Tekst(logboek::UitkomstTekst(*r));
        case Reservekopie:
            return Tekst(r->backup);
        default:
            return {};
    }
}

QVariant TLogboekModel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (richting != Qt::Horizontal || rol != Qt::DisplayRole) return {};
    static const char* const kTitels[AantalKolommen] = {
        QT_TRANSLATE_NOOP("TLogboekModel", "Tijd"),
        QT_TRANSLATE_NOOP("TLogboekModel", "Bank"),
        QT_TRANSLATE_NOOP("TLogboekModel", "Poort"),
        QT_TRANSLATE_NOOP("TLogboekModel", "Richting"),
        QT_TRANSLATE_NOOP("TLogboekModel", "Radio"),
        QT_TRANSLATE_NOOP("TLogboekModel", "Uitkomst"),
        QT_TRANSLATE_NOOP("TLogboekModel", "Reservekopie")};
    // Guards the index into kTitels.
    if (sectie < 0 || sectie >= AantalKolommen) return {};
    return tr(kTitels[sectie]);
}

bool TLogboekModel::canFetchMore(const QModelIndex& ouder) const {
    return !ouder.isValid() && meer_;
}

void TLogboekModel::fetchMore(const QModelIndex& ouder) {
    if (ouder.isValid() || !meer_ || !logboek_) return;
    auto rijen = Lees(rijen_.size(), kPagina);
    // An empty or failed page clears meer_, so the view stops asking; after a failure the cause
    // stays in fout_.
    if (!rijen || rijen->empty()) {
        meer_ = false;
        return;
    }
    meer_ = rijen->size() == kPagina;
    const int begin = static_cast<int>(rijen_.size());
    // For example, with 200 rows shown and 200 more read, rows 200 to 399 are inserted.
    beginInsertRows(QModelIndex(), begin, begin + static_cast<int>(rijen->size()) - 1);
    for (auto& r : *rijen) rijen_.push_back(std::move(r));
    endInsertRows();
}
