/*
 * Replaces a database's password once the old one has been confirmed. The edits are copied into
 * three strings, the checks and the change work on those strings, and they are cleared after
 * success and again on destruction. The new password goes to the database only after both checks
 * have passed.
 */
#include "shell/change_password_dlg.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/message_box.h"
#include "tbl_database.h"
#include "widgets/password_edit.h"

namespace tabellan {

CChangePasswordDlg::CChangePasswordDlg(CTBLDatabase* db, QWidget* parent)
    : CTBLDialog(kResourceId, parent) {
    SetDatabase(db);
    SetTitle(tr("Change Password"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Change_Password"));
    m_oldEdit = AddPasswordEdit(tr("Old Password:"), kOldEdit);
    m_newEdit = AddPasswordEdit(tr("New Password:"), kNewEdit);
    m_retypeEdit = AddPasswordEdit(tr("Retype New:"), kRetypeEdit);
    BodyLayout()->addStretch(1);
    m_oldEdit->setFocus();
}

CChangePasswordDlg::~CChangePasswordDlg() {
    ClearTexts();
}

QLineEdit* CChangePasswordDlg::AddPasswordEdit(const QString& label, int id) {
    auto* text = new QLabel(label, this);
    auto* edit = new CPasswordEdit(this);
    edit->setObjectName(QString::number(id));
    text->setBuddy(edit);
    BodyLayout()->addWidget(text);
    BodyLayout()->addWidget(edit);
    WatchWordCompletion(edit);
    return edit;
}

void CChangePasswordDlg::ClearTexts() {
    m_old.clear();
    m_new.clear();
    m_retyped.clear();
}

// Saving copies the edits to the strings, loading the strings to the edits; no value is refused
// here.
bool CChangePasswordDlg::DoDataExchange(bool save) {
    if (save) {
        m_old = m_oldEdit->text();
        m_new = m_newEdit->text();
        m_retyped = m_retypeEdit->text();
    } else {
        m_oldEdit->setText(m_old);
        m_newEdit->setText(m_new);
        m_retypeEdit->setText(m_retyped);
    }
    return true;
}

void CChangePasswordDlg::OnOK() {
    // Must come before the checks, which read the strings and not the edits.
    if (!UpdateData(true))
        return;
    CTBLDatabase* db = Database();
    // A null database gets the same message as a wrong password. This check runs first, so
    // differing new passwords are reported only once the old one is right.
    if (!db || !db->Passwords().CheckPassword(m_old.toStdU16String())) {
        ShowMessage(this, tr("The password you have entered does not match the database "
                             "password."));
        m_oldEdit->selectAll();
        m_oldEdit->setFocus();
        return;
    }
    if (m_new != m_retyped) {
        ShowMessage(this, tr("The new passwords are different."));
        m_newEdit->selectAll();
        m_newEdit->setFocus();
        return;
    }
    // Two empty new texts are equal, so an empty password gets this far.
    db->Passwords().SetPassword(m_new.toStdU16String());
    ClearTexts();
    accept();
}

}  // namespace tabellan
