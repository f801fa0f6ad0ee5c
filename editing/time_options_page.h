#pragma once

#include "editing/field_type_page.h"

namespace tabellan {

class CTBLButton;

// The Time page of the Field Type dialog (template 155): the check box 1024
// "Default as current time".
class CTimeOptionsPage : public CFieldTypePage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 155;
    static constexpr int kCheck = 1024;

    explicit CTimeOptionsPage(QWidget* parent);
    bool DoDataExchange(bool save) override;

    int m_defaultCurrentTime = 0;

private:
    CTBLButton* m_check;
};

}  // namespace tabellan
