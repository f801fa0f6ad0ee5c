/*
 * Converts text between UTF-8 and UTF-16. Each direction first sizes its output for the worst
 * case, writes through a raw pointer and cuts the string to what was written. Decoding copies runs
 * of ASCII and calls NextUtf8 for each character between them; encoding joins surrogate pairs and
 * writes other characters through PutUtf8. Malformed input is no error: U+FFFD takes its place.
 */
#include "utf.h"

#include <cstdint>
#include <cstring>

namespace tabellan {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Writes c as UTF-8 at p; returns the end.
char* PutUtf8(char* p, char32_t c) {
    // Up to four bytes are written without a bounds check, so the caller must have made room.
    // Surrogates are not caught here either; U16AppendUtf8 replaces them first. U+20AC takes the
    // third branch and gives E2 82 AC.
    if (c < 0x80) {
        *p++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *p++ = static_cast<char>(0xC0 | (c >> 6));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *p++ = static_cast<char>(0xE0 | (c >> 12));
        *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | (c >> 18));
        *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return p;
}

}  // namespace

char32_t NextUtf8(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    int extra = 0;
    char32_t c = 0;
    // The smallest value that needs this length. It exposes overlong forms: C0 80 decodes to 0,
    // below 0x80, and is refused.
    char32_t min = 0;
    if ((b & 0xE0) == 0xC0) {
        extra = 1, c = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2, c = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3, c = b & 0x07, min = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // i + extra is the index of the last byte needed. For E2 82 at the end of the text it equals
    // the size: E2 gives one U+FFFD, and 82, read on its own, gives another.
    if (i + extra >= s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto cb = static_cast<unsigned char>(s[i + k]);
        if ((cb & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (cb & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += static_cast<size_t>(extra) + 1;
    return c;
}

void Utf8ToU16Into(std::string_view s, std::u16string& out) {
    // Every byte gives at most one UTF-16 unit (a four-byte sequence gives two).
    out.resize(s.size());
    char16_t* const begin = out.data();
    char16_t* p = begin;
    size_t i = 0;
    while (i < s.size()) {
        const size_t run = AsciiRun(s.data(), i, s.size());
        for (size_t k = 0; k < run; ++k)
            *p++ = static_cast<char16_t>(static_cast<unsigned char>(s[i + k]));
        i += run;
        if (i >= s.size())
            break;
        char32_t c = NextUtf8(s, i);
        if (c < 0x10000) {
            *p++ = static_cast<char16_t>(c);
        } else {
            // The 20 bits left are split into two halves of ten. U+1F600 leaves 0xF600, which
            // gives D83D and DE00.
            c -= 0x10000;
            *p++ = static_cast<char16_t>(0xD800 | (c >> 10));
            *p++ = static_cast<char16_t>(0xDC00 | (c & 0x3FF));
        }
    }
    out.resize(static_cast<size_t>(p - begin));
}

void U16ToUtf8Into(std::u16string_view s, std::string& out) {
    out.clear();
    U16AppendUtf8(s, out);
}

void U16AppendUtf8(std::u16string_view s, std::string& out) {
    // A unit gives at most three bytes (a surrogate pair, two units, four).
    const size_t had = out.size();
    // The new bytes start after the old content, so nothing already in out is overwritten.
    out.resize(had + s.size() * 3);
    char* const begin = out.data();
    char* p = begin + had;
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c < 0x80) {
            *p++ = static_cast<char>(c);
            continue;
        }
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
            s[i + 1] <= 0xDFFF) {
            // The reverse of the split in Utf8ToU16Into: D83D DE00 gives 0x10000 + 0xF400 + 0x200
            // = U+1F600. The extra step of i keeps the low half from being read again as unpaired.
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        p = PutUtf8(p, c);
    }
    out.resize(static_cast<size_t>(p - begin));
}

std::u16string Utf8ToU16(std::string_view s) {
    std::u16string out;
    Utf8ToU16Into(s, out);
    return out;
}

std::string U16ToUtf8(std::u16string_view s) {
    std::string out;
    U16ToUtf8Into(s, out);
    return out;
}

}  // namespace tabellan
