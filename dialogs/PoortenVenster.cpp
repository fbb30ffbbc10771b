#include "PoortenVenster.h"

#include <algorithm>
#include <memory>

#include <QClipboard>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "DokterTekst.h"
#include "HexEdit.h"
#include "PoortInventaris.h"
#include "SettingsMap.h"
#include "Toegankelijkheid.h"
#include "ToonbareTekst.h"
#include "VaSerialDevice.h"
#include "VeldOpslag.h"
#include "Vertaling.h"

namespace {

// How often the list looks at the machine again while the window shows: an adapter plugged in
// or out shows within a second.
constexpr int kBewakingMs = 1000;
constexpr int kPaswoordLengte = 8;
// Where the user gives the password a radio is tried with, as the radio check's advice names
// it.
const std::string kPaswoordVeld = "Systeempaswoord";

// A name from outside (a path, an adapter's texts), shown and never obeyed.
QString Zichtbaar(const std::string& tekst) {
    return QString::fromStdString(eeprom::ZichtbareTekst(tekst));
}

// The adapter as a technician recognises it: maker, product, serial number; else what kind of
// port it is.
std::string AdapterTekst(const poorten::TPoortInfo& p) {
    if (!p.id.usb) return p.SoortTekst();
    std::string s = p.id.fabrikant;
    if (!p.id.productNaam.empty()) s += (s.empty() ? "" : " ") + p.id.productNaam;
    if (s.empty()) {
        s = vertaling::Vul(vertaling::Vertaal("PoortenVenster", "USB-adapter %1"),
                           {p.id.VendorProduct()});
    }
    if (!p.id.serienummer.empty()) {
        s = vertaling::Vul(vertaling::Vertaal("PoortenVenster", "%1 · serienr. %2"),
                           {s, p.id.serienummer});
    }
    return s;
}

// A line of the window that shows only while it has text.
void ZetRegel(QLabel* regel, const QString& tekst) {
    regel->setText(tekst);
    regel->setVisible(!tekst.isEmpty());
}

QLabel* TekstLabel(const QString& tekst, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Findings quote names from outside: plain text, never markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(tekst);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

std::string TPoortenVenster::TPoortKeuze::Argument() const {
    return com > 0 ? std::to_string(com) : pad;
}

TPoortenVenster::TPoortenVenster(QWidget* parent, std::function<QString()> paswoord,
                                 poorten::TSysteemWortel wortel, std::string poortenMap)
    : QDialog(parent),
      paswoord_(std::move(paswoord)),
      wortel_(std::move(wortel)),
      poortenMap_(poortenMap.empty() ? VaPortsDir() : std::move(poortenMap)) {
    setWindowTitle(tr("Poorten en diagnose"));
    Kop = new QLabel(this);
    Kop->setTextFormat(Qt::PlainText);
    Kop->setWordWrap(true);
    Kop->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Lijst = new QTreeWidget(this);
    Lijst->setColumnCount(AantalKolommen);
    Lijst->setHeaderLabels({tr("Poort"), tr("Apparaat"), tr("Adapter"), tr("Staat")});
    Lijst->setRootIsDecorated(false);
    Lijst->setUniformRowHeights(true);
    Lijst->setSelectionMode(QAbstractItemView::SingleSelection);
    Lijst->setAllColumnsShowFocus(true);
    Lijst->setAccessibleName(tr("Seriële poorten"));
    connect(Lijst, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item) return;
        const auto i = item->data(KolomPoort, Qt::UserRole).toULongLong();
        if (i >= lijstRijen_.size()) return;
        ZetRegel(Status, {});
        Onderzoek();
    });

    Titel = new QLabel(this);
    Titel->setTextFormat(Qt::PlainText);
    QFont vet = Titel->font();
    vet.setBold(true);
    Titel->setFont(vet);

    vlak_ = new QScrollArea(this);
    vlak_->setWidgetResizable(true);
    vlak_->setFrameShape(QFrame::NoFrame);

    Samenvatting = new QLabel(this);
    Samenvatting->setTextFormat(Qt::PlainText);
    Status = new QLabel(this);
    Status->setTextFormat(Qt::PlainText);
    Status->setWordWrap(true);
    // These lines show only while they have something to say: an empty line would be
    // squeezed below a line's height by the layout.
    for (QLabel* regel : {Titel, Samenvatting, Status}) regel->hide();

    auto* paswoordLabel = new QLabel(tr("Systeem&paswoord:"), this);
    Paswoord = new THexEdit(QStringLiteral("0123456789ABCDEFabcdef"), true, kPaswoordLengte, this);
    Paswoord->setMaximumWidth(Paswoord->fontMetrics().horizontalAdvance(QStringLiteral("D")) *
                              (kPaswoordLengte + 4));
    paswoordLabel->setBuddy(Paswoord);
    RadioTesten = new QPushButton(tr("Radio &testen"), this);
    Vernieuwen = new QPushButton(tr("&Vernieuwen"), this);
    Sluiten = new QPushButton(tr("&Sluiten"), this);
    for (QPushButton* k : {RadioTesten, Vernieuwen, Sluiten}) k->setAutoDefault(false);
    connect(RadioTesten, &QPushButton::clicked, this, &TPoortenVenster::TestRadio);
    connect(Vernieuwen, &QPushButton::clicked, this, [this] { Lees(true); });
    connect(Sluiten, &QPushButton::clicked, this, &QDialog::close);

    Bewaking = new QTimer(this);
    Bewaking->setInterval(kBewakingMs);
    connect(Bewaking, &QTimer::timeout, this, &TPoortenVenster::Vernieuw);

    engine_ = new TOverdracht(this);
    connect(engine_, &TOverdracht::BevestigingOntvangen, this, [this] {
        // The radio answered: that is all a test asks, the read ends here.
        bevestigdNa_ = static_cast<int>(klok_.elapsed());
        engine_->Annuleer();
    });
    connect(engine_, &TOverdracht::Klaar, this, &TPoortenVenster::RadioKlaar);

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(paswoordLabel);
    knoppen->addWidget(Paswoord);
    knoppen->addWidget(RadioTesten);
    knoppen->addWidget(Vernieuwen);
    knoppen->addStretch();
    knoppen->addWidget(Sluiten);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Kop);
    layout->addWidget(Lijst, 1);
    layout->addWidget(Titel);
    layout->addWidget(vlak_, 3);
    layout->addWidget(Samenvatting);
    layout->addWidget(Status);
    layout->addLayout(knoppen);
    resize(860, 600);

    Lijst->setObjectName(QStringLiteral("Lijst"));
    // The findings scroll with the keyboard when they do not fit: a stop of Tab, with a name.
    vlak_->setObjectName(QStringLiteral("Bevindingen"));
    vlak_->setAccessibleName(tr("Bevindingen van de gekozen poort"));
    Paswoord->setObjectName(QStringLiteral("Paswoord"));
    RadioTesten->setObjectName(QStringLiteral("RadioTesten"));
    Vernieuwen->setObjectName(QStringLiteral("Vernieuwen"));
    Sluiten->setObjectName(QStringLiteral("Sluiten"));
    toegankelijkheid::NoemNaarLabels(this);
}

TPoortenVenster::~TPoortenVenster() {
    StopTest();
    engine_->Stop();
    if (lezer_) {
        lezer_->wait();
        delete lezer_;
    }
}

void TPoortenVenster::StopTest() {
    if (!getest_) return;
    // Nobody is left to read its result; the radio still gets the closing bytes of the read.
    getest_.reset();
    engine_->Annuleer();
    RadioTesten->setEnabled(true);
    ZetRegel(Status, {});
}

void TPoortenVenster::Toon() {
    Paswoord->SetText(paswoord_ ? paswoord_() : QString::fromLatin1(eeprom::kStandaardPaswoord));
    if (isVisible()) Lees(true);
    show();
    raise();
    activateWindow();
}

void TPoortenVenster::ToonPoort(int n) {
    Toon();
    for (int i = 0; i < Lijst->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = Lijst->topLevelItem(i);
        const auto r = item->data(KolomPoort, Qt::UserRole).toULongLong();
        if (r < lijstRijen_.size() && lijstRijen_[r].keuze.com == n) {
            Lijst->setCurrentItem(item);
            return;
        }
    }
}

void TPoortenVenster::showEvent(QShowEvent* event) {
    // However it opens, it shows the machine as it is now.
    Lees(true);
    Bewaking->start();
    QDialog::showEvent(event);
}

void TPoortenVenster::hideEvent(QHideEvent* event) {
    Bewaking->stop();
    StopTest();
    QDialog::hideEvent(event);
}

std::optional<TPoortenVenster::TPoortKeuze> TPoortenVenster::Gekozen() const {
    const QTreeWidgetItem* item = Lijst->currentItem();
    if (!item) return std::nullopt;
    const auto i = item->data(KolomPoort, Qt::UserRole).toULongLong();
    if (i >= lijstRijen_.size()) return std::nullopt;
    return lijstRijen_[i].keuze;
}

TPoortenVenster::TStand TPoortenVenster::LeesStand(const poorten::TSysteemWortel& wortel,
                                                   const std::string& poortenMap) {
    const poorten::TInventaris inv = poorten::LeesInventaris(wortel, poortenMap);
    TStand stand;
    // Every COM number the program offers has its row, also one that leads nowhere: that is
    // what a technician asks about.
    for (int n = poorten::kEerstePoort; n <= poorten::kLaatstePoort; ++n) {
        TRij r{{n, {}}, {QStringLiteral("COM%1").arg(n), {}, {}, tr("ontbreekt")}};
        if (const poorten::TPoortInfo* p = inv.Com(n)) {
            r.teksten = QStringList{r.teksten[KolomPoort], Zichtbaar(p->id.apparaat),
                                    Zichtbaar(AdapterTekst(*p)), Zichtbaar(p->StaatTekst())};
        }
        stand.rijen.push_back(std::move(r));
    }
    for (const poorten::TPoortInfo& p : inv.poorten) {
        if (!p.com.empty()) continue;
        stand.rijen.push_back({{0, p.id.apparaat},
                               {tr("geen COM-nummer"), Zichtbaar(p.id.apparaat),
                                Zichtbaar(AdapterTekst(p)), Zichtbaar(p.StaatTekst())}});
    }
    stand.kop = tr("Poortenmap: %1").arg(Zichtbaar(inv.poortenMap));
    if (!inv.houdersVolledig) {
        stand.kop += QLatin1Char('\n') +
                     tr("De programma's van andere gebruikers zijn niet te zien; wie een poort "
                        "daar open heeft, blijkt alleen uit een slot.");
    }
    return stand;
}

void TPoortenVenster::Vernieuw() {
    if (lezer_) return;  // the last look is still under way
    auto stand = std::make_shared<TStand>();
    lezer_ = QThread::create(
        [stand, wortel = wortel_, map = poortenMap_] { *stand = LeesStand(wortel, map); });
    connect(lezer_, &QThread::finished, this, [this, stand] {
        lezer_->deleteLater();
        lezer_ = nullptr;
        if (isVisible()) ToonStand(std::move(*stand), false);
    });
    lezer_->start();
}

void TPoortenVenster::Lees(bool dwingend) {
    ToonStand(LeesStand(wortel_, poortenMap_), dwingend);
}

void TPoortenVenster::ToonStand(TStand stand, bool dwingend) {
    if (Kop->text() != stand.kop) Kop->setText(stand.kop);
    std::vector<TRij>& rijen = stand.rijen;
    const bool zelfde = std::equal(
        rijen.begin(), rijen.end(), lijstRijen_.begin(), lijstRijen_.end(),
        [](const TRij& a, const TRij& b) { return a.keuze == b.keuze && a.teksten == b.teksten; });
    if (zelfde && !dwingend) return;
    // What the radio said holds for the ports as they were.
    if (!zelfde) radio_.clear();
    VulLijst(rijen, Gekozen());
    lijstRijen_ = std::move(rijen);
    Onderzoek();
}

void TPoortenVenster::VulLijst(const std::vector<TRij>& rijen,
                               const std::optional<TPoortKeuze>& keuze) {
    // The rows change under the selection: no port is chosen in between.
    const QSignalBlocker stil(Lijst);
    Lijst->clear();
    QTreeWidgetItem* gekozen = nullptr;
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        auto* item = new QTreeWidgetItem(Lijst, rijen[i].teksten);
        item->setData(KolomPoort, Qt::UserRole, static_cast<qulonglong>(i));
        for (int k = 0; k < AantalKolommen; ++k) item->setToolTip(k, rijen[i].teksten.value(k));
        if (keuze && rijen[i].keuze == *keuze) gekozen = item;
    }
    if (!gekozen) gekozen = Lijst->topLevelItem(0);
    Lijst->setCurrentItem(gekozen);
    for (int k = 0; k < AantalKolommen - 1; ++k) Lijst->resizeColumnToContents(k);
}

void TPoortenVenster::Onderzoek() {
    const std::optional<TPoortKeuze> keuze = Gekozen();
    diagnose_.reset();
    if (keuze) diagnose_ = poorten::Onderzoek(keuze->Argument(), wortel_, poortenMap_);
    ToonBevindingen();
}

void TPoortenVenster::ToonBevindingen() {
    // The rows are laid out anew each time, on a fresh surface (the scroll area lets the old
    // one go).
    rijen_.clear();
    bevindingenVlak_ = new QWidget;
    bevindingenRaster_ = new QGridLayout(bevindingenVlak_);
    bevindingenRaster_->setColumnStretch(1, 1);
    bevindingenRaster_->setAlignment(Qt::AlignTop);
    vlak_->setWidget(bevindingenVlak_);
    if (!diagnose_) {
        ZetRegel(Titel, {});
        ZetRegel(Samenvatting, {});
        return;
    }
    poorten::TDiagnose d = *diagnose_;
    if (const auto radio = radio_.find(Gekozen()->Argument()); radio != radio_.end()) {
        d.controles.push_back(radio->second);
    }
    // As dokter's first line.
    ZetRegel(Titel,
             Zichtbaar(d.poort) +
                 (d.id.bestaat ? QStringLiteral(" = ") + Zichtbaar(d.id.apparaat) : QString()));
    for (const poorten::TControle& c : d.controles) VoegRijToe(c);
    ZetRegel(Samenvatting, QString::fromStdString(poorten::DokterSamenvatting(d)));
}

void TPoortenVenster::VoegRijToe(const poorten::TControle& c) {
    TBevindingRij rij;
    const int r = bevindingenRaster_->rowCount();
    rij.oordeel =
        TekstLabel(QString::fromStdString(poorten::OordeelLabel(c.oordeel)), bevindingenVlak_);
    rij.oordeel->setWordWrap(false);
    if (c.oordeel == poorten::TOordeel::Fout) {
        QFont vet = rij.oordeel->font();
        vet.setBold(true);
        rij.oordeel->setFont(vet);
    }
    rij.tekst =
        TekstLabel(QString::fromStdString(c.onderwerp + ": " + eeprom::TerminalTekst(c.bevinding)),
                   bevindingenVlak_);
    bevindingenRaster_->addWidget(rij.oordeel, r, 0);
    bevindingenRaster_->addWidget(rij.tekst, r, 1, 1, 2);
    if (!c.advies.empty()) {
        // What is copied is what is shown: a name from outside never reaches a terminal raw.
        const QString fix = QString::fromStdString(eeprom::TerminalTekst(c.advies));
        rij.advies = TekstLabel(tr("wat te doen: %1").arg(fix), bevindingenVlak_);
        rij.kopieer = new QPushButton(tr("Kopiëren"), bevindingenVlak_);
        rij.kopieer->setAutoDefault(false);
        rij.kopieer->setToolTip(tr("Zet wat te doen op het klembord"));
        rij.kopieer->setAccessibleName(
            tr("Kopieer wat te doen bij %1").arg(QString::fromStdString(c.onderwerp)));
        connect(rij.kopieer, &QPushButton::clicked, this, [this, fix] { Kopieer(fix); });
        bevindingenRaster_->addWidget(rij.advies, r + 1, 1);
        bevindingenRaster_->addWidget(rij.kopieer, r + 1, 2, Qt::AlignTop);
    }
    rijen_.push_back(rij);
}

void TPoortenVenster::Kopieer(const QString& tekst) {
    QGuiApplication::clipboard()->setText(tekst);
    ZetRegel(Status, tr("Wat te doen staat op het klembord."));
}

void TPoortenVenster::TestRadio() {
    if (getest_) return;  // one test at a time
    std::string paswoord;
    if (!eeprom::ControleerLengte(paswoord, Paswoord->text().toStdString(), kPaswoordLengte)) {
        MeldLengteFout(this, Paswoord, kPaswoordLengte);
        return;
    }
    const std::optional<TPoortKeuze> keuze = Gekozen();
    if (!keuze) return;
    // The checks as they are now decide whether the port can be tried at all.
    Onderzoek();
    if (!diagnose_->KanOpenen()) {
        radio_[keuze->Argument()] = poorten::RadioNietGeprobeerd(*diagnose_);
        ToonBevindingen();
        return;
    }
    if (!(keuze->com > 0 ? engine_->ZetPoort(keuze->com) : engine_->ZetPoort(keuze->pad))) return;
    getest_ = keuze;
    getesteDiagnose_ = diagnose_;
    bevestigdNa_.reset();
    RadioTesten->setEnabled(false);
    ZetRegel(Status, tr("De radio op %1 wordt geprobeerd...").arg(Zichtbaar(diagnose_->poort)));
    klok_.start();
    // Returns at once; the answer comes through Klaar (at once when the port would not open).
    (void)engine_->Lees(TOverdracht::kGrootte8K, TOverdracht::PaswoordBytes(paswoord));
}

void TPoortenVenster::RadioKlaar(const TOverdrachtResultaat& r) {
    if (!getest_) return;  // a test the window gave up (it closed)
    radio_[getest_->Argument()] =
        poorten::RadioUitslag(r, bevestigdNa_, *getesteDiagnose_, kPaswoordVeld);
    const bool gekozen = Gekozen() && *Gekozen() == *getest_;
    getest_.reset();
    RadioTesten->setEnabled(true);
    ZetRegel(Status, {});
    if (gekozen) ToonBevindingen();
}
