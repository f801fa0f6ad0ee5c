#pragma once

#include <QDate>
#include <QScrollArea>
#include <QString>
#include <QTime>
#include <array>
#include <optional>
#include <vector>

#include "tbl_database.h"

class QGridLayout;
class QLabel;

namespace tabellan {

class CFieldDateTimeCtrl;
class CFieldEdit;
class CSlotTextValidator;
class CTBLButton;
class CTBLComboBox;

// The three condition rows of the Filter Records dialog (page 181), the
// combine list and the apply-on list. Each row has a field list ("None",
// "All Fields", then every field), an operator list that follows the
// field's type, and five value controls of which the one for the type is
// shown (none for "None"):
//
//   row  field  operator  text  check  date  time  list choice
//   1    1029   1030      1031  1003   1041  1042  1034
//   2    1032   1007      1033  1004   1043  1044  1035
//   3    1008   1010      1009  1005   1045  1046  1012
//
// Below them "Combine Filters As:" (list 1011: "and (match all)", "or
// (match any)") and "Apply Filter On:" (label 1040, list 1002: "All
// records", "Filtered records"), the latter hidden while no filter is in
// effect.
//
// Values, by the field's type, in the stored form the database compares:
// the typed text (Text, Phone, E-Mail, Web URL, Number, Sequence, "All
// Fields"; at most what the file's 39-byte slot holds in the database's code
// page), "T" or "F" (Checkbox), days since 1 January 1904 (Date), seconds
// after midnight in whole minutes (Time), both empty for none, and the
// chosen item's text (List).
//
// The page scrolls vertically when the dialog is shorter than its rows.
class CFilterPage : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kResourceId = 181;
    static constexpr int kRows = CRecordFilter::kMaxConditions;
    struct CRowIds {
        int field, op, text, check, date, time, list;
    };
    static constexpr CRowIds kIds[kRows] = {
        {1029, 1030, 1031, 1003, 1041, 1042, 1034},
        {1032, 1007, 1033, 1004, 1043, 1044, 1035},
        {1008, 1010, 1009, 1005, 1045, 1046, 1012},
    };
    static constexpr int kCombineList = 1011;
    static constexpr int kApplyList = 1002;
    static constexpr int kApplyLabel = 1040;
    // Field list entries before the fields.
    static constexpr int kNoneEntry = 0;
    static constexpr int kAllFieldsEntry = 1;
    static constexpr int kFirstFieldEntry = 2;
    // The file's slot for a condition value: 39 bytes and a terminator.
    static constexpr size_t kValueBytes = 39;

    // The row members (the page's data exchange moves them).
    struct CRowData {
        int fieldIndex = kNoneEntry;  // entry of the field list
        QString fieldName;            // the field list's text
        int op = 0;                   // entry of the operator list
        QString text;                 // the value text (stored form at loading)
        bool checked = false;
        std::optional<QDate> date;
        std::optional<QTime> time;
        QString listText;
    };

    explicit CFilterPage(QWidget* parent = nullptr);
    ~CFilterPage() override;

    // Fills the field lists from the database's fields and loads the rows
    // from its filter. `db` is not owned and must outlive the page.
    void SetDatabase(const CTBLDatabase* db);
    // Loads the rows from these conditions (at most three) and choices;
    // `inEffect` says whether a filter is in effect now.
    void Load(const std::vector<CFilterCondition>& conditions, bool combineOr, bool applyOnFiltered,
              bool inEffect);

    // Moves the members into the controls (save false: every row is set
    // up for its field and gets its stored operator) or the controls into
    // the members (save true).
    void Exchange(bool save);

    // After Exchange(true): one condition per row not showing "None", in
    // row order, with its value in the stored form of its field's type.
    std::vector<CFilterCondition> Conditions() const;
    bool CombineOr() const { return m_combine != 0; }
    bool ApplyOnFiltered() const { return m_applyOn != 0; }

    std::array<CRowData, kRows> m_rowData;
    int m_combine = 0;
    int m_applyOn = 0;
    bool m_inEffect = false;

    // The operator texts offered for a field type (kFieldNone: none).
    static QStringList OperatorsFor(int type);

private:
    struct CRowControls {
        QLabel* label = nullptr;
        CTBLComboBox* field = nullptr;
        CTBLComboBox* op = nullptr;
        CFieldEdit* text = nullptr;
        CTBLButton* check = nullptr;
        CFieldDateTimeCtrl* date = nullptr;
        CFieldDateTimeCtrl* time = nullptr;
        CTBLComboBox* list = nullptr;
        int shownType = kFieldNone;  // the type the row is set up for
    };

    // The type a field list entry stands for: kFieldNone for "None",
    // Text for "All Fields", else the field's type.
    int EntryType(int row, int entry) const;
    const CTBLColumn* EntryColumn(int row, int entry) const;
    // The row's value as the control shown for `type` holds it, in stored form.
    QString ShownValue(int row, int type) const;
    // Sets the row up for its field list's selection and carries `text`
    // into the value control of the new type.
    void SetupRow(int row, const QString& text);
    void OnFieldChanged(int row);
    static QString StoredValue(int type, const CRowData& data);

    const CTBLDatabase* m_db = nullptr;
    std::array<CRowControls, kRows> m_rows;
    CTBLComboBox* m_combineList;
    CTBLComboBox* m_applyList;
    QLabel* m_applyLabel;
    CSlotTextValidator* m_validator = nullptr;
    int m_loading = 0;
};

}  // namespace tabellan
