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
    const bool crlf = At(0) == u'\r' && Have(2) && At(1) == u'\n';
    const size_t step = crlf ? 2 : 1;
    m_pos += step;
    m_consumed += step;
    ++m_line;
}

bool CCsvReader::Next(std::vector<std::u16string>& fields) {
    // The strings of the previous row are reused, so that their storage is
    // kept from row to row; `count` says how many belong to this row.
    size_t count = 0;
    auto done = [&](bool result) {
        fields.resize(count);
        return result;
    };
    if (Failed() || !Have(1))
        return done(false);
    m_rowLine = m_line;
    m_rowStart = m_consumed;
    auto step = [this](size_t n) {
        m_pos += n;
        m_consumed += n;
    };
    auto tooLong = [this] { return m_consumed - m_rowStart > kMaxRowChars; };
    while (true) {
        if (count == fields.size())
            fields.emplace_back();
        std::u16string& field = fields[count];
        field.clear();
        const size_t column = count + 1;
        if (Have(1) && At(0) == u'"') {
            const int startLine = m_line;
            step(1);
            while (true) {
                if (!Have(1))
                    return done(Failed() ? false
                                         : Fail(startLine, column,
                                                "the quoted value has no closing quote"));
                // The run of plain characters in the buffer, taken at once.
                const char16_t* const begin = m_buffer.data() + m_pos;
                const char16_t* const end = m_buffer.data() + m_buffer.size();
                const char16_t* p = begin;
                for (; p < end && *p != u'"'; ++p) {
                    if (*p == u'\n') {
                        ++m_line;
                    } else if (*p == u'\r') {
                        if (p + 1 == end)
                            break;  // whether LF follows needs more input
                        if (p[1] != u'\n')
                            ++m_line;
                    }
                }
                if (p > begin) {
                    field.append(begin, p);
                    step(static_cast<size_t>(p - begin));
                    if (tooLong())
                        return done(
                            Fail(m_rowLine, column, "the row is longer than 1048576 characters"));
                    continue;
                }
                const char16_t c = At(0);
                if (c == u'"') {
                    if (Have(2) && At(1) == u'"') {
                        field += u'"';
                        step(2);
                        continue;
                    }
                    step(1);
                    break;
                }
                // A CR at the end of the buffer.
                if (!(Have(2) && At(1) == u'\n'))
                    ++m_line;
                field += c;
                step(1);
                if (tooLong())
                    return done(
                        Fail(m_rowLine, column, "the row is longer than 1048576 characters"));
            }
            if (Have(1) && At(0) != m_delimiter && At(0) != u'\r' && At(0) != u'\n')
                return done(Fail(m_line, column, "text follows the closing quote of a value"));
        } else {
            while (Have(1)) {
                const char16_t* const begin = m_buffer.data() + m_pos;
                const char16_t* const end = m_buffer.data() + m_buffer.size();
                const char16_t* p = begin;
                while (p < end && *p != m_delimiter && *p != u'\r' && *p != u'\n')
                    ++p;
                if (p > begin) {
                    field.append(begin, p);
                    step(static_cast<size_t>(p - begin));
                    if (tooLong())
                        return done(
                            Fail(m_rowLine, column, "the row is longer than 1048576 characters"));
                }
                if (p < end)
                    break;
            }
        }
        if (Failed())
            return done(false);
        ++count;
        if (!Have(1))
            return done(!Failed());
        if (At(0) == m_delimiter) {
            step(1);
            continue;
        }
        EndOfLine();
        return done(true);
    }
}

}  // namespace tabellan
