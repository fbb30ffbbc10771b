#pragma once
// TVlootVenster, "Vloot programmeren": one channel plan into several radios at once, each
// keeping what is its own (the kept fields, its row of radios.csv), as `korvain9-cli vloot`
// does and through the same code: every port on a thread of its own, every transfer recorded
// in the ledger, and at the end the same report. The window chooses the plan (the editor's
// image or a file), the ports, radios.csv and the kept fields, shows each radio's step and
// outcome, stops cleanly, and opens each radio's ledger row.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QString>

#include "Image.h"
#include "LogboekRij.h"
#include "NaOverdracht.h"
#include "VlootRadio.h"
#include "VlootRapport.h"
#include "VlootUitvoering.h"

class QCheckBox;
class QCloseEvent;
class QShowEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;
class TVlootPoorten;

// The image open in the editor, as a plan.
struct TVlootHuidigImage {
    eeprom::Image image{};
    eeprom::ImageKind soort = eeprom::ImageKind::K8;
    std::string naam;      // what the plan is called in the report and the ledger
    std::string weergave;  // what the window calls it, in the user's language
    // The editor could not take an edit still open (a field half typed): no plan now; the
    // editor has said why.
    bool geweigerd = false;
};

class TVlootVenster : public QDialog {
    Q_OBJECT
public:
    // `huidig` gives the editor's image, nothing when none is open; asked with `starten` true
    // by "&Starten", when the editor first takes an edit still open as leaving it would.
    // `naOverdracht` makes what records each transfer (by default the ledger and the folders
    // of the environment).
    explicit TVlootVenster(
        QWidget* parent = nullptr,
        std::function<std::optional<TVlootHuidigImage>(bool starten)> huidig = {},
        std::function<logboek::TNaOverdracht()> naOverdracht = {});
    ~TVlootVenster() override;

    enum Kolom { KolomPoort, KolomStap, KolomVoortgang, KolomSleutel, KolomUitkomst, KolomTijd };

    // Shows the window over the editor.
    void Toon();
    // "&Starten": checks every choice, then starts one radio per chosen port. False (and the
    // reason in Melding) when a choice is wrong; nothing is sent then.
    bool Start();
    // "S&toppen": every radio ends its transfer cleanly (the group finished, the closing bytes
    // sent) and starts no other.
    void Stop();
    [[nodiscard]] bool Bezig() const { return uitvoering_ && uitvoering_->Bezig(); }
    // Closing the editor: true when no run goes on; otherwise asks, and on Yes stops the run
    // and calls `daarna` once every radio has ended.
    [[nodiscard]] bool MagAfsluiten(std::function<void()> daarna);
    // "&Rapport opslaan...": the report of the last run as JSON, or as CSV for a name ending
    // in .csv.
    void SlaRapportOp();
    // The ledger row of the radio at `rij`: the last transfer recorded for it.
    void ToonLogboekRij(int rij);

    // The last run's report and its radios (empty before the first run ended).
    [[nodiscard]] std::string RapportJson() const;
    [[nodiscard]] const std::vector<cli::VlootResultaat>& Resultaten() const { return radios_; }
    // Every ledger row the run recorded, per port in the order of the rows.
    [[nodiscard]] const std::vector<std::vector<logboek::TLogboekRij>>& LogboekRijen() const {
        return rijen_;
    }

    QRadioButton* HuidigImage = nullptr;  // "&Huidig image"
    QRadioButton* Bestand = nullptr;      // "&Bestand:"
    QLineEdit* PlanBestand = nullptr;
    QPushButton* KiesPlan = nullptr;
    QLabel* PlanInfo = nullptr;  // name and short SHA-256 of the plan, or why there is none
    TVlootPoorten* Poorten = nullptr;
    QLineEdit* RadiosBestand = nullptr;
    QPushButton* KiesRadios = nullptr;
    QListWidget* Behoud = nullptr;  // every setting, the kept ones checked
    QCheckBox* Proef = nullptr;
    QCheckBox* Controleer = nullptr;
    QPushButton* Starten = nullptr;
    QPushButton* Stoppen = nullptr;
    QTableWidget* Radios = nullptr;  // one row per port of the run
    QLabel* Samenvatting = nullptr;
    QLabel* Melding = nullptr;
    QPushButton* RapportOpslaan = nullptr;
    QPushButton* LogboekRij = nullptr;
    QPushButton* Sluiten = nullptr;

signals:
    // A radio's transfer was recorded (the ledger changed).
    void Vastgelegd();
    // The run ended; every radio's result is in.
    void Klaar();
    // From a ledger row: its backup to open in the editor, or to compare with its image.
    void OpenReservekopie(const QString& pad);
    void VergelijkReservekopie(const QString& pad);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The plan as chosen now; nothing with the reason in fout. `weergave` gets what the window
    // calls the editor's image.
    [[nodiscard]] bool LeesPlan(cli::VlootPlan& plan, cli::VlootRun& run, std::string& fout,
                                bool starten = false, std::string* weergave = nullptr);
    void ToonPlan();
    void KiesPlanBestand();
    void KiesRadiosBestand();
    void ZetMelding(const QString& tekst);
    void Teken();
    void RijVastgelegd(std::size_t radio, const logboek::TVastlegging& v);
    void RunKlaar();
    void ZetKnoppen();

    std::function<std::optional<TVlootHuidigImage>(bool starten)> huidig_;
    std::function<logboek::TNaOverdracht()> maakNaOverdracht_;
    // The run, kept after its end for its report.
    std::unique_ptr<cli::VlootUitvoering> uitvoering_;
    cli::VlootRun run_;
    std::chrono::steady_clock::time_point begin_;  // of the run, for the rows' time meanwhile
    std::vector<cli::VlootResultaat> radios_;
    std::vector<std::vector<logboek::TLogboekRij>> rijen_;
    QTimer* teken_ = nullptr;
    bool vraagt_ = false;              // the question before closing waits for an answer
    std::function<void()> naStoppen_;  // what a Yes to that question does once all ended
};
