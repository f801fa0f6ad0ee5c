/*
 * Maps a check box to stored text and back: Load ticks the box when CheckboxIsTrue accepts the
 * text, and Value gives one of two words, so an unticked box never stores an empty text.
 */
#include "editing/checkbox_control.h"

#include "value_text.h"

namespace tabellan {

CCheckboxControl::CCheckboxControl(QWidget* parent) : CTBLButton(parent), CTypedControl(this) {
    SetOwnerDrawn(true);
}

void CCheckboxControl::Load(const std::u16string& stored, const std::u16string& /*shown*/) {
    setChecked(CheckboxIsTrue(stored));
}

std::u16string CCheckboxControl::Value() const {
    return isChecked() ? u"true" : u"false";
}

void CCheckboxControl::Place(const QRect& area, int /*linkLeft*/) {
    setGeometry(area.adjusted(0, kTopOffset, 0, 0));
}

}  // namespace tabellan
