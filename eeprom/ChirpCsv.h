#pragma once
// Channel lists in the CSV form of the common radio programming tool, both ways. Its files
// describe analogue FM channels by frequency, duplex and offset, a tone mode with its tones, a
// modulation mode, a tuning step and a power; a Korvain 9 record holds the same facts as BCD
// frequencies, the CTCSS switches and tone codes, a raster code and a power code. What the two
// share is carried exactly; a row that asks for what the radio cannot do (DTCS, AM, a
// frequency not in 10 Hz steps, no transmitting) is refused by name, and then nothing is
// written. Fields the file knows nothing of (squelch, tone system, scan tone, option, the
// bits no column shows) keep what the record held.
//
// The header is matched by name, not by position, so that files from older versions (with
// fewer columns) and files with the columns in another order are read alike; unknown columns
// are ignored. The separator, a byte order mark and decimal commas are taken as a spreadsheet
// writes them, as for the channel table's own CSV.

#include <string>
#include <string_view>
#include <vector>

#include "Image.h"
#include "KanaalCsv.h"

namespace eeprom {

// Whether the text's header line names "Location" and "Frequency": a file of this form rather
// than the channel table's own CSV.
[[nodiscard]] bool IsChirpCsv(std::string_view csv);

struct ChirpInvoerUitkomst {
    bool ok = false;
    std::vector<CsvWeigering> weigeringen;  // every refused cell or row, in the file's order
    int gelezen = 0;                        // rows read (empty rows not counted)
    int geschreven = 0;                     // channels written
    int namenWeg = 0;                       // rows with a name, which the radio cannot hold
    bool vanNul = false;                    // the file numbers from 0: each row one place on
};

// Reads the file's channels into image, whose kind is soort. Each row goes to the position its
// Location names (one further when any row has Location 0), or with vanaf >= 1 to vanaf,
// vanaf + 1, ... in the file's order. An erased record first becomes an empty image's record;
// a record that held no channel (erased, or receive frequency 0) gets its position as channel
// number. All or nothing: with any refusal image is exactly as it was, and every refusal is
// listed.
[[nodiscard]] ChirpInvoerUitkomst SchrijfChirpCsv(Image& image, ImageKind soort,
                                                  std::string_view csv, int vanaf = 0);

// What an import did, in one sentence: "3 regels gelezen, 3 kanalen geschreven, ..." and, when
// it failed, that nothing was written; without the refusals themselves (WeigeringenTekst).
[[nodiscard]] std::string ChirpSamenvatting(const ChirpInvoerUitkomst& uitkomst);

struct ChirpUitvoer {
    std::string csv;
    int rijen = 0;                          // channels written to the file
    std::vector<std::string> overgeslagen;  // "positie 5: ..." for each record left out
};

// The channels of the image as a file of this form: one row per record that holds a channel
// (not erased, a receive frequency other than 0), Location = position, with the placeholders the
// tool itself writes in the columns the row does not use. A record the form cannot describe
// exactly (a switched-on tone without a tone, a code no list has, a frequency digit that is no
// digit) is left out and named in overgeslagen. Rekenblad: semicolons, a byte order mark and
// decimal commas, as the channel table's spreadsheet form.
[[nodiscard]] ChirpUitvoer ChirpCsv(const Image& image, ImageKind soort,
                                    CsvVorm vorm = CsvVorm::Gewoon);

}  // namespace eeprom
