#pragma once

#include <string>
#include <utility>
#include <vector>

#include "status.h"

namespace tabellan {
class CTBLDatabase;
}

namespace tabellan::cli {

// Reads a table of an SQLite database into a new database (import
// --sqlite). With the tables an export writes beside it (CSqliteLayout) the
// fields, their options and every stored text come back as they were, and
// records marked 0 in "visible" go to the filtered-out list. Any other table
// gives one field a column: Number for a declared type with INT, REAL,
// FLOA, DOUB, NUM or DEC in it, Checkbox for BOOL, Date for DATE, Time for
// TIME, Text otherwise; the caller's types override these.
class CSqliteImport {
public:
    // `types`: field names with the types the command line gives them.
    CSqliteImport(std::string path, std::string table,
                  std::vector<std::pair<std::u16string, int>> types);
    virtual ~CSqliteImport() = default;

    // Fills `db`, on which InitNew has been called and which has no
    // columns yet. On failure `usage` tells whether the command line is at
    // fault (a type for a field the table lacks).
    CStatus Read(CTBLDatabase& db, bool& usage);

private:
    std::string m_path;
    std::string m_table;
    std::vector<std::pair<std::u16string, int>> m_types;
};

}  // namespace tabellan::cli
