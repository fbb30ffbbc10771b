/*
 * The grid's find bar: builds its row of controls, counts the cells that hold the typed text and
 * moves the selection between them. Treffers scans the grid through Past and gives the matches in
 * reading order; Ga picks the one after or before the grid's current cell and hands it on through
 * Selecteer rather than selecting it itself. Each change of text or column refreshes the count,
 * and a text change also jumps when the current cell stops qualifying.
 */
#include "ZoekBalk.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "KanaalCsv.h"
#include "StringGrid.h"
#include "Toegankelijkheid.h"

namespace {

// The channel table's column names, which the list shows, for the catalogue: the list looks each
// name up as the table gives it.
[[maybe_unused]] constexpr const char* kKolomNamen[] = {
    QT_TRANSLATE_NOOP("TZoekBalk", "Kanaal"),
    QT_TRANSLATE_NOOP("TZoekBalk", "TX freq."),
    QT_TRANSLATE_NOOP("TZoekBalk", "RX freq."),
    QT_TRANSLATE_NOOP("TZoekBalk", "Squelch"),
    QT_TRANSLATE_NOOP("TZoekBalk", "Power"),
    QT_TRANSLATE_NOOP("TZoekBalk", "Raster"),
    QT_TRANSLATE_NOOP("TZoekBalk", "CTCSS TX"),
    QT_TRANSLATE_NOOP("TZoekBalk", "CTCSS RX"),
    QT_TRANSLATE_NOOP("TZoekBalk", "Tooncode Standaard"),
    QT_TRANSLATE_NOOP("TZoekBalk", "Tooncode Herhaal"),
    QT_TRANSLATE_NOOP("TZoekBalk", "CTCSS-toon TX"),
    QT_TRANSLATE_NOOP("TZoekBalk", "CTCSS-toon RX"),
    QT_TRANSLATE_NOOP("TZoekBalk", "Scannen Toon"),
    QT_TRANSLATE_NOOP("TZoekBalk", "Scannen Optie")};

}  // namespace

TZoekBalk::TZoekBalk(TStringGrid* grid, QWidget* parent) : QFrame(parent), grid_(grid) {
    setObjectName(QStringLiteral("ZoekBalk"));
    setFrameShape(QFrame::NoFrame);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    auto* label = new QLabel(tr("Zoeke&n:"), this);
    Tekst = new QLineEdit(this);
    Tekst->setClearButtonEnabled(true);
    label->setBuddy(Tekst);
    auto* in = new QLabel(tr("&in"), this);
    Kolom = new QComboBox(this);
    Kolom->addItem(tr("Alle kolommen"));
    // Item c + 1 is table column c, with item 0 for every column; Treffers undoes this offset by
    // subtracting one from the current index.
    for (int c = 0; c < eeprom::kColumns; ++c) {
        const std::string naam(eeprom::KanaalKolomNaam(c));
        Kolom->addItem(tr(naam.c_str()));
    }
    in->setBuddy(Kolom);
    Vorige = new QPushButton(tr("&Vorige"), this);
    Volgende = new QPushButton(tr("Vol&gende"), this);
    Vorige->setToolTip(QStringLiteral("Shift+F3"));
    Volgende->setToolTip(QStringLiteral("F3"));
    Aantal = new QLabel(this);
    Aantal->setMinimumWidth(110);
    Sluiten = new QPushButton(tr("Sluiten"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{label, Tekst, in, Kolom, Vorige, Volgende,
                                                      Aantal, Sluiten}) {
        layout->addWidget(w);
    }
    layout->addStretch(1);
    Tekst->setObjectName(QStringLiteral("Tekst"));
    Kolom->setObjectName(QStringLiteral("Kolom"));
    Vorige->setObjectName(QStringLiteral("Vorige"));
    Volgende->setObjectName(QStringLiteral("Volgende"));
    Sluiten->setObjectName(QStringLiteral("Sluiten"));
    Tekst->setAccessibleName(tr("Zoeken"));
    // The caption "in" alone does not say what the list chooses.
    toegankelijkheid::Noem(Kolom, tr("Zoeken in kolom"));
    Sluiten->setAccessibleDescription(tr("Sluit de zoekbalk (Escape)"));

    // While typing, the selected cell stays when it still matches.
    connect(Tekst, &QLineEdit::textChanged, this, [this] {
        WerkAantalBij();
        // An emptied field fails Past too, but Ga then finds no matches and leaves the selection
        // where it is.
        if (!Past(grid_->Cell(grid_->Col(), grid_->Row()), Tekst->text().trimmed()) ||
            (Kolom->currentIndex() > 0 && Kolom->currentIndex() - 1 != grid_->Col())) {
            Ga(true);
        }
    });
    connect(Tekst, &QLineEdit::returnPressed, this, [this] { Ga(true); });
    connect(Kolom, &QComboBox::currentIndexChanged, this, [this] { WerkAantalBij(); });
    connect(Vorige, &QPushButton::clicked, this, [this] { Ga(false); });
    connect(Volgende, &QPushButton::clicked, this, [this] { Ga(true); });
    connect(Sluiten, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void TZoekBalk::Toon() {
    show();
    Tekst->setFocus(Qt::ShortcutFocusReason);
    // Selected, so that new typing replaces the previous search.
    Tekst->selectAll();
    WerkAantalBij();
}

bool TZoekBalk::Past(const QString& cel, const QString& gezocht) {
    // An empty search matches nothing, so Treffers and the count stay empty.
    if (gezocht.isEmpty()) return false;
    if (cel.contains(gezocht, Qt::CaseInsensitive)) return true;
    QString punt = gezocht;
    punt.replace(QLatin1Char(','), QLatin1Char('.'));
    // Only retried when a comma was actually replaced: "145,6" becomes "145.6" and finds a cell
    // reading 145.60000, while "145.6" is not searched twice.
    return punt != gezocht && cel.contains(punt, Qt::CaseInsensitive);
}

std::vector<std::pair<int, int>> TZoekBalk::Treffers() const {
    std::vector<std::pair<int, int>> uit;
    const QString gezocht = Tekst->text().trimmed();
    if (gezocht.isEmpty()) return uit;
    const int kolom = Kolom->currentIndex() - 1;  // -1: every column
    // Row 0 is skipped. Looping over rows on the outside and columns on the inside yields reading
    // order, which Ga's search for the first later or last earlier match relies on.
    for (int r = 1; r < grid_->RowCount(); ++r) {
        for (int c = 0; c < eeprom::kColumns; ++c) {
            if ((kolom < 0 || c == kolom) && Past(grid_->Cell(c, r), gezocht))
                uit.emplace_back(c, r);
        }
    }
    return uit;
}

bool TZoekBalk::Ga(bool vooruit) {
    const std::vector<std::pair<int, int>> treffers = Treffers();
    if (treffers.empty()) return false;
    // Ordered (row, column), the reverse of a match's (column, row), so each comparison swaps the
    // match's pair.
    const std::pair<int, int> hier{grid_->Row(), grid_->Col()};
    // In reading order: by row, then column.
    const auto voor = [](const std::pair<int, int>& rk, const std::pair<int, int>& cr) {
        return rk < std::pair<int, int>{cr.second, cr.first};
    };
    // The fallback is the wrap target: the first match when nothing follows the current cell, the
    // last when nothing precedes it.
    std::pair<int, int> doel = vooruit ? treffers.front() : treffers.back();
    // Example: with matches (2,3) and (0,5) and the cursor at row 3 column 2, forward gives (0,5);
    // from row 5 column 0 nothing is later, so it wraps to (2,3). The comparison is strict, so the
    // current cell itself is never chosen.
    if (vooruit) {
        for (const auto& t : treffers) {
            if (voor(hier, t)) {
                doel = t;
                break;
            }
        }
    } else {
        for (auto t = treffers.rbegin(); t != treffers.rend(); ++t) {
            if (std::pair<int, int>{t->second, t->first} < hier) {
                doel = *t;
                break;
            }
        }
    }
    // Column first, row second, as the signal declares.
    emit Selecteer(doel.first, doel.second);
    return true;
}

void TZoekBalk::WerkAantalBij() {
    if (Tekst->text().trimmed().isEmpty()) {
        Aantal->clear();
        return;
    }
    const std::size_t n = Treffers().size();
    Aantal->setText(n == 0   ? tr("Niet gevonden")
                    : n == 1 ? tr("1 gevonden")
                             : tr("%1 gevonden").arg(n));
}

void TZoekBalk::keyPressEvent(QKeyEvent* event) {
    // Escape closes the bar and gives the focus back to the grid instead of leaving it on a hidden
    // field.
    if (event->key() == Qt::Key_Escape) {
        hide();
        grid_->setFocus(Qt::OtherFocusReason);
        return;
    }
    QFrame::keyPressEvent(event);
}
