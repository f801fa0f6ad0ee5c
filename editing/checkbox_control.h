#pragma once

#include "editing/typed_control.h"
#include "widgets/tbl_button.h"

namespace tabellan {

// The control of a Checkbox field: the owner-drawn box, 2 pixels below the
// row's top. It shows the stored check state (a new record: checked when
// "Default as checked" is set) and stores "true" or "false".
class CCheckboxControl : public CTBLButton, public CTypedControl {
public:
    static constexpr int kTopOffset = 2;

    explicit CCheckboxControl(QWidget* parent);

    void Load(const std::u16string& stored, const std::u16string& shown) override;
    std::u16string Value() const override;
    bool TakesTypedText() const override { return false; }
    void Place(const QRect& area, int linkLeft) override;
};

}  // namespace tabellan
