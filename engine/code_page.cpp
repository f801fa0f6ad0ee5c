#include "code_page.h"

#include <iconv.h>

#include <map>

#include <mutex>
#include "text_rules.h"
#include "utf.h"

namespace tabellan {

namespace {

constexpr char kReplacementByte = '?';

// Decodes one byte through iconv; returns false when the page leaves it undefined.
bool IconvDecodeByte(iconv_t cd, uint8_t b, char16_t& out) {
    char in[1] = {static_cast<char>(b)};
    char16_t result[4] = {};
    char* inPtr = in;
    size_t inLeft = 1;
    char* outPtr = reinterpret_cast<char*>(result);
    size_t outLeft = sizeof(result);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
        return false;
    if (sizeof(result) - outLeft != sizeof(char16_t))
        return false;  // not single-byte to one UTF-16 unit
    out = result[0];
    return true;
}

}  // namespace

CCodePage::CCodePage(std::string name) : m_name(std::move(name)), m_encode(65536, 0) {}

bool CCodePage::Build() {
    iconv_t cd = iconv_open("UTF-16LE", m_name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    for (int b = 0; b < 256; ++b) {
        char16_t c = 0;
        if (!IconvDecodeByte(cd, static_cast<uint8_t>(b), c))
            c = static_cast<char16_t>(b);  // undefined byte: keep its value
        m_decode[b] = c;
    }
    iconv_close(cd);
    for (int b = 0; b < 256; ++b)
        m_decodeUpper[b] = ToUpperChar(m_decode[b]);
    if (m_decode['A'] != u'A' || m_decode['0'] != u'0')
        return false;  // not an ASCII-compatible single-byte page
    // Reverse map; the lowest byte wins when two bytes decode alike. Bytes 0
    // and 0xFF are never produced.
    for (int b = 254; b >= 1; --b)
        m_encode[m_decode[b]] = static_cast<uint8_t>(b);
    return true;
}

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
    out.clear();
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        // A surrogate pair is one character and becomes one replacement byte.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
            ++i;
        const uint8_t b = EncodeChar(c);
        out += b ? static_cast<char>(b) : kReplacementByte;
    }
}

size_t CCodePage::FirstUnencodable(std::u16string_view text) const {
    for (size_t i = 0; i < text.size(); ++i) {
        if (EncodeChar(text[i]) == 0)
            return i;
    }
    return std::u16string_view::npos;
}

std::string CCodePage::UnstorableReason(std::u16string_view text) const {
    const size_t at = FirstUnencodable(text);
    if (at == std::u16string_view::npos)
        return {};
    const char16_t c = text[at];
    std::string shown = c == 0 ? "U+0000" : '"' + U16ToUtf8(text.substr(at, 1)) + '"';
    if (c >= 0xD800 && c <= 0xDFFF && at + 1 < text.size())
        shown = '"' + U16ToUtf8(text.substr(at, 2)) + '"';
    return "the character " + shown + " cannot be stored in a database (code page " + m_name + ")";
}

bool CCodePage::CanEncode(std::u16string_view text) const {
    return FirstUnencodable(text) == std::u16string_view::npos;
}

}  // namespace tabellan
