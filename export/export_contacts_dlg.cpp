#include "export/export_contacts_dlg.h"

#include <QCoreApplication>
#include <QFrame>
#include <QScrollBar>
#include <QVBoxLayout>

#include "export/contact_map_page.h"
#include "export/export_mappings.h"
#include "export/export_summary.h"
#include "export/export_tally.h"
#include "export/pocket_outlook.h"
#include "platform/message_box.h"
#include "platform/wait_cursor.h"
#include "tbl_database.h"
#include "widgets/tbl_combo_box.h"

namespace tabellan {

CExportContactsDlg::CExportContactsDlg(CTBLDatabase* db, QWidget* parent)
    : CTBLDialog(kResourceId, parent) {
    SetDatabase(db);
    SetTitle(tr("Export to Contacts"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Export_To_Contacts"));
    SetShowInputPanel(0);
    BodyLayout()->setContentsMargins(0, 0, 0, 0);
    // The frame marks where the page goes; the page fills it, keeping its
    // left and top edges, across the dialog's width and the rest of its height.
    m_pageFrame = new QFrame(this);
    m_pageFrame->setObjectName(QString::number(kPageFrameId));
    m_pageFrame->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(m_pageFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    m_page = new CContactMapPage(m_pageFrame);
    layout->addWidget(m_page);
    BodyLayout()->addWidget(m_pageFrame, 1);
}

bool CExportContactsDlg::OnInitDialog() {
    if (!CTBLDialog::OnInitDialog())
        return false;
    m_page->SetDatabase(Database());
    if (Database())
        m_page->Select(CExportMappings::Contacts(QString::fromStdString(Database()->GetPath())));
    m_page->verticalScrollBar()->setValue(0);
    m_page->List(0)->setFocus();
    return true;
}

void CExportContactsDlg::OnOK() {
    CWaitCursorScope wait;
    const CContactBuilder builder = m_page->Builder();
    if (!builder.AnyMapped()) {
        wait.End();
        ShowMessage(this,
                    QCoreApplication::translate("tabellan::CExportContactsDlg", kNothingChosen));
        return;
    }
    CTBLDatabase* db = Database();
    if (!db) {
        accept();
        return;
    }
    CExportMappings::SetContacts(QString::fromStdString(db->GetPath()), m_page->Map());
    CExportTally tally;
    {
        CPocketOutlook session(this, EPimKind::kContacts, db->GetName(), tally);
        CContactRecord contact;
        for (int row = 0; row < db->GetRecordCount(); ++row) {
            builder.Fill(*db, db->GetRecord(row), contact);
            session.AddContact(contact, CExportTally::RecordName(*db, row));
        }
    }
    wait.End();
    accept();
    ShowMessage(parentWidget(), CExportSummary::Text(tally, EPimKind::kContacts),
                tally.AllExported() ? EMessageIcon::Information : EMessageIcon::Warning);
}

}  // namespace tabellan
