#pragma once

#include <vector>

#include "status.h"
#include "tbl_column.h"

namespace tabellan {

class CTBLDatabase;

// One column of the list that ChangeSchema makes the database's own.
struct CSchemaColumn {
    // The column's index in the current list, whose values it takes over
    // (converted to its new type); -1 for a new column.
    int keptIndex = -1;
    // Name, width and options of the column in the new list.
    CTBLColumn column;
};

// Schema change: a new column list, and every record rebuilt to match it.
class CSchemaChanger {
public:
    // The database must outlive the changer (it owns it).
    explicit CSchemaChanger(CTBLDatabase& db) : m_db(db) {}
    CSchemaChanger(const CSchemaChanger&) = delete;
    CSchemaChanger& operator=(const CSchemaChanger&) = delete;

    // Makes `columns` the column list, in their order, rebuilds every record
    // to match (values move with their kept columns and are converted to a
    // new type; new columns get "false" or empty; columns left out lose
    // their values), then saves and returns Save()'s status. Refused with
    // kInvalidArgument, before anything changes, for a kept index out of
    // range or named twice, or more than 255 columns.
    CStatus ChangeSchema(const std::vector<CSchemaColumn>& columns);

private:
    CTBLDatabase& m_db;
};

}  // namespace tabellan
