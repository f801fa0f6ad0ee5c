#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tabellan {

// Reads a text file in a named encoding (any iconv name: UTF-8,
// WINDOWS-1252, ISO-8859-15, UTF-16 …) from a file descriptor piece by
// piece, so that input of any size is held only a piece at a time. A byte
// order mark at the start is dropped. Malformed input is refused, never
// replaced. The descriptor is not owned.
class CTextStream {
public:
    static constexpr size_t kPieceBytes = 64 * 1024;

    CTextStream(int fd, std::string encoding);
    virtual ~CTextStream();
    CTextStream(const CTextStream&) = delete;
    CTextStream& operator=(const CTextStream&) = delete;

    // False when iconv does not know the encoding.
    bool IsKnown() const;
    // Appends the next piece of text to `out`. False at the end of the
    // input, or on an error ("line N: …" in Error()).
    bool ReadMore(std::u16string& out);
    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }

private:
    bool Fail(const std::string& what);

    int m_fd;
    std::string m_encoding;
    void* m_cd;                // iconv_t
    bool m_utf8;               // the encoding is UTF-8
    std::vector<char> m_in;    // bytes read and not converted yet
    std::vector<char> m_wide;  // iconv's output, kept between pieces
    size_t m_bytesBefore = 0;  // input bytes converted before m_in
    int m_newlines = 0;
    bool m_started = false;
    bool m_eof = false;
    std::string m_error;
};

}  // namespace tabellan
