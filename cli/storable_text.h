#pragma once

#include <string>
#include <string_view>

namespace tabellan::cli {

// The text with every line break (LF, CR or CR LF) as CR LF, the way the
// program's multi-line edits keep them.
std::u16string WithCrLf(std::u16string_view text);

}  // namespace tabellan::cli
