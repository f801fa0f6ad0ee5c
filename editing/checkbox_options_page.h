#pragma once

#include "editing/field_type_page.h"

namespace tabellan {

class CTBLButton;

// The Checkbox page of the Field Type dialog (template 153): the check box 1021
// "Default as checked".
class CCheckboxOptionsPage : public CFieldTypePage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 153;
    static constexpr int kCheck = 1021;

    explicit CCheckboxOptionsPage(QWidget* parent);
    bool DoDataExchange(bool save) override;

    int m_defaultChecked = 0;

private:
    CTBLButton* m_check;
};

}  // namespace tabellan
