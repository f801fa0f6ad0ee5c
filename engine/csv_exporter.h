#pragma once

#include <ostream>

namespace tabellan {

class CTBLDatabase;

// Writes a database as CSV (CCsvWriter): a row of the field names, then one
// row per visible record of its display texts as the record list shows
// them (with the database's long-date flag), and with `all` the
// filtered-out records after them. A field a record has no entry for is
// empty. What `dump --csv` prints and the window's Export CSV writes.
class CCsvExporter {
public:
    static void Write(std::ostream& out, const CTBLDatabase& db, char delimiter, bool all);
};

}  // namespace tabellan
