#pragma once

#include "editing/linked_control.h"
#include "widgets/field_edit.h"

namespace tabellan {

// The control of an E-Mail field: a field edit for mail addresses, and a
// link button that writes to the address.
class CEMailControl : public CFieldEdit, public CLinkedControl {
public:
    CEMailControl(QWidget* parent, const CLook& look);

    CLinkButton* MakeLink(QWidget* parent, const QString& fieldName) override;
};

}  // namespace tabellan
