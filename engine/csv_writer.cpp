#include "csv_writer.h"

#include "utf.h"

namespace tabellan {

namespace {

// True when the value must go in double quotes. The delimiter is ASCII here,
// so a UTF-16 unit equals it exactly when its UTF-8 byte would.
bool NeedsQuotes(std::u16string_view value, char16_t delimiter) {
    for (const char16_t c : value) {
        if (c == delimiter || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    }
    return false;
}

}  // namespace

CCsvWriter::CCsvWriter(std::ostream& out, char delimiter) : m_out(out), m_delimiter(delimiter) {}

void CCsvWriter::WriteRow(const std::vector<std::u16string>& values) {
    m_line.clear();
    const bool asciiDelimiter = static_cast<unsigned char>(m_delimiter) < 0x80;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i)
            m_line += m_delimiter;
        const std::u16string_view value = values[i];
        if (asciiDelimiter) {
            if (!NeedsQuotes(value, static_cast<char16_t>(m_delimiter))) {
                U16AppendUtf8(value, m_line);
                continue;
            }
            // Each quote is doubled: the text up to and including it, then
            // one more.
            m_line += '"';
            size_t from = 0;
            for (size_t q = value.find(u'"'); q != std::u16string_view::npos;
                 q = value.find(u'"', from)) {
                U16AppendUtf8(value.substr(from, q + 1 - from), m_line);
                m_line += '"';
                from = q + 1;
            }
            U16AppendUtf8(value.substr(from), m_line);
            m_line += '"';
            continue;
        }
        // A delimiter byte of 0x80 or above may occur inside a character's
        // UTF-8 bytes: the bytes are searched, not the characters.
        const std::string text = U16ToUtf8(value);
        if (text.find_first_of(std::string{m_delimiter, '"', '\r', '\n'}) == std::string::npos) {
            m_line += text;
            continue;
        }
        m_line += '"';
        for (char c : text) {
            if (c == '"')
                m_line += '"';
            m_line += c;
        }
        m_line += '"';
    }
    m_line += "\r\n";
    m_out.write(m_line.data(), static_cast<std::streamsize>(m_line.size()));
}

}  // namespace tabellan
