#pragma once

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tabellan {

// Writes rows of CSV (RFC 4180) in UTF-8: a value that holds the delimiter,
// a double quote, CR or LF is put in double quotes with its quotes doubled;
// every row ends with CR LF. The stream must outlive the writer.
class CCsvWriter {
public:
    CCsvWriter(std::ostream& out, char delimiter);
    virtual ~CCsvWriter() = default;

    void WriteRow(const std::vector<std::u16string>& values);

    // A row value by value: each value (UTF-8) in turn, then EndRow, which
    // writes the row.
    void AddValue(std::string_view utf8);
    // A value that needs no quotes, written by write(char* out), which puts
    // at most `most` bytes at out and returns how many it put.
    template <typename Write>
    void AddUnquoted(size_t most, Write&& write) {
        char* p = Room(most + 1);
        if (!m_first)
            *p++ = m_delimiter;
        m_first = false;
        p += write(p);
        m_used = static_cast<size_t>(p - m_line.data());
    }
    void EndRow();

    // True when a value whose UTF-8 bytes are `bytes` must go in double
    // quotes. The bytes are searched: a delimiter of 0x80 or above may occur
    // inside a character's UTF-8 bytes, and an ASCII one never does.
    static bool NeedsQuotes(std::string_view bytes, char delimiter);

private:
    // Room for n more bytes of the row; where they go.
    char* Room(size_t n) {
        if (m_line.size() - m_used < n)
            m_line.resize(std::max(2 * m_line.size(), m_used + n));
        return m_line.data() + m_used;
    }

    std::ostream& m_out;
    char m_delimiter;
    std::string m_line;  // the row so far: its first m_used bytes
    size_t m_used = 0;
    bool m_first = true;  // no value in the row yet
    std::string m_utf8;   // scratch for WriteRow
};

}  // namespace tabellan
