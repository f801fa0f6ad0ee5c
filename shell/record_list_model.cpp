/*
 * Serves the record list to a Qt table view without keeping a copy of the records. Rebuild() keeps
 * the titles, the row count and, for a quick search, a map from rows to records; texts, check
 * states and field types are read from the database when the view asks. RecordOfRow() turns a view
 * row into a position in the visible list before the database is asked. The counts are a snapshot,
 * so Rebuild() has to run again when records or fields change, and before the database object goes
 * away.
 */
#include "shell/record_list_model.h"

#include <algorithm>

#include "tbl_database.h"
#include "text_rules.h"
#include "value_text.h"

namespace tabellan {

CRecordListModel::CRecordListModel(QObject* parent) : QAbstractTableModel(parent) {}

void CRecordListModel::Rebuild(CTBLDatabase* db, std::optional<std::vector<int>> rows) {
    // Between begin and end of the reset the members are only half filled; the views drop their
    // old indexes and read again once it ends. Clearing comes first, so a null db leaves no rows
    // and no columns.
    beginResetModel();
    m_db = db;
    m_titles.clear();
    m_rows = 0;
    m_rowMap.reset();
    if (db) {
        for (int i = 0; i < db->Columns().GetColumnCount(); ++i)
            m_titles << QString::fromStdU16String(db->Columns().GetColumn(i)->GetName());
        m_rows = db->Records().GetRecordCount();
        if (rows) {
            // The count follows the map: with 500 visible records and rows {3, 8, 20} the model
            // has 3 rows. An empty vector is still a map and gives 0 rows, unlike nullopt, which
            // shows every visible record.
            m_rowMap = std::move(rows);
            m_rows = static_cast<int>(m_rowMap->size());
        }
    }
    endResetModel();
}

int CRecordListModel::RowOfRecord(int record) const {
    if (!m_rowMap)
        return record >= 0 && record < m_rows ? record : -1;
    // A binary search, which is why the map must be ascending. With {3, 8, 20}, record 8 gives row
    // 1; record 9 lands on 20, which differs, and gives -1.
    const auto at = std::lower_bound(m_rowMap->begin(), m_rowMap->end(), record);
    return at != m_rowMap->end() && *at == record ? static_cast<int>(at - m_rowMap->begin()) : -1;
}

int CRecordListModel::ColumnOfTitle(const QString& name) const {
    for (int i = 0; i < m_titles.size(); ++i) {
        if (m_titles[i] == name)
            return i;
    }
    return -1;
}

QString CRecordListModel::ColumnTitle(int column) const {
    return column >= 0 && column < m_titles.size() ? m_titles[column] : QString();
}

int CRecordListModel::FieldType(int column) const {
    // The filler column, one past the last field, ends here as kFieldNone.
    if (!m_db || column < 0 || column >= FieldCount())
        return kFieldNone;
    const CTBLColumn* c = m_db->Columns().GetColumn(column);
    return c ? c->GetType() : kFieldNone;
}

QString CRecordListModel::CellText(int row, int column) const {
    // The row is checked here because RecordOfRow() hands an out-of-range row back unchanged.
    if (!m_db || !m_serving || column < 0 || column >= FieldCount() || row < 0 || row >= m_rows)
        return {};
    std::u16string text = m_db->Values().GetDisplayText(RecordOfRow(row), column);
    // The cut comes before the split into lines, so a line break after the first 259 characters is
    // not looked for.
    if (text.size() > static_cast<size_t>(kCellBuffer - 1))
        text.resize(kCellBuffer - 1);
    const std::u16string_view first = FirstLine(text);
    return QString::fromUtf16(first.data(), static_cast<qsizetype>(first.size()));
}

int CRecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int CRecordListModel::columnCount(const QModelIndex& parent) const {
    // The filler is added only when there are fields; otherwise an empty model would have one
    // column instead of none.
    if (parent.isValid() || m_titles.isEmpty())
        return 0;
    return static_cast<int>(m_titles.size()) + 1;
}

std::optional<bool> CRecordListModel::CellChecked(int row, int column) const {
    if (!m_db || !m_serving || column < 0 || column >= FieldCount() || row < 0 || row >= m_rows ||
        FieldType(column) != kFieldCheckbox)
        return std::nullopt;
    std::u16string stored;
    m_db->Values().GetValue(m_db->Records().GetRecord(RecordOfRow(row)), column, stored, false);
    return CheckboxIsTrue(stored);
}

QVariant CRecordListModel::data(const QModelIndex& index, int role) const {
    // The filler at FieldCount() passes this test, hence > and not >=: it has an alignment and a
    // type, but no text.
    if (!index.isValid() || index.row() >= m_rows || index.column() > FieldCount())
        return {};
    switch (role) {
        case Qt::DisplayRole:
            if (index.column() >= FieldCount())
                return {};
            return CellText(index.row(), index.column());
        case Qt::TextAlignmentRole: {
            const int type = FieldType(index.column());
            const bool right = type == kFieldNumber || type == kFieldSequence;
            return QVariant::fromValue(
                Qt::Alignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
        }
        case Qt::CheckStateRole:
            // Without a value the role stays unset, which tells a view that the cell has no check
            // box; Qt::Unchecked would give text cells one.
            if (const std::optional<bool> checked = CellChecked(index.row(), index.column()))
                return *checked ? Qt::Checked : Qt::Unchecked;
            return {};
        case kFieldTypeRole:
            return FieldType(index.column());
        default:
            return {};
    }
}

QVariant CRecordListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section > FieldCount())
        return {};
    switch (role) {
        case Qt::DisplayRole:
            return section < FieldCount() ? m_titles[section] : QString();
        case Qt::AccessibleTextRole:
            // The blank column after the fields, named for a screen reader.
            return section < FieldCount() ? m_titles[section] : tr("Empty column");
        case Qt::TextAlignmentRole: {
            const int type = FieldType(section);
            const bool right = type == kFieldNumber || type == kFieldSequence;
            return QVariant::fromValue(
                Qt::Alignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
        }
        default:
            return {};
    }
}

Qt::ItemFlags CRecordListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Field cells are edited in place (the view stores the edit itself).
    const bool editable = m_serving && index.column() < FieldCount();
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren |
           (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

}  // namespace tabellan
