/*
 * The edit holds plain text in both directions, and nothing here parses or checks a number. On an
 * append, CheckAppend tries the step on a copy of the column's options, and Appended repeats it on
 * a fresh copy and writes that copy back.
 */
#include "editing/sequence_control.h"

#include "field_options.h"
#include "sequence_rule.h"
#include "tbl_database.h"

namespace tabellan {

CSequenceControl::CSequenceControl(QWidget* parent, const CLook& look)
    : CNumberEdit(parent), CTypedControl(this) {
    setFont(look.font);
}

void CSequenceControl::Load(const std::u16string& /*stored*/, const std::u16string& shown) {
    setText(QString::fromStdU16String(shown));
}

std::u16string CSequenceControl::Value() const {
    return text().toStdU16String();
}

CStatus CSequenceControl::CheckAppend(const CTBLColumn& column) const {
    const auto* options = column.OptionsAs<CSequenceOptions>();
    if (!options)
        return CStatus::Ok();
    // The rule changes the object it is given, so a scratch copy keeps this check free of side
    // effects. Only the status is used.
    CSequenceOptions next = *options;
    return CSequenceRule::Advance(next);
}

void CSequenceControl::Appended(CTBLDatabase& db, int field) {
    const CTBLColumn* column = db.Columns().GetColumn(field);
    const auto* options = column ? column->OptionsAs<CSequenceOptions>() : nullptr;
    if (!options)
        return;
    CSequenceOptions next = *options;
    // CheckAppend let the record in: the next value has room to move on.
    if (CSequenceRule::Advance(next).IsOk())
        db.Columns().SetColumnOptions(field, next).IgnoreError();  // same type: cannot fail
}

}  // namespace tabellan
