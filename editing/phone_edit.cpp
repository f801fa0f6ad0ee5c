/*
 * Puts the text of a phone edit into display form when the focus leaves or a caller asks, with the
 * conversion itself done by DisplayText.
 */
#include "editing/phone_edit.h"

#include "field_options.h"
#include "value_text.h"

namespace tabellan {

CPhoneEdit::CPhoneEdit(QWidget* parent) : CFieldEdit(parent) {
    // Numbers first on on-screen keyboards; letters stay possible (555-CALL).
    setInputMethodHints(inputMethodHints() | Qt::ImhPreferNumbers);
}

QString CPhoneEdit::DisplayForm(const QString& text) {
    return QString::fromStdU16String(DisplayText(text.toStdU16String(), kFieldPhone, false));
}

void CPhoneEdit::ReformatToDisplayForm() {
    const QString formatted = DisplayForm(text());
    if (formatted == text())
        return;
    // setText() clears the modified flag, so it is put back after reformatting.
    const bool modified = isModified();
    setText(formatted);
    setModified(modified);
}

void CPhoneEdit::focusOutEvent(QFocusEvent* event) {
    CFieldEdit::focusOutEvent(event);
    ReformatToDisplayForm();
}

}  // namespace tabellan
