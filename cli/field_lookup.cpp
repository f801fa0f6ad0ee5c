/*
 * Resolves field names typed by a user by copying the column names in order and matching them in
 * FindName, so that the index found there is also the column's index.
 */
#include "field_lookup.h"

#include "tbl_database.h"
#include "text_rules.h"
#include "utf.h"

namespace tabellan::cli {

// The whole list is searched for an exact match first, so that one wins over a name that differs
// in case: with Title and title, "title" gives 1 and "TITLE" gives -1.
int FindName(const std::vector<std::u16string>& names, std::u16string_view name) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return static_cast<int>(i);
    }
    int found = -1;
    for (size_t i = 0; i < names.size(); ++i) {
        if (EqualsIgnoreCase(names[i], name)) {
            if (found >= 0)
                return -1;  // ambiguous by case
            found = static_cast<int>(i);
        }
    }
    return found;
}

int FindFieldByName(const CTBLDatabase& db, std::u16string_view name) {
    std::vector<std::u16string> names;
    names.reserve(static_cast<size_t>(db.Columns().GetColumnCount()));
    for (int i = 0; i < db.Columns().GetColumnCount(); ++i)
        names.push_back(db.Columns().GetColumn(i)->GetName());
    return FindName(names, name);
}

std::string FieldNameList(const CTBLDatabase& db) {
    std::string list;
    for (int i = 0; i < db.Columns().GetColumnCount(); ++i) {
        if (i)
            list += ", ";
        list += '"' + U16ToUtf8(db.Columns().GetColumn(i)->GetName()) + '"';
    }
    return list;
}

}  // namespace tabellan::cli
