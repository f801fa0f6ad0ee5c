#pragma once

#include "widgets/tbl_dialog.h"

class QLineEdit;

namespace tabellan {

// "Change Password" (dialog 143): "Old Password:" 1036, "New Password:"
// 1006, "Retype New:" 1007, all masked, without word completion while
// they have the focus. OK checks the old password against the database's
// ("The password you have entered does not match the database password.")
// and the two new ones against each other ("The new passwords are
// different."), staying open on either; otherwise it sets the new password
// in the database (an empty one removes it) and closes. Saving is the
// caller's. Neither text is kept once the dialog is destroyed.
class CChangePasswordDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 143;
    static constexpr int kOldEdit = 1036;
    static constexpr int kNewEdit = 1006;
    static constexpr int kRetypeEdit = 1007;

    // `db` is not owned and must outlive the dialog.
    CChangePasswordDlg(CTBLDatabase* db, QWidget* parent);
    ~CChangePasswordDlg() override;

protected:
    bool DoDataExchange(bool save) override;
    void OnOK() override;

private:
    QLineEdit* AddPasswordEdit(const QString& label, int id);
    void ClearTexts();

    QLineEdit* m_oldEdit;
    QLineEdit* m_newEdit;
    QLineEdit* m_retypeEdit;
    QString m_old;
    QString m_new;
    QString m_retyped;
};

}  // namespace tabellan
