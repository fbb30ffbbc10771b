#include "VersieInfo.h"

#include <utility>

#include "VersieBron.h"

namespace {

// Shared by every instance; refreshed by each read.
TVersieDelen gVersie;

const TVersieDelen& LeesVersie() {
    gVersie = SplitsVersieTekst(VersieTekstVanProgramma());
    return gVersie;
}

// Takes the text before the first point off the front of rest, together with that point; all
// of rest when there is no point.
QString NeemDeel(QString& rest) {
    const qsizetype punt = rest.indexOf(QLatin1Char('.'));
    if (punt < 0) {
        return std::exchange(rest, QString());
    }
    QString deel = rest.left(punt);
    rest.remove(0, punt + 1);
    return deel;
}

}  // namespace

TVersieDelen SplitsVersieTekst(const QString& tekst) {
    TVersieDelen delen;
    delen.Version = tekst;
    QString rest = tekst;
    delen.MajorVersion = NeemDeel(rest);
    delen.MinorVersion = NeemDeel(rest);
    delen.Release = NeemDeel(rest);
    delen.Build = rest;
    return delen;
}

TVersieInfo::TVersieInfo(QObject* parent) : QObject(parent) {}

QString TVersieInfo::Version() const {
    return LeesVersie().Version;
}
QString TVersieInfo::MajorVersion() const {
    return LeesVersie().MajorVersion;
}
QString TVersieInfo::MinorVersion() const {
    return LeesVersie().MinorVersion;
}
QString TVersieInfo::Release() const {
    return LeesVersie().Release;
}
QString TVersieInfo::Build() const {
    return LeesVersie().Build;
}
