#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tabellan {

// Readers of numbers at the start of a text, in the manner of the C library's
// atoi and strtod, on wide or byte texts: leading blanks are skipped, a sign is
// allowed, reading stops at the first other character, and a text without a
// number reads as 0. Integers saturate at the limits of int64 instead of
// overflowing; *consumed (when given) receives the number of characters read,
// 0 when no digits were found.
int64_t ParseLeadingInt(std::u16string_view text, size_t* consumed = nullptr);
int64_t ParseLeadingInt(std::string_view text, size_t* consumed = nullptr);
// The same, clamped to the int32 range (widths, hashes, sequence values).
int32_t ParseLeadingInt32(std::u16string_view text);
int32_t ParseLeadingInt32(std::string_view text);
// Decimal floating-point number ("1.5", "-2e3", ".5"); no number gives 0.
double ParseLeadingDouble(std::u16string_view text);
double ParseLeadingDouble(std::string_view text);

// "%d" of a number, as wide and as byte text.
std::u16string FormatInt(int64_t value);
std::string FormatIntBytes(int64_t value);

// A count with its noun in the right number: "1 value", "2 values",
// "0 values". Messages in English only (the window's go through tr()).
std::string Counted(int64_t n, std::string_view one, std::string_view many);

}  // namespace tabellan
