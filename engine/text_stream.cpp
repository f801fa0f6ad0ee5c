#include "text_stream.h"

#include <errno.h>
#include <iconv.h>
#include <strings.h>
#include <unistd.h>

#include <cstring>

namespace tabellan {

namespace {

constexpr const char* kWide = "UTF-16LE";

iconv_t Cd(void* cd) {
    return static_cast<iconv_t>(cd);
}

const iconv_t kNoCd = reinterpret_cast<iconv_t>(-1);

}  // namespace

CTextStream::CTextStream(int fd, std::string encoding)
    : m_fd(fd),
      m_encoding(std::move(encoding)),
      m_cd(iconv_open(kWide, m_encoding.c_str())),
      m_utf8(strcasecmp(m_encoding.c_str(), "UTF-8") == 0 ||
             strcasecmp(m_encoding.c_str(), "UTF8") == 0) {}

CTextStream::~CTextStream() {
    if (Cd(m_cd) != kNoCd)
        iconv_close(Cd(m_cd));
}

bool CTextStream::IsKnown() const {
    return Cd(m_cd) != kNoCd;
}

bool CTextStream::Fail(const std::string& what) {
    m_error = "line " + std::to_string(m_newlines + 1) + ": " + what;
    return false;
}

bool CTextStream::ReadMore(std::u16string& out) {
    if (!IsKnown()) {
        m_error = "unknown encoding " + m_encoding;
        return false;
    }
    if (Failed())
        return false;
    for (;;) {
        if (m_eof && m_in.empty())
            return false;
        if (!m_eof) {
            const size_t had = m_in.size();
            m_in.resize(had + kPieceBytes);
            ssize_t n;
            do {
                n = ::read(m_fd, m_in.data() + had, kPieceBytes);
            } while (n < 0 && errno == EINTR);
            if (n < 0) {
                m_in.resize(had);
                m_error = "cannot read the input: " + std::string(std::strerror(errno));
                return false;
            }
            m_in.resize(had + static_cast<size_t>(n));
            if (n == 0)
                m_eof = true;
        }
        if (m_in.empty())
            continue;
        const size_t before = out.size();
        // UTF-8 bytes below 0x80 are their characters: a leading run of them
        // is copied without iconv (never part of a longer sequence, so
        // nothing iconv holds is cut).
        size_t ascii = 0;
        if (m_utf8) {
            const auto* in = reinterpret_cast<const uint8_t*>(m_in.data());
            while (ascii < m_in.size() && in[ascii] < 0x80)
                ++ascii;
            out.resize(before + ascii);
            char16_t* dst = out.data() + before;
            for (size_t i = 0; i < ascii; ++i) {
                m_newlines += in[i] == '\n';
                dst[i] = in[i];
            }
        }
        size_t inLeft = m_in.size() - ascii;
        int err = 0;
        if (inLeft > 0) {
            m_wide.resize(inLeft * 4 + 16);
            char* inPtr = m_in.data() + ascii;
            char* outPtr = m_wide.data();
            size_t outLeft = m_wide.size();
            const size_t r = iconv(Cd(m_cd), &inPtr, &inLeft, &outPtr, &outLeft);
            err = r == static_cast<size_t>(-1) ? errno : 0;
            const size_t produced = m_wide.size() - outLeft;
            const size_t had = out.size();
            out.resize(had + produced / 2);
            char16_t* dst = out.data() + had;
            const auto* src = reinterpret_cast<const uint8_t*>(m_wide.data());
            for (size_t i = 0; i + 1 < produced; i += 2) {
                const auto c = static_cast<char16_t>(src[i] | (src[i + 1] << 8));
                m_newlines += c == u'\n';
                *dst++ = c;
            }
        }
        if (!m_started && out.size() > before) {
            m_started = true;
            if (out[before] == u'\xFEFF')
                out.erase(before, 1);
        }
        const size_t used = m_in.size() - inLeft;
        m_in.erase(m_in.begin(), m_in.begin() + static_cast<std::ptrdiff_t>(used));
        m_bytesBefore += used;
        // EINVAL: a sequence cut at the end of the piece; the next read
        // completes it unless the input ends here.
        if (err == EILSEQ || (err == EINVAL && m_eof))
            return Fail("the file is not valid " + m_encoding + " text (byte " +
                        std::to_string(m_bytesBefore + 1) + ")");
        if (out.size() > before)
            return true;
    }
}

}  // namespace tabellan
