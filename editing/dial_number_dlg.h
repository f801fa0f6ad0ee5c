#pragma once

#include "widgets/tbl_dialog.h"

class QLabel;

namespace tabellan {

class CTBLComboBox;

// The Dial Number dialog: picks one of the database's Phone fields. Opening
// lists every Phone field's name in field order, the first selected; OK
// stores the selected name (ChosenField()).
class CDialNumberDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 216;
    static constexpr int kColumnListId = 1064;

    explicit CDialNumberDlg(QWidget* parent = nullptr);

    // The name picked with OK; empty before.
    const QString& ChosenField() const { return m_chosenField; }

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool save) override;

private:
    CTBLComboBox* m_columns;
    QString m_chosenField;
};

}  // namespace tabellan
