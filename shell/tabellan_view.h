#pragma once

#include <QtGlobal>

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "status.h"

class QLineEdit;
class QMenu;
class QTableView;
class QTimer;

namespace tabellan {

class CFileChangeWatcher;

class CMainFrame;
class CRecordListCommands;
class CRecordListDelegate;
class CRecordListHeader;
class CRecordListModel;
class CTabellanDoc;
class CTBLDatabase;

// The one view of an open database: the record list. One column per field,
// titled with the field's name, then the empty filler column; one row per
// visible record. Rows are virtual: a cell's text is asked from the
// database when the list paints it.
//
// A tap on a row opens the record editor on that record (or, with the
// database's option "On select, go to Edit View", toggles a tapped check
// box; on a phone-sized screen a tap within a touch target around the box
// counts, where the rows and titles are a touch target high). A tap on a column title sorts by that
// column (the database's sort, saved with the file), a second tap on the same title reverses it.
// The end of a border drag stores the column's width in the file. The selection follows the row
// index: after a rebuild the same row number is selected.
//
// The view owns the commands of the open database's menus and toolbar
// (CRecordListCommands), which work on it.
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

    // Rebuilds columns and rows from the database; `resort` first orders
    // the records by the stored sort keys, `save` then writes the database
    // (once).
    // Saves the database. A refusal is shown once, with the way out it
    // allows: a file changed on disk is replaced or reloaded (dropping the
    // change just made); damaged records are left out only when the user
    // agrees, the original being kept as NAME.pdb.damaged; any other
    // failure may be retried or the database saved in another folder, or
    // else the file is read again so that the list shows what it holds.
    // True when the file holds the database as shown.
    bool SaveDatabase();
    // The same after a save that has already run and returned `status`.
    bool ReportSave(CStatus status);
    // Reads the file again and rebuilds the list from it.
    void ReloadFromFile();
    // Names the change that the next successful save records in the undo
    // history ("Sort", "Filter" …; empty: named after what it did to the
    // records). A password change is recorded as one, which undo leaves.
    void SetChangeName(const QString& name, bool passwordChange = false);
    void RefreshList(bool resort, bool save);
    // The frame's record counter: (selected row + 1) of (rows); 0 of n
    // without a selection.
    void UpdateRecordCounter();
    // Runs the record editor on a new record, on row `row`, or (row < 0)
    // on the current record, then rebuilds the list re-sorted and writes
    // the database once. The list reads nothing from the database while
    // the editor is open (IsEditorOpen()).
    void OpenRecordEditor(bool newRecord, int row = -1);
    // Orders the records by the stored sort keys, rebuilds the list and
    // saves (once). Nothing without keys.
    void SortRecords();

    // Edits the cell at `row`, `column` in place with the field's own
    // control (F2, Enter or typing on the current cell; a double click when
    // "On select, go to Edit View" is off). False when it cannot be edited.
    bool EditCell(int row, int column);
    // The open in-place editor, or null.
    QWidget* CellEditor() const;
    // Stores a committed in-place edit of field `field` of the record at
    // `record` through the record form's checks, unless the value is the one
    // loaded (then the record keeps its stored text): one write, one undo
    // step. A refused value is said in a message and nothing changes.
    void CommitCell(int record, int field, const QString& value, const QString& loaded,
                    const QString& stored);

    // The first selected row, or -1.
    int GetSelectedRow() const;
    // Every selected row, in ascending order (Shift and Ctrl with a tap or
    // the arrow keys select several).
    std::vector<int> SelectedRows() const;
    // Delete: the selected records go after one question ("Are you sure
    // that you want to delete this record?" for one, "... these %1
    // records?" for several; No is the default), then the list is rebuilt
    // and the database written once.
    void DeleteSelectedRecords();
    static constexpr const char* kDeleteOneQuestion = QT_TRANSLATE_NOOP(
        "tabellan::CTabellanView", "Are you sure that you want to delete this record?");
    static constexpr const char* kDeleteSeveralQuestion = QT_TRANSLATE_NOOP(
        "tabellan::CTabellanView", "Are you sure that you want to delete these %1 records?");
    // Selects `row` (nothing when out of range: clears the selection);
    // with `focus` it also becomes the current row and is scrolled to.
    void SelectRow(int row, bool focus = false);
    // The quick search box above the list: as the user types, the list
    // shows only the records one of whose shown cells contains the text,
    // ignoring case, as Find matches them; the counter then reads "12 of 36
    // (search)" (rows shown of visible records). Escape (in the box or the
    // list) clears it. Nothing of it is stored in the file.
    QLineEdit* SearchBox() const { return m_search; }
    // The search text now (empty: no search).
    QString SearchText() const;
    // Gives the box the keyboard focus, its text selected (Ctrl+K).
    void FocusSearch();

    // The menu of the list's titles (a right click on them): one checkable
    // entry per field that hides or shows its column (the last shown one
    // cannot be hidden), "Show All Columns" and "Reset Column Widths"
    // (every field back to the default width, saved in the file as one
    // step). Hidden columns are kept per database in the settings
    // (CHiddenColumns). The caller owns the menu.
    QMenu* MakeHeaderMenu();
    // Hides or shows the column of field `field` and keeps that in the settings.
    void SetColumnShown(int field, bool shown);

    // The fields whose columns are shown (not hidden), in field order.
    std::vector<int> ShownFields() const;
    // The first column titled exactly `name`, or -1.
    int ColumnOfFieldName(const QString& name) const;
    // Watches the open file for changes by other programs.
    CFileChangeWatcher* FileWatcher() const { return m_fileWatcher; }
    // True while the record editor is open from a tap or for a new record.
    bool IsEditorOpen() const { return m_editorOpen; }

    // --- Commands of the open database (CRecordListCommands) -------------
    CRecordListCommands* Commands() const { return m_commands; }
    static const std::vector<int>& CommandIds();
    bool IsCommandEnabled(int id) const;
    // The menu text of a command whose text changes (Undo, Redo); else empty.
    QString CommandText(int id) const;
    void RunCommand(int id);

signals:
    // The state that the command rules test may have changed.
    void commandStateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnRowTapped(int row, int column);
    void OnHeaderClicked(int section);
    void OnColumnResized(int section, int width);
    // Sizes the filler column to the rest of the list's width (at least 10).
    void LayoutFiller();

    // Reads the file again when another program changed it and no dialog
    // is open (every change of this window is saved at once, so nothing of
    // its own is lost); with a dialog open it looks again later.
    void OnFileChangedOnDisk();

    // Hides the columns the settings name for this database.
    void ApplyHiddenColumns();
    // Narrows the rows to the search box's text (RefreshList, keeping the
    // sort marker).
    void ApplySearch();

    CTabellanDoc* m_doc;
    CMainFrame* m_frame;
    QLineEdit* m_search;
    std::u16string m_searchUpper;
    // The hidden columns' names as last read from the settings, for the file
    // at m_hiddenFor.
    QStringList m_hidden;
    QString m_hiddenFor;
    CFileChangeWatcher* m_fileWatcher;
    QTableView* m_list;
    CRecordListHeader* m_header;
    CRecordListModel* m_model;
    CRecordListDelegate* m_delegate;
    QPoint m_tapPoint;
    // With "On select, go to Edit View" off, a tap opens the record editor
    // once no second tap has made it a double click.
    QTimer* m_tapTimer;
    int m_tappedRow = -1;
    bool m_editorOpen = false;
    QString m_shownPath;
    QString m_changeName;
    bool m_passwordChange = false;
    CRecordListCommands* m_commands;
};

}  // namespace tabellan
