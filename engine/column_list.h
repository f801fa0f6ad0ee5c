#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "field_options.h"
#include "status.h"
#include "tbl_column.h"

namespace tabellan {

class CTBLDatabase;

// The database's column list: the fields, their names, widths and options.
// Names and widths change here; a new column list for a database with
// records (types, order, removals) goes through CSchemaChanger, which
// rebuilds the records to match.
class CColumnList {
public:
    static constexpr int kMaxColumns = 255;  // field indexes are bytes; 0xFF ends a record

    // The database must outlive the list (it owns it).
    explicit CColumnList(CTBLDatabase& db) : m_db(db) {}
    CColumnList(const CColumnList&) = delete;
    CColumnList& operator=(const CColumnList&) = delete;

    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    // Null when i is out of range. Columns are read-only to callers: the
    // pointer stays valid until the column list changes (ChangeSchema,
    // AppendColumn, Load, Clear).
    const CTBLColumn* GetColumn(int i) const {
        return i >= 0 && i < GetColumnCount() ? m_columns[static_cast<size_t>(i)].get() : nullptr;
    }
    // First column of exactly this name (case-sensitive), -1 if none.
    int FindColumn(std::u16string_view name) const;
    // Type code of FindColumn(name), kFieldNone when there is none.
    int GetColumnTypeByName(std::u16string_view name) const;
    // Appends a column (new databases, loading). kDatabaseFull when 255
    // exist; kInvalidArgument while the database has records (their values
    // would not match: use ChangeSchema).
    CStatus AppendColumn(CTBLColumn column);
    CStatus AppendColumn(std::unique_ptr<CTBLColumn> column) {
        return AppendColumn(CTBLColumn(*column));
    }
    // The display width of column i.
    CStatus SetColumnWidth(int i, int width);
    // New options of the same type for column i (list items, a Sequence's
    // next value …); a new type goes through ChangeSchema.
    CStatus SetColumnOptions(int i, const CFieldOptions& options);
    // Edits column i's options of type T: `edit` gets a copy, which then
    // becomes the column's. kInvalidArgument when column i has no options
    // of type T.
    template <typename T, typename F>
    CStatus EditColumnOptions(int i, F&& edit) {
        const CTBLColumn* column = GetColumn(i);
        const T* options = column ? column->OptionsAs<T>() : nullptr;
        if (!options)
            return {CStatus::ECode::kInvalidArgument, "The field has another type."};
        T copy = *options;
        edit(copy);
        return SetColumnOptions(i, copy);
    }

    // For the database's parts (loading, schema change, undo): the list
    // becomes `columns`, whatever the records hold.
    void ReplaceColumns(std::vector<std::unique_ptr<CTBLColumn>> columns) {
        m_columns = std::move(columns);
    }
    void Clear() { m_columns.clear(); }

private:
    CTBLDatabase& m_db;
    std::vector<std::unique_ptr<CTBLColumn>> m_columns;
};

}  // namespace tabellan
