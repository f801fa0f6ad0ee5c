#pragma once

#include <QString>
#include <vector>

#include "widgets/tbl_dialog.h"

class QCheckBox;
class QListWidget;

namespace tabellan {

class CKeyFieldsList;
class CTBLComboBox;

// Export to Calendar (resource 189): the user picks the Date field (1002),
// optional Start Time and End Time fields (1003, 1004, "None" for none) and
// the fields whose names and texts make the notes (1056, any number); OK
// makes an appointment of every visible record, or of the one record the
// Edit Record dialog hands over (SetRecordPosition), in one session with
// the store (CPocketOutlook) for the run. The subject is the
// database's name or a chosen field's text ("Subject:"); "Repeat Every
// Year" makes each appointment come back yearly (birthdays). The fields
// that identify a record (CKeyFieldsList, preset to the date and the
// subject's field) find each record's appointment again, so that a changed
// record updates it; "Remove appointments whose record is gone" (when all
// records are exported) removes the ones this database's exports made for
// records deleted since. A record whose date does not read is skipped. The
// choice is remembered per database. The appointments are made from the
// records on the window's thread and sent on a worker (CPocketOutlook), with
// a count of those done and Cancel. After the run a message says how many
// appointments were added, updated, left unchanged, removed and skipped,
// and names each record not exported or not sent. Opens with the input
// panel.
class CExportCalendarDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 189;
    static constexpr int kDateList = 1002;
    static constexpr int kStartList = 1003;
    static constexpr int kEndList = 1004;
    static constexpr int kFieldList = 1056;
    static constexpr int kAllRecords = -1;
    static constexpr const char* kSubjectName = "Subject";
    static constexpr const char* kYearlyName = "Yearly";
    static constexpr const char* kPruneName = "Prune";

    explicit CExportCalendarDlg(CTBLDatabase* db, QWidget* parent = nullptr);

    // The visible position of the one record to export, or kAllRecords.
    void SetRecordPosition(int position) { m_position = position; }
    int RecordPosition() const { return m_position; }

    CTBLComboBox* DateList() const { return m_date; }
    CTBLComboBox* StartList() const { return m_start; }
    CTBLComboBox* EndList() const { return m_end; }
    QListWidget* FieldList() const { return m_fields; }
    CTBLComboBox* SubjectList() const { return m_subject; }
    QCheckBox* YearlyBox() const { return m_yearly; }
    CKeyFieldsList* KeyList() const { return m_key; }
    QCheckBox* PruneBox() const { return m_prune; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void FillLists();
    void SelectRemembered();
    // The field a list's text names (-1 when none, or "None" for the time
    // lists); false after a message when the text names no field.
    bool FieldOf(CTBLComboBox* list, bool noneAllowed, int& field);
    // The key list's preset from the Date and Subject lists.
    void UpdateKeyPreset();

    int m_position = kAllRecords;
    CTBLComboBox* m_date;
    CTBLComboBox* m_start;
    CTBLComboBox* m_end;
    QListWidget* m_fields;
    CTBLComboBox* m_subject;
    QCheckBox* m_yearly;
    CKeyFieldsList* m_key;
    QCheckBox* m_prune;
};

}  // namespace tabellan
