#include "number_text.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace tabellan {

namespace {

template <typename Char>
bool IsBlank(Char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

template <typename Char>
int64_t ParseInt(std::basic_string_view<Char> s, size_t* consumed) {
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const size_t digitsStart = i;
    // Accumulate as a negative number so that INT64_MIN is reachable.
    int64_t value = 0;
    bool saturated = false;
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        const int digit = s[i] - '0';
        if (!saturated) {
            if (value < (kMin + digit) / 10)
                saturated = true;
            else
                value = value * 10 - digit;
        }
        ++i;
    }
    if (consumed)
        *consumed = i == digitsStart ? 0 : i;
    if (i == digitsStart)
        return 0;
    if (saturated)
        return negative ? kMin : std::numeric_limits<int64_t>::max();
    if (!negative)
        return value == kMin ? std::numeric_limits<int64_t>::max() : -value;
    return value;
}

int32_t Clamp32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace

int64_t ParseLeadingInt(std::u16string_view text, size_t* consumed) {
    return ParseInt(text, consumed);
}

int64_t ParseLeadingInt(std::string_view text, size_t* consumed) {
    return ParseInt(text, consumed);
}

int32_t ParseLeadingInt32(std::u16string_view text) {
    return Clamp32(ParseInt(text, nullptr));
}

int32_t ParseLeadingInt32(std::string_view text) {
    return Clamp32(ParseInt(text, nullptr));
}

double ParseLeadingDouble(std::u16string_view s) {
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    // Copy the longest run that can belong to a number into a byte buffer.
    char buf[128] = {};
    size_t n = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    while (i < s.size() && n < sizeof(buf) - 1) {
        const char16_t c = s[i];
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' ||
            ((c == u'+' || c == u'-') && n > 0 && (buf[n - 1] == 'e' || buf[n - 1] == 'E'))) {
            buf[n++] = static_cast<char>(c);
            ++i;
        } else {
            break;
        }
    }
    double value = 0;
    const auto result = std::from_chars(buf, buf + n, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone: choose the limit strtod gives.
        bool tiny = false;
        for (size_t k = 0; k < n; ++k) {
            if (buf[k] == 'e' || buf[k] == 'E') {
                tiny = k + 1 < n && buf[k + 1] == '-';
                break;
            }
        }
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

std::u16string FormatInt(int64_t value) {
    const std::string s = FormatIntBytes(value);
    return std::u16string(s.begin(), s.end());
}

std::string FormatIntBytes(int64_t value) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof(buf), value);
    return std::string(buf, r.ptr);
}

}  // namespace tabellan
