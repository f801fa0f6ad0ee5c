#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "status.h"

namespace tabellan {

class CTextStream;

// Splits CSV text (RFC 4180) in UTF-8 into rows: fields are separated by the
// delimiter; a field in double quotes may hold delimiters, line breaks and
// doubled quotes (""). Rows end with CR LF, LF or CR. A quote inside an
// unquoted field is taken as a character.
//
// The bytes are split as they are: the quote, CR, LF and an ASCII delimiter
// never occur inside a longer UTF-8 sequence, and a delimiter beyond ASCII
// is matched as its whole sequence. The text comes from a stream, read as
// the rows need it: only the current row is held, and a row longer than
// kMaxRowChars is refused.
class CCsvReader {
public:
    // The longest row read (UTF-16 units, line breaks inside quotes
    // included).
    static constexpr size_t kMaxRowChars = 1 << 20;

    // Reads from `source`, which must outlive the reader.
    CCsvReader(CTextStream& source, char16_t delimiter);
    // Reads the given text (UTF-8).
    CCsvReader(std::string text, char16_t delimiter);
    virtual ~CCsvReader() = default;

    // Reads the next row into `fields`, whose views stay valid until the
    // next call. False at the end of the text or on an error (Failed()
    // tells, Status() says why). Line() is then the line the row starts on.
    bool Next(std::vector<std::string_view>& fields);
    int Line() const { return m_rowLine; }
    bool Failed() const { return !m_status.IsOk(); }
    // kInvalidArgument, "line 4, column 2: …", for a malformed row, or the
    // stream's status.
    const CStatus& Status() const { return m_status; }

private:
    bool Fail(int line, size_t column, const char* what);
    // True when at least n bytes from the current position are there,
    // reading more of the stream as needed.
    bool Have(size_t n) { return m_buffer.size() - m_pos >= n || Fill(n); }
    bool Fill(size_t n);
    char At(size_t offset) const { return m_buffer[m_pos + offset]; }
    bool AtDelimiter() {
        return m_delimiter.size() == 1 ? Have(1) && At(0) == m_delimiter[0] : AtWideDelimiter();
    }
    bool AtWideDelimiter();
    // True when the row read so far is longer than kMaxRowChars.
    bool TooLong();
    // Adds the UTF-16 units of the row's bytes up to the current position.
    void CountUnits();

    CTextStream* m_source = nullptr;
    std::string m_buffer;
    size_t m_pos = 0;
    std::string m_delimiter;  // UTF-8
    int m_line = 1;
    int m_rowLine = 0;
    // The row's values one after another, and where each ends.
    std::string m_row;
    std::vector<size_t> m_ends;
    // The row's length: bytes and UTF-16 units before m_counted (a place
    // in m_buffer), bytes from there to m_pos not counted yet.
    size_t m_counted = 0;
    size_t m_rowBytes = 0;
    size_t m_rowUnits = 0;
    CStatus m_status;
};

}  // namespace tabellan
