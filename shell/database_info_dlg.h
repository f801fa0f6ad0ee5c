#pragma once

#include <QString>
#include <cstdint>

#include "widgets/tbl_dialog.h"

class QAction;
class QToolBar;

namespace tabellan {

class CFieldMultiLineEdit;

// "Database Info" (dialog 137): the database's info text in the multi-line
// edit 1038, and the toolbar 159 with "Unlock Text" (1052) and "Lock Text"
// (32797), exactly one of them shown. The dialog works on copies: the info
// text and the lock value (the info lock hash, 0 for unlocked). While the
// lock value is not 0 the text can be read and copied but not changed.
// Either button runs CEnterLockPasswordDlg on the lock value (unlocking
// when it is set, locking otherwise) and takes its lock value on OK.
//
// The caller stores InfoText() and LockValue() in the database after OK
// and saves; Cancel discards both, a lock or unlock done here included.
class CDatabaseInfoDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 137;
    static constexpr int kInfoEdit = 1038;
    static constexpr int kToolBar = 159;
    static constexpr int kUnlockCommand = 1052;
    static constexpr int kLockCommand = 32797;

    // `db` is not owned and must outlive the dialog.
    CDatabaseInfoDlg(CTBLDatabase* db, QWidget* parent);

    // After OK: the text as typed (line breaks CR LF; unchanged text keeps
    // the database's own form) and the lock value.
    const QString& InfoText() const { return m_infoText; }
    int32_t LockValue() const { return m_lockValue; }

    // Unlock Text and Lock Text.
    void OnLockUnlock();

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool save) override;

private:
    // Read-only exactly while locked; the buttons for the lock value.
    void ShowLockState();
    void OnTextChanged();

    CFieldMultiLineEdit* m_edit;
    QToolBar* m_toolBar;
    QAction* m_unlockAction;
    QAction* m_lockAction;
    QString m_infoText;
    QString m_lockedText;  // what the edit shows while locked
    int32_t m_lockValue = 0;
    int m_settingText = 0;
};

}  // namespace tabellan
