/*
 * Asks for the name of a new database and accepts OK only when that database reports the name as
 * available; DoDataExchange() fills the edit and later trims, checks and keeps its text.
 */
#include "settings/create_database_dlg.h"

#include <QLabel>

#include "platform/message_box.h"
#include "platform/status_text.h"
#include "tbl_database.h"
#include "widgets/field_edit.h"

namespace tabellan {

CCreateDatabaseDlg::CCreateDatabaseDlg(QWidget* parent) : CTBLDialog(kResourceId, parent) {
    SetTitle(tr("Create Database"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Create_Database"));
    m_edit = new CFieldEdit(this);
    m_edit->setObjectName(QString::number(kNameEdit));
    auto* label = new QLabel(tr("New Database Name:"), this);
    label->setBuddy(m_edit);
    BodyLayout()->addSpacing(4);
    BodyLayout()->addWidget(label);
    BodyLayout()->addWidget(m_edit);
    BodyLayout()->addStretch(1);
}

bool CCreateDatabaseDlg::OnInitDialog() {
    if (!CTBLDialog::OnInitDialog())
        return false;
    m_edit->setMaxLength(kMaxNameLength);
    m_edit->setFocus();
    return true;
}

bool CCreateDatabaseDlg::DoDataExchange(bool save) {
    if (!save) {
        m_edit->setText(m_name);
        return true;
    }
    // The member is overwritten before the check, so after a refusal it holds the refused text.
    m_name = m_edit->text().trimmed();
    const CTBLDatabase* db = Database();
    // Without a database there is nothing to check the name against; the exchange fails with no
    // message.
    if (!db)
        return false;
    if (const CStatus status = db->NewFile().IsNameAvailable(m_name.toStdU16String());
        !status.IsOk()) {
        ShowMessage(this, CStatusText::Message(status));
        m_edit->setFocus();
        m_edit->selectAll();
        return false;
    }
    return true;
}

}  // namespace tabellan
