/*
 * Builds the translation tables of a single-byte code page through iconv, then converts text by
 * table lookup alone. Get finds or builds a page: Build has ProbeBytes try all 256 bytes, fills
 * the decoding, upper-case and UTF-8 tables and inverts the first for encoding. Build must run
 * before any conversion; the const methods only read the tables, so threads can share a page
 * without a lock. Encoding goes through EncodeChar, whose 0 means no byte: the writing methods
 * turn it into '?', the checking ones into an index, a status or a list of names.
 */
#include "code_page.h"

#include <iconv.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include "text_rules.h"
#include "utf.h"

namespace tabellan {

namespace {

constexpr char kReplacementByte = '?';

// The number of bytes at the front of s[0, size) from 0x01 to 0x7F: ASCII
// without U+0000, eight at a time.
size_t PlainAsciiRun(const char* s, size_t size) {
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t v;
        std::memcpy(&v, s + i, 8);
        // Subtracting 1 from a zero byte sets its top bit, and ~v drops bytes that had that bit
        // already; the test below catches those from 0x80 up. A refused word is counted again byte
        // by byte: for the eight bytes "abcdefg\0" the second loop stops at 7.
        const uint64_t zero = (v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull;
        if ((v & 0x8080808080808080ull) | zero)
            break;
    }
    while (i < size && s[i] > 0)
        ++i;
    return i;
}

}  // namespace

// Any char16_t can index m_encode directly, so lookups need no range check. Entries stay 0, no
// byte, until Build fills in those the page has.
CCodePage::CCodePage(std::string name) : m_name(std::move(name)), m_encode(65536, 0) {}

std::optional<CCodePage::CByteTable> CCodePage::ProbeBytes(const std::string& name) {
    iconv_t cd = iconv_open("UTF-32LE", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    CByteTable table{};
    for (int b = 0; b < 256; ++b) {
        char in[1] = {static_cast<char>(b)};
        // Room for four characters, so that a byte giving more than one shows in the length
        // written rather than as a full buffer.
        char32_t out[4] = {};
        char* inPtr = in;
        size_t inLeft = 1;
        char* outPtr = reinterpret_cast<char*>(out);
        size_t outLeft = sizeof(out);
        // Puts the converter back into its initial state; otherwise a byte that began a longer
        // sequence could change how the next one is read.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
            // An invalid byte is undefined; an incomplete one starts a
            // longer sequence.
            table[b] = errno == EILSEQ ? kUndefinedByte : kNotSingleByte;
            continue;
        }
        // The byte must be used up and exactly four bytes, one UTF-32 character, written; a byte
        // that is taken in without output does not count.
        const bool one = inLeft == 0 && sizeof(out) - outLeft == sizeof(char32_t);
        table[b] = one ? out[0] : kNotSingleByte;
    }
    iconv_close(cd);
    return table;
}

bool CCodePage::IsKnown(const std::string& name) {
    if (name.empty())
        return false;
    iconv_t cd = iconv_open("UTF-32LE", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    // The descriptor was opened only to see whether iconv accepts the name.
    iconv_close(cd);
    return true;
}

bool CCodePage::Build() {
    const std::optional<CByteTable> table = ProbeBytes(m_name);
    if (!table)
        return false;
    for (int b = 0; b < 256; ++b) {
        // A byte without a character of its own keeps its value; so does one
        // beyond U+FFFF, which no page stores as one unit.
        const char32_t c = (*table)[static_cast<size_t>(b)];
        // Both marker values of ProbeBytes lie above 0xFFFF, so this one comparison covers them
        // too: an undefined byte 0x81 becomes U+0081.
        m_decode[b] = c < 0x10000 ? static_cast<char16_t>(c) : static_cast<char16_t>(b);
    }
    for (int b = 0; b < 256; ++b) {
        m_decodeUpper[b] = ToUpperChar(m_decode[b]);
        const std::string utf8 = U16ToUtf8(std::u16string_view(&m_decode[b], 1));
        std::copy(utf8.begin(), utf8.end(), m_utf8[b].begin());  // at most 3: one unit
        m_utf8[b][3] = static_cast<char>(utf8.size());
    }
    if (m_decode['A'] != u'A' || m_decode['0'] != u'0')
        return false;  // not an ASCII-compatible single-byte page
    auto numeric = [](char16_t c) {
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'e' ||
               c == u'E' || c == u' ' || (c >= u'\t' && c <= u'\r');
    };
    m_asciiNumbers = true;
    for (int b = 0; b < 256; ++b) {
        const char16_t c = m_decode[b];
        // Checks both directions: byte 0x2B must decode to '+', and no other byte may. One
        // mismatch clears the flag for the whole page.
        if ((numeric(c) || numeric(static_cast<char16_t>(b))) && c != b)
            m_asciiNumbers = false;
    }
    // Reverse map; the lowest byte wins when two bytes decode alike. Bytes 0
    // and 0xFF are never produced.
    for (int b = 254; b >= 1; --b)
        m_encode[m_decode[b]] = static_cast<uint8_t>(b);
    // Both tables are tested because a byte can decode to itself and still encode to a lower byte
    // that decodes alike. Byte 0 is left out, as it is never produced.
    m_asciiSame = true;
    for (int b = 1; b < 0x80; ++b) {
        if (m_decode[b] != b || m_encode[b] != b)
            m_asciiSame = false;
    }
    return true;
}

// The lock is held while a page is built, so two threads asking for one name get the same object.
// Names are compared as spelled: two aliases of one page give two objects. A failed build is not
// remembered, and the next call tries again.
std::shared_ptr<const CCodePage> CCodePage::Get(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const CCodePage>> pages;
    std::lock_guard lock(mutex);
    auto it = pages.find(name);
    if (it != pages.end())
        return it->second;
    auto page = std::make_shared<CCodePage>(name);
    if (!page->Build())
        return nullptr;
    pages.emplace(name, page);
    return page;
}

std::shared_ptr<const CCodePage> CCodePage::Default() {
    // The choice is made once, on the first call, and the first name that builds is kept for the
    // life of the program.
    static const std::shared_ptr<const CCodePage> page = [] {
        auto p = Get(kDefaultName);
        if (!p)
            p = Get("CP1252");
        if (!p)
            p = Get("ISO-8859-1");
        return p;
    }();
    return page;
}

std::u16string CCodePage::Decode(std::string_view bytes) const {
    std::u16string out;
    DecodeAppend(bytes, out);
    return out;
}

void CCodePage::DecodeAppend(std::string_view bytes, std::u16string& out) const {
    // Existing text in `out` stays. Each byte gives exactly one unit, so byte k of the input lands
    // at base + k.
    const size_t base = out.size();
    out.resize(base + bytes.size());
    char16_t* dst = out.data() + base;
    for (unsigned char b : bytes)
        *dst++ = m_decode[b];
}

std::string CCodePage::Encode(std::u16string_view text) const {
    std::string out;
    EncodeInto(text, out);
    return out;
}

std::string CCodePage::EncodeCut(std::u16string_view text, size_t maxBytes) const {
    std::string out;
    EncodeInto(text, out);  // one byte per character: the cut is a character boundary
    if (out.size() > maxBytes)
        out.resize(maxBytes);
    return out;
}

void CCodePage::EncodeInto(std::u16string_view text, std::string& out) const {
    // At most one byte per unit; the string is cut to what was written.
    out.resize(text.size());
    char* const begin = out.data();
    char* p = begin;
    for (size_t i = 0; i < text.size(); ++i) {
        // Lengths can differ for this reason alone: 'A', a surrogate pair and 'B' are four units
        // but encode to the three bytes "A?B". A lone surrogate also becomes one '?'.
        char16_t c = text[i];
        // A surrogate pair is one character and becomes one replacement byte.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
            ++i;
        const uint8_t b = EncodeChar(c);
        *p++ = b ? static_cast<char>(b) : kReplacementByte;
    }
    out.resize(static_cast<size_t>(p - begin));
}

// The index counts UTF-16 units. For a surrogate pair it is that of the first unit, where
// DescribeCharacter expects a character to start.
size_t CCodePage::FirstUnencodable(std::u16string_view text) const {
    for (size_t i = 0; i < text.size(); ++i) {
        if (EncodeChar(text[i]) == 0)
            return i;
    }
    return std::u16string_view::npos;
}

CStatus CCodePage::CheckStorable(std::u16string_view text) const {
    const size_t at = FirstUnencodable(text);
    if (at == std::u16string_view::npos)
        return CStatus::Ok();
    return {CStatus::ECode::kInvalidArgument, "the character " + DescribeCharacter(text, at) +
                                                  " cannot be stored in a database (code page " +
                                                  m_name + ")"};
}

std::string CCodePage::DescribeCharacter(std::u16string_view text, size_t at) {
    char32_t c = text[at];
    size_t length = 1;
    if (c >= 0xD800 && c <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
        text[at + 1] <= 0xDFFF) {
        // Each surrogate carries ten bits: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
        c = 0x10000 + ((c - 0xD800) << 10) + (text[at + 1] - 0xDC00);
        length = 2;
    }
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    // Control characters and lone surrogates show nothing: the code alone.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0xD800 && c <= 0xDFFF))
        return code;
    std::string described = '"' + U16ToUtf8(text.substr(at, length)) + "\" (" + code;
    char name[128];
    UErrorCode error = U_ZERO_ERROR;
    const int32_t n = u_charName(static_cast<UChar32>(c), U_UNICODE_CHAR_NAME, name,
                                 static_cast<int32_t>(sizeof name), &error);
    // A character without a name, or with one too long for the buffer, is still described by its
    // quoted form and code point.
    if (U_SUCCESS(error) && n > 0 && n < static_cast<int32_t>(sizeof name))
        described += ' ' + std::string(name, static_cast<size_t>(n));
    return described + ')';
}

std::vector<std::string> CCodePage::UnstorableCharacters(std::u16string_view text) const {
    std::vector<std::string> found;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t at = i;
        if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() &&
            text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            ++i;  // a pair: its first unit decides, as no page stores one
        if (EncodeChar(text[at]) != 0)
            continue;
        std::string described = DescribeCharacter(text, at);
        // Duplicates are found by comparing descriptions, which include the code point, so
        // look-alikes stay separate entries.
        if (std::find(found.begin(), found.end(), described) == found.end())
            found.push_back(std::move(described));
    }
    return found;
}

bool CCodePage::CanEncode(std::u16string_view text) const {
    return FirstUnencodable(text) == std::u16string_view::npos;
}

void CCodePage::DecodeUtf8Into(std::string_view bytes, std::string& out) const {
    // One UTF-16 unit takes at most three bytes in UTF-8, so this is the worst case; the second
    // resize cuts it to the length written.
    out.resize(bytes.size() * 3);
    out.resize(DecodeUtf8To(bytes, out.data()));
}

size_t CCodePage::DecodeUtf8To(std::string_view bytes, char* out) const {
    size_t i = m_asciiSame ? PlainAsciiRun(bytes.data(), bytes.size()) : 0;
    if (i)
        std::memcpy(out, bytes.data(), i);
    char* p = out + i;
    for (; i < bytes.size(); ++i) {
        const std::array<char, 4>& c = m_utf8[static_cast<unsigned char>(bytes[i])];
        // Copies three bytes whatever the length and steps by the real count, so the next
        // character overwrites the surplus. After k bytes p is at most 3 × k past `out`, which is
        // why the caller must provide 3 × bytes.size() even for plain ASCII.
        std::memcpy(p, c.data(), 3);
        p += c[3];
    }
    return static_cast<size_t>(p - out);
}

bool CCodePage::EncodeUtf8Into(std::string_view utf8, std::string& out) const {
    size_t i = m_asciiSame ? PlainAsciiRun(utf8.data(), utf8.size()) : 0;
    // The whole text is ASCII that the page stores unchanged, or it is empty: a plain copy is
    // enough.
    if (i == utf8.size()) {
        out.resize(i);
        if (i)
            std::memcpy(out.data(), utf8.data(), i);
        return true;
    }
    out.resize(utf8.size());  // one byte for each character, and a character is a byte or more
    char* const begin = out.data();
    std::memcpy(begin, utf8.data(), i);
    char* p = begin + i;
    bool all = true;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t c = lead;
        // The loop relies on NextUtf8 moving i past the bytes it reads.
        if (lead < 0x80)
            ++i;
        else
            c = NextUtf8(utf8, i);
        // A character beyond U+FFFF is a surrogate pair in UTF-16, which no
        // page stores: one replacement byte, as EncodeInto gives it.
        const uint8_t b = c < 0x10000 ? EncodeChar(static_cast<char16_t>(c)) : 0;
        // U+0000 arrives here too, as it ends the ASCII run and has no byte. Conversion goes on
        // after a failure, so `out` is complete even when false is returned.
        if (!b)
            all = false;
        *p++ = b ? static_cast<char>(b) : kReplacementByte;
    }
    out.resize(static_cast<size_t>(p - begin));
    return all;
}

}  // namespace tabellan
