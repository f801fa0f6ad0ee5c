/*
 * Converts between the stored day count and the optional date of the picker.
 */
#include "editing/date_control.h"

#include "number_text.h"
#include "value_text.h"

namespace tabellan {

CDateControl::CDateControl(const CTBLDatabase& db, QWidget* parent, const CLook& look)
    : CPickerControl(kDate, db, parent, look) {}

void CDateControl::Load(const std::u16string& stored, const std::u16string& /*shown*/) {
    std::optional<QDate> date;
    if (const std::optional<int64_t> days = StoredDateDay(stored))
        date = DateFromDays(*days);
    // Set even when StoredDateDay found no day: the empty value then replaces the date of the
    // record loaded before.
    SetDateValue(date);
    UpdateDatedFieldCount();
}

std::u16string CDateControl::Value() const {
    const std::optional<QDate> date = DateValue();
    if (!date || !date->isValid())
        return {};
    return FormatInt(DaysFromDate(*date));
}

}  // namespace tabellan
