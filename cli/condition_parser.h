#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "status.h"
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

    // kInvalidArgument with the reason (UTF-8) when the text is no
    // condition on this database.
    CStatus Parse(std::u16string_view text, CFilterCondition& condition) const;

    // The operator words of a field type, by index; "All Fields" uses Text's.
    static std::vector<std::u16string_view> OperatorWords(int type);

private:
    // Tries the field at `field` (-1 for All Fields) whose name takes the
    // first `nameLength` characters. Ok with `matched` when it parsed, Ok
    // without when no operator word follows, else why it does not read.
    CStatus TryField(std::u16string_view text, size_t nameLength, int field,
                     CFilterCondition& condition, bool& matched) const;
    CStatus StoreValue(int field, std::u16string_view typed, CFilterCondition& condition) const;

    const CTBLDatabase& m_db;
};

}  // namespace tabellan::cli
