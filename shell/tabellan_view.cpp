#include "shell/tabellan_view.h"

#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "editing/edit_record_dlg.h"
#include "platform/file_sender.h"
#include "platform/message_box.h"
#include "platform/wait_cursor.h"
#include "settings/options_dlg.h"
#include "shell/change_password_dlg.h"
#include "shell/command_ids.h"
#include "shell/database_info_dlg.h"
#include "shell/filter_dlg.h"
#include "shell/find_dlg.h"
#include "shell/main_frame.h"
#include "shell/preferences_command.h"
#include "shell/record_list_delegate.h"
#include "shell/record_list_header.h"
#include "shell/record_list_model.h"
#include "shell/sort_dlg.h"
#include "shell/tabellan_app.h"
#include "shell/tabellan_doc.h"
#include "tbl_database.h"
#include "text_rules.h"

namespace tabellan {

namespace {

// A title tap reads at most this many characters of the title.
constexpr int kTitleChars = 63;
// The narrowest filler column.
constexpr int kMinFiller = 10;

// Hands the database file to the sender; says so when this system cannot
// send files that way or the sending program did not start.
void SendFile(QWidget* parent, const QString& path, bool infrared) {
    IFileSender& sender = IFileSender::Current();
    const ESendResult result = infrared ? sender.SendByInfrared(path) : sender.SendByEmail(path);
    if (result == ESendResult::Started)
        return;
    if (infrared) {
        ShowMessage(parent,
                    result == ESendResult::Unavailable
                        ? QStringLiteral("This system cannot send files by infrared. "
                                         "Files can be sent to nearby devices over "
                                         "Bluetooth once bluetooth-sendto is installed.")
                        : QStringLiteral("The Bluetooth file sender could not be started."));
    } else {
        ShowMessage(parent, result == ESendResult::Unavailable
                                ? QStringLiteral("This system cannot send files by e-mail: "
                                                 "xdg-email is not installed.")
                                : QStringLiteral("The mail program could not be started."));
    }
}

}  // namespace

CTabellanView::CTabellanView(CTabellanDoc* doc, CMainFrame* frame, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_frame(frame) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("recordList"));
    m_header = new CRecordListHeader(m_list);
    m_list->setHorizontalHeader(m_header);
    m_model = new CRecordListModel(this);
    m_delegate = new CRecordListDelegate(this);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(false);
    m_list->setWordWrap(false);
    m_list->setTabKeyNavigation(false);
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 3);
    m_list->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_list);
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);

    connect(m_list, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { OnRowTapped(index.row(), index.column()); });
    connect(m_header, &QHeaderView::sectionClicked, this, &CTabellanView::OnHeaderClicked);
    connect(m_header, &CRecordListHeader::resizeFinished, this, &CTabellanView::OnColumnResized);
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

void CTabellanView::OnInitialUpdate() {
    const QString path = m_doc ? m_doc->GetPathName() : QString();
    if (path.isEmpty() || path == m_shownPath)
        return;
    m_shownPath = path;
    if (m_frame)
        m_frame->setWindowTitle(m_doc->GetTitle());
    RefreshList(false, false);
}

void CTabellanView::OnUpdate(int hint) {
    if (hint == CTabellanDoc::kHintNewDocument) {
        m_editorOpen = true;
        m_model->SetServing(false);
        OpenRecordEditor(true);
        m_editorOpen = false;
        m_model->SetServing(true);
        return;
    }
    m_list->viewport()->update();
}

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
    m_header->ClearMarkers();
    m_model->Rebuild(db);
    for (int i = 0; i < db->GetColumnCount(); ++i)
        m_header->resizeSection(i, qMax(0, db->GetColumn(i)->GetWidth()));
    LayoutFiller();
    setUpdatesEnabled(true);

    if (resort)
        SortRecords();
    if (hpos > 0)
        m_list->horizontalScrollBar()->setValue(hpos);
    if (save)
        db->Save();
    UpdateRecordCounter();
    SelectRow(row);
    emit commandStateChanged();
}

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

void CTabellanView::UpdateRecordCounter() {
    if (!m_frame)
        return;
    const int rows = m_model->rowCount();
    if (rows > 0)
        m_frame->SetCounter(GetSelectedRow() + 1, rows);
    else
        m_frame->SetCounter(0, 0);
}

void CTabellanView::OpenRecordEditor(bool newRecord) {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    {
        CEditRecordDlg dialog(this);
        dialog.SetDatabase(db);
        dialog.SetNewRecord(newRecord);
        dialog.exec();
    }
    RefreshList(true, true);
}

void CTabellanView::SortRecords() {
    CTBLDatabase* db = Database();
    if (!db || db->GetSortKeyCount() == 0)
        return;
    CWaitCursorScope wait;
    setUpdatesEnabled(false);
    db->SortRecords();
    setUpdatesEnabled(true);
    RefreshList(false, true);
}

int CTabellanView::GetSelectedRow() const {
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    int first = -1;
    for (const QModelIndex& index : rows) {
        if (first < 0 || index.row() < first)
            first = index.row();
    }
    return first;
}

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

int CTabellanView::ColumnOfFieldName(const QString& name) const {
    return m_model->ColumnOfTitle(name);
}

bool CTabellanView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            m_tapPoint = static_cast<QMouseEvent*>(event)->position().toPoint();
        else if (event->type() == QEvent::Resize)
            LayoutFiller();
    } else if (watched == m_list && event->type() == QEvent::KeyPress) {
        // Return opens the selected record in the editor, as a tap does.
        auto* key = static_cast<QKeyEvent*>(event);
        CTBLDatabase* db = Database();
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && db &&
            GetSelectedRow() >= 0) {
            m_editorOpen = true;
            m_model->SetServing(false);
            db->GoToRecord(GetSelectedRow());
            OpenRecordEditor(false);
            m_editorOpen = false;
            m_model->SetServing(true);
            m_list->viewport()->update();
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
    m_editorOpen = true;
    m_model->SetServing(false);
    db->GoToRecord(row);
    const CTBLColumn* field = db->GetColumn(column);
    if (db->GetEditOnSelect() && field && field->GetType() == kFieldCheckbox) {
        const QRect cell = m_list->visualRect(m_model->index(row, column));
        const int w = m_header->sectionSize(column);
        const QRect box(cell.left() + w / 2 - 5, cell.top() + cell.height() / 2 - 5, 11, 11);
        if (box.contains(m_tapPoint)) {
            db->ToggleCheckbox(column);
            const std::u16string& name = field->GetName();
            bool sorted = false;
            for (int k = 0; k < db->GetSortKeyCount(); ++k)
                sorted = sorted || db->GetSortKey(k).fieldName == name;
            bool filtered = false;
            for (int k = 0; k < db->GetFilterCount(); ++k) {
                const CFilterCondition& c = db->GetFilterCondition(k);
                filtered = filtered || c.allFields || c.fieldName == name;
            }
            m_editorOpen = false;
            m_model->SetServing(true);
            if (sorted) {
                RefreshList(true, false);
            } else if (filtered) {
                db->ApplyFilter();
                RefreshList(true, false);
            } else {
                m_list->viewport()->update();
            }
        }
    } else {
        OpenRecordEditor(false);
    }
    m_editorOpen = false;
    m_model->SetServing(true);
    m_list->viewport()->update();
}

void CTabellanView::OnHeaderClicked(int section) {
    CTBLDatabase* db = Database();
    if (!db || section < 0 || section >= m_model->FieldCount())
        return;
    const QString title = m_model->ColumnTitle(section).left(kTitleChars);
    m_header->ClearMarkers();
    const std::u16string name = title.toStdU16String();
    if (db->GetSortKeyCount() == 1 && db->GetSortKey(0).fieldName == name) {
        CSortKey key = db->GetSortKey(0);
        key.descending = !key.descending;
        db->SetSortKeys({key});
        SortRecords();
    } else {
        CSortKey key;
        key.fieldName = name;
        key.descending = false;
        db->SetSortKeys({key});
        SortRecords();
        UpdateRecordCounter();
    }
    const bool descending = db->GetSortKeyCount() > 0 && db->GetSortKey(0).descending;
    m_header->SetMarker(section, descending);
}

void CTabellanView::OnColumnResized(int section, int width) {
    CTBLDatabase* db = Database();
    if (db && section < m_model->FieldCount()) {
        if (CTBLColumn* column = db->GetColumn(section)) {
            column->SetWidth(width);
            db->Save();
        }
    }
    LayoutFiller();
    m_list->viewport()->update();
}

// --- Commands ---------------------------------------------------------------

const std::vector<int>& CTabellanView::CommandIds() {
    static const std::vector<int> ids = {
        cmd::kPreferences,      cmd::kInfo,           cmd::kChangePassword,
        cmd::kFieldDefinitions, cmd::kExportCalendar, cmd::kExportContacts,
        cmd::kDelete,           cmd::kBottom,         cmd::kTop,
        cmd::kRepeatFind,       cmd::kFind,           cmd::kShowAll,
        cmd::kFilter,           cmd::kSort,           cmd::kOptions,
        cmd::kSendEmail,        cmd::kSendInfrared,
    };
    return ids;
}

bool CTabellanView::IsCommandEnabled(int id) const {
    const CTBLDatabase* db = Database();
    if (!db)
        return false;
    switch (id) {
        case cmd::kInfo:
        case cmd::kChangePassword:
        case cmd::kDelete:
        case cmd::kFind:
        case cmd::kFilter:
        case cmd::kSort:
        case cmd::kOptions:
        case cmd::kSendEmail:
        case cmd::kSendInfrared:
            return true;
        case cmd::kBottom:
        case cmd::kTop:
            return m_model->rowCount() >= 2;
        case cmd::kRepeatFind:
            return m_findField != -2;
        case cmd::kShowAll:
            return db->GetFilterCount() >= 1;
        case cmd::kPreferences:
            return true;
        // Disabled until their dialogs are part of the program; then
        // Field Definitions... is always enabled, Export to Calendar...
        // with at least one Date field and Export to Contacts... with at
        // least one visible record.
        case cmd::kFieldDefinitions:
        case cmd::kExportCalendar:
        case cmd::kExportContacts:
        default:
            return false;
    }
}

void CTabellanView::RunCommand(int id) {
    if (!IsCommandEnabled(id))
        return;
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
        case cmd::kSendInfrared:
            OnSendInfrared();
            break;
        default:
            break;
    }
    emit commandStateChanged();
}

// The command slots. Each command whose dialog is not part of the program
// yet is disabled (IsCommandEnabled) and its slot is empty: the dialog's
// code goes into the slot and the rule into IsCommandEnabled.
void CTabellanView::OnFieldDefinitions() {}  // CFieldDefsDlg, then RefreshList(true, true)
void CTabellanView::OnExportCalendar() {}    // CExportCalendarDlg
void CTabellanView::OnExportContacts() {}    // CExportContactsDlg

void CTabellanView::OnPreferences() {
    CPreferencesCommand::Run(this);
}

void CTabellanView::OnInfo() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    CDatabaseInfoDlg dialog(db, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    db->SetInfoText(dialog.InfoText().toStdU16String());
    db->SetInfoLockHash(dialog.LockValue());
    db->Save();
}

void CTabellanView::OnChangePassword() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    CChangePasswordDlg dialog(db, this);
    if (dialog.exec() == QDialog::Accepted)
        db->Save();
}

void CTabellanView::OnDeleteDatabase() {
    if (!m_doc || !Database())
        return;
    const QString question =
        QStringLiteral("The database \"%1\" is about to be deleted.  Are you sure?")
            .arg(m_doc->GetTitle());
    if (!AskYesNo(this, question))
        return;
    const QString path = m_doc->GetPathName();
    if (!QFile::remove(path) && QFile::exists(path)) {
        // The database stays open rather than vanish while its file is there.
        ShowMessage(this, QStringLiteral("The database file could not be deleted. Check the "
                                         "file permissions."));
        return;
    }
    // The frame destroys this view: not from inside its own command.
    if (m_frame)
        QMetaObject::invokeMethod(m_frame, &CMainFrame::CloseActiveView, Qt::QueuedConnection);
}

void CTabellanView::OnBottom() {
    SelectRow(m_model->rowCount() - 1, true);
    UpdateRecordCounter();
}

void CTabellanView::OnTop() {
    SelectRow(0, true);
    UpdateRecordCounter();
}

void CTabellanView::OnRepeatFind() {
    if (m_findField == -2)
        return;
    FindFrom(GetSelectedRow() + 1);
}

void CTabellanView::OnFind() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    CFindDlg dialog(db, this);
    dialog.m_findText = m_findText;
    dialog.m_fieldIndex = m_findField;
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_findField = dialog.m_fieldIndex;
    m_findText = dialog.m_findText;
    m_findTextUpper = QString::fromStdU16String(ToUpper(m_findText.toStdU16String()));
    FindFrom(0);
}

void CTabellanView::FindFrom(int start) {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    const std::u16string needle = m_findTextUpper.toStdU16String();
    for (;;) {
        int row = -1;
        {
            CWaitCursorScope wait;
            row = db->FindFrom(start, m_findField, needle);
        }
        if (row >= 0 && row < m_model->rowCount()) {
            SelectRow(row);
            m_list->scrollTo(m_model->index(row, 0));
            break;
        }
        if (!AskYesNo(this, QStringLiteral("The end of the database has been reached. Continue "
                                           "from the top of the database?")))
            break;
        start = 0;
    }
    UpdateRecordCounter();
}

void CTabellanView::OnShowAll() {
    CTBLDatabase* db = Database();
    if (!db || db->GetFilterCount() == 0)
        return;
    CWaitCursorScope wait;
    m_keptConditions.clear();
    for (int i = 0; i < db->GetFilterCount(); ++i)
        m_keptConditions.push_back(db->GetFilterCondition(i));
    m_keptCombineOr = db->GetCombineOr();
    db->SetFilterConditions({});
    db->ShowAll();
    RefreshList(true, true);
    UpdateRecordCounter();
}

void CTabellanView::OnFilter() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    CFilterDlg dialog(db, this);
    if (db->GetFilterCount() == 0 && !m_keptConditions.empty())
        dialog.SetPreviousConditions(m_keptConditions, m_keptCombineOr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_keptConditions.clear();
    {
        CWaitCursorScope wait;
        db->ApplyFilter();
    }
    RefreshList(true, true);
    UpdateRecordCounter();
}

void CTabellanView::OnSort() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    CSortDlg dialog(db, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_header->ClearMarkers();
    // Sorting saves; keys cleared in the dialog are saved at once as well.
    if (db->GetSortKeyCount() > 0)
        SortRecords();
    else
        db->Save();
    UpdateRecordCounter();
}

void CTabellanView::OnOptions() {
    CTBLDatabase* db = Database();
    if (!db)
        return;
    COptionsDlg dialog(this);
    dialog.m_longDates = db->GetLongDates() ? 1 : 0;
    dialog.m_editOnSelect = db->GetEditOnSelect() ? 1 : 0;
    if (dialog.exec() != QDialog::Accepted)
        return;
    db->SetLongDates(dialog.m_longDates != 0);
    db->SetEditOnSelect(dialog.m_editOnSelect != 0);
    // Every Date cell is shown anew in the chosen form.
    RefreshList(false, true);
    UpdateRecordCounter();
}

void CTabellanView::OnSendEmail() {
    if (m_doc && Database())
        SendFile(this, m_doc->GetPathName(), false);
}

void CTabellanView::OnSendInfrared() {
    if (m_doc && Database())
        SendFile(this, m_doc->GetPathName(), true);
}

}  // namespace tabellan
