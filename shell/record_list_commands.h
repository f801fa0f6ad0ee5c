#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "tbl_database.h"
#include "undo_history.h"

namespace tabellan {

class CTabellanView;

// The commands of the open database's menus and toolbar, over the record
// list that shows it: one slot per command id (below), IsCommandEnabled()
// with the enabling rules, and the state the commands keep between runs
// (the find text and field; the filter conditions before the last Show All).
// Each command that changes the database writes the file once.
//
// Owned by the view; UI thread only.
class CRecordListCommands : public QObject {
    Q_OBJECT
public:
    // No search yet (FindField()); -1 is every field, n is column n.
    static constexpr int kNoSearch = -2;
    static constexpr int kAllFields = -1;

    // `view` is not owned and must outlive the commands.
    explicit CRecordListCommands(CTabellanView& view);

    // Every command id of the Database, Record and Tools menus and the toolbar.
    static const std::vector<int>& CommandIds();
    // The enabling rule of a command; a command not wired yet is disabled.
    bool IsCommandEnabled(int id) const;
    // Runs the command's slot when it is enabled, then reports that the
    // command state may have changed (the view's commandStateChanged).
    void RunCommand(int id);
    // The text a command's menu item shows now, where it changes (Undo and
    // Redo name their step); empty for the others.
    QString CommandText(int id) const;

    // The find state of Find and Repeat Find.
    const QString& FindText() const { return m_findText; }
    const QString& FindTextUpper() const { return m_findTextUpper; }
    int FindField() const { return m_findField; }
    // Looks for the find text from row `start` on (in the find field, or
    // in every column) and selects the first row found; at the end asks
    // whether to go on from the top. Updates the record counter.
    void FindFrom(int start);

public slots:
    void OnPreferences();       // 32777 "Preferences..."
    void OnInfo();              // 32778 "Info..."
    void OnChangePassword();    // 32779 "Change Password..."
    void OnFieldDefinitions();  // 32780 "Field Definitions..."
    void OnExportCalendar();    // 32830 "Export to Calendar..."
    void OnExportContacts();    // 32832 "Export to Contacts..."
    void OnDeleteDatabase();    // 32829 "Delete..."
    void OnBottom();            // 32784 "Bottom of Database"
    void OnTop();               // 32785 "Top of Database"
    void OnRepeatFind();        // 32786 "Repeat Find"
    void OnFind();              // 32787 "Find..."
    void OnShowAll();           // 32788 "Show All" / "Toggle Filter"
    void OnFilter();            // 32789 "Filter..."
    void OnSort();              // 32790 "Sort..."
    void OnOptions();           // 32772 "Options..."
    void OnSendEmail();         // 32792 "Send via E-mail"
    void OnSendInfrared();      // 32793 "Send via Infrared"
    void OnUndo();              // 57643 "Undo …"
    void OnRedo();              // 57644 "Redo …"
    void OnExportCsv();         // 32851 "Export CSV..."
    void OnCopy();              // 57634 "Copy": the selected records, as the list shows them
    void OnPaste();             // 57637 "Paste": rows of text as new records
    void OnChart();             // 32856 "Chart...": one field of the shown records

private:
    CTBLDatabase* Database() const;
    const CUndoHistory* History() const;
    // Takes a step back or forward; the list shows the result.
    void MoveInHistory(bool undo);
    QWidget* Parent() const;

    CTabellanView& m_view;
    QString m_findText;
    QString m_findTextUpper;
    int m_findField = kNoSearch;
    // The conditions in effect before the last Show All, which the Filter
    // dialog offers again while no filter is in effect.
    std::vector<CFilterCondition> m_keptConditions;
    bool m_keptCombineOr = false;
};

}  // namespace tabellan
