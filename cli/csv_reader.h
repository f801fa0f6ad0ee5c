#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tabellan::cli {

// Splits CSV text (RFC 4180) into rows: fields are separated by the
// delimiter; a field in double quotes may hold delimiters, line breaks and
// doubled quotes (""). Rows end with CR LF, LF or CR. A quote inside an
// unquoted field is taken as a character. The text is not copied: it must
// outlive the reader.
class CCsvReader {
public:
    CCsvReader(std::u16string_view text, char16_t delimiter);
    virtual ~CCsvReader() = default;

    // Reads the next row into `fields`. False at the end of the text or on
    // an error (Failed() tells). Line() is then the line the row starts on.
    bool Next(std::vector<std::u16string>& fields);
    int Line() const { return m_rowLine; }
    bool Failed() const { return !m_error.empty(); }
    // "line 4, column 2: …" for a malformed row.
    const std::string& Error() const { return m_error; }

private:
    bool Fail(int line, size_t column, const char* what);
    void EndOfLine();

    std::u16string_view m_text;
    char16_t m_delimiter;
    size_t m_pos = 0;
    int m_line = 1;
    int m_rowLine = 0;
    std::string m_error;
};

}  // namespace tabellan::cli
