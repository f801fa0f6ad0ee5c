#pragma once

#include "widgets/tbl_dialog.h"

namespace tabellan {

class CFieldEdit;
class CTBLComboBox;

// "Find Record" (dialog 142): "Find:" with the text edit 1027 and "In
// Field:" with the list 1028 of "All Fields" (-1) and every field (its
// index). The caller sets the find text and the field index before exec()
// and reads both back after OK; a field index that no entry carries (-2
// before the first search) selects "All Fields". Opens with the input panel.
class CFindDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 142;
    static constexpr int kTextEdit = 1027;
    static constexpr int kFieldList = 1028;

    // `db` is not owned and must outlive the dialog.
    CFindDlg(CTBLDatabase* db, QWidget* parent);

    QString m_findText;
    int m_fieldIndex = -2;

protected:
    bool DoDataExchange(bool save) override;

private:
    CFieldEdit* m_edit;
    CTBLComboBox* m_fields;
};

}  // namespace tabellan
