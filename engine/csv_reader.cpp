/*
 * Splits CSV text into rows of values, either from a given text or from a source that is read
 * piece by piece. Next asks Have for characters before it looks at them, and Have drops the
 * consumed part of the buffer and pulls more. The position in the buffer therefore moves back at
 * times, while a separate running count of consumed characters measures the length of a row.
 */
#include "csv_reader.h"

#include "text_stream.h"

namespace tabellan {

CCsvReader::CCsvReader(CTextStream& source, char16_t delimiter)
    : m_source(&source), m_delimiter(delimiter) {}

CCsvReader::CCsvReader(std::u16string_view text, char16_t delimiter)
    : m_buffer(text), m_delimiter(delimiter) {}

bool CCsvReader::Fail(int line, size_t column, const char* what) {
    m_error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
    return false;
}

bool CCsvReader::Have(size_t n) {
    // Loops because one read may bring fewer characters than asked for.
    while (m_buffer.size() - m_pos < n) {
        if (!m_source || m_source->Failed())
            return false;
        // Drop what was read before pulling more.
        if (m_pos > 0) {
            m_buffer.erase(0, m_pos);
            m_pos = 0;
        }
        if (!m_source->ReadMore(m_buffer)) {
            if (m_source->Failed() && m_error.empty())
                m_error = m_source->Error();
            return m_buffer.size() - m_pos >= n;
        }
    }
    return true;
}

// Steps over one line break (CR LF, LF or CR) at the current position.
void CCsvReader::EndOfLine() {
    // Have(2) pulls more text when a CR is the last character in the buffer; otherwise an LF in
    // the next piece would count as a second line break and give a blank row.
    const bool crlf = At(0) == u'\r' && Have(2) && At(1) == u'\n';
    const size_t step = crlf ? 2 : 1;
    m_pos += step;
    m_consumed += step;
    ++m_line;
}

bool CCsvReader::Next(std::vector<std::u16string>& fields) {
    fields.clear();
    if (Failed() || !Have(1))
        return false;
    m_rowLine = m_line;
    m_rowStart = m_consumed;
    std::u16string field;
    auto step = [this] {
        ++m_pos;
        ++m_consumed;
    };
    auto tooLong = [this] { return m_consumed - m_rowStart > kMaxRowChars; };
    while (true) {
        field.clear();
        const size_t column = fields.size() + 1;
        // A quote opens a quoted value only as its first character; later in an unquoted value it
        // is ordinary text.
        if (Have(1) && At(0) == u'"') {
            const int startLine = m_line;
            step();
            while (true) {
                if (!Have(1))
                    return Failed()
                               ? false
                               : Fail(startLine, column, "the quoted value has no closing quote");
                const char16_t c = At(0);
                if (c == u'"') {
                    // A doubled quote stands for one: "a""b" gives a"b.
                    if (Have(2) && At(1) == u'"') {
                        field += u'"';
                        step();
                        step();
                        continue;
                    }
                    step();
                    break;
                }
                // The CR of a CR LF is not counted, as the LF after it is.
                if (c == u'\n' || (c == u'\r' && !(Have(2) && At(1) == u'\n')))
                    ++m_line;
                field += c;
                step();
                if (tooLong())
                    return Fail(m_rowLine, column, "the row is longer than 1048576 characters");
            }
            if (Have(1) && At(0) != m_delimiter && At(0) != u'\r' && At(0) != u'\n')
                return Fail(m_line, column, "text follows the closing quote of a value");
        } else {
            while (Have(1)) {
                const char16_t c = At(0);
                if (c == m_delimiter || c == u'\r' || c == u'\n')
                    break;
                field += c;
                step();
                if (tooLong())
                    return Fail(m_rowLine, column, "the row is longer than 1048576 characters");
            }
        }
        // Have also returns false when the source fails, so a value cut short by that must not be
        // delivered.
        if (Failed())
            return false;
        fields.push_back(std::move(field));
        if (!Have(1))
            return !Failed();
        // After a delimiter the loop runs again even at the end of the text, so "a," gives two
        // values, the second empty.
        if (At(0) == m_delimiter) {
            step();
            continue;
        }
        EndOfLine();
        return true;
    }
}

}  // namespace tabellan
