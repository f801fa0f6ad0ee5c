/*
 * Builds each CSV row in a reused line buffer and sends it to the stream in a single insertion.
 */
#include "csv_writer.h"

#include "utf.h"

namespace tabellan {

CCsvWriter::CCsvWriter(std::ostream& out, char delimiter) : m_out(out), m_delimiter(delimiter) {}

void CCsvWriter::WriteRow(const std::vector<std::u16string>& values) {
    m_line.clear();
    for (size_t i = 0; i < values.size(); ++i) {
        if (i)
            m_line += m_delimiter;
        const std::string text = U16ToUtf8(values[i]);
        // The value a"b goes out as "a""b", while an empty value adds nothing between its
        // delimiters.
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
    m_out << m_line;
}

}  // namespace tabellan
