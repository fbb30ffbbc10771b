#include "Uiterlijk.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImageReader>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include "Stijl.h"
#include "Taal.h"
#include "VensterWacht.h"

namespace {

constexpr int kPuntGrootte = 8;

}  // namespace

QStringList TUiterlijk::Voorkeur() {
    return {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
            QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("DejaVu Sans Condensed")};
}

QString TUiterlijk::KiesFamilie(const QStringList& geinstalleerd) {
    for (const QString& f : Voorkeur()) {
        if (geinstalleerd.contains(f, Qt::CaseInsensitive)) return f;
    }
    return {};
}

QFont TUiterlijk::Lettertype() {
    // Looked up once: the installed fonts do not change while the program runs.
    static const QString familie = KiesFamilie(QFontDatabase::families());
    QFont font;
    if (familie.isEmpty()) {
        font.setFamily(QStringLiteral("Sans Serif"));
        font.setStretch(QFont::Condensed);
    } else {
        font.setFamily(familie);
    }
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(kPuntGrootte);
    return font;
}

bool TUiterlijk::LaadQtVertaling(QCoreApplication& app) {
    // In English Qt's own dialogs need nothing: English is what they are written in.
    if (taal::Actief() != "nl") return true;
    auto* vertaling = new QTranslator(&app);
    if (!vertaling->load(QStringLiteral("qtbase_nl"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete vertaling;
        return false;
    }
    QCoreApplication::installTranslator(vertaling);
    return true;
}

QPixmap TUiterlijk::LeesPng(const QString& pad) {
    QImageReader lezer(pad, "png");
    lezer.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(lezer.read());
}

QFont TUiterlijk::Bureaublad() {
    if (const auto* wacht = qApp ? qApp->findChild<TVensterWacht*>() : nullptr)
        return wacht->Bureaublad();
    return QApplication::font();
}

void TUiterlijk::RichtIn(QApplication& app) {
    // On top of the style the desktop (or the user) chose for the program.
    QApplication::setStyle(new TStijl(QStyleFactory::create(QApplication::style()->name())));
    // The first time: the desktop's font is what the platform theme gave the application.
    if (app.findChild<TVensterWacht*>() == nullptr) {
        app.installEventFilter(new TVensterWacht(Lettertype(), QApplication::font(), &app));
    }
    QApplication::setFont(Lettertype());
    LaadQtVertaling(app);
}
