/*
 * Keeps a line edit to number-like text in two stages. While typing, each character is filtered by
 * AcceptsTyped, then the edit applies it and the earlier state is put back if IsValidNumberText
 * refuses the result. When focus leaves, CleanNumberText reduces changed text to its first run of
 * number characters, which also covers text that came in without being typed.
 */
#include "editing/number_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "platform/platform_services.h"

namespace tabellan {

namespace {

const QString kNumberChars = QStringLiteral("0123456789.-");

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The state to put back when a key leaves invalid text.
struct CEditState {
    QString text;
    int cursor = 0;
    int selStart = -1;
    int selLength = 0;
    bool modified = false;
};

CEditState Capture(const QLineEdit& e) {
    return {e.text(), e.cursorPosition(), e.selectionStart(),
            static_cast<int>(e.selectedText().size()), e.isModified()};
}

// setText moves the caret and clears the modified flag, so both are set again after it. A negative
// length puts the caret on the left: a selection from 1 to 3 with the caret at 1 becomes
// setSelection(3, -2).
void Restore(QLineEdit& e, const CEditState& s) {
    e.setText(s.text);
    if (s.selStart >= 0 && s.selLength > 0) {
        // The caret sits at the selection's end it was at.
        if (s.cursor == s.selStart)
            e.setSelection(s.selStart + s.selLength, -s.selLength);
        else
            e.setSelection(s.selStart, s.selLength);
    } else {
        e.setCursorPosition(s.cursor);
    }
    e.setModified(s.modified);
}

}  // namespace

CNumberEdit::CNumberEdit(QWidget* parent) : CFieldEdit(parent) {
    // On-screen keyboards offer their number layout.
    setInputMethodHints(inputMethodHints() | Qt::ImhFormattedNumbersOnly);
}

// Checks only the places of minus and dot, between outer blanks. Empty text, "-" and "." pass,
// since they occur on the way to a number; "1-2" and "1.2.3" do not.
bool CNumberEdit::IsValidNumberText(const QString& text) {
    int begin = 0;
    int end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    int dots = 0;
    for (int i = begin; i < end; ++i) {
        if (text[i] == QLatin1Char('-') && i != begin)
            return false;
        if (text[i] == QLatin1Char('.') && ++dots > 1)
            return false;
    }
    return true;
}

// Takes the first run of number characters: "ab12.5kg" gives "12.5". A run such as "1-2" fails the
// check and gives empty text.
QString CNumberEdit::CleanNumberText(const QString& text) {
    int begin = 0;
    while (begin < text.size() && !kNumberChars.contains(text[begin]))
        ++begin;
    int end = begin;
    while (end < text.size() && kNumberChars.contains(text[end]))
        ++end;
    const QString run = text.mid(begin, end - begin);
    if (run.isEmpty() || !IsValidNumberText(run))
        return QString();
    return run;
}

bool CNumberEdit::AcceptsTyped(QChar c) {
    if (c == QLatin1Char('\b') || c == QLatin1Char('-') || c == QLatin1Char('.') ||
        (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
        return true;
    CPlatformServices::Current().Beep();
    return false;
}

void CNumberEdit::keyPressEvent(QKeyEvent* event) {
    if (HandleViewingKey(event))
        return;
    const QString typed = event->text();
    const bool isCharacter =
        !typed.isEmpty() && (typed[0].isPrint() || typed[0] == QLatin1Char('\b'));
    // Keys without a character (arrows and the hardware keys, Delete, Enter),
    // Ctrl shortcuts, and everything while read-only go to the edit as they are.
    if (ReadOnlyFlag() || !isCharacter || (event->modifiers() & Qt::ControlModifier)) {
        CFieldEdit::keyPressEvent(event);
        return;
    }
    for (QChar c : typed) {
        if (!AcceptsTyped(c)) {
            event->accept();
            return;
        }
    }
    // The result depends on caret and selection, so the edit is left to apply the key and is
    // undone if needed.
    const CEditState before = Capture(*this);
    CFieldEdit::keyPressEvent(event);
    if (!IsValidNumberText(text()))
        Restore(*this, before);
}

void CNumberEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Text still being composed has no commit string and passes unchecked.
    if (ReadOnlyFlag() || event->commitString().isEmpty()) {
        CFieldEdit::inputMethodEvent(event);
        return;
    }
    for (QChar c : event->commitString()) {
        if (!AcceptsTyped(c)) {
            event->accept();
            return;
        }
    }
    const CEditState before = Capture(*this);
    CFieldEdit::inputMethodEvent(event);
    if (!IsValidNumberText(text()))
        Restore(*this, before);
}

void CNumberEdit::focusOutEvent(QFocusEvent* event) {
    // Text the user has not changed stays as loaded, even if it is not a plain number.
    if (isModified()) {
        const QString cleaned = CleanNumberText(text());
        if (cleaned != text()) {
            setText(cleaned);
            // setText cleared the flag, but the user's change still counts.
            setModified(true);
        }
    }
    CFieldEdit::focusOutEvent(event);
}

}  // namespace tabellan
