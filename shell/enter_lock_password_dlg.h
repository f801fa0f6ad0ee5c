#pragma once

#include <cstdint>

#include "widgets/tbl_dialog.h"

class QLineEdit;

namespace tabellan {

// "Password" (dialog 138): "Enter Database Info Password:" with the masked
// edit 1034. It locks or unlocks the info text of the Database Info dialog
// through a working copy of the info lock hash (the lock value):
//
// - unlock mode (the lock value is not 0 on entry): OK passes only with the
//   password whose hash the lock value is, and sets the lock value to 0;
//   a wrong one shows "You have entered an incorrect password." and the
//   dialog stays open;
// - lock mode (the lock value is 0): OK sets the lock value to the hash of
//   the typed password; an empty password gives 0, so nothing is locked.
class CEnterLockPasswordDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 138;
    static constexpr int kPasswordEdit = 1034;

    // `db` is not owned and must outlive the dialog.
    CEnterLockPasswordDlg(CTBLDatabase* db, int32_t lockValue, QWidget* parent);

    int32_t LockValue() const { return m_lockValue; }
    bool IsUnlockMode() const { return m_unlock; }

protected:
    bool DoDataExchange(bool save) override;
    void OnOK() override;

private:
    QLineEdit* m_edit;
    int32_t m_lockValue;
    bool m_unlock;
    QString m_password;
};

}  // namespace tabellan
