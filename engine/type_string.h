#pragma once

#include <string>

#include "tbl_column.h"

namespace tabellan {

// The type string of the field types record: one letter for the type, then
// its options ("T", "t", "F", "I%d;%d", "B", "B!", "D", "D!", "d", "d!",
// "Lred;green", "P", "M", "W").

// Applies a type string to a column: sets its type and options. An empty
// string or an unknown first character leaves the column as it is.
void ApplyTypeString(CTBLColumn& column, std::u16string_view typeString);
// The type string of a column as the writer stores it.
std::u16string MakeTypeString(const CTBLColumn& column);

}  // namespace tabellan
