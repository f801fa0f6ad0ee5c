#include "text_rules.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>

namespace tabellan {

namespace {

// The C.UTF-8 locale, opened once; null where the system lacks it.
struct CCaseLocale {
    locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    ~CCaseLocale() {
        if (loc)
            freelocale(loc);
    }
};

locale_t CaseLocale() {
    static const CCaseLocale locale;
    return locale.loc;
}

// Without the C.UTF-8 locale, Latin-1 and Latin Extended-A get these rules.
char16_t FallbackUpper(char16_t c) {
    if (c >= u'a' && c <= u'z')
        return c - 32;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 32;
    if (c == 0xFF)
        return 0x178;
    if (c >= 0x100 && c <= 0x17F && (c & 1) && c != 0x131 && c != 0x138 && c != 0x149)
        return c - 1;
    return c;
}

bool IsSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// The upper case of one unit, from the locale's towupper; surrogates have no
// case.
char16_t UpperOf(char16_t c, locale_t loc) {
    if (IsSurrogate(c))
        return c;
    if (!loc)
        return FallbackUpper(c);
    const wint_t u = towupper_l(static_cast<wint_t>(c), loc);
    return u < 0x10000 ? static_cast<char16_t>(u) : c;
}

bool AlphaOf(char16_t c, locale_t loc) {
    if (IsSurrogate(c))
        return false;
    if (loc)
        return iswalpha_l(static_cast<wint_t>(c), loc) != 0;
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || FallbackUpper(c) != c;
}

// The upper-case mapping of every UTF-16 unit, built on the first use of the
// functions that map whole texts. Single units are answered without it until
// then, so that a process that only upper-cases a few units never pays for
// the 65,536 look-ups.
struct CUpperTable {
    std::unique_ptr<char16_t[]> map{new char16_t[65536]};
    std::unique_ptr<bool[]> alpha{new bool[65536]};

    CUpperTable() {
        const locale_t loc = CaseLocale();
        for (uint32_t c = 0; c < 65536; ++c) {
            map[c] = UpperOf(static_cast<char16_t>(c), loc);
            alpha[c] = AlphaOf(static_cast<char16_t>(c), loc);
        }
    }
};

std::atomic<const CUpperTable*> g_table{nullptr};

const CUpperTable& Table() {
    static const CUpperTable table;
    g_table.store(&table, std::memory_order_release);
    return table;
}

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' ||
           c == 0xA0;
}

}  // namespace

char16_t ToUpperChar(char16_t c) {
    if (c < 0x80)
        return c >= u'a' && c <= u'z' ? c - 32 : c;
    if (const CUpperTable* table = g_table.load(std::memory_order_acquire))
        return table->map[c];
    return UpperOf(c, CaseLocale());
}

bool IsLetterChar(char16_t c) {
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    if (const CUpperTable* table = g_table.load(std::memory_order_acquire))
        return table->alpha[c];
    return AlphaOf(c, CaseLocale());
}

std::u16string ToUpper(std::u16string_view text) {
    std::u16string out(text);
    ToUpperInPlace(out);
    return out;
}

namespace {

// The upper case of a unit in a whole text: ASCII at once, any other unit
// from the table, which is built when the first one comes (`map` keeps it).
char16_t UpperInText(char16_t c, const char16_t*& map) {
    if (c < 0x80)
        return c >= u'a' && c <= u'z' ? c - 32 : c;
    if (!map)
        map = Table().map.get();
    return map[c];
}

}  // namespace

void ToUpperInPlace(std::u16string& text) {
    const char16_t* map = nullptr;
    for (char16_t& c : text)
        c = UpperInText(c, map);
}

bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size())
        return false;
    const char16_t* map = nullptr;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && UpperInText(a[i], map) != UpperInText(b[i], map))
            return false;
    }
    return true;
}

bool StartsWithIgnoreCase(std::u16string_view text, std::u16string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool ContainsUpper(std::u16string_view text, std::u16string_view needle) {
    if (needle.empty())
        return true;
    if (needle.size() > text.size())
        return false;
    const char16_t* map = Table().map.get();
    // The size check above keeps this subtraction from wrapping below zero. With 5 units of text
    // and a needle of 3, last is 2, so i + k reaches at most 4.
    const size_t last = text.size() - needle.size();
    for (size_t i = 0; i <= last; ++i) {
        if (map[text[i]] != needle[0])
            continue;
        size_t k = 1;
        while (k < needle.size() && map[text[i + k]] == needle[k])
            ++k;
        if (k == needle.size())
            return true;
    }
    return false;
}

std::u16string_view FirstLine(std::u16string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n')
            return text.substr(0, i);
    }
    return text;
}

std::u16string Trim(std::u16string_view text) {
    size_t b = 0;
    size_t e = text.size();
    // For text of white space only, b stops at e, the second loop does nothing and the result is
    // empty.
    while (b < e && IsSpace(text[b]))
        ++b;
    while (e > b && IsSpace(text[e - 1]))
        --e;
    return std::u16string(text.substr(b, e - b));
}

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace tabellan
