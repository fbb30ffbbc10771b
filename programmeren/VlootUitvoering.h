#pragma once
// VlootUitvoering: one fleet run from its first radio to its last. Every port gets a thread of
// its own (VlootDraad); every transfer a radio ends is recorded on the owner's thread, one at a
// time, with one memory of "tell this once" warnings for the whole run; the rows of radios.csv
// are handed out once each; and when every radio has ended, the results are collected. The
// command line and the editor's fleet window both drive a run through this class, so that the
// two cannot run a fleet differently; each shows the progress in its own way, from Draden().

#include <QObject>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "EenmaligeMeldingen.h"
#include "Image.h"
#include "NaOverdracht.h"
#include "VlootRadio.h"
#include "VlootRapport.h"

namespace cli {

class VlootUitvoering : public QObject {
    Q_OBJECT
public:
    // What the run's transfers are recorded with, beside each transfer's own values.
    struct Context {
        std::string programma;  // the program recording: "korvain9-cli", "korvain9"
        std::string versie;     // its version; empty when it records none
    };

    // The most ports one run takes.
    static constexpr std::size_t kMaxPoorten = 16;

    // `plan` is what every radio is given, `run` names the run (the plan's name, its SHA-256,
    // the run's id) in every ledger row; `naOverdracht` records each transfer. Nothing starts
    // before Start().
    VlootUitvoering(VlootPlan plan, VlootRun run, const std::vector<std::string>& poorten,
                    Context context, logboek::TNaOverdracht naOverdracht,
                    QObject* parent = nullptr);
    // A run still going is stopped cleanly, and every transfer still ending is recorded,
    // before the object goes; nothing is signalled then.
    ~VlootUitvoering() override;
    VlootUitvoering(const VlootUitvoering&) = delete;
    VlootUitvoering& operator=(const VlootUitvoering&) = delete;

    // The plan's SHA-256, in lower-case hexadecimal, as the report and the ledger name it.
    [[nodiscard]] static std::string Sha256(const eeprom::Image& image, eeprom::ImageKind soort);

    // Starts every radio's thread.
    void Start();
    // Every radio ends its transfer cleanly (the group finished, the closing bytes sent) and
    // starts no other. Safe to call again, and before or after the end.
    void Stop();
    // Started and not every radio has ended yet.
    [[nodiscard]] bool Bezig() const { return gestart_ && !klaar_; }

    // The radios' threads, in the order of the ports, for showing their progress.
    [[nodiscard]] std::vector<const VlootDraad*> Draden() const;
    [[nodiscard]] const VlootRun& Run() const { return run_; }
    // Every radio's result, in the order of the ports; empty until Klaar.
    [[nodiscard]] const std::vector<VlootResultaat>& Resultaten() const { return resultaten_; }

signals:
    // The radio at `radio` (its index among the ports) had a transfer recorded; on the
    // owner's thread, while the radio waits for it.
    void Vastgelegd(std::size_t radio, const logboek::TVastlegging& vastlegging);
    // Every radio has ended and its thread is gone; Resultaten() holds them all.
    void Klaar();

private:
    logboek::TVastlegging LegVast(std::size_t radio, const TOverdrachtResultaat& r,
                                  logboek::TDoel doel, std::optional<std::size_t> verschillen);
    void DraadKlaar();

    VlootPlan plan_;
    VlootRun run_;
    Context context_;
    const logboek::TNaOverdracht naOverdracht_;
    // The run's warnings, each told once for the whole fleet; a new run tells them again.
    logboek::TEenmaligeMeldingen meldingen_;
    RegelToewijzing regels_;
    std::vector<std::unique_ptr<VlootDraad>> draden_;
    std::size_t geeindigd_ = 0;
    bool gestart_ = false;
    bool klaar_ = false;
    std::vector<VlootResultaat> resultaten_;
};

}  // namespace cli
