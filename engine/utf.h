#pragma once

#include <string>
#include <string_view>

namespace tabellan {

// Conversions between the engine's wide strings and UTF-8 (paths, messages,
// command-line output). Malformed UTF-8 sequences become U+FFFD; unpaired
// surrogates in UTF-16 become U+FFFD in the output.
std::u16string Utf8ToU16(std::string_view utf8);
std::string U16ToUtf8(std::u16string_view text);

}  // namespace tabellan
