// The byte reader of CSV against the reader it replaced, which took the text
// one UTF-16 unit at a time: the same rows, lines and errors for inputs
// that test the edges of the format, whole and cut across the stream's
// pieces.
#include "csv_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "text_stream.h"
#include "utf.h"

using namespace tabellan;

namespace {

// The earlier reader, over a whole text: what the rows must be.
class CReferenceReader {
public:
    CReferenceReader(std::u16string text, char16_t delimiter)
        : m_text(std::move(text)), m_delimiter(delimiter) {}

    // Gives one row a call and false at the end of the text or after an error, which stays set and
    // ends all later calls. A line end closes its row without opening another, so "a\n" is one
    // row, while "a," is one row of two values, the second empty.
    bool Next(std::vector<std::u16string>& fields) {
        fields.clear();
        if (!m_error.empty() || !Have(1))
            return false;
        // Kept apart from m_line, which moves on with the line breaks inside quoted values: a row
        // is reported by the line it starts on.
        m_rowLine = m_line;
        const size_t rowStart = m_pos;
        // Counts the units taken since the row began, with quotes and delimiters among them, not
        // just the text of the values. It is asked after a character is taken, so a row of exactly
        // kMaxRowChars still passes.
        auto tooLong = [&] { return m_pos - rowStart > CCsvReader::kMaxRowChars; };
        while (true) {
            // Added before any character is looked at, so that two delimiters in a row, or one at
            // the end of the text, still give an empty value.
            std::u16string& field = fields.emplace_back();
            const size_t column = fields.size();
            // A quote has meaning only as the first character of a value. In ab"c it is plain
            // text, taken by the other branch.
            if (Have(1) && At(0) == u'"') {
                // Remembered because m_line has run on to the end of the text by the time a
                // missing closing quote is noticed.
                const int startLine = m_line;
                ++m_pos;
                while (true) {
                    if (!Have(1))
                        return Fail(startLine, column, "the quoted value has no closing quote");
                    const char16_t c = At(0);
                    if (c == u'"') {
                        // A doubled quote stands for one and must be tested before the closing
                        // quote is accepted: "say ""hi""" in quotes gives say "hi".
                        if (Have(2) && At(1) == u'"') {
                            field += u'"';
                            m_pos += 2;
                            continue;
                        }
                        ++m_pos;
                        break;
                    }
                    if (c == u'\n' || (c == u'\r' && !(Have(2) && At(1) == u'\n')))
                        ++m_line;
                    field += c;
                    ++m_pos;
                    if (tooLong())
                        return Fail(m_rowLine, column, "the row is longer than 1048576 characters");
                }
                // Only a delimiter, a line end or the end of the text may follow a closing quote.
                if (Have(1) && At(0) != m_delimiter && At(0) != u'\r' && At(0) != u'\n')
                    return Fail(m_line, column, "text follows the closing quote of a value");
            } else {
                while (Have(1) && At(0) != m_delimiter && At(0) != u'\r' && At(0) != u'\n') {
                    field += At(0);
                    ++m_pos;
                    if (tooLong())
                        return Fail(m_rowLine, column, "the row is longer than 1048576 characters");
                }
            }
            if (!Have(1))
                return true;
            if (At(0) == m_delimiter) {
                ++m_pos;
                continue;
            }
            // CR LF is taken whole; taking the CR alone would make its LF an empty row.
            m_pos += At(0) == u'\r' && Have(2) && At(1) == u'\n' ? 2 : 1;
            ++m_line;
            return true;
        }
    }
    int Line() const { return m_rowLine; }
    const std::string& Error() const { return m_error; }

private:
    // The subtraction cannot wrap, since m_pos moves only over characters that a call of Have has
    // confirmed.
    bool Have(size_t n) const { return m_text.size() - m_pos >= n; }
    char16_t At(size_t offset) const { return m_text[m_pos + offset]; }
    // Returns false so that Next can hand the result straight on; the text it sets is also what
    // stops the later calls.
    bool Fail(int line, size_t column, const char* what) {
        m_error =
            "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
        return false;
    }

    std::u16string m_text;
    size_t m_pos = 0;
    char16_t m_delimiter;
    int m_line = 1;
    int m_rowLine = 0;
    std::string m_error;
};

// Every row as "line: field|field|…", then the error.
std::vector<std::string> ReferenceRows(const std::string& text, char16_t delimiter) {
    CReferenceReader reader(Utf8ToU16(text), delimiter);
    std::vector<std::string> rows;
    std::vector<std::u16string> fields;
    while (reader.Next(fields)) {
        std::string row = std::to_string(reader.Line()) + ":";
        for (size_t i = 0; i < fields.size(); ++i)
            row += (i ? "|" : "") + U16ToUtf8(fields[i]);
        rows.push_back(row);
    }
    // Added even when empty, so that a clean end and an error are compared in the same way as the
    // rows.
    rows.push_back(reader.Error());
    return rows;
}

// Writes the rows in the form of ReferenceRows. The views are copied into the row's string before
// the next call of Next.
std::vector<std::string> Rows(CCsvReader& reader) {
    std::vector<std::string> rows;
    std::vector<std::string_view> fields;
    while (reader.Next(fields)) {
        std::string row = std::to_string(reader.Line()) + ":";
        for (size_t i = 0; i < fields.size(); ++i)
            row += (i ? "|" : "") + std::string(fields[i]);
        rows.push_back(row);
    }
    rows.push_back(reader.Status().Message());
    return rows;
}

// Reads the text back through a descriptor. What stdio still buffers must be flushed, and the
// shared file position set back to the start, before the stream reads. The file is closed only
// when all rows have been copied out.
std::vector<std::string> StreamRows(const std::string& text, char16_t delimiter) {
    FILE* f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(std::fwrite(text.data(), 1, text.size(), f), text.size());
    std::fflush(f);
    std::rewind(f);
    CTextStream stream(fileno(f), "UTF-8");
    CCsvReader reader(stream, delimiter);
    std::vector<std::string> rows = Rows(reader);
    std::fclose(f);
    return rows;
}

TEST(CsvReader, SplitsBytesAsTheCharacterReaderSplitTheText) {
    struct CCase {
        const char* name;
        std::string text;
        char16_t delimiter = u',';
    };
    const size_t piece = CTextStream::kPieceBytes;
    const std::string pad(piece - 2, 'p');  // puts the next bytes at the first piece's end
    // Only its size is used: with a limit of 1048576 it is 349525, and three times that makes
    // 1048575 characters, one below the limit.
    const std::string wide(CCsvReader::kMaxRowChars / 3, 'w');
    const CCase cases[] = {
        {"plain rows, every line end", "a,b\r\nc,d\ne,f\rg,h"},
        {"empty values and lines", ",,\n\n,\r\n\r\nx"},
        {"quotes", "\"a,b\",\"say \"\"hi\"\"\",\"\"\n\"\"\"\",x\n"},
        {"line breaks inside quotes", "\"1\r\n2\r3\n4\",z\nnext"},
        {"a quote inside a plain value", "ab\"c,d\"\"e\n"},
        {"text after the closing quote", "ok\n\"a\"b,c\n"},
        {"no closing quote", "a,b\n\"open,\nstill open"},
        {"UTF-8 characters", "caf\xC3\xA9,\xE2\x82\xAC\n\"\xF0\x9F\x98\x80\",\xC3\xBC"},
        {"a delimiter beyond ASCII",
         "a\xC2\xA7"
         "b\xC2\xA2\xC2\xA7\"q\xC2\xA7\"\xC2\xA7\n",
         u'\u00A7'},
        {"a three-byte delimiter",
         "1\xE2\x82\xAC"
         "2\xE2\x82\xAD\xE2\x82\xAC"
         "3\n",
         u'\u20AC'},
        {"tab and semicolon", "a\tb;c\n", u'\t'},
        {"semicolon", "a\tb;c\n", u';'},
        {"CR LF across the piece end", pad + "\r\nx,y\n"},
        {"doubled quote across the piece end", "\"" + pad.substr(1) + "\"\"z\",w\n"},
        {"UTF-8 across the piece end", pad.substr(1) + "\xE2\x82\xAC,\xC3\xA9\n"},
        {"quoted CR across the piece end", "\"" + pad + "\r\n\",x\r\ny"},
        {"wide delimiter across the piece end", pad + "\xC2\xA7z\n", u'\u00A7'},
        {"a row at the longest", std::string(CCsvReader::kMaxRowChars, 'x') + "\nok"},
        {"a row one longer", "ok\n" + std::string(CCsvReader::kMaxRowChars + 1, 'x') + "\n"},
        // Three bytes a unit: the byte count passes the limit long before the units do.
        {"wide characters within the limit",
         [&] {
             std::string s;
             for (size_t i = 0; i < wide.size() * 3; ++i)
                 s += "\xE2\x82\xAC";
             return s + "\nok";
         }()},
        {"astral characters count two units",
         [&] {
             // Each of these characters is two UTF-16 units, so half the limit of them fills it
             // and the opening quote takes the row one unit over. Both readers must refuse it;
             // counting characters instead of units would let it pass.
             std::string s = "\"";
             for (size_t i = 0; i < CCsvReader::kMaxRowChars / 2; ++i)
                 s += "\xF0\x9F\x98\x80";
             return s + "\",x\n";
         }()},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference sets the expected rows once, and both ways of feeding the byte reader are
        // held to them.
        const std::vector<std::string> expected = ReferenceRows(c.text, c.delimiter);
        CCsvReader whole(c.text, c.delimiter);
        EXPECT_EQ(Rows(whole), expected);
        EXPECT_EQ(StreamRows(c.text, c.delimiter), expected);
    }
}

}  // namespace
