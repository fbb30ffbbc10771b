/*
 * Defines korvain9-cli's command table and the dispatcher that runs it. VoerUit first looks for
 * --help and --version anywhere before "--", then handles "help". Otherwise it finds the command
 * by name or alias through ZoekOpdracht, parses the remaining arguments against that command's
 * option definitions, checks the number of positions and the required options, and calls the
 * command's function. The image commands defined here (export, toon, csv-uit, csv-in, vergelijk,
 * leeg) load images through Laad and write through Uitvoer or BewaarImageBestand. HulpTekst and
 * OpdrachtHulp build the help from the same table, translated and wrapped at 79 columns.
 */
#include "Opdrachten.h"

#include <algorithm>
#include <ostream>

#include "Afsluitcode.h"
#include "Bestanden.h"
#include "ChirpCsv.h"
#include "ImageFile.h"
#include "JsonUitvoer.h"
#include "KanaalCsv.h"
#include "KanaalTabel.h"
#include "ListingTekst.h"
#include "LogboekOpdracht.h"
#include "PoortOpdrachten.h"
#include "RadioOpdrachten.h"
#include "RapportOpdracht.h"
#include "SettingsMap.h"
#include "Suggestie.h"
#include "TekstBestand.h"
#include "Vergelijking.h"
#include "Versie.h"
#include "Vertaling.h"
#include "Vloot.h"

namespace cli {
namespace {

constexpr std::string_view kProgramma = "korvain9-cli";

using vertaling::Vertaal;
using vertaling::Vul;

// A text of the command table (usage, explanation, option blocks), in the user's language.
std::string Vertaald(std::string_view tabeltekst) {
    // Vertaal takes a C string, so the view is copied into a std::string to get a terminating
    // null. The context "Opdrachten" matches the one the table texts were marked with through
    // VERTAALBAAR.
    return Vertaal("Opdrachten", std::string(tabeltekst).c_str());
}

// The default code is kInvoerFout, the code for usage, file and input errors.
int Fout(Omgeving& o, const std::string& melding, int code = kInvoerFout) {
    MeldFout(o.fout, melding);
    return code;
}

// Loads the image named by the argument into a zeroed array, as a freshly started editor has.
bool Laad(const std::string& pad, eeprom::Image& image, eeprom::ImageKind& soort, Omgeving& o) {
    // Whatever LaadImage does not fill stays 0 rather than holding bytes from an earlier use of
    // the array.
    image.fill(0);
    std::string fout;
    if (LaadImage(pad, image, soort, fout)) return true;
    Fout(o, fout);
    return false;
}

std::string NietGeschreven(const std::string& pad, const std::string& oorzaak) {
    return Vul(Vertaal("Opdrachten", "'%1' kan niet geschreven worden: %2"), {pad, oorzaak});
}

// Toon, CsvIn, Vergelijk and the help pass an empty path, with o.uit given to SchrijfUitvoer as
// the stream to write to.
int Uitvoer(const std::string& pad, const std::string& bytes, Omgeving& o) {
    std::string fout;
    if (!SchrijfUitvoer(pad, bytes, o.uit, fout)) return Fout(o, fout);
    return kGelukt;
}

int Export(const Argumenten& a, Omgeving& o) {
    eeprom::Image image{};
    eeprom::ImageKind soort = eeprom::ImageKind::K8;
    // Posities()[0] exists because export needs exactly one position, and VoerUit checks that
    // before calling.
    if (!Laad(a.Posities()[0], image, soort, o)) return kInvoerFout;
    eeprom::SettingsModel model;
    eeprom::DecodeerInstellingen(image, model);
    // Every position the listing has, also those a 2K image's grid keeps hidden.
    std::vector<eeprom::ChannelRow> rijen;
    // Positions 1 to kListingRegels are decoded in order, so rijen[p - 1] holds position p.
    rijen.reserve(listing::kListingRegels);
    for (int p = 1; p <= listing::kListingRegels; ++p) {
        rijen.push_back(eeprom::DecodeerKanaal(image, p));
    }
    return Uitvoer(a.Waarde("-o"), listing::ListingTekst(model, rijen), o);
}

int Toon(const Argumenten& a, Omgeving& o) {
    eeprom::Image image{};
    eeprom::ImageKind soort = eeprom::ImageKind::K8;
    if (!Laad(a.Posities()[0], image, soort, o)) return kInvoerFout;
    // Unlike Export, DecodeerTabel is given the image's kind, so only the positions the grid shows
    // are listed.
    const std::vector<eeprom::ChannelRow> rijen = eeprom::DecodeerTabel(image, soort);
    return Uitvoer({}, a.Heeft("--json") ? TabelJson(rijen) : TabelTekst(rijen), o);
}

int CsvUit(const Argumenten& a, Omgeving& o) {
    eeprom::Image image{};
    eeprom::ImageKind soort = eeprom::ImageKind::K8;
    if (!Laad(a.Posities()[0], image, soort, o)) return kInvoerFout;
    const eeprom::CsvVorm vorm =
        a.Heeft("--rekenblad") ? eeprom::CsvVorm::Rekenblad : eeprom::CsvVorm::Gewoon;
    // Without --chirp there is one CSV row per position, in the plain or the spreadsheet form
    // chosen above.
    if (!a.Heeft("--chirp")) {
        return Uitvoer(a.Waarde("-o"), eeprom::TabelCsv(eeprom::DecodeerTabel(image, soort), vorm),
                       o);
    }
    const eeprom::ChirpUitvoer chirp = eeprom::ChirpCsv(image, soort, vorm);
    const int code = Uitvoer(a.Waarde("-o"), chirp.csv, o);
    // The warning is given only once the file was written. It names each skipped channel on
    // o.fout, indented by two spaces, and the exit code stays kGelukt.
    if (code == kGelukt && !chirp.overgeslagen.empty()) {
        // The file holds every other channel; the ones it cannot describe are named.
        const std::size_t n = chirp.overgeslagen.size();
        o.fout << kProgramma << ": "
               << (n == 1 ? Vertaal("Opdrachten",
                                    "let op: 1 kanaal niet in het CHIRP-bestand, die vorm kan ze "
                                    "niet beschrijven:")
                          : Vul(Vertaal("Opdrachten",
                                        "let op: %1 kanalen niet in het CHIRP-bestand, die vorm "
                                        "kan ze niet beschrijven:"),
                                {std::to_string(n)}))
               << '\n';
        for (const std::string& r : chirp.overgeslagen) o.fout << "  " << r << '\n';
    }
    return code;
}

// The message of a CSV that was refused: every refusal, and that nothing was written.
int CsvGeweigerd(Omgeving& o, const std::string& csvPad,
                 const std::vector<eeprom::CsvWeigering>& weigeringen) {
    std::string lijst = eeprom::WeigeringenTekst(weigeringen, "  ");
    lijst.pop_back();  // Fout ends the message
    // The refusals follow the heading line, one per line, as WeigeringenTekst indented them.
    return Fout(o, Vul(Vertaal("Opdrachten", "'%1' is niet ingelezen (%2); niets geschreven:\n%3"),
                       {csvPad, eeprom::AantalWeigeringenTekst(weigeringen.size()), lijst}));
}

// The value of --vanaf: a position of the image's kind; 0 when the option is not given.
bool LeesVanaf(const Argumenten& a, eeprom::ImageKind soort, int& vanaf, Omgeving& o) {
    // 0 means "not given"; since real positions start at 1, it cannot be mistaken for one.
    vanaf = 0;
    if (!a.Heeft("--vanaf")) return true;
    const std::string w = a.Waarde("--vanaf");
    const int posities = eeprom::ChannelCount(soort);
    // At most three digits keeps stoi in range and refuses signs and blanks. "050" gives 50, while
    // "1000", "-1" and "" leave vanaf at 0, so the range check below refuses them.
    const bool cijfers = !w.empty() && w.size() <= 3 && std::all_of(w.begin(), w.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (cijfers) vanaf = std::stoi(w);
    // This one check covers both cases: text that is not digits (vanaf still 0) and a number
    // outside 1 to ChannelCount.
    if (vanaf < 1 || vanaf > posities) {
        Fout(o, Vul(Vertaal("Opdrachten", "--vanaf '%1' is geen positie van 1 tot %2"),
                    {w, std::to_string(posities)}));
        return false;
    }
    return true;
}

int CsvIn(const Argumenten& a, Omgeving& o) {
    eeprom::Image image{};
    eeprom::ImageKind soort = eeprom::ImageKind::K8;
    if (!Laad(a.Posities()[0], image, soort, o)) return kInvoerFout;
    // The second position exists because csv-in needs exactly two.
    const std::string& csvPad = a.Posities()[1];
    std::string csv;
    std::string fout;
    if (!eeprom::LeesTekstBestand(csvPad, csv, fout)) return Fout(o, fout);
    int vanaf = 0;
    // --vanaf is checked against the image's kind before the kind of the CSV is known.
    if (!LeesVanaf(a, soort, vanaf, o)) return kInvoerFout;
    std::string gedaan;
    if (eeprom::IsChirpCsv(csv)) {
        const eeprom::ChirpInvoerUitkomst r = eeprom::SchrijfChirpCsv(image, soort, csv, vanaf);
        if (!r.ok) return CsvGeweigerd(o, csvPad, r.weigeringen);
        gedaan = eeprom::ChirpSamenvatting(r);
    } else {
        // For a non-CHIRP CSV, a given --vanaf is refused rather than ignored.
        if (vanaf > 0) {
            return Fout(o, Vul(Vertaal("Opdrachten",
                                       "--vanaf geldt alleen voor een CHIRP-bestand; "
                                       "'%1' noemt de positie van elke regel zelf"),
                               {csvPad}));
        }
        const eeprom::CsvInvoerUitkomst r = eeprom::SchrijfCsv(image, soort, csv);
        if (!r.ok) return CsvGeweigerd(o, csvPad, r.weigeringen);
        gedaan = eeprom::AantalCellenTekst(r.geschreven);
    }
    // -o is a required option of csv-in, so nieuw is the path given. It is written only after
    // every cell was accepted, and the image changed is the in-memory copy, not the file BESTAND.
    const std::string nieuw = a.Waarde("-o");
    const eeprom::FileResult w = eeprom::BewaarImageBestand(nieuw, image, soort);
    if (!w.ok) return Fout(o, NietGeschreven(nieuw, w.oorzaak));
    // The summary of what was changed goes to standard output only after the file was saved.
    return Uitvoer({}, gedaan + "\n", o);
}

int Vergelijk(const Argumenten& a, Omgeving& o) {
    eeprom::Image imageA{};
    eeprom::Image imageB{};
    eeprom::ImageKind soortA = eeprom::ImageKind::K8;
    eeprom::ImageKind soortB = eeprom::ImageKind::K8;
    // Each image keeps its own kind, so an 8K image can be compared with a 2K one. The second
    // image is only loaded when the first one loads.
    if (!Laad(a.Posities()[0], imageA, soortA, o)) return kInvoerFout;
    if (!Laad(a.Posities()[1], imageB, soortB, o)) return kInvoerFout;
    const std::vector<listing::Verschil> v =
        listing::VergelijkImages(imageA, soortA, imageB, soortB);
    const int code =
        Uitvoer({}, a.Heeft("--json") ? VerschillenJson(v) : listing::VerschillenTekst(v), o);
    if (code != kGelukt) return code;
    // A failed write keeps its own code. Otherwise any difference gives kVerschillen, even though
    // the differences were printed.
    return v.empty() ? kGelukt : kVerschillen;
}

int Leeg(const Argumenten& a, Omgeving& o) {
    const std::string& k = a.Posities()[0];
    eeprom::ImageKind nieuw = eeprom::ImageKind::K8;
    // The kind may be written in either case.
    if (k == "8k" || k == "8K") {
        nieuw = eeprom::ImageKind::K8;
    } else if (k == "2k" || k == "2K") {
        nieuw = eeprom::ImageKind::K2;
    } else {
        return Fout(o, Vul(Vertaal("Opdrachten", "'%1' is geen soort image; kies 8k of 2k"), {k}));
    }
    // As "&Leeg" in a freshly started editor: the empty contents, then the kind switch.
    eeprom::Image image{};
    // soort starts at K8, as in a freshly started editor. SchakelImageSoort then moves it to
    // nieuw, and that switched kind is what BewaarImageBestand writes.
    eeprom::ImageKind soort = eeprom::ImageKind::K8;
    eeprom::SettingsModel model;
    eeprom::MaakLeegImage(image, nieuw);
    eeprom::SchakelImageSoort(image, soort, model, nieuw);
    const std::string pad = a.Waarde("-o");
    const eeprom::FileResult w = eeprom::BewaarImageBestand(pad, image, soort);
    if (!w.ok) return Fout(o, NietGeschreven(pad, w.oorzaak));
    return kGelukt;
}

// The text broken into lines of at most 79 characters, each indented by inspringing.
std::string Omgebroken(std::string_view tekst, std::size_t inspringing) {
    // Words are split at single spaces. A line only breaks when it already holds a word, so a word
    // wider than the space left still gets a line of its own, even past 79.
    constexpr std::size_t kBreedte = 79;
    std::string uit;
    std::string regel(inspringing, ' ');
    std::size_t begin = 0;
    while (begin < tekst.size()) {
        std::size_t einde = tekst.find(' ', begin);
        if (einde == std::string_view::npos) einde = tekst.size();
        const std::string_view woord = tekst.substr(begin, einde - begin);
        // Example: with 75 characters on the line, a 4-letter word needs 75 + 1 + 4 = 80 > 79 and
        // starts a new line, while a 3-letter word needs exactly 79 and stays.
        if (regel.size() > inspringing && regel.size() + 1 + woord.size() > kBreedte) {
            uit += regel + "\n";
            regel.assign(inspringing, ' ');
        }
        if (regel.size() > inspringing) regel += ' ';
        regel += woord;
        begin = einde + 1;
    }
    // The last line is always added, so an empty text gives just the indentation and a newline.
    return uit + regel + "\n";
}

// A command's usage line, broken into lines of at most 79 characters between its arguments;
// an option with its value in brackets stays whole, the lines after the first hang deeper.
std::string GebruikRegels(std::string_view naam, std::string_view gebruik) {
    constexpr std::size_t kBreedte = 79;
    std::string uit;
    std::string regel = "  korvain9-cli " + std::string(naam);
    std::size_t begin = 0;
    while (begin < gebruik.size()) {
        // The next argument: up to a blank outside brackets.
        std::size_t einde = begin;
        int diepte = 0;
        while (einde < gebruik.size() && (gebruik[einde] != ' ' || diepte > 0)) {
            if (gebruik[einde] == '[') ++diepte;
            if (gebruik[einde] == ']') --diepte;
            ++einde;
        }
        const std::string_view deel = gebruik.substr(begin, einde - begin);
        // The line always holds "  korvain9-cli" and the name, so a part that does not fit always
        // moves to a new line. A part too wide even there sits alone on an over-long line.
        if (regel.size() + 1 + deel.size() > kBreedte) {
            uit += regel + "\n";
            regel.assign(8, ' ');
        } else {
            regel += ' ';
        }
        regel += deel;
        begin = einde + 1;
    }
    return uit + regel + "\n";
}

// The second field tells whether the option takes a value: "-o" has one (-o BESTAND), "--json" and
// "--stil" do not.
const OptieDefinitie kUitvoerBestand{"-o", true};
const OptieDefinitie kJson{"--json", false};
const OptieDefinitie kPoort{"--poort", true};
const OptieDefinitie kGrootte{"--grootte", true};
const OptieDefinitie kPaswoord{"--paswoord", true};
const OptieDefinitie kStil{"--stil", false};
const OptieDefinitie kControleer{"--controleer", false};
const OptieDefinitie kRadio{"--radio", false};
const OptieDefinitie kSpoor{"--spoor", true};
const OptieDefinitie kMetImages{"--met-images", false};
const OptieDefinitie kPoorten{"--poorten", true};
const OptieDefinitie kRadios{"--radios", true};
const OptieDefinitie kBehoud{"--behoud", true};
const OptieDefinitie kProef{"--proef", false};
const OptieDefinitie kRekenblad{"--rekenblad", false};
const OptieDefinitie kChirp{"--chirp", false};
const OptieDefinitie kVanaf{"--vanaf", true};
// logboek has its own list because its --radio takes a value ([--radio WAARDE]), while kRadio,
// used by dokter, is a flag.
const std::vector<OptieDefinitie> kLogboekOpties{
    {"--radio", true}, {"--poort", true},    {"--sinds", true},
    {"--tot", true},   {"--mislukt", false}, {"--json", false},
    {"--csv", false},  {"--max", true},      {"--synchroniseer", false}};

// Other names a command answers to: the verbs of the editor's own buttons.
struct Alias {
    std::string_view alias;
    std::string_view opdracht;
};
// ZoekOpdracht swaps an alias for its command before looking it up, and OpdrachtHulp lists each
// alias under its command.
constexpr Alias kAliassen[] = {
    {"lezen", "lees"},
    {"programmeren", "programmeer"},
};

// Added once at the end of the full help, and to a single command's help only when that command
// has --stil.
constexpr const char* kRadioOpties =
    VERTAALBAAR("Opdrachten",
                "\nRadio-opties:\n"
                "  --poort P    1 tot 4 of COM1 tot COM4 (zoals in de editor), of een apparaat,\n"
                "               zoals /dev/ttyUSB0; standaard 1\n"
                "  --stil       geen voortgangsregel (die er alleen op een terminal is) en geen\n"
                "               slotregel met waar het image en de reservekopie staan\n"
                "  --spoor SPOOR\n"
                "               schrijf het spoor van elke overdracht (bytes met tijden) ook\n"
                "               naar SPOOR; het staat altijd in ~/.local/state/korvain9/sporen\n"
                "  Ctrl+C of SIGTERM tijdens een overdracht sluit de verbinding netjes af en\n"
                "  laat geen uitvoerbestand achter (afsluitcode 130 of 143).\n");

}  // namespace

// The table is built on its first call and kept for the program's life, so the pointers
// ZoekOpdracht returns stay valid. Each entry holds, in order: name, usage, explanation, example,
// the least and most number of positions, the accepted options, the options that must be given,
// and the function to run. Usage and explanation are only marked for translation here and are
// translated when shown. The example is shown as it stands.
const std::vector<Opdracht>& Opdrachten() {
    static const std::vector<Opdracht> tabel{
        {"lees",
         VERTAALBAAR(
             "Opdrachten",
             "-o BESTAND [--poort P] [--grootte 8k|2k] [--paswoord HEX8] [--stil] [--spoor SPOOR]"),
         VERTAALBAAR(
             "Opdrachten",
             "Leest de EEPROM van de radio (standaard 8k, paswoord D2D2D2D2) en schrijft het "
             "image, 8192 of 2048 bytes. Elke volledige lezing wordt ook als reservekopie "
             "bewaard, zoals de editor dat doet."),
         "korvain9-cli lees -o radio.bin --poort 2",
         0,
         0,
         {kUitvoerBestand, kPoort, kGrootte, kPaswoord, kStil, kSpoor},
         {"-o"},
         Lees},
        {"programmeer",
         VERTAALBAAR(
             "Opdrachten",
             "BESTAND [--poort P] [--paswoord HEX8] [--controleer] [--stil] [--spoor SPOOR]"),
         VERTAALBAAR(
             "Opdrachten",
             "Programmeert het image in de radio; de soort volgt uit de grootte van het bestand, "
             "het paswoord is standaard het algemene paswoord van het image. Met --controleer "
             "wordt de radio daarna teruggelezen en vergeleken."),
         "korvain9-cli programmeer radio.bin --controleer",
         1,
         1,
         {kPoort, kPaswoord, kControleer, kStil, kSpoor},
         {},
         Programmeer},
        {"controleer",
         VERTAALBAAR(
             "Opdrachten",
             "BESTAND [--poort P] [--grootte 8k|2k] [--paswoord HEX8] [--stil] [--spoor SPOOR]"),
         VERTAALBAAR(
             "Opdrachten",
             "Leest de radio en vergelijkt hem met BESTAND: de adressen die verschillen, "
             "hoogstens 20, dan het aantal. Grootte en paswoord zijn standaard die van BESTAND. "
             "Afsluitcode 1 bij verschillen."),
         "korvain9-cli controleer radio.bin --poort /dev/ttyUSB0",
         1,
         1,
         {kPoort, kGrootte, kPaswoord, kStil, kSpoor},
         {},
         Controleer},
        {"vloot",
         VERTAALBAAR(
             "Opdrachten",
             "PLAN --poorten LIJST [--radios RADIOS.csv] [--behoud LABELS|geen] [--paswoord "
             "HEX8] [--proef] [--json] [--stil]"),
         VERTAALBAAR(
             "Opdrachten",
             "Programmeert het kanaalplan PLAN in alle radio's van LIJST tegelijk (poorten met "
             "komma's ertussen, hoogstens 16). Elke radio wordt gelezen, krijgt de kanalen en "
             "instellingen van PLAN maar houdt zijn eigen velden (standaard SoftWareVersie, "
             "FaBrieksCode, JaarTal, ToonGever, QuitOntv, OproepCode, QuitGever, Ident, "
             "ZenderPLL en de lusfilters; --behoud vervangt die lijst) en alle bytes die geen "
             "veld toont, krijgt zijn regel uit RADIOS.csv, en wordt geprogrammeerd, "
             "teruggelezen en vergeleken. --proef leest alleen en toont per radio wat er zou "
             "veranderen. Afsluitcode 0 als elke radio gecontroleerd is, 1 bij een verschil, een "
             "geweigerde of overgeslagen radio, 3 bij een verbindingsfout."),
         "korvain9-cli vloot plan.bin --poorten 1,2 --radios radios.csv",
         1,
         1,
         {kPoorten, kRadios, kBehoud, kPaswoord, kProef, kJson, kStil},
         {"--poorten"},
         Vloot},
        {"export",
         VERTAALBAAR("Opdrachten", "BESTAND [-o LISTING]"),
         VERTAALBAAR(
             "Opdrachten",
             "De tekstlisting van het image BESTAND, byte voor byte wat \"Export\" schrijft voor "
             "dat image, net geopend. Zonder -o naar de standaarduitvoer."),
         "korvain9-cli export radio.bin -o listing.txt",
         1,
         1,
         {kUitvoerBestand},
         {},
         Export},
        {"toon",
         VERTAALBAAR("Opdrachten", "BESTAND [--json]"),
         VERTAALBAAR(
             "Opdrachten",
             "De kanaaltabel zoals het raster haar toont: uitgelijnde tekst met de titels van "
             "het raster, of met --json een JSON-lijst met een object per positie."),
         "korvain9-cli toon radio.bin --json",
         1,
         1,
         {kJson},
         {},
         Toon},
        {"csv-uit",
         VERTAALBAAR("Opdrachten", "BESTAND [--chirp] [--rekenblad] [-o CSV]"),
         VERTAALBAAR(
             "Opdrachten",
             "De kanaaltabel als CSV (RFC 4180, UTF-8, komma, CR LF): een kopregel, dan een "
             "regel per positie (469 of 108). Met --rekenblad voor een Nederlands rekenblad: "
             "puntkomma, UTF-8 met BOM, CR LF en decimale komma's in de frequenties en "
             "CTCSS-tonen. Met --chirp in de vorm van CHIRP: een regel per kanaal (niet gewist, "
             "ontvangstfrequentie niet 0), Location = positie, zonder namen; een kanaal dat die "
             "vorm niet kan beschrijven, wordt op de standaardfout genoemd. Zonder -o naar de "
             "standaarduitvoer."),
         "korvain9-cli csv-uit radio.bin --chirp -o kanalen.csv",
         1,
         1,
         {kUitvoerBestand, kRekenblad, kChirp},
         {},
         CsvUit},
        {"csv-in",
         VERTAALBAAR("Opdrachten", "BESTAND CSV -o NIEUW [--vanaf N]"),
         VERTAALBAAR(
             "Opdrachten",
             "Schrijft de cellen van CSV (komma, puntkomma of tab, hoogstens 1 MiB) in een kopie "
             "van BESTAND, zoals de celeditors van het raster, en meldt hoeveel cellen gewijzigd "
             "zijn. Een cel wordt gelezen zoals een rekenblad hem schrijft (7 = 007, 145,5 = "
             "145.50000, 77 = 77.0); een cel die betekent wat het raster al toont, wordt niet "
             "geschreven. Een CSV van CHIRP (herkend aan de kolommen Location en Frequency) "
             "wordt kanaal voor kanaal gelezen: elke regel op de positie van zijn Location (een "
             "bestand dat bij 0 begint, een positie verder), of met --vanaf N op N, N+1, ...; "
             "squelch, toonsysteem en de andere velden die CHIRP niet kent, blijven; DTCS, AM, "
             "een frequentie die geen veelvoud van 10 Hz is en niet zenden worden geweigerd. "
             "Alles of niets: elke geweigerde cel wordt genoemd (regel, kolom, reden), en NIEUW "
             "wordt dan niet geschreven."),
         "korvain9-cli csv-in radio.bin kanalen.csv -o nieuw.bin",
         2,
         2,
         {kUitvoerBestand, kVanaf},
         {"-o"},
         CsvIn},
        {"vergelijk",
         VERTAALBAAR("Opdrachten", "A B [--json]"),
         VERTAALBAAR(
             "Opdrachten",
             "De verschillen tussen twee images, veld voor veld: kanalen per positie en kolom, "
             "instellingen per label uit de listing, overige bytes per adres. Afsluitcode 1 bij "
             "verschillen, 0 zonder."),
         "korvain9-cli vergelijk oud.bin nieuw.bin",
         2,
         2,
         {kJson},
         {},
         Vergelijk},
        {"leeg",
         VERTAALBAAR("Opdrachten", "8k|2k -o BESTAND"),
         VERTAALBAAR("Opdrachten",
                     "Een leeg image, precies wat \"Leeg\" en dan \"Bewaar\" schrijven."),
         "korvain9-cli leeg 8k -o leeg.bin",
         1,
         1,
         {kUitvoerBestand},
         {"-o"},
         Leeg},
        {"logboek",
         VERTAALBAAR("Opdrachten",
                     "[--radio WAARDE] [--poort P] [--sinds DATUM] [--tot DATUM] [--mislukt] "
                     "[--json|--csv] [--max N] | toon ID | --synchroniseer"),
         VERTAALBAAR(
             "Opdrachten",
             "Het logboek van de overdrachten, nieuwste eerst: een regel per overdracht (nummer, "
             "tijd, bank, poort, richting, radio, uitkomst, reservekopie). --radio zoekt in "
             "fabriekscode, oproepcode, ident en softwareversie; --mislukt toont mislukte "
             "overdrachten en controles met verschillen; DATUM is JJJJ-MM-DD, eventueel met "
             "UU:MM. --json en --csv geven elk vastgelegd veld. \"toon ID\" toont een overdracht "
             "helemaal; --synchroniseer stuurt wat lokaal wacht naar het gedeelde logboek."),
         "korvain9-cli logboek --radio 051048 --max 10",
         0,
         2,
         kLogboekOpties,
         {},
         Logboek},
        {"poorten",
         VERTAALBAAR("Opdrachten", "[--json]"),
         VERTAALBAAR(
             "Opdrachten",
             "Elk serieel apparaat met de COM-poort waarop het programma het vindt (en hoe), het "
             "stuurprogramma, USB-nummers, fabrikant, product en serienummer, de "
             "USB-aansluiting, of u het mag openen en of een ander programma het open heeft."),
         "korvain9-cli poorten --json",
         0,
         0,
         {kJson},
         {},
         Poorten},
        {"dokter",
         VERTAALBAAR("Opdrachten", "[--poort P] [--radio] [--paswoord HEX8]"),
         VERTAALBAAR(
             "Opdrachten",
             "Zoekt uit waarom een poort niet werkt: bestaat het apparaat, mag u het openen (ook "
             "in deze sessie), houdt een ander programma het vast, nemen brltty of ModemManager "
             "het, draait het programma in een sandbox. Met --radio ook of de radio antwoordt. "
             "Afsluitcode 0 als alles in orde is, 1 als een controle mislukt, 3 als de radio "
             "niet antwoordt."),
         "korvain9-cli dokter --poort 2 --radio",
         0,
         0,
         {kPoort, kRadio, kPaswoord},
         {},
         Dokter},
        {"rapport",
         VERTAALBAAR("Opdrachten", "-o RAPPORT.tar.gz [--met-images]"),
         VERTAALBAAR(
             "Opdrachten",
             "Alles voor wie helpt, in een bestand om mee te sturen: de versies van programma, "
             "Qt, kernel en distributie, wat poorten en dokter zeggen, de laatste vijf sporen en "
             "de laatste twintig regels van het logboek. Nooit een geheim: het systeempaswoord "
             "staat in de sporen als **, het gedeelde logboek zonder zijn wachtwoord. De inhoud "
             "van de radio (de reservekopieën en hun bytes in de sporen) alleen met "
             "--met-images; die bevat de paswoorden van de radio (het algemene en die van de "
             "kanalen), en het rapport is dan alleen voor u leesbaar."),
         "korvain9-cli rapport -o rapport.tar.gz",
         0,
         0,
         {kUitvoerBestand, kMetImages},
         {"-o"},
         Rapport},
    };
    return tabel;
}

// Each command gets its usage lines, its explanation indented by 6, and its example. The general
// options, the radio options and the exit codes follow once at the end.
std::string HulpTekst() {
    std::string uit;
    uit += Vertaal("Opdrachten",
                   "Gebruik: korvain9-cli OPDRACHT [ARGUMENTEN] [OPTIES]\n"
                   "\nDe EEPROM-images van de Korvain 9 vanaf de opdrachtregel.\n\nOpdrachten:\n");
    for (const Opdracht& op : Opdrachten()) {
        uit += GebruikRegels(op.naam, Vertaald(op.gebruik));
        uit += Omgebroken(Vertaald(op.uitleg), 6);
        uit += Vul(Vertaal("Opdrachten", "      Voorbeeld: %1\n"), {std::string(op.voorbeeld)});
    }
    uit +=
        Vertaal("Opdrachten",
                "\nAlgemene opties:\n"
                "  --help, help deze hulp; na een opdracht (of help OPDRACHT) alleen de hulp van\n"
                "               die opdracht\n"
                "  --version, --versie\n"
                "               de versie van het programma\n");
    uit += Vertaald(kRadioOpties);
    uit += Vertaal("Opdrachten",
                   "\nAfsluitcodes:\n"
                   "  0  gelukt, of geen verschillen\n"
                   "  1  verschillen gevonden, of een controle van dokter mislukt\n"
                   "  2  fout in het gebruik, een bestand of de invoer\n"
                   "  3  verbindingsfout (poort, geen antwoord, time-out, verbinding verbroken)\n");
    return uit;
}

// An alias is swapped for its command first, so "lezen" finds the entry of "lees". Unknown names
// give nullptr.
const Opdracht* ZoekOpdracht(std::string_view naam) {
    for (const Alias& a : kAliassen) {
        if (a.alias == naam) naam = a.opdracht;
    }
    for (const Opdracht& op : Opdrachten()) {
        if (op.naam == naam) return &op;
    }
    return nullptr;
}

std::string OpdrachtHulp(const Opdracht& op) {
    std::string uit =
        Vertaal("Opdrachten", "Gebruik:\n") + GebruikRegels(op.naam, Vertaald(op.gebruik));
    // Example: the help of "lees" gets the line "(ook: korvain9-cli lezen)".
    for (const Alias& a : kAliassen) {
        if (a.opdracht == op.naam) {
            uit += Vul(Vertaal("Opdrachten", "  (ook: korvain9-cli %1)\n"), {std::string(a.alias)});
        }
    }
    uit += "\n" + Omgebroken(Vertaald(op.uitleg), 0);
    uit += Vul(Vertaal("Opdrachten", "\nVoorbeeld: %1\n"), {std::string(op.voorbeeld)});
    // The block on ports, progress and Ctrl+C is for the commands that run a transfer (those
    // with --stil), not for one that only names a port, such as logboek.
    const bool radio = std::any_of(op.opties.begin(), op.opties.end(),
                                   [](const OptieDefinitie& d) { return d.naam == "--stil"; });
    if (radio) uit += Vertaald(kRadioOpties);
    return uit;
}

int VoerUit(const std::vector<std::string>& args, Omgeving& o) {
    // Every argument before "--" is checked, so "lees -o x --help" shows the help of lees. The
    // first of --help and --version found decides, and one after "--" is left to the command.
    for (const std::string& a : args) {
        if (a == "--") break;
        if (a == "--help" || a == "-h") {
            // After a command: that command's help only.
            const Opdracht* op = args.empty() ? nullptr : ZoekOpdracht(args[0]);
            return Uitvoer({}, op ? OpdrachtHulp(*op) : HulpTekst(), o);
        }
        if (a == "--version" || a == "--versie") {
            return Uitvoer(
                {}, std::string(kProgramma) + ' ' + std::string(ProgrammaVersie()) + '\n', o);
        }
    }
    if (args.empty()) {
        return Fout(o, Vertaal("Opdrachten", "geen opdracht gegeven (zie korvain9-cli --help)"));
    }

    // BedoeldeU gives the suggestion text over all names and aliases. When Suggestie finds a name,
    // the text is rebuilt from the command ZoekOpdracht finds for it, so a near miss of "lezen" is
    // suggested as 'lees'.
    const auto onbekend = [&](const std::string& naam) {
        std::vector<std::string_view> namen;
        for (const Opdracht& k : Opdrachten()) namen.push_back(k.naam);
        for (const Alias& a : kAliassen) namen.push_back(a.alias);
        std::string suggestie = BedoeldeU(naam, namen);
        // An alias is suggested as the command it stands for.
        if (const auto s = Suggestie(naam, namen)) {
            if (const Opdracht* bedoeld = ZoekOpdracht(*s)) {
                suggestie =
                    Vul(Vertaal("Opdrachten", "; bedoelde u '%1'?"), {std::string(bedoeld->naam)});
            }
        }
        return Vul(Vertaal("Opdrachten", "onbekende opdracht '%1'%2 (zie korvain9-cli --help)"),
                   {naam, suggestie});
    };
    // "korvain9-cli help" and "korvain9-cli help lees", as many programs take them.
    if (args[0] == kHulpOpdracht) {
        if (args.size() == 1) return Uitvoer({}, HulpTekst(), o);
        // More than one name after help is a usage error, not the help of the first one.
        if (args.size() > 2) {
            return Fout(o, Vertaal("Opdrachten",
                                   "help: verwacht: korvain9-cli help [OPDRACHT] "
                                   "(zie korvain9-cli --help)"));
        }
        const Opdracht* op = ZoekOpdracht(args[1]);
        // An unknown name after help gets the same suggestion, with "help: " in front.
        return op ? Uitvoer({}, OpdrachtHulp(*op), o) : Fout(o, "help: " + onbekend(args[1]));
    }

    const Opdracht* op = ZoekOpdracht(args[0]);
    if (!op) return Fout(o, onbekend(args[0]));

    // Messages use the command's own name, also when it was called through an alias.
    const std::string naam(op->naam);
    std::string fout;
    const std::optional<Argumenten> a =
        Argumenten::Lees({args.begin() + 1, args.end()}, op->opties, fout);
    if (!a)
        return Fout(
            o, Vul(Vertaal("Opdrachten", "%1: %2 (zie korvain9-cli %1 --help)"), {naam, fout}));
    // Positions are counted after parsing, so option values are not counted. Example: "csv-in
    // radio.bin -o x" gives n = 1, below csv-in's 2, and gets the usage line.
    const std::size_t n = a->Posities().size();
    if (n < op->minPosities || n > op->maxPosities) {
        return Fout(o, Vul(Vertaal("Opdrachten",
                                   "%1: verwacht: korvain9-cli %1 %2 (zie korvain9-cli %1 --help)"),
                           {naam, Vertaald(op->gebruik)}));
    }
    // Required options are checked after the positions, so "lees" without -o is refused here.
    for (const std::string_view v : op->verplicht) {
        if (!a->Heeft(v)) {
            return Fout(
                o, Vul(Vertaal("Opdrachten", "%1: optie %2 ontbreekt (zie korvain9-cli %1 --help)"),
                       {naam, std::string(v)}));
        }
    }
    // Only reached when every check passed; the command functions rely on this when they index
    // Posities() or read a required option.
    return op->uitvoeren(*a, o);
}

}  // namespace cli
