/*
 * Turns stored values into the text a user sees and reads typed or shown text back into numbers.
 * Display goes through ToDisplayText, which picks a rule by field type and writes dates and times
 * with AppendDate and AppendTime. The date and time readers walk one index over the text with the
 * small helpers below, and each date read from its parts ends in MakeDate, which refuses
 * impossible days. StoredDateDay and the stored-time helpers interpret stored text for both the
 * display path and direct callers, so a change there alters both.
 */
#include "value_text.h"

#include <charconv>
#include <cstdio>

#include "calendar.h"
#include "field_options.h"
#include "number_text.h"
#include "text_rules.h"

namespace tabellan {

namespace {

// Views of literals, so each name's length is known without counting.
constexpr std::u16string_view kMonthNames[12] = {
    u"January", u"February", u"March",     u"April",   u"May",      u"June",
    u"July",    u"August",   u"September", u"October", u"November", u"December",
};

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Moves only the index and may leave it at the end of the text, so callers check the bound before
// they look at s[i].
void SkipBlanks(std::u16string_view s, size_t& i) {
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
}

// Reads an unsigned decimal number; false when there is no digit.
bool ReadNumber(std::u16string_view s, size_t& i, int64_t& value) {
    size_t used = 0;
    if (i >= s.size() || !IsDigit(s[i]))
        return false;
    // `used` tells how many characters the number took, so i ends on the character after it. On
    // failure neither i nor value has been touched.
    value = ParseLeadingInt(s.substr(i), &used);
    i += used;
    return true;
}

// Reads an optionally signed decimal number.
bool ReadSignedNumber(std::u16string_view s, size_t& i, int64_t& value) {
    // j only looks past the sign to make sure a digit follows; the parse starts at i again so that
    // the sign counts in the value. A lone "-" leaves i where it was.
    size_t j = i;
    if (j < s.size() && (s[j] == u'-' || s[j] == u'+'))
        ++j;
    if (j >= s.size() || !IsDigit(s[j]))
        return false;
    size_t used = 0;
    value = ParseLeadingInt(s.substr(i), &used);
    i += used;
    return true;
}

std::optional<int64_t> MakeDate(int64_t year, int64_t month, int64_t day) {
    // The range check has to come before the casts to int: a typed month of 4294967297 would
    // otherwise narrow to 1 and pass as January.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    if (!IsValidCivilDate(year, static_cast<int>(month), static_cast<int>(day)))
        return std::nullopt;
    return DaysFromCivil1904(year, static_cast<int>(month), static_cast<int>(day));
}

int64_t FloorMod(int64_t a, int64_t b) {
    // The remainder takes the sign of a, so a negative one is moved up by b, which must be
    // positive: -60 with 86400 gives -60, then 86340, which is 23:59.
    const int64_t r = a % b;
    return r < 0 ? r + b : r;
}

}  // namespace

const char16_t* MonthName(int month) {
    // data() can stand as a terminated string because the views cover whole literals. A month
    // outside 1 to 12 gives an empty text.
    return month >= 1 && month <= 12 ? kMonthNames[month - 1].data() : u"";
}

bool CheckboxIsTrue(std::u16string_view stored) {
    // The whole text has to match one of these words; anything else, the empty text included,
    // counts as false.
    for (std::u16string_view word : {u"TRUE", u"1", u"YES", u"JA"}) {
        if (EqualsIgnoreCase(stored, word))
            return true;
    }
    return false;
}

namespace {

// v must be 0 to 99: 7 gives "07", but 100 would put a character that is no digit in the first
// place.
void AppendTwoDigits(std::u16string& out, int v) {
    out += static_cast<char16_t>(u'0' + v / 10);
    out += static_cast<char16_t>(u'0' + v % 10);
}

void AppendInt(std::u16string& out, int64_t v) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
    // of room. to_chars writes no terminator, hence the loop up to r.ptr.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof(buf), v);
    for (const char* p = buf; p != r.ptr; ++p)
        out += static_cast<char16_t>(*p);
}

}  // namespace

void AppendDate(std::u16string& out, int64_t days, bool longDate) {
    // Day 0 comes out as 01/01/1904, or January 01, 1904 in the long form. The text is appended,
    // so a caller that wants the date alone clears `out` first.
    const CCivilDate d = CivilFromDays1904(days);
    if (longDate) {
        out += MonthName(d.month);
        out += u' ';
        AppendTwoDigits(out, d.day);
        out += u", ";
    } else {
        AppendTwoDigits(out, d.month);
        out += u'/';
        AppendTwoDigits(out, d.day);
        out += u'/';
    }
    AppendInt(out, d.year);
}

void AppendTime(std::u16string& out, int64_t seconds) {
    // Reducing to one day first keeps the hour within 0 to 23, which the 12-hour steps below rely
    // on.
    const int64_t s = FloorMod(seconds, kSecondsPerDay);
    int hour = static_cast<int>(s / 3600);
    const int minute = static_cast<int>((s / 60) % 60);
    // am or pm is settled before the hour is folded, because afterwards midnight and noon both
    // read 12: 0 gives 12:00 am, 43200 gives 12:00 pm and 46800 gives 01:00 pm.
    const char16_t* half = hour >= 12 ? u" pm" : u" am";
    if (hour == 0)
        hour = 12;
    else if (hour > 12)
        hour -= 12;
    AppendTwoDigits(out, hour);
    out += u':';
    AppendTwoDigits(out, minute);
    out += half;
}

std::u16string FormatDate(int64_t days, bool longDate) {
    std::u16string out;
    out.reserve(24);
    AppendDate(out, days, longDate);
    return out;
}

std::u16string FormatTime(int64_t seconds) {
    std::u16string out;
    // "09:05 pm" and every other result has exactly 8 characters.
    out.reserve(8);
    AppendTime(out, seconds);
    return out;
}

namespace {

// The time value a stored Time text holds, or nothing when it shows "No Time".
std::optional<int64_t> StoredTimeValue(std::u16string_view stored) {
    // Blanks are trimmed at both ends, no-break space included, so that the comparison with "0"
    // below sees the bare text.
    size_t b = 0, e = stored.size();
    auto blank = [](char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' ||
               c == 0xA0;
    };
    while (b < e && blank(stored[b]))
        ++b;
    while (e > b && blank(stored[e - 1]))
        --e;
    const std::u16string_view t = stored.substr(b, e - b);
    if (t.empty())
        return std::nullopt;
    const int64_t v = ParseLeadingInt(t);
    // A zero result may also come from text without a number, so only the exact text "0" counts as
    // midnight; "00" shows "No Time".
    if (v == 0 && t != u"0")
        return std::nullopt;
    return v;
}

// The phone rule's stripping: blanks removed, and with no letter left, the
// digits alone. Returns their count (at most 10 kept), or 0 when a letter
// remains or there are more than 10 digits.
size_t PhoneDigits(std::u16string_view text, char16_t (&digits)[10]) {
    size_t count = 0;
    for (char16_t c : text) {
        if (c == u' ')
            continue;
        if (IsLetterChar(c))
            return 0;
        // Brackets, dashes and other signs are passed over, so "(555) 123-4567" yields 5551234567.
        if (IsDigit(c)) {
            // An eleventh digit would not fit the array. Returning 0 instead of the first ten
            // keeps a longer number from being cut short.
            if (count == 10)
                return 0;
            digits[count++] = c;
        }
    }
    return count;
}

// The phone display form, or false when the stored text shows unchanged.
bool PhoneDisplay(std::u16string_view stored, char16_t* out, size_t& n) {
    // Left unset on purpose of the count: only the first `count` entries hold digits, and the
    // branches below read no further than that.
    char16_t digits[10];
    const size_t count = PhoneDigits(stored, digits);
    n = 0;
    if (count == 7) {
        for (size_t i = 0; i < 3; ++i)
            out[n++] = digits[i];
        out[n++] = u'-';
        for (size_t i = 3; i < 7; ++i)
            out[n++] = digits[i];
        return true;
    }
    if (count == 10) {
        // This form takes 14 characters, as in "(555) 123-4567"; the caller's buffer must hold at
        // least that many.
        out[n++] = u'(';
        for (size_t i = 0; i < 3; ++i)
            out[n++] = digits[i];
        out[n++] = u')';
        out[n++] = u' ';
        for (size_t i = 3; i < 6; ++i)
            out[n++] = digits[i];
        out[n++] = u'-';
        for (size_t i = 6; i < 10; ++i)
            out[n++] = digits[i];
        return true;
    }
    return false;
}

}  // namespace

std::optional<int64_t> StoredDateDay(std::u16string_view stored) {
    if (stored.empty())
        return std::nullopt;
    const int64_t v = ParseLeadingInt(stored);
    // Limiting both ends means that a huge stored number shows the last day in range instead of
    // reaching the calendar code.
    return v > kMaxDays ? kMaxDays : (v < -kMaxDays ? -kMaxDays : v);
}

std::optional<int> StoredTimeSeconds(std::u16string_view stored) {
    const auto v = StoredTimeValue(stored);
    if (!v)
        return std::nullopt;
    // Dividing and multiplying by 60 drops the seconds, as the display does: 32730 (9:05:30)
    // becomes 32700 (9:05).
    return static_cast<int>(FloorMod(*v, kSecondsPerDay) / 60 * 60);
}

std::u16string DisplayText(std::u16string_view stored, int type, bool longDate) {
    std::u16string text(stored);
    ToDisplayText(text, type, longDate);
    return text;
}

void ToDisplayText(std::u16string& text, int type, bool longDate) {
    switch (type) {
        case kFieldText:
        case kFieldList: {
            if (text.find(u'\n') == std::u16string::npos)
                return;  // no LF: already in display form
            std::u16string out;
            out.reserve(text.size() + 8);
            for (size_t i = 0; i < text.size(); ++i) {
                const char16_t c = text[i];
                // A CR is dropped only right before an LF; a lone CR is kept. Both LF and CR LF
                // therefore end as one CR LF, and converting the result again changes nothing.
                if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                    continue;  // CR LF: the LF below writes the pair
                if (c == u'\n')
                    out += u"\r\n";
                else
                    out += c;
            }
            text = std::move(out);
            return;
        }
        case kFieldCheckbox:
            text.assign(CheckboxIsTrue(text) ? u"true" : u"false");
            return;
        case kFieldDate: {
            // The value has to be read before the clear, since the view passed here looks into
            // `text` itself. The Time case below keeps the same order.
            const auto day = StoredDateDay(text);
            text.clear();
            if (day)
                AppendDate(text, *day, longDate);
            else
                text.assign(u"No Date");
            return;
        }
        case kFieldTime: {
            const auto v = StoredTimeValue(text);
            text.clear();
            if (v)
                AppendTime(text, *v);
            else
                text.assign(u"No Time");
            return;
        }
        case kFieldPhone: {
            char16_t shown[16];
            size_t n = 0;
            if (PhoneDisplay(text, shown, n))
                text.assign(shown, n);
            return;
        }
        default:
            return;  // Number, Sequence, E-Mail, Web URL and unknown types
    }
}

std::u16string PhoneStoredForm(std::u16string_view typed) {
    char16_t digits[10];
    const size_t count = PhoneDigits(typed, digits);
    // Any other count, as for "555-12" with its 5 digits, keeps the typed text with all its signs.
    return count == 7 || count == 10 ? std::u16string(digits, count) : std::u16string(typed);
}

std::optional<int64_t> ReadDisplayDate(std::u16string_view text) {
    size_t i = 0;
    SkipBlanks(text, i);
    // The first character decides: a digit or sign starts a numeric form, anything else must be a
    // month name.
    if (i < text.size() && !IsDigit(text[i]) && text[i] != u'-' && text[i] != u'+') {
        // Long form: month name, day, comma, year.
        size_t j = i;
        while (j < text.size() && text[j] != u' ' && text[j] != u'\t' && text[j] != u'.')
            ++j;
        const std::u16string_view word = text.substr(i, j - i);
        int month = 0;
        for (int m = 1; m <= 12 && !month; ++m) {
            const std::u16string_view name = kMonthNames[m - 1];
            // Either the full name or exactly three letters match, so "Dec" and "Dec." read but
            // "Sept" does not. The first three letters differ for all twelve months.
            if (EqualsIgnoreCase(word, name) ||
                (word.size() == 3 && StartsWithIgnoreCase(name, word)))
                month = m;
        }
        if (!month)
            return std::nullopt;
        i = j;
        if (i < text.size() && text[i] == u'.')
            ++i;
        SkipBlanks(text, i);
        int64_t day = 0;
        if (!ReadNumber(text, i, day))
            return std::nullopt;
        // The comma is optional: "Dec 31 2003" reads too.
        if (i < text.size() && text[i] == u',')
            ++i;
        SkipBlanks(text, i);
        int64_t year = 0;
        // A sign is allowed because AppendInt writes one for a negative year.
        if (!ReadSignedNumber(text, i, year))
            return std::nullopt;
        return MakeDate(year, month, day);
    }
    // Whether this number is a year or a month is known only from the separator after it.
    int64_t a = 0;
    if (!ReadSignedNumber(text, i, a) || i >= text.size())
        return std::nullopt;
    const char16_t sep = text[i];
    if (sep == u'-') {
        // ISO: year-month-day
        int64_t m = 0, d = 0;
        ++i;
        if (!ReadNumber(text, i, m) || i >= text.size() || text[i] != u'-')
            return std::nullopt;
        ++i;
        if (!ReadNumber(text, i, d))
            return std::nullopt;
        return MakeDate(a, m, d);
    }
    if (sep != u'/' || text[0] == u'-')
        return std::nullopt;
    int64_t d = 0, y = 0;
    ++i;
    if (!ReadNumber(text, i, d) || i >= text.size() || text[i] != u'/')
        return std::nullopt;
    ++i;
    if (!ReadSignedNumber(text, i, y))
        return std::nullopt;
    // The year is taken as written: 12/31/03 means the year 3 here, unlike in ParseDateText.
    return MakeDate(y, a, d);
}

std::optional<int> ReadTimeOfDay(std::u16string_view text) {
    size_t i = 0;
    SkipBlanks(text, i);
    int64_t hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, i, hour))
        return std::nullopt;
    bool hasMinutes = false;
    if (i < text.size() && (text[i] == u':' || text[i] == u'.')) {
        ++i;
        size_t start = i;
        // Minutes need exactly two digits, so "9:5" is refused while "9:05" and "9.05" read.
        if (!ReadNumber(text, i, minute) || i - start != 2)
            return std::nullopt;
        hasMinutes = true;
        if (i < text.size() && text[i] == u':') {
            ++i;
            start = i;
            // Seconds are checked but do not enter the result.
            if (!ReadNumber(text, i, second) || i - start != 2 || second > 59)
                return std::nullopt;
        }
    }
    SkipBlanks(text, i);
    int half = 0;  // 1 am, 2 pm
    if (i < text.size()) {
        // The M and both dots are optional, so "9 p", "9 PM" and "9 p.m." all read as 9 pm.
        const char16_t c = ToUpperChar(text[i]);
        if (c == u'A' || c == u'P') {
            half = c == u'A' ? 1 : 2;
            ++i;
            if (i < text.size() && text[i] == u'.')
                ++i;
            if (i < text.size() && ToUpperChar(text[i]) == u'M') {
                ++i;
                if (i < text.size() && text[i] == u'.')
                    ++i;
            }
        }
    }
    SkipBlanks(text, i);
    // Text left over makes the whole time invalid, unlike in ReadDisplayDate, which ignores what
    // follows the date.
    if (i != text.size())
        return std::nullopt;
    if (!hasMinutes && !half)
        return std::nullopt;  // a bare number is not a time
    if (minute > 59)
        return std::nullopt;
    if (half) {
        if (hour > 12)
            return std::nullopt;
        // 12 becomes 0 before pm adds its 12 hours: 12:05 am gives 300, 12:05 pm gives 43500 and
        // 9:05 pm gives 75900.
        if (hour == 12)
            hour = 0;
        if (half == 2)
            hour += 12;
    } else if (hour > 23) {
        return std::nullopt;
    }
    return static_cast<int>((hour * 60 + minute) * 60);
}

std::optional<int64_t> ParseDateText(std::u16string_view text, int order) {
    return ParseDateText(text, order, CurrentYear());
}

std::optional<int64_t> ParseDateText(std::u16string_view text, int order, int currentYear) {
    std::u16string run;
    // Only the leading run of digits and separators counts, so a time after the date is cut off,
    // and a text that starts with a blank gives nothing.
    for (char16_t c : text) {
        if (c == u'-' || c == u'.')
            c = u'/';
        if (!IsDigit(c) && c != u'/')
            break;
        run += c;
    }
    const size_t first = run.find(u'/');
    if (first == std::u16string::npos)
        return std::nullopt;
    const size_t second = run.find(u'/', first + 1);
    if (second == std::u16string::npos)
        return std::nullopt;
    const std::u16string_view r = run;
    const int64_t n1 = ParseLeadingInt(r.substr(0, first));
    const int64_t n2 = ParseLeadingInt(r.substr(first + 1, second - first - 1));
    const int64_t n3 = ParseLeadingInt(r.substr(second + 1));
    int64_t year = 0, month = 0, day = 0;
    switch (order) {
        case kOrderDMY:
            day = n1, month = n2, year = n3;
            break;
        case kOrderYMD:
            year = n1, month = n2, day = n3;
            break;
        // Any order other than the two above is read as month, day, year.
        default:
            month = n1, day = n2, year = n3;
            break;
    }
    // With the current year 2024, 2024 - 24 = 2000 is added, so 03 becomes 2003 and 99 becomes
    // 2099, not 1999.
    if (year < 100)
        year += currentYear - currentYear % 100;
    return MakeDate(year, month, day);
}

}  // namespace tabellan
