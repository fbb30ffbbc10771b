#include "HexEdit.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace {

constexpr char16_t kKopieer = 3;
constexpr char16_t kTerug = 8;
constexpr char16_t kPlak = 22;
constexpr char16_t kKnip = 24;

TFilteredEdit::PiepFunctie& PiepHaak() {
    static TFilteredEdit::PiepFunctie haak;
    return haak;
}

// Copy, backspace, paste and cut always pass the typed-character test: they edit the field
// through its own handling, and a paste is tested as a whole afterwards.
[[nodiscard]] bool IsDoorgelatenStuurteken(QChar c) {
    const char16_t u = c.unicode();
    return u == kKopieer || u == kTerug || u == kPlak || u == kKnip;
}

// The characters a key press types into the field, the way the keyboard produces them: Ctrl
// with a letter gives its control code (Ctrl+C is 3) whatever text the platform attached, any
// other modifier leaves the key's text as it is, and keys that move, delete or leave the field
// type nothing. Return, Enter and Escape are left to
// the field, which passes them on to its window so that the window's default and cancel buttons
// still work; they are not typed text.
[[nodiscard]] QString GetypteTekens(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return {};
        case Qt::Key_Backspace:
            return QString(QChar(kTerug));
        default:
            break;
    }
    const Qt::KeyboardModifiers toetsen =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (toetsen == Qt::ControlModifier && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
        return QString(QChar(static_cast<char16_t>(event.key() - Qt::Key_A + 1)));
    }
    // Any other modifier (Alt, Meta, AltGr) types the key's text like a plain key press: a key
    // that a menu or window shortcut takes never reaches the field, and whatever does reach
    // it goes through the same test, upper case and maximum length as plain typing.
    return event.text();
}

[[nodiscard]] bool HeeftTekst(const QMimeData* mime) {
    return mime != nullptr && mime->hasText();
}

[[nodiscard]] bool BestaatUitStuurtekens(const QString& tekst) {
    return std::all_of(tekst.begin(), tekst.end(), IsDoorgelatenStuurteken);
}

}  // namespace

TFilteredEdit::TFilteredEdit(QWidget* parent) : QLineEdit(parent) {}

TFilteredEdit::~TFilteredEdit() = default;

void TFilteredEdit::ZetMasker(const QString& masker) {
    masker_ = masker;
}

bool TFilteredEdit::AcceptsText(const QString& t) const {
    return std::all_of(t.begin(), t.end(), [this](QChar c) { return AcceptsChar(c); });
}

bool TFilteredEdit::SetText(const QString& t) {
    if (!AcceptsText(t)) {
        return false;
    }
    QLineEdit::setText(hoofdletters_ ? t.toUpper() : t);
    return true;
}

void TFilteredEdit::SetUpperCase(bool on) {
    hoofdletters_ = on;
}

void TFilteredEdit::setMaxLength(int lengte) {
    maxLengte_ = std::max(0, lengte);
}

TFilteredEdit::PiepFunctie TFilteredEdit::ZetPiepFunctie(PiepFunctie piep) {
    return std::exchange(PiepHaak(), std::move(piep));
}

void TFilteredEdit::Piep() {
    if (PiepHaak()) {
        PiepHaak()();
    } else {
        QApplication::beep();
    }
}

void TFilteredEdit::insert(const QString& t) {
    if (AcceptsText(t)) {
        InvoegenZonderFilter(t);
    }
}

int TFilteredEdit::Ruimte(int teVervangen) const {
    if (maxLengte_ <= 0) {
        return QLineEdit::maxLength();
    }
    return std::max(0, maxLengte_ - (static_cast<int>(text().size()) - teVervangen));
}

QString TFilteredEdit::Pas(const QString& t, int teVervangen) const {
    const QString tekst = hoofdletters_ ? t.toUpper() : t;
    return tekst.left(Ruimte(teVervangen));
}

void TFilteredEdit::InvoegenZonderFilter(const QString& t) {
    if (t.isEmpty()) {
        QLineEdit::insert(t);  // an empty replacement removes the selection
        return;
    }
    const QString tekst = Pas(t, static_cast<int>(selectedText().size()));
    if (!tekst.isEmpty()) {
        QLineEdit::insert(tekst);
    }
}

void TFilteredEdit::PlakUit(QClipboard::Mode modus) {
    if (isReadOnly()) {
        return;
    }
    const QString tekst = QGuiApplication::clipboard()->text(modus);
    if (tekst.isEmpty() || !AcceptsText(tekst)) {
        return;
    }
    InvoegenZonderFilter(tekst);
}

void TFilteredEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        // The paste key passes the typed test; the clipboard text is tested as a whole.
        PlakUit(QClipboard::Clipboard);
        event->accept();
        return;
    }
    const QString getypt = GetypteTekens(*event);
    if (getypt.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    for (const QChar c : getypt) {
        if (!AcceptsChar(c) && !IsDoorgelatenStuurteken(c)) {
            Piep();
            event->accept();
            return;
        }
    }
    if (BestaatUitStuurtekens(getypt) || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString tekst = Pas(getypt, static_cast<int>(selectedText().size()));
    if (tekst.isEmpty()) {
        event->accept();  // the field is full
        return;
    }
    QKeyEvent aangepast(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                        event->nativeVirtualKey(), event->nativeModifiers(), tekst,
                        event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&aangepast);
    event->setAccepted(aangepast.isAccepted());
}

void TFilteredEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString vastgelegd = event->commitString();
    if (vastgelegd.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Text committed by an input method is typed text: refused, it beeps and is dropped, while
    // the composition shown in the field is still updated.
    QInputMethodEvent aangepast(event->preeditString(), event->attributes());
    if (AcceptsText(vastgelegd)) {
        const int teVervangen =
            static_cast<int>(selectedText().size()) + std::max(0, event->replacementLength());
        aangepast.setCommitString(Pas(vastgelegd, teVervangen), event->replacementStart(),
                                  event->replacementLength());
    } else {
        Piep();
    }
    QLineEdit::inputMethodEvent(&aangepast);
    event->setAccepted(aangepast.isAccepted());
}

void TFilteredEdit::mouseReleaseEvent(QMouseEvent* event) {
    // A middle click pastes the selection clipboard where the platform has one.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        PlakUit(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

QMenu* TFilteredEdit::MaakContextMenu() {
    QMenu* menu = createStandardContextMenu();
    // The paste entry is known by its object name in newer Qt versions and otherwise by its
    // text, which is QLineEdit's (possibly translated) "&Paste" followed by the shortcut.
    const QString plakTekst = QCoreApplication::translate("QLineEdit", "&Paste");
    const auto acties = menu->actions();
    for (QAction* actie : acties) {
        const QString naam = actie->objectName();
        const bool isPlakken = naam.isEmpty()
                                   ? actie->text().section(QLatin1Char('\t'), 0, 0) == plakTekst
                                   : naam == QLatin1String("edit-paste");
        if (isPlakken) {
            QObject::disconnect(actie, &QAction::triggered, nullptr, nullptr);
            connect(actie, &QAction::triggered, this, [this] { PlakUit(QClipboard::Clipboard); });
            actie->setObjectName(QStringLiteral("edit-paste"));
        }
    }
    return menu;
}

void TFilteredEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = MaakContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void TFilteredEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (isReadOnly() || !HeeftTekst(event->mimeData()) || !AcceptsText(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void TFilteredEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (isReadOnly() || !HeeftTekst(event->mimeData()) || !AcceptsText(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

void TFilteredEdit::dropEvent(QDropEvent* event) {
    if (isReadOnly() || !HeeftTekst(event->mimeData()) || !AcceptsText(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    // Moving text within the field removes the dragged selection, so it makes room.
    const bool verplaatsing = event->source() == this && event->dropAction() == Qt::MoveAction;
    const int teVervangen = verplaatsing ? static_cast<int>(selectedText().size()) : 0;
    const QString tekst = Pas(event->mimeData()->text(), teVervangen);
    if (tekst.isEmpty()) {
        event->ignore();
        return;
    }
    QMimeData aangepasteData;
    aangepasteData.setText(tekst);
    QDropEvent aangepast(event->position(), event->possibleActions(), &aangepasteData,
                         event->buttons(), event->modifiers(), event->type());
    aangepast.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&aangepast);
    if (aangepast.isAccepted()) {
        event->setDropAction(aangepast.dropAction());
        event->accept();
    } else {
        event->ignore();
    }
}

THexEdit::THexEdit(QWidget* parent) : TFilteredEdit(parent) {}

THexEdit::THexEdit(const QString& masker, bool hoofdletters, int maxLengte, QWidget* parent)
    : TFilteredEdit(parent) {
    ZetMasker(masker);
    SetUpperCase(hoofdletters);
    setMaxLength(maxLengte);
}

bool THexEdit::AcceptsChar(QChar c) const {
    return Masker().contains(c);
}
