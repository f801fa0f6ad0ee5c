#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

#include "editing/record_form.h"

#include "widgets/dated_field_counter.h"
#include "widgets/tbl_dialog.h"

class QAction;
class QToolBar;

namespace tabellan {

class CPhoneDialer;

// The Edit Record dialog: one record of the open database in the record
// form, with the record commands on its toolbar (174), in this order:
// New (32825), Duplicate (32826), Delete (32815), Previous (32816),
// Next (32817), Export to Calendar (32831), Dial (32845); each action
// carries its id as object name and its name as tooltip.
//
// The caller sets the database and the new-record flag (false: the
// database's current record; true: a record that does not exist yet) and
// runs it; whatever it ends with, the record list refreshes and saves
// afterwards. Next, Previous, New, Duplicate, Export to Calendar and OK
// commit the form first (OK and New stay on the record when the database
// refuses it, after the database's message); Delete deletes the record
// (after "Are you sure that you want to delete this record?" unless the
// setting ConfirmRecDelete is 0) and ends the dialog with OK; Dial dials a
// Phone field of the record as last stored; Cancel ends without committing,
// after asking whether to save, discard or keep editing typed changes.
//
// Export to Calendar is enabled while the dated-field count (the Date
// fields of the shown record that hold a date) is at least 1; it opens the
// calendar export (CExportCalendarDlg) for the shown record.
class CEditRecordDlg : public CTBLDialog, public IDatedFieldCounter {
    Q_OBJECT
public:
    static constexpr int kResourceId = 173;
    static constexpr int kToolbarId = 174;
    enum ECommand : int {
        kNew = 32825,
        kDuplicate = 32826,
        kDelete = 32815,
        kPrevious = 32816,
        kNext = 32817,
        kExportToCalendar = 32831,
        kDial = 32845,
    };
    static constexpr const char* kCommitQuestion =
        QT_TRANSLATE_NOOP("tabellan::CEditRecordDlg", "Commit current record?");
    static constexpr const char* kDeleteQuestion = QT_TRANSLATE_NOOP(
        "tabellan::CEditRecordDlg", "Are you sure that you want to delete this record?");
    static constexpr const char* kKeepChangesQuestion =
        QT_TRANSLATE_NOOP("tabellan::CEditRecordDlg", "Save the changes to this record?");

    explicit CEditRecordDlg(QWidget* parent = nullptr);
    ~CEditRecordDlg() override;

    // The run's dialer (not owned; outlives the dialog), for Dial and the
    // form's Dial links; the dialog's own until one is set. Set before
    // exec().
    void SetPhoneDialer(CPhoneDialer& dialer);

    // true: new-record mode. Set before exec().
    void SetNewRecord(bool on) { m_newRecord = on; }
    bool IsNewRecord() const { return m_newRecord; }

    CRecordForm* Form() const { return m_form; }
    // The action of a command of the toolbar, or null.
    QAction* Command(int id) const;
    // Carries out a toolbar command as if its button was pressed (also
    // while it is disabled; the commands check their preconditions).
    void RunCommand(int id);

    int DatedFieldCount() const { return m_datedFieldCount; }
    void AdjustDatedFieldCount(int delta) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // Cancel (Escape, the banner's "x", the window's close button) with
    // typed changes asks first: Save keeps them as OK would, Discard drops
    // them, Cancel stays in the dialog.
    void OnCancel() override;

private:
    // Commits the form; a refusal is shown here: its message, then the
    // focus goes to the control it names.
    CRecordForm::CCommit Commit();
    void OnNext();
    void OnPrevious();
    void OnNew();
    void OnDuplicate();
    void OnDelete();
    void OnExportToCalendar();
    void OnDial();
    void UpdateExportButton();
    void UpdateMoveButtons();
    void Enable(int id, bool on);
    int Position() const;

    std::unique_ptr<CPhoneDialer> m_ownDialer;
    CPhoneDialer* m_dialer;
    bool m_newRecord = false;
    int m_datedFieldCount = 0;
    CRecordForm* m_form = nullptr;
    QToolBar* m_toolbar = nullptr;
};

}  // namespace tabellan
