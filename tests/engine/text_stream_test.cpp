#include "text_stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "utf.h"

namespace tabellan {
namespace {

struct CStreamCase {
    const char* name;
    std::string bytes;
    const char* encoding;
    std::u16string text;  // what is read before the end or the error
    std::string error;    // empty when the whole input reads
};

// Reads all of `bytes` through a stream over a temporary file.
void ReadAll(const CStreamCase& c, std::u16string& text, std::string& error) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(c.bytes.data(), 1, c.bytes.size(), f), c.bytes.size());
    std::fflush(f);
    std::rewind(f);
    CTextStream stream(fileno(f), c.encoding);
    while (stream.ReadMore(text)) {
    }
    error = stream.Error();
    std::fclose(f);
}

TEST(TextStream, DecodesAcrossPiecesAndNamesTheBadByte) {
    const size_t piece = CTextStream::kPieceBytes;
    const std::string run(piece - 1, 'a');
    const std::u16string wideRun(piece - 1, u'a');
    const CStreamCase cases[] = {
        {"plain ascii", "A,B\r\nc\n", "UTF-8", u"A,B\r\nc\n", ""},
        {"bom dropped", "\xEF\xBB\xBFok", "UTF-8", u"ok", ""},
        {"sequence cut by the piece end", run + "\xC3\xA9z", "UTF-8", wideRun + u"\u00E9z", ""},
        {"astral character", "x\xF0\x9F\x98\x80", "UTF-8", u"x\U0001F600", ""},
        {"bad byte after text", "T\nok\n\xFF\n", "UTF-8", u"T\nok\n",
         "line 3: the file is not valid UTF-8 text (byte 6)"},
        {"bad byte after a piece", run + "\n\xFF", "UTF-8", wideRun + u"\n",
         "line 2: the file is not valid UTF-8 text (byte " + std::to_string(piece + 1) + ")"},
        {"cut at the very end", "ab\xC3", "UTF-8", u"ab",
         "line 1: the file is not valid UTF-8 text (byte 3)"},
        {"lower-case name", "ab\xC3\xA9", "utf8", u"ab\u00E9", ""},
        {"single-byte page", "caf\xE9\n", "WINDOWS-1252", u"caf\u00E9\n", ""},
    };
    for (const CStreamCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::u16string text;
        std::string error;
        ReadAll(c, text, error);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace tabellan
