#pragma once

#include "editing/linked_control.h"
#include "widgets/field_edit.h"

namespace tabellan {

// The control of a Web URL field: a field edit for addresses, and a link
// button that opens the address.
class CWebUrlControl : public CFieldEdit, public CLinkedControl {
public:
    CWebUrlControl(QWidget* parent, const CLook& look);

    CLinkButton* MakeLink(QWidget* parent, const QString& fieldName) override;
};

}  // namespace tabellan
