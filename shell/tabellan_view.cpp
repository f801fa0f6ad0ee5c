/*
 * Shows the records of a document as a table below a quick search field, and turns taps, keys and
 * header actions into database changes. As a rule a change is made on the database, named with
 * SetChangeName and passed through RefreshList, which sorts, rebuilds the model, restores the
 * layout and saves. SaveDatabase lets ReportSave question the user until the file is written or
 * read again, and records a saved step in the undo history. A change of the file on disk leads to
 * the same reload, which waits while the record editor or a modal dialog is open.
 */
#include "shell/tabellan_view.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "editing/edit_record_dlg.h"
#include "editing/typed_control.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "platform/settings_store.h"
#include "platform/status_text.h"
#include "platform/wait_cursor.h"
#include "settings/save_to_path_dlg.h"
#include "shell/file_change_watcher.h"
#include "shell/hidden_columns.h"
#include "shell/main_frame.h"
#include "shell/record_list_commands.h"
#include "shell/record_list_delegate.h"
#include "shell/record_list_header.h"
#include "shell/record_list_model.h"
#include "shell/tabellan_doc.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "widgets/touch_targets.h"

namespace tabellan {

namespace {

// A title tap reads at most this many characters of the title.
constexpr int kTitleChars = 63;
// The narrowest filler column.
constexpr int kMinFiller = 10;

}  // namespace

CTabellanView::CTabellanView(CTabellanDoc* doc, CMainFrame* frame, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_frame(frame) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("quickSearch"));
    m_search->setPlaceholderText(tr("Search"));
    m_search->setAccessibleName(tr("Quick search"));
    m_search->setClearButtonEnabled(true);
    layout->addWidget(m_search);
    connect(m_search, &QLineEdit::textChanged, this, &CTabellanView::ApplySearch);
    m_search->installEventFilter(this);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("recordList"));
    m_list->setAccessibleName(tr("Records"));
    m_header = new CRecordListHeader(m_list);
    m_list->setHorizontalHeader(m_header);
    m_model = new CRecordListModel(this);
    m_delegate = new CRecordListDelegate(this);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    // Shift and Ctrl select several rows, by pointer and by keyboard.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // F2 and typing edit the current cell in place; Enter and a double click
    // are the view's own (eventFilter, the tap timer).
    m_list->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_list->setShowGrid(false);
    m_list->setWordWrap(false);
    m_list->setTabKeyNavigation(false);
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The handheld's rows: the font's height and 3 (the header's own
    // minimum, the font and its margins, would make them taller).
    const int rowHeight = m_list->fontMetrics().height() + 3;
    m_list->verticalHeader()->setMinimumSectionSize(rowHeight);
    m_list->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_list->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_list);
    // The viewport receives presses, resizing and painting while the list itself receives the
    // keys, so eventFilter has to be installed on both.
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);

    m_commands = new CRecordListCommands(*this);
    // The watcher asks this function for the identity the database holds of its file; without a
    // document it gets none.
    m_fileWatcher = new CFileChangeWatcher(
        [this]() -> std::optional<CFileIdentity> {
            const CTBLDatabase* db = Database();
            return db ? db->File().FileIdentity() : std::nullopt;
        },
        this);
    connect(m_fileWatcher, &CFileChangeWatcher::changedOnDisk, this,
            &CTabellanView::OnFileChangedOnDisk);

    connect(m_list, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { OnRowTapped(index.row(), index.column()); });
    // A tap waits one double-click interval before it opens the record editor, so that a double
    // click can stop the timer and edit the cell in place instead. The list may have shrunk while
    // the timer ran, hence the row is checked against the model again when it fires.
    m_tapTimer = new QTimer(this);
    m_tapTimer->setSingleShot(true);
    connect(m_tapTimer, &QTimer::timeout, this, [this] {
        if (m_tappedRow >= 0 && m_tappedRow < m_model->rowCount())
            OpenRecordEditor(false, m_tappedRow);
    });
    // With edit on select, OnRowTapped already acts on the single tap, so the double click is left
    // without an effect of its own.
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const CTBLDatabase* db = Database();
        if (!db || db->Info().GetEditOnSelect())
            return;
        m_tapTimer->stop();
        EditCell(index.row(), index.column());
    });
    // Queued, so that CommitCell runs from the event loop and not inside the delegate's signal. It
    // rebuilds the model and may show message boxes, which must not happen while the view is still
    // busy closing the editor.
    connect(m_delegate, &CRecordListDelegate::cellCommitted, this, &CTabellanView::CommitCell,
            Qt::QueuedConnection);
    connect(m_header, &QHeaderView::sectionClicked, this, &CTabellanView::OnHeaderClicked);
    m_header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_header, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // MakeHeaderMenu hands over a new menu. exec() returns once it is closed and the pointer
        // then deletes it; otherwise the menus would pile up as children of the view.
        std::unique_ptr<QMenu> menu(MakeHeaderMenu());
        menu->exec(m_header->mapToGlobal(pos));
    });
    connect(m_header, &CRecordListHeader::resizeFinished, this, &CTabellanView::OnColumnResized);
    // QTableView fits the column to its contents on this same signal. Its connection was made in
    // setHorizontalHeader and runs first, so the size read here is the fitted one, which is then
    // saved like a dragged width.
    connect(m_header, &QHeaderView::sectionHandleDoubleClicked, this,
            [this](int section) { OnColumnResized(section, m_header->sectionSize(section)); });
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { UpdateRecordCounter(); });
    // The selection model is replaced with the model only once; it follows
    // the model's resets.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        UpdateRecordCounter();
        emit commandStateChanged();
    });
}

CTabellanView::~CTabellanView() {
    if (m_frame)
        m_frame->setWindowTitle(QStringLiteral("Tabellan"));
}

CTBLDatabase* CTabellanView::Database() const {
    return m_doc ? &m_doc->GetDatabase() : nullptr;
}

// A path that is already shown returns early, so a repeated call neither rebuilds the list nor
// starts the watcher again.
void CTabellanView::OnInitialUpdate() {
    const QString path = m_doc ? m_doc->GetPathName() : QString();
    if (path.isEmpty() || path == m_shownPath)
        return;
    m_shownPath = path;
    m_fileWatcher->Watch(path);
    if (m_frame)
        m_frame->setWindowTitle(m_doc->GetTitle());
    RefreshList(false, false);
}

// Hints other than the one for a new document just repaint. Rows and columns are not rebuilt here,
// so code that adds or removes records has to go through RefreshList.
void CTabellanView::OnUpdate(int hint) {
    if (hint == CTabellanDoc::kHintNewDocument) {
        OpenRecordEditor(true);
        return;
    }
    m_list->viewport()->update();
}

// Brings the list in line with the database. Sorting comes before the rebuild because the model's
// rows map to record numbers, and saving comes last so that the file gets the records in the order
// shown. With a search active the model receives the matching records instead of the whole
// database. Selection and horizontal position are read first, since the rebuild loses them.
void CTabellanView::RefreshList(bool resort, bool save) {
    CWaitCursorScope wait;
    int row = GetSelectedRow();
    if (row < 0)
        row = 0;
    CTBLDatabase* db = Database();
    if (!db)
        return;
    const int hpos = m_list->horizontalScrollBar()->value();

    setUpdatesEnabled(false);
    if (resort && db->Sort().GetSortKeyCount() > 0) {
        CWaitCursorScope sorting;
        db->Sort().SortRecords();
    }
    // The sort marker goes with every rebuild; ApplySearch and OnHeaderClicked set it again after
    // their call.
    m_header->ClearMarkers();
    if (m_searchUpper.empty())
        m_model->Rebuild(db);
    else
        m_model->Rebuild(db, db->Finder().FindAll(-1, m_searchUpper));
    for (int i = 0; i < db->Columns().GetColumnCount(); ++i)
        m_header->resizeSection(i, qMax(0, db->Columns().GetColumn(i)->GetWidth()));
    // A hidden section reports size 0, so the columns must be hidden before LayoutFiller adds up
    // the widths.
    ApplyHiddenColumns();
    LayoutFiller();
    setUpdatesEnabled(true);

    if (hpos > 0)
        m_list->horizontalScrollBar()->setValue(hpos);
    // A save that is given up comes back into this method through ReloadFromFile. That call passes
    // false for saving, so the nesting ends there.
    if (save)
        SaveDatabase();
    UpdateRecordCounter();
    // The row number is kept, not the record: if row 5 was selected and sorting moves its record
    // to row 0, row 5 is selected afterwards. A row past the new end clears the selection.
    SelectRow(row);
    emit commandStateChanged();
}

// The filler is the column after the last field and takes the width the fields leave free, but at
// least kMinFiller. In a viewport 240 wide, fields of 200 in total give a filler of 40; fields of
// 235 exceed the limit of 230, so the filler is 10 and the list scrolls sideways.
void CTabellanView::LayoutFiller() {
    const int fields = m_model->FieldCount();
    if (fields == 0)
        return;
    int total = 0;
    for (int i = 0; i < fields; ++i)
        total += m_header->sectionSize(i);
    const int client = m_list->viewport()->width();
    const int filler = total < client - kMinFiller ? client - total : kMinFiller;
    m_header->resizeSection(fields, filler);
}

// While a search narrows the list the text compares matches with the whole database, such as "3 of
// 120 (search)". Otherwise it gives the first selected row counted from 1, or 0 when nothing is
// selected, because GetSelectedRow then returns -1.
void CTabellanView::UpdateRecordCounter() {
    if (!m_frame)
        return;
    const int rows = m_model->rowCount();
    if (m_model->IsNarrowed() && Database())
        m_frame->SetCounterText(
            tr("%1 of %2 (search)").arg(rows).arg(Database()->Records().GetRecordCount()));
    else if (rows > 0)
        m_frame->SetCounter(GetSelectedRow() + 1, rows);
    else
        m_frame->SetCounter(0, 0);
}

void CTabellanView::OpenRecordEditor(bool newRecord, int row) {
    CTBLDatabase* db = Database();
    if (!db || m_editorOpen)
        return;
    // Stays set until the save below is finished. Until then a second editor cannot open, EditCell
    // refuses, and OnFileChangedOnDisk puts its reload off, so the database is not replaced under
    // the dialog or under a question the save asks.
    m_editorOpen = true;
    m_model->SetServing(false);
    if (!newRecord && row >= 0)
        db->Cursor().GoToRecord(m_model->RecordOfRow(row));
    // Named after what the editor did to the records when it saves.
    SetChangeName(QString());
    // Compared after the dialog has closed. The editor may store several records in one session,
    // and the counter shows whether anything changed without the dialog having to report it.
    const uint64_t changes = db->ChangeCount();
    {
        CEditRecordDlg dialog(this);
        if (m_frame)
            dialog.SetPhoneDialer(m_frame->PhoneDialer());
        dialog.SetDatabase(db);
        dialog.SetNewRecord(newRecord);
        dialog.exec();
    }
    // The list serves its cells again before the save: a message the save
    // shows leaves the list behind it painted with what it holds.
    m_model->SetServing(true);
    // Only a change is written: a record left untouched writes nothing.
    RefreshList(true, db->ChangeCount() != changes);
    m_editorOpen = false;
    m_list->viewport()->update();
}

// Saves and, if that worked, adds one step to the history. Name and password flag are dropped in
// either case, so they describe a single save and cannot end up on a later one.
bool CTabellanView::SaveDatabase() {
    CTBLDatabase* db = Database();
    if (!db)
        return false;
    const bool saved = ReportSave(db->File().Save());
    if (saved && m_doc) {
        if (m_passwordChange)
            m_doc->History().RecordPasswordChange(*db);
        else
            m_doc->History().Record(*db, m_changeName.toStdString());
    }
    m_changeName.clear();
    m_passwordChange = false;
    return saved;
}

// Names the step that the next SaveDatabase records, so it has to be called before the RefreshList
// or SortRecords that saves. With an empty name the history names the step itself.
void CTabellanView::SetChangeName(const QString& name, bool passwordChange) {
    m_changeName = name;
    m_passwordChange = passwordChange;
}

// Each turn of the loop asks about the current failure and replaces the status with that of the
// next attempt, so a retry that fails differently gets its own question. The loop ends with a
// written file, or with the user giving up, whereupon the file is read again and false returned.
// Without a document Database() is null and the loop is not entered, so m_doc can be used inside
// it.
bool CTabellanView::ReportSave(CStatus status) {
    CTBLDatabase* db = Database();
    while (db && !status.IsOk()) {
        const QString message = CStatusText::Message(status);
        switch (status.Code()) {
            case CStatus::ECode::kChangedOnDisk:
                if (!AskYesNo(this, message + tr("\n\nReplace the file with the database as "
                                                 "shown here? No reads the file again and "
                                                 "drops your last change."))) {
                    ReloadFromFile();
                    return false;
                }
                status = db->File().Save(CDatabaseFile::ESaveCheck::kReplaceChanged);
                break;
            case CStatus::ECode::kRecordsWouldBeLost: {
                const QString copy = QString::fromStdString(db->File().DamagedCopyPath());
                if (!AskYesNo(this, message + tr("\n\nSave all the same? The file "
                                                 "as it is now is kept as \"%1\".")
                                                  .arg(copy))) {
                    ReloadFromFile();
                    return false;
                }
                // The copy comes first. If it cannot be made, the loss is not accepted, nothing is
                // written over the damaged file, and the failed copy becomes the status of the
                // next turn.
                status = db->File().KeepDamagedCopy();
                if (status.IsOk()) {
                    db->File().AcceptRecordLoss();
                    status = db->File().Save();
                }
                break;
            }
            default:
                if (AskYesNo(this, message + tr("\n\nTry to save again?"))) {
                    status = db->File().Save();
                    break;
                }
                // Declining here and cancelling the folder dialog both fall through to the reload
                // below. After a successful SaveAs the document's path and the watcher move to the
                // new file together; otherwise a later reload would read the old one.
                if (AskYesNo(this, tr("Save the database in another folder?"))) {
                    CSaveToPathDlg chooser(this);
                    if (chooser.exec() == QDialog::Accepted) {
                        const QString name = QFileInfo(m_doc->GetPathName()).fileName();
                        const QString path = chooser.GetPath() + name;
                        status = db->File().SaveAs(QFile::encodeName(path).toStdString());
                        if (status.IsOk()) {
                            m_doc->SetPathName(path);
                            m_fileWatcher->Watch(path);
                        }
                        break;
                    }
                }
                ReloadFromFile();
                return false;
        }
    }
    return status.IsOk();
}

void CTabellanView::ReloadFromFile() {
    if (!m_doc || !m_doc->Reload())
        return;
    RefreshList(false, false);
}

// Reading the file again would replace the database under an open editor or dialog, so the check
// is postponed until neither is in the way.
void CTabellanView::OnFileChangedOnDisk() {
    if (!m_doc || m_editorOpen || QApplication::activeModalWidget()) {
        m_fileWatcher->CheckLater();
        return;
    }
    ReloadFromFile();
    emit commandStateChanged();
}

void CTabellanView::SortRecords() {
    CTBLDatabase* db = Database();
    if (!db || db->Sort().GetSortKeyCount() == 0)
        return;
    RefreshList(true, true);
}

// The topmost selected row, or -1 without a selection. Qt gives the rows in no promised order,
// hence the search for the smallest.
int CTabellanView::GetSelectedRow() const {
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    int first = -1;
    for (const QModelIndex& index : rows) {
        if (first < 0 || index.row() < first)
            first = index.row();
    }
    return first;
}

// Ascending and without duplicates: DeleteSelectedRecords takes front() as the topmost row and
// walks backwards from the end.
std::vector<int> CTabellanView::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CTabellanView::DeleteSelectedRecords() {
    CTBLDatabase* db = Database();
    const std::vector<int> rows = SelectedRows();
    if (!db || rows.empty())
        return;
    const QString question =
        rows.size() == 1
            ? QCoreApplication::translate("tabellan::CTabellanView", kDeleteOneQuestion)
            : QCoreApplication::translate("tabellan::CTabellanView", kDeleteSeveralQuestion)
                  .arg(rows.size());
    if (!AskYesNoDefaultNo(this, question))
        return;
    // From the last row up, so that the rows still to go keep their numbers.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (db->Cursor().GoToRecord(m_model->RecordOfRow(*it)))
            db->Changes().DeleteRecord().IgnoreError();  // the current record: cannot be refused
    }
    // The selection moves to the row that slid into the first gap. Deleting rows 3 and 4 of 10
    // leaves 8 records, and min(3, 7) selects row 3; deleting row 9 gives min(9, 8), the new last
    // row. With no record left the result is -1, which makes SelectRow clear the selection.
    const int next = qMin(rows.front(), db->Records().GetRecordCount() - 1);
    SetChangeName(QString());  // "Delete Record" or "Delete Records" in the undo history
    RefreshList(false, true);
    SelectRow(next, true);
    UpdateRecordCounter();
}

// With focus the row also becomes the current one for the keyboard and is scrolled into view.
// Without it just the selection changes, so a refresh does not make the list jump. A row out of
// range clears the selection.
void CTabellanView::SelectRow(int row, bool focus) {
    QItemSelectionModel* selection = m_list->selectionModel();
    if (row < 0 || row >= m_model->rowCount() || m_model->columnCount() == 0) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    if (focus) {
        selection->setCurrentIndex(index,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_list->scrollTo(index);
    } else {
        selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void CTabellanView::ApplyHiddenColumns() {
    // Read once per file, not at every rebuild (a keystroke in the search).
    const QString path = m_doc ? m_doc->GetPathName() : QString();
    if (path != m_hiddenFor) {
        m_hidden = m_doc ? CHiddenColumns::Read(CPlatformServices::Current().Settings(), path)
                         : QStringList();
        m_hiddenFor = path;
    }
    for (int i = 0; i < m_model->FieldCount(); ++i)
        m_list->setColumnHidden(i, m_hidden.contains(m_model->ColumnTitle(i)));
}

void CTabellanView::SetColumnShown(int field, bool shown) {
    if (!m_doc || field < 0 || field >= m_model->FieldCount())
        return;
    QStringList hidden =
        CHiddenColumns::Read(CPlatformServices::Current().Settings(), m_doc->GetPathName());
    // Names of fields that are gone are dropped on the way.
    QStringList kept;
    // The list is built anew from the present fields: the given field follows the argument and the
    // others keep their stored state. The settings hold titles, not positions, so fields that
    // share a title are stored once and hidden together.
    for (int i = 0; i < m_model->FieldCount(); ++i) {
        const QString name = m_model->ColumnTitle(i);
        const bool hide = i == field ? !shown : hidden.contains(name);
        if (hide && !kept.contains(name))
            kept << name;
    }
    CHiddenColumns::Write(CPlatformServices::Current().Settings(), m_doc->GetPathName(), kept);
    // Forgetting the path makes ApplyHiddenColumns read the settings just written instead of using
    // its cached list.
    m_hiddenFor.clear();
    ApplyHiddenColumns();
    LayoutFiller();
}

QMenu* CTabellanView::MakeHeaderMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("headerMenu"));
    const std::vector<int> shown = ShownFields();
    for (int i = 0; i < m_model->FieldCount(); ++i) {
        QAction* action = menu->addAction(m_model->ColumnTitle(i));
        action->setObjectName(QStringLiteral("column%1").arg(i));
        action->setCheckable(true);
        action->setChecked(!m_list->isColumnHidden(i));
        // The last shown column stays.
        action->setEnabled(m_list->isColumnHidden(i) || shown.size() > 1);
        // Connected after setChecked, so that giving the action its initial state does not already
        // call SetColumnShown and write the settings.
        connect(action, &QAction::toggled, this, [this, i](bool on) { SetColumnShown(i, on); });
    }
    menu->addSeparator();
    QAction* all = menu->addAction(tr("Show All Columns"));
    all->setObjectName(QStringLiteral("showAllColumns"));
    all->setEnabled(static_cast<int>(shown.size()) < m_model->FieldCount());
    connect(all, &QAction::triggered, this, [this] {
        if (!m_doc)
            return;
        CHiddenColumns::Write(CPlatformServices::Current().Settings(), m_doc->GetPathName(), {});
        m_hiddenFor.clear();
        ApplyHiddenColumns();
        LayoutFiller();
    });
    QAction* reset = menu->addAction(tr("Reset Column Widths"));
    reset->setObjectName(QStringLiteral("resetColumnWidths"));
    connect(reset, &QAction::triggered, this, [this] {
        CTBLDatabase* db = Database();
        if (!db)
            return;
        // Columns that have the default width are left out, so a reset that alters nothing leaves
        // the file unwritten.
        bool changed = false;
        for (int i = 0; i < db->Columns().GetColumnCount(); ++i) {
            if (db->Columns().GetColumn(i)->GetWidth() != CTBLColumn::kDefaultWidth) {
                db->Columns()
                    .SetColumnWidth(i, CTBLColumn::kDefaultWidth)
                    .IgnoreError();  // i in range
                changed = true;
            }
        }
        SetChangeName(QStringLiteral(QT_TRANSLATE_NOOP("undo", "Column Widths")));
        RefreshList(false, changed);
        // Without a changed width no save has used up the name; it is dropped here so that a later
        // save does not carry it.
        SetChangeName(QString());
    });
    return menu;
}

std::vector<int> CTabellanView::ShownFields() const {
    std::vector<int> fields;
    for (int i = 0; i < m_model->FieldCount(); ++i) {
        if (!m_list->isColumnHidden(i))
            fields.push_back(i);
    }
    return fields;
}

int CTabellanView::ColumnOfFieldName(const QString& name) const {
    return m_model->ColumnOfTitle(name);
}

QString CTabellanView::SearchText() const {
    return m_search->text();
}

void CTabellanView::FocusSearch() {
    m_search->setFocus(Qt::ShortcutFocusReason);
    m_search->selectAll();
}

void CTabellanView::ApplySearch() {
    m_searchUpper = ToUpper(m_search->text().toStdU16String());
    // RefreshList clears the marker, but a search does not alter the sort order, so the marker is
    // noted here and set again afterwards.
    const int marker = m_header->MarkerSection();
    const bool descending = m_header->MarkerDescending();
    RefreshList(false, false);
    if (marker >= 0)
        m_header->SetMarker(marker, descending);
}

bool CTabellanView::eventFilter(QObject* watched, QEvent* event) {
    const bool escape = event->type() == QEvent::KeyPress &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (watched == m_search && escape) {
        // Escape clears the search and goes back to the list.
        m_search->clear();
        m_list->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (watched == m_list && escape && !m_search->text().isEmpty() && !CellEditor()) {
        // Clearing the text emits textChanged, so ApplySearch brings back the full list without a
        // call here.
        m_search->clear();
        return true;
    }
    if (watched == m_list->viewport()) {
        // The clicked signal carries no position. The press is kept for OnRowTapped, which needs
        // it to tell a tap on the check box from one beside it.
        if (event->type() == QEvent::MouseButtonPress)
            m_tapPoint = static_cast<QMouseEvent*>(event)->position().toPoint();
        else if (event->type() == QEvent::Resize)
            LayoutFiller();
        else if (event->type() == QEvent::Paint)
            m_delegate->ReadPaintSettings();  // once per paint, not per row
    } else if (watched == m_list && event->type() == QEvent::KeyPress) {
        // Enter edits the current cell in place; Shift+Enter opens the
        // selected record in the editor, as a tap does.
        auto* key = static_cast<QKeyEvent*>(event);
        CTBLDatabase* db = Database();
        // Keys an open cell editor passes on are its own (Enter commits it).
        if (CellEditor())
            return QWidget::eventFilter(watched, event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && db &&
            GetSelectedRow() >= 0) {
            // The current cell may lie outside the topmost selected row. With rows 4 to 7 selected
            // and the current cell in row 7, Enter edits row 4, starting at its first column.
            const QModelIndex current = m_list->currentIndex();
            const bool onRow = current.isValid() && current.row() == GetSelectedRow();
            // EditCell returns false when the cell is hidden or no editor appears for it; Enter
            // then opens the record editor, just as Shift+Enter does.
            if ((key->modifiers() & Qt::ShiftModifier) ||
                !EditCell(GetSelectedRow(), onRow ? current.column() : 0))
                OpenRecordEditor(false, GetSelectedRow());
            return true;
        }
        // Plain Delete only: with Shift or Ctrl held the key goes on to the list's own handling.
        if (key->key() == Qt::Key_Delete && db && key->modifiers() == Qt::NoModifier) {
            DeleteSelectedRecords();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CTabellanView::OnRowTapped(int row, int column) {
    CTBLDatabase* db = Database();
    if (!db || row < 0 || row >= m_model->rowCount() || column < 0 ||
        column >= m_model->columnCount())
        return;
    // Shift or Ctrl with a tap only extends the selection.
    if (QApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        return;
    const CTBLColumn* field = db->Columns().GetColumn(column);
    if (!db->Info().GetEditOnSelect()) {
        // A second tap soon after makes it a double click (in-place edit).
        m_tappedRow = row;
        m_tapTimer->start(QApplication::doubleClickInterval());
        return;
    }
    // A null field is treated like one that is no check box: the tap opens the record in the
    // editor.
    if (!field || field->GetType() != kFieldCheckbox) {
        OpenRecordEditor(false, row);
        return;
    }
    // A tap on a check box toggles it; elsewhere in the cell it only makes
    // the record current.
    db->Cursor().GoToRecord(m_model->RecordOfRow(row));
    const QRect cell = m_list->visualRect(m_model->index(row, column));
    const int w = m_header->sectionSize(column);
    // An 11 by 11 square in the middle of the cell. For a column 40 wide that starts at 100 it
    // covers 115 to 125, with its centre at 120.
    QRect box(cell.left() + w / 2 - 5, cell.top() + cell.height() / 2 - 5, 11, 11);
    if (CTouchTargets::OnPhone(this)) {
        // A finger's tap: a touch target around the box, within the cell.
        QRect target(0, 0, CTouchTargets::kMinHeight, CTouchTargets::kMinHeight);
        // Centred on the drawn box and cut off at the cell's edges, so that a tap in a
        // neighbouring cell does not toggle this one.
        target.moveCenter(box.center());
        box = target.intersected(cell);
    }
    if (box.contains(m_tapPoint)) {
        // The name and the field belong to the database, which ReportSave may reload. They are
        // used up to that call and not after it.
        const std::u16string& name = field->GetName();
        bool sorted = false;
        for (int k = 0; k < db->Sort().GetSortKeyCount(); ++k)
            sorted = sorted || db->Sort().GetSortKey(k).fieldName == name;
        // A condition on all fields covers this column too, so a toggle can make the record enter
        // or leave the filtered list.
        bool filtered = false;
        for (int k = 0; k < db->Filter().GetFilterCount(); ++k) {
            const CFilterCondition& c = db->Filter().GetFilterCondition(k);
            filtered = filtered || c.allFields || c.fieldName == name;
        }
        // One write: the toggle saves at once, unless the records are sorted
        // or filtered again, which then saves them as the list shows them.
        // The toggle and the new order or filter make one step of the history.
        const bool refilter = sorted || filtered;
        SetChangeName(QStringLiteral(QT_TRANSLATE_NOOP("undo", "Edit Record")));
        // When ToggleCheckbox saves by itself it bypasses SaveDatabase, so the history step is
        // recorded by hand in the last branch. When the order or filter is applied again, the save
        // in RefreshList records it, and recording it here as well would make two steps of one
        // tap.
        const bool toggled = ReportSave(db->Changes().ToggleCheckbox(column, !refilter));
        if (toggled && refilter) {
            if (filtered)
                db->Filter().ApplyFilter();
            RefreshList(true, true);
        } else if (toggled && m_doc) {
            m_doc->History().Record(*db, QT_TRANSLATE_NOOP("undo", "Edit Record"));
        }
        // A direct save leaves the pending name unused; it must not pass to the next change.
        SetChangeName(QString());
    }
    m_list->viewport()->update();
}

// Makes the cell current and asks the view to edit it. edit() gives no result, so success is
// judged by whether an editor is visible afterwards; callers use false to fall back on the record
// editor.
bool CTabellanView::EditCell(int row, int column) {
    if (!Database() || m_editorOpen || row < 0 || row >= m_model->rowCount() || column < 0 ||
        column >= m_model->FieldCount() || m_list->isColumnHidden(column))
        return false;
    const QModelIndex index = m_model->index(row, column);
    m_list->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_list->scrollTo(index);
    m_list->edit(index);
    return CellEditor() != nullptr;
}

// Finds the editor by its object name among the viewport's direct children, where Qt places cell
// editors. An editor with another name would go unnoticed, and eventFilter would then treat its
// Enter and Escape as keys of the list.
QWidget* CTabellanView::CellEditor() const {
    // A closed editor may wait hidden to be deleted: the open one is shown.
    for (QWidget* editor : m_list->viewport()->findChildren<QWidget*>(QStringLiteral("cellEditor"),
                                                                      Qt::FindDirectChildrenOnly)) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

void CTabellanView::CommitCell(int record, int field, const QString& value, const QString& loaded,
                               const QString& stored) {
    CTBLDatabase* db = Database();
    // Unchanged text writes nothing. The record and field are checked because the signal arrives
    // queued, and the database may have been reloaded with fewer of them in between.
    if (!db || value == loaded || record < 0 || record >= db->Records().GetRecordCount() ||
        field >= db->Columns().GetColumnCount())
        return;
    const std::u16string typed = value.toStdU16String();
    if (const QString bad = CTypedControl::UnstorableMessage(*db, field, typed); !bad.isEmpty()) {
        ShowMessage(this, bad);
        return;
    }
    // A record is replaced as a whole, so the values of the other fields are read and passed back
    // with the one that changed.
    std::vector<std::u16string> values(static_cast<size_t>(db->Columns().GetColumnCount()));
    for (int i = 0; i < db->Columns().GetColumnCount(); ++i)
        db->Values().GetValue(db->Records().GetRecord(record), i, values[static_cast<size_t>(i)],
                              false);
    // The record changed since the editor loaded it (a reload): not over it.
    if (values[static_cast<size_t>(field)] != stored.toStdU16String())
        return;
    values[static_cast<size_t>(field)] = typed;
    // ReplaceRecord takes no record number, so the cursor must stand on the record first.
    db->Cursor().GoToRecord(record);
    if (const CStatus replaced = db->Changes().ReplaceRecord(db->Changes().BuildRecord(values));
        !replaced.IsOk()) {
        ShowMessage(this, CStatusText::Message(replaced));
        return;
    }
    // The same cell stays current for the keyboard, as the list re-sorts.
    const QModelIndex current = m_list->currentIndex();
    SetChangeName(QStringLiteral(QT_TRANSLATE_NOOP("undo", "Edit Record")));
    RefreshList(true, true);
    if (current.isValid() && current.row() < m_model->rowCount())
        m_list->selectionModel()->setCurrentIndex(
            m_model->index(current.row(), current.column()),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CTabellanView::OnHeaderClicked(int section) {
    CTBLDatabase* db = Database();
    if (!db || section < 0 || section >= m_model->FieldCount())
        return;
    const QString title = m_model->ColumnTitle(section).left(kTitleChars);
    m_header->ClearMarkers();
    const std::u16string name = title.toStdU16String();
    // A first tap on a title sorts by that field in ascending order, a second tap turns it to
    // descending and a third back again. If several sort keys are set, the tap replaces them with
    // this one field in ascending order, even when it was among them.
    if (db->Sort().GetSortKeyCount() == 1 && db->Sort().GetSortKey(0).fieldName == name) {
        CSortKey key = db->Sort().GetSortKey(0);
        key.descending = !key.descending;
        db->Sort().SetSortKeys({key});
        SetChangeName(QStringLiteral(QT_TRANSLATE_NOOP("undo", "Sort")));
        SortRecords();
    } else {
        CSortKey key;
        key.fieldName = name;
        key.descending = false;
        db->Sort().SetSortKeys({key});
        SetChangeName(QStringLiteral(QT_TRANSLATE_NOOP("undo", "Sort")));
        SortRecords();
        UpdateRecordCounter();
    }
    // Set after the sort, because the rebuild in RefreshList clears the markers. The direction is
    // read back from the database and not assumed.
    const bool descending = db->Sort().GetSortKeyCount() > 0 && db->Sort().GetSortKey(0).descending;
    m_header->SetMarker(section, descending);
}

// The filler has the index FieldCount(), so dragging it saves nothing and LayoutFiller gives it
// back its computed width. A field's width is part of the database: it is saved at once and can be
// undone, unless the database refuses it.
void CTabellanView::OnColumnResized(int section, int width) {
    CTBLDatabase* db = Database();
    if (db && section < m_model->FieldCount()) {
        if (db->Columns().SetColumnWidth(section, width).IsOk()) {
            SetChangeName(QStringLiteral(QT_TRANSLATE_NOOP("undo", "Column Width")));
            SaveDatabase();
        }
    }
    LayoutFiller();
    m_list->viewport()->update();
}

// The commands themselves live in CRecordListCommands. This method and the three below pass calls
// on, so the frame can deal with the view alone.
const std::vector<int>& CTabellanView::CommandIds() {
    return CRecordListCommands::CommandIds();
}

bool CTabellanView::IsCommandEnabled(int id) const {
    return m_commands->IsCommandEnabled(id);
}

QString CTabellanView::CommandText(int id) const {
    return m_commands->CommandText(id);
}

void CTabellanView::RunCommand(int id) {
    m_commands->RunCommand(id);
}

}  // namespace tabellan
