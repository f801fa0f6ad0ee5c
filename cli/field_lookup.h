#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tabellan {
class CTBLDatabase;
}

namespace tabellan::cli {

// Finds a field named on the command line: the first field of exactly that
// name, else the only field whose name equals it ignoring case. -1 when
// there is none, or more than one by case only.
int FindFieldByName(const CTBLDatabase& db, std::u16string_view name);

// The same over a list of names.
int FindName(const std::vector<std::u16string>& names, std::u16string_view name);

// "Title", "Price", … for error messages (UTF-8, quoted, comma separated).
std::string FieldNameList(const CTBLDatabase& db);

}  // namespace tabellan::cli
