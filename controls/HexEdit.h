#pragma once

#include <functional>

#include <QClipboard>
#include <QLineEdit>
#include <QString>

class QContextMenuEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMenu;
class QMouseEvent;

// A single-line edit field that can only ever hold characters its AcceptsChar test accepts.
// Every way text gets in goes through that test: typing (a refused character beeps), paste by
// key, context menu and middle click, drag and drop, input methods, and the program's own
// set-text and insert calls (refused silently, all or nothing).
//
// QLineEdit's setText, insert, paste, setMaxLength and maxLength are not virtual, so this class
// hides them with filtered versions of the same name; the "text" and "maxLength" properties and
// the setText/insert/paste slots are redeclared so that calls by name reach the filtered ones
// too. Call them through a TFilteredEdit or THexEdit pointer: a call through a QLineEdit pointer
// bypasses the filter.
//
// The maximum length is kept here rather than in QLineEdit, because it limits what the user
// enters (typing, paste, drop, input methods, insert) but not a text the program assigns: a
// field must be able to show a stored value whole, so that storing it back cannot shorten it.
class TFilteredEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText USER true)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(bool upperCase READ UpperCase WRITE SetUpperCase)

public:
    using PiepFunctie = std::function<void()>;

    explicit TFilteredEdit(QWidget* parent = nullptr);
    ~TFilteredEdit() override;

    // Stores the set of accepted characters; what the field already holds is not tested again.
    void ZetMasker(const QString& masker);

    // Whether the field accepts one character.
    [[nodiscard]] virtual bool AcceptsChar(QChar c) const = 0;

    // True when every character of t is accepted (true for the empty text).
    [[nodiscard]] bool AcceptsText(const QString& t) const;

    // Replaces the whole text when every character is accepted and answers whether it did;
    // otherwise the field keeps its text, without a sound. The empty text always clears.
    bool SetText(const QString& t);

    // Typed letters, and every other accepted text, are shown as capitals when on.
    void SetUpperCase(bool on);
    [[nodiscard]] bool UpperCase() const { return hoofdletters_; }

    // The most characters the user can enter; 0 or less means no limit.
    void setMaxLength(int lengte);
    [[nodiscard]] int maxLength() const { return maxLengte_; }

    // Replaces the beep of a refused typed character (tests count beeps with it); an empty
    // function restores the system beep. Returns the function that was in use.
    static PiepFunctie ZetPiepFunctie(PiepFunctie piep);

public slots:
    // Same as SetText, for code written against QLineEdit.
    void setText(const QString& t) { SetText(t); }
    // Replaces the selection with t when every character of t is accepted; silent otherwise.
    void insert(const QString& t);
    // Pastes the clipboard's text, all or nothing, silently refused.
    void paste() { PlakUit(QClipboard::Clipboard); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // QLineEdit's own context menu with its paste entry routed through the filter.
    [[nodiscard]] QMenu* MaakContextMenu();

    [[nodiscard]] const QString& Masker() const { return masker_; }

private:
    void PlakUit(QClipboard::Mode modus);
    // Upper case (when on) and cut to the room left by the maximum length, replacing the
    // selection when there is one.
    [[nodiscard]] QString Pas(const QString& t, int teVervangen) const;
    [[nodiscard]] int Ruimte(int teVervangen) const;
    void InvoegenZonderFilter(const QString& t);
    static void Piep();

    QString masker_;
    bool hoofdletters_ = false;
    int maxLengte_ = 0;
};

// A filtered edit field whose accepted characters are listed in Masker, for hexadecimal and
// decimal fields ("0123456789abcdefABCDEF" with upper case, "0123456789", ...).
class THexEdit : public TFilteredEdit {
    Q_OBJECT
    Q_PROPERTY(QString Masker READ Masker WRITE ZetMasker)

public:
    explicit THexEdit(QWidget* parent = nullptr);
    THexEdit(const QString& masker, bool hoofdletters, int maxLengte, QWidget* parent = nullptr);

    [[nodiscard]] const QString& Masker() const { return TFilteredEdit::Masker(); }

    // True exactly when c occurs in Masker (case-sensitive).
    [[nodiscard]] bool AcceptsChar(QChar c) const override;
};
