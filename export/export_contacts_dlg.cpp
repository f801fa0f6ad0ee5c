/*
 * Lets the user map fields to contact properties and exports the records as contacts. The mapping
 * itself is edited in a CContactMapPage, whose Builder() gives both the key preset and the
 * contacts to plan, while its Map() gives the names to remember. OnInitDialog restores the stored
 * mapping and options; OnOK checks the input, stores both, plans the contacts from the database
 * and passes the plan to a session.
 */
#include "export/export_contacts_dlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include "export/contact_map_page.h"
#include "export/export_mappings.h"
#include "export/key_fields_list.h"
#include "export/pocket_outlook.h"
#include "export/record_export.h"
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
    auto* keyLabel = new QLabel(tr("Identify Records By:"), this);
    BodyLayout()->addWidget(keyLabel);
    m_key = new CKeyFieldsList(this);
    keyLabel->setBuddy(m_key);
    BodyLayout()->addWidget(m_key);
    m_prune = new QCheckBox(tr("Remove contacts whose record is gone"), this);
    m_prune->setObjectName(QString::fromLatin1(kPruneName));
    BodyLayout()->addWidget(m_prune);
    // Each property's list can change the preset, so all of them are connected, after m_key exists
    // because the slot uses it.
    for (int p = 0; p < kContactPropertyCount; ++p)
        connect(m_page->List(p), &QComboBox::currentIndexChanged, this,
                &CExportContactsDlg::UpdateKeyPreset);
}

void CExportContactsDlg::UpdateKeyPreset() {
    m_key->SetPreset(m_page->Builder().DefaultKey());
}

// Page and key list receive the database before the remembered choices are applied to them.
// Without a database they keep no choice, and OnOK then just closes once a property is mapped.
bool CExportContactsDlg::OnInitDialog() {
    if (!CTBLDialog::OnInitDialog())
        return false;
    m_page->SetDatabase(Database());
    m_key->SetDatabase(Database());
    if (Database()) {
        const QString path = QString::fromStdString(Database()->File().GetPath());
        m_page->Select(CExportMappings::Contacts(path));
        const CExportMappings::CContactOptions options = CExportMappings::ContactOptions(path);
        m_key->Choose(options.key);
        m_prune->setChecked(options.prune);
    }
    // Needed even after Select: a stored mapping that changes no list's index triggers no signal.
    UpdateKeyPreset();
    m_page->verticalScrollBar()->setValue(0);
    m_page->List(0)->setFocus();
    return true;
}

// Both refusals come before the settings are written, so a refused OK changes nothing remembered.
// The wait cursor is ended before each message, since the user has to act on it, and before the
// session runs.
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
    const std::vector<int> key = m_key->Fields();
    if (key.empty()) {
        wait.End();
        ShowMessage(this, tr("Choose at least one field that identifies a record."));
        m_key->setFocus();
        return;
    }
    const QString path = QString::fromStdString(db->File().GetPath());
    // Mapping and options are two separate entries, both written before the export, so they are
    // kept even if the run fails or is cancelled.
    CExportMappings::SetContacts(path, m_page->Map());
    // Only a choice the user made is remembered: otherwise the preset
    // follows the mapping next time too.
    CExportMappings::SetContactOptions(
        path, {m_key->Chosen() ? m_key->Names() : QStringList(), m_prune->isChecked()});
    // The items are made here, where the database lives; the worker only
    // sends them.
    const CExportPlan plan = CRecordExport::PlanContacts(*db, builder, key, m_prune->isChecked());
    wait.End();
    CPocketOutlook session(this, EPimKind::kContacts, db->File().GetName());
    session.Export(plan);
    accept();
    // Shown on the parent because this dialog has already been accepted.
    ShowMessage(parentWidget(), session.Summary(),
                session.AllExported() ? EMessageIcon::Information : EMessageIcon::Warning);
}

}  // namespace tabellan
