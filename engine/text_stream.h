#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "status.h"

namespace tabellan {

// Reads a text file in a named encoding (any iconv name: UTF-8,
// WINDOWS-1252, ISO-8859-15, UTF-16 …) from a file descriptor piece by
// piece, so that input of any size is held only a piece at a time, and gives
// it as UTF-8. UTF-8 input is checked and passed on as it is; other
// encodings go through iconv. A byte order mark at the start is dropped.
// Malformed input is refused, never replaced. The descriptor is not owned.
class CTextStream {
public:
    static constexpr size_t kPieceBytes = 64 * 1024;

    CTextStream(int fd, std::string encoding);
    virtual ~CTextStream();
    CTextStream(const CTextStream&) = delete;
    CTextStream& operator=(const CTextStream&) = delete;

    // False when iconv does not know the encoding.
    bool IsKnown() const;
    // Appends the next piece of text (UTF-8) to `out`. False at the end of
    // the input, or on an error (Status(): "line N: …"); the text before
    // the fault is appended then too.
    bool ReadMore(std::string& out);
    // Ok, or why the input stopped: kInvalidArgument for text that is not
    // in the encoding (or an unknown encoding), kIoError for a failed read.
    const CStatus& Status() const { return m_status; }
    bool Failed() const { return !m_status.IsOk(); }

    // The length of the longest prefix of `bytes` that is well-formed UTF-8
    // (no overlong forms, surrogates or code points beyond U+10FFFF), as
    // iconv reads it. `cut` tells whether what stops it is a sequence that
    // is well-formed as far as the bytes go but cut short by their end.
    static size_t ValidUtf8Prefix(std::string_view bytes, bool& cut);

private:
    bool Fail(const std::string& what);

    int m_fd;
    std::string m_encoding;
    void* m_cd;                // iconv_t to UTF-8
    bool m_utf8;               // the encoding is UTF-8: checked, not converted
    std::vector<char> m_in;    // bytes read and not converted yet
    size_t m_bytesBefore = 0;  // input bytes converted before m_in
    int m_newlines = 0;
    bool m_started = false;
    bool m_eof = false;
    CStatus m_status;
};

}  // namespace tabellan
