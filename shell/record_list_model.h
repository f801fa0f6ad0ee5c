#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <optional>
#include <vector>

namespace tabellan {

class CTBLDatabase;

// The rows of the record list: one row per visible record, one column per
// field in field order and, after them, the empty filler column. The model
// holds only the row count and the column titles of the last rebuild; a
// cell's text is asked from the database when the view paints it (the
// display text of the field, cut to the list's buffer and to its first line).
// A Checkbox cell also has its check state (Qt::CheckStateRole), read from
// the stored value.
class CRecordListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The list's text buffer: a cell shows at most kCellBuffer - 1 characters.
    static constexpr int kCellBuffer = 260;
    // Field type of a column (kFieldNone for the filler).
    static constexpr int kFieldTypeRole = Qt::UserRole + 1;

    explicit CRecordListModel(QObject* parent = nullptr);

    // Takes the columns and the row count from `db` (not owned; may be null
    // for no database). Resets the model. With `rows` (ascending positions
    // in the visible list, as a quick search finds them) only those records
    // are rows; otherwise every visible record is.
    void Rebuild(CTBLDatabase* db, std::optional<std::vector<int>> rows = std::nullopt);
    // True while only some records are rows (a quick search).
    bool IsNarrowed() const { return m_rowMap.has_value(); }
    CTBLDatabase* Database() const { return m_db; }

    // While false the model serves no cell text (the record editor is open
    // and owns the database's cursor).
    void SetServing(bool serving) { m_serving = serving; }
    bool IsServing() const { return m_serving; }

    // The position in the database's visible list of the record row `row`
    // shows.
    int RecordOfRow(int row) const {
        return m_rowMap && row >= 0 && row < m_rows ? (*m_rowMap)[static_cast<size_t>(row)] : row;
    }
    // The row that shows the record at `record`, or -1 when none does.
    int RowOfRecord(int record) const;

    int FieldCount() const { return static_cast<int>(m_titles.size()); }
    bool IsFiller(int column) const { return column == FieldCount() && FieldCount() > 0; }
    // The first column titled exactly `name` (case-sensitive), or -1.
    int ColumnOfTitle(const QString& name) const;
    QString ColumnTitle(int column) const;
    // The field type of a column from the database; kFieldNone for the
    // filler or when there is no such field.
    int FieldType(int column) const;

    // The text a cell shows: display text, cut to the buffer, first line.
    QString CellText(int row, int column) const;
    // The check state of a Checkbox cell from its stored value; nothing for
    // other cells and while the model serves no cells.
    std::optional<bool> CellChecked(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    CTBLDatabase* m_db = nullptr;
    QStringList m_titles;
    int m_rows = 0;
    std::optional<std::vector<int>> m_rowMap;
    bool m_serving = true;
};

}  // namespace tabellan
