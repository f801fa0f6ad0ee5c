/*
 * Reads CSV text one row per call, moving a single position forward through the text. Next
 * collects the fields of a row and stops after its line break or at the end of the text. An error
 * is final: Fail stores a message, and from then on Next returns false.
 */
#include "csv_reader.h"

namespace tabellan::cli {

CCsvReader::CCsvReader(std::u16string_view text, char16_t delimiter)
    : m_text(text), m_delimiter(delimiter) {}

bool CCsvReader::Fail(int line, size_t column, const char* what) {
    m_error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
    return false;
}

// Steps over one line break (CR LF, LF or CR) at the current position.
void CCsvReader::EndOfLine() {
    if (m_text[m_pos] == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')
        ++m_pos;
    ++m_pos;
    ++m_line;
}

bool CCsvReader::Next(std::vector<std::u16string>& fields) {
    fields.clear();
    // A line break at the very end adds no row, as nothing follows it. A blank line before more
    // text does give a row, with one empty field.
    if (Failed() || m_pos >= m_text.size())
        return false;
    m_rowLine = m_line;
    std::u16string field;
    while (true) {
        field.clear();
        const size_t column = fields.size() + 1;
        if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
            // An unclosed quote runs to the end of the text, so the error names the line where the
            // value opened.
            const int startLine = m_line;
            ++m_pos;
            while (true) {
                if (m_pos >= m_text.size())
                    return Fail(startLine, column, "the quoted value has no closing quote");
                const char16_t c = m_text[m_pos];
                if (c == u'"') {
                    // A doubled quote stands for one: "a""b" in the text gives a"b.
                    if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'"') {
                        field += u'"';
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    break;
                }
                // A CR followed by LF is not counted here, because the LF adds the line on the
                // next turn; the pair counts once.
                if (c == u'\n' ||
                    (c == u'\r' && (m_pos + 1 >= m_text.size() || m_text[m_pos + 1] != u'\n')))
                    ++m_line;
                field += c;
                ++m_pos;
            }
            if (m_pos < m_text.size() && m_text[m_pos] != m_delimiter && m_text[m_pos] != u'\r' &&
                m_text[m_pos] != u'\n')
                return Fail(m_line, column, "text follows the closing quote of a value");
        } else {
            while (m_pos < m_text.size()) {
                const char16_t c = m_text[m_pos];
                if (c == m_delimiter || c == u'\r' || c == u'\n')
                    break;
                field += c;
                ++m_pos;
            }
        }
        fields.push_back(std::move(field));
        if (m_pos >= m_text.size())
            return true;
        if (m_text[m_pos] == m_delimiter) {
            // Going round again after a delimiter makes a last empty field count: "a," at the end
            // of the text gives two fields.
            ++m_pos;
            continue;
        }
        EndOfLine();
        return true;
    }
}

}  // namespace tabellan::cli
