#pragma once

#include "editing/picker_control.h"

namespace tabellan {

// The control of a Date field: a date picker that keeps the Edit Record
// dialog's dated-field count. It shows the stored day count (a new record:
// today when "Default as current date" is set) and stores the day count
// of the picked date, or the empty text for no date.
class CDateControl : public CPickerControl {
public:
    CDateControl(const CTBLDatabase& db, QWidget* parent, const CLook& look);

    void Load(const std::u16string& stored, const std::u16string& shown) override;
    std::u16string Value() const override;
};

}  // namespace tabellan
