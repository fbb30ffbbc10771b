/*
 * Browses the ledger: filters at the top, a table backed by TLogboekModel, and buttons at the
 * bottom. kies_ is asked every time the window is shown or brought forward which ledger applies,
 * and keuze_ keeps the answer. Zoek builds a search from the filters and hands it to the model
 * together with the chosen address. Text filters search 250 ms after typing pauses, through a
 * single-shot timer, or at once on Enter; the check box searches at once. Details opens a row
 * window whose signals are passed on. Exporteer writes every matching row as CSV, and Verzend
 * sends waiting local rows to the shared ledger and refreshes.
 */
#include "LogboekVenster.h"

#include <utility>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "Berichten.h"
#include "ImageFile.h"
#include "Logboek.h"
#include "LogboekLezen.h"
#include "LogboekModel.h"
#include "LogboekRijVenster.h"
#include "LogboekSchrijver.h"
#include "LogboekTekst.h"
#include "LogboekZoeken.h"
#include "Toegankelijkheid.h"

namespace {

// Typing in a filter searches once the typing pauses, not at every key.
constexpr int kFilterWachtMs = 250;

// The text for one, or the text for more, with the number in it as %1.
QString Meervoud(std::int64_t n, const QString& een, const QString& meer) {
    // For example, n = 1 picks een and n = 3 picks meer, and %1 becomes the number.
    return (n == 1 ? een : meer).arg(n);
}

}  // namespace

TLogboekVenster::TLogboekVenster(QWidget* parent, std::function<logboek::TLogboekKeuze()> kies)
    : QDialog(parent), kies_(std::move(kies)) {
    setWindowTitle(tr("Logboek"));
    Bron = new QLabel(this);
    Bron->setWordWrap(true);
    Bron->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Radio = new QLineEdit(this);
    Radio->setPlaceholderText(tr("fabriekscode, oproepcode, ident of versie"));
    Poort = new QLineEdit(this);
    Poort->setPlaceholderText(tr("1, COM2 of /dev/ttyUSB0"));
    Van = new QLineEdit(this);
    Tot = new QLineEdit(this);
    for (QLineEdit* e : {Van, Tot}) e->setPlaceholderText(tr("JJJJ-MM-DD"));
    AlleenMislukt = new QCheckBox(tr("Alleen &mislukt"), this);
    Radio->setAccessibleName(tr("Zoek op radio"));
    Poort->setAccessibleName(tr("Zoek op poort"));
    Van->setAccessibleName(tr("Vanaf datum"));
    Tot->setAccessibleName(tr("Tot en met datum"));

    auto* filters = new QGridLayout;
    // Each label sits in an even grid column with its field to the right of it; the check box
    // takes column 4 of the first row.
    const struct {
        const char* tekst;
        QLineEdit* veld;
        int rij, kolom;
    } velden[] = {{QT_TRANSLATE_NOOP("TLogboekVenster", "&Radio:"), Radio, 0, 0},
                  {QT_TRANSLATE_NOOP("TLogboekVenster", "&Poort:"), Poort, 0, 2},
                  {QT_TRANSLATE_NOOP("TLogboekVenster", "Va&n:"), Van, 1, 0},
                  {QT_TRANSLATE_NOOP("TLogboekVenster", "&Tot en met:"), Tot, 1, 2}};
    for (const auto& v : velden) {
        auto* label = new QLabel(tr(v.tekst), this);
        label->setBuddy(v.veld);
        filters->addWidget(label, v.rij, v.kolom);
        filters->addWidget(v.veld, v.rij, v.kolom + 1);
    }
    filters->addWidget(AlleenMislukt, 0, 4);

    Melding = new QLabel(this);
    Melding->setWordWrap(true);
    Melding->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hidden until ZetMelding gives it a text.
    Melding->hide();

    Model = new TLogboekModel(this);
    Tabel = new QTableView(this);
    Tabel->setModel(Model);
    Tabel->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabel->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabel->verticalHeader()->hide();
    Tabel->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    Tabel->horizontalHeader()->setStretchLastSection(true);
    Tabel->setWordWrap(false);
    Tabel->setAccessibleName(tr("Overdrachten, nieuwste eerst"));
    // Rows are chosen with the arrows: Tab leaves the table for the buttons below it.
    Tabel->setTabKeyNavigation(false);
    // Activating a row opens its details, the same as the Details button does.
    connect(Tabel, &QTableView::activated, this,
            [this](const QModelIndex& index) { ToonDetails(index.row()); });

    Details = new QPushButton(tr("&Details..."), this);
    Exporteren = new QPushButton(tr("&Exporteren..."), this);
    Verzenden = new QPushButton(tr("Nu &verzenden"), this);
    Sluiten = new QPushButton(tr("&Sluiten"), this);
    // With no default button, Enter in a filter runs only its own search.
    for (QPushButton* k : {Details, Exporteren, Verzenden, Sluiten}) k->setAutoDefault(false);
    connect(Details, &QPushButton::clicked, this,
            [this] { ToonDetails(Tabel->currentIndex().row()); });
    connect(Exporteren, &QPushButton::clicked, this, &TLogboekVenster::Exporteer);
    connect(Verzenden, &QPushButton::clicked, this, &TLogboekVenster::Verzend);
    connect(Sluiten, &QPushButton::clicked, this, &QDialog::close);

    filterWacht_ = new QTimer(this);
    filterWacht_->setSingleShot(true);
    filterWacht_->setInterval(kFilterWachtMs);
    connect(filterWacht_, &QTimer::timeout, this, &TLogboekVenster::Zoek);
    for (QLineEdit* e : {Radio, Poort, Van, Tot}) {
        // Each user edit restarts the timer, so the search runs 250 ms after the last key. Text
        // set by code emits no textEdited and starts nothing.
        connect(e, &QLineEdit::textEdited, filterWacht_, qOverload<>(&QTimer::start));
        // Enter searches at once; Zoek stops the timer first, so a pending timeout does not search
        // a second time.
        connect(e, &QLineEdit::returnPressed, this, &TLogboekVenster::Zoek);
    }
    connect(AlleenMislukt, &QCheckBox::toggled, this, &TLogboekVenster::Zoek);

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Details);
    knoppen->addWidget(Exporteren);
    knoppen->addWidget(Verzenden);
    knoppen->addStretch();
    knoppen->addWidget(Sluiten);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Bron);
    layout->addLayout(filters);
    layout->addWidget(Melding);
    layout->addWidget(Tabel, 1);
    layout->addLayout(knoppen);
    resize(900, 560);

    // The members' names as object names, so that a window inspector or a test finds them.
    const std::pair<QWidget*, const char*> namen[] = {{Radio, "Radio"},
                                                      {Poort, "Poort"},
                                                      {Van, "Van"},
                                                      {Tot, "Tot"},
                                                      {AlleenMislukt, "AlleenMislukt"},
                                                      {Tabel, "Tabel"},
                                                      {Details, "Details"},
                                                      {Exporteren, "Exporteren"},
                                                      {Verzenden, "Verzenden"},
                                                      {Sluiten, "Sluiten"}};
    for (const auto& [w, naam] : namen) w->setObjectName(QString::fromLatin1(naam));
    // Tab reads the filters as they are laid out: the first row, then the second.
    toegankelijkheid::ZetTabVolgorde(
        {Radio, Poort, AlleenMislukt, Van, Tot, Tabel, Details, Exporteren, Verzenden, Sluiten});
}

TLogboekVenster::~TLogboekVenster() = default;

void TLogboekVenster::Toon() {
    // showEvent does not fire for a window that is already visible, so here the choice is asked
    // again and the search rerun with the filters as they stand.
    if (isVisible()) {
        // Already open: what the ledger holds now, the search kept.
        keuze_ = kies_();
        Zoek();
    }
    // For a hidden window, show triggers showEvent, which does the same.
    show();
    raise();
    activateWindow();
}

void TLogboekVenster::showEvent(QShowEvent* event) {
    // However it opens, the window shows the ledger as it is now, from the machine's choice as
    // it is now (a ledger named meanwhile).
    keuze_ = kies_();
    Zoek();
    QDialog::showEvent(event);
}

void TLogboekVenster::Vernieuw() {
    // A hidden window skips the refresh; the next show searches anew.
    if (!isVisible()) return;
    ToonBron();
    // Keeps the search and the number of rows shown, and turns a failure into the message line.
    if (!Model->Vernieuw()) ZetMelding(QString::fromStdString(Model->Fout()));
}

void TLogboekVenster::ToonBron() {
    const QString plaats = QString::fromStdString(logboek::LogboekPlaats(keuze_));
    QString tekst = keuze_.gedeeldGenoemd ? tr("Logboek: %1 (gedeeld)").arg(plaats)
                                          : tr("Logboek: %1 (lokaal)").arg(plaats);
    // Sending is offered only when a shared ledger is named.
    Verzenden->setEnabled(keuze_.gedeeldGenoemd);
    if (keuze_.gedeeldGenoemd) {
        logboek::TLogboek lokaal(keuze_.lokaal, false);
        // A local ledger that cannot be opened counts as having no waiting rows, and so does a
        // count that comes back empty; neither adds to the text.
        const auto n = lokaal.Open() ? lokaal.AantalWachtend() : std::optional<std::int64_t>(0);
        if (n && *n > 0) {
            tekst += Meervoud(*n, tr("; %1 overdracht wacht in het lokale logboek op verzending"),
                              tr("; %1 overdrachten wachten in het lokale logboek op verzending"));
        }
    }
    Bron->setText(tekst);
}

void TLogboekVenster::Zoek() {
    // Stops a pending timed search, since this call already covers it.
    filterWacht_->stop();
    ToonBron();
    // The old message is cleared first; each outcome below sets its own.
    ZetMelding(QString());
    logboek::TZoekOpdracht z;
    z.radio = Radio->text().trimmed().toStdString();
    if (const QString p = Poort->text().trimmed(); !p.isEmpty()) {
        z.poorten = logboek::ZoekPoorten(p.toStdString());
    }
    // Van gives the start bound and Tot the end bound. The flag tells UtcGrens which end the date
    // is for, and an empty field adds no bound.
    for (const auto& [veld, tot] : {std::pair{Van, false}, std::pair{Tot, true}}) {
        const QString datum = veld->text().trimmed();
        if (datum.isEmpty()) continue;
        const std::optional<std::string> grens = logboek::UtcGrens(datum.toStdString(), tot);
        // A bad date stops before the model is asked, so the table keeps its previous rows.
        if (!grens) {
            ZetMelding(tr("'%1' is geen datum: JJJJ-MM-DD, eventueel met UU:MM of UU:MM:SS "
                          "erachter.")
                           .arg(datum));
            return;
        }
        (tot ? z.tot : z.sinds) = *grens;
    }
    z.mislukt = AlleenMislukt->isChecked();

    // The shared address is used when there is one. The local ledger is used only when no shared
    // ledger is named, so a named shared ledger without an address leaves adres empty.
    std::optional<logboek::TLogboekAdres> adres = keuze_.gedeeld;
    if (!adres && !keuze_.gedeeldGenoemd) adres = keuze_.lokaal;
    if (!adres) {
        // The model is given an empty address, its result is not checked, and the message gives
        // keuze_.fout as the cause.
        Model->Zoek(logboek::TLogboekAdres(), z);
        ZetMelding(tr("Het gedeelde logboek kan niet gebruikt worden: %1")
                       .arg(QString::fromStdString(keuze_.fout)));
        return;
    }
    // A failed search shows its cause; a successful one with no rows says that none were found.
    if (!Model->Zoek(*adres, z)) {
        ZetMelding(QString::fromStdString(Model->Fout()));
    } else if (Model->rowCount() == 0) {
        ZetMelding(tr("Geen overdrachten gevonden."));
    }
    // The first row is selected, so Details acts at once.
    if (Model->rowCount() > 0) {
        Tabel->resizeColumnsToContents();
        Tabel->selectRow(0);
    }
}

void TLogboekVenster::ZetMelding(const QString& tekst) {
    Melding->setText(tekst);
    Melding->setVisible(!tekst.isEmpty());
}

void TLogboekVenster::ToonDetails(int rij) {
    const logboek::TLogboekRij* r = Model->Rij(rij);
    if (r == nullptr) return;
    // No pointer is kept: the row window deletes itself on close, and its two signals are passed
    // on as this window's own.
    auto* venster = new TLogboekRijVenster(*r, this);
    connect(venster, &TLogboekRijVenster::OpenReservekopie, this,
            &TLogboekVenster::OpenReservekopie);
    connect(venster, &TLogboekRijVenster::VergelijkReservekopie, this,
            &TLogboekVenster::VergelijkReservekopie);
    venster->show();
}

void TLogboekVenster::Exporteer() {
    const QString pad =
        berichten::VraagBestand(this, {tr("Exporteren"), QStringLiteral("logboek.csv"),
                                       tr("CSV-bestanden (*.csv)"), QStringLiteral("csv"), true});
    // An empty path means the user cancelled.
    if (pad.isEmpty()) return;
    // Rereads every matching row, not only the ones fetched into the table.
    const auto rijen = Model->AlleRijen();
    if (!rijen) {
        berichten::ToonFout(this, QString::fromStdString(Model->Fout()));
        return;
    }
    const std::string tekst = logboek::LogboekCsv(*rijen);
    const eeprom::FileResult r =
        eeprom::SchrijfBestandVeilig(pad.toStdString(), tekst.data(), tekst.size());
    if (!r.ok) {
        berichten::ToonFout(this, QString::fromStdString(r.error));
        return;
    }
    // For example, 1 row gives the singular text; the row count fills %1 and the path fills %2.
    ZetMelding(Meervoud(static_cast<std::int64_t>(rijen->size()),
                        tr("%1 overdracht geschreven naar %2."),
                        tr("%1 overdrachten geschreven naar %2."))
                   .arg(pad));
}

void TLogboekVenster::Verzend() {
    // The returned counts and error text are turned into one message.
    const logboek::TSynchronisatie s = logboek::TLogboekSchrijver(keuze_).Synchroniseer();
    QString tekst = Meervoud(s.verzonden, tr("%1 overdracht verzonden naar %2"),
                             tr("%1 overdrachten verzonden naar %2"))
                        .arg(QString::fromStdString(logboek::LogboekPlaats(keuze_)));
    // Rows still waiting are added only when there are some, and an error text is appended after a
    // colon.
    if (s.wachtend > 0) tekst += Meervoud(s.wachtend, tr("; %1 wacht nog"), tr("; %1 wachten nog"));
    if (!s.fout.empty()) tekst += QStringLiteral(": ") + QString::fromStdString(s.fout);
    ZetMelding(tekst + QLatin1Char('.'));
    // The source line is refreshed because its waiting count has changed, and the table is
    // refreshed because rows may have arrived.
    ToonBron();
    Model->Vernieuw();
}
