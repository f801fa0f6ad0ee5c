#include "csv_reader.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "text_stream.h"
#include "utf.h"

namespace tabellan {

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

// The bytes of v equal to b, as their high bits.
uint64_t Equal(uint64_t v, unsigned char b) {
    const uint64_t x = v ^ (kOnes * b);
    return (x - kOnes) & ~x & kHighs;
}

// The first of [p, end) that is a, b or c, or end; eight bytes at a time.
const char* FindAny(const char* p, const char* end, unsigned char a, unsigned char b,
                    unsigned char c) {
    if constexpr (std::endian::native == std::endian::little) {
        for (; p + 8 <= end; p += 8) {
            uint64_t v;
            std::memcpy(&v, p, 8);
            // A false hit above the first true one may show (the borrow of
            // the subtraction), never one below it: the lowest is exact.
            if (const uint64_t hit = Equal(v, a) | Equal(v, b) | Equal(v, c))
                return p + std::countr_zero(hit) / 8;
        }
    }
    while (p < end && static_cast<unsigned char>(*p) != a && static_cast<unsigned char>(*p) != b &&
           static_cast<unsigned char>(*p) != c)
        ++p;
    return p;
}

}  // namespace

CCsvReader::CCsvReader(CTextStream& source, char16_t delimiter)
    : m_source(&source), m_delimiter(U16ToUtf8(std::u16string_view(&delimiter, 1))) {}

CCsvReader::CCsvReader(std::string text, char16_t delimiter)
    : m_buffer(std::move(text)), m_delimiter(U16ToUtf8(std::u16string_view(&delimiter, 1))) {}

bool CCsvReader::Fail(int line, size_t column, const char* what) {
    m_status = {CStatus::ECode::kInvalidArgument, "line " + std::to_string(line) + ", column " +
                                                      std::to_string(column) + ": " + what};
    return false;
}

void CCsvReader::CountUnits() {
    // A byte that starts a character is one unit, four-byte sequences two.
    size_t units = 0;
    for (size_t i = m_counted; i < m_pos; ++i) {
        const auto b = static_cast<unsigned char>(m_buffer[i]);
        units += ((b & 0xC0) != 0x80) + (b >= 0xF0);
    }
    m_rowUnits += units;
    m_rowBytes += m_pos - m_counted;
    m_counted = m_pos;
}

bool CCsvReader::TooLong() {
    // No row has more units than bytes: units are counted only past the limit.
    if (m_rowBytes + (m_pos - m_counted) <= kMaxRowChars)
        return false;
    CountUnits();
    return m_rowUnits > kMaxRowChars;
}

bool CCsvReader::Fill(size_t n) {
    while (m_buffer.size() - m_pos < n) {
        if (!m_source || m_source->Failed())
            return false;
        // Drop what was read before pulling more, the row's length kept.
        if (m_pos > 0) {
            CountUnits();
            m_buffer.erase(0, m_pos);
            m_pos = m_counted = 0;
        }
        if (!m_source->ReadMore(m_buffer)) {
            if (m_source->Failed() && m_status.IsOk())
                m_status = m_source->Status();
            return m_buffer.size() - m_pos >= n;
        }
    }
    return true;
}

bool CCsvReader::AtWideDelimiter() {
    const size_t n = m_delimiter.size();
    return Have(n) && m_buffer.compare(m_pos, n, m_delimiter) == 0;
}

bool CCsvReader::Next(std::vector<std::string_view>& fields) {
    fields.clear();
    m_row.clear();
    m_ends.clear();
    if (Failed() || !Have(1))
        return false;
    m_rowLine = m_line;
    m_counted = m_pos;
    m_rowBytes = m_rowUnits = 0;
    const auto lead = static_cast<unsigned char>(m_delimiter[0]);
    const bool wideDelimiter = m_delimiter.size() > 1;
    auto finish = [&] {
        size_t from = 0;
        for (const size_t end : m_ends) {
            fields.emplace_back(m_row.data() + from, end - from);
            from = end;
        }
        return true;
    };
    while (true) {
        const size_t column = m_ends.size() + 1;
        if (Have(1) && At(0) == '"') {
            const int startLine = m_line;
            ++m_pos;
            while (true) {
                if (!Have(1))
                    return Failed()
                               ? false
                               : Fail(startLine, column, "the quoted value has no closing quote");
                // The run of plain bytes in the buffer, taken at once.
                const char* const begin = m_buffer.data() + m_pos;
                const char* const end = m_buffer.data() + m_buffer.size();
                const char* const p = FindAny(begin, end, '"', '\r', '\n');
                if (p > begin) {
                    m_row.append(begin, p);
                    m_pos += static_cast<size_t>(p - begin);
                    if (TooLong())
                        return Fail(m_rowLine, column, "the row is longer than 1048576 characters");
                    continue;
                }
                const char c = At(0);
                if (c == '"') {
                    if (Have(2) && At(1) == '"') {
                        m_row += '"';
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    break;
                }
                // A line break inside the value: CR LF counts as one.
                if (c == '\n' || !(Have(2) && At(1) == '\n'))
                    ++m_line;
                m_row += c;
                ++m_pos;
            }
            if (Have(1) && !AtDelimiter() && At(0) != '\r' && At(0) != '\n')
                return Fail(m_line, column, "text follows the closing quote of a value");
        } else {
            while (Have(1)) {
                const char* const begin = m_buffer.data() + m_pos;
                const char* const end = m_buffer.data() + m_buffer.size();
                const char* const p = FindAny(begin, end, lead, '\r', '\n');
                if (p > begin) {
                    m_row.append(begin, p);
                    m_pos += static_cast<size_t>(p - begin);
                    if (TooLong())
                        return Fail(m_rowLine, column, "the row is longer than 1048576 characters");
                }
                if (p == end)
                    continue;
                // The lead byte of a wider delimiter may start another character.
                if (wideDelimiter && static_cast<unsigned char>(*p) == lead && !AtDelimiter()) {
                    m_row += At(0);
                    ++m_pos;
                    continue;
                }
                break;
            }
        }
        if (Failed())
            return false;
        m_ends.push_back(m_row.size());
        if (!Have(1))
            return !Failed() && finish();
        if (AtDelimiter()) {
            m_pos += m_delimiter.size();
            continue;
        }
        // CR LF, LF or CR ends the row.
        const bool crlf = At(0) == '\r' && Have(2) && At(1) == '\n';
        m_pos += crlf ? 2 : 1;
        ++m_line;
        return finish();
    }
}

}  // namespace tabellan
