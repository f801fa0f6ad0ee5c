#include "editing/sequence_control.h"

#include "field_options.h"
#include "number_text.h"
#include "tbl_database.h"

namespace tabellan {

CSequenceControl::CSequenceControl(QWidget* parent, const CLook& look)
    : CNumberEdit(parent), CTypedControl(this) {
    setFont(look.font);
}

void CSequenceControl::Load(const std::u16string& /*stored*/, const std::u16string& shown) {
    setText(QString::fromStdU16String(shown));
}

void CSequenceControl::LoadNew(const CTBLColumn& column) {
    const auto* options = column.OptionsAs<CSequenceOptions>();
    setText(options ? QString::fromStdU16String(FormatInt(options->m_nextValue)) : QString());
}

std::u16string CSequenceControl::Value() const {
    return text().toStdU16String();
}

void CSequenceControl::Appended(CTBLDatabase& db, int field) {
    const CTBLColumn* column = db.GetColumn(field);
    const auto* options = column ? column->OptionsAs<CSequenceOptions>() : nullptr;
    if (!options)
        return;
    CSequenceOptions next = *options;
    next.m_nextValue = static_cast<int32_t>(static_cast<uint32_t>(next.m_nextValue) +
                                            static_cast<uint32_t>(next.m_increment));
    db.SetColumnOptions(field, next).IgnoreError();  // same type: cannot fail
}

}  // namespace tabellan
