#include "sql_value.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "calendar.h"
#include "field_options.h"
#include "number_text.h"
#include "utf.h"
#include "value_reader.h"
#include "value_text.h"

namespace tabellan::cli {

namespace {

// A stored number: an integer literal within 64 bits, or any decimal
// floating-point literal with a finite value.
struct CNumber {
    bool isInteger = false;
    int64_t integer = 0;
    double real = 0;
};

std::optional<CNumber> ReadNumber(std::u16string_view stored) {
    if (stored.empty() || stored.size() > 64)
        return std::nullopt;
    std::string ascii;
    for (char16_t c : stored) {
        if (c > 0x7F)
            return std::nullopt;
        ascii += static_cast<char>(c);
    }
    const char* begin = ascii.data();
    const char* end = begin + ascii.size();
    CNumber n;
    if (auto [p, ec] = std::from_chars(begin, end, n.integer); ec == std::errc() && p == end) {
        n.isInteger = true;
        n.real = static_cast<double>(n.integer);
        return n;
    }
    if (ascii.find_first_not_of("0123456789.-+eE") != std::string::npos)
        return std::nullopt;  // no "inf", "nan" or hexadecimal
    if (auto [p, ec] = std::from_chars(begin, end, n.real);
        ec == std::errc() && p == end && std::isfinite(n.real))
        return n;
    return std::nullopt;
}

// The whole number a value holds, when it holds one within 64 bits.
std::optional<int64_t> Whole(const CNumber& n) {
    if (n.isInteger)
        return n.integer;
    if (n.real == std::floor(n.real) && std::fabs(n.real) < 9.2e18)
        return static_cast<int64_t>(n.real);
    return std::nullopt;
}

std::string Shortest(double value) {
    char buf[64];
    const auto [p, ec] = std::to_chars(buf, buf + sizeof(buf), value);
    return ec == std::errc() ? std::string(buf, p) : std::string();
}

std::string TwoDigits(int64_t v) {
    return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
}

CSqlValue Text(std::string text) {
    CSqlValue v;
    v.kind = CSqlValue::kText;
    v.text = std::move(text);
    return v;
}

CSqlValue Integer(int64_t i) {
    CSqlValue v;
    v.kind = CSqlValue::kInteger;
    v.integer = i;
    return v;
}

// YYYY-MM-DD, HH:MM:SS or HH:MM read as exactly that; nothing otherwise.
std::optional<int64_t> ReadIsoDate(std::string_view t) {
    int y = 0, m = 0, d = 0;
    if (t.size() != 10 || t[4] != '-' || t[7] != '-')
        return std::nullopt;
    auto num = [&](size_t at, size_t len, int& out) {
        const auto [p, ec] = std::from_chars(t.data() + at, t.data() + at + len, out);
        return ec == std::errc() && p == t.data() + at + len;
    };
    if (!num(0, 4, y) || !num(5, 2, m) || !num(8, 2, d) || !IsValidCivilDate(y, m, d))
        return std::nullopt;
    return DaysFromCivil1904(y, m, d);
}

std::optional<int64_t> ReadIsoTime(std::string_view t) {
    if ((t.size() != 5 && t.size() != 8) || t[2] != ':' || (t.size() == 8 && t[5] != ':'))
        return std::nullopt;
    int parts[3] = {};
    for (size_t i = 0; i * 3 < t.size(); ++i) {
        const char* at = t.data() + i * 3;
        const auto [p, ec] = std::from_chars(at, at + 2, parts[i]);
        if (ec != std::errc() || p != at + 2)
            return std::nullopt;
    }
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
        return std::nullopt;
    return (parts[0] * 60 + parts[1]) * 60 + parts[2];
}

// The text of any value (for text fields and for typed text read back).
std::string AsText(const CSqlValue& value) {
    switch (value.kind) {
        case CSqlValue::kInteger:
            return std::to_string(value.integer);
        case CSqlValue::kReal:
            return Shortest(value.real);
        case CSqlValue::kText:
            return value.text;
        default:
            return {};
    }
}

}  // namespace

bool CSqlValueMapper::IsWholeOrNoNumber(std::u16string_view stored) {
    const auto n = ReadNumber(stored);
    return !n || Whole(*n).has_value();
}

const char* CSqlValueMapper::ColumnType(int type, bool wholeNumbers) {
    switch (type) {
        case kFieldNumber:
            return wholeNumbers ? "INTEGER" : "REAL";
        case kFieldSequence:
        case kFieldCheckbox:
            return "INTEGER";
        default:
            return "TEXT";
    }
}

CSqlValue CSqlValueMapper::ToSql(int type, bool integerColumn, std::u16string_view stored) {
    switch (type) {
        case kFieldNumber:
        case kFieldSequence: {
            const auto n = ReadNumber(stored);
            if (!n)
                return {};
            if (type == kFieldSequence || integerColumn) {
                const auto whole = Whole(*n);
                return whole ? Integer(*whole) : CSqlValue();
            }
            CSqlValue v;
            v.kind = CSqlValue::kReal;
            v.real = n->real;
            return v;
        }
        case kFieldCheckbox:
            return Integer(CheckboxIsTrue(stored) ? 1 : 0);
        case kFieldDate: {
            const auto day = StoredDateDay(stored);
            if (!day)
                return {};
            const CCivilDate date = CivilFromDays1904(*day);
            if (date.year < 0 || date.year > 9999)
                return {};
            char buf[16];
            std::snprintf(buf, sizeof(buf), "%04d-%02d-%02d", static_cast<int>(date.year),
                          date.month, date.day);
            return Text(buf);
        }
        case kFieldTime: {
            size_t used = 0;
            const int64_t v = ParseLeadingInt(stored, &used);
            int64_t seconds = -1;
            if (used > 0 && used == stored.size() && v >= 0 && v < kSecondsPerDay)
                seconds = v;
            else if (const auto shown = StoredTimeSeconds(stored))
                seconds = *shown;
            if (seconds < 0)
                return {};
            return Text(TwoDigits(seconds / 3600) + ':' + TwoDigits(seconds / 60 % 60) + ':' +
                        TwoDigits(seconds % 60));
        }
        default:
            return Text(U16ToUtf8(stored));
    }
}

bool CSqlValueMapper::FromSql(int type, const CSqlValue& value, std::u16string& stored,
                              std::string& why) {
    stored.clear();
    const bool isNull = value.kind == CSqlValue::kNull;
    switch (type) {
        case kFieldNumber:
        case kFieldSequence:
            if (isNull)
                return true;
            if (value.kind == CSqlValue::kText) {
                stored = Utf8ToU16(value.text);
                if (!CValueReader::IsNumberText(stored, type == kFieldSequence)) {
                    why = type == kFieldSequence ? "not a whole number" : "not a number";
                    return false;
                }
                return true;
            }
            if (type == kFieldSequence && value.kind == CSqlValue::kReal &&
                value.real != std::floor(value.real)) {
                why = "not a whole number";
                return false;
            }
            stored = Utf8ToU16(type == kFieldSequence && value.kind == CSqlValue::kReal
                                   ? std::to_string(static_cast<int64_t>(value.real))
                                   : AsText(value));
            return true;
        case kFieldCheckbox:
            if (isNull) {
                stored = u"false";
                return true;
            }
            if (value.kind == CSqlValue::kText) {
                bool on = false;
                if (!CValueReader::ReadBool(Utf8ToU16(value.text), on)) {
                    why = "not a check box value (1/0, true/false, yes/no)";
                    return false;
                }
                stored = on ? u"true" : u"false";
                return true;
            }
            stored = (value.kind == CSqlValue::kInteger ? value.integer != 0 : value.real != 0)
                         ? u"true"
                         : u"false";
            return true;
        case kFieldDate: {
            if (isNull)
                return true;
            const std::string text = AsText(value);
            std::optional<int64_t> day = ReadIsoDate(text);
            if (!day) {
                int64_t typed = 0;
                const auto r = CValueReader::ReadDate(Utf8ToU16(text), typed);
                if (r == CValueReader::EResult::kInvalid || value.kind != CSqlValue::kText) {
                    why = "not a date (YYYY-MM-DD)";
                    return false;
                }
                if (r == CValueReader::EResult::kEmpty)
                    return true;
                day = typed;
            }
            stored = FormatInt(*day);
            return true;
        }
        case kFieldTime: {
            if (isNull)
                return true;
            const std::string text = AsText(value);
            std::optional<int64_t> seconds = ReadIsoTime(text);
            if (!seconds) {
                int typed = 0;
                const auto r = CValueReader::ReadTime(Utf8ToU16(text), typed);
                if (r == CValueReader::EResult::kInvalid || value.kind != CSqlValue::kText) {
                    why = "not a time (HH:MM:SS)";
                    return false;
                }
                if (r == CValueReader::EResult::kEmpty)
                    return true;
                seconds = typed;
            }
            stored = FormatInt(*seconds);
            return true;
        }
        case kFieldPhone:
            stored = Utf8ToU16(AsText(value));
            return true;
        default:
            stored = Utf8ToU16(AsText(value));
            return true;
    }
}

}  // namespace tabellan::cli
