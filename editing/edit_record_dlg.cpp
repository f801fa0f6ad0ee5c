/*
 * Runs a dialog that shows one record in a CRecordForm with a toolbar of commands below it. The
 * database cursor says which record is on screen, and m_newRecord says that the form holds one not
 * yet appended. Commands that leave the record go through Commit first, then move the cursor or
 * change the database, and call LoadRecord to show the result. Delete skips the commit and closes
 * the dialog. Button states follow the cursor position, m_newRecord and the count of dated fields.
 */
#include "editing/edit_record_dlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QToolBar>
#include <QVBoxLayout>

#include "editing/phone_dialer.h"
#include "editing/record_form.h"
#include "export/export_calendar_dlg.h"
#include "field_options.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "platform/settings_store.h"
#include "platform/status_text.h"
#include "tbl_database.h"
#include "widgets/editing_images.h"

namespace tabellan {

namespace {

// The id picks the handler and, as text, becomes the action's object name. The tooltip is kept
// untranslated here and goes through tr when the toolbar is built.
struct CToolbarEntry {
    int id;
    const char* tooltip;
};

// Toolbar 174, in button order.
constexpr CToolbarEntry kToolbar[] = {
    {CEditRecordDlg::kNew, QT_TRANSLATE_NOOP("tabellan::CEditRecordDlg", "New")},
    {CEditRecordDlg::kDuplicate, QT_TRANSLATE_NOOP("tabellan::CEditRecordDlg", "Duplicate")},
    {CEditRecordDlg::kDelete, QT_TRANSLATE_NOOP("tabellan::CEditRecordDlg", "Delete")},
    {CEditRecordDlg::kPrevious, QT_TRANSLATE_NOOP("tabellan::CEditRecordDlg", "Previous")},
    {CEditRecordDlg::kNext, QT_TRANSLATE_NOOP("tabellan::CEditRecordDlg", "Next")},
    {CEditRecordDlg::kExportToCalendar,
     QT_TRANSLATE_NOOP("tabellan::CEditRecordDlg", "Export to Calendar")},
    {CEditRecordDlg::kDial, QT_TRANSLATE_NOOP("tabellan::CEditRecordDlg", "Dial")},
};

}  // namespace

// The dialog starts with a dialer of its own; SetPhoneDialer can point m_dialer at another.
// m_ownDialer must be declared before m_dialer, whose initializer reads it.
CEditRecordDlg::CEditRecordDlg(QWidget* parent)
    : CTBLDialog(kResourceId, parent),
      m_ownDialer(std::make_unique<CPhoneDialer>()),
      m_dialer(m_ownDialer.get()) {
    SetTitle(tr("Edit Record"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Edit_Record"));
    // The form keeps its rows to a readable width itself; the toolbar
    // spans the window.
    SetReadableWidth(false);
    BodyLayout()->setContentsMargins(0, 0, 0, 0);
    BodyLayout()->setSpacing(0);

    m_form = new CRecordForm(this);
    m_form->SetPhoneDialer(*m_dialer);
    BodyLayout()->addWidget(m_form, 1);

    m_toolbar = new QToolBar(this);
    m_toolbar->setAccessibleName(tr("Record commands"));
    m_toolbar->setObjectName(QString::number(kToolbarId));
    m_toolbar->setIconSize(QSize(CEditingImages::kToolbarWidth, CEditingImages::kToolbarHeight));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolbar->setFloatable(false);
    m_toolbar->setMovable(false);
    int position = 0;
    for (const CToolbarEntry& entry : kToolbar) {
        // Images are taken by position, so the order of kToolbar must match the order of the
        // toolbar images.
        QAction* action = m_toolbar->addAction(QIcon(CEditingImages::ToolbarImage(position++)),
                                               tr(entry.tooltip));
        action->setObjectName(QString::number(entry.id));
        action->setToolTip(tr(entry.tooltip));
        const int id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] {
            switch (id) {
                case kNew:
                    OnNew();
                    break;
                case kDuplicate:
                    OnDuplicate();
                    break;
                case kDelete:
                    OnDelete();
                    break;
                case kPrevious:
                    OnPrevious();
                    break;
                case kNext:
                    OnNext();
                    break;
                case kExportToCalendar:
                    OnExportToCalendar();
                    break;
                case kDial:
                    OnDial();
                    break;
                default:
                    break;
            }
        });
    }
    BodyLayout()->addWidget(m_toolbar);
}

// Defined here, where CPhoneDialer is a complete type, because destroying m_ownDialer deletes one.
CEditRecordDlg::~CEditRecordDlg() = default;

// Finds an action by the object name the constructor gave it; null for an id that has no button.
QAction* CEditRecordDlg::Command(int id) const {
    return m_toolbar->findChild<QAction*>(QString::number(id));
}

// Triggers the toolbar action itself, so a command whose button is disabled does nothing here
// either.
void CEditRecordDlg::RunCommand(int id) {
    if (QAction* action = Command(id); action && action->isEnabled())
        action->trigger();
}

void CEditRecordDlg::Enable(int id, bool on) {
    if (QAction* action = Command(id))
        action->setEnabled(on);
}

int CEditRecordDlg::Position() const {
    return Database() ? Database()->Cursor().GetCurrentIndex() : -1;
}

// Sizes the form, makes one row per column, then loads the record. Without a database it returns
// false.
bool CEditRecordDlg::OnInitDialog() {
    if (!CTBLDialog::OnInitDialog())
        return false;
    CTBLDatabase* db = Database();
    if (!db)
        return false;

    // The form's area is known once the dialog's layout has run; give the
    // form its size now, so that its rows are made at their final width.
    layout()->activate();
    // Qt holds back the resize event of a widget that is not shown yet, so the form would not hear
    // of its new size before the rows are made.
    QResizeEvent sized(m_form->size(), QSize());
    QCoreApplication::sendEvent(m_form, &sized);

    m_form->SetDatabase(db);
    m_form->SetNewRecord(m_newRecord);

    UpdateMoveButtons();

    // Starts at one for each Date column, and AdjustDatedFieldCount corrects it from there. With
    // two Date columns it starts at 2; two calls with -1 bring it to 0 and turn the export button
    // off.
    m_datedFieldCount = 0;
    for (int i = 0; i < db->Columns().GetColumnCount(); ++i) {
        m_form->AddRow(i);
        if (db->Columns().GetColumn(i)->GetType() == kFieldDate)
            ++m_datedFieldCount;
    }
    UpdateExportButton();
    Enable(kDial, m_dialer->CanDial(false, this));
    // The rows must all exist before the scroll range is worked out and the record is loaded into
    // them.
    m_form->SetUpScrollRange();
    m_form->LoadRecord();
    return true;
}

void CEditRecordDlg::AdjustDatedFieldCount(int delta) {
    m_datedFieldCount += delta;
    UpdateExportButton();
}

void CEditRecordDlg::UpdateExportButton() {
    Enable(kExportToCalendar, m_datedFieldCount >= 1);
}

// A new record has no position in the list yet, so nothing can be moved to, deleted or duplicated.
// Otherwise the ends of the list decide: of 3 records, position 0 turns Previous off and position
// 2 turns Next off.
void CEditRecordDlg::UpdateMoveButtons() {
    if (m_newRecord) {
        for (int id : {kDelete, kNext, kPrevious, kDuplicate})
            Enable(id, false);
        return;
    }
    const int position = Position();
    const int count = Database() ? Database()->Records().GetRecordCount() : 0;
    Enable(kDelete, true);
    Enable(kDuplicate, true);
    Enable(kPrevious, position > 0);
    Enable(kNext, position < count - 1);
}

// Writes the form to the database and reports a refusal, so callers need not show a message
// themselves. The focus moves after the message, to the control the form names, if it names one.
CRecordForm::CCommit CEditRecordDlg::Commit() {
    CRecordForm::CCommit commit = m_form->CommitRecord();
    if (commit.Refused()) {
        ShowMessage(this, commit.message);
        if (commit.focus)
            commit.focus->setFocus();
    }
    return commit;
}

void CEditRecordDlg::OnNext() {
    CTBLDatabase* db = Database();
    // LoadRecord below replaces what is on screen, so the edits are committed first; a refusal
    // keeps the record and the cursor where they are.
    if (Commit().Refused())
        return;
    if (db->Cursor().MoveNext()) {
        m_form->LoadRecord();
        Enable(kPrevious, true);
        // Having moved forward, there is a record behind, so Previous is on; Next goes off at the
        // last one, for example at position 2 of 3.
        if (Position() >= db->Records().GetRecordCount() - 1)
            Enable(kNext, false);
    } else {
        Enable(kNext, false);
    }
}

void CEditRecordDlg::OnPrevious() {
    CTBLDatabase* db = Database();
    if (Commit().Refused())
        return;
    if (db->Cursor().MovePrev()) {
        m_form->LoadRecord();
        Enable(kNext, true);
        // The mirror case of OnNext: position 0 has nothing before it.
        if (Position() <= 0)
            Enable(kPrevious, false);
    } else {
        Enable(kPrevious, false);
    }
}

// Commits the record on screen, then turns the form over to an empty new one. The question is
// asked only when the record on screen is itself new; edits to an existing record are committed
// without asking.
void CEditRecordDlg::OnNew() {
    CTBLDatabase* db = Database();
    if (m_newRecord && !AskOkCancel(this, QCoreApplication::translate("tabellan::CEditRecordDlg",
                                                                      kCommitQuestion)))
        return;
    // A new record the database refuses (it is full) stays on screen.
    if (const CRecordForm::CCommit commit = Commit(); !commit && (m_newRecord || commit.Refused()))
        return;
    for (int id : {kDelete, kNext, kPrevious, kDuplicate, kExportToCalendar})
        Enable(id, false);
    bool hasPhone = false;
    for (int i = 0; i < db->Columns().GetColumnCount(); ++i)
        hasPhone = hasPhone || db->Columns().GetColumn(i)->GetType() == kFieldPhone;
    // Dial is offered only where a call can be placed.
    Enable(kDial, hasPhone && m_dialer->CanDial(false, this));
    m_newRecord = true;
    m_form->SetNewRecord(true);
    m_form->LoadRecord();
    // LoadRecord may have changed the dated-field count, so the export button, turned off above,
    // is set again from that count.
    UpdateExportButton();
}

void CEditRecordDlg::OnDuplicate() {
    CTBLDatabase* db = Database();
    // Committed first so that the copy includes the edits on screen.
    if (Commit().Refused())
        return;
    const CStatus status = db->Changes().DuplicateRecord();
    if (status.IsOk())
        m_form->LoadRecord();
    else
        ShowMessage(this, CStatusText::Message(status));
}

// Works on the cursor's record. That is the one on screen because the Delete button is off while
// the form holds a new record. Edits not yet committed go with it.
void CEditRecordDlg::OnDelete() {
    if (settings::ConfirmRecDelete(CPlatformServices::Current().Settings()) &&
        !AskYesNo(this, QCoreApplication::translate("tabellan::CEditRecordDlg", kDeleteQuestion)))
        return;
    // The form's record is current: deleting it cannot be refused.
    Database()->Changes().DeleteRecord().IgnoreError();
    // Closes without OnOK, which would commit the form for a record that is gone.
    done(QDialog::Accepted);
}

// The dialer is not owned and must outlive its use here. Set it before the dialog opens:
// OnInitDialog asks it whether the Dial button is enabled.
void CEditRecordDlg::SetPhoneDialer(CPhoneDialer& dialer) {
    m_dialer = &dialer;
    m_form->SetPhoneDialer(dialer);
}

void CEditRecordDlg::OnExportToCalendar() {
    // Stricter than the other commands: any commit that does not succeed stops here, refused or
    // not, because the export works from the stored record at Position().
    if (!Commit())
        return;
    if (m_newRecord) {
        // The record now exists: further commits change it rather than
        // append it once more.
        m_newRecord = false;
        m_form->SetNewRecord(false);
        m_form->LoadRecord();
        UpdateMoveButtons();
    }
    CExportCalendarDlg dlg(Database(), this);
    dlg.SetRecordPosition(Position());
    dlg.exec();
}

void CEditRecordDlg::OnDial() {
    m_dialer->DialRecord(*Database(), this);
}

// Closes at once when nothing was modified; otherwise the answer decides.
void CEditRecordDlg::OnCancel() {
    if (m_form && m_form->IsModified()) {
        switch (AskSaveDiscardCancel(
            this, QCoreApplication::translate("tabellan::CEditRecordDlg", kKeepChangesQuestion))) {
            case EMessageAnswer::Save:
                // OnOK closes the dialog only if the commit goes through; after a refusal it stays
                // open with the edits.
                OnOK();
                return;
            case EMessageAnswer::Discard:
                break;
            default:
                return;  // back to the record, changes kept on screen
        }
    }
    CTBLDialog::OnCancel();
}

// For an existing record only a refusal keeps the dialog open; for a new one any unsuccessful
// commit does, since closing would lose the record.
void CEditRecordDlg::OnOK() {
    // A record the database refuses (it is full, or a value holds
    // characters it cannot store) stays on screen.
    if (const CRecordForm::CCommit commit = Commit(); !commit && (m_newRecord || commit.Refused()))
        return;
    accept();
}

}  // namespace tabellan
