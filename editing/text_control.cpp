/*
 * Passes text unchanged between the edit and the record, except that Commit lets the column
 * capitalize a new record's text.
 */
#include "editing/text_control.h"

#include "tbl_column.h"

namespace tabellan {

CTextControl::CTextControl(QWidget* parent, const CLook& look)
    : CFieldMultiLineEdit(parent), CTypedControl(this) {
    setFont(look.font);
}

void CTextControl::Load(const std::u16string& /*stored*/, const std::u16string& shown) {
    SetText(QString::fromStdU16String(shown));
}

std::u16string CTextControl::Value() const {
    return Text().toStdU16String();
}

std::u16string CTextControl::Commit(const CTBLColumn& column, bool newRecord) {
    std::u16string value = Value();
    // An existing record keeps the user's own capitals. The change is made to the local copy, so
    // the edit still shows what was typed.
    if (newRecord)
        column.AutoCapitalize(value);
    return value;
}

}  // namespace tabellan
