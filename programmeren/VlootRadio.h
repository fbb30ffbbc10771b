#pragma once
// One radio of a fleet run. Each runs on a thread of its own with its own transfer engine and
// event loop, so that a radio that hangs, refuses or drops the line never holds up another:
// the engine's programming loop gives its event loop a turn after every write, which only
// works for one engine per loop. The steps, each recorded as every transfer is:
//   read the radio (with the run's password), check its kind against the plan, find its row
//   of radios.csv, build its image (the plan merged onto what it holds, then its row),
//   program it with the password it answered to, let it settle, read it back with the
//   general password just programmed (once more with the old one if it does not answer)
//   and compare byte for byte with what was sent.
// A dry run stops after building the image and tells what would change.

#include <QObject>
#include <QThread>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Image.h"
#include "InstellingVelden.h"
#include "NaOverdracht.h"
#include "Overdracht.h"
#include "ProgrammeerRun.h"
#include "RadioTabel.h"
#include "Vergelijking.h"

namespace cli {

// Which radio took which row of radios.csv. A row keyed by a label could fit two radios that
// hold the same value (two radios fresh from the factory): the first to claim it gets it, so
// that no two radios of a run leave with one identity.
class RegelToewijzing {
public:
    // True when the row at `regel` is now the radio's on `poort` (or already was); otherwise
    // `eigenaar` names the port that has it.
    [[nodiscard]] bool Neem(int regel, const std::string& poort, std::string& eigenaar);

private:
    std::mutex mutex_;
    std::vector<std::pair<int, std::string>> genomen_;
};

// What every radio of the run is given; read by all threads, changed by none.
struct VlootPlan {
    eeprom::Image image{};
    eeprom::ImageKind soort = eeprom::ImageKind::K8;
    std::vector<const eeprom::InstellingVeld*> behoud;
    std::optional<RadioTabel> radios;
    std::array<std::uint8_t, 4> paswoord{};
    bool proef = false;
    // Read back and compare after programming (the command line always does).
    bool controleer = true;
    RegelToewijzing* regels = nullptr;  // who has which row, shared by all radios
    // The signal that came, 0 while none did; read before every step, so that a signal that
    // comes while a radio's thread is busy recording its last transfer still keeps it from
    // starting the next. Async-signal-safe to read.
    int (*signaal)() = nullptr;
};

enum class VlootStap : int { Wachten, Lezen, Samenvoegen, Programmeren, Rusten, Teruglezen, Klaar };

// How a radio's part of the run ended, in the order of the exit code's weight.
enum class VlootUitkomst {
    Gecontroleerd,   // programmed and read back equal
    Proef,           // dry run: read and compared, nothing sent
    Geprogrammeerd,  // programmed, not read back: the run was asked not to
    Verschilt,       // programmed, but the read-back differs
    GeenRegel,       // not programmed: radios.csv has no row for it
    DubbeleRegel,    // not programmed: its row is another radio's of the same run
    Geweigerd,       // not programmed: its kind is not the plan's
    Verbinding,      // the link failed (no answer, hang-up, port)
    Onderbroken,     // a signal or the window's stop ended the run
};

struct VlootResultaat {
    std::string poort;     // as the run names it: "COM1" or a device path
    std::string apparaat;  // the device it stands for
    std::string sleutel;   // its key's value by radios.csv (empty without one)
    VlootUitkomst uitkomst = VlootUitkomst::Verbinding;
    // The outcome as the report shows it, in the user's language; `tekstNl` the same in Dutch,
    // for the report's JSON and CSV.
    std::string tekst;
    std::string tekstNl;
    double seconden = 0;
    std::size_t verschillen = 0;  // addresses that differ after programming
    // The password the read-back took when the new one differs from the old: "nieuw" or "oud".
    std::string terugPaswoord;
    std::vector<listing::Verschil> wijzigingen;  // dry run: what the radio would get
    std::vector<std::string> backups;
    // The ledger's warnings in the user's language; `waarschuwingenNl` in Dutch, for the
    // report's JSON and CSV.
    std::vector<std::string> waarschuwingen;
    std::vector<std::string> waarschuwingenNl;
};

// A radio's progress, written by its thread and read by the one that shows it.
struct VlootStand {
    std::atomic<int> stap{static_cast<int>(VlootStap::Wachten)};
    std::atomic<int> gedaan{0};
    std::atomic<int> totaal{0};
};

// Records a finished transfer the way every transfer is recorded; called from a radio's
// thread, answers once it is done.
using VlootVastlegger = TRunVastlegger;

// The radio's part, on the thread it was made on.
class VlootRadio : public QObject {
public:
    VlootRadio(std::string poort, std::string apparaat, const VlootPlan& plan, VlootStand& stand,
               VlootVastlegger legVast);

    [[nodiscard]] VlootResultaat Draai();
    // Ends the transfer running (cleanly: the group finished, the closing bytes sent) and
    // starts no other. Only on this object's thread.
    void Stop();
    // From any thread, at once: no further transfer starts, even while this object's thread
    // is busy outside its event loop (recording the previous step). Stop still has to reach
    // the thread to end a transfer already running.
    void VraagStop() { stop_ = true; }

    // The device a port stands for, as the report names it: its real path, "-" for a COM
    // number with no device behind it.
    [[nodiscard]] static std::string Apparaat(const std::string& poort);
    // The real path of the device behind a port; nothing when there is none.
    [[nodiscard]] static std::optional<std::string> EchtApparaat(const std::string& poort);

private:
    // Runs `opdracht` with the plan's size and password on this radio's engine.
    [[nodiscard]] TRunResultaat Run(TRunOpdracht opdracht);
    logboek::TVastlegging LegVast(const TOverdrachtResultaat& r, logboek::TDoel doel,
                                  std::optional<std::size_t> verschillen);
    void Stap(VlootStap stap);
    // Stopped, or a signal came: no transfer starts any more.
    [[nodiscard]] bool Gestopt() const;
    void Einde(VlootUitkomst uitkomst, tweetalig::TTekst tekst);
    // The run's own outcome line.
    void Einde(VlootUitkomst uitkomst, const TRunResultaat& run);
    void Werk();

    std::string poort_;
    std::string apparaat_;
    const VlootPlan& plan_;
    VlootStand& stand_;
    VlootVastlegger legVast_;
    TOverdracht engine_;
    TProgrammeerRun run_;  // every step with the radio
    std::atomic<bool> stop_{false};
    VlootResultaat resultaat_;
};

// The thread of one radio.
class VlootDraad : public QThread {
public:
    // `apparaat` is the device the report names (Apparaat), looked up before the threads start.
    VlootDraad(std::string poort, std::string apparaat, const VlootPlan& plan,
               VlootVastlegger legVast);

    // From any thread: the radio stops as soon as its thread gets the word.
    void Stop();
    [[nodiscard]] const VlootStand& Stand() const { return stand_; }
    [[nodiscard]] const std::string& Poort() const { return poort_; }
    // Once the thread has finished.
    [[nodiscard]] const VlootResultaat& Resultaat() const { return resultaat_; }

protected:
    void run() override;

private:
    std::string poort_;
    std::string apparaat_;
    const VlootPlan& plan_;
    VlootVastlegger legVast_;
    VlootStand stand_;
    std::mutex mutex_;  // guards radio_ and stop_
    VlootRadio* radio_ = nullptr;
    bool stop_ = false;
    VlootResultaat resultaat_;
};

}  // namespace cli
