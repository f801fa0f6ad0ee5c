/*
 * Puts a field's display text into a number edit and hands back the text the edit then holds.
 */
#include "editing/number_control.h"

namespace tabellan {

CNumberControl::CNumberControl(QWidget* parent, const CLook& look)
    : CNumberEdit(parent), CTypedControl(this) {
    setFont(look.font);
}

void CNumberControl::Load(const std::u16string& /*stored*/, const std::u16string& shown) {
    setText(QString::fromStdU16String(shown));
    // setText leaves the caret at the end.
    setCursorPosition(0);
}

std::u16string CNumberControl::Value() const {
    return text().toStdU16String();
}

}  // namespace tabellan
