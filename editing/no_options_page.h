#pragma once

#include "editing/field_type_page.h"

namespace tabellan {

// The empty page of the Field Type dialog (template 215), shown for Phone,
// E-Mail and Web URL, which have no options.
class CNoOptionsPage : public CFieldTypePage {
public:
    static constexpr int kTemplateId = 215;
    explicit CNoOptionsPage(QWidget* parent) : CFieldTypePage(kTemplateId, parent) {}
};

}  // namespace tabellan
