/*
 * Checks how CTextStream turns a file's bytes into UTF-8 and how it reports bytes that do not fit
 * the encoding. The first test sends whole inputs through a temporary file and compares both the
 * text read and the error message. The second calls the UTF-8 prefix check directly and takes
 * iconv's verdict on the same bytes as the expected answer.
 */
#include "text_stream.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdio>
#include <string>

namespace tabellan {
namespace {

struct CStreamCase {
    const char* name;
    std::string bytes;
    const char* encoding;
    std::string text;   // what is read (UTF-8) before the end or the error
    std::string error;  // empty when the whole input reads
};

// Reads all of `bytes` through a stream over a temporary file.
void ReadAll(const CStreamCase& c, std::string& text, std::string& error) {
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(c.bytes.data(), 1, c.bytes.size(), f), c.bytes.size());
    // The stream reads through the descriptor and bypasses stdio's buffer, so the bytes must be
    // flushed and the file offset set back to 0 first.
    std::fflush(f);
    std::rewind(f);
    CTextStream stream(fileno(f), c.encoding);
    // Each call appends to `text`, so what was decoded before an error is kept and can be
    // compared.
    while (stream.ReadMore(text)) {
    }
    error = stream.Status().Message();
    std::fclose(f);
}

TEST(TextStream, DecodesAcrossPiecesAndNamesTheBadByte) {
    const size_t piece = CTextStream::kPieceBytes;
    const std::string run(piece - 1, 'a');
    const CStreamCase cases[] = {
        {"plain ascii", "A,B\r\nc\n", "UTF-8", "A,B\r\nc\n", ""},
        {"bom dropped", "\xEF\xBB\xBFok", "UTF-8", "ok", ""},
        {"sequence cut by the piece end", run + "\xC3\xA9z", "UTF-8", run + "\xC3\xA9z", ""},
        {"astral character", "x\xF0\x9F\x98\x80", "UTF-8", "x\xF0\x9F\x98\x80", ""},
        {"bad byte after text", "T\nok\n\xFF\n", "UTF-8", "T\nok\n",
         "line 3: the file is not valid UTF-8 text (byte 6)"},
        {"bad byte after a piece", run + "\n\xFF", "UTF-8", run + "\n",
         "line 2: the file is not valid UTF-8 text (byte " + std::to_string(piece + 1) + ")"},
        {"cut at the very end", "ab\xC3", "UTF-8", "ab",
         "line 1: the file is not valid UTF-8 text (byte 3)"},
        {"lower-case name", "ab\xC3\xA9", "utf8", "ab\xC3\xA9", ""},
        {"single-byte page", "caf\xE9\n", "WINDOWS-1252", "caf\xC3\xA9\n", ""},
        {"single-byte page, bad byte", "a\nb\x81", "WINDOWS-1252", "a\nb",
         "line 2: the file is not valid WINDOWS-1252 text (byte 4)"},
        {"UTF-16 with its mark",
         std::string("\xFF\xFE"
                     "A\0\xE9\0\n\0",
                     8),
         "UTF-16", "A\xC3\xA9\n", ""},
    };
    for (const CStreamCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        std::string error;
        ReadAll(c, text, error);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(error, c.error);
    }
}

// UTF-8 is checked without iconv: what it accepts, where it stops and
// whether it waits for more must be what iconv decides.
TEST(TextStream, ChecksUtf8AsIconvDoes) {
    // Many of these sit on either side of a limit: overlong forms, surrogates, the highest code
    // point, and sequences cut short.
    const std::string cases[] = {
        "plain",
        "\xC3\xA9",
        "\xC2\x80",
        "\xDF\xBF",
        "\xC0\x80",
        "\xC1\xBF",
        "\xE0\xA0\x80",
        "\xE0\x9F\xBF",
        "\xED\x9F\xBF",
        "\xED\xA0\x80",
        "\xED\xBF\xBF",
        "\xEF\xBF\xBF",
        "\xF0\x90\x80\x80",
        "\xF0\x8F\xBF\xBF",
        "\xF4\x8F\xBF\xBF",
        "\xF4\x90\x80\x80",
        "\xF5\x80\x80\x80",
        "\xF8\x88\x80\x80\x80",
        "\xFE",
        "\x80",
        "a\xC3",
        "a\xE2\x82",
        "a\xF0\x9F\x98",
        "a\xE2\x28\xA1",
        "\xE2\x82\xAC!",
        "x\xC3\x28",
        "\xF0\x9F\x98\x80\xF0",
    };
    iconv_t cd = iconv_open("UTF-16LE", "UTF-8");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        // The descriptor is shared by all cases, so its state is reset before each one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        std::string in = bytes;
        char* inPtr = in.data();
        size_t inLeft = in.size();
        // Ample for the longest output, so iconv never stops for lack of room and a failure always
        // concerns the input.
        char out[64];
        char* outPtr = out;
        size_t outLeft = sizeof out;
        const bool failed =
            iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1);
        // EINVAL means the input ended inside a sequence. For 'a' E2 82, iconv leaves 2 of 3
        // bytes, so the valid prefix is 1 and `cut` must be true.
        const int err = failed ? errno : 0;
        bool cut = false;
        EXPECT_EQ(CTextStream::ValidUtf8Prefix(bytes, cut), bytes.size() - inLeft);
        EXPECT_EQ(cut, err == EINVAL);
    }
    iconv_close(cd);
}

}  // namespace
}  // namespace tabellan
