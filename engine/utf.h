#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tabellan {

// Conversions between the engine's wide strings and UTF-8 (paths, messages,
// command-line output). Malformed UTF-8 sequences become U+FFFD; unpaired
// surrogates in UTF-16 become U+FFFD in the output.
std::u16string Utf8ToU16(std::string_view utf8);
std::string U16ToUtf8(std::u16string_view text);
// The same into `out`, replacing its content and reusing its storage (for
// converting many values in a row).
void Utf8ToU16Into(std::string_view utf8, std::u16string& out);
void U16ToUtf8Into(std::u16string_view text, std::string& out);
// The UTF-8 of `text` appended to `out`.
void U16AppendUtf8(std::u16string_view text, std::string& out);

// The character that starts at s[i] (i < s.size()), advancing i past it. An
// invalid lead or continuation byte, an overlong form, a surrogate or a
// sequence cut short is U+FFFD and consumes its lead byte only, so that what
// follows is read again on its own.
char32_t NextUtf8(std::string_view s, size_t& i);

// The number of bytes below 0x80 at the front of s[from, size): ASCII,
// looked at eight bytes at a time.
inline size_t AsciiRun(const char* s, size_t from, size_t size) {
    size_t i = from;
    while (i + 8 <= size) {
        uint64_t v;
        std::memcpy(&v, s + i, 8);
        if (v & 0x8080808080808080ull)
            break;
        i += 8;
    }
    while (i < size && static_cast<unsigned char>(s[i]) < 0x80)
        ++i;
    return i - from;
}

}  // namespace tabellan
