#include "editing/text_control.h"

#include "field_options.h"
#include "tbl_column.h"
#include "text_rules.h"

namespace tabellan {

CTextControl::CTextControl(QWidget* parent, const CLook& look)
    : CFieldMultiLineEdit(parent), CTypedControl(this) {
    setFont(look.font);
}

void CTextControl::Load(const std::u16string& /*stored*/, const std::u16string& shown) {
    SetText(QString::fromStdU16String(shown));
}

void CTextControl::LoadNew(const CTBLColumn& /*column*/) {
    SetText(QString());
}

std::u16string CTextControl::Value() const {
    return Text().toStdU16String();
}

std::u16string CTextControl::Commit(const CTBLColumn& column, bool newRecord) {
    std::u16string value = Value();
    const auto* options = column.OptionsAs<CTextOptions>();
    if (newRecord && !value.empty() && options && options->m_autoCapitalize != 0)
        value[0] = ToUpperChar(value[0]);
    return value;
}

}  // namespace tabellan
