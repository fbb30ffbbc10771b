#pragma once
// The window "Verschillen": what differs between the open image and an image file, as the
// command line's vergelijk lists it (channels by position and column, settings by the
// listing's label, other bytes by address), old value -> new value, with the count in the
// caption. A double click on a channel's line selects that cell in the grid.

#include <vector>

#include "DialoogVenster.h"
#include "Vergelijking.h"

class QLabel;
class QPushButton;
class QShowEvent;
class QTreeWidget;
class QTreeWidgetItem;

class TVerschillen : public TDialoogVenster {
    Q_OBJECT
public:
    explicit TVerschillen(QWidget* parent = nullptr);

    // "&Vergelijk met...": asks for an image file, compares the open image with it and shows
    // the window. A file that cannot be read gets the message of "&Open" and no window.
    void VergelijkMet();
    // The same with the file at `pad`, asked nothing.
    void VergelijkMetBestand(const QString& pad);
    // Shows the differences between the open image and the file named.
    void ToonVerschillen(const QString& bestand, const std::vector<listing::Verschil>& verschillen);

    QLabel* Label1 = nullptr;        // "Open image -> <file>", or that there is no difference
    QTreeWidget* Lijst = nullptr;    // "Plaats", "Open image", "Bestand"
    QPushButton* Button1 = nullptr;  // "&Terug"

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RegelGekozen(QTreeWidgetItem* regel);

    std::vector<listing::Verschil> verschillen_;
};
