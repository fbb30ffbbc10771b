/*
 * Builds the support report as a TarGz archive whose entries all sit under korvain9-rapport/. It
 * holds a readme, version and system lines, the port inventory as text and JSON, and the doctor
 * output for each port number. It also holds up to five traces with their password (and, without
 * --met-images, the radio's contents) hidden, the twenty newest ledger rows and, with
 * --met-images, up to five backups. Rapport adds each entry through one lambda that notes any name
 * the archive refuses. It then writes the archive, owner-only when images are in it, and lists the
 * entries on standard output. VerborgenSpoor is the masking step each trace passes through before
 * it may go in.
 */
#include "RapportOpdracht.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <system_error>
#include <vector>

#include <sys/utsname.h>

#include <QtGlobal>

#include "Afsluitcode.h"
#include "Backup.h"
#include "Bestanden.h"
#include "ImageFile.h"
#include "LogboekLezen.h"
#include "LogboekTekst.h"
#include "Overdracht.h"
#include "PoortOpdrachten.h"
#include "SpoorTekst.h"
#include "Sporen.h"
#include "TarGz.h"
#include "TekstBestand.h"
#include "ToonbareTekst.h"
#include "VaSerialDevice.h"
#include "Versie.h"
#include "Vertaling.h"

namespace cli {
namespace {

using vertaling::Vertaal;
using vertaling::Vul;

// Prefix of every entry name, so the archive unpacks into one folder.
constexpr const char* kMap = "korvain9-rapport/";
// At most this many traces, taken in the order logboek::Sporen lists them.
constexpr std::size_t kSporen = 5;
// The number of rows asked of NieuwsteRijen.
constexpr std::size_t kLogboekRijen = 20;
// At most this many backups, the greatest names first.
constexpr std::size_t kImages = 5;

// PRETTY_NAME of os-release, without its quotes.
std::string Distributie(const poorten::TSysteemWortel& wortel) {
    // The first of the two files that holds PRETTY_NAME wins; a missing file reads as empty and is
    // passed over.
    for (const char* pad : {"/etc/os-release", "/usr/lib/os-release"}) {
        const std::string tekst = wortel.Inhoud(pad).value_or("");
        const std::size_t begin = tekst.find("PRETTY_NAME=");
        if (begin == std::string::npos) continue;
        // 12 is the length of PRETTY_NAME=, and the value runs to the end of its line. With no
        // newline after it, find gives npos and the substring runs to the end of the text.
        // Example: PRETTY_NAME="A B" gives "A B" with its quotes, 5 characters.
        std::string waarde = tekst.substr(begin + 12, tekst.find('\n', begin) - begin - 12);
        // Only the first character is checked: a value opening with a quote loses its first and
        // last characters, whatever the last one is.
        if (waarde.size() >= 2 && (waarde.front() == '"' || waarde.front() == '\'')) {
            waarde = waarde.substr(1, waarde.size() - 2);
        }
        return waarde;
    }
    return Vertaal("RapportOpdracht", "onbekend");
}

std::string Versies(const poorten::TSysteemWortel& wortel, std::time_t nu) {
    std::string s = "korvain9-cli " + std::string(ProgrammaVersie()) + "\n";
    // qVersion is the Qt library loaded at run time and QT_VERSION_STR the one compiled against,
    // so the two can differ.
    s += Vul(Vertaal("RapportOpdracht", "Qt %1 (gebouwd met %2)\n"), {qVersion(), QT_VERSION_STR});
    utsname u{};
    // A failed uname leaves the kernel line out.
    if (::uname(&u) == 0) {
        s += "kernel: " + std::string(u.sysname) + " " + u.release + " " + u.version + " " +
             u.machine + "\n";
    }
    s += Vul(Vertaal("RapportOpdracht", "distributie: %1\n"), {Distributie(wortel)});
    char tijd[64];
    std::tm tm{};
    ::localtime_r(&nu, &tm);
    // The time is local, from localtime_r, and %z adds its offset from UTC (for example +0200); 64
    // bytes leave ample room.
    std::strftime(tijd, sizeof tijd, "%Y-%m-%d %H:%M:%S %z", &tm);
    s += Vul(Vertaal("RapportOpdracht", "gemaakt: %1\n"), {tijd});
    return s;
}

std::string Dokter(const poorten::TSysteemWortel& wortel) {
    std::string s;
    // One doctor section per port number from kEerstePoort to kLaatstePoort, joined by a newline.
    for (int n = poorten::kEerstePoort; n <= poorten::kLaatstePoort; ++n) {
        if (!s.empty()) s += "\n";
        s += DokterTekst(poorten::Onderzoek(std::to_string(n), wortel, VaPortsDir()));
    }
    return s;
}

std::string Logboek() {
    const logboek::TLogboekKeuze keuze = logboek::KiesLogboek();
    if (!logboek::LogboekBestaat(keuze))
        return Vertaal("RapportOpdracht", "Er is nog geen logboek.\n");
    // LogboekPlaats names a shared ledger without its password.
    std::string s =
        Vul(Vertaal("RapportOpdracht", "Logboek: %1\n"), {logboek::LogboekPlaats(keuze)});
    // A shared ledger that cannot be used is mentioned, and the rows are still read through the
    // same keuze.
    if (!keuze.fout.empty()) {
        s += Vul(Vertaal("RapportOpdracht", "Gedeeld logboek niet te gebruiken: %1\n"),
                 {keuze.fout});
    }
    s += "\n";
    std::string fout;
    const auto rijen = logboek::NieuwsteRijen(kLogboekRijen, fout, keuze);
    // When the rows cannot be read, the text keeps the ledger's place and adds the reason.
    if (!rijen) {
        return s +
               Vul(Vertaal("RapportOpdracht", "Het logboek kon niet gelezen worden: %1\n"), {fout});
    }
    return s + logboek::LogboekRegels(*rijen);
}

// The newest backups: the radio's contents, only with --met-images.
std::vector<std::string> NieuwsteImages(const std::string& map) {
    std::vector<std::string> namen;
    std::error_code fout;
    // With the error_code overload, a missing or unreadable folder yields no entries instead of an
    // exception.
    for (const auto& e : std::filesystem::directory_iterator(map, fout)) {
        const std::string naam = e.path().filename().string();
        // is_regular_file with the error code does not throw either; it answers false when the
        // check fails.
        if (eeprom::IsBackupNaam(naam) && e.is_regular_file(fout)) {
            namen.push_back(naam);
        }
    }
    // Descending order, then cut to kImages: seven names leave the five greatest.
    std::sort(namen.begin(), namen.end(), std::greater<>());
    if (namen.size() > kImages) namen.resize(kImages);
    return namen;
}

std::string Leesmij(bool metImages) {
    std::string s =
        Vertaal("RapportOpdracht",
                "Rapport van korvain9-cli voor wie helpt bij een probleem met de radio of de "
                "adapter.\n\n"
                "versies.txt   het programma, Qt, de kernel en de distributie\n"
                "poorten.txt   korvain9-cli poorten (ook als poorten.json)\n"
                "dokter.txt    korvain9-cli dokter voor COM1 tot COM4\n"
                "sporen/       de laatste vijf overdrachten, byte voor byte; na te spelen met\n"
                "              korvain9-radiosim --speel SPOOR\n"
                "logboek.txt   de laatste twintig regels van het logboek\n");
    // The closing note differs: with images the radio's contents go along, and without them the
    // reader is told they were left out.
    if (metImages) {
        return s + Vertaal("RapportOpdracht",
                           "images/       de nieuwste reservekopieën (de inhoud van de radio, met\n"
                           "              zijn paswoorden)\n"
                           "\nHet systeempaswoord van de radio staat in de sporen als **.\n");
    }
    return s + Vertaal("RapportOpdracht",
                       "\nHet systeempaswoord van de radio staat in de sporen als **. De inhoud "
                       "van de radio\nook: zonder --met-images gaat die niet mee.\n");
}

}  // namespace

std::optional<std::string> VerborgenSpoor(const std::string& tekst, bool metImages,
                                          std::string& fout) {
    std::vector<TGelezenSpoor> sporen;
    // A text that LeesSporen rejects gives nothing, with fout saying why; Rapport then puts a
    // .weggelaten entry in its place.
    if (!LeesSporen(tekst, sporen, fout)) return std::nullopt;
    std::string uit;
    for (TGelezenSpoor& g : sporen) {
        const TOverdrachtRichting richting = logboek::SpoorRichting(g.kop);
        // Without its size, the larger: then nothing of the contents can slip through.
        const int grootte = logboek::SpoorGrootte(g.kop);
        // Separate counters for sent and received bytes. StroomInhoud judges each byte by its
        // position in its own direction's stream, counted across every line of that direction.
        std::size_t uitIndex = 0;
        std::size_t inIndex = 0;
        std::vector<std::uint8_t> paswoord;  // as the program sent it
        std::vector<std::size_t> binnen;     // where the radio's bytes stand, in order
        for (const TSpoorRegel& r : g.spoor.Regels()) {
            // Event lines carry no bytes of either stream.
            if (r.soort == TSpoorSoort::Gebeurtenis) continue;
            const bool uitgaand = r.soort == TSpoorSoort::Uit;
            std::size_t& index = uitgaand ? uitIndex : inIndex;
            // index advances with i, so it carries on counting in the next line of the same
            // direction.
            for (std::uint32_t i = 0; i < r.lengte; ++i, ++index) {
                const TStroomInhoud inhoud =
                    TOverdracht::StroomInhoud(richting, uitgaand, index, grootte);
                // Only the first four password bytes sent are kept; they are looked for in the
                // incoming bytes below.
                if (uitgaand && inhoud == TStroomInhoud::Paswoord && paswoord.size() < 4) {
                    paswoord.push_back(g.spoor.Bytes()[r.begin + i]);
                }
                // Positions of incoming bytes in order, so that four consecutive ones can be
                // compared even when they span lines.
                if (!uitgaand) binnen.push_back(r.begin + i);
                // Password bytes are hidden in both directions, image bytes only without
                // --met-images.
                if (inhoud == TStroomInhoud::Paswoord ||
                    (inhoud == TStroomInhoud::Image && !metImages)) {
                    g.spoor.Verberg(r.begin + i);
                }
            }
        }
        // The radio echoes the password; a stray byte before the echo moves it from where it
        // is expected, so it is also hidden wherever it stands in what came in.
        if (paswoord.size() == 4) {
            // Every run of four incoming bytes equal to the password is hidden, not just the
            // first. With fewer than four incoming bytes nothing is compared.
            for (std::size_t k = 0; k + 4 <= binnen.size(); ++k) {
                bool gelijk = true;
                for (std::size_t j = 0; j < 4 && gelijk; ++j) {
                    gelijk = g.spoor.Bytes()[binnen[k + j]] == paswoord[j];
                }
                if (!gelijk) continue;
                for (std::size_t j = 0; j < 4; ++j) g.spoor.Verberg(binnen[k + j]);
            }
        }
        // The header states what was hidden, so a reader knows the masked bytes are not what
        // crossed the line.
        g.kop.Zet("verborgen", metImages ? "paswoord" : "paswoord, inhoud van de radio");
        // Each masked trace is written out again and appended to one text.
        uit += SchrijfSpoor(g.spoor, g.kop);
    }
    return uit;
}

int Rapport(const Argumenten& a, Omgeving& o) {
    const std::string pad = a.Waarde("-o");
    const bool metImages = a.Heeft("--met-images");
    // One timestamp serves the version text and every archive entry.
    const std::time_t nu = std::time(nullptr);
    // The system files the report reads (os-release, the port inventory, the doctor checks) all go
    // through this root.
    const poorten::TSysteemWortel wortel = poorten::TSysteemWortel::UitOmgeving();
    const std::string map = kMap;

    TarGz tar;
    std::vector<std::string> weggelaten;
    // A name the archive refuses is only noted in weggelaten; it is told after the archive is
    // written and does not end the command.
    const auto voeg = [&](const std::string& naam, const std::string& inhoud) {
        if (!tar.VoegToe(map + naam, inhoud, nu)) weggelaten.push_back(naam);
    };
    voeg("LEESMIJ.txt", Leesmij(metImages));
    voeg("versies.txt", Versies(wortel, nu));
    const poorten::TInventaris inv = poorten::LeesInventaris(wortel, VaPortsDir());
    voeg("poorten.txt", PoortenTekst(inv));
    voeg("poorten.json", PoortenJson(inv));
    voeg("dokter.txt", Dokter(wortel));

    const std::vector<std::string> sporen = logboek::Sporen(logboek::SporenMap());
    // The loop stops after kSporen traces or at the end of the list, whichever comes first.
    for (std::size_t i = 0; i < sporen.size() && i < kSporen; ++i) {
        const std::string naam = "sporen/" + poorten::Naam(sporen[i]);
        std::string fout;
        std::string tekst;
        // Its size is looked at before it is read: a huge file is left out unread.
        const std::optional<std::string> verborgen =
            eeprom::LeesTekstBestand(sporen[i], tekst, fout, kMaxSpoorBestand, kSpoorMaat)
                ? VerborgenSpoor(tekst, metImages, fout)
                : std::nullopt;
        // A trace that cannot be read is left out: what it holds cannot be checked for secrets.
        if (verborgen) {
            voeg(naam, *verborgen);
        } else {
            // The .weggelaten entry carries the reason, so the archive still shows that the trace
            // existed and why it is missing.
            voeg(naam + ".weggelaten",
                 Vul(Vertaal("RapportOpdracht", "Dit spoor is weggelaten: %1\n"), {fout}));
        }
    }
    voeg("logboek.txt", Logboek());
    if (metImages) {
        const std::string backups = eeprom::BackupMap();
        for (const std::string& naam : NieuwsteImages(backups)) {
            std::string inhoud;
            std::string fout;
            // A backup that LeesTekstBestand cannot read is passed over without notice, unlike a
            // trace.
            if (eeprom::LeesTekstBestand(backups + "/" + naam, inhoud, fout, eeprom::kImageSize))
                voeg("images/" + naam, inhoud);
        }
    }

    std::string gz;
    std::string fout;
    // Failing to make the archive ends the command with kInvoerFout before any file is written.
    if (!tar.Maak(gz, fout)) {
        MeldFout(o.fout, "rapport: " + fout);
        return kInvoerFout;
    }
    // With the images it holds the radio's passwords: then it is for the user alone, like the
    // backups it is made from.
    const eeprom::FileResult f = eeprom::SchrijfBestandVeilig(
        pad, gz.data(), gz.size(),
        metImages ? eeprom::Toegang::AlleenEigenaar : eeprom::Toegang::Gewoon);
    // If the file cannot be written, the reason from SchrijfBestandVeilig is shown and the command
    // exits with kInvoerFout.
    if (!f.ok) {
        MeldFout(o.fout,
                 Vul(Vertaal("RapportOpdracht", "rapport: '%1' kan niet geschreven worden: %2"),
                     {pad, f.oorzaak}));
        return kInvoerFout;
    }
    std::string lijst = Vul(Vertaal("RapportOpdracht", "Rapport geschreven naar %1:\n"),
                            {eeprom::ZichtbareTekst(pad)});
    for (const std::string& n : tar.Namen()) lijst += "  " + eeprom::ZichtbareTekst(n) + "\n";
    if (metImages) {
        lijst +=
            Vertaal("RapportOpdracht",
                    "Let op: de images in het rapport bevatten de paswoorden van de radio (het "
                    "algemene en die van de kanalen). Stuur het alleen naar wie u vertrouwt.\n");
    }
    // Only a name too long for the archive keeps a file out; it is said, not passed over.
    for (const std::string& n : weggelaten) {
        // Each refused name gets its own error line. The code passed to SchrijfResultaat is still
        // kGelukt.
        MeldFout(o.fout, Vul(Vertaal("RapportOpdracht",
                                     "rapport: %1 staat niet in het rapport: de naam is te lang"),
                             {n}));
    }
    return SchrijfResultaat(lijst, o.uit, o.fout, kGelukt);
}

}  // namespace cli
