#pragma once
// The window "Batch programmeren": fills a run of channel records in one go. A range of channel
// numbers goes into consecutive positions from "Start positie", both frequencies stepped by the
// channel spacing of the chosen raster, every other field one chosen value. The window is
// created once, so what the user entered is still there the next time it is shown.

#include "DialoogVenster.h"

class QCheckBox;
class QComboBox;
class QHeaderView;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TForm2 : public TDialoogVenster {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // "&Ok": checks every input, writes the records, lets the main window decode the image
    // and closes. A refused input writes nothing and leaves the window open.
    void Button1Click();
    // "&Terug" (also Escape): closes the window; nothing is written.
    void Button2Click();

    QLineEdit* MaskEdit3 = nullptr;  // "Kanaal nummers:", first channel number
    QLineEdit* MaskEdit4 = nullptr;  // "tot", last channel number
    QLineEdit* MaskEdit5 = nullptr;  // "Start positie"
    QLineEdit* MaskEdit1 = nullptr;  // TX start frequency in MHz
    QLineEdit* MaskEdit2 = nullptr;  // RX start frequency in MHz
    QComboBox* ComboBox1 = nullptr;  // squelch
    QComboBox* ComboBox2 = nullptr;  // HF power
    QComboBox* ComboBox3 = nullptr;  // raster
    QCheckBox* CheckBox1 = nullptr;  // CTCSS TX switch
    QCheckBox* CheckBox2 = nullptr;  // CTCSS RX switch
    QComboBox* ComboBox4 = nullptr;  // tone system ("Standaard")
    QComboBox* ComboBox5 = nullptr;  // repeat digit ("Herhaal")
    QComboBox* ComboBox6 = nullptr;  // CTCSS TX tone
    QComboBox* ComboBox7 = nullptr;  // CTCSS RX tone
    QComboBox* ComboBox8 = nullptr;  // scan tone ("Toon")
    QComboBox* ComboBox9 = nullptr;  // option ("Optie")
    QProgressBar* Gauge1 = nullptr;
    QPushButton* Button1 = nullptr;         // "&Ok"
    QPushButton* Button2 = nullptr;         // "&Terug"
    QHeaderView* HeaderControl1 = nullptr;  // "Frequentie" ... "CTCSS"
    QHeaderView* HeaderControl2 = nullptr;  // "Tooncode", "CTCSS", "Scannen"

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    QHeaderView* MaakKop(QWidget* panel, const char* const* teksten, const int* breedtes, int n);
    QComboBox* MaakLijst(QWidget* panel, int x, int y, int breedte);
    void VolgHelp(QWidget* w);
    // Tells why a run is refused (caption "Foutmelding!!!"); nothing has been written.
    void Weiger(const QString& tekst);

    // The frequency fields refuse to be left with a digit missing, as the grid's frequency
    // field does: the focus returns to the field with the toolkit's validation message, and
    // Escape restores the text the field had when it got the focus.
    [[nodiscard]] static bool FrequentieOnvolledig(const QLineEdit* veld);
    [[nodiscard]] bool FrequentieFilter(QLineEdit* veld, QEvent* event);
    void WeigerVerlaten(QLineEdit* veld);
    void ToonWeigering();
    [[nodiscard]] QString& BeginTekst(const QLineEdit* veld);

    QLineEdit* weigerend_ = nullptr;  // the field refusing to be left, until its message shows
    QString beginTekst1_;             // MaskEdit1's text when it got the focus
    QString beginTekst2_;             // MaskEdit2's
};

extern TForm2* Form2;
