/*
 * Takes a request target apart and, the other way round, escapes bytes for a URL. The constructor
 * does all the splitting and decoding once, and the lookups scan the decoded pairs in their order
 * of arrival. Splitting comes before decoding throughout, so an escaped separator stays part of
 * the text it stands in.
 */
#include "request_target.h"

#include <algorithm>

namespace tabellan::server {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string Decode(const std::string& text, bool plusIsBlank) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both digits must lie inside the text: "a%41" becomes "aA", while "a%4" is kept whole.
        if (c == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += (c == '+' && plusIsBlank) ? ' ' : c;
    }
    return out;
}

}  // namespace

CRequestTarget::CRequestTarget(const std::string& target) {
    const size_t question = target.find('?');
    // With no question mark, substr takes the whole target. An escaped "%3F" is decoded only now,
    // so it stays in the path.
    m_path = Decode(target.substr(0, question), false);
    if (question == std::string::npos)
        return;
    const std::string query = target.substr(question + 1);
    size_t start = 0;
    // An empty query or a trailing "&" gives one more pass with an empty pair, which is skipped;
    // start then passes the size and ends the loop.
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos)
            end = query.size();
        const std::string pair = query.substr(start, end - start);
        if (!pair.empty()) {
            // The first "=" splits: "a=b=c" gives the value "b=c", and a bare "a" gives an empty
            // value that Has still finds.
            const size_t equals = pair.find('=');
            m_params.emplace_back(Decode(pair.substr(0, equals), true),
                                  equals == std::string::npos
                                      ? std::string()
                                      : Decode(pair.substr(equals + 1), true));
        }
        start = end + 1;
    }
}

std::string CRequestTarget::Param(const std::string& key) const {
    for (const auto& [k, v] : m_params) {
        if (k == key)
            return v;
    }
    return {};
}

bool CRequestTarget::Has(const std::string& key) const {
    return std::any_of(m_params.begin(), m_params.end(),
                       [&key](const auto& param) { return param.first == key; });
}

size_t CRequestTarget::LongestParam() const {
    size_t longest = 0;
    // Lengths are counted after decoding, so "%41" counts as one byte.
    for (const auto& [k, v] : m_params)
        longest = std::max(longest, k.size() + v.size());
    return longest;
}

std::string CRequestTarget::Escape(const std::string& bytes, bool keepSlash) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that the shift below gives an index from 0 to 15: byte 0xE9 becomes "%E9".
    for (unsigned char c : bytes) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~' || (c == '/' && keepSlash)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace tabellan::server
