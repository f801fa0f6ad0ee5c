#pragma once

#include <string>
#include <string_view>

namespace tabellan {

// Text rules for "ignoring case" and upper-casing: Unicode simple case
// mapping of each UTF-16 unit (é matches É; ß stays ß). Thread-safe.

char16_t ToUpperChar(char16_t c);
// True for a letter of any script (the C.UTF-8 locale's iswalpha).
bool IsLetterChar(char16_t c);
std::u16string ToUpper(std::u16string_view text);
// Upper-cases in place.
void ToUpperInPlace(std::u16string& text);
bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b);
bool StartsWithIgnoreCase(std::u16string_view text, std::u16string_view prefix);
// True when the already upper-cased needle occurs in the text, compared
// ignoring case; an empty needle is found in every text.
bool ContainsUpper(std::u16string_view text, std::u16string_view upperNeedle);

// The text up to its first line break (CR or LF): what a list cell shows.
std::u16string_view FirstLine(std::u16string_view text);

// Removes leading and trailing white space (blanks, tabs, line breaks).
std::u16string Trim(std::u16string_view text);
// The same for a text of bytes (UTF-8, a line of a settings or metadata
// file): removes blanks, tabs, CR and LF at both ends.
std::string Trimmed(std::string_view text);

}  // namespace tabellan
