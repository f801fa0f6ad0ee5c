/*
 * Reads one typed password and turns it into a new lock value: 0 after a successful unlock, a hash
 * after locking. The value lives in m_lockValue, to be read through LockValue() after the dialog
 * closes; nothing here writes it to the database.
 */
#include "shell/enter_lock_password_dlg.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/message_box.h"
#include "tbl_database.h"
#include "widgets/password_edit.h"

namespace tabellan {

// m_unlock is fixed here from the incoming value, so IsUnlockMode() still tells the mode on entry
// after OK has changed m_lockValue.
CEnterLockPasswordDlg::CEnterLockPasswordDlg(CTBLDatabase* db, int32_t lockValue, QWidget* parent)
    : CTBLDialog(kResourceId, parent), m_lockValue(lockValue), m_unlock(lockValue != 0) {
    SetDatabase(db);
    SetTitle(tr("Password"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Enter_Lock_Password"));
    auto* text = new QLabel(tr("Enter Database Info Password:"), this);
    m_edit = new CPasswordEdit(this);
    m_edit->setObjectName(QString::number(kPasswordEdit));
    text->setBuddy(m_edit);
    BodyLayout()->addWidget(text);
    BodyLayout()->addWidget(m_edit);
    BodyLayout()->addStretch(1);
    WatchWordCompletion(m_edit);
    m_edit->setFocus();
}

bool CEnterLockPasswordDlg::DoDataExchange(bool save) {
    if (save)
        m_password = m_edit->text();
    else
        m_edit->setText(m_password);
    return true;
}

void CEnterLockPasswordDlg::OnOK() {
    if (!UpdateData(true))
        return;
    CTBLDatabase* db = Database();
    const std::u16string typed = m_password.toStdU16String();
    m_password.clear();
    if (m_unlock) {
        // Without a database no password can match, so unlocking is refused; in lock mode the same
        // case gives 0.
        if (!db || !db->Passwords().CheckLockPassword(m_lockValue, typed)) {
            ShowMessage(this, tr("You have entered an incorrect password."));
            m_edit->selectAll();
            m_edit->setFocus();
            return;
        }
        m_lockValue = 0;
    } else {
        m_lockValue = db ? db->Passwords().HashLockPassword(typed) : 0;
    }
    accept();
}

}  // namespace tabellan
