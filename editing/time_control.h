#pragma once

#include "editing/picker_control.h"

namespace tabellan {

// The control of a Time field: a time picker. It shows the stored seconds
// after midnight (a new record: the current time when "Default as current
// time" is set) and stores the seconds of the picked hour and minute, or
// the empty text for no time.
class CTimeControl : public CPickerControl {
public:
    CTimeControl(const CTBLDatabase& db, QWidget* parent, const CLook& look);

    void Load(const std::u16string& stored, const std::u16string& shown) override;
    std::u16string Value() const override;
};

}  // namespace tabellan
