#pragma once

#include "widgets/tbl_dialog.h"

namespace tabellan {

class CTBLButton;

// "Options" (dialog 149): the two display options of the open database,
// the check boxes 1003 "Display dates in long format" and 1013 "On select,
// go to Edit View". The caller sets the two flags (0 or 1) before exec()
// and stores them in the database after OK. Opens without the input panel.
class COptionsDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 149;
    static constexpr int kLongDatesCheck = 1003;
    static constexpr int kEditOnSelectCheck = 1013;

    explicit COptionsDlg(QWidget* parent);

    int m_longDates = 0;
    int m_editOnSelect = 0;

protected:
    bool DoDataExchange(bool save) override;

private:
    CTBLButton* m_longDatesCheck;
    CTBLButton* m_editOnSelectCheck;
};

}  // namespace tabellan
