#pragma once

#include <QtGlobal>

#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

#include "widgets/tbl_dialog.h"

class QAction;
class QMenu;
class QToolBar;

namespace tabellan {

class CMenuListCtrl;
class CTBLColumn;

// "Field Definitions" (dialog 136): a database's field list, its names,
// order and which fields exist, in the list 1017 with toolbar 146 (Insert
// Field, Remove Field, Move Up, Move Down). A tap on a field's Type cell
// opens the Field Type dialog for it.
//
// The dialog works on copies of the database's columns, one per row, each
// knowing the column it was copied from; names, types and options change
// in the copies, so Cancel leaves every kept name, type, option and
// removed field as it was, and the fields inserted are dropped.
//
// OK, for a new database (is-new set), appends the fields to its column
// list. For an existing one it first says how many values a type change
// would empty (the user may go back), then runs the schema change, which
// rebuilds every record and saves; a failed save shows its message (the
// file stays as it was; the database keeps the new fields, which the next
// save writes).
class CFieldDefsDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 136;
    static constexpr int kToolBar = 146;
    static constexpr const char* kNoColumnsMessage =
        QT_TRANSLATE_NOOP("tabellan::CFieldDefsDlg", "Please define at least one column.");
    static constexpr const char* kBlankNameMessage =
        QT_TRANSLATE_NOOP("tabellan::CFieldDefsDlg", "The blank field must have a name.");

    explicit CFieldDefsDlg(QWidget* parent);
    ~CFieldDefsDlg() override;

    CMenuListCtrl* List() const { return m_list; }
    QToolBar* ToolBar() const { return m_toolBar; }
    int LabelEditRow() const { return m_labelEditRow; }

    // The field of a row (the dialog's copy), and the index of the database
    // column it keeps, -1 for a field inserted in this run.
    CTBLColumn* FieldAt(int row) const;
    int KeptIndexAt(int row) const;

    // The commands of the toolbar, the popup and the keys (ids of CMenuListCtrl).
    void OnCommand(int id);
    // Runs the Field Type dialog for a row's field (a tap on its Type cell).
    void OnEditFieldType(int row);
    // The popup at a point of the list's viewport; it deletes itself when
    // it closes.
    QMenu* OpenMenu(QPoint viewportPos, bool onRow);

    // The question asked before types change: for each field whose type
    // changes, one or two of its values before and after, and how many
    // values would be emptied; empty when no changed field holds a value.
    // For existing databases.
    QString TypeChangeQuestion() const;

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool save) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void InsertField();
    void RemoveField();
    void MoveField(int by);
    void UpdateFieldButtons();
    // The schema change of an existing database; false when it failed.
    bool ApplySchema();
    void Destroy(CTBLColumn* column);
    std::unique_ptr<CTBLColumn> Take(CTBLColumn* column);

    CMenuListCtrl* m_list;
    QToolBar* m_toolBar;
    QAction* m_removeAction;
    QAction* m_moveUpAction;
    QAction* m_moveDownAction;
    int m_labelEditRow = -1;
    // The rows' fields: copies of kept columns and inserted fields.
    struct CField {
        std::unique_ptr<CTBLColumn> column;
        int keptIndex = -1;
    };
    std::vector<CField> m_fields;
};

}  // namespace tabellan
