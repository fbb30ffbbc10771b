#include "StringGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include "RasterLijnen.h"

TGridModel::TGridModel(QObject* parent)
    : QAbstractTableModel(parent), cells_(TStringGrid::kMaxRows) {}

int TGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowCount_ - 1;
}

int TGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : eeprom::kColumns;
}

QVariant TGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return Cell(index.column(), index.row() + 1);
    // A screen reader hears which cell it is and what it holds, also when it is empty.
    if (role == Qt::AccessibleTextRole) {
        const QString& tekst = Cell(index.column(), index.row() + 1);
        return QStringLiteral("%1: %2").arg(
            TStringGrid::CelNaam(index.column(), index.row() + 1),
            tekst.trimmed().isEmpty() ? TStringGrid::tr("leeg") : tekst);
    }
    return {};
}

QVariant TGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // The title row holds the titles as written; the header shows them in the user's language.
    if (orientation == Qt::Horizontal)
        return QCoreApplication::translate("StringGrid", Cell(section, 0).toUtf8().constData());
    return section + 1;
}

QString TStringGrid::CelNaam(int col, int row) {
    // The spoken name of each column: the titles alone repeat ("TX", "RX") or are abbreviated.
    static const char* const kNamen[kColCount] = {
        QT_TR_NOOP("Kanaalnummer"),       QT_TR_NOOP("TX-frequentie"),
        QT_TR_NOOP("RX-frequentie"),      QT_TR_NOOP("Squelch"),
        QT_TR_NOOP("Vermogen"),           QT_TR_NOOP("Raster"),
        QT_TR_NOOP("CTCSS TX aan"),       QT_TR_NOOP("CTCSS RX aan"),
        QT_TR_NOOP("Tooncode standaard"), QT_TR_NOOP("Tooncode herhaal"),
        QT_TR_NOOP("CTCSS-toon TX"),      QT_TR_NOOP("CTCSS-toon RX"),
        QT_TR_NOOP("Scantoon"),           QT_TR_NOOP("Scanoptie")};
    const QString kolom = col >= 0 && col < kColCount ? tr(kNamen[col]) : tr("Kolom %1").arg(col);
    return tr("%1 van positie %2").arg(kolom, QString::number(row));
}

void TGridModel::SetRowCount(int rows) {
    rows = std::clamp(rows, 2, TStringGrid::kMaxRows);
    if (rows == rowCount_) return;
    if (rows > rowCount_) {
        beginInsertRows({}, rowCount_ - 1, rows - 2);
        rowCount_ = rows;
        endInsertRows();
    } else {
        beginRemoveRows({}, rows - 1, rowCount_ - 2);
        rowCount_ = rows;
        endRemoveRows();
    }
}

const QString& TGridModel::Cell(int col, int row) const {
    static const QString empty;
    if (col < 0 || col >= eeprom::kColumns || row < 0 || row >= TStringGrid::kMaxRows) return empty;
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void TGridModel::SetCell(int col, int row, const QString& text) {
    if (col < 0 || col >= eeprom::kColumns || row < 0 || row >= TStringGrid::kMaxRows) return;
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
    if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, col, col);
    } else if (row < rowCount_) {
        const QModelIndex i = index(row - 1, col);
        emit dataChanged(i, i, {Qt::DisplayRole, Qt::AccessibleTextRole});
    }
}

void TGridModel::SetRows(const std::vector<eeprom::ChannelRow>& rows) {
    const std::size_t n = std::min(rows.size(), cells_.size() - 1);
    for (std::size_t r = 0; r < n; ++r) {
        auto& target = cells_[r + 1];
        for (std::size_t c = 0; c < target.size(); ++c) {
            target[c] = QString::fromLatin1(rows[r][c].data(), static_cast<int>(rows[r][c].size()));
        }
    }
    if (rowCount_ > 1) emit dataChanged(index(0, 0), index(rowCount_ - 2, eeprom::kColumns - 1));
}

TStringGrid::TStringGrid(QWidget* parent) : QTableView(parent), model_(new TGridModel(this)) {
    setModel(model_);
    // One rectangle of cells: a click selects its cell, Shift+click, Shift+arrows and dragging
    // widen the rectangle from there.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab reaches keyPressEvent and moves through the cells, not to the next control.
    setTabKeyNavigation(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kCelHoogte + TRasterLijnen::kBreedte);
    verticalHeader()->setMinimumSectionSize(kCelHoogte + TRasterLijnen::kBreedte);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setFixedHeight(kCelHoogte + TRasterLijnen::kBreedte);
    // Scrolled up and down by whole rows, whatever the style prefers.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Scrolled sideways by the pixel, so that a header strip above can follow it exactly;
    // there is never more than a line's width to scroll, so no scroll bar for it.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    setShowGrid(false);
    setItemDelegate(new TRasterLijnen(QColor(0xc0, 0xc0, 0xc0), this));
    // Like a string grid: a text wider than its cell is cut at the cell's edge, not shortened
    // to an ellipsis.
    setTextElideMode(Qt::ElideNone);
}

int TStringGrid::RowCount() const {
    return model_->RowCount();
}

void TStringGrid::SetRowCount(int rows) {
    model_->SetRowCount(rows);
}

QString TStringGrid::Cell(int col, int row) const {
    return model_->Cell(col, row);
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
    model_->SetCell(col, row, text);
}

void TStringGrid::SetRows(const std::vector<eeprom::ChannelRow>& rows) {
    model_->SetRows(rows);
}

int TStringGrid::Col() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : 0;
}

int TStringGrid::Row() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 1;
}

void TStringGrid::Select(int col, int row) {
    const QModelIndex i = model_->index(row - 1, col);
    if (!i.isValid()) return;
    setCurrentIndex(i);
    scrollTo(i);
}

void TStringGrid::SetCelBreedte(int col, int breedte) {
    setColumnWidth(col, breedte + TRasterLijnen::kBreedte);
}

int TStringGrid::CelBreedte(int col) const {
    return columnWidth(col) - TRasterLijnen::kBreedte;
}

QRect TStringGrid::CellRect(int col, int row, const QWidget* w) const {
    const QRect r = visualRect(model_->index(row - 1, col))
                        .adjusted(0, 0, -TRasterLijnen::kBreedte, -TRasterLijnen::kBreedte);
    return QRect(viewport()->mapTo(w, r.topLeft()), r.size());
}

void TStringGrid::MoveInReadingOrder(bool forward) {
    const int rows = RowCount() - 1;
    if (rows < 1) return;
    int col = Col();
    int row = Row();
    if (forward) {
        if (++col >= kColCount) {
            col = 0;
            row = row >= rows ? 1 : row + 1;
        }
    } else {
        if (--col < 0) {
            col = kColCount - 1;
            row = row <= 1 ? rows : row - 1;
        }
    }
    doorGebruiker_ = true;
    Select(col, row);
    doorGebruiker_ = false;
}

TStringGrid::Bereik TStringGrid::Selectie() const {
    const QModelIndexList cellen = selectionModel()->selectedIndexes();
    if (cellen.isEmpty()) return {Col(), Row(), Col(), Row()};
    Bereik b{kColCount, kMaxRows, -1, 0};
    for (const QModelIndex& i : cellen) {
        b.kolom1 = std::min(b.kolom1, i.column());
        b.kolom2 = std::max(b.kolom2, i.column());
        b.rij1 = std::min(b.rij1, i.row() + 1);
        b.rij2 = std::max(b.rij2, i.row() + 1);
    }
    return b;
}

void TStringGrid::SelecteerBereik(const Bereik& bereik) {
    const QModelIndex links = model_->index(bereik.rij1 - 1, bereik.kolom1);
    const QModelIndex rechts = model_->index(bereik.rij2 - 1, bereik.kolom2);
    if (!links.isValid() || !rechts.isValid()) return;
    selectionModel()->setCurrentIndex(links, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(links, rechts), QItemSelectionModel::ClearAndSelect);
    scrollTo(links);
}

void TStringGrid::SelecteerHeleRijen() {
    Bereik b = Selectie();
    b.kolom1 = 0;
    b.kolom2 = kColCount - 1;
    const QModelIndex huidig = currentIndex();
    selectionModel()->select(
        QItemSelection(model_->index(b.rij1 - 1, 0), model_->index(b.rij2 - 1, kColCount - 1)),
        QItemSelectionModel::ClearAndSelect);
    // The selected cell stays where it was, so that Shift+arrows go on from it.
    if (huidig.isValid()) selectionModel()->setCurrentIndex(huidig, QItemSelectionModel::NoUpdate);
}

void TStringGrid::selectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    emit SelectieGewijzigd();
}

void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (doorGebruiker_ && !inMousePress_ && current.isValid() && current != previous) {
        emit CellSelected(current.column(), current.row() + 1);
    }
}

void TStringGrid::mousePressEvent(QMouseEvent* event) {
    inMousePress_ = true;
    QTableView::mousePressEvent(event);
    inMousePress_ = false;
    // A plain left click opens the cell's editor; Shift or Ctrl widens the selection instead,
    // and the right button keeps it for the pop-up menu.
    if (event->button() != Qt::LeftButton ||
        (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        return;
    }
    const QModelIndex i = indexAt(event->position().toPoint());
    if (i.isValid() && i == currentIndex()) emit CellSelected(i.column(), i.row() + 1);
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        const bool back =
            event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        MoveInReadingOrder(!back);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && (event->modifiers() & Qt::ShiftModifier)) {
        SelecteerHeleRijen();
        event->accept();
        return;
    }
    // F2 or Enter on the selected cell opens its editor as a click on it does: the keyboard's
    // way into a cell that the program selected (a find, the grid getting the focus).
    const bool bewerkToets = event->key() == Qt::Key_F2 || event->key() == Qt::Key_Return ||
                             event->key() == Qt::Key_Enter;
    if (bewerkToets &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) &&
        Selectie().EenCel() && currentIndex().isValid()) {
        emit CellSelected(Col(), Row());
        event->accept();
        return;
    }
    // Typing (or F2) with a range selected opens the editor of the selected cell and keeps the
    // range, so that the value can be filled into it (Ctrl+Enter).
    const bool tekst = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if ((tekst || event->key() == Qt::Key_F2) && !Selectie().EenCel() && currentIndex().isValid()) {
        emit CellSelected(Col(), Row());
        QWidget* editor = QApplication::focusWidget();
        if (tekst && editor != nullptr && editor != this) {
            if (auto* veld = qobject_cast<QLineEdit*>(editor)) {
                veld->setCursorPosition(0);
            }
            QKeyEvent kopie(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
            QApplication::sendEvent(editor, &kopie);
        }
        event->accept();
        return;
    }
    // An arrow with Shift widens the selection: no editor opens on the way.
    doorGebruiker_ = !(event->modifiers() & Qt::ShiftModifier);
    QTableView::keyPressEvent(event);
    doorGebruiker_ = false;
}

void TStringGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    HeleRijBoven();
}

void TStringGrid::updateGeometries() {
    QTableView::updateGeometries();
    HeleRijBoven();
}

void TStringGrid::HeleRijBoven() {
    // Scrolled to the end, Qt lines the last row up with the bottom edge, which leaves part of
    // a row under the title row with its text cut off above. The grid shows whole rows from
    // the top instead; any room left over stays empty below the last row.
    if (verticalScrollMode() != QAbstractItemView::ScrollPerItem) return;
    const int boven = verticalScrollBar()->value();
    if (boven < 0 || boven >= model_->rowCount()) return;
    const int positie = verticalHeader()->sectionPosition(boven);
    if (positie >= 0 && verticalHeader()->offset() != positie) {
        verticalHeader()->setOffset(positie);
        viewport()->update();
    }
}
