#pragma once

#include "editing/typed_control.h"
#include "widgets/field_date_time_ctrl.h"

namespace tabellan {

// What the Date and Time controls share: a picker that can hold no value,
// showing values as the database's list does, whose drop-down has the
// read-only colours when made in the viewing state. It takes no typed text.
class CPickerControl : public CFieldDateTimeCtrl, public CTypedControl {
public:
    bool TakesTypedText() const override { return false; }

protected:
    CPickerControl(EKind kind, const CTBLDatabase& db, QWidget* parent, const CLook& look);
};

}  // namespace tabellan
