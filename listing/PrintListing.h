#pragma once
// The printed channel listing: the grid's rows that hold a channel, every column fitted to
// its widest text, under a bold title line with a rule on every page. The grid is read cell
// by cell while printing, so the listing shows what the grid shows at that moment.

class QPrinter;
class TForm1;

namespace listing {

enum class PrintUitslag {
    Geprint,  // the document was completed
    Bezig,    // another job was still running; this request was dropped
    Fout,     // the printer failed; the cause was shown
};

// "&Print": the print dialog on the main window's printer (the one "P&rinter setup" sets
// up), then the job on it. Cancel prints nothing.
void StartPrinten(TForm1& form);

// The print job on an already chosen printer. The event loop gets a turn before the
// document begins, after measuring and before every row, so the main window stays usable;
// a second request meanwhile gets "Bezig met Printen" and is dropped. The progress bar is
// hidden again on every way out.
PrintUitslag PrintListing(TForm1& form, QPrinter& printer);

}  // namespace listing
