#pragma once

#include <functional>

#include "widgets/field_edit.h"

namespace tabellan {

// A CFieldEdit that takes only number text (Number and Sequence fields, the
// Sequence options page).
//
// Typing: with Ctrl held every key passes. Otherwise letters, blanks and any
// other character but Backspace, "-", "." and the digits are refused with a
// beep; a character that passes but leaves text that is not valid number
// text (IsValidNumberText) is undone silently, caret and selection included.
// Text from the input method follows the same rule.
//
// Losing the focus after the user changed the text: the text is cut to
// CleanNumberText(). A text that the program put in and the user did not
// touch stays as it is, so a value from another tool is not lost by merely
// passing through the field.
class CNumberEdit : public CFieldEdit {
    Q_OBJECT
public:
    explicit CNumberEdit(QWidget* parent = nullptr);

    // After trimming blanks at both ends: at most one "-", and only as the
    // first character; at most one ".". The empty text is valid.
    static bool IsValidNumberText(const QString& text);
    // The focus-loss rule: drop everything before the first character out
    // of "0123456789.-", keep the leading run of such characters; empty when
    // that is empty or not valid number text.
    static QString CleanNumberText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Whether a typed character may reach the edit; beeps when it may not.
    static bool AcceptsTyped(QChar c);
};

}  // namespace tabellan
