#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tbl_database.h"

namespace tabellan::cli {

// Reads a filter condition written as "FIELD OP VALUE": FIELD is a field
// name (which may hold blanks) or "All Fields", OP one of the operator
// words offered for the field's type, VALUE the value as a user types it.
// The condition gets the operator index and the stored form of the value
// that the Filter dialog would give it.
class CConditionParser {
public:
    // The longest value a condition can keep in the file (bytes in the code page).
    static constexpr size_t kMaxValueBytes = 39;
    static constexpr const char16_t* kAllFields = u"All Fields";

    // The database must outlive the parser.
    explicit CConditionParser(const CTBLDatabase& db) : m_db(db) {}
    virtual ~CConditionParser() = default;

    // False, with the reason in `error` (UTF-8), when the text is no
    // condition on this database.
    bool Parse(std::u16string_view text, CFilterCondition& condition, std::string& error) const;

    // The operator words of a field type, by index; "All Fields" uses Text's.
    static std::vector<std::u16string_view> OperatorWords(int type);

private:
    // Tries the field at `field` (-1 for All Fields) whose name takes the
    // first `nameLength` characters. 1 parsed, 0 no operator word follows,
    // -1 an error in `error`.
    int TryField(std::u16string_view text, size_t nameLength, int field,
                 CFilterCondition& condition, std::string& error) const;
    bool StoreValue(int field, std::u16string_view typed, CFilterCondition& condition,
                    std::string& error) const;

    const CTBLDatabase& m_db;
};

}  // namespace tabellan::cli
