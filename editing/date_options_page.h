#pragma once

#include "editing/field_type_page.h"

namespace tabellan {

class CTBLButton;
class CTBLComboBox;

// The Date page of the Field Type dialog (template 154): the check box 1023
// "Default as current date" and, for a database that is not new, the check
// box 1013 "Convert from" with the date order list 1022 ("M/D/Y", "D.M.Y",
// "Y-M-D"), which say how the field's texts are read when a Text or List
// field becomes Date. Set m_isNew before the page is shown.
class CDateOptionsPage : public CFieldTypePage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 154;
    static constexpr int kDefaultCheck = 1023;
    static constexpr int kConvertCheck = 1013;
    static constexpr int kOrderList = 1022;

    CDateOptionsPage(bool isNew, QWidget* parent);
    bool DoDataExchange(bool save) override;

    int m_defaultCurrentDate = 0;
    int m_convertFrom = 0;
    int m_dateOrder = 0;
    bool m_isNew = false;

private:
    CTBLButton* m_defaultCheck;
    CTBLButton* m_convertCheck;
    CTBLComboBox* m_orderList;
};

}  // namespace tabellan
