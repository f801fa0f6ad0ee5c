#pragma once

#include "editing/typed_control.h"
#include "widgets/field_multi_line_edit.h"

namespace tabellan {

// The control of a Text field: a multi-line edit in a tall row. A new
// record whose field has "Auto capitalize first word" set stores its text
// with the first character upper-cased (CTBLColumn::AutoCapitalize).
class CTextControl : public CFieldMultiLineEdit, public CTypedControl {
public:
    CTextControl(QWidget* parent, const CLook& look);

    void Load(const std::u16string& stored, const std::u16string& shown) override;
    std::u16string Value() const override;
    std::u16string Commit(const CTBLColumn& column, bool newRecord) override;
    bool MultiLine() const override { return true; }
};

}  // namespace tabellan
