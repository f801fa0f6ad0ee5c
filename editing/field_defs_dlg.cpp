/*
 * Edits the field list of a database on private copies of its columns, so that the database stays
 * as it is until OK. Each copy is owned by m_fields together with the index of the database column
 * it came from, or -1 for a new field, while the rows of the list hold plain pointers to the
 * copies. The order of the fields is that of the rows; m_fields is searched by pointer and its own
 * order means nothing. An open name edit has to be finished before rows are read, moved or
 * removed. OK checks the names and then either appends the columns to a new database or, after a
 * question about type changes, hands the whole list to the schema change.
 */
#include "editing/field_defs_dlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>
#include <algorithm>

#include "editing/field_toolbar_images.h"
#include "editing/field_type_dlg.h"
#include "editing/menu_list_ctrl.h"
#include "platform/input_panel.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "platform/settings_store.h"
#include "platform/status_text.h"
#include "schema_rules.h"
#include "tbl_column.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "value_conversion.h"
#include "widgets/field_type_names.h"

namespace tabellan {

CFieldDefsDlg::CFieldDefsDlg(QWidget* parent) : CTBLDialog(kResourceId, parent) {
    SetTitle(tr("Field Definitions"));
    SetHelpTopic(QStringLiteral("Tabellan.htm#Field_Definitions"));
    SetShowInputPanel(0);

    m_toolBar = new QToolBar(this);
    m_toolBar->setAccessibleName(tr("Field commands"));
    m_toolBar->setObjectName(QString::number(kToolBar));
    m_toolBar->setIconSize(QSize(CFieldToolbarImages::kWidth, CFieldToolbarImages::kHeight));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    auto add = [this](CFieldToolbarImages::EImage image, const QString& tip, int id) {
        QAction* action = m_toolBar->addAction(CFieldToolbarImages::Icon(image), tip);
        action->setObjectName(QString::number(id));
        action->setToolTip(tip);
        // Toolbar, context menu and list all end in OnCommand with the same ids, so a command
        // behaves alike wherever it is given.
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        return action;
    };
    // The action for inserting is not kept, because it is never disabled; the other three depend
    // on a selected row.
    add(CFieldToolbarImages::kInsert, tr("Insert Field"), CMenuListCtrl::kInsertField);
    m_removeAction =
        add(CFieldToolbarImages::kRemove, tr("Remove Field"), CMenuListCtrl::kRemoveField);
    m_toolBar->addSeparator();
    m_moveUpAction = add(CFieldToolbarImages::kMoveUp, tr("Move Up"), CMenuListCtrl::kMoveFieldUp);
    m_moveDownAction =
        add(CFieldToolbarImages::kMoveDown, tr("Move Down"), CMenuListCtrl::kMoveFieldDown);

    m_list = new CMenuListCtrl(this);
    m_list->setAccessibleName(tr("Fields"));
    // Tab leaves the list as it leaves any control; the arrows move
    // between its cells.
    m_list->setTabKeyNavigation(false);
    BodyLayout()->setContentsMargins(0, 0, 0, 0);
    BodyLayout()->setSpacing(0);
    BodyLayout()->addWidget(m_toolBar);
    BodyLayout()->addWidget(m_list, 1);

    connect(m_list, &CMenuListCtrl::editFieldType, this, &CFieldDefsDlg::OnEditFieldType);
    connect(m_list, &CMenuListCtrl::updateFieldButtons, this, &CFieldDefsDlg::UpdateFieldButtons);
    connect(m_list, &CMenuListCtrl::commandRequested, this, &CFieldDefsDlg::OnCommand);
    connect(m_list, &CMenuListCtrl::menuRequested, this,
            [this](QPoint at, bool onRow) { OpenMenu(at, onRow); });
    connect(m_list, &CMenuListCtrl::nameEditStarted, this, [this](int row) {
        m_labelEditRow = row;
        CPlatformServices::Current().InputPanel().Show();
    });
    // A typed name reaches its column here, when the edit ends. The row number must still be the
    // right one at that moment, which is why the commands call FinishEdit before they change any
    // rows.
    connect(m_list, &CMenuListCtrl::nameEditEnded, this, [this](int row, const QString& name) {
        CPlatformServices::Current().InputPanel().Hide();
        if (CTBLColumn* column = m_list->ColumnAt(row))
            column->SetName(name.toStdU16String());
        m_labelEditRow = -1;
    });
}

CFieldDefsDlg::~CFieldDefsDlg() = default;

namespace {

// A column of the same name, width and options.
std::unique_ptr<CTBLColumn> CopyColumn(const CTBLColumn& from) {
    return std::make_unique<CTBLColumn>(from);
}

}  // namespace

CTBLColumn* CFieldDefsDlg::FieldAt(int row) const {
    return m_list->ColumnAt(row);
}

// The column is looked up by its address, because the row says nothing about the origin once
// fields have been moved. With kept indices 0, 1, 2 and the last row moved up, row 1 gives 2. The
// result is -1 for a field that was added in the dialog.
int CFieldDefsDlg::KeptIndexAt(int row) const {
    const CTBLColumn* column = m_list->ColumnAt(row);
    for (const CField& f : m_fields) {
        if (f.column.get() == column)
            return f.keptIndex;
    }
    return -1;
}

// Frees the column, so the row that points to it must be gone from the list before this is called.
void CFieldDefsDlg::Destroy(CTBLColumn* column) {
    m_fields.erase(std::remove_if(m_fields.begin(), m_fields.end(),
                                  [column](const CField& f) { return f.column.get() == column; }),
                   m_fields.end());
}

// Hands the column over and leaves its entry in m_fields with a null pointer. The row still points
// to the column, which now belongs to the caller. Null is returned when no entry owns the column.
std::unique_ptr<CTBLColumn> CFieldDefsDlg::Take(CTBLColumn* column) {
    for (CField& f : m_fields) {
        if (f.column.get() == column)
            return std::move(f.column);
    }
    return nullptr;
}

bool CFieldDefsDlg::OnInitDialog() {
    if (!CTBLDialog::OnInitDialog())
        return false;
    CTBLDatabase* db = Database();
    if (!db)
        return false;
    m_list->SetAlternatingRowColor(
        settings::AlternatingRowColor(CPlatformServices::Current().Settings()));
    // The rows go before the columns they point to.
    m_list->setRowCount(0);
    m_fields.clear();
    m_labelEditRow = -1;
    m_list->FitColumns();
    if (db->File().IsNew()) {
        // A new database starts with one unnamed field, which has no column to come from.
        m_fields.push_back({std::make_unique<CTBLColumn>(), -1});
        m_list->InsertFieldRow(0, QString(), CMenuListCtrl::TypeText(kFieldText),
                               m_fields.back().column.get());
    } else {
        for (int i = 0; i < db->Columns().GetColumnCount(); ++i) {
            // The row gets the address of the column itself, which lies on the heap. It stays
            // valid when m_fields grows and moves its entries.
            m_fields.push_back({CopyColumn(*db->Columns().GetColumn(i)), i});
            const CTBLColumn& column = *m_fields.back().column;
            m_list->InsertFieldRow(i, QString::fromStdU16String(column.GetName()),
                                   CMenuListCtrl::TypeText(column.GetType()),
                                   m_fields.back().column.get());
        }
    }
    m_list->setFocus();
    m_list->SelectRow(0);
    // The single field of a new database has no name yet, so its name edit is opened at once.
    if (db->File().IsNew())
        m_list->EditName(0);
    UpdateFieldButtons();
    return true;
}

// Moving stays enabled on the first and last row too; MoveField does nothing when the target lies
// outside the list.
void CFieldDefsDlg::UpdateFieldButtons() {
    const bool selected = m_list->SelectedRow() >= 0;
    m_removeAction->setEnabled(selected);
    m_moveUpAction->setEnabled(selected);
    m_moveDownAction->setEnabled(selected);
}

void CFieldDefsDlg::OnCommand(int id) {
    switch (id) {
        case CMenuListCtrl::kInsertField:
            InsertField();
            break;
        case CMenuListCtrl::kRemoveField:
            RemoveField();
            break;
        case CMenuListCtrl::kMoveFieldUp:
            MoveField(-1);
            break;
        case CMenuListCtrl::kMoveFieldDown:
            MoveField(1);
            break;
        default:
            break;
    }
}

void CFieldDefsDlg::InsertField() {
    // The open edit ends first, also when the limit then refuses the new field, so that the name
    // typed so far is kept.
    m_list->FinishEdit();
    if (m_list->rowCount() >= CColumnList::kMaxColumns) {
        ShowMessage(this,
                    tr("A database can have at most %1 fields.").arg(CColumnList::kMaxColumns));
        return;
    }
    m_removeAction->setEnabled(true);
    m_moveUpAction->setEnabled(true);
    m_moveDownAction->setEnabled(true);
    const int selected = m_list->SelectedRow();
    // The new field goes below the selected one, or to the end when none is selected: with row 2
    // selected it becomes row 3.
    const int row = selected >= 0 ? selected + 1 : m_list->rowCount();
    // The entry is added at the end whatever the row, since the order of m_fields is not used.
    m_fields.push_back({std::make_unique<CTBLColumn>(), -1});
    m_list->InsertFieldRow(row, QString(), CMenuListCtrl::TypeText(kFieldText),
                           m_fields.back().column.get());
    m_list->EditName(row);
}

void CFieldDefsDlg::RemoveField() {
    m_list->FinishEdit();
    const int row = m_list->SelectedRow();
    if (row < 0)
        return;
    // The pointer is fetched before the row is removed; afterwards the same row number belongs to
    // the next field.
    CTBLColumn* column = m_list->ColumnAt(row);
    m_list->removeRow(row);
    Destroy(column);
    if (m_list->rowCount() == 0) {
        m_list->clearSelection();
        m_removeAction->setEnabled(false);
        m_moveUpAction->setEnabled(false);
        m_moveDownAction->setEnabled(false);
    } else {
        // The selection moves to the field above: removing row 3 selects row 2. When the first row
        // is removed, the field that takes its place is selected.
        m_list->SelectRow(row == 0 ? 0 : row - 1);
    }
}

// The step is -1 for up and 1 for down. Just the rows change places; the new order takes effect
// when OK reads the list from top to bottom.
void CFieldDefsDlg::MoveField(int by) {
    m_list->FinishEdit();
    const int row = m_list->SelectedRow();
    if (row < 0)
        return;
    const int to = row + by;
    if (to < 0 || to >= m_list->rowCount())
        return;
    m_list->MoveRow(row, to);
}

void CFieldDefsDlg::OnEditFieldType(int row) {
    CTBLColumn* column = m_list->ColumnAt(row);
    if (!column)
        return;
    // The name edit ends before the type dialog is filled, so that the dialog starts from a column
    // with its current name.
    m_list->FinishEdit();
    CFieldTypeDlg dlg(this);
    dlg.SetDatabase(Database());
    dlg.SetFromColumn(*column);
    if (dlg.exec() == QDialog::Accepted) {
        // The column is changed only after the type dialog was accepted, and it is still the
        // private copy: cancelling Field Definitions drops the new type as well.
        dlg.ApplyToColumn(*column);
        m_list->SetTypeText(row, CMenuListCtrl::TypeText(column->GetType()));
    }
    m_list->setFocus();
}

QMenu* CFieldDefsDlg::OpenMenu(QPoint viewportPos, bool onRow) {
    auto* menu = new QMenu(this);
    // The menu is shown without waiting for a choice and deletes itself when it closes, so the
    // returned pointer is good only while the menu is open.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto add = [&](const QString& text, int id, bool enabled) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::number(id));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    };
    add(tr("&Insert"), CMenuListCtrl::kInsertField, true);
    add(tr("&Remove"), CMenuListCtrl::kRemoveField, onRow);
    menu->addSeparator();
    add(tr("Move &Up"), CMenuListCtrl::kMoveFieldUp, onRow);
    add(tr("Move &Down"), CMenuListCtrl::kMoveFieldDown, onRow);
    menu->popup(m_list->viewport()->mapToGlobal(viewportPos));
    return menu;
}

// Type changes, moves and removals are in the columns and rows as soon as they are made. Only an
// open name edit is still outstanding when the data is saved, and loading is left to OnInitDialog.
bool CFieldDefsDlg::DoDataExchange(bool save) {
    if (save)
        m_list->FinishEdit();
    return true;
}

namespace {

// A value as the question quotes it: its first line, cut to 30 characters.
QString Quote(const std::u16string& text) {
    QString shown = QString::fromStdU16String(std::u16string(FirstLine(text)));
    // The ellipsis counts as one of the 30 characters: a line of 31 is cut to 29 and the ellipsis,
    // while one of exactly 30 stays whole.
    if (shown.size() > 30)
        shown = shown.left(29) + QChar(0x2026);
    return shown;
}

}  // namespace

// Builds the text of the question, or an empty string when there is nothing to ask, which OnOK
// takes as consent. A new database has no stored values to convert. Only the rows of the list are
// looked at, so a removed field is not mentioned.
QString CFieldDefsDlg::TypeChangeQuestion() const {
    const CTBLDatabase* db = Database();
    if (!db || db->File().IsNew())
        return {};
    QStringList lines;
    for (int row = 0; row < m_list->rowCount(); ++row) {
        const CTBLColumn* column = m_list->ColumnAt(row);
        const int oldIndex = KeptIndexAt(row);
        const CTBLColumn* old = oldIndex < 0 ? nullptr : db->Columns().GetColumn(oldIndex);
        // An added field has no old column and so no values that could change.
        if (!column || !old)
            continue;
        // Every type change shows what it does to the first values, also
        // one that empties nothing (a Number 256 becoming a date).
        const std::vector<CConversionSample> samples = ConversionSamples(*db, oldIndex, *column);
        if (samples.empty())
            continue;
        const QString name = QString::fromStdU16String(column->GetName());
        QStringList changes;
        for (const CConversionSample& sample : samples) {
            // A value that cannot be converted has an empty result and gets its own wording, so
            // that the question does not show a pair of empty quotes.
            changes << (sample.after.empty() ? tr("\"%1\" becomes empty").arg(Quote(sample.before))
                                             : tr("\"%1\" becomes \"%2\"")
                                                   .arg(Quote(sample.before), Quote(sample.after)));
        }
        lines << tr("%1, %2 to %3: %4.")
                     .arg(name, CFieldTypeNames::Name(old->GetType()),
                          CFieldTypeNames::Name(column->GetType()), changes.join(tr(", ")));
        // The samples are only the first values; this count tells how many values would be lost in
        // the field.
        const int emptied = CountValuesEmptied(*db, oldIndex, *column);
        if (emptied == 0)
            continue;
        QString reading;
        switch (column->GetType()) {
            case kFieldDate:
                reading =
                    emptied == 1 ? tr("cannot be read as a date") : tr("cannot be read as dates");
                break;
            case kFieldTime:
                reading =
                    emptied == 1 ? tr("cannot be read as a time") : tr("cannot be read as times");
                break;
            default:
                reading =
                    tr("cannot be converted to %1").arg(CFieldTypeNames::Name(column->GetType()));
                break;
        }
        // Singular and plural are separate source texts, because without a translation %n is
        // merely replaced by the number. One value gives "1 value of Price cannot be read as a
        // date and will be emptied.", three give "3 values of Price cannot be read as dates and
        // will be emptied."
        lines << (emptied == 1 ? tr("%n value of %1 %2 and will be emptied.", nullptr, emptied)
                               : tr("%n values of %1 %2 and will be emptied.", nullptr, emptied))
                     .arg(name, reading);
    }
    if (lines.isEmpty())
        return {};
    return lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
           tr("Change the field types anyway?");
}

void CFieldDefsDlg::OnOK() {
    if (!UpdateData(true))
        return;
    if (m_list->rowCount() == 0) {
        ShowMessage(this,
                    QCoreApplication::translate("tabellan::CFieldDefsDlg", kNoColumnsMessage));
        return;
    }
    // Blank names are looked for in all rows before any name is checked further, so a blank name
    // in row 5 is reported ahead of a refused one in row 2. A name made of spaces counts as blank.
    // The row at fault is opened for editing.
    for (int row = 0; row < m_list->rowCount(); ++row) {
        const CTBLColumn* column = m_list->ColumnAt(row);
        if (!column || Trim(column->GetName()).empty()) {
            ShowMessage(this,
                        QCoreApplication::translate("tabellan::CFieldDefsDlg", kBlankNameMessage));
            m_list->EditName(row);
            return;
        }
    }
    CTBLDatabase* db = Database();
    for (int row = 0; row < m_list->rowCount(); ++row) {
        const CStatus status = CheckFieldName(db->CodePage(), m_list->ColumnAt(row)->GetName());
        if (!status.IsOk()) {
            ShowMessage(this, CStatusText::Message(status));
            m_list->EditName(row);
            return;
        }
    }
    if (db->File().IsNew()) {
        for (int row = 0; row < m_list->rowCount(); ++row) {
            // The columns are appended from the top row down, which makes the order in the list
            // the order in the database. Ownership passes to the database here, without a copy.
            if (std::unique_ptr<CTBLColumn> column = Take(m_list->ColumnAt(row))) {
                if (const CStatus status = db->Columns().AppendColumn(std::move(column));
                    !status.IsOk()) {
                    ShowMessage(this, CStatusText::Message(status));
                    return;
                }
            }
        }
        m_fields.clear();
        accept();
        return;
    }
    // The question comes before the first change to the database, so after Cancel the dialog is
    // still open with all edits in place.
    const QString question = TypeChangeQuestion();
    if (!question.isEmpty() && !AskOkCancel(this, question))
        return;
    if (!ApplySchema())
        return;
    m_fields.clear();
    accept();
}

bool CFieldDefsDlg::ApplySchema() {
    CTBLDatabase* db = Database();
    std::vector<CSchemaColumn> columns;
    columns.reserve(static_cast<size_t>(m_list->rowCount()));
    // The kept index tells the schema change which stored values belong to a column. From A, B, C
    // with B removed, C moved to the top and D added last, the list is (2, C), (0, A), (-1, D);
    // index 1 does not occur in it. The columns are copied, so the dialog still has its own if it
    // stays open.
    for (int row = 0; row < m_list->rowCount(); ++row)
        columns.push_back({KeptIndexAt(row), *m_list->ColumnAt(row)});
    const CStatus status = db->Schema().ChangeSchema(columns);
    if (status.IsOk())
        return true;
    // Refused before anything changed: the dialog stays. A failed save has
    // changed the database but not its file: the list shows the database,
    // and the next save writes it.
    ShowMessage(this, CStatusText::Message(status));
    return !status.Is(CStatus::ECode::kInvalidArgument);
}

void CFieldDefsDlg::OnCancel() {
    // Ending the edit writes the name into its column, so it must happen while m_fields still owns
    // that column. It also hides the input panel.
    m_list->FinishEdit();
    m_fields.clear();
    CTBLDialog::OnCancel();
}

}  // namespace tabellan
