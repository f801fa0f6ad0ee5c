/*
 * Converts field values between their stored texts and typed SQLite values. ToSql parses the
 * stored text by field type and gives NULL where a number, date or time cannot be made out.
 * FromSql goes the other way and answers with an error instead, so a bad value stops the caller
 * rather than turning into an empty field. Dates pass through a day number and times through
 * seconds since midnight, both written as fixed-width text with PutDigits.
 */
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
    // integer counts only while isInteger is true; real is filled in either way.
    bool isInteger = false;
    int64_t integer = 0;
    double real = 0;
};

// Tries the integer form first, then the floating-point one, and both must use up the whole text.
// "12" is an integer; "12.50" stops the first attempt at the point and becomes 12.5;
// "99999999999999999999" overflows 64 bits and becomes the real 1e20. A leading plus sign or a
// space makes the text no number, as std::from_chars takes neither.
std::optional<CNumber> ReadNumber(std::u16string_view stored) {
    // The upper limit is the size of the buffer below.
    if (stored.empty() || stored.size() > 64)
        return std::nullopt;
    char ascii[64];
    for (size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] > 0x7F)
            return std::nullopt;
        ascii[i] = static_cast<char>(stored[i]);
    }
    const char* begin = ascii;
    const char* end = begin + stored.size();
    CNumber n;
    if (auto [p, ec] = std::from_chars(begin, end, n.integer); ec == std::errc() && p == end) {
        n.isInteger = true;
        n.real = static_cast<double>(n.integer);
        return n;
    }
    if (std::string_view(begin, stored.size()).find_first_not_of("0123456789.-+eE") !=
        std::string_view::npos)
        return std::nullopt;  // no "inf", "nan" or hexadecimal
    // A literal beyond the range of double, such as 1e999, comes back with an error code and so
    // counts as no number.
    if (auto [p, ec] = std::from_chars(begin, end, n.real);
        ec == std::errc() && p == end && std::isfinite(n.real))
        return n;
    return std::nullopt;
}

// The whole number a value holds, when it holds one within 64 bits.
std::optional<int64_t> Whole(const CNumber& n) {
    if (n.isInteger)
        return n.integer;
    // The bound lies just under 2^63 (about 9.223e18), so the cast below cannot overflow. "1e3"
    // gives 1000, while 12.5 and 1e19 give nothing.
    if (n.real == std::floor(n.real) && std::fabs(n.real) < 9.2e18)
        return static_cast<int64_t>(n.real);
    return std::nullopt;
}

// The fewest digits that read back as the same double, whatever the locale: 0.1 gives "0.1" and
// 5.0 gives "5". Where an exponent is shorter it is used, so 1000000.0 gives "1e+06".
std::string Shortest(double value) {
    char buf[64];
    const auto [p, ec] = std::to_chars(buf, buf + sizeof(buf), value);
    return ec == std::errc() ? std::string(buf, p) : std::string();
}

// Writes v (0 <= v < 10^digits) with leading zeros at p; returns the end.
char* PutDigits(char* p, int64_t v, int digits) {
    // Filled from the right: v = 7 with two digits puts '7' at p[1], then '0' at p[0].
    for (int k = digits - 1; k >= 0; --k, v /= 10)
        p[k] = static_cast<char>('0' + v % 10);
    return p + digits;
}

// YYYY-MM-DD, HH:MM:SS or HH:MM read as exactly that; nothing otherwise.
std::optional<int64_t> ReadIsoDate(std::string_view t) {
    int y = 0, m = 0, d = 0;
    // The length is tested first, so the fixed positions below exist.
    if (t.size() != 10 || t[4] != '-' || t[7] != '-')
        return std::nullopt;
    // Reads len characters at a fixed place and fails unless all of them belong to the number, so
    // "1x" is no month.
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
    // The parts start at 0, 3 and 6. "14:05" has only the first two, which leaves the seconds at 0
    // and gives (14 * 60 + 5) * 60 = 50700.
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
        // NULL gives an empty text.
        default:
            return {};
    }
}

}  // namespace

// The import relies on this to copy such values without going through FromSql.
bool CSqlValueMapper::IsPlainText(int type) {
    switch (type) {
        case kFieldNumber:
        case kFieldSequence:
        case kFieldCheckbox:
        case kFieldDate:
        case kFieldTime:
            return false;
        default:
            return true;
    }
}

bool CSqlValueMapper::IsWholeOrNoNumber(std::u16string_view stored) {
    const auto n = ReadNumber(stored);
    // A text that is no number passes, so a stray "abc" does not by itself turn a whole-number
    // column into REAL.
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
            // A fraction has no INTEGER form: 12.5 becomes NULL here rather than being rounded.
            if (type == kFieldSequence || integerColumn) {
                const auto whole = Whole(*n);
                return whole ? CSqlValue::Integer(*whole) : CSqlValue();
            }
            return CSqlValue::Real(n->real);
        }
        case kFieldCheckbox:
            return CSqlValue::Integer(CheckboxIsTrue(stored) ? 1 : 0);
        case kFieldDate: {
            const auto day = StoredDateDay(stored);
            if (!day)
                return {};
            const CCivilDate date = CivilFromDays1904(*day);
            // Only years of up to four digits fit the form; PutDigits would drop the leading digit
            // of 10000 and write "0000".
            if (date.year < 0 || date.year > 9999)
                return {};
            // Exactly the ten characters of the date, with no terminator; the length is passed on
            // explicitly.
            char buf[10];
            char* p = PutDigits(buf, date.year, 4);
            *p++ = '-';
            p = PutDigits(p, date.month, 2);
            *p++ = '-';
            PutDigits(p, date.day, 2);
            return CSqlValue::Text(std::string(buf, sizeof(buf)));
        }
        case kFieldTime: {
            // A stored time is normally a count of seconds. It is taken as one only when the
            // digits fill the whole text and the count lies within a day; otherwise
            // StoredTimeSeconds decides what the text shows.
            size_t used = 0;
            const int64_t v = ParseLeadingInt(stored, &used);
            int64_t seconds = -1;
            if (used > 0 && used == stored.size() && v >= 0 && v < kSecondsPerDay)
                seconds = v;
            else if (const auto shown = StoredTimeSeconds(stored))
                seconds = *shown;
            // Still -1 when neither reading succeeded.
            if (seconds < 0)
                return {};
            // For 50700 the parts are 50700 / 3600 = 14, 845 % 60 = 5 and 0, giving "14:05:00".
            char buf[8];
            char* p = PutDigits(buf, seconds / 3600, 2);
            *p++ = ':';
            p = PutDigits(p, seconds / 60 % 60, 2);
            *p++ = ':';
            PutDigits(p, seconds % 60, 2);
            return CSqlValue::Text(std::string(buf, sizeof(buf)));
        }
        default:
            return CSqlValue::Text(U16ToUtf8(stored));
    }
}

CStatus CSqlValueMapper::FromSql(int type, const CSqlValue& value, std::u16string& stored) {
    const auto notA = [](const char* what) {
        return CStatus(CStatus::ECode::kInvalidArgument, what);
    };
    // Cleared first, so the cases that return early for NULL leave an empty text.
    stored.clear();
    const bool isNull = value.kind == CSqlValue::kNull;
    switch (type) {
        case kFieldNumber:
        case kFieldSequence:
            if (isNull)
                return CStatus::Ok();
            if (value.kind == CSqlValue::kText) {
                // The text is kept as written, so "12.50" does not lose its zero. A refused text
                // is left in `stored` too, so callers may use that only after Ok.
                Utf8ToU16Into(value.text, stored);
                if (!CValueReader::IsNumberText(stored, type == kFieldSequence))
                    return notA(type == kFieldSequence ? "not a whole number" : "not a number");
                return CStatus::Ok();
            }
            if (type == kFieldSequence && value.kind == CSqlValue::kReal &&
                value.real != std::floor(value.real))
                return notA("not a whole number");
            Utf8ToU16Into(type == kFieldSequence && value.kind == CSqlValue::kReal
                              ? std::to_string(static_cast<int64_t>(value.real))
                              : AsText(value),
                          stored);
            return CStatus::Ok();
        case kFieldCheckbox:
            // A check box has no empty state here: NULL is stored as false.
            if (isNull) {
                stored = u"false";
                return CStatus::Ok();
            }
            if (value.kind == CSqlValue::kText) {
                bool on = false;
                if (!CValueReader::ReadBool(Utf8ToU16(value.text), on))
                    return notA("not a check box value (1/0, true/false, yes/no)");
                stored = on ? u"true" : u"false";
                return CStatus::Ok();
            }
            // Any number other than zero counts as checked.
            stored = (value.kind == CSqlValue::kInteger ? value.integer != 0 : value.real != 0)
                         ? u"true"
                         : u"false";
            return CStatus::Ok();
        case kFieldDate: {
            if (isNull)
                return CStatus::Ok();
            const std::string text = AsText(value);
            // The exact ISO form, which ToSql writes, is tried first; other ways of typing a date
            // are left to CValueReader.
            std::optional<int64_t> day = ReadIsoDate(text);
            if (!day) {
                int64_t typed = 0;
                const auto r = CValueReader::ReadDate(Utf8ToU16(text), typed);
                // Only a text can be a date: an integer such as 20240131 is refused even if its
                // digits could be read as one.
                if (r == CValueReader::EResult::kInvalid || value.kind != CSqlValue::kText)
                    return notA("not a date (YYYY-MM-DD)");
                // A text the reader finds empty is stored as an empty field, like NULL.
                if (r == CValueReader::EResult::kEmpty)
                    return CStatus::Ok();
                day = typed;
            }
            stored = FormatInt(*day);
            return CStatus::Ok();
        }
        case kFieldTime: {
            if (isNull)
                return CStatus::Ok();
            const std::string text = AsText(value);
            // The same scheme as for dates: ISO first, then a typed time, and numbers refused.
            std::optional<int64_t> seconds = ReadIsoTime(text);
            if (!seconds) {
                int typed = 0;
                const auto r = CValueReader::ReadTime(Utf8ToU16(text), typed);
                if (r == CValueReader::EResult::kInvalid || value.kind != CSqlValue::kText)
                    return notA("not a time (HH:MM:SS)");
                if (r == CValueReader::EResult::kEmpty)
                    return CStatus::Ok();
                seconds = typed;
            }
            // Stored as seconds since midnight, so "14:05" becomes "50700".
            stored = FormatInt(*seconds);
            return CStatus::Ok();
        }
        default:
            // Numbers become their text here, and NULL an empty one.
            if (value.kind == CSqlValue::kText)
                Utf8ToU16Into(value.text, stored);
            else
                Utf8ToU16Into(AsText(value), stored);
            return CStatus::Ok();
    }
}

}  // namespace tabellan::cli
