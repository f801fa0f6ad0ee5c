/*
 * Asks for a password and has the database check it; accept() is reached only when CheckPassword()
 * agrees. The text goes from the edit through DoDataExchange() into m_password, where it stays
 * after OK, so Password() can hand it on once the dialog has closed.
 */
#include "shell/enter_password_dlg.h"

#include <QLineEdit>

#include "platform/message_box.h"
#include "tbl_database.h"
#include "widgets/password_edit.h"
#include "widgets/wrapped_label.h"

namespace tabellan {

CEnterPasswordDlg::CEnterPasswordDlg(CTBLDatabase* db, QWidget* parent)
    : CTBLDialog(kResourceId, parent) {
    SetDatabase(db);
    setWindowTitle(tr("Password"));
    SetTitle(tr("Enter Password"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Enter_Password"));
    auto* text = new CWrappedLabel(
        tr("This database is locked. Please enter the password to view its contents."), this);
    BodyLayout()->addWidget(text);
    m_edit = new CPasswordEdit(this);
    m_edit->setObjectName(QString::number(kPasswordEdit));
    text->setBuddy(m_edit);
    BodyLayout()->addWidget(m_edit);
    BodyLayout()->addStretch(1);
    WatchWordCompletion(m_edit);
    m_edit->setFocus();
}

bool CEnterPasswordDlg::DoDataExchange(bool save) {
    if (save)
        m_password = m_edit->text();
    else
        m_edit->setText(m_password);
    return true;
}

void CEnterPasswordDlg::OnOK() {
    if (!UpdateData(true))
        return;
    // A dialog without a database fails here like a wrong password. The typed text stays in the
    // edit, selected, so the next key replaces it.
    if (Database() && Database()->Passwords().CheckPassword(m_password.toStdU16String())) {
        accept();
        return;
    }
    ShowMessage(this, tr("The password you have entered does not match the database password."));
    m_edit->selectAll();
    m_edit->setFocus();
}

}  // namespace tabellan
