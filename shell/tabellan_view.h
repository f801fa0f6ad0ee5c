#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

#include "status.h"

class QTableView;

namespace tabellan {

class CMainFrame;
class CRecordListDelegate;
class CRecordListHeader;
class CRecordListModel;
class CTabellanDoc;
class CTBLDatabase;
struct CFilterCondition;

// The one view of an open database: the record list. One column per field,
// titled with the field's name, then the empty filler column; one row per
// visible record. Rows are virtual: a cell's text is asked from the
// database when the list paints it.
//
// A tap on a row opens the record editor on that record (or, with the
// database's option "On select, go to Edit View", toggles a tapped check
// box). A tap on a column title sorts by that column (the database's sort,
// saved with the file), a second tap on the same title reverses it. The end
// of a border drag stores the column's width in the file. The selection
// follows the row index: after a rebuild the same row number is selected.
//
// The view also owns the commands of the open database's menus: one slot
// per command id (below), and IsCommandEnabled() with the enabling rules.
class CTabellanView : public QWidget {
    Q_OBJECT
public:
    // `doc` and `frame` are not owned and must outlive the view.
    CTabellanView(CTabellanDoc* doc, CMainFrame* frame, QWidget* parent = nullptr);
    // Gives the frame its title "Tabellan" back.
    ~CTabellanView() override;

    CTabellanDoc* GetDocument() const { return m_doc; }
    CTBLDatabase* Database() const;
    CMainFrame* Frame() const { return m_frame; }
    QTableView* List() const { return m_list; }
    CRecordListHeader* Header() const { return m_header; }
    CRecordListModel* Model() const { return m_model; }
    CRecordListDelegate* Delegate() const { return m_delegate; }

    // Each time the frame shows the document: for a path not shown yet, the
    // frame's title becomes the database name and the list is built.
    void OnInitialUpdate();
    // A document notification; hint 215 (new document) opens the record
    // editor on a new record.
    void OnUpdate(int hint);

    // Rebuilds columns and rows from the database; `resort` re-applies the
    // stored sort, `save` writes the database afterwards.
    void RefreshList(bool resort, bool save);
    // The frame's record counter: (selected row + 1) of (rows); 0 of n
    // without a selection.
    void UpdateRecordCounter();
    // Runs the record editor on the current record or on a new one, then
    // rebuilds the list (re-sorted, saved).
    void OpenRecordEditor(bool newRecord);
    // Orders the records by the stored sort keys, rebuilds the list and
    // saves. Nothing without keys.
    void SortRecords();
    // Looks for the find text from row `start` on (in the find field, or
    // in every column) and selects the first row found; at the end asks
    // whether to go on from the top. Updates the record counter.
    void FindFrom(int start);

    // The first selected row, or -1.
    int GetSelectedRow() const;
    // Selects `row` (nothing when out of range: clears the selection);
    // with `focus` it also becomes the current row and is scrolled to.
    void SelectRow(int row, bool focus = false);
    // The first column titled exactly `name`, or -1.
    int ColumnOfFieldName(const QString& name) const;
    // True while the record editor is open from a tap or for a new record.
    bool IsEditorOpen() const { return m_editorOpen; }

    // --- Commands of the open database ----------------------------------
    // Every command id of the Database, Record and Tools menus and the toolbar.
    static const std::vector<int>& CommandIds();
    // The enabling rule of a command; a command not wired yet is disabled.
    bool IsCommandEnabled(int id) const;
    // Runs the command's slot.
    void RunCommand(int id);

    // The find state (Find and Repeat Find).
    QString m_findText;
    QString m_findTextUpper;
    int m_findField = -2;  // -2: no search yet; -1: all fields; n: column n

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

signals:
    // The state that the command rules test may have changed.
    void commandStateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Saves the database; a failure shows its message (once). True when
    // the file holds the database now.
    bool SaveDatabase();
    // Shows the message of a failed save that has already run.
    bool ReportSave(const CStatus& status);
    void OnRowTapped(int row, int column);
    void OnHeaderClicked(int section);
    void OnColumnResized(int section, int width);
    // Sizes the filler column to the rest of the list's width (at least 10).
    void LayoutFiller();

    CTabellanDoc* m_doc;
    CMainFrame* m_frame;
    QTableView* m_list;
    CRecordListHeader* m_header;
    CRecordListModel* m_model;
    CRecordListDelegate* m_delegate;
    QPoint m_tapPoint;
    bool m_editorOpen = false;
    QString m_shownPath;
    // The conditions in effect before the last Show All, which the Filter
    // dialog offers again while no filter is in effect.
    std::vector<CFilterCondition> m_keptConditions;
    bool m_keptCombineOr = false;
};

}  // namespace tabellan
