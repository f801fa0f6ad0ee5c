#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tabellan {

class CTextStream;

// Splits CSV text (RFC 4180) into rows: fields are separated by the
// delimiter; a field in double quotes may hold delimiters, line breaks and
// doubled quotes (""). Rows end with CR LF, LF or CR. A quote inside an
// unquoted field is taken as a character.
//
// The text comes from a stream, read as the rows need it: only the current
// row is held, and a row longer than kMaxRowChars is refused.
class CCsvReader {
public:
    // The longest row read (characters, line breaks inside quotes included).
    static constexpr size_t kMaxRowChars = 1 << 20;

    // Reads from `source`, which must outlive the reader.
    CCsvReader(CTextStream& source, char16_t delimiter);
    // Reads the given text.
    CCsvReader(std::u16string_view text, char16_t delimiter);
    virtual ~CCsvReader() = default;

    // Reads the next row into `fields`. False at the end of the text or on
    // an error (Failed() tells). Line() is then the line the row starts on.
    bool Next(std::vector<std::u16string>& fields);
    int Line() const { return m_rowLine; }
    bool Failed() const { return !m_error.empty(); }
    // "line 4, column 2: …" for a malformed row, or the stream's error.
    const std::string& Error() const { return m_error; }

private:
    bool Fail(int line, size_t column, const char* what);
    // True when at least n characters from the current position are there,
    // reading more of the stream as needed.
    bool Have(size_t n);
    char16_t At(size_t offset) const { return m_buffer[m_pos + offset]; }
    void EndOfLine();

    CTextStream* m_source = nullptr;
    std::u16string m_buffer;
    size_t m_pos = 0;
    char16_t m_delimiter;
    int m_line = 1;
    int m_rowLine = 0;
    size_t m_rowStart = 0;  // characters consumed before the row
    size_t m_consumed = 0;  // characters consumed in all
    std::string m_error;
};

}  // namespace tabellan
