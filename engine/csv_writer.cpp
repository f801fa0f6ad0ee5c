#include "csv_writer.h"

#include <cstdint>
#include <cstring>

#include "utf.h"

namespace tabellan {

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

// Whether any byte of v is b (exact: no byte is taken for another).
bool HasByte(uint64_t v, unsigned char b) {
    const uint64_t x = v ^ (kOnes * b);
    return ((x - kOnes) & ~x & kHighs) != 0;
}

}  // namespace

bool CCsvWriter::NeedsQuotes(std::string_view value, char delimiter) {
    const auto d = static_cast<unsigned char>(delimiter);
    const char* p = value.data();
    const char* const end = p + value.size();
    for (; p + 8 <= end; p += 8) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        if (HasByte(v, d) || HasByte(v, '"') || HasByte(v, '\r') || HasByte(v, '\n'))
            return true;
    }
    // The last bytes as one more word, filled with zero bytes, which match
    // none of the four (the delimiter is never 0x00).
    if (p == end)
        return false;
    uint64_t v = 0;
    std::memcpy(&v, p, static_cast<size_t>(end - p));
    return HasByte(v, d) || HasByte(v, '"') || HasByte(v, '\r') || HasByte(v, '\n');
}

CCsvWriter::CCsvWriter(std::ostream& out, char delimiter) : m_out(out), m_delimiter(delimiter) {}

void CCsvWriter::AddValue(std::string_view utf8) {
    if (!NeedsQuotes(utf8, m_delimiter)) {
        AddUnquoted(utf8.size(), [utf8](char* out) {
            if (!utf8.empty())
                std::memcpy(out, utf8.data(), utf8.size());
            return utf8.size();
        });
        return;
    }
    // Each quote is doubled.
    char* p = Room(2 * utf8.size() + 3);
    if (!m_first)
        *p++ = m_delimiter;
    m_first = false;
    *p++ = '"';
    for (const char c : utf8) {
        if (c == '"')
            *p++ = '"';
        *p++ = c;
    }
    *p++ = '"';
    m_used = static_cast<size_t>(p - m_line.data());
}

void CCsvWriter::EndRow() {
    char* p = Room(2);
    p[0] = '\r';
    p[1] = '\n';
    m_out.write(m_line.data(), static_cast<std::streamsize>(m_used + 2));
    m_used = 0;
    m_first = true;
}

void CCsvWriter::WriteRow(const std::vector<std::u16string>& values) {
    for (const std::u16string& value : values) {
        U16ToUtf8Into(value, m_utf8);
        AddValue(m_utf8);
    }
    EndRow();
}

}  // namespace tabellan
