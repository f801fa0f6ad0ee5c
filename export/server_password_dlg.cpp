/*
 * Builds the dialog that asks again for a refused server password, and moves its two inputs
 * between the widgets and the members. The accessors return the members, so what they give is the
 * state of the last saving exchange, not what is being typed.
 */
#include "export/server_password_dlg.h"

#include <QCheckBox>
#include <QLineEdit>

#include "widgets/password_edit.h"
#include "widgets/wrapped_label.h"

namespace tabellan {

CServerPasswordDlg::CServerPasswordDlg(const QString& server, const QString& user, QWidget* parent)
    : CTBLDialog(kResourceId, parent) {
    setWindowTitle(tr("Password"));
    SetTitle(tr("Server Password"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Server_Password"));
    SetReadableWidth(true);
    // Both texts go into one arg() call, which replaces the markers in a single pass: a "%2"
    // inside the server address stays as it is.
    auto* label = new CWrappedLabel(
        tr("The server %1 did not accept the password of %2. Enter the password to export "
           "again.")
            .arg(server, user),
        this);
    BodyLayout()->addWidget(label);
    m_edit = new CPasswordEdit(this);
    m_edit->setObjectName(QString::fromLatin1(kPasswordName));
    m_edit->setAccessibleName(tr("Password"));
    label->setBuddy(m_edit);
    BodyLayout()->addWidget(m_edit);
    m_keep = new QCheckBox(tr("Keep in the keyring"), this);
    m_keep->setObjectName(QString::fromLatin1(kKeepName));
    m_keep->setChecked(true);
    BodyLayout()->addWidget(m_keep);
    BodyLayout()->addStretch(1);
    WatchWordCompletion(m_edit);
    m_edit->setFocus();
}

CServerPasswordDlg::~CServerPasswordDlg() {
    m_password.fill(QChar(0));
}

// With `save` the widgets are read into the members; without it the members fill the widgets,
// which shows the check box checked at first, as m_keepChosen starts true.
bool CServerPasswordDlg::DoDataExchange(bool save) {
    if (save) {
        m_password = m_edit->text();
        m_keepChosen = m_keep->isChecked();
    } else {
        m_edit->setText(m_password);
        m_keep->setChecked(m_keepChosen);
    }
    return true;
}

}  // namespace tabellan
