/*
 * Reads the number at the start of a text and ignores what follows, in the way of strtol and
 * strtod but independent of the locale, and writes integers back as text. The public overloads for
 * UTF-16 and byte strings pass into shared templates, ParseInt and ParseDouble, which try a quick
 * path for short plain numbers before a general one. Bad input raises no error: text without a
 * number gives 0, and integers out of range stop at the nearest limit. A caller who must tell "0"
 * from no number has to use the consumed count of ParseLeadingInt.
 */
#include "number_text.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace tabellan {

namespace {

// The six blanks of the C locale only; a no-break space is not skipped and ends the parse with 0.
template <typename Char>
bool IsBlank(Char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The consumed count includes leading blanks and the sign, but is 0 when no digit follows them. "
// -42x" returns -42 and consumes 4.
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
    // Up to 18 digits cannot overflow: no check per digit.
    {
        size_t j = i;
        uint64_t plain = 0;
        while (j < s.size() && j - i < 18 && s[j] >= '0' && s[j] <= '9')
            plain = plain * 10 + static_cast<uint64_t>(s[j++] - '0');
        // A run that filled all 18 places may go on, so it is left to the loop below, which starts
        // again from the unchanged i.
        if (j - i < 18 && (j == s.size() || s[j] < '0' || s[j] > '9')) {
            if (consumed)
                *consumed = j == digitsStart ? 0 : j;
            const auto v = static_cast<int64_t>(plain);
            return negative ? -v : v;
        }
    }
    // Accumulate as a negative number so that INT64_MIN is reachable.
    int64_t value = 0;
    bool saturated = false;
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        const int digit = s[i] - '0';
        if (!saturated) {
            // Division truncates toward zero, so this is the exact bound for value * 10 - digit >=
            // kMin. At value -922337203685477580 a further 8 is accepted and gives kMin, while a 9
            // has the bound -922337203685477579 and saturates.
            if (value < (kMin + digit) / 10)
                saturated = true;
            else
                value = value * 10 - digit;
        }
        // Digits are still passed over after saturation, so the consumed count covers the whole
        // run.
        ++i;
    }
    if (consumed)
        *consumed = i == digitsStart ? 0 : i;
    if (i == digitsStart)
        return 0;
    if (saturated)
        return negative ? kMin : std::numeric_limits<int64_t>::max();
    // 9223372036854775808 without a minus sign reaches kMin without saturating, and negating kMin
    // would overflow, so it gets the maximum here.
    if (!negative)
        return value == kMin ? std::numeric_limits<int64_t>::max() : -value;
    return value;
}

// A bare cast would wrap: 3000000000 would turn into -1294967296 instead of stopping at
// 2147483647.
int32_t Clamp32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

template <typename Char>
double ParseDouble(std::basic_string_view<Char> s) {
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    bool negative = false;
    // The sign is taken off here because from_chars does not accept a leading "+". It is applied
    // at the end, so "-0" gives negative zero.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Plain decimals of at most 15 digits (the common case) without the
    // general parser: the digits read as an integer and the power of ten are
    // exact doubles, so one division rounds as the parser does.
    {
        static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        uint64_t mantissa = 0;
        int digits = 0;
        int fraction = -1;  // digits after the point; -1 before one
        size_t j = i;
        for (; j < s.size(); ++j) {
            const Char c = s[j];
            if (c >= '0' && c <= '9') {
                mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
                ++digits;
                // Counts digits only once a point was seen. "12.50" ends with mantissa 1250 and
                // fraction 2, giving 1250 / 100 = 12.5.
                fraction += fraction >= 0 ? 1 : 0;
            } else if (c == '.' && fraction < 0) {
                fraction = 0;
            } else {
                break;
            }
        }
        // An exponent or a second point goes to the general parser. The mantissa may wrap on a
        // long run, but more than 15 digits are rejected below before it is used, and that limit
        // also keeps fraction within kPow10.
        const bool ends = j == s.size() || (s[j] != '.' && s[j] != 'e' && s[j] != 'E');
        if (ends && digits > 0 && digits <= 15) {
            const double v = static_cast<double>(mantissa) / kPow10[fraction > 0 ? fraction : 0];
            return negative ? -v : v;
        }
    }
    // Copy the longest run that can belong to a number into a byte buffer.
    char buf[128] = {};
    size_t n = 0;
    while (i < s.size() && n < sizeof(buf) - 1) {
        const Char c = s[i];
        // A sign belongs to the number only right after the exponent letter, so "1-2" stops after
        // the 1. Other letters are never copied, so "inf" and "nan" give 0.
        if ((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' ||
            ((c == '+' || c == '-') && n > 0 && (buf[n - 1] == 'e' || buf[n - 1] == 'E'))) {
            buf[n++] = static_cast<char>(c);
            ++i;
        } else {
            break;
        }
    }
    double value = 0;
    // Reads the longest valid prefix of the buffer: "1.2.3" gives 1.2, and "1e" without exponent
    // digits gives 1.
    const auto result = std::from_chars(buf, buf + n, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone: choose the limit strtod gives.
        bool tiny = false;
        // The sign of the exponent tells which end of the range was passed: 1e-400 becomes 0 and
        // 1e400 infinity.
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

double ParseLeadingDouble(std::u16string_view text) {
    return ParseDouble(text);
}

double ParseLeadingDouble(std::string_view text) {
    return ParseDouble(text);
}

std::u16string FormatInt(int64_t value) {
    const std::string s = FormatIntBytes(value);
    return std::u16string(s.begin(), s.end());
}

std::string FormatIntBytes(int64_t value) {
    // The longest value, that of INT64_MIN, takes 20 characters, so to_chars cannot run out of
    // room. It writes no terminator, hence the end pointer sets the length.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof(buf), value);
    return std::string(buf, r.ptr);
}

std::string Counted(int64_t n, std::string_view one, std::string_view many) {
    // Only exactly 1 takes the singular; 0 and negative counts take `many`.
    return std::to_string(n) + ' ' + std::string(n == 1 ? one : many);
}

}  // namespace tabellan
