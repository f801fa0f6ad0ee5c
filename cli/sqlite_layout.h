#pragma once

#include <string>
#include <vector>

namespace tabellan::cli {

// The tables a database becomes in SQLite and their column names:
//   TABLE         one column per field, then the marker column "visible"
//                 (1 for a record the list shows, 0 for one the filter hides)
//   TABLE_fields  position, name, column, type, width, type_string: the
//                 field definitions, type_string as the database file keeps
//                 the type and its options
//   TABLE_texts   record (rowid), field (position), text: stored texts that
//                 the typed values do not give back word for word
// Column names are the field names; SQLite compares names ignoring ASCII
// case, so a name met again gets "_2", "_3" …; the marker gets a leading
// "_" for as long as a field has its name.
class CSqliteLayout {
public:
    CSqliteLayout(std::string table, const std::vector<std::string>& fieldNames);
    virtual ~CSqliteLayout() = default;

    const std::string& Table() const { return m_table; }
    std::string FieldsTable() const { return m_table + "_fields"; }
    std::string TextsTable() const { return m_table + "_texts"; }
    const std::vector<std::string>& Columns() const { return m_columns; }
    const std::string& Marker() const { return m_marker; }

    // SQLite's comparison of names: ASCII letters ignoring case.
    static bool SameName(const std::string& a, const std::string& b);

private:
    bool Taken(const std::string& name, size_t count) const;

    std::string m_table;
    std::vector<std::string> m_columns;
    std::string m_marker;
};

}  // namespace tabellan::cli
