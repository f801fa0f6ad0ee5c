/*
 * Cuts a reply into tokens at separators that the caller names for each call, and reads numbers
 * from the start of a text. Next and NextNumber both take their token from NextRaw, which alone
 * moves the cursor, so the calls must follow the order of the fields in the reply.
 */
#include "reply_tokens.h"

#include <charconv>
#include <limits>

#include "code_page.h"
#include "utf.h"

namespace tabellan {

CReplyTokens::CReplyTokens(std::string_view reply, const CCodePage& codePage)
    : m_reply(reply), m_codePage(codePage) {}

// From "12:ab^!cd", ":" gives "12", then "^!" gives "ab" and again "cd". A missing separator
// yields the whole rest. The view points into the reply.
std::string_view CReplyTokens::NextRaw(std::string_view separator) {
    if (AtEnd())
        return {};
    const size_t end = m_reply.find(separator, m_cursor);
    std::string_view token;
    if (end == std::string_view::npos) {
        token = m_reply.substr(m_cursor);
        m_cursor = m_reply.size();
    } else {
        token = m_reply.substr(m_cursor, end - m_cursor);
        m_cursor = end + separator.size();
    }
    return token;
}

std::string CReplyTokens::Next(std::string_view separator) {
    return U16ToUtf8(m_codePage.Decode(NextRaw(separator)));
}

long long CReplyTokens::NextNumber(std::string_view separator) {
    return ReadLeadingInteger(NextRaw(separator));
}

long long ReadLeadingInteger(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    constexpr long long kLimit = std::numeric_limits<int>::max();
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping at each digit keeps the next multiplication far inside long long, however many
        // digits follow. The lowest result is therefore -2147483647.
        if (value > kLimit)
            value = kLimit;
    }
    return negative ? -value : value;
}

double ReadLeadingDecimal(std::string_view text) {
    // from_chars reads the point whatever the process's locale.
    std::string digits;
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        digits += text[i++];
    bool point = false;
    // Stops at a second point, at any other character or at 64 characters: "12.5 KB" leaves
    // "12.5".
    for (; i < text.size() && digits.size() < 64; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (c == '.' && !point) {
            point = true;
            digits += c;
        } else {
            break;
        }
    }
    // from_chars accepts a leading minus but no plus.
    if (!digits.empty() && digits[0] == '+')
        digits.erase(0, 1);
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return result.ec == std::errc() ? value : 0.0;
}

}  // namespace tabellan
