#pragma once

#include <string>
#include <string_view>

namespace tabellan::cli {

// Text from elsewhere (a server) made safe for a line of output: control
// characters (C0, DEL and the C1 range of UTF-8) become visible escapes
// ("\n", "\t", "\x1b", "\u009b") and a backslash becomes "\\", so that
// nothing can move the cursor, change colours or start a new line. Bytes
// that are not UTF-8 become "\xNN".
std::string TerminalText(std::string_view text);

}  // namespace tabellan::cli
