/*
 * Turns the bytes of a descriptor into UTF-8 and stops at the first fault. Each round of ReadMore
 * reads a piece behind the bytes left in m_in, converts as many as it can, through ValidUtf8Prefix
 * or iconv, and keeps the rest for the next round. Newline and byte counts run along so that an
 * error can name its place. Once m_status holds an error, later calls return false without
 * reading.
 */
#include "text_stream.h"

#include <errno.h>
#include <iconv.h>
#include <strings.h>
#include <unistd.h>

#include <cstring>

#include "utf.h"

namespace tabellan {

namespace {

constexpr const char* kUtf8 = "UTF-8";

iconv_t Cd(void* cd) {
    return static_cast<iconv_t>(cd);
}

// iconv_open reports failure with this value, not with null.
const iconv_t kNoCd = reinterpret_cast<iconv_t>(-1);

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

size_t CTextStream::ValidUtf8Prefix(std::string_view bytes, bool& cut) {
    cut = false;
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    size_t i = 0;
    while (i < size) {
        // The run has to reach the next non-ASCII byte or the end: a lead below 0x80 falls to the
        // last branch and is refused.
        i += AsciiRun(bytes.data(), i, size);
        if (i == size)
            break;
        const unsigned char lead = s[i];
        size_t length = 0;
        // The range the second byte must lie in: it excludes overlong forms,
        // surrogates and code points past U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            // 80 to C1 and F5 to FF start no sequence; `cut` stays false, as more input would not
            // help.
            return i;
        }
        for (size_t k = 1; k < length; ++k) {
            // The bytes so far fit: E2 82 at the end counts as cut, while E0 80 is refused at its
            // second byte.
            if (i + k == size) {
                cut = true;
                return i;
            }
            const unsigned char b = s[i + k];
            if (k == 1 ? (b < low || b > high) : !IsContinuation(b))
                return i;
        }
        i += length;
    }
    return size;
}

// iconv is opened for UTF-8 too, although ReadMore then converts nothing, because IsKnown looks
// only at m_cd. m_encoding must stay declared before m_cd, which is opened from it.
CTextStream::CTextStream(int fd, std::string encoding)
    : m_fd(fd),
      m_encoding(std::move(encoding)),
      m_cd(iconv_open(kUtf8, m_encoding.c_str())),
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
    m_status = {CStatus::ECode::kInvalidArgument,
                "line " + std::to_string(m_newlines + 1) + ": " + what};
    return false;
}

bool CTextStream::ReadMore(std::string& out) {
    if (!IsKnown()) {
        m_status = {CStatus::ECode::kInvalidArgument, "unknown encoding " + m_encoding};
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
                m_status = {CStatus::ECode::kIoError,
                            "cannot read the input: " + std::string(std::strerror(errno))};
                return false;
            }
            m_in.resize(had + static_cast<size_t>(n));
            if (n == 0)
                m_eof = true;
        }
        if (m_in.empty())
            continue;
        const size_t before = out.size();
        size_t used = 0;
        // EILSEQ: malformed input; EINVAL: a sequence cut at the end of the
        // piece, which the next read completes unless the input ends here.
        int err = 0;
        if (m_utf8) {
            bool cut = false;
            used = ValidUtf8Prefix(std::string_view(m_in.data(), m_in.size()), cut);
            if (used < m_in.size())
                err = cut ? EINVAL : EILSEQ;
            out.append(m_in.data(), used);
        } else {
            size_t inLeft = m_in.size();
            // Four bytes of UTF-8 for each byte in is room for every
            // encoding in practice; when iconv runs out of room (E2BIG) the
            // rest waits for the next call.
            out.resize(before + inLeft * 4 + 16);
            char* inPtr = m_in.data();
            char* outPtr = out.data() + before;
            size_t outLeft = out.size() - before;
            const size_t r = iconv(Cd(m_cd), &inPtr, &inLeft, &outPtr, &outLeft);
            err = r == static_cast<size_t>(-1) ? errno : 0;
            out.resize(out.size() - outLeft);
            used = m_in.size() - inLeft;
        }
        // Counted in the output, where a line feed is one byte whatever the input encoding.
        for (const char *p = out.data() + before, *end = out.data() + out.size();
             (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p))));
             ++p)
            ++m_newlines;
        if (!m_started && out.size() > before) {
            m_started = true;
            if (out.compare(before, 3, "\xEF\xBB\xBF") == 0)
                out.erase(before, 3);
        }
        m_in.erase(m_in.begin(), m_in.begin() + static_cast<std::ptrdiff_t>(used));
        m_bytesBefore += used;
        // m_bytesBefore already includes the good bytes: after 10 of them the fault is at byte 11.
        // A cut sequence is a fault only once no more input can come.
        if (err == EILSEQ || (err == EINVAL && m_eof))
            return Fail("the file is not valid " + m_encoding + " text (byte " +
                        std::to_string(m_bytesBefore + 1) + ")");
        // A piece may yield nothing, such as a lone byte order mark or the start of a sequence;
        // the loop then goes on, so true means that text was added.
        if (out.size() > before)
            return true;
    }
}

}  // namespace tabellan
