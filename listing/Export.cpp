/*
 * Connects the listing formatter to the main window. It copies the grid cells for positions 1 to
 * kListingRegels into rows, asks the user where to write through the message helpers, and writes
 * the text with the image-file module's safe writer.
 */
#include "Export.h"

#include <vector>

#include <QCoreApplication>
#include <QString>

#include "Berichten.h"
#include "ImageFile.h"
#include "Main.h"
#include "StringGrid.h"

namespace listing {

// Grid row r goes into rijen[r - 1], and every column from 0 to kColumns - 1 is read, including
// positions the grid keeps hidden.
std::string ListingTekst(const eeprom::SettingsModel& model, const CelLezer& cel) {
    std::vector<eeprom::ChannelRow> rijen(kListingRegels);
    for (int r = 1; r <= kListingRegels; ++r) {
        eeprom::ChannelRow& rij = rijen[static_cast<std::size_t>(r - 1)];
        for (int c = 0; c < eeprom::kColumns; ++c) rij[static_cast<std::size_t>(c)] = cel(c, r);
    }
    return ListingTekst(model, rijen);
}

void Export1Click(TForm1& form) {
    const QString pad = berichten::VraagBestand(
        &form, {QCoreApplication::translate("Export", "Export"), QStringLiteral("Listing"),
                QCoreApplication::translate("Export", "Tekstbestanden (*.txt)"),
                QStringLiteral("txt"), true});
    if (pad.isEmpty()) return;

    const TStringGrid& grid = *form.StringGrid1;
    const std::string tekst = ListingTekst(Instellingen, [&grid](int col, int row) {
        // toLatin1 gives the single-byte text the listing expects; any character outside Latin-1
        // becomes "?".
        return grid.Cell(col, row).toLatin1().toStdString();
    });
    // Written whole to a temporary file and renamed into place: a failure never leaves half
    // a listing where a complete file was.
    const eeprom::FileResult r =
        eeprom::SchrijfBestandVeilig(pad.toStdString(), tekst.data(), tekst.size());
    if (!r.ok) berichten::ToonFout(&form, QString::fromStdString(r.error));
}

}  // namespace listing
