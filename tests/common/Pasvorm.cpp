/*
 * Finds layout faults in a window: text that does not fit its control, controls that stick out of
 * their parent, and controls that overlap. Misvormingen gathers the visible stand-alone controls
 * (IsLosseControl) and measures each text with font metrics, counting '&' mnemonics as not drawn.
 * It compares that width with the room that the widget's style gives for that kind of control,
 * using the helpers KnopTekstRuimte, LijstTekstRuimte, VeldTekstRuimte and KopTekstRuimte. It then
 * checks every pair of controls for overlap. It answers one readable message per fault, and an
 * empty list when there are none.
 */
#include "Pasvorm.h"

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include "HexEdit.h"

namespace pasvorm {
namespace {

// Class name, object name and the label or button text, so that a message points at one widget.
QString Naam(const QWidget* w) {
    QString tekst;
    if (const auto* l = qobject_cast<const QLabel*>(w)) tekst = l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) tekst = b->text();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), tekst);
}

QRect InVenster(const QWidget* w, const QWidget* venster) {
    return QRect(w->mapTo(venster, QPoint(0, 0)), w->size());
}

// A widget counts on its own unless it is part of a composite control (the text field of a
// drop-down list, the parts of a list view).
bool IsLosseControl(const QWidget* w, const QWidget* venster) {
    // Only parents up to the window are looked at; a composite control outside it does not count.
    for (const QWidget* o = w->parentWidget(); o != nullptr && o != venster;
         o = o->parentWidget()) {
        if (qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractItemView*>(o))
            return false;
    }
    // Only these kinds are checked. Containers and other widgets are skipped.
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QHeaderView*>(w) || qobject_cast<const QProgressBar*>(w);
}

// Where a label's text stands, in the label's coordinates.
QRect LabelTekst(const QLabel* l) {
    const QSize maat = QFontMetrics(l->font()).size(Qt::TextShowMnemonic, l->text());
    // When the text is larger than the contents rectangle, the aligned rectangle extends past it,
    // and that is what the label check in Misvormingen catches.
    return QStyle::alignedRect(l->layoutDirection(), l->alignment(), maat, l->contentsRect());
}

// The area a button's style draws its caption in.
int KnopTekstRuimte(const QAbstractButton* b) {
    QStyle::SubElement deel = QStyle::SE_PushButtonContents;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    if (qobject_cast<const QCheckBox*>(b)) deel = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(b)) deel = QStyle::SE_RadioButtonContents;
    if (const auto* p = qobject_cast<const QPushButton*>(b)) {
        // The default flags are set because the style may reserve extra frame for such buttons and
        // so shrink the caption area.
        if (p->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
        if (p->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
    }
    // Only the width is answered; the height is compared separately with the font's line height.
    return b->style()->subElementRect(deel, &opt, b).width();
}

}  // namespace

int Breedte(const QFont& font, const QString& tekst) {
    return QFontMetrics(font).size(Qt::TextShowMnemonic, tekst).width();
}

int LijstTekstRuimte(const QComboBox* lijst) {
    QStyleOptionComboBox opt;
    opt.initFrom(lijst);
    opt.editable = lijst->isEditable();
    opt.frame = lijst->hasFrame();
    opt.subControls = QStyle::SC_All;
    // The room is the edit-field part of the drop-down list, without the arrow button.
    const QRect veld = lijst->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                      QStyle::SC_ComboBoxEditField, lijst);
    // The label keeps one pixel free on either side of the field.
    return veld.width() - 2;
}

int VeldTekstRuimte(const QLineEdit* veld) {
    QStyleOptionFrame opt;
    opt.initFrom(veld);
    opt.rect = veld->contentsRect();
    opt.lineWidth =
        veld->hasFrame() ? veld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, veld) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    QRect r = veld->style()->subElementRect(QStyle::SE_LineEditContents, &opt, veld);
    // For example, contents 100 px wide with no text margins leave 100 - 4 - 1 = 95 px of room.
    r = r.marginsRemoved(veld->textMargins());
    // The field keeps two pixels on either side, and the cursor needs one.
    return r.width() - 2 * 2 - 1;
}

QString LangsteVeldTekst(const QLineEdit* veld) {
    const QFontMetrics fm(veld->font());
    // Picks the first accepted character with the greatest advance, or a null QChar when no
    // character is accepted.
    auto breedste = [&](const QString& kandidaten, auto neemt) {
        QChar beste;
        for (const QChar c : kandidaten) {
            if (neemt(c) &&
                (beste.isNull() || fm.horizontalAdvance(c) > fm.horizontalAdvance(beste)))
                beste = c;
        }
        return beste;
    };
    const QString cijfers = QStringLiteral("0123456789");
    QString langste;
    if (!veld->inputMask().isEmpty()) {
        const QChar cijfer = breedste(cijfers, [](QChar) { return true; });
        // Only the part before ';' is the mask, so a blank character given after it is not
        // measured. Each '9' or '0' becomes the widest digit, and the other characters stay as
        // they stand.
        const QString masker = veld->inputMask().section(QLatin1Char(';'), 0, 0);
        for (const QChar c : masker) {
            langste += (c == QLatin1Char('9') || c == QLatin1Char('0')) ? cijfer : c;
        }
    } else if (const auto* filter = qobject_cast<const TFilteredEdit*>(veld);
               filter != nullptr && filter->maxLength() > 0) {
        const QChar teken = breedste(QStringLiteral("0123456789ABCDEFabcdef"),
                                     [&](QChar c) { return filter->AcceptsChar(c); });
        // The widest accepted hex character is repeated maxLength times, the most that the field
        // can hold.
        langste = QString(filter->maxLength(), teken);
    }
    // Whichever is wider wins, so a current text wider than the worst case is still checked.
    return fm.horizontalAdvance(langste) >= fm.horizontalAdvance(veld->text()) ? langste
                                                                               : veld->text();
}

int KopTekstRuimte(const QHeaderView* kop, int sectieBreedte) {
    QStyleOptionHeader opt;
    opt.initFrom(kop);
    opt.rect = QRect(0, 0, sectieBreedte, kop->height());
    opt.orientation = kop->orientation();
    return kop->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, kop).width();
}

QStringList Misvormingen(const QWidget* venster) {
    QStringList uit;
    std::vector<const QWidget*> controls;
    // findChildren searches the whole tree, and isVisibleTo keeps controls that would show if the
    // window is shown.
    for (const QWidget* w : venster->findChildren<QWidget*>()) {
        if (w->isVisibleTo(venster) && IsLosseControl(w, venster)) controls.push_back(w);
    }

    for (const QWidget* w : controls) {
        // Inside its parent, or part of it is cut off.
        if (!w->parentWidget()->rect().contains(w->geometry())) {
            uit << QStringLiteral("%1 sticks out of its parent").arg(Naam(w));
        }
        // The font's line height; a button or field lower than this cuts its text.
        const int hoogte = QFontMetrics(w->font()).height();
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            const QRect t = LabelTekst(l);
            if (!l->contentsRect().contains(t))
                uit << QStringLiteral("%1: text %2 px wide, %3 high, label %4 x %5")
                           .arg(Naam(w))
                           .arg(t.width())
                           .arg(t.height())
                           .arg(l->contentsRect().width())
                           .arg(l->contentsRect().height());
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            const int nodig = Breedte(b->font(), b->text());
            const int ruimte = KnopTekstRuimte(b);
            // Buttons without text, such as icon-only buttons, are not measured.
            if (!b->text().isEmpty() && (nodig > ruimte || hoogte > b->height()))
                uit << QStringLiteral("%1: caption %2 px, room %3 px")
                           .arg(Naam(w))
                           .arg(nodig)
                           .arg(ruimte);
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            const int ruimte = LijstTekstRuimte(c);
            // Every entry is checked, not just the current one, since any entry can be chosen.
            for (int i = 0; i < c->count(); ++i) {
                const int nodig = Breedte(c->font(), c->itemText(i));
                if (nodig > ruimte)
                    uit << QStringLiteral("%1: entry \"%2\" %3 px, room %4 px")
                               .arg(Naam(w), c->itemText(i))
                               .arg(nodig)
                               .arg(ruimte);
            }
        } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            const QString langste = LangsteVeldTekst(e);
            const int nodig = Breedte(e->font(), langste);
            const int ruimte = VeldTekstRuimte(e);
            if (nodig > ruimte || hoogte > e->height())
                uit << QStringLiteral("%1: \"%2\" %3 px, room %4 px")
                           .arg(Naam(w), langste)
                           .arg(nodig)
                           .arg(ruimte);
        } else if (const auto* k = qobject_cast<const QHeaderView*>(w)) {
            for (int s = 0; s < k->count(); ++s) {
                const QString tekst = k->model()->headerData(s, k->orientation()).toString();
                const int nodig = Breedte(k->font(), tekst);
                // Each section has its own width, so the room is worked out per section.
                const int ruimte = KopTekstRuimte(k, k->sectionSize(s));
                if (nodig > ruimte)
                    uit << QStringLiteral("%1: section \"%2\" %3 px, room %4 px")
                               .arg(Naam(w), tekst)
                               .arg(nodig)
                               .arg(ruimte);
            }
        }
    }

    // No label's text over another control; no two other controls over each other.
    auto vlak = [&](const QWidget* w) {
        // Labels count only where their text stands, so a wide label with short text does not
        // overlap its neighbour.
        if (const auto* l = qobject_cast<const QLabel*>(w))
            return LabelTekst(l).translated(w->mapTo(venster, QPoint(0, 0)));
        return InVenster(w, venster);
    };
    // Each unordered pair is compared once.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QWidget* a = controls[i];
            const QWidget* b = controls[j];
            // A control always intersects its own ancestor, so these pairs are skipped.
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            if (vlak(a).intersects(vlak(b)))
                uit << QStringLiteral("%1 overlaps %2").arg(Naam(a), Naam(b));
        }
    }
    return uit;
}

}  // namespace pasvorm
