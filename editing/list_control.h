#pragma once

#include "editing/typed_control.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {

// The control of a List field: a drop-down list of an empty entry and the
// field's items. It selects the first entry that begins with the value's
// display text, without regard to case (a new record: the empty entry), and
// stores the selected entry's text (the empty entry: the empty text). A
// value that is not among the items is offered as an extra last entry, so
// that it is seen and kept; the next load takes it away again.
class CListControl : public CTBLComboBox, public CTypedControl {
public:
    CListControl(const CTBLColumn& column, QWidget* parent, const CLook& look);

    void Load(const std::u16string& stored, const std::u16string& shown) override;
    std::u16string Value() const override;
    bool TakesTypedText() const override { return false; }

private:
    void DropExtraEntry();

    bool m_extraEntry = false;
};

}  // namespace tabellan
