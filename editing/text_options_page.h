#pragma once

#include "editing/field_type_page.h"

namespace tabellan {

class CTBLButton;

// The Text page of the Field Type dialog (template 151): the check box 1018
// "Auto capitalize first word".
class CTextOptionsPage : public CFieldTypePage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 151;
    static constexpr int kCheck = 1018;

    explicit CTextOptionsPage(QWidget* parent);
    bool DoDataExchange(bool save) override;

    int m_autoCapitalize = 1;

private:
    CTBLButton* m_check;
};

}  // namespace tabellan
