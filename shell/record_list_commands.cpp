/*
 * Carries out the commands that act on the open database through the record list. RunCommand is
 * the common entry: it asks IsCommandEnabled, gives the view a name for the coming undo step,
 * calls the matching slot and then emits the view's commandStateChanged. The name has to be set
 * before the slot runs, because the save happens inside the slot. Most dialog commands fetch the
 * database from the view, run a modal dialog and, once it is accepted, have the view save or
 * refresh. Between runs only the find state and the conditions set aside by Show All are kept
 * here; the rest is asked of the view anew.
 */
#include "shell/record_list_commands.h"

#include <QCoreApplication>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTableView>
#include "platform/desktop_storage_locations.h"
#include "platform/file_chooser.h"
#include "shell/csv_transfer.h"

#include "editing/field_defs_dlg.h"
#include "export/export_calendar_dlg.h"
#include "export/export_contacts_dlg.h"
#include "field_options.h"
#include "platform/file_sender.h"
#include "platform/file_trash.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "platform/status_text.h"
#include "platform/wait_cursor.h"
#include "settings/options_dlg.h"
#include "shell/change_password_dlg.h"
#include "shell/chart_dlg.h"
#include "shell/command_ids.h"
#include "shell/database_info_dlg.h"
#include "shell/filter_dlg.h"
#include "shell/find_dlg.h"
#include "shell/main_frame.h"
#include "shell/preferences_command.h"
#include "shell/record_clipboard.h"
#include "shell/record_list_header.h"
#include "shell/record_list_model.h"
#include "shell/record_printer.h"
#include "shell/sort_dlg.h"
#include "shell/tabellan_doc.h"
#include "shell/tabellan_view.h"
#include "text_rules.h"

namespace tabellan {

namespace {

// The name of a change in the undo history, in the user's language. The
// history keeps the English names (given by the commands, or its own for
// records added, changed and deleted).
QString ChangeName(const std::string& name) {
    // The context "undo" has to match the one in the QT_TRANSLATE_NOOP marks. A name without a
    // loaded translation comes back unchanged, in English.
    return QCoreApplication::translate("undo", name.c_str());
}

// The names the history gives changes itself.
[[maybe_unused]] constexpr const char* kHistoryNames[] = {
    QT_TRANSLATE_NOOP("undo", "New Record"),    QT_TRANSLATE_NOOP("undo", "New Records"),
    QT_TRANSLATE_NOOP("undo", "Edit Record"),   QT_TRANSLATE_NOOP("undo", "Edit Records"),
    QT_TRANSLATE_NOOP("undo", "Delete Record"), QT_TRANSLATE_NOOP("undo", "Delete Records"),
};

// Hands the database file to the sender; says so when this system cannot
// send files that way or the sending program did not start.
void SendFile(QWidget* parent, const QString& path, bool infrared) {
    IFileSender& sender = CPlatformServices::Current().FileSender();
    const ESendResult result = infrared ? sender.SendByInfrared(path) : sender.SendByEmail(path);
    if (result == ESendResult::Started)
        return;
    // Only e-mail tells NoHandler apart. For infrared, a result other than Started and Unavailable
    // is reported as a sender that could not be started.
    if (infrared) {
        ShowMessage(
            parent,
            result == ESendResult::Unavailable
                ? QCoreApplication::translate("tabellan::CRecordListCommands",
                                              "This system cannot send files by infrared. "
                                              "Files can be sent to nearby devices over "
                                              "Bluetooth once bluetooth-sendto is installed.")
                : QCoreApplication::translate("tabellan::CRecordListCommands",
                                              "The Bluetooth file sender could not be started."));
    } else {
        ShowMessage(
            parent,
            result == ESendResult::Unavailable
                ? QCoreApplication::translate("tabellan::CRecordListCommands",
                                              "This system cannot send files by e-mail: "
                                              "xdg-email is not installed.")
            : result == ESendResult::NoHandler
                ? QCoreApplication::translate("tabellan::CRecordListCommands",
                                              "This system cannot send files by e-mail: no mail "
                                              "program is set up. Install one (such as Thunderbird "
                                              "or Evolution) and make it the desktop's program for "
                                              "e-mail links.")
                : QCoreApplication::translate("tabellan::CRecordListCommands",
                                              "The mail program could not be started."));
    }
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. A new id also needs a case in IsCommandEnabled, whose default is false, and one in
// the second switch of RunCommand.
const std::vector<int>& CRecordListCommands::CommandIds() {
    static const std::vector<int> ids = {
        cmd::kPreferences,
        cmd::kInfo,
        cmd::kChangePassword,
        cmd::kFieldDefinitions,
        cmd::kExportCalendar,
        cmd::kExportContacts,
        cmd::kDelete,
        cmd::kBottom,
        cmd::kTop,
        cmd::kRepeatFind,
        cmd::kFind,
        cmd::kShowAll,
        cmd::kFilter,
        cmd::kSort,
        cmd::kOptions,
        cmd::kSendEmail,
        cmd::kSendInfrared,
        cmd::kUndo,
        cmd::kRedo,
        cmd::kExportCsv,
        cmd::kCopy,
        cmd::kPaste,
        cmd::kQuickSearch,
        cmd::kPrint,
        cmd::kExportPdf,
        cmd::kChart,
    };
    return ids;
}

// The view doubles as the QObject parent, so this object is deleted with it at the latest and
// m_view can be a plain reference.
CRecordListCommands::CRecordListCommands(CTabellanView& view) : QObject(&view), m_view(view) {}

// Asked of the view at each call and not cached, so that a command works on the database the view
// holds at that moment. Callers have to test for null.
CTBLDatabase* CRecordListCommands::Database() const {
    return m_view.Database();
}

QWidget* CRecordListCommands::Parent() const {
    return &m_view;
}

// Null while the view has no document; CommandText and IsCommandEnabled test for that before they
// use it.
const CUndoHistory* CRecordListCommands::History() const {
    return m_view.GetDocument() ? &m_view.GetDocument()->History() : nullptr;
}

// Builds the text from the history's present state, so it has to be asked again after each change.
// A step named "Sort" gives "&Undo Sort" in English; with nothing to undo the plain "&Undo" is
// left.
QString CRecordListCommands::CommandText(int id) const {
    const CUndoHistory* history = History();
    if (id == cmd::kUndo) {
        if (!history || !history->CanUndo())
            return history && history->LastChangeWasPassword()
                       ? tr("&Undo (a password change cannot be undone)")
                       : tr("&Undo");
        const QString text = tr("&Undo %1").arg(ChangeName(history->UndoName()));
        // A password change is not taken back by the step named here, so the item says that it
        // stays.
        return history->LastChangeWasPassword() ? text + tr(" (the password change stays)") : text;
    }
    if (id == cmd::kRedo) {
        if (!history || !history->CanRedo())
            return tr("&Redo");
        return tr("&Redo %1").arg(ChangeName(history->RedoName()));
    }
    return {};
}

void CRecordListCommands::OnUndo() {
    MoveInHistory(true);
}

void CRecordListCommands::OnRedo() {
    MoveInHistory(false);
}

// Common body of Undo and Redo. The history changes the database itself; this method reports a
// failure and brings the list, the header and the counter in line.
void CRecordListCommands::MoveInHistory(bool undo) {
    CTBLDatabase* db = Database();
    if (!db || !m_view.GetDocument())
        return;
    CUndoHistory& history = m_view.GetDocument()->History();
    CStatus status;
    {
        // The inner block ends the wait cursor before a message box can open.
        CWaitCursorScope wait;
        status = undo ? history.Undo(*db) : history.Redo(*db);
    }
    // A refused save left the database and the history as they were.
    if (!status.IsOk())
        ShowMessage(Parent(), CStatusText::Message(status));
    // The step's own order stands: the list is rebuilt without sorting.
    m_view.Header()->ClearMarkers();
    // The second argument asks for a re-sort, as `resort` in OnFieldDefinitions shows; here it
    // must be false, or the order that the step brought back would be lost. The refresh also runs
    // after a refused step.
    m_view.RefreshList(false, false);
    m_view.UpdateRecordCounter();
}

bool CRecordListCommands::IsCommandEnabled(int id) const {
    const CTBLDatabase* db = Database();
    // Without a database each command is off, even Preferences, whose case below returns true.
    if (!db)
        return false;
    switch (id) {
        case cmd::kInfo:
        case cmd::kChangePassword:
        case cmd::kFieldDefinitions:
        case cmd::kDelete:
        case cmd::kFind:
        case cmd::kFilter:
        case cmd::kSort:
        case cmd::kOptions:
        case cmd::kSendEmail:
        case cmd::kSendInfrared:
        case cmd::kExportCsv:
            return true;
        case cmd::kBottom:
        case cmd::kTop:
            // With fewer than two rows there is nowhere to move. The model's rows count here, not
            // the records of the database.
            return m_view.Model()->rowCount() >= 2;
        case cmd::kRepeatFind:
            // True from the first accepted Find on. A search in every field counts as well, since
            // kAllFields (-1) differs from kNoSearch (-2).
            return m_findField != kNoSearch;
        case cmd::kCopy:
            // Needs a selected row and a shown field, for without either the copied table would
            // have no cells.
            return !m_view.SelectedRows().empty() && !m_view.ShownFields().empty();
        case cmd::kPaste:
            return db->Columns().GetColumnCount() > 0;
        case cmd::kQuickSearch:
        case cmd::kPrint:
        case cmd::kExportPdf:
        case cmd::kChart:
            return true;
        case cmd::kShowAll:
            // Counts conditions, not hidden records: a filter that happens to hide nothing can
            // still be taken off.
            return db->Filter().GetFilterCount() >= 1;
        case cmd::kExportCalendar:
            // One Date column is enough, so the loop stops at the first; a database without one
            // has nothing to place in a calendar.
            for (int i = 0; i < db->Columns().GetColumnCount(); ++i) {
                if (db->Columns().GetColumn(i)->GetType() == kFieldDate)
                    return true;
            }
            return false;
        case cmd::kExportContacts:
            return db->Records().GetRecordCount() >= 1;
        case cmd::kUndo:
            // The null test comes first: without a document there is no history to ask.
            return History() && History()->CanUndo();
        case cmd::kRedo:
            return History() && History()->CanRedo();
        case cmd::kPreferences:
            return true;
        default:
            // An id without a case is disabled, and RunCommand therefore ignores it.
            return false;
    }
}

// Works in two passes over the id: the first switch sets the undo name, the second runs the slot.
// The enabling rule is checked here again, so a call that does not come from a greyed-out menu
// item obeys it too.
void CRecordListCommands::RunCommand(int id) {
    if (!IsCommandEnabled(id))
        return;
    // The name under which the command's save enters the undo history.
    switch (id) {
        case cmd::kInfo:
            m_view.SetChangeName(QStringLiteral(QT_TRANSLATE_NOOP("undo", "Info")));
            break;
        case cmd::kChangePassword:
            // The one command that passes true as the second argument; the others leave it at its
            // default.
            m_view.SetChangeName(QStringLiteral(QT_TRANSLATE_NOOP("undo", "Change Password")),
                                 true);
            break;
        case cmd::kFieldDefinitions:
            m_view.SetChangeName(QStringLiteral(QT_TRANSLATE_NOOP("undo", "Field Definitions")));
            break;
        case cmd::kShowAll:
            m_view.SetChangeName(QStringLiteral(QT_TRANSLATE_NOOP("undo", "Show All")));
            break;
        case cmd::kFilter:
            m_view.SetChangeName(QStringLiteral(QT_TRANSLATE_NOOP("undo", "Filter")));
            break;
        case cmd::kSort:
            m_view.SetChangeName(QStringLiteral(QT_TRANSLATE_NOOP("undo", "Sort")));
            break;
        case cmd::kOptions:
            m_view.SetChangeName(QStringLiteral(QT_TRANSLATE_NOOP("undo", "Options")));
            break;
        case cmd::kPaste:
            m_view.SetChangeName(QStringLiteral(QT_TRANSLATE_NOOP("undo", "Paste")));
            break;
        default:
            // An empty name replaces what an earlier command left. Without it, a save after Sort
            // and then Copy could still go under "Sort".
            m_view.SetChangeName(QString());
            break;
    }
    switch (id) {
        case cmd::kPreferences:
            OnPreferences();
            break;
        case cmd::kInfo:
            OnInfo();
            break;
        case cmd::kChangePassword:
            OnChangePassword();
            break;
        case cmd::kFieldDefinitions:
            OnFieldDefinitions();
            break;
        case cmd::kExportCalendar:
            OnExportCalendar();
            break;
        case cmd::kExportContacts:
            OnExportContacts();
            break;
        case cmd::kDelete:
            OnDeleteDatabase();
            break;
        case cmd::kBottom:
            OnBottom();
            break;
        case cmd::kTop:
            OnTop();
            break;
        case cmd::kRepeatFind:
            OnRepeatFind();
            break;
        case cmd::kFind:
            OnFind();
            break;
        case cmd::kShowAll:
            OnShowAll();
            break;
        case cmd::kFilter:
            OnFilter();
            break;
        case cmd::kSort:
            OnSort();
            break;
        case cmd::kOptions:
            OnOptions();
            break;
        case cmd::kSendEmail:
            OnSendEmail();
            break;
        case cmd::kExportCsv:
            OnExportCsv();
            break;
        case cmd::kSendInfrared:
            OnSendInfrared();
            break;
        case cmd::kUndo:
            OnUndo();
            break;
        case cmd::kRedo:
            OnRedo();
            break;
        case cmd::kCopy:
            OnCopy();
            break;
        case cmd::kPaste:
            OnPaste();
            break;
        case cmd::kQuickSearch:
            m_view.FocusSearch();
            break;
        case cmd::kPrint:
            CRecordPrinter::Print(m_view);
            break;
        case cmd::kExportPdf:
            CRecordPrinter::ExportPdf(m_view);
            break;
        case cmd::kChart:
            OnChart();
            break;
        default:
            break;
    }
    // Uses the view after the slot has returned, so a slot must not destroy the view directly. It
    // is emitted after a cancelled dialog as well.
    emit m_view.commandStateChanged();
}

// The command slots. Each command whose dialog is not part of the program
// yet is disabled (IsCommandEnabled) and its slot is empty: the dialog's
// code goes into the slot and the rule into IsCommandEnabled.
void CRecordListCommands::OnFieldDefinitions() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    CFieldDefsDlg dialog(Parent());
    dialog.SetDatabase(db);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The schema change has written the file; a re-sort writes it again
    // and enters the history with it, else the change enters it alone.
    const bool resort = db->Sort().GetSortKeyCount() > 0;
    m_view.RefreshList(true, resort);
    if (!resort && m_view.GetDocument())
        m_view.GetDocument()->History().Record(*db, QT_TRANSLATE_NOOP("undo", "Field Definitions"));
}

void CRecordListCommands::OnExportCalendar() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    CExportCalendarDlg dialog(db, Parent());
    // The result is not looked at: whichever way the dialog ends, this slot neither saves nor
    // refreshes.
    dialog.exec();
}

void CRecordListCommands::OnExportContacts() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    CExportContactsDlg dialog(db, Parent());
    dialog.exec();
}

void CRecordListCommands::OnPreferences() {
    CPreferencesCommand::Run(Parent());
}

void CRecordListCommands::OnInfo() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    CDatabaseInfoDlg dialog(db, Parent());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Nothing is taken over until the dialog is accepted. The text and the lock value are both set
    // before the single save, so they reach the file together.
    db->Info().SetInfoText(dialog.InfoText().toStdU16String());
    db->Passwords().SetInfoLockHash(dialog.LockValue());
    m_view.SaveDatabase();
}

void CRecordListCommands::OnChangePassword() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    CChangePasswordDlg dialog(db, Parent());
    // The dialog was given the database and nothing is copied out of it here; after it is accepted
    // only the save is left to do.
    if (dialog.exec() == QDialog::Accepted)
        m_view.SaveDatabase();
}

void CRecordListCommands::OnDeleteDatabase() {
    if (!m_view.GetDocument() || !Database())
        return;
    // The file goes to the desktop's trash where there is one, so that it
    // can be got back; the question says which. No is the default either
    // way, so that Enter does not delete.
    const QString path = m_view.GetDocument()->GetPathName();
    IFileTrash& trash = CPlatformServices::Current().FileTrash();
    // Asked once and kept, so that the question shown and the action taken agree.
    const bool toTrash = trash.Available(path);
    const QString title = m_view.GetDocument()->GetTitle();
    const QString question =
        toTrash ? tr("The database \"%1\" is about to be moved to the trash.  Are you "
                     "sure?")
                      .arg(title)
                : tr("The database \"%1\" is about to be deleted.  Are you sure?").arg(title);
    if (!AskYesNoDefaultNo(Parent(), question))
        return;
    if (toTrash) {
        // A false result counts as a failure only while the file still exists. If the file is gone
        // all the same, the code goes on and closes the view.
        if (!trash.MoveToTrash(path) && QFile::exists(path)) {
            ShowMessage(Parent(), tr("The database file could not be moved to the "
                                     "trash. Check the file permissions."));
            return;
        }
    } else if (!QFile::remove(path) && QFile::exists(path)) {
        // The database stays open rather than vanish while its file is there.
        ShowMessage(Parent(), tr("The database file could not be deleted. Check the "
                                 "file permissions."));
        return;
    }
    // The frame destroys this view: not from inside its own command.
    if (m_view.Frame())
        QMetaObject::invokeMethod(m_view.Frame(), &CMainFrame::CloseActiveView,
                                  Qt::QueuedConnection);
}

void CRecordListCommands::OnExportCsv() {
    CTBLDatabase* db = Database();
    if (!db || !m_view.GetDocument())
        return;
    // The records the list shows, or all of them when some are filtered out
    // and the user wants those too.
    bool all = false;
    // With nothing filtered out there is no question and `all` stays false. Answering No does not
    // cancel the export, it only leaves the hidden records out.
    if (db->Records().GetFilteredOutCount() > 0) {
        all = AskYesNo(Parent(), tr("Export all records, including the %1 that the "
                                    "filter hides?")
                                     .arg(db->Records().GetFilteredOutCount()));
    }
    // A database titled "Books" is offered as Books.csv in the documents folder.
    const QString suggested =
        QDir(CPlatformServices::Current().StorageLocations().DocumentsFolderQ())
            .filePath(m_view.GetDocument()->GetTitle() + QStringLiteral(".csv"));
    QString path = CPlatformServices::Current().FileChooser().SaveFile(
        Parent(), tr("Export CSV"), suggested, tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    // Adds the ending only where the name has none: "books" becomes "books.csv", while "books.txt"
    // stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    CCsvTransfer::Export(Parent(), *db, path, all);
}

void CRecordListCommands::OnCopy() {
    const CTBLDatabase* db = Database();
    if (!db)
        return;
    // List rows are turned into record positions here, since MakeMimeData gets the database and
    // not the model. With a quick search active, row 0 may well be record 7.
    std::vector<int> records;
    for (int row : m_view.SelectedRows())
        records.push_back(m_view.Model()->RecordOfRow(row));
    // The clipboard takes ownership of the object, hence release(); a unique_ptr that still held
    // it would delete it a second time.
    QGuiApplication::clipboard()->setMimeData(
        CRecordClipboard::MakeMimeData(*db, records, m_view.ShownFields()).release());
}

void CRecordListCommands::OnPaste() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    const QString text = QGuiApplication::clipboard()->text();
    // The trimmed copy serves this test only. Paste gets the text untouched, because a leading tab
    // stands for an empty first cell and must not be cut off.
    if (text.trimmed().isEmpty()) {
        ShowMessage(Parent(), tr("The clipboard holds no text to paste as records."));
        return;
    }
    // Taken before the paste, as it is also the position of the first record added.
    const int before = db->Records().GetRecordCount();
    QString error;
    const int added = CRecordClipboard::Paste(*db, text, error);
    // Zero has two meanings, told apart by `error`: a reason means that the paste failed, an empty
    // one that there were no rows besides the field names. Either way the list needs no refresh.
    if (added == 0) {
        ShowMessage(Parent(), error.isEmpty()
                                  ? tr("The clipboard holds only the field names: there are no "
                                       "records to paste.")
                                  : tr("Nothing was pasted: %1.").arg(error));
        return;
    }
    // The new records fall into the stored order; the one write is the undo step.
    const bool sorted = db->Sort().GetSortKeyCount() > 0;
    m_view.RefreshList(true, true);
    // After a sort the new records may lie scattered, so no block is selected. Without sort keys
    // they follow the old ones: with 10 records before and 3 added, rows 10 to 12 are selected and
    // row 12 is scrolled into view.
    if (!sorted) {
        QItemSelection selection(m_view.Model()->index(before, 0),
                                 m_view.Model()->index(before + added - 1, 0));
        m_view.List()->selectionModel()->select(
            selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_view.List()->scrollTo(m_view.Model()->index(before + added - 1, 0));
    }
    m_view.UpdateRecordCounter();
}

void CRecordListCommands::OnChart() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    // Takes each row the list shows, whatever is selected, in list order and as record positions.
    std::vector<int> records;
    for (int row = 0; row < m_view.Model()->rowCount(); ++row)
        records.push_back(m_view.Model()->RecordOfRow(row));
    CChartDlg dialog(db, std::move(records), Parent());
    // The field of the current cell, when it has a chart.
    const QModelIndex current = m_view.List()->currentIndex();
    // Without a current cell the dialog keeps the field it starts with.
    if (current.isValid())
        dialog.SelectField(current.column());
    dialog.exec();
}

void CRecordListCommands::OnBottom() {
    // Rows count from 0. RunCommand lets this through only with two rows or more, so the index is
    // at least 1 on that path.
    m_view.SelectRow(m_view.Model()->rowCount() - 1, true);
    m_view.UpdateRecordCounter();
}

void CRecordListCommands::OnTop() {
    m_view.SelectRow(0, true);
    m_view.UpdateRecordCounter();
}

void CRecordListCommands::OnRepeatFind() {
    if (m_findField == kNoSearch)
        return;
    // Starts one below the selection, or the same hit would be found again: with row 4 selected
    // the search begins at row 5.
    FindFrom(m_view.GetSelectedRow() + 1);
}

void CRecordListCommands::OnFind() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    CFindDlg dialog(db, Parent());
    // The dialog opens with the last search. The members are written back only after it is
    // accepted, so a cancelled dialog leaves Repeat Find with the search it had.
    dialog.m_findText = m_findText;
    dialog.m_fieldIndex = m_findField;
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_findField = dialog.m_fieldIndex;
    m_findText = dialog.m_findText;
    // The upper-case copy is what FindFrom searches with; m_findText keeps the typing as it was
    // for the next dialog. Both have to change together.
    m_findTextUpper = QString::fromStdU16String(ToUpper(m_findText.toStdU16String()));
    FindFrom(0);
}

// The inner loop looks for the next hit that the list shows, the outer one asks at the end whether
// to start over. `start` is a row of the list, while the finder counts in records.
void CRecordListCommands::FindFrom(int start) {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    const std::u16string needle = m_findTextUpper.toStdU16String();
    const CRecordListModel& model = *m_view.Model();
    for (;;) {
        int row = -1;
        {
            CWaitCursorScope wait;
            // Among the rows shown: a quick search shows some records only.
            int from = start < model.rowCount() ? model.RecordOfRow(start)
                                                : db->Records().GetRecordCount();
            // Say the list shows records 2, 5 and 9 and `start` is row 1, so `from` is 5. A hit in
            // record 6 has no row, and the search goes on from 7. A start past the last row sets
            // `from` to the record count, where no record is left to search.
            for (;;) {
                const int record = db->Finder().FindFrom(from, m_findField, needle);
                row = record < 0 ? -1 : model.RowOfRecord(record);
                if (record < 0 || row >= 0)
                    break;
                from = record + 1;
            }
        }
        // The row is -1 when nothing was found; selecting happens after the wait cursor has ended.
        if (row >= 0 && row < m_view.Model()->rowCount()) {
            m_view.SelectRow(row);
            m_view.List()->scrollTo(m_view.Model()->index(row, 0));
            break;
        }
        // Asked after each pass without a hit, so for a text that occurs nowhere the question
        // returns until the user says No.
        if (!AskYesNo(Parent(), tr("The end of the database has been reached. Continue "
                                   "from the top of the database?")))
            break;
        start = 0;
    }
    m_view.UpdateRecordCounter();
}

void CRecordListCommands::OnShowAll() {
    CTBLDatabase* db = Database();
    // Also protects the kept conditions: a second call with no filter in effect would replace them
    // with an empty list.
    if (!db || db->Filter().GetFilterCount() == 0)
        return;
    CWaitCursorScope wait;
    // The conditions and their and/or choice must be copied before SetFilterConditions({}) below
    // empties them.
    m_keptConditions.clear();
    for (int i = 0; i < db->Filter().GetFilterCount(); ++i)
        m_keptConditions.push_back(db->Filter().GetFilterCondition(i));
    m_keptCombineOr = db->Filter().GetCombineOr();
    db->Filter().SetFilterConditions({});
    db->Filter().ShowAll();
    m_view.RefreshList(true, true);
    m_view.UpdateRecordCounter();
}

void CRecordListCommands::OnFilter() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    CFilterDlg dialog(db, Parent());
    // The old conditions are offered only while no filter is in effect, so they do not compete
    // with one that is.
    if (db->Filter().GetFilterCount() == 0 && !m_keptConditions.empty())
        dialog.SetPreviousConditions(m_keptConditions, m_keptCombineOr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An accepted dialog ends the offer, whatever conditions it leaves; a cancelled one keeps it
    // for the next time.
    m_keptConditions.clear();
    {
        CWaitCursorScope wait;
        // The dialog worked on the database's own conditions; this call applies them to the
        // records, and it has to come before the refresh.
        db->Filter().ApplyFilter();
    }
    m_view.RefreshList(true, true);
    m_view.UpdateRecordCounter();
}

void CRecordListCommands::OnSort() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    // The dialog gets the database and sets the sort keys in it, which is why the key count is
    // read from there afterwards.
    CSortDlg dialog(db, Parent());
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_view.Header()->ClearMarkers();
    // Sorting saves; keys cleared in the dialog are saved at once as well.
    if (db->Sort().GetSortKeyCount() > 0)
        m_view.SortRecords();
    else
        m_view.SaveDatabase();
    m_view.UpdateRecordCounter();
}

void CRecordListCommands::OnOptions() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    COptionsDlg dialog(Parent());
    // The dialog holds its check boxes as numbers: true goes in as 1, and a value other than 0
    // comes back as true.
    dialog.m_longDates = db->Info().GetLongDates() ? 1 : 0;
    dialog.m_editOnSelect = db->Info().GetEditOnSelect() ? 1 : 0;
    if (dialog.exec() != QDialog::Accepted)
        return;
    // There is no SaveDatabase call here: the refresh below asks for the re-sort, and that does
    // the one write, as in OnPaste.
    db->Info().SetLongDates(dialog.m_longDates != 0);
    db->Info().SetEditOnSelect(dialog.m_editOnSelect != 0);
    // Every Date cell is shown anew in the chosen form.
    m_view.RefreshList(false, true);
    m_view.UpdateRecordCounter();
}

void CRecordListCommands::OnSendEmail() {
    // Only the path is handed over, so what goes out is the file on disk as it was last saved.
    if (m_view.GetDocument() && Database())
        SendFile(Parent(), m_view.GetDocument()->GetPathName(), false);
}

void CRecordListCommands::OnSendInfrared() {
    if (m_view.GetDocument() && Database())
        SendFile(Parent(), m_view.GetDocument()->GetPathName(), true);
}

}  // namespace tabellan
