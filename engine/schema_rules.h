#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "status.h"

namespace tabellan {

class CCodePage;

// What a database's own texts may hold, checked once here for the dialogs,
// the command line and the importers. Each check returns ok, or
// kInvalidArgument with the message the user sees (UTF-8).

// A database name typed for a new database (without the folder): not empty
// or only blanks, no "/" or U+0000, not starting with "." (the file would be
// hidden, with an empty name), every character storable in the code page
// (the file's header holds the name).
CStatus CheckDatabaseName(const CCodePage& cp, std::u16string_view name);

// A field name: every character storable in the code page (a name is
// stored in it; a character it cannot hold would become "?"). Blank names
// are the field definitions' own check.
CStatus CheckFieldName(const CCodePage& cp, std::u16string_view name);

// A List item: one line, without ";" (the field's items are stored joined
// by ";", so one with ";" would read back as two), every character storable
// in the code page.
CStatus CheckListItem(const CCodePage& cp, std::u16string_view item);

// The first value or increment of a Sequence field as typed: blanks around
// it are ignored, an empty text is 1; otherwise digits only, at most
// 2147483647 (the stored number is 32-bit signed). A sign, a point or
// anything else is refused, not cut off.
CStatus ReadSequenceNumber(std::u16string_view text, int32_t& value);

}  // namespace tabellan
