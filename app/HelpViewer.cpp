#include "HelpViewer.h"

#include <utility>

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "Taal.h"

THelpViewer::THelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new QTextBrowser(this)),
      inhoudKnop_(new QPushButton(tr("&Inhoud"), this)),
      terugKnop_(new QPushButton(tr("&Vorige"), this)) {
    setWindowTitle(tr("Help"));
    auto* sluitKnop = new QPushButton(tr("&Sluiten"), this);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(inhoudKnop_);
    knoppen->addWidget(terugKnop_);
    knoppen->addStretch();
    knoppen->addWidget(sluitKnop);
    auto* indeling = new QVBoxLayout(this);
    indeling->addLayout(knoppen);
    // The help file is written in Dutch only: a user who asked for another language is told so
    // before reading it.
    if (taal::Actief() != "nl") {
        auto* taalRegel = new QLabel(tr("Deze help is alleen in het Nederlands."), this);
        taalRegel->setObjectName(QStringLiteral("TaalRegel"));
        indeling->addWidget(taalRegel);
    }
    indeling->addWidget(browser_);

    // Links name topics of the help file, never files or web pages: the viewer follows them.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &THelpViewer::OpenKoppeling);
    connect(inhoudKnop_, &QPushButton::clicked, this,
            [this] { ToonOnderwerp(THelpBestand::kInhoud, QString(), true); });
    connect(terugKnop_, &QPushButton::clicked, this, &THelpViewer::GaTerug);
    connect(sluitKnop, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the viewer wherever in it the focus is, like the button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    terugKnop_->setEnabled(false);
    inhoudKnop_->setObjectName(QStringLiteral("Inhoud"));
    terugKnop_->setObjectName(QStringLiteral("Vorige"));
    sluitKnop->setObjectName(QStringLiteral("Sluiten"));
    browser_->setObjectName(QStringLiteral("Tekst"));
    browser_->setAccessibleName(tr("Helptekst"));
    // Tab as the window is laid out: the buttons above, then the text.
    setTabOrder(inhoudKnop_, terugKnop_);
    setTabOrder(terugKnop_, sluitKnop);
    setTabOrder(sluitKnop, browser_);
    resize(560, 480);
}

void THelpViewer::Toon(THelpBestand bestand, const QString& sleutel, const QString& opmerking) {
    bestand_ = std::move(bestand);
    ToonOnderwerp(sleutel, opmerking, !huidig_.isEmpty());
}

void THelpViewer::ToonOnderwerp(const QString& sleutel, const QString& opmerking, bool onthoud) {
    const THelpOnderwerp* onderwerp = bestand_.Onderwerp(sleutel);
    if (onderwerp == nullptr) {
        onderwerp = bestand_.Onderwerp(THelpBestand::kInhoud);
    }
    if (onthoud && !huidig_.isEmpty()) {
        vorige_.append(huidig_);
    }
    if (onderwerp == nullptr) {
        // A file without contents page and without this topic: say so rather than show nothing.
        huidig_.clear();
        browser_->setHtml(QStringLiteral("<p>%1</p>")
                              .arg(tr("Dit helpbestand heeft geen onderwerp \"%1\".")
                                       .arg(sleutel)
                                       .toHtmlEscaped()));
        setWindowTitle(tr("Help"));
    } else {
        huidig_ = onderwerp->Sleutel;
        browser_->setHtml(bestand_.AlsHtml(*onderwerp, opmerking));
        setWindowTitle(tr("Help - %1").arg(onderwerp->Titel));
    }
    terugKnop_->setEnabled(!vorige_.isEmpty());
}

void THelpViewer::OpenKoppeling(const QUrl& url) {
    if (url.scheme() == QLatin1String("onderwerp")) {
        ToonOnderwerp(url.path(), QString(), true);
    }
}

void THelpViewer::GaTerug() {
    if (vorige_.isEmpty()) {
        return;
    }
    const QString sleutel = vorige_.takeLast();
    ToonOnderwerp(sleutel, QString(), false);
}
