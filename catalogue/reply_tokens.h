#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tabellan {

class CCodePage;

// Reads a catalogue reply token by token with one cursor: a token runs from
// the cursor to the next separator (or to the end of the data) and the
// cursor moves past the separator. A separator at the cursor gives an empty
// token; at the end of the data every further token is empty. Tokens are
// decoded from the code page to UTF-8.
//
// The reply must outlive the reader.
class CReplyTokens {
public:
    static constexpr std::string_view kHeaderSeparator = ":";
    static constexpr std::string_view kFieldSeparator = "^!";

    CReplyTokens(std::string_view reply, const CCodePage& codePage);

    std::string Next(std::string_view separator);
    // The leading decimal digits of the next token (an optional sign, then
    // digits); 0 when it has none. Values beyond the int range are clamped.
    long long NextNumber(std::string_view separator);

    bool AtEnd() const { return m_cursor >= m_reply.size(); }
    // The byte at the cursor, or -1 at the end.
    int Peek() const { return AtEnd() ? -1 : static_cast<unsigned char>(m_reply[m_cursor]); }

private:
    std::string_view NextRaw(std::string_view separator);

    std::string_view m_reply;
    const CCodePage& m_codePage;
    size_t m_cursor = 0;
};

// The leading decimal number of a text: an optional sign, digits, and for
// ReadDecimal a fraction; 0 when there are no digits.
long long ReadLeadingInteger(std::string_view text);
double ReadLeadingDecimal(std::string_view text);

}  // namespace tabellan
