#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabellan::cli {

// Turns the bytes of a text file in a named encoding (any iconv name:
// UTF-8, WINDOWS-1252, ISO-8859-15, UTF-16 …) into a wide text. A byte
// order mark at the start is dropped. Malformed input is refused, never
// replaced.
class CTextDecoder {
public:
    explicit CTextDecoder(std::string encoding);
    virtual ~CTextDecoder() = default;

    // False when iconv does not know the encoding.
    bool IsKnown() const;
    // False, with "line N: …" in `error`, when the bytes are not text in the
    // encoding.
    bool Decode(const std::vector<uint8_t>& bytes, std::u16string& text, std::string& error) const;

private:
    std::string m_encoding;
};

}  // namespace tabellan::cli
