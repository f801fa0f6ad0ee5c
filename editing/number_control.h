#pragma once

#include "editing/number_edit.h"
#include "editing/typed_control.h"

namespace tabellan {

// The control of a Number field: a number edit showing the value's display
// text, from its start. A new record starts empty.
class CNumberControl : public CNumberEdit, public CTypedControl {
public:
    CNumberControl(QWidget* parent, const CLook& look);

    void Load(const std::u16string& stored, const std::u16string& shown) override;
    std::u16string Value() const override;
};

}  // namespace tabellan
