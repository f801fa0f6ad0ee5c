/*
 * Converts bytes to UTF-16 through iconv. The target is little-endian on any machine, and Decode
 * joins the byte pairs into units itself. Each call opens its own descriptor, so a decoder holds
 * nothing but the encoding's name.
 */
#include "text_decoder.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace tabellan::cli {

namespace {

constexpr const char* kWide = "UTF-16LE";

// Owns an iconv descriptor.
class CIconv {
public:
    CIconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~CIconv() {
        if (Ok())
            iconv_close(m_cd);
    }
    CIconv(const CIconv&) = delete;
    CIconv& operator=(const CIconv&) = delete;
    // iconv_open reports failure as -1, not null, and such a value must not be closed.
    bool Ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return m_cd; }

private:
    iconv_t m_cd;
};

}  // namespace

CTextDecoder::CTextDecoder(std::string encoding) : m_encoding(std::move(encoding)) {}

bool CTextDecoder::IsKnown() const {
    return CIconv(kWide, m_encoding.c_str()).Ok();
}

bool CTextDecoder::Decode(const std::vector<uint8_t>& bytes, std::u16string& text,
                          std::string& error) const {
    text.clear();
    CIconv cd(kWide, m_encoding.c_str());
    if (!cd.Ok()) {
        error = "unknown encoding " + m_encoding;
        return false;
    }
    std::vector<char> in(bytes.begin(), bytes.end());
    char* inPtr = in.data();
    size_t inLeft = in.size();
    std::vector<char> out(std::max<size_t>(4096, in.size() * 2 + 16));
    size_t produced = 0;
    while (inLeft > 0) {
        char* outPtr = out.data() + produced;
        size_t outLeft = out.size() - produced;
        const size_t r = iconv(cd.Get(), &inPtr, &inLeft, &outPtr, &outLeft);
        produced = out.size() - outLeft;
        if (r != static_cast<size_t>(-1))
            break;
        // The output was full. iconv has already moved inPtr and inLeft past what it converted, so
        // the next round goes on from there behind the bytes produced.
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // EILSEQ or EINVAL: a malformed or incomplete sequence.
        int line = 1;
        for (size_t i = 0; i + 1 < produced; i += 2) {
            if (out[i] == '\n' && out[i + 1] == 0)
                ++line;
        }
        // Bytes count from 1: with 10 bytes and 4 left, the bad sequence starts at byte 7.
        error = "line " + std::to_string(line) + ": the file is not valid " + m_encoding +
                " text (byte " + std::to_string(in.size() - inLeft + 1) + ")";
        return false;
    }
    text.reserve(produced / 2);
    for (size_t i = 0; i + 1 < produced; i += 2) {
        text += static_cast<char16_t>(static_cast<uint8_t>(out[i]) |
                                      (static_cast<uint8_t>(out[i + 1]) << 8));
    }
    if (!text.empty() && text[0] == u'\xFEFF')
        text.erase(0, 1);
    return true;
}

}  // namespace tabellan::cli
