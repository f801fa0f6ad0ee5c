#pragma once

#include "widgets/tbl_dialog.h"

class QLineEdit;

namespace tabellan {

// "Enter Password": asked when a locked database is opened. OK passes only
// with the database's password (exact text); a wrong one shows "The
// password you have entered does not match the database password." and the
// prompt stays. Cancel refuses the database. No limit on attempts.
class CEnterPasswordDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 166;
    static constexpr int kPasswordEdit = 1034;

    // `db` is not owned and must outlive the dialog.
    CEnterPasswordDlg(CTBLDatabase* db, QWidget* parent);

    QString Password() const { return m_password; }

protected:
    bool DoDataExchange(bool save) override;
    void OnOK() override;

private:
    QLineEdit* m_edit;
    QString m_password;
};

}  // namespace tabellan
