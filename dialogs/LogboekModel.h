#pragma once
// TLogboekModel: the ledger's rows for a table, newest first, read a page at a time as the
// view scrolls, so that a ledger of a hundred thousand transfers opens at once and a filter
// answers as fast as its first page.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractTableModel>

#include "Logboek.h"
#include "LogboekAdres.h"
#include "LogboekRij.h"

class TLogboekModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Kolom { Tijd, Bank, Poort, Richting, Radio, Uitkomst, Reservekopie, AantalKolommen };
    static constexpr std::size_t kPagina = 200;

    explicit TLogboekModel(QObject* parent = nullptr);
    ~TLogboekModel() override;

    // Shows the first page of the rows the search answers on the ledger at `adres`; false, the
    // table empty and the cause in Fout(), when it cannot be read. A local ledger that is not
    // there yet is no failure: it has no rows.
    bool Zoek(const logboek::TLogboekAdres& adres, const logboek::TZoekOpdracht& opdracht);
    // The same search again (after a transfer added a row), as many rows as were shown.
    bool Vernieuw();

    // The row shown at `rij`, or nothing.
    [[nodiscard]] const logboek::TLogboekRij* Rij(int rij) const;
    // Every row the search answers, also those not fetched yet; nothing on failure (Fout()).
    [[nodiscard]] std::optional<std::vector<logboek::TLogboekRij>> AlleRijen();
    [[nodiscard]] const std::string& Fout() const { return fout_; }

    [[nodiscard]] int rowCount(const QModelIndex& ouder = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex& ouder = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int rol) const override;
    [[nodiscard]] QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override;
    [[nodiscard]] bool canFetchMore(const QModelIndex& ouder) const override;
    void fetchMore(const QModelIndex& ouder) override;

private:
    // Reads up to `aantal` rows from `vanaf` on; false with the cause in fout_.
    std::optional<std::vector<logboek::TLogboekRij>> Lees(std::size_t vanaf, std::size_t aantal);

    std::unique_ptr<logboek::TLogboek> logboek_;
    logboek::TZoekOpdracht opdracht_;
    std::vector<logboek::TLogboekRij> rijen_;
    bool meer_ = false;
    std::string fout_;
};
