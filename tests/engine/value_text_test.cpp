// Type strings, display texts, the readers of display texts and the
// conversions of typed values.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calendar.h"
#include "number_text.h"
#include "text_rules.h"
#include "type_string.h"
#include "utf.h"
#include "value_text.h"

using namespace tabellan;

namespace {

// Turns texts into UTF-8 so that failure messages are readable.
std::string U8(const std::u16string& s) {
    return U16ToUtf8(s);
}

// The first letter picks the type and the rest its options. Bare "I" and "F" are Numbers, and
// digits after them make a Sequence: "I10;5" starts at 10 and steps by 5, while "F3" falls back to
// 1 and 1. Unknown letters and an empty string become Text.
TEST(TypeString, ReadsEveryTypeAndItsOptions) {
    struct Case {
        std::u16string text;
        int type;
    } cases[] = {
        {u"T", kFieldText},      {u"s", kFieldText},
        {u"t", kFieldText},      {u"F", kFieldNumber},
        {u"I", kFieldNumber},    {u"I10;5", kFieldSequence},
        {u"F3", kFieldSequence}, {u"B", kFieldCheckbox},
        {u"B!", kFieldCheckbox}, {u"D", kFieldDate},
        {u"D!", kFieldDate},     {u"d", kFieldTime},
        {u"d!", kFieldTime},     {u"Lred;green;", kFieldList},
        {u"P", kFieldPhone},     {u"p", kFieldPhone},
        {u"M", kFieldEMail},     {u"W", kFieldWebUrl},
        {u"X", kFieldText},      {u"", kFieldText},
    };
    for (const auto& c : cases) {
        CTBLColumn col(u"x");
        ApplyTypeString(col, c.text);
        EXPECT_EQ(col.GetType(), c.type) << U8(c.text);
    }
    CTBLColumn seq;
    ApplyTypeString(seq, u"I10;5");
    EXPECT_EQ(seq.OptionsAs<CSequenceOptions>()->m_nextValue, 10);
    EXPECT_EQ(seq.OptionsAs<CSequenceOptions>()->m_increment, 5);
    CTBLColumn f3;
    ApplyTypeString(f3, u"F3");
    EXPECT_EQ(f3.OptionsAs<CSequenceOptions>()->m_nextValue, 1);
    EXPECT_EQ(f3.OptionsAs<CSequenceOptions>()->m_increment, 1);
    CTBLColumn off;
    ApplyTypeString(off, u"t");
    // The lower-case "t" is Text with automatic capitals off. The unknown "X" below has them on.
    EXPECT_EQ(off.OptionsAs<CTextOptions>()->m_autoCapitalize, 0);
    CTBLColumn unknown;
    ApplyTypeString(unknown, u"X");
    EXPECT_EQ(unknown.OptionsAs<CTextOptions>()->m_autoCapitalize, 1);
    CTBLColumn b;
    ApplyTypeString(b, u"B!");
    EXPECT_EQ(b.OptionsAs<CCheckboxOptions>()->m_defaultChecked, 1);
}

// A semicolon at the end closes the last item and does not open another: "Lred;green;" holds two
// items. Empty pieces at the front or in the middle stay, so "L;a" holds an empty item and "a",
// and the items keep their positions.
TEST(TypeString, ListItemsKeepEmptyPiecesButNotAnEmptyLastOne) {
    struct Case {
        std::u16string text;
        std::vector<std::u16string> items;
    } cases[] = {
        {u"Lred;green;", {u"red", u"green"}},
        {u"Lred;;green", {u"red", u"", u"green"}},
        {u"L", {}},
        {u"L;a", {u"", u"a"}},
    };
    for (const auto& c : cases) {
        CTBLColumn col;
        ApplyTypeString(col, c.text);
        EXPECT_EQ(col.OptionsAs<CListOptions>()->m_items, c.items) << U8(c.text);
    }
}

// Holds for texts in the form that the writer produces, such as a list without a closing
// semicolon. The reader accepts more spellings than these, so a new entry has to be in the written
// form.
TEST(TypeString, WriterRoundTrips) {
    for (std::u16string s : {u"T", u"t", u"F", u"I7;-2", u"B", u"B!", u"D", u"D!", u"d", u"d!",
                             u"La;b;c", u"L", u"P", u"M", u"W"}) {
        CTBLColumn col;
        ApplyTypeString(col, s);
        EXPECT_EQ(MakeTypeString(col), s);
    }
}

// Dates are stored as days from 1904-01-01: 100 years of 365 days and 25 leap days make 36525 the
// first day of 2004. Day 59 is February 29, as 1904 was a leap year. Unreadable text counts as day
// 0 for a Date but shows "No Time" for a Time, and a number too large for 64 bits still ends in a
// date far ahead.
TEST(DisplayText, ByType) {
    struct Case {
        std::u16string stored;
        int type;
        bool longDate;
        std::u16string shown;
    } cases[] = {
        {u"a\nb\r\nc", kFieldText, false, u"a\r\nb\r\nc"},
        {u"x\ry", kFieldList, false, u"x\ry"},
        {u"0012", kFieldNumber, false, u"0012"},
        {u"", kFieldCheckbox, false, u"false"},
        {u"Ja", kFieldCheckbox, false, u"true"},
        {u"yes", kFieldCheckbox, false, u"true"},
        {u"1", kFieldCheckbox, false, u"true"},
        {u"no", kFieldCheckbox, false, u"false"},
        {u"0", kFieldDate, false, u"01/01/1904"},
        {u"36525", kFieldDate, false, u"01/01/2004"},
        {u"36525", kFieldDate, true, u"January 01, 2004"},
        {u"abc", kFieldDate, false, u"01/01/1904"},
        {u" +59", kFieldDate, false, u"02/29/1904"},
        {u"-1", kFieldDate, false, u"12/31/1903"},
        {u"", kFieldDate, false, u"No Date"},
        {u"-700000", kFieldDate, false, u"06/19/-13"},
        {u"99999999999999999999999", kFieldDate, false, u"10/30/789147966494608"},
        {u"0", kFieldTime, false, u"12:00 am"},
        {u"43200", kFieldTime, false, u"12:00 pm"},
        {u"46800", kFieldTime, false, u"01:00 pm"},
        {u" 3660 ", kFieldTime, false, u"01:01 am"},
        {u"abc", kFieldTime, false, u"No Time"},
        {u"", kFieldTime, false, u"No Time"},
        {u"-60", kFieldTime, false, u"11:59 pm"},
        {u"90000", kFieldTime, false, u"01:00 am"},
        {u"555 1234", kFieldPhone, false, u"555-1234"},
        {u"555.123.4567", kFieldPhone, false, u"(555) 123-4567"},
        {u"555-CALL", kFieldPhone, false, u"555-CALL"},
        {u"12345", kFieldPhone, false, u"12345"},
    };
    // Times wrap around the day: -60 shows the last minute, 11:59 pm, and 90000 is 3600 past a
    // full day, 01:00 am. Phone numbers are regrouped for seven or ten digits and otherwise shown
    // as stored. In Text a lone line feed becomes CR LF, and an existing CR LF is not doubled.
    for (const auto& c : cases)
        EXPECT_EQ(U8(DisplayText(c.stored, c.type, c.longDate)), U8(c.shown))
            << U8(c.stored) << " type " << c.type;
}

// The calendar of std::chrono is the reference, so the expected values do not come from the code
// under test.
TEST(DisplayText, DatesMatchTheProlepticGregorianCalendar) {
    using namespace std::chrono;
    const sys_days epoch = year{1904} / January / 1;
    // The range reaches about 2190 years to either side of 1904, so it crosses year 0 into
    // negative years. The step of 997 days is a prime, which spreads the samples over months, days
    // and leap years.
    for (int64_t d = -800000; d <= 800000; d += 997) {
        const year_month_day ymd{epoch + days{d}};
        const CCivilDate c = CivilFromDays1904(d);
        ASSERT_EQ(c.year, static_cast<int>(ymd.year()));
        ASSERT_EQ(c.month, static_cast<unsigned>(ymd.month()));
        ASSERT_EQ(c.day, static_cast<unsigned>(ymd.day()));
        // The way back must give the same day number, so the two functions are checked as inverses
        // too.
        ASSERT_EQ(DaysFromCivil1904(c.year, c.month, c.day), d);
    }
}

TEST(DisplayReaders, EveryShownDateAndTimeReadsBack) {
    // Besides ordinary days, these cover negative years, day numbers wider than 32 bits and both
    // ends of the allowed range.
    for (int64_t d : {INT64_C(0), INT64_C(36524), INT64_C(-1), INT64_C(-700000), INT64_C(1) << 40,
                      -(INT64_C(1) << 45), kMaxDays, -kMaxDays}) {
        for (bool longDate : {false, true}) {
            const std::u16string shown = FormatDate(d, longDate);
            ASSERT_EQ(ReadDisplayDate(shown), d) << U8(shown);
            ASSERT_EQ(StoredDateDay(FormatInt(d)), d);
        }
    }
    // Goes by whole minutes because the shown time has no seconds: all 1440 minutes of a day must
    // read back as themselves, while a value such as 61 could not.
    for (int s = 0; s < 86400; s += 60)
        ASSERT_EQ(ReadTimeOfDay(FormatTime(s)), s) << U8(FormatTime(s));
    EXPECT_FALSE(ReadDisplayDate(u"No Date"));
    EXPECT_FALSE(ReadTimeOfDay(u"No Time"));
    // Forms that FormatDate does not write are read as well. The last check shows that a day has
    // to exist in its month.
    EXPECT_EQ(ReadDisplayDate(u"2003-12-31"), 36524);
    EXPECT_EQ(ReadDisplayDate(u"Dec 31, 2003"), 36524);
    EXPECT_FALSE(ReadDisplayDate(u"02/30/2003"));
}

// The shortcuts work on the stored text directly and must give what formatting and then reading
// would. Comparing optionals covers the missing values too: an empty text shows "No Date", which
// reads as nothing, while "abc" shows day 0 and must give 0.
TEST(DisplayReaders, StoredShortcutsEqualReadingTheDisplay) {
    for (std::u16string s :
         {u"", u"0", u"abc", u" 12", u"-5", u"36524x", u"999999999999999999999"}) {
        EXPECT_EQ(StoredDateDay(s), ReadDisplayDate(DisplayText(s, kFieldDate, false))) << U8(s);
        EXPECT_EQ(StoredTimeSeconds(s), ReadTimeOfDay(DisplayText(s, kFieldTime, false))) << U8(s);
    }
}

// An hour alone needs am or pm, and minutes need two digits. Seconds are accepted and dropped, so
// "9:05:59" gives 9 * 3600 + 5 * 60 = 32700. With am or pm the hour 12 is special: "12:00 am" is 0
// and "12:30 pm" is 45000.
TEST(TimeParser, AcceptsWhatUsersType) {
    struct Case {
        std::u16string text;
        std::optional<int> seconds;
    } cases[] = {
        {u"9:05", 32700},    {u"09:05", 32700},     {u"21:05", 75900}, {u"9:05 pm", 75900},
        {u"9 pm", 75600},    {u"9PM", 75600},       {u"12:00 am", 0},  {u"12:30 pm", 45000},
        {u"9:05:59", 32700}, {u"9.05 a.m.", 32700}, {u"24:00", {}},    {u"13 pm", {}},
        {u"9", {}},          {u"9:5", {}},          {u"9:60", {}},     {u"", {}},
        {u"noon", {}},       {u"9:05 xm", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadTimeOfDay(c.text), c.seconds) << U8(c.text);
}

// The last argument, 2003, is the current year and supplies the century of short years: "31.12.99"
// becomes 2099, 96 years with 24 leap days after 36524, which is 71588. A date without a year is
// refused in all three orders. Text after a complete date is ignored, so "1/2/3 and more" is
// January 2, 2003.
TEST(ParseDateText, OrdersAndCentury) {
    struct Case {
        std::u16string text;
        int order;
        std::optional<int64_t> day;
    } cases[] = {
        {u"12.31.03", kOrderMDY, 36524}, {u"12/31/2003", kOrderMDY, 36524},
        {u"12/31/2003", kOrderDMY, {}},  {u"31/12", kOrderMDY, {}},
        {u"31/12", kOrderDMY, {}},       {u"31/12", kOrderYMD, {}},
        {u"2003-02-30", kOrderYMD, {}},  {u"2003-02-28", kOrderYMD, 36218},
        {u"31.12.99", kOrderDMY, 71588}, {u"1/2/3 and more", kOrderMDY, 36161},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDateText(c.text, c.order, 2003), c.day) << U8(c.text) << " " << c.order;
}

// A number is reduced to its digits when there are seven or ten of them. The "+49" number has
// eleven and "555-CALL" has letters, so both keep the form they were typed in.
TEST(Phone, StoredFormKeepsDigitsOfSevenOrTen) {
    EXPECT_EQ(PhoneStoredForm(u"(555) 123-4567"), u"5551234567");
    EXPECT_EQ(PhoneStoredForm(u"555 1234"), u"5551234");
    EXPECT_EQ(PhoneStoredForm(u"+49 30 1234567"), u"+49 30 1234567");
    EXPECT_EQ(PhoneStoredForm(u"555-CALL"), u"555-CALL");
}

// The simple mapping turns one character into one character, so the length of a text stays the
// same: "ß" has no single capital there and remains, while "ÿ" becomes "Ÿ". An empty search text
// is contained in any text.
TEST(TextRules, UnicodeSimpleCaseMapping) {
    EXPECT_TRUE(EqualsIgnoreCase(u"Smith", u"SMITH"));
    EXPECT_TRUE(EqualsIgnoreCase(u"café", u"CAFÉ"));
    EXPECT_EQ(ToUpper(u"straße ÿ"), u"STRAßE Ÿ");
    EXPECT_TRUE(ContainsUpper(u"Smithson", u"MITH"));
    EXPECT_TRUE(ContainsUpper(u"x", u""));
}

// Reads the longest number at the start, after blanks and a sign, and ignores the rest. Values out
// of range stop at the limit of the type instead of wrapping.
TEST(Numbers, LeadingNumbersLikeTheCLibrary) {
    EXPECT_EQ(ParseLeadingInt(u"  -42abc"), -42);
    EXPECT_EQ(ParseLeadingInt(u"abc"), 0);
    EXPECT_EQ(ParseLeadingInt(u"99999999999999999999"), INT64_MAX);
    EXPECT_EQ(ParseLeadingInt(u"-99999999999999999999"), INT64_MIN);
    EXPECT_EQ(ParseLeadingInt32(u"99999999999"), INT32_MAX);
    // Around the lengths where overflow becomes possible, and what is consumed.
    const struct {
        // Eighteen digits fit in 64 bits whatever they are; with nineteen it depends on the value,
        // hence the cases on both sides of INT64_MAX. Leading zeros must not count towards that
        // length: the 23 characters ending in 42 are simply 42.
        std::string_view text;
        int64_t value;
        size_t consumed;
    } cases[] = {
        {"999999999999999999", 999999999999999999, 18},
        {"-999999999999999999x", -999999999999999999, 19},
        {"9223372036854775807", INT64_MAX, 19},
        {"9223372036854775808", INT64_MAX, 19},
        {"-9223372036854775808", INT64_MIN, 20},
        {"00000000000000000000042", 42, 23},
        {" +17 ", 17, 4},
        {"-", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        // Starts at a value that no case expects, so a parser that leaves it unset for "-" or an
        // empty text is caught.
        size_t consumed = 99;
        EXPECT_EQ(ParseLeadingInt(c.text, &consumed), c.value) << c.text;
        EXPECT_EQ(consumed, c.consumed) << c.text;
        // The same text as UTF-16 goes through the other overload, which has to agree.
        const std::u16string wide(c.text.begin(), c.text.end());
        EXPECT_EQ(ParseLeadingInt(wide), c.value) << c.text;
    }
    EXPECT_DOUBLE_EQ(ParseLeadingDouble(u" 1.5e3x"), 1500);
    EXPECT_DOUBLE_EQ(ParseLeadingDouble(u"-.5"), -0.5);
    EXPECT_DOUBLE_EQ(ParseLeadingDouble(u"abc"), 0);
    EXPECT_DOUBLE_EQ(ParseLeadingDouble(u"1e999"), HUGE_VAL);
}

// Plain decimals, short and long, read bit for bit as strtod reads them, on
// wide and byte texts.
TEST(Numbers, DecimalsReadAsStrtodReadsThem) {
    const char* const texts[] = {"0.1",
                                 "-0",
                                 "5.",
                                 ".5",
                                 "1.2.3",
                                 "12-3",
                                 "1.5e",
                                 "1e-2",
                                 "+.7",
                                 "0.3x",
                                 ".",
                                 "999999999999999.9",
                                 "123456789012345",
                                 "1234567890123456"};
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    uint64_t seed = 12345;
    std::vector<std::string> decimals(std::begin(texts), std::end(texts));
    for (int i = 0; i < 2000; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        // Shifting by 0 to 49 bits varies the length, from twenty digits down to five or fewer, so
        // both short decimals and ones with more digits than a double can hold are covered.
        std::string t = std::to_string(seed >> (seed % 50));
        // The remainder by size + 1 allows every place for the point, including before the first
        // digit and after the last.
        t.insert(static_cast<size_t>(seed % (t.size() + 1)), ".");
        decimals.push_back((seed & 1 ? "-" : "") + t);
    }
    for (const std::string& t : decimals) {
        const double expected = std::strtod(t.c_str(), nullptr);
        const double bytes = ParseLeadingDouble(std::string_view(t));
        const double wide = ParseLeadingDouble(std::u16string(t.begin(), t.end()));
        // Compares the bits because == takes -0.0 and 0.0 as equal, and "-0" is among the texts.
        EXPECT_EQ(std::memcmp(&bytes, &expected, sizeof(double)), 0) << t;
        EXPECT_EQ(std::memcmp(&wide, &expected, sizeof(double)), 0) << t;
    }
}

}  // namespace

// Single units are answered without the whole table until a text function
// builds it; both ways must agree on every unit (each test runs in a process
// of its own, so the first pass here goes the direct way).
TEST(TextRules, SingleUnitsAgreeWithTheTable) {
    // The order of the steps is the test: this pass records the direct answers, ToUpper then
    // builds the table, and the pass after it asks again. A text function called earlier would
    // make the first pass read the table as well, and the table would be compared with itself.
    std::u16string all(65536, u'\0');
    std::vector<bool> letters(65536);
    // The counter is wider than char16_t on purpose; a 16-bit one would wrap to 0 after 65535 and
    // the loop would not end.
    for (uint32_t c = 0; c < 65536; ++c) {
        all[c] = ToUpperChar(static_cast<char16_t>(c));
        letters[c] = IsLetterChar(static_cast<char16_t>(c));
    }
    // Holds each unit once, at its own index. The length is given explicitly, so unit 0 is an
    // ordinary element and does not end the text.
    std::u16string units(65536, u'\0');
    for (uint32_t c = 0; c < 65536; ++c)
        units[c] = static_cast<char16_t>(c);
    EXPECT_EQ(ToUpper(units), all);
    for (uint32_t c = 0; c < 65536; ++c) {
        ASSERT_EQ(ToUpperChar(static_cast<char16_t>(c)), all[c]) << c;
        ASSERT_EQ(IsLetterChar(static_cast<char16_t>(c)), letters[c]) << c;
    }
    // Fixed answers, since the comparisons above would also pass if both ways were wrong in the
    // same manner.
    EXPECT_EQ(ToUpperChar(u'\u00E9'), u'\u00C9');
    EXPECT_EQ(ToUpperChar(u'\u00DF'), u'\u00DF');
    EXPECT_TRUE(IsLetterChar(u'\u0416'));
    EXPECT_FALSE(IsLetterChar(u'7'));
}
