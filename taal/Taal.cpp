/*
 * Chooses the language of the texts and puts it in place. KiesTaal only decides, from
 * KORVAIN9_TAAL or the configuration file. Laad first falls back to Dutch, then loads a Qt
 * catalogue, keeps it alive in gGeladen and hooks VertaalMetCatalogus into vertaling. Start runs
 * those two in that order and gathers their warnings. InstalleerIn hands Qt's tr() whatever
 * catalogue Laad left behind, so it only has effect after a successful Laad.
 */
#include "Taal.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include "Configuratie.h"
#include "Vertaling.h"

namespace taal {
namespace {

constexpr const char* kOmgeving = "KORVAIN9_TAAL";

// The catalogue in use, and every one loaded before it: none is freed, since a text may still be
// on its way through one until the very end of the program (a thread, a handler at exit). Kept
// where they can be found, so that they are held, not lost.
QTranslator* gCatalogus = nullptr;
std::vector<std::unique_ptr<QTranslator>>* const gGeladen =
    new std::vector<std::unique_ptr<QTranslator>>();
std::string gActief = "nl";

bool VertaalMetCatalogus(const char* context, const char* bron, std::string& uit) {
    // A null QString from translate means the catalogue has no entry. False then leaves uit
    // untouched.
    if (gCatalogus == nullptr) return false;
    const QString tekst = gCatalogus->translate(context, bron);
    if (tekst.isNull()) return false;
    uit = tekst.toStdString();
    return true;
}

// "en", "EN", "en_GB", "en-US.UTF-8" -> "en"; anything that names no language we have -> "".
std::string Code(const std::string& waarde) {
    std::string taal;
    for (const char c : waarde) {
        // Stops at the first separator of a locale form, so "en-US.UTF-8" gives "en". "english" is
        // read whole and refused.
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        taal += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (taal == "nl" || taal == "en") return taal;
    return {};
}

QString ProgrammaMap() {
    // Without a QCoreApplication the folder comes from /proc/self/exe. readlink does not terminate
    // the buffer, so the length n is passed on. On failure the current folder "." is used.
    if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
    char pad[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", pad, sizeof pad - 1);
    if (n <= 0) return QStringLiteral(".");
    return QFileInfo(QString::fromLocal8Bit(pad, static_cast<int>(n))).absolutePath();
}

}  // namespace

TTaalKeuze KiesTaal() {
    TTaalKeuze k;
    std::string waarde;
    // A value of only spaces counts as not given, and the configuration file is read instead.
    if (const char* omgeving = std::getenv(kOmgeving);
        omgeving != nullptr && !configuratie::Bijgesneden(omgeving).empty()) {
        k.bron = kOmgeving;
        waarde = configuratie::Bijgesneden(omgeving);
    } else if (const std::string pad = configuratie::Pad(); !pad.empty()) {
        if (const auto w = configuratie::Waarde(pad, "taal"); w && !w->empty()) {
            k.bron = pad;
            waarde = *w;
        }
    }
    // Nothing given: k keeps code "nl" and an empty bron and fout.
    if (waarde.empty()) return k;
    if (const std::string code = Code(waarde); !code.empty()) {
        k.code = code;
    } else {
        k.fout = vertaling::Vul(vertaling::Vertaal("taal",
                                                   "%1: taal \"%2\" is onbekend (nl of "
                                                   "en); het programma blijft Nederlands"),
                                {k.bron, waarde});
    }
    return k;
}

bool Laad(const TTaalKeuze& keuze, std::string& fout, const QString& map) {
    // Whatever comes, the texts are Dutch until a catalogue is in place.
    if (gCatalogus != nullptr && QCoreApplication::instance() != nullptr)
        QCoreApplication::removeTranslator(gCatalogus);
    vertaling::ZetVertaler(nullptr);
    gActief = "nl";
    // Dutch needs no catalogue. The earlier one is already off.
    if (keuze.code == "nl") return true;
    auto catalogus = std::make_unique<QTranslator>();
    const QString naam = QStringLiteral("korvain9_%1").arg(QString::fromStdString(keuze.code));
    // The file name is korvain9_<code>, e.g. korvain9_en, looked up in map. On failure the
    // catalogue is freed and gActief stays "nl".
    if (!catalogus->load(naam, map)) {
        fout =
            vertaling::Vul(vertaling::Vertaal("taal",
                                              "de vertaling %1.qm staat niet in %2; het programma "
                                              "blijft Nederlands"),
                           {naam.toStdString(), map.toStdString()});
        return false;
    }
    // gCatalogus is set only after a successful load. Ownership moves into gGeladen, which is
    // never emptied, so the pointer stays valid.
    gCatalogus = catalogus.get();
    gGeladen->push_back(std::move(catalogus));
    gActief = keuze.code;
    // The hook comes last, so a failed load leaves vertaling without a translator.
    vertaling::ZetVertaler(&VertaalMetCatalogus);
    return true;
}

std::string Start() {
    const TTaalKeuze keuze = KiesTaal();
    std::string meldingen;
    if (!keuze.fout.empty()) meldingen += keuze.fout + "\n";
    // Laad also runs after an unknown value, with "nl", which turns off any catalogue that was
    // active.
    if (std::string fout; !Laad(keuze, fout)) meldingen += fout + "\n";
    return meldingen;
}

std::string Actief() {
    return gActief;
}

void InstalleerIn(QCoreApplication& app) {
    (void)app;
    // Nothing is installed while Dutch or after a failed load, since gActief is then "nl".
    if (gActief != "nl" && gCatalogus != nullptr) QCoreApplication::installTranslator(gCatalogus);
}

QString VertalingenMap() {
    // cleanPath folds the "..". A program in /usr/bin gives /usr/share/korvain9/translations.
    return QDir::cleanPath(ProgrammaMap() + QStringLiteral("/../share/korvain9/translations"));
}

}  // namespace taal
