/*
 * Carries out the edit menu's commands on the main form's channel grid. Each command that changes
 * the image works on a copy of EEprom and hands the finished copy to form_.VervangImage under a
 * step name. A refused or throwing command drops the copy, so the image changes whole or not at
 * all. Most commands first check InBewerkStand and form_.BevestigOpenEditor, which settles an open
 * cell editor before the selection is read. geschiedenis_ holds the history of image states, and
 * WerkBij derives every action's enabled state and the undo and redo tooltips from it and from the
 * grid's selection.
 */
#include "Bewerken.h"

#include <string>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>

#include "Berichten.h"
#include "KanaalCsv.h"
#include "KanaalPlakken.h"
#include "Main.h"
#include "SorteerVraag.h"
#include "StandaardWindow.h"
#include "StringGrid.h"
#include "ZoekBalk.h"

const QString TBewerken::kRecordFormaat = QStringLiteral("application/x-korvain9-kanaalrecords");

TBewerken::TBewerken(TForm1& form) : QObject(&form), form_(form) {
    geschiedenis_.Begin(Nu());
}

// Each action is kept in its public field so WerkBij and the grid's context menu can reach it; the
// closing WerkBij sets their first enabled state.
void TBewerken::VulMenu(QMenu* menu) {
    Ongedaan1 = menu->addAction(tr("&Ongedaan maken"), this, &TBewerken::Ongedaan);
    Ongedaan1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Opnieuw1 = menu->addAction(tr("Opn&ieuw"), this, &TBewerken::Opnieuw);
    Opnieuw1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    menu->addSeparator();
    Kopieren1 = menu->addAction(tr("&Kopiëren"), this, [this] { Kopieer(false); });
    Kopieren1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    KopierenMetNamen1 =
        menu->addAction(tr("Kopiëren &met kolomnamen"), this, [this] { Kopieer(true); });
    KopierenMetNamen1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    Plakken1 = menu->addAction(tr("&Plakken"), this, &TBewerken::Plak);
    Plakken1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    Invullen1 = menu->addAction(tr("I&nvullen in selectie"), this, &TBewerken::Invullen);
    Invullen1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});

    menu->addSeparator();
    RecordMenu = menu->addMenu(tr("&Records"));
    Invoegen1 = RecordMenu->addAction(tr("&Invoegen"), this, &TBewerken::Invoegen);
    Invoegen1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::Key_Insert)});
    Verwijderen1 = RecordMenu->addAction(tr("&Verwijderen"), this, &TBewerken::Verwijderen);
    Verwijderen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    Omhoog1 = RecordMenu->addAction(tr("Om&hoog"), this, [this] { Verschuif(-1); });
    Omhoog1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    Omlaag1 = RecordMenu->addAction(tr("Om&laag"), this, [this] { Verschuif(1); });
    Omlaag1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    Dupliceren1 = RecordMenu->addAction(tr("&Dupliceren"), this, &TBewerken::Dupliceren);
    Dupliceren1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    RecordMenu->addSeparator();
    Sorteren1 = RecordMenu->addAction(tr("&Sorteren..."), this, &TBewerken::VraagSorteren);
    Hernummeren1 =
        RecordMenu->addAction(tr("Kanaalnummers he&rnummeren"), this, &TBewerken::Hernummer);

    menu->addSeparator();
    Zoeken1 = menu->addAction(tr("&Zoeken..."), this, &TBewerken::Zoeken);
    Zoeken1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    VolgendeZoeken1 = menu->addAction(tr("&Volgende zoeken"), this, [this] { ZoekVerder(true); });
    VolgendeZoeken1->setShortcut(QKeySequence(Qt::Key_F3));
    VorigeZoeken1 = menu->addAction(tr("Vori&ge zoeken"), this, [this] { ZoekVerder(false); });
    VorigeZoeken1->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    WerkBij();
}

void TBewerken::KoppelGrid(TStringGrid* grid) {
    connect(grid, &TStringGrid::SelectieGewijzigd, this, &TBewerken::WerkBij);
    // Delete erases whole records only in the grid itself: in an editor it stays the editor's.
    auto* wis = new QShortcut(QKeySequence::Delete, grid);
    wis->setContext(Qt::WidgetShortcut);
    connect(wis, &QShortcut::activated, this, &TBewerken::Wis);
    // A find match first settles an open editor, then selects the matching cell and shows its row
    // in the status bar.
    connect(form_.ZoekBalk1, &TZoekBalk::Selecteer, this, [this](int kolom, int rij) {
        if (!form_.BevestigOpenEditor()) return;
        form_.StringGrid1->Select(kolom, rij);
        form_.StatusBar1->ZetPositie(rij);
    });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The pop-up menu is rebuilt on each request from the edit menu's current actions, so it has
    // their enabled states and shortcuts.
    connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& p) {
        if (!form_.BevestigOpenEditor()) return;
        QMenu menu;
        menu.addActions(form_.BewerkMenu->actions());
        menu.exec(grid->viewport()->mapToGlobal(p));
    });
}

eeprom::ImageStand TBewerken::Nu() const {
    return {EEprom, ImageSoort};
}

void TBewerken::BeginGeschiedenis() {
    geschiedenis_.Begin(Nu());
    WerkBij();
}

void TBewerken::LegStap(const QString& wat) {
    geschiedenis_.Leg(Nu(), wat.toStdString());
    WerkBij();
}

void TBewerken::Ongedaan() {
    if (!form_.BevestigOpenEditor()) return;
    // The present state is passed with the request; nothing is written back when no state is
    // returned.
    if (const auto stand = geschiedenis_.Ongedaan(Nu())) ZetTerug(*stand);
    WerkBij();
}

void TBewerken::Opnieuw() {
    if (!form_.BevestigOpenEditor()) return;
    if (const auto stand = geschiedenis_.Opnieuw(Nu())) ZetTerug(*stand);
    WerkBij();
}

void TBewerken::ZetTerug(const eeprom::ImageStand& stand) {
    TStringGrid* grid = form_.StringGrid1;
    // The cursor cell is read before the refill, so the same cell can be selected again
    // afterwards.
    const int col = grid->Col();
    const int row = grid->Row();
    EEprom = stand.image;
    // The row count must follow the restored image's kind before LeesEEpromData fills the grid,
    // and ImageSoort still holds the old kind here so the comparison can tell whether it changed.
    if (stand.soort != ImageSoort) form_.ZetRijen(eeprom::GridRows(stand.soort));
    ImageSoort = stand.soort;
    form_.LeesEEpromData();
    // The cell the user worked on stays selected, without opening its editor.
    if (row < grid->RowCount()) grid->Select(col, row);
}

bool TBewerken::InBewerkStand() const {
    // Editing needs the grid to exist and be enabled; most commands return at once without it.
    return form_.StringGrid1 != nullptr && form_.StringGrid1->isEnabled();
}

bool TBewerken::RecordOpdracht(
    const QString& wat, const std::function<bool(eeprom::Image&, eeprom::ImageKind)>& opdracht,
    int rij1, int rij2) {
    // The command works on a copy; returning false leaves EEprom, the history and the selection
    // untouched.
    eeprom::Image nieuw = EEprom;
    if (!opdracht(nieuw, ImageSoort)) return false;
    TStringGrid* grid = form_.StringGrid1;
    const int kolom = grid->Col();
    form_.VervangImage(nieuw, wat);
    TStringGrid::Bereik b = grid->Selectie();
    const bool heleRijen = b.HeleRijen();
    // A whole-row selection stays whole rows, otherwise only the cursor column is selected.
    // Example: Omhoog on rows 5 to 7 of column 2 gives column 2, rows 4 to 6.
    b = {heleRijen ? 0 : kolom, rij1, heleRijen ? TStringGrid::kColCount - 1 : kolom, rij2};
    grid->SelecteerBereik(b);
    return true;
}

void TBewerken::Kopieer(bool kolomNamen) {
    if (!InBewerkStand() || !form_.BevestigOpenEditor()) return;
    const TStringGrid* grid = form_.StringGrid1;
    const TStringGrid::Bereik b = grid->Selectie();
    eeprom::CelBlok blok;
    blok.kolom1 = b.kolom1;
    blok.rij1 = b.rij1;
    // Cells are gathered row by row into a block that remembers its top-left corner for
    // KopieTekst.
    for (int r = b.rij1; r <= b.rij2; ++r) {
        std::vector<std::string>& rij = blok.cellen.emplace_back();
        for (int c = b.kolom1; c <= b.kolom2; ++c) rij.push_back(grid->Cell(c, r).toStdString());
    }
    auto* mime = new QMimeData;
    mime->setText(QString::fromStdString(eeprom::KopieTekst(blok, kolomNamen)));
    // Record bytes are added only for whole rows, the form that Plak can paste back as records.
    if (b.HeleRijen()) {
        const std::string bytes = eeprom::RecordBytes(EEprom, b.rij1, b.rij2);
        mime->setData(kRecordFormaat, QByteArray(bytes.data(), static_cast<int>(bytes.size())));
    }
    QApplication::clipboard()->setMimeData(mime);
    // Example: 3 rows by 2 columns reports "6 cellen gekopieerd"; a single cell uses the singular
    // text.
    const int cellen = b.Rijen() * b.Kolommen();
    form_.StatusBar1->ZetMelding(cellen == 1 ? tr("1 cel gekopieerd")
                                             : tr("%1 cellen gekopieerd").arg(cellen));
}

void TBewerken::Plak() {
    if (!InBewerkStand() || !form_.BevestigOpenEditor()) return;
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (mime == nullptr) return;
    const TStringGrid::Bereik b = form_.StringGrid1->Selectie();
    eeprom::Image nieuw = EEprom;
    // Record bytes take precedence over text on the same clipboard. Records go in at the
    // selection's first row, text at its top-left cell.
    const bool records = mime->hasFormat(kRecordFormaat);
    eeprom::PlakUitkomst u;
    if (records) {
        const QByteArray bytes = mime->data(kRecordFormaat);
        u = eeprom::PlakRecords(
            nieuw, ImageSoort,
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), b.rij1);
    } else {
        u = eeprom::PlakTekst(nieuw, ImageSoort, mime->text().toStdString(), b.kolom1, b.rij1);
    }
    // A refused paste drops the copy and lists every refusal, so nothing is written.
    if (!u.ok) {
        berichten::Toon(
            &form_,
            tr("Er is niets geplakt (%1); er is niets veranderd.\n\n%2")
                .arg(QString::fromStdString(eeprom::AantalWeigeringenTekst(u.weigeringen.size())),
                     QString::fromStdString(eeprom::PlakWeigeringenTekst(u.weigeringen)).trimmed()),
            berichten::kFoutmelding);
        return;
    }
    form_.VervangImage(nieuw, tr("Plakken"));
    // The area the paste reports as written becomes the new selection.
    form_.StringGrid1->SelecteerBereik({u.kolom1, u.rij1, u.kolom2, u.rij2});
    form_.StatusBar1->ZetMelding(
        records ? tr("%1 records geplakt").arg(u.geschreven)
                : QString::fromStdString(eeprom::AantalCellenTekst(u.geschreven)));
}

bool TBewerken::NeemtToetsOver(const QKeyEvent* toets, bool tekstGeselecteerd) const {
    // Copy goes to the command only when the field has no selected text; otherwise the editor
    // copies its own text.
    if (toets->matches(QKeySequence::Copy)) return !tekstGeselecteerd;
    if (!toets->matches(QKeySequence::Paste)) return false;
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (mime == nullptr) return false;
    // Paste is taken for record bytes, or for text that still holds a tab or newline after
    // trimming: "12\t34" is several cells, while "12\n" trims to one value and stays with the
    // editor.
    if (mime->hasFormat(kRecordFormaat)) return true;
    const QString tekst = mime->text().trimmed();
    return tekst.contains(QLatin1Char('\t')) || tekst.contains(QLatin1Char('\n'));
}

bool TBewerken::OpBlok(const QString& wat, BlokOpdracht opdracht, const TStringGrid::Bereik& b,
                       int rij1, int rij2) {
    // The block command receives the selection's rows, while rij1 and rij2 give the selection
    // after it.
    return RecordOpdracht(
        wat, [&](eeprom::Image& i, eeprom::ImageKind s) { return opdracht(i, s, b.rij1, b.rij2); },
        rij1, rij2);
}

void TBewerken::Invullen() {
    if (!InBewerkStand()) return;
    TStringGrid* grid = form_.StringGrid1;
    const TStringGrid::Bereik b = grid->Selectie();
    const int kolom = grid->Col();
    QString tekst;
    // A refused editor value stops the fill; with no editor open, the cursor cell's own text is
    // spread.
    switch (form_.NeemEditorWaarde(tekst)) {
        case TForm1::EditorWaarde::Geweigerd:
            return;
        case TForm1::EditorWaarde::Geen:
            tekst = grid->Cell(kolom, grid->Row());
            break;
        case TForm1::EditorWaarde::Waarde:
            break;
    }
    eeprom::Image nieuw = EEprom;
    try {
        // Each selected row gets the value in the cursor's column. A field that will not take it
        // throws, and the whole fill is dropped with an error box.
        for (int r = b.rij1; r <= b.rij2; ++r) {
            eeprom::SchrijfKanaalVeld(nieuw, kolom, r, tekst.toStdString());
        }
    } catch (const std::exception& e) {
        berichten::ToonFout(&form_, QString::fromStdString(e.what()));
        return;
    }
    form_.VervangImage(nieuw, tr("Invullen"));
    grid->SelecteerBereik({kolom, b.rij1, kolom, b.rij2});
    form_.StatusBar1->ZetMelding(tr("%1 cellen ingevuld").arg(b.Rijen()));
}

void TBewerken::Wis() {
    if (!InBewerkStand()) return;
    const TStringGrid::Bereik b = form_.StringGrid1->Selectie();
    // Only whole-row selections are erased, so Delete on part of a row does nothing here.
    if (!b.HeleRijen() || !form_.BevestigOpenEditor()) return;
    const QMessageBox::StandardButton antwoord = berichten::Toon(
        &form_,
        b.Rijen() == 1
            ? tr("Wilt u het record op positie %1 wissen? Een gewist record bestaat uit 17 bytes "
                 "FF en toont kanaal 999.")
                  .arg(b.rij1)
            : tr("Wilt u de %1 records op de posities %2-%3 wissen? Een gewist record bestaat uit "
                 "17 bytes FF en toont kanaal 999.")
                  .arg(b.Rijen())
                  .arg(b.rij1)
                  .arg(b.rij2),
        tr("Records wissen"), QMessageBox::Yes | QMessageBox::No, QMessageBox::Question);
    // Any answer other than Yes, including a box closed otherwise, leaves the records as they are.
    if (antwoord != QMessageBox::Yes) return;
    RecordOpdracht(
        tr("Wissen"),
        [&b](eeprom::Image& i, eeprom::ImageKind) {
            // Each selected row is overwritten with the erased record, so this block never
            // refuses.
            for (int r = b.rij1; r <= b.rij2; ++r)
                eeprom::SchrijfRecord(i, r, eeprom::GewistRecord());
            return true;
        },
        b.rij1, b.rij2);
}

void TBewerken::Zoeken() {
    if (!InBewerkStand()) return;
    form_.ZoekBalk1->Toon();
}

void TBewerken::ZoekVerder(bool vooruit) {
    if (!InBewerkStand()) return;
    // F3 with the find bar hidden or holding only blanks opens the bar instead of searching.
    if (!form_.ZoekBalk1->isVisible() || form_.ZoekBalk1->Tekst->text().trimmed().isEmpty()) {
        form_.ZoekBalk1->Toon();
        return;
    }
    form_.ZoekBalk1->Ga(vooruit);
}

void TBewerken::Invoegen() {
    if (!InBewerkStand() || !form_.BevestigOpenEditor()) return;
    const int p = form_.StringGrid1->Selectie().rij1;
    const auto invoegen = [p](eeprom::Image& i, eeprom::ImageKind s) {
        return eeprom::VoegRecordsIn(i, s, p);
    };
    // The new record goes in at the first selected row, which then stays selected; a refusal falls
    // through to the warning.
    if (RecordOpdracht(tr("Invoegen"), invoegen, p, p)) return;
    const int laatste = eeprom::ChannelCount(ImageSoort);
    berichten::Toon(&form_,
                    tr("Er kan geen record ingevoegd worden: het laatste record "
                       "(positie %1) is niet gewist en zou verloren gaan.\n\n"
                       "Verwijder eerst een record onderaan de tabel.")
                        .arg(laatste),
                    berichten::kWaarschuwing);
}

void TBewerken::Verwijderen() {
    if (!InBewerkStand() || !form_.BevestigOpenEditor()) return;
    const TStringGrid::Bereik b = form_.StringGrid1->Selectie();
    // After deletion the selection shrinks to the first selected row.
    OpBlok(tr("Verwijderen"), eeprom::VerwijderRecords, b, b.rij1, b.rij1);
}

void TBewerken::Verschuif(int stap) {
    if (!InBewerkStand() || !form_.BevestigOpenEditor()) return;
    const TStringGrid::Bereik b = form_.StringGrid1->Selectie();
    RecordOpdracht(
        stap < 0 ? tr("Omhoog") : tr("Omlaag"),
        [&b, stap](eeprom::Image& i, eeprom::ImageKind s) {
            // The selection moves with the records by stap rows.
            return eeprom::VerschuifRecords(i, s, b.rij1, b.rij2, stap);
        },
        b.rij1 + stap, b.rij2 + stap);
}

void TBewerken::Dupliceren() {
    if (!InBewerkStand() || !form_.BevestigOpenEditor()) return;
    const TStringGrid::Bereik b = form_.StringGrid1->Selectie();
    const int n = b.Rijen();
    // The copies land right below the selection and become the selection: rows 3 to 4 (n = 2) give
    // rows 5 to 6.
    if (OpBlok(tr("Dupliceren"), eeprom::DupliceerRecords, b, b.rij2 + 1, b.rij2 + n)) {
        return;
    }
    // The warning names the last n positions: with 100 channels and n = 2 that is 99-100.
    const int laatste = eeprom::ChannelCount(ImageSoort);
    const QString tekst =
        n == 1 ? tr("De selectie kan niet gedupliceerd worden: het laatste record (positie %1) is "
                    "niet allemaal gewist en zou verloren gaan.")
                     .arg(laatste)
               : tr("De selectie kan niet gedupliceerd worden: de laatste %1 records (posities "
                    "%2-%3) zijn niet allemaal gewist en zou verloren gaan.")
                     .arg(n)
                     .arg(laatste - n + 1)
                     .arg(laatste);
    berichten::Toon(&form_, tekst, berichten::kWaarschuwing);
}

void TBewerken::VraagSorteren() {
    if (!InBewerkStand() || !form_.BevestigOpenEditor()) return;
    // A question still open from an earlier call is dismissed; the QPointer turns null once a
    // closed question has deleted itself.
    if (sorteerVraag_) sorteerVraag_->deleteLater();
    const TStringGrid::Bereik b = form_.StringGrid1->Selectie();
    const QString wat =
        b.Rijen() > 1
            ? tr("De geselecteerde records (posities %1-%2) sorteren.").arg(b.rij1).arg(b.rij2)
            : tr("Alle records sorteren.");
    sorteerVraag_ = new TSorteerVraag(&form_, wat);
    sorteerVraag_->setAttribute(Qt::WA_DeleteOnClose);
    // Key and order are read from the dialog that emitted accepted, which is still alive at that
    // moment.
    connect(sorteerVraag_, &QDialog::accepted, this,
            [this, vraag = sorteerVraag_.data()] { Sorteer(vraag->Sleutel(), vraag->Oplopend()); });
    sorteerVraag_->open();
}

TSorteerVraag* TBewerken::SorteerVenster() const {
    return sorteerVraag_.data();
}

void TBewerken::Sorteer(eeprom::SorteerSleutel sleutel, bool oplopend) {
    if (!InBewerkStand() || !form_.BevestigOpenEditor()) return;
    TStringGrid::Bereik b = form_.StringGrid1->Selectie();
    // A single selected row means all records, rows 1 up to ChannelCount; with 100 channels that
    // is rows 1 to 100.
    if (b.Rijen() == 1) b = {0, 1, 0, eeprom::ChannelCount(ImageSoort)};
    RecordOpdracht(
        tr("Sorteren"),
        [&](eeprom::Image& i, eeprom::ImageKind s) {
            return eeprom::SorteerRecords(i, s, b.rij1, b.rij2, sleutel, oplopend);
        },
        b.rij1, b.rij2);
}

void TBewerken::Hernummer() {
    if (!InBewerkStand() || !form_.BevestigOpenEditor()) return;
    const TStringGrid::Bereik b = form_.StringGrid1->Selectie();
    OpBlok(tr("Kanaalnummers hernummeren"), eeprom::HernummerRecords, b, b.rij1, b.rij2);
}

void TBewerken::WerkBij() {
    // Before VulMenu has run there are no actions to update.
    if (Ongedaan1 == nullptr) return;
    const bool bewerken = InBewerkStand();
    Ongedaan1->setEnabled(bewerken && geschiedenis_.KanOngedaan());
    Opnieuw1->setEnabled(bewerken && geschiedenis_.KanOpnieuw());
    // Outside the editing state an empty range is used; every command is disabled then anyway.
    const TStringGrid::Bereik b = bewerken ? form_.StringGrid1->Selectie() : TStringGrid::Bereik{};
    const int laatste = eeprom::ChannelCount(ImageSoort);
    for (QAction* a : {Kopieren1, KopierenMetNamen1, Plakken1, Invoegen1, Verwijderen1, Dupliceren1,
                       Sorteren1, Hernummeren1, Zoeken1, VolgendeZoeken1, VorigeZoeken1}) {
        a->setEnabled(bewerken);
    }
    // Filling needs at least two rows within one column.
    Invullen1->setEnabled(bewerken && b.Rijen() > 1 && b.Kolommen() == 1);
    // Row 1 is the first record and ChannelCount the last, so up stops at the top and down at the
    // bottom.
    Omhoog1->setEnabled(bewerken && b.rij1 > 1);
    Omlaag1->setEnabled(bewerken && b.rij2 < laatste);
    // The tooltip names what the command would take back or do again.
    Ongedaan1->setToolTip(QString::fromStdString(geschiedenis_.WatOngedaan()));
    Opnieuw1->setToolTip(QString::fromStdString(geschiedenis_.WatOpnieuw()));
}
