#pragma once

#include "editing/number_edit.h"
#include "editing/typed_control.h"

namespace tabellan {

// The control of a Sequence field: a number edit. A new record shows the
// field's next value; once it is appended, the next value moves on by the
// field's increment, whatever the user typed (CSequenceRule). Where it
// cannot move on (the end of the 32-bit numbers), the new record is refused
// with the rule's message before anything is stored.
class CSequenceControl : public CNumberEdit, public CTypedControl {
public:
    CSequenceControl(QWidget* parent, const CLook& look);

    void Load(const std::u16string& stored, const std::u16string& shown) override;
    std::u16string Value() const override;
    CStatus CheckAppend(const CTBLColumn& column) const override;
    void Appended(CTBLDatabase& db, int field) override;
};

}  // namespace tabellan
