/*
 * Programs one plan into several radios at once from a dialog. The constructor builds the plan,
 * port, option and run sections and wires them to the slots below. Start checks every choice
 * through LeesPlan and the port list, then makes a cli::VlootUitvoering that runs the radios: its
 * Vastgelegd signal fills rijen_ and the radio column, and a timer calls Teken to copy each
 * thread's step and progress into the table. On Klaar, RunKlaar takes the results into radios_,
 * writes outcomes and the summary, frees the port list and runs a close that was waiting.
 * ZetKnoppen keeps buttons and options in step with Bezig and the selected row.
 */
#include "VlootVenster.h"

#include <algorithm>
#include <chrono>
#include <sstream>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

#include "Berichten.h"
#include "ImageBestanden.h"
#include "InstellingVelden.h"
#include "LogboekRijVenster.h"
#include "PoortKeuze.h"
#include "RadioTabel.h"
#include "Samenvoeging.h"
#include "SettingsMap.h"
#include "TekstBestand.h"
#include "TextUtil.h"
#include "ToonbareTekst.h"
#include "Vertaling.h"
#include "VlootPoorten.h"

namespace {

// Interval of the refresh timer: each tick reads every thread's state, so the table lags the run
// by at most about this much.
constexpr int kTekenMs = 200;

// Text from the run, files or the ledger passes through eeprom::ZichtbareTekst before it reaches a
// label, cell or tooltip.
QString Tekst(const std::string& s) {
    return QString::fromStdString(eeprom::ZichtbareTekst(s));
}

// The step as the window names it.
QString StapNaam(cli::VlootStap stap) {
    // Klaar breaks out to the final return, and so does any value outside the listed cases, since
    // Teken casts a raw integer to the step.
    switch (stap) {
        case cli::VlootStap::Wachten:
            return QCoreApplication::translate("VlootVenster", "wachten");
        case cli::VlootStap::Lezen:
            return QCoreApplication::translate("VlootVenster", "lezen");
        case cli::VlootStap::Samenvoegen:
            return QCoreApplication::translate("VlootVenster", "samenvoegen");
        case cli::VlootStap::Programmeren:
            return QCoreApplication::translate("VlootVenster", "programmeren");
        case cli::VlootStap::Rusten:
            return QCoreApplication::translate("VlootVenster", "rust");
        case cli::VlootStap::Teruglezen:
            return QCoreApplication::translate("VlootVenster", "controleren");
        case cli::VlootStap::Klaar:
            break;
    }
    return QCoreApplication::translate("VlootVenster", "klaar");
}

}  // namespace

TVlootVenster::TVlootVenster(QWidget* parent,
                             std::function<std::optional<TVlootHuidigImage>(bool)> huidig,
                             std::function<logboek::TNaOverdracht()> naOverdracht)
    : QDialog(parent), huidig_(std::move(huidig)), maakNaOverdracht_(std::move(naOverdracht)) {
    setWindowTitle(tr("Vloot programmeren"));
    // Start calls maakNaOverdracht_ unchecked, so without a callback it falls back to a
    // default-constructed recorder.
    if (!maakNaOverdracht_) maakNaOverdracht_ = [] { return logboek::TNaOverdracht(); };

    // The plan.
    auto* planGroep = new QGroupBox(tr("Plan"), this);
    HuidigImage = new QRadioButton(tr("&Huidig image"), planGroep);
    Bestand = new QRadioButton(tr("&Bestand:"), planGroep);
    // The group is exclusive: checking one plan source unchecks the other.
    auto* keuze = new QButtonGroup(this);
    keuze->addButton(HuidigImage);
    keuze->addButton(Bestand);
    PlanBestand = new QLineEdit(planGroep);
    PlanBestand->setAccessibleName(tr("Planbestand"));
    KiesPlan = new QPushButton(tr("&Kiezen..."), planGroep);
    PlanInfo = new QLabel(planGroep);
    PlanInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* planLayout = new QGridLayout(planGroep);
    planLayout->addWidget(HuidigImage, 0, 0);
    planLayout->addWidget(Bestand, 1, 0);
    planLayout->addWidget(PlanBestand, 1, 1);
    planLayout->addWidget(KiesPlan, 1, 2);
    planLayout->addWidget(PlanInfo, 2, 0, 1, 3);
    // toggled fires on both check and uncheck, so PlanInfo follows each switch of the plan source.
    connect(HuidigImage, &QRadioButton::toggled, this, &TVlootVenster::ToonPlan);
    // Typing a file's name chooses the file as the plan.
    connect(PlanBestand, &QLineEdit::textEdited, Bestand, [this] { Bestand->setChecked(true); });
    // Leaving the field reselects "Bestand" only when it holds text; the plan info is redrawn
    // either way.
    connect(PlanBestand, &QLineEdit::editingFinished, this, [this] {
        if (!PlanBestand->text().isEmpty()) Bestand->setChecked(true);
        ToonPlan();
    });
    connect(KiesPlan, &QPushButton::clicked, this, &TVlootVenster::KiesPlanBestand);

    // The ports.
    auto* poortGroep = new QGroupBox(tr("&Poorten"), this);
    // No reader is passed, so the port list reads the running system by its own default.
    Poorten = new TVlootPoorten(poortGroep);
    auto* poortLayout = new QVBoxLayout(poortGroep);
    poortLayout->addWidget(Poorten);
    // A change in the chosen ports only refreshes the buttons; the choice itself is read when
    // Start runs.
    connect(Poorten, &TVlootPoorten::KeuzeVeranderd, this, &TVlootVenster::ZetKnoppen);

    // What each radio keeps, and how the run goes.
    auto* optieGroep = new QGroupBox(tr("Per radio"), this);
    RadiosBestand = new QLineEdit(optieGroep);
    RadiosBestand->setPlaceholderText(tr("geen: elke radio krijgt hetzelfde"));
    RadiosBestand->setAccessibleName(QStringLiteral("radios.csv"));
    KiesRadios = new QPushButton(tr("K&iezen..."), optieGroep);
    auto* radiosLabel = new QLabel(QStringLiteral("radios.&csv:"), optieGroep);
    radiosLabel->setBuddy(RadiosBestand);
    connect(KiesRadios, &QPushButton::clicked, this, &TVlootVenster::KiesRadiosBestand);
    Behoud = new QListWidget(optieGroep);
    Behoud->setAccessibleName(tr("Behouden velden"));
    const auto& standaard = eeprom::StandaardBehoud();
    // Every setting but the kind gets a checkable row; Start turns each checked label back into a
    // setting with ZoekInstelling.
    for (const eeprom::InstellingVeld& v : eeprom::InstellingVelden()) {
        if (v.invoer == eeprom::VeldInvoer::Soort) continue;  // the kind is always the radio's
        auto* item = new QListWidgetItem(
            QString::fromUtf8(v.label.data(), static_cast<qsizetype>(v.label.size())), Behoud);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // A row starts checked when its label appears in StandaardBehoud.
        const bool aan = std::find(standaard.begin(), standaard.end(), v.label) != standaard.end();
        item->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
    }
    auto* behoudLabel = new QLabel(tr("Behouden &velden:"), optieGroep);
    behoudLabel->setBuddy(Behoud);
    Proef = new QCheckBox(tr("Alleen proe&f (niets programmeren)"), optieGroep);
    Controleer = new QCheckBox(tr("C&ontroleer na programmeren"), optieGroep);
    Controleer->setChecked(true);
    // Proef also greys Controleer through ZetKnoppen, since a dry run programs nothing to check;
    // Controleer keeps its own check state.
    connect(Proef, &QCheckBox::toggled, this, &TVlootVenster::ZetKnoppen);
    auto* optieLayout = new QGridLayout(optieGroep);
    optieLayout->addWidget(radiosLabel, 0, 0);
    optieLayout->addWidget(RadiosBestand, 0, 1);
    optieLayout->addWidget(KiesRadios, 0, 2);
    optieLayout->addWidget(behoudLabel, 1, 0, 1, 3);
    optieLayout->addWidget(Behoud, 2, 0, 1, 3);
    optieLayout->addWidget(Proef, 3, 0, 1, 3);
    optieLayout->addWidget(Controleer, 4, 0, 1, 3);

    // The run.
    Radios = new QTableWidget(0, 6, this);
    Radios->setHorizontalHeaderLabels(
        {tr("Poort"), tr("Stap"), tr("Voortgang"), tr("Radio"), tr("Uitkomst"), tr("Tijd")});
    Radios->setSelectionBehavior(QAbstractItemView::SelectRows);
    Radios->setSelectionMode(QAbstractItemView::SingleSelection);
    Radios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Radios->setWordWrap(false);
    Radios->verticalHeader()->hide();
    // Relies on the Kolom values running from KolomPoort 0 to KolomTijd 5, the six columns created
    // above; only the outcome column stretches.
    for (int k = KolomPoort; k <= KolomTijd; ++k) {
        Radios->horizontalHeader()->setSectionResizeMode(
            k, k == KolomUitkomst ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
    Radios->setAccessibleName(tr("Radio's van de run"));
    // Activating a cell (double-click or Enter) opens the same ledger row as the "Logboekregel"
    // button.
    connect(Radios, &QTableWidget::cellActivated, this,
            [this](int rij, int) { ToonLogboekRij(rij); });
    // Selecting another row re-checks whether that row has a ledger entry to show.
    connect(Radios, &QTableWidget::itemSelectionChanged, this, &TVlootVenster::ZetKnoppen);
    Samenvatting = new QLabel(this);
    Samenvatting->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Samenvatting->hide();  // until a run has ended
    Melding = new QLabel(this);
    Melding->setWordWrap(true);
    Melding->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Melding->hide();

    Starten = new QPushButton(tr("&Starten"), this);
    Stoppen = new QPushButton(tr("S&toppen"), this);
    RapportOpslaan = new QPushButton(tr("&Rapport opslaan..."), this);
    LogboekRij = new QPushButton(tr("&Logboekregel..."), this);
    Sluiten = new QPushButton(tr("Sl&uiten"), this);
    for (QPushButton* k :
         {KiesPlan, KiesRadios, Starten, Stoppen, RapportOpslaan, LogboekRij, Sluiten}) {
        // None of these buttons becomes the dialog's default when focused, so Enter in a field or
        // table does not press one.
        k->setAutoDefault(false);
    }
    // Start's result is dropped here; a refusal already shows its reason in Melding.
    connect(Starten, &QPushButton::clicked, this, [this] { Start(); });
    connect(Stoppen, &QPushButton::clicked, this, &TVlootVenster::Stop);
    connect(RapportOpslaan, &QPushButton::clicked, this, &TVlootVenster::SlaRapportOp);
    connect(LogboekRij, &QPushButton::clicked, this,
            [this] { ToonLogboekRij(Radios->currentRow()); });
    // close goes through closeEvent, which asks before closing while a run goes on.
    connect(Sluiten, &QPushButton::clicked, this, &QDialog::close);

    auto* boven = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(planGroep);
    // The ports get the spare height of the left column; the left column and options split the
    // width 3 to 2.
    links->addWidget(poortGroep, 1);
    boven->addLayout(links, 3);
    boven->addWidget(optieGroep, 2);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Starten);
    knoppen->addWidget(Stoppen);
    knoppen->addStretch();
    knoppen->addWidget(RapportOpslaan);
    knoppen->addWidget(LogboekRij);
    knoppen->addWidget(Sluiten);
    auto* layout = new QVBoxLayout(this);
    // The choices above and the run table share height 3 to 2; Melding and Samenvatting take only
    // what they need.
    layout->addLayout(boven, 3);
    layout->addWidget(Melding);
    layout->addWidget(Radios, 2);
    layout->addWidget(Samenvatting);
    layout->addLayout(knoppen);

    // Names for the tests and for tools that drive the window; a screen reader reads the
    // captions and the names set above.
    const std::pair<QWidget*, const char*> namen[] = {{HuidigImage, "HuidigImage"},
                                                      {Bestand, "Bestand"},
                                                      {PlanBestand, "PlanBestand"},
                                                      {KiesPlan, "KiesPlan"},
                                                      {Poorten, "Poorten"},
                                                      {RadiosBestand, "RadiosBestand"},
                                                      {KiesRadios, "KiesRadios"},
                                                      {Behoud, "Behoud"},
                                                      {Proef, "Proef"},
                                                      {Controleer, "Controleer"},
                                                      {Radios, "Radios"},
                                                      {Starten, "Starten"},
                                                      {Stoppen, "Stoppen"},
                                                      {RapportOpslaan, "RapportOpslaan"},
                                                      {LogboekRij, "LogboekRij"},
                                                      {Sluiten, "Sluiten"}};
    // Object names are plain Latin-1 and never translated, so they stay stable whatever the user's
    // language.
    for (const auto& [w, naam] : namen) w->setObjectName(QString::fromLatin1(naam));
    // Tab leaves the two tables for the next control; the arrows move within them.
    Poorten->setTabKeyNavigation(false);
    Radios->setTabKeyNavigation(false);

    // The timer starts in Start and stops in RunKlaar, so Teken runs only during a run.
    teken_ = new QTimer(this);
    teken_->setInterval(kTekenMs);
    connect(teken_, &QTimer::timeout, this, &TVlootVenster::Teken);

    // Starts with the editor's image as plan, its info shown, and the buttons set for no run.
    HuidigImage->setChecked(true);
    ToonPlan();
    ZetKnoppen();
    resize(1000, 720);
}

TVlootVenster::~TVlootVenster() {
    // The window goes (the program ends): every radio still ends cleanly first, and every
    // transfer is still recorded (the run waits for that) before the rows it would fill go.
    uitvoering_.reset();
}

// Rereads the plan and ports before showing; raise and activateWindow bring an already open window
// to the front.
void TVlootVenster::Toon() {
    ToonPlan();
    Poorten->Vernieuw();
    show();
    raise();
    activateWindow();
}

// Any way of showing the window refreshes the plan, so it reflects the editor's image as it is
// now.
void TVlootVenster::showEvent(QShowEvent* event) {
    ToonPlan();
    QDialog::showEvent(event);
}

// Fills plan and run from the chosen source, or sets fout and returns false; on failure plan and
// run may be half filled, so both callers pass fresh objects.
bool TVlootVenster::LeesPlan(cli::VlootPlan& plan, cli::VlootRun& run, std::string& fout,
                             bool starten, std::string* weergave) {
    if (HuidigImage->isChecked()) {
        // No callback counts as no open image.
        const std::optional<TVlootHuidigImage> h = huidig_ ? huidig_(starten) : std::nullopt;
        if (!h) {
            fout = tr("er is geen image geopend; kies een bestand als plan").toStdString();
            return false;
        }
        if (h->geweigerd) {
            fout = tr("het image in de editor heeft een onafgemaakte invoer; maak die eerst af")
                       .toStdString();
            return false;
        }
        plan.image = h->image;
        plan.soort = h->soort;
        run.plan = h->naam;
        // An empty display name falls back to the report name.
        if (weergave != nullptr) *weergave = h->weergave.empty() ? h->naam : h->weergave;
    } else {
        // The file's trimmed path is both what is loaded and the plan's name in the report;
        // cli::LaadImage sets fout itself on failure.
        run.plan = PlanBestand->text().trimmed().toStdString();
        if (run.plan.empty()) {
            fout = tr("kies het bestand met het plan").toStdString();
            return false;
        }
        if (!cli::LaadImage(run.plan, plan.image, plan.soort, fout)) return false;
    }
    // The hash covers both image and kind, so a report ties each radio to exactly this plan.
    run.sha256 = cli::VlootUitvoering::Sha256(plan.image, plan.soort);
    return true;
}

// Passes starten false, so showing the info never makes the editor take an edit that is still
// open.
void TVlootVenster::ToonPlan() {
    cli::VlootPlan plan;
    cli::VlootRun run;
    std::string fout;
    std::string weergave;
    if (!LeesPlan(plan, run, fout, false, &weergave)) {
        PlanInfo->setText(Tekst(fout));
        return;
    }
    // The editor's image uses its display name; a file shows only its file name, the full path
    // staying in run.plan.
    const std::string naam =
        HuidigImage->isChecked()
            ? weergave
            : QFileInfo(QString::fromStdString(run.plan)).fileName().toStdString();
    // E.g. "plan.bin (8K) · SHA-256 " then the hash's first 12 characters; any kind other than K8
    // shows as 2K.
    PlanInfo->setText(
        QStringLiteral("%1 (%2) · SHA-256 %3")
            .arg(Tekst(naam),
                 plan.soort == eeprom::ImageKind::K8 ? QStringLiteral("8K") : QStringLiteral("2K"),
                 QString::fromStdString(run.sha256.substr(0, 12))));
}

void TVlootVenster::KiesPlanBestand() {
    const QString pad = berichten::VraagBestand(
        this, {tr("Plan kiezen"), PlanBestand->text(), tr("Binaire bestanden (*.bin)"),
               QStringLiteral("bin"), false});
    // An empty path leaves the plan field and choice as they were.
    if (pad.isEmpty()) return;
    PlanBestand->setText(pad);
    Bestand->setChecked(true);
    ToonPlan();
}

void TVlootVenster::KiesRadiosBestand() {
    const QString pad =
        berichten::VraagBestand(this, {tr("radios.csv kiezen"), RadiosBestand->text(),
                                       tr("CSV-bestanden (*.csv)"), QStringLiteral("csv"), false});
    if (!pad.isEmpty()) RadiosBestand->setText(pad);
}

void TVlootVenster::ZetMelding(const QString& tekst) {
    Melding->setText(tekst);
    // Hidden when empty so an absent message takes no room above the table.
    Melding->setVisible(!tekst.isEmpty());
}

// Derives every control's state from Bezig, radios_ and the selected row, so it is called after
// each of those can change.
void TVlootVenster::ZetKnoppen() {
    const bool bezig = Bezig();
    Starten->setEnabled(!bezig);
    Stoppen->setEnabled(bezig);
    // radios_ is cleared by Start and filled only by RunKlaar, so a report exists only after a
    // finished run.
    RapportOpslaan->setEnabled(!bezig && !radios_.empty());
    const int rij = Radios->currentRow();
    // The ledger button needs a selected row within rijen_ that has at least one recorded
    // transfer.
    LogboekRij->setEnabled(rij >= 0 && static_cast<std::size_t>(rij) < rijen_.size() &&
                           !rijen_[static_cast<std::size_t>(rij)].empty());
    for (QWidget* w : {static_cast<QWidget*>(HuidigImage), static_cast<QWidget*>(Bestand),
                       static_cast<QWidget*>(KiesPlan), static_cast<QWidget*>(RadiosBestand),
                       static_cast<QWidget*>(KiesRadios), static_cast<QWidget*>(Behoud),
                       static_cast<QWidget*>(Proef)}) {
        w->setEnabled(!bezig);
    }
    PlanBestand->setEnabled(!bezig);
    // Controleer is off during a run and also in a dry run.
    Controleer->setEnabled(!bezig && !Proef->isChecked());
}

// Every check comes before any state changes: each refusal goes through weiger, which shows the
// reason and returns false, leaving the last run's table and report as they were.
bool TVlootVenster::Start() {
    if (Bezig()) return false;
    ZetMelding({});
    cli::VlootPlan plan;
    cli::VlootRun run;
    std::string fout;
    const auto weiger = [this](const std::string& tekst) {
        ZetMelding(Tekst(tekst));
        return false;
    };
    // starten is true here, so the editor first takes an edit still open, or refuses through
    // geweigerd.
    if (!LeesPlan(plan, run, fout, true)) return weiger(fout);
    const std::vector<std::string> poorten = Poorten->Gekozen();
    if (poorten.empty()) return weiger(tr("kies de poorten van de radio's").toStdString());
    // More ports than cli::VlootUitvoering::kMaxPoorten are refused with both counts in the
    // message.
    if (poorten.size() > cli::VlootUitvoering::kMaxPoorten) {
        return weiger(vertaling::Vul(
            vertaling::Vertaal("VlootVenster", "%1 poorten gekozen; hoogstens %2"),
            {std::to_string(poorten.size()), std::to_string(cli::VlootUitvoering::kMaxPoorten)}));
    }
    // Two names of one device would have two engines fight over it.
    std::vector<std::string> apparaten;
    // E.g. COM3 and a link to the same device both resolve to one path: the second name is
    // refused. Names that do not resolve are not compared.
    for (const std::string& p : poorten) {
        const std::optional<std::string> a = cli::VlootRadio::EchtApparaat(p);
        if (a && std::find(apparaten.begin(), apparaten.end(), *a) != apparaten.end()) {
            return weiger(vertaling::Vul(
                vertaling::Vertaal("VlootVenster", "%1 is een poort die al gekozen is (%2)"),
                {p, *a}));
        }
        if (a) apparaten.push_back(*a);
    }
    const std::string radiosPad = RadiosBestand->text().trimmed().toStdString();
    if (!radiosPad.empty()) {
        std::string tekst;
        if (!eeprom::LeesTekstBestand(radiosPad, tekst, fout)) return weiger(fout);
        // A failed parse quotes the file's path before the reason.
        plan.radios = cli::RadioTabel::Lees(tekst, &cli::VlootPoort, fout);
        if (!plan.radios) return weiger("'" + radiosPad + "' " + fout);
        // run.sleutel stays empty without radios.csv; RunKlaar compares it to cli::kPoortSleutel.
        run.sleutel = plan.radios->SleutelNaam();
    }
    // Only checked rows are kept, in the list's order.
    for (int i = 0; i < Behoud->count(); ++i) {
        if (Behoud->item(i)->checkState() != Qt::Checked) continue;
        plan.behoud.push_back(eeprom::ZoekInstelling(Behoud->item(i)->text().toStdString()));
    }
    plan.paswoord = TOverdracht::PaswoordBytes(eeprom::kStandaardPaswoord);
    plan.proef = Proef->isChecked();
    plan.controleer = Controleer->isChecked();
    run.proef = plan.proef;
    // Each run gets a fresh id, without braces.
    run.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();

    // Every check is done: from here on radios are read and programmed.
    run_ = run;
    // The last run (its report kept until now) goes before the next is made.
    uitvoering_.reset();
    // The old run is destroyed first, so its radios have ended before the new one takes the ports;
    // the plan is moved in and each run gets a fresh recorder.
    uitvoering_ = std::make_unique<cli::VlootUitvoering>(
        std::move(plan), run, poorten, cli::VlootUitvoering::Context{"korvain9", {}},
        maakNaOverdracht_());
    // Both signals are connected before Start, so no record or ending is missed.
    connect(uitvoering_.get(), &cli::VlootUitvoering::Vastgelegd, this,
            &TVlootVenster::RijVastgelegd);
    connect(uitvoering_.get(), &cli::VlootUitvoering::Klaar, this, &TVlootVenster::RunKlaar);
    radios_.clear();
    // One empty list per port, indexed by row in RijVastgelegd, ZetKnoppen and ToonLogboekRij.
    rijen_.assign(poorten.size(), {});
    Samenvatting->clear();
    Samenvatting->hide();
    // Clearing to zero rows first drops the last run's items and progress bars before the new rows
    // are made.
    Radios->setRowCount(0);
    Radios->setRowCount(static_cast<int>(poorten.size()));
    for (std::size_t i = 0; i < poorten.size(); ++i) {
        const int rij = static_cast<int>(i);
        Radios->setItem(rij, KolomPoort, new QTableWidgetItem(Tekst(poorten[i])));
        // Empty items so Teken, RijVastgelegd and RunKlaar can set text without checking for null.
        for (const int k : {KolomStap, KolomSleutel, KolomUitkomst, KolomTijd}) {
            Radios->setItem(rij, k, new QTableWidgetItem);
        }
        auto* meter = new QProgressBar(Radios);
        meter->setRange(0, 100);
        meter->setValue(0);
        meter->setAccessibleName(tr("Voortgang van %1").arg(Tekst(poorten[i])));
        Radios->setCellWidget(rij, KolomVoortgang, meter);
    }
    // The port choice is fixed until RunKlaar unfixes it; the ports' states keep updating.
    Poorten->ZetVast(true);
    begin_ = std::chrono::steady_clock::now();
    uitvoering_->Start();
    ZetKnoppen();
    teken_->start();
    // Draws once at once so the rows show a step before the first tick.
    Teken();
    return true;
}

// Rows without a uuid are not kept; `radio` indexes both rijen_ and the table row.
void TVlootVenster::RijVastgelegd(std::size_t radio, const logboek::TVastlegging& v) {
    if (!v.rij.uuid.empty()) rijen_[radio].push_back(v.rij);
    // The radio as soon as it is read: its call code, until the run's end gives the key of
    // radios.csv.
    QTableWidgetItem* item = Radios->item(static_cast<int>(radio), KolomSleutel);
    // Only an empty cell takes the call code, so the first one read stays until RunKlaar.
    if (item->text().isEmpty() && !v.rij.oproepcode.empty()) {
        item->setText(Tekst(v.rij.oproepcode));
    }
    emit Vastgelegd();
}

void TVlootVenster::Stop() {
    if (uitvoering_) uitvoering_->Stop();
}

// Running rows show the time since begin_; finished rows keep what RunKlaar wrote.
void TVlootVenster::Teken() {
    if (!uitvoering_) return;
    const double seconden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin_).count();
    const std::vector<const cli::VlootDraad*> draden = uitvoering_->Draden();
    for (std::size_t i = 0; i < draden.size(); ++i) {
        const int rij = static_cast<int>(i);
        const cli::VlootStand& s = draden[i]->Stand();
        // The step is an atomic integer written by the radio's thread and read here without a
        // lock.
        const auto stap = static_cast<cli::VlootStap>(s.stap.load());
        Radios->item(rij, KolomStap)->setText(StapNaam(stap));
        if (stap != cli::VlootStap::Klaar) {
            Radios->item(rij, KolomTijd)->setText(QString::fromStdString(cli::VlootTijd(seconden)));
        }
        auto* meter = qobject_cast<QProgressBar*>(Radios->cellWidget(rij, KolomVoortgang));
        const int totaal = s.totaal.load();
        if (meter && totaal > 0) {
            // E.g. 3072 of 8192 done gives 100 * 3072 / 8192 = 37 by integer division; the 64-bit
            // product avoids int overflow.
            meter->setValue(static_cast<int>(100LL * s.gedaan.load() / totaal));
        } else if (meter && stap != cli::VlootStap::Klaar) {
            meter->setValue(0);
        }
    }
}

void TVlootVenster::RunKlaar() {
    // Stops the timer, then draws once more so the last step and progress are shown before the
    // results.
    teken_->stop();
    Teken();
    radios_ = uitvoering_->Resultaten();
    for (std::size_t i = 0; i < radios_.size(); ++i) {
        const cli::VlootResultaat& r = radios_[i];
        const int rij = static_cast<int>(i);
        // Keyed on the port, the key says nothing the port does not: the call code read stays.
        const bool sleutel = !r.sleutel.empty() && run_.sleutel != cli::kPoortSleutel;
        QTableWidgetItem* radio = Radios->item(rij, KolomSleutel);
        if (sleutel) radio->setText(Tekst(r.sleutel));
        // A row with neither key nor call code shows "-".
        if (radio->text().isEmpty()) radio->setText(QStringLiteral("-"));
        Radios->item(rij, KolomUitkomst)->setText(Tekst(r.tekst));
        Radios->item(rij, KolomUitkomst)->setToolTip(Tekst(r.tekst));
        Radios->item(rij, KolomTijd)->setText(QString::fromStdString(cli::VlootTijd(r.seconden)));
        if (auto* meter = qobject_cast<QProgressBar*>(Radios->cellWidget(rij, KolomVoortgang))) {
            // Only the three outcomes that finished fill the meter; a stopped or failed radio
            // keeps its last progress.
            const bool af = r.uitkomst == cli::VlootUitkomst::Gecontroleerd ||
                            r.uitkomst == cli::VlootUitkomst::Geprogrammeerd ||
                            r.uitkomst == cli::VlootUitkomst::Proef;
            if (af) meter->setValue(100);
        }
    }
    std::string waarschuwingen;
    for (const cli::VlootResultaat& r : radios_) {
        // The warnings of all radios, one per line, go into Melding; none hides it.
        for (const std::string& w : r.waarschuwingen) waarschuwingen += w + "\n";
    }
    ZetMelding(Tekst(std::string(eeprom::Trim(waarschuwingen))));
    Samenvatting->setText(Tekst(std::string(eeprom::Trim(cli::VlootSamenvatting(radios_)))));
    Samenvatting->show();
    Poorten->ZetVast(false);
    ZetKnoppen();
    emit Klaar();
    if (naStoppen_) {
        // The callback is moved out and cleared before it runs, so a callback that closes the
        // window again cannot run it twice.
        const auto daarna = std::move(naStoppen_);
        naStoppen_ = nullptr;
        daarna();
    }
}

std::string TVlootVenster::RapportJson() const {
    // The same exit code as the saved report, with 0 as its second argument; empty results before
    // the first finished run.
    return cli::VlootJson(run_, radios_, cli::VlootAfsluitcode(radios_, 0));
}

void TVlootVenster::SlaRapportOp() {
    if (radios_.empty() || Bezig()) return;
    const QString pad = berichten::VraagBestand(
        this, {tr("Rapport opslaan"), QStringLiteral("vloot.json"),
               tr("JSON-bestanden (*.json);;CSV-bestanden (*.csv)"), QStringLiteral("json"), true});
    if (pad.isEmpty()) return;
    // E.g. "vloot.CSV" is written as CSV; any other ending as JSON.
    const bool csv = pad.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    const int code = cli::VlootAfsluitcode(radios_, 0);
    const std::string tekst =
        csv ? cli::VlootCsv(run_, radios_, code) : cli::VlootJson(run_, radios_, code);
    // Whatever SchrijfUitvoer writes to its stream is dropped; only its failure reaches the user.
    std::ostringstream niets;
    std::string fout;
    if (!cli::SchrijfUitvoer(pad.toStdString(), tekst, niets, fout)) {
        berichten::ToonFout(this, Tekst(fout));
    }
}

void TVlootVenster::ToonLogboekRij(int rij) {
    // A row out of range or without a recorded transfer opens nothing.
    if (rij < 0 || static_cast<std::size_t>(rij) >= rijen_.size()) return;
    const std::vector<logboek::TLogboekRij>& rijen = rijen_[static_cast<std::size_t>(rij)];
    if (rijen.empty()) return;
    auto* venster = new TLogboekRijVenster(rijen.back(), this);
    // The ledger window deletes itself on close; its backup signals are passed on as this window's
    // own.
    venster->setAttribute(Qt::WA_DeleteOnClose);
    connect(venster, &TLogboekRijVenster::OpenReservekopie, this, &TVlootVenster::OpenReservekopie);
    connect(venster, &TLogboekRijVenster::VergelijkReservekopie, this,
            &TVlootVenster::VergelijkReservekopie);
    venster->show();
}

bool TVlootVenster::MagAfsluiten(std::function<void()> daarna) {
    // Returns false whenever a run goes on; the answer comes later through the callback.
    if (!Bezig()) return true;
    // Asked once: a second close while the question waits adds nothing.
    if (vraagt_) return false;
    vraagt_ = true;
    berichten::Vraag(this,
                     tr("Er worden nog radio's geprogrammeerd. Stoppen? Elke radio wordt netjes "
                        "afgesloten; het venster zegt daarna hoe elke radio ervoor staat."),
                     berichten::kWaarschuwing, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                     [this, daarna = std::move(daarna)](QMessageBox::StandardButton knop) {
                         vraagt_ = false;
                         // No leaves the run going and does nothing.
                         if (knop != QMessageBox::Yes) return;
                         // The run may have ended while the question waited; then `daarna` runs at
                         // once, otherwise RunKlaar runs it after every radio has ended.
                         if (!Bezig()) {
                             daarna();
                             return;
                         }
                         naStoppen_ = daarna;
                         Stop();
                     });
    return false;
}

void TVlootVenster::closeEvent(QCloseEvent* event) {
    // The deferred action is close(), which comes back here once the run has ended and then
    // passes, since Bezig is false.
    if (!MagAfsluiten([this] { close(); })) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
