/*
 * Converts between stored seconds after midnight and the picker's optional time.
 */
#include "editing/time_control.h"

#include "number_text.h"
#include "value_text.h"

namespace tabellan {

CTimeControl::CTimeControl(const CTBLDatabase& db, QWidget* parent, const CLook& look)
    : CPickerControl(kTime, db, parent, look) {}

void CTimeControl::Load(const std::u16string& stored, const std::u16string& /*shown*/) {
    std::optional<QTime> time;
    // This tests whether there is a value, not whether it is nonzero: 0 seconds is midnight, while
    // no value leaves the picker without a time.
    if (const std::optional<int> seconds = StoredTimeSeconds(stored))
        time = TimeFromSeconds(*seconds);
    SetTimeValue(time);
}

std::u16string CTimeControl::Value() const {
    const std::optional<QTime> time = TimeValue();
    if (!time || !time->isValid())
        return {};
    // A picked 01:30 gives 5400 seconds.
    return FormatInt(SecondsFromTime(*time));
}

}  // namespace tabellan
