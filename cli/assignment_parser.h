#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "status.h"

namespace tabellan {
class CTBLDatabase;
}

namespace tabellan::cli {

// One --set NAME=VALUE read against a database: the field and the stored
// form of the value.
struct CAssignment {
    int field = -1;
    std::u16string stored;
};

// Reads --set NAME=VALUE options as the record form takes typed values:
// Number and Sequence values are number text, Checkbox true/false, yes/no
// or 1/0, Date 12/31/2003, December 31, 2003 or 2003-12-31, Time 9:05,
// 21:05 or 9:05 pm, Phone numbers in their stored form, List values one of
// the field's items (any case; empty for none), Text line breaks as CR LF.
// The name is the longest text before an '=' that names a field (see
// FindFieldByName). Every value must be storable in the database's code page.
class CAssignmentParser {
public:
    // The database must outlive the parser.
    explicit CAssignmentParser(const CTBLDatabase& db) : m_db(db) {}
    virtual ~CAssignmentParser() = default;

    // kInvalidArgument with the reason (UTF-8) when an option names no
    // field, names a field twice or holds a value the field cannot take.
    CStatus Parse(const std::vector<std::string>& options,
                  std::vector<CAssignment>& assignments) const;

    // Values given in the help texts.
    static const char* ValueSyntax();

private:
    CStatus Store(int field, std::u16string_view typed, std::u16string& stored) const;

    const CTBLDatabase& m_db;
};

}  // namespace tabellan::cli
