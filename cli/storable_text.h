#pragma once

#include <string>
#include <string_view>

namespace tabellan {
class CCodePage;
}

namespace tabellan::cli {

// Why a text cannot go into a database: "the character "…" cannot be stored
// in a database (code page …)" for the first character the code page has
// no byte for; empty when every character can be stored.
std::string Unstorable(const CCodePage& cp, std::u16string_view text);

// The text with every line break (LF, CR or CR LF) as CR LF, the way the
// program's multi-line edits keep them.
std::u16string WithCrLf(std::u16string_view text);

}  // namespace tabellan::cli
