/*
 * Records a finished transfer in three parts: the trace of its bytes and events, a backup of a
 * complete image, and a ledger row built by Rij and written by TLogboekSchrijver. LegVast runs
 * them in that order and never stops at a failure. Each failing part becomes a warning in two
 * languages, but only when the caller's TEenmaligeMeldingen lets it through: Vertel is given a key
 * for the cause, and Gelukt after a success lets the same cause be told again later. What was
 * written and what must be told come back together in one TVastlegging.
 */
#include "NaOverdracht.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <QCryptographicHash>
#include <QDateTime>
#include <QSysInfo>
#include <QUuid>

#include "Backup.h"
#include "LogboekSchrijver.h"
#include "PriveOpslag.h"
#include "SettingsMap.h"
#include "Sporen.h"
#include "TekstBestand.h"
#include "UsbIdentiteit.h"

namespace logboek {
namespace {

// The cause of a failure to write into `map`, the same for every transfer: the name of the
// file it tried carries the moment, so "<map>/2026-..._lezen.bin: No space left on device"
// becomes "<map>: No space left on device". The folder is part of it: another folder is
// another cause.
std::string MapOorzaak(const std::string& map, const std::string& fout) {
    // Example: map "/s" and fout "/s/2026_x.bin: No space left on device" give "/s: No space left
    // on device", so the same cause on the next transfer compares equal. A fout that does not
    // start with "<map>/", or that has no ": ", is kept whole.
    const std::string begin = map + "/";
    std::string oorzaak = fout;
    if (!map.empty() && fout.rfind(begin, 0) == 0) {
        const std::size_t scheiding = fout.find(": ", begin.size());
        if (scheiding != std::string::npos) oorzaak = map + fout.substr(scheiding);
    }
    // The folder is put on a line of its own before the cause, so the same error in another folder
    // makes a different key.
    return map + '\n' + oorzaak;
}

// Any value outside the three cases gives an empty direction.
std::string Richting(TDoel doel) {
    switch (doel) {
        case TDoel::Lezen:
            return "gelezen";
        case TDoel::Programmeren:
            return "geprogrammeerd";
        case TDoel::Controleren:
            return "gecontroleerd";
    }
    return {};
}

// The name of the effective user comes from the password database first. If that fails, USER is
// used, and without USER the numeric uid.
std::string Gebruiker() {
    std::vector<char> buffer(4096);
    passwd pw{};
    passwd* gevonden = nullptr;
    if (::getpwuid_r(::geteuid(), &pw, buffer.data(), buffer.size(), &gevonden) == 0 &&
        gevonden != nullptr && pw.pw_name != nullptr) {
        return pw.pw_name;
    }
    const char* naam = std::getenv("USER");
    return naam != nullptr ? naam : std::to_string(::geteuid());
}

tweetalig::TTekst NietGeschreven(const std::string& bestand, const std::string& fout) {
    return tweetalig::Vul(
        tweetalig::Vertaal("NaOverdracht", "het spoor kon niet geschreven worden naar %1: %2"),
        bestand, fout);
}

// "/a/b/c.bin" gives "c.bin", and an empty path stays empty, so a row whose backup was not written
// holds no name.
std::string BestandsNaam(const std::string& pad) {
    const auto slash = pad.rfind('/');
    return slash == std::string::npos ? pad : pad.substr(slash + 1);
}

}  // namespace

void TVastlegging::Waarschuw(const tweetalig::TTekst& waarschuwing) {
    waarschuwingen.push_back(waarschuwing.getoond);
    waarschuwingenNl.push_back(waarschuwing.nl);
}

TNaOverdracht::TNaOverdracht() : TNaOverdracht(eeprom::BackupMap()) {}

TNaOverdracht::TNaOverdracht(std::string backupMap)
    : TNaOverdracht(std::move(backupMap), KiesLogboek(), TLogboek::kBezigWachtMs) {}

TNaOverdracht::TNaOverdracht(std::string backupMap, TLogboekKeuze logboek, int bezigWachtMs)
    : backupMap_(std::move(backupMap)), logboek_(std::move(logboek)), bezigWachtMs_(bezigWachtMs) {}

// Only a size exactly equal to the 8K image counts as 8K; every other size, 0 included, is 2K.
eeprom::ImageKind TNaOverdracht::Soort(std::size_t bytes) {
    return bytes == eeprom::ImageBytes(eeprom::ImageKind::K8) ? eeprom::ImageKind::K8
                                                              : eeprom::ImageKind::K2;
}

// Both memories are cleared, the warnings told to the process and the shared ledger marked
// unreachable, so a following call starts as if nothing had been told.
void TNaOverdracht::VergeetWaarschuwingen() {
    TEenmaligeMeldingen::Proces().Vergeet();
    TLogboekSchrijver::VergeetOnbereikbaar();
}

void TNaOverdracht::LegSpoorVast(const TOverdrachtResultaat& r, const TOverdrachtContext& context,
                                 TEenmaligeMeldingen& meldingen, TVastlegging& v) const {
    // A transfer with no recorded trace leaves nothing to write, not even the user's own file.
    if (!r.spoor) return;
    const std::string tekst = SchrijfSpoor(*r.spoor, SpoorKop(r, context.programma));
    const TSpoorBewaard b =
        BewaarSpoor(sporenMap_, SpoorNaam(*r.spoor, r.poort, r.richting), tekst);
    // A success resets the memory for traces, so that a failure after it is told again.
    if (b.ok) {
        v.spoor = b.pad;
        meldingen.Gelukt(TMeldingSoort::Spoor);
    } else if (meldingen.Vertel(TMeldingSoort::Spoor, MapOorzaak(sporenMap_, b.fout))) {
        v.Waarschuw(tweetalig::Vul(tweetalig::Vertaal("NaOverdracht",
                                                      "het spoor van de overdracht kon niet "
                                                      "bewaard worden in %1: %2"),
                                   sporenMap_.empty() ? std::string("?") : sporenMap_, b.fout));
    }
    // The user's own file is written whether or not the folder copy succeeded.
    if (context.spoorBestand.empty()) return;
    // The user asked for this file: a failure is told every time. It holds the password as
    // the traces do, so it is for the user alone too.
    std::string inhoud;
    struct stat st {};
    // Appending happens only when the file already exists. If stat fails, the file is started with
    // this trace alone.
    if (context.spoorToevoegen && ::stat(context.spoorBestand.c_str(), &st) == 0) {
        // What is there is read back first, with the traces' limit: a device or FIFO named as
        // the file is neither read without end nor waited on.
        std::string fout;
        // When the existing file cannot be read, nothing is written, so its content is not
        // replaced by this trace alone.
        if (!eeprom::LeesTekstBestand(context.spoorBestand, inhoud, fout, kMaxSpoorBestand,
                                      kSpoorMaat)) {
            v.Waarschuw(NietGeschreven(context.spoorBestand, fout));
            return;
        }
        // A file that does not end in a newline gets one, so the new trace starts on a line of its
        // own.
        if (!inhoud.empty() && inhoud.back() != '\n') inhoud += '\n';
    }
    inhoud += tekst;
    // A failure here goes straight to the warnings, without a meldingen key, so it is told on
    // every call.
    const eeprom::FileResult f =
        eeprom::SchrijfPriveBestand(context.spoorBestand, inhoud.data(), inhoud.size());
    if (!f.ok) {
        v.Waarschuw(NietGeschreven(context.spoorBestand, f.oorzaak));
    }
}

TLogboekRij TNaOverdracht::Rij(const TOverdrachtResultaat& r, const TOverdrachtContext& context,
                               std::time_t moment) {
    TLogboekRij rij;
    // Every call gives a fresh random uuid, which is the key under which the ledger keeps the row
    // once.
    rij.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    // Without a start time the end moment is used: beginMs 0 and moment 1000 give 1000000 ms,
    // written as "1970-01-01T00:16:40.000Z" in UTC.
    const qint64 begin = r.beginMs > 0 ? r.beginMs : static_cast<qint64>(moment) * 1000;
    rij.tijd = QDateTime::fromMSecsSinceEpoch(begin, Qt::UTC)
                   .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"))
                   .toStdString();
    rij.programma = context.programma;
    // An empty context version falls back to the version compiled into this build.
    rij.versie = context.versie.empty() ? std::string(KORVAIN9_LOGBOEK_VERSIE) : context.versie;
    rij.poort = r.poort;
    rij.apparaat = r.apparaat;
    if (!r.apparaat.empty()) {
        // The adapter the transfer went through, as sysfs names it: months later a row still
        // tells which adapter, and which socket of the bench, a radio was on.
        const poorten::TUsbIdentiteit id =
            poorten::UsbIdentiteit(r.apparaat, poorten::TSysteemWortel::UitOmgeving());
        // Only a USB adapter fills the usb fields; for any other device they stay empty.
        if (id.usb) {
            rij.usbId = id.VendorProduct();
            rij.usbFabrikant = id.fabrikant;
            rij.usbProduct = id.productNaam;
            rij.usbSerienummer = id.serienummer;
            rij.usbPad = id.Aansluiting();
        }
    }
    rij.richting = Richting(context.doel);
    // The size the transfer reported comes first, then the image length. When both are 0, no kind
    // is written.
    const std::size_t grootte =
        r.grootte > 0 ? static_cast<std::size_t>(r.grootte) : r.image.size();
    if (grootte > 0) rij.soort = Soort(grootte) == eeprom::ImageKind::K8 ? "8K" : "2K";
    rij.uitkomst = UitkomstTekst(r.uitkomst);
    const std::string oorzaak = r.BewaarOorzaak();
    // The stored cause comes first; the result's message is used only when that cause is empty.
    rij.oorzaak = !oorzaak.empty() ? oorzaak : r.Melding();
    rij.duurMs = r.duurMs;
    rij.bytes = r.aantal;
    // Settings and hash come only from a complete transfer whose bytes fit an image. The
    // zero-filled image is padded up to kImageSize for decoding.
    if (r.Gelukt() && !r.image.empty() && r.image.size() <= eeprom::kImageSize) {
        eeprom::Image image{};
        std::copy(r.image.begin(), r.image.end(), image.begin());
        eeprom::SettingsModel model;
        eeprom::DecodeerInstellingen(image, model);
        rij.fabriekscode = model.FaBrieksCode;
        rij.oproepcode = model.OproepCode;
        rij.ident = model.Ident;
        rij.softwareversie = model.SoftWareVersie;
        // The SHA-256 covers only the bytes that moved, not the zero padding of the decoded image.
        const QByteArray bytes(reinterpret_cast<const char*>(r.image.data()),
                               static_cast<qsizetype>(r.image.size()));
        rij.sha256 =
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
    }
    if (context.verschillen) rij.verschillen = static_cast<std::int64_t>(*context.verschillen);
    rij.plan = context.plan;
    rij.planSha256 = context.planSha256;
    rij.run = context.run;
    return rij;
}

TVastlegging TNaOverdracht::LegVast(const TOverdrachtResultaat& r,
                                    const TOverdrachtContext& context,
                                    TEenmaligeMeldingen& meldingen, std::time_t moment) const {
    TVastlegging v;
    LegSpoorVast(r, context, meldingen, v);
    // The same condition as in Rij: a failed, empty or oversized image gets no backup.
    if (r.Gelukt() && !r.image.empty() && r.image.size() <= eeprom::kImageSize) {
        eeprom::Image image{};
        std::copy(r.image.begin(), r.image.end(), image.begin());
        // Any direction other than a read, and any TDoel, is backed up as what the radio was
        // given.
        const eeprom::BackupRichting richting = r.richting == TOverdrachtRichting::Lezen
                                                    ? eeprom::BackupRichting::Gelezen
                                                    : eeprom::BackupRichting::Geprogrammeerd;
        const eeprom::BackupResultaat b = eeprom::BewaarBackup(
            backupMap_, r.poort, Soort(r.image.size()), richting, image, moment);
        if (b.ok) {
            v.backup = b.pad;
            meldingen.Gelukt(TMeldingSoort::Backup);
        } else if (meldingen.Vertel(TMeldingSoort::Backup, MapOorzaak(backupMap_, b.fout))) {
            v.Waarschuw(tweetalig::Vul(
                tweetalig::Vertaal("NaOverdracht",
                                   "de reservekopie kon niet bewaard worden in %1: %2"),
                backupMap_.empty() ? std::string("?") : backupMap_, b.fout));
        }
    }

    // The row is filled in after the backup step, because it names the backup file. The user and
    // the host are taken from this process.
    TLogboekRij rij = Rij(r, context, moment);
    rij.backup = BestandsNaam(v.backup);
    rij.gebruiker = Gebruiker();
    rij.host = QSysInfo::machineHostName().toStdString();
    // A new writer is made on each call, so each call opens its own connections.
    const TSchrijfUitkomst u = TLogboekSchrijver(logboek_, bezigWachtMs_).Schrijf(rij);
    // Only a row stored somewhere is returned, with its wait flag. Otherwise v.rij keeps its empty
    // uuid.
    if (u.opgeslagen) {
        rij.wacht = u.wachtLokaal;
        v.rij = rij;
    }
    // The shared ledger's warning says that the row waits locally only when it was in fact stored.
    if (u.gedeeldFout.empty()) {
        meldingen.Gelukt(TMeldingSoort::Gedeeld);
    } else if (meldingen.Vertel(TMeldingSoort::Gedeeld, u.gedeeldFout)) {
        v.Waarschuw(tweetalig::Vul(
            u.opgeslagen
                ? tweetalig::Vertaal("NaOverdracht",
                                     "het gedeelde logboek kan niet gebruikt worden: %1; de "
                                     "regel wacht in het lokale logboek tot een volgende "
                                     "overdracht of korvain9-cli logboek --synchroniseer")
                : tweetalig::Vertaal("NaOverdracht",
                                     "het gedeelde logboek kan niet gebruikt worden: %1"),
            tweetalig::TTekst(u.gedeeldFoutNl, u.gedeeldFout)));
    }
    // A non-empty wait folder means the local ledger was busy and the row went to that folder. A
    // clean write resets this warning only when the row was stored.
    if (u.wachtMap.empty()) {
        if (u.opgeslagen) meldingen.Gelukt(TMeldingSoort::Bezet);
    } else if (meldingen.Vertel(TMeldingSoort::Bezet, u.wachtMap + '\n' + u.bezetFout)) {
        v.Waarschuw(tweetalig::Vul(tweetalig::Vertaal("NaOverdracht",
                                                      "het logboek is bezet door een ander "
                                                      "programma: %1; de regel wacht in %2 en gaat "
                                                      "mee met de volgende overdracht of "
                                                      "korvain9-cli logboek --synchroniseer"),
                                   tweetalig::TTekst(u.bezetFoutNl, u.bezetFout), u.wachtMap));
    }
    // The overall failure is told last, after the more specific warnings.
    if (u.opgeslagen) {
        meldingen.Gelukt(TMeldingSoort::Logboek);
    } else if (meldingen.Vertel(TMeldingSoort::Logboek, u.fout)) {
        v.Waarschuw(tweetalig::Vul(
            tweetalig::Vertaal("NaOverdracht", "het logboek kon niet geschreven worden: %1"),
            tweetalig::TTekst(u.foutNl, u.fout)));
    }
    return v;
}

}  // namespace logboek
