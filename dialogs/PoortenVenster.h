#pragma once
// TPoortenVenster, "Poorten en diagnose": every serial port of this machine as the program
// reaches it (COM1 to COM4, and the adapters that have no COM number), and for the chosen one
// the checks of `korvain9-cli dokter` in its own words, each fix with a button that copies it,
// and "Radio testen": whether a radio answers on that port. The inventory, the checks and
// their texts are the command line's; the window only shows them.
//
// The list follows the machine: while the window shows it looks again every second, so that
// an adapter plugged in or out, or a program that takes a port, shows without a click.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

#include "Dokter.h"
#include "Overdracht.h"
#include "SysteemWortel.h"

class QGridLayout;
class QHideEvent;
class QLabel;
class QPushButton;
class QScrollArea;
class QShowEvent;
class QThread;
class QTimer;
class QTreeWidget;
class THexEdit;

class TPoortenVenster : public QDialog {
    Q_OBJECT
public:
    // `paswoord` answers the password a radio is tried with when the window opens (the
    // read/program window's); none: the radio's standard one. `wortel` and `poortenMap` are
    // where the system is read and which ports folder maps COMn (tests give a fake system).
    explicit TPoortenVenster(
        QWidget* parent = nullptr, std::function<QString()> paswoord = {},
        poorten::TSysteemWortel wortel = poorten::TSysteemWortel::UitOmgeving(),
        std::string poortenMap = {});
    ~TPoortenVenster() override;

    // Shows the window with the ports as they are now; a visible one comes to the front.
    void Toon();
    // The same, with COMn chosen and its checks shown.
    void ToonPoort(int n);
    // Reads the ports again; the list and the checks change only when the ports did.
    // Looks at the ports again away from the window's thread (a pass over every process's
    // open files may take a while on a busy desktop); the list and the checks change only when
    // the ports did.
    void Vernieuw();
    // "Radio &testen": a read request on the chosen port, ended as soon as the radio
    // acknowledges it; the result comes as the check "radio". Returns at once.
    void TestRadio();

    // What a list row stands for: COMn (n > 0) or a device without a COM number.
    struct TPoortKeuze {
        int com = 0;
        std::string pad;
        [[nodiscard]] std::string Argument() const;  // as dokter --poort takes it
        friend bool operator==(const TPoortKeuze& a, const TPoortKeuze& b) {
            return a.com == b.com && a.pad == b.pad;
        }
    };
    // The row of one check as shown: its verdict, what it found, the fix and its copy button
    // (both null when it has no fix).
    struct TBevindingRij {
        QLabel* oordeel = nullptr;
        QLabel* tekst = nullptr;
        QLabel* advies = nullptr;
        QPushButton* kopieer = nullptr;
    };
    [[nodiscard]] const std::vector<TBevindingRij>& Bevindingen() const { return rijen_; }
    [[nodiscard]] std::optional<TPoortKeuze> Gekozen() const;

    QLabel* Kop = nullptr;  // the ports folder, and whether every holder could be seen
    QTreeWidget* Lijst = nullptr;
    QLabel* Titel = nullptr;         // "COM1 = /dev/ttyUSB0", as dokter's first line
    QLabel* Samenvatting = nullptr;  // "Alles in orde.", "1 controle mislukt."
    QLabel* Status = nullptr;        // a radio test under way, a copied fix
    THexEdit* Paswoord = nullptr;
    QPushButton* RadioTesten = nullptr;
    QPushButton* Vernieuwen = nullptr;
    QPushButton* Sluiten = nullptr;
    QTimer* Bewaking = nullptr;

    // The list's columns.
    enum Kolom { KolomPoort, KolomApparaat, KolomAdapter, KolomStaat, AantalKolommen };

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct TRij {
        TPoortKeuze keuze;
        QStringList teksten;
    };
    // The ports as the list shows them, and the line above it; read on any thread.
    struct TStand {
        std::vector<TRij> rijen;
        QString kop;
    };
    [[nodiscard]] static TStand LeesStand(const poorten::TSysteemWortel& wortel,
                                          const std::string& poortenMap);
    // Reads the ports at once; `dwingend`: the checks again too, also when no port changed.
    void Lees(bool dwingend);
    void ToonStand(TStand stand, bool dwingend);
    void VulLijst(const std::vector<TRij>& rijen, const std::optional<TPoortKeuze>& keuze);
    // The checks of the chosen port, read again.
    void Onderzoek();
    void ToonBevindingen();
    void VoegRijToe(const poorten::TControle& c);
    void Kopieer(const QString& tekst);
    void RadioKlaar(const TOverdrachtResultaat& r);
    // A radio test going on ends the clean way (closing bytes, port closed), its result unseen.
    void StopTest();

    std::function<QString()> paswoord_;
    poorten::TSysteemWortel wortel_;
    std::string poortenMap_;
    std::vector<TRij> lijstRijen_;
    std::optional<poorten::TDiagnose> diagnose_;
    // The radio's answers, per port, until the ports change.
    std::map<std::string, poorten::TControle> radio_;
    QScrollArea* vlak_ = nullptr;
    QWidget* bevindingenVlak_ = nullptr;
    QGridLayout* bevindingenRaster_ = nullptr;
    std::vector<TBevindingRij> rijen_;
    TOverdracht* engine_ = nullptr;
    QThread* lezer_ = nullptr;           // a look at the ports under way (Vernieuw)
    std::optional<TPoortKeuze> getest_;  // the port of the radio test under way
    std::optional<poorten::TDiagnose> getesteDiagnose_;
    QElapsedTimer klok_;
    std::optional<int> bevestigdNa_;
};
