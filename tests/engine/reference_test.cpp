// Find, the sort and the filter against plain reference versions that build
// every display text, on a database of every field type with awkward values:
// the fast paths must give exactly the same rows and orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "calendar.h"
#include "filter_evaluator.h"
#include "number_text.h"
#include "test_support.h"
#include "text_rules.h"
#include "utf.h"
#include "value_text.h"

using namespace tabellan;
using namespace tabellan::test;

namespace {

// A small xorshift generator with a fixed start value, so that each run, and each newly made
// generator, draws the same sequence and a failure can be repeated. The state must not be zero,
// because shifts and exclusive-ors would keep it zero for good.
struct CRandom {
    uint64_t state = 0x2545F4914F6CDD1Dull;
    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<uint32_t>(state >> 16);
    }
    // The bound must be above zero, as it is the divisor; callers with a possibly empty range have
    // to handle that case themselves. The result runs from 0 to n - 1.
    size_t Below(size_t n) { return Next() % n; }
    template <typename T, size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Below(N)];
    }
};

// RandomRecord fills its values in this order, so a field moved here has to move there too. The
// sort keys and filter conditions below refer to the fields by these names.
const std::vector<CFieldDef> kFields = {
    {u"Text", kFieldText},      {u"Number", kFieldNumber}, {u"Seq", kFieldSequence},
    {u"Check", kFieldCheckbox}, {u"Date", kFieldDate},     {u"Time", kFieldTime},
    {u"List", kFieldList},      {u"Phone", kFieldPhone},   {u"Mail", kFieldEMail},
    {u"Url", kFieldWebUrl},     {u"Note", kFieldText},
};

// Pairs that differ in case, letters outside ASCII, three kinds of line break, and texts such as
// "12/31/2003" or "No Date" that look like what a date field shows. A search can therefore hit the
// same characters in fields of different types.
const char16_t* const kTexts[] = {u"Anna",
                                  u"anna",
                                  u"Ännchen",
                                  u"ÄNNCHEN",
                                  u"straße",
                                  u"STRASSE",
                                  u"Œuvre",
                                  u"œuvre",
                                  u"",
                                  u" ",
                                  u"a\nb",
                                  u"a\r\nb",
                                  u"line\rbreak",
                                  u"Zebra",
                                  u"zebra",
                                  u"€uro",
                                  u"\u00a0nbsp",
                                  u"x",
                                  u"xx",
                                  u"12/31/2003",
                                  u"12:30 pm",
                                  u"No Date",
                                  u"true",
                                  u"(555) 123-4567",
                                  u"river stone",
                                  u"River\nstone",
                                  u"Šárka",
                                  u"šárka",
                                  u"~tilde",
                                  u"Ab",
                                  u"AB",
                                  u"aB"};
// Besides plain numbers there are texts with no number, with a number and a tail such as "12abc",
// with a leading blank or sign, and one too large for 32 bits.
const char16_t* const kNumbers[] = {u"1",  u"10",    u"9",  u"-3.5",        u"abc",
                                    u"",   u"12abc", u"0",  u"1e3",         u"+7",
                                    u" 5", u"3.25",  u"-0", u"99999999999", u".5"};
const char16_t* const kChecks[] = {u"true",  u"false", u"TRUE", u"ja",  u"F",
                                   u"maybe", u"",      u"1",    u"Yes", u"0"};
// Dates are stored as day numbers in text. The list mixes ordinary days with negative ones, huge
// ones, and texts that are not a clean number.
const char16_t* const kDates[] = {u"",       u"36524",    u"0",         u"-400", u"40000", u"abc",
                                  u"36524x", u"99999999", u"-99999999", u"1",    u"36525", u" 5"};
// Times are stored as seconds in text. 86399 is the last second of a day, while 90000 and -60 lie
// outside it and test how the two sides wrap or refuse them.
const char16_t* const kTimes[] = {u"",    u"0",     u"3600",  u"86399", u"-60", u" 60 ",
                                  u"abc", u"43200", u"90000", u"59",    u"x1",  u"720"};
const char16_t* const kPhones[] = {u"5551234",  u"555 123 4567", u"call 555",    u"",
                                   u"555-1234", u"(555)1234567", u"55512345678", u"12"};
const char16_t* const kMails[] = {u"anna@example.org", u"", u"ZED@x.com", u"b@b", u"a\nb@c"};

// A record from random values; some records miss entries or repeat one.
CRecordBuffer RandomRecord(const CTBLDatabase& db, CRandom& rng) {
    // One value for each entry of kFields, in the same order. A braced list is evaluated from left
    // to right, so the fields take their draws in a fixed order. Note joins two texts, which gives
    // longer values.
    std::vector<std::u16string> v = {rng.Pick(kTexts),
                                     rng.Pick(kNumbers),
                                     rng.Pick(kNumbers),
                                     rng.Pick(kChecks),
                                     rng.Pick(kDates),
                                     rng.Pick(kTimes),
                                     rng.Pick(kTexts),
                                     rng.Pick(kPhones),
                                     rng.Pick(kMails),
                                     rng.Pick(kMails),
                                     std::u16string(rng.Pick(kTexts)) + rng.Pick(kTexts)};
    const CCodePage& cp = db.CodePage();
    CRecordBuilder builder(kRecordVisible);
    // Of the ten shapes, 0 may leave entries out and 1 repeats entry 0; the other eight give
    // complete records with one entry for each field.
    const size_t shape = rng.Below(10);
    for (size_t i = 0; i < v.size(); ++i) {
        // The index to skip is drawn anew at each field, so a record of this shape can miss
        // several entries, one or none.
        if (shape == 0 && i == rng.Below(v.size()))
            continue;  // a missing entry
        builder.Add(static_cast<int>(i), cp.Encode(v[i]));
    }
    if (shape == 1)
        builder.Add(0, cp.Encode(u"second entry"));  // a repeated index: the first counts
    return builder.Finish();
}

// The generator starts afresh in each call, so the same count gives the same database each time.
// The sort and filter tests rely on this to begin each list from equal records. EXPECT is used
// because ASSERT can't return from a function with a result.
std::unique_ptr<CTBLDatabase> RandomDb(int records) {
    auto db = MakeDb(kFields, {});
    CRandom rng;
    for (int i = 0; i < records; ++i)
        EXPECT_TRUE(db->Changes().AddRecord(RandomRecord(*db, rng)).IsOk());
    return db;
}

// Returns the first record from "start" on in which the shown text of some field matches, or -1.
// It builds the text of each cell it visits and uses no shortcut, which makes it the yardstick for
// the finder.
int ReferenceFind(const CTBLDatabase& db, int start, std::u16string_view needle) {
    for (int r = std::max(start, 0); r < db.Records().GetRecordCount(); ++r) {
        for (int f = 0; f < db.Columns().GetColumnCount(); ++f) {
            std::u16string shown;
            // A field without an entry gives false and is not compared at all, so it can't match
            // through an empty text.
            if (db.Values().GetValue(db.Records().GetRecord(r), f, shown, true) &&
                CRecordFinder::CellMatches(shown, needle))
                return r;
        }
        // An empty needle matches each record, even one whose cells gave nothing to compare.
        if (needle.empty())
            return r;
    }
    return -1;
}

TEST(Reference, FindOverAllFields) {
    auto db = RandomDb(600);
    // Mostly upper-case pieces of shown texts: parts of dates and times, the words for missing
    // ones, brackets and dashes of phone numbers, line breaks, and letters whose upper case is not
    // plain ASCII. Some, like "no such text", are there to find nothing.
    std::vector<std::u16string> needles = {u"no such text",
                                           u"ANNA",
                                           u"ÄNN",
                                           u"STRASSE",
                                           u"ß",
                                           u"Œ",
                                           u"€",
                                           u"\u00a0",
                                           u"12",
                                           u"/20",
                                           u"03",
                                           u", 19",
                                           u"DECEMBER",
                                           u"JAN",
                                           u"PM",
                                           u"AM",
                                           u"12:",
                                           u"NO DATE",
                                           u"NO TIME",
                                           u"TRUE",
                                           u"FALSE",
                                           u"ALS",
                                           u"(555)",
                                           u"555-",
                                           u"123-4567",
                                           u") ",
                                           u"CALL",
                                           u"@",
                                           u"EXAMPLE",
                                           u"B\nC",
                                           u"A\r\nB",
                                           u"\r",
                                           u"\n",
                                           u"LINE",
                                           u"BREAK",
                                           u"-",
                                           u" ",
                                           u"X",
                                           u"XX",
                                           u"XXX",
                                           u"Š",
                                           u"ÁR",
                                           u"~",
                                           u"ZED",
                                           u"",
                                           u"1E3",
                                           u"ABC",
                                           u"-400",
                                           u"11:59",
                                           u"12/31/1903",
                                           u"RIVER STONE",
                                           u"STONE"};
    CRandom rng;
    // Forty more needles are cut out of texts the database really shows, so that many searches
    // have a hit somewhere beyond the hand-picked ones.
    for (int i = 0; i < 40; ++i) {
        std::u16string shown;
        const int r =
            static_cast<int>(rng.Below(static_cast<size_t>(db->Records().GetRecordCount())));
        db->Values().GetValue(db->Records().GetRecord(r),
                              static_cast<int>(rng.Below(kFields.size())), shown, true);
        // Below can't take a bound of zero, so an empty text gets offset 0, and substr then gives
        // an empty needle. Otherwise the offset lies inside the text, where substr can't throw.
        const size_t from = shown.empty() ? 0 : rng.Below(shown.size());
        needles.push_back(ToUpper(std::u16string_view(shown).substr(from, 1 + rng.Below(4))));
    }
    for (const std::u16string& needle : needles) {
        // The starts cover the first records, the middle, the last record (599) and the place just
        // past it (600), from which both sides have to return -1.
        for (int start : {0, 1, 7, 300, 599, 600}) {
            ASSERT_EQ(db->Finder().FindFrom(start, -1, needle), ReferenceFind(*db, start, needle))
                << U16ToUtf8(needle) << " from " << start;
        }
    }
    // The same on long dates.
    db->Info().SetLongDates(true);
    // The finder has already searched with short dates, so date texts or results kept from then
    // would show up here as a difference.
    for (const std::u16string& needle : needles)
        ASSERT_EQ(db->Finder().FindFrom(0, -1, needle), ReferenceFind(*db, 0, needle))
            << U16ToUtf8(needle);
}

// The sort's documented order, comparing the values key by key.
std::vector<int32_t> ReferenceOrder(const CTBLDatabase& db) {
    auto value = [&](int r, int field, bool formatted) {
        std::u16string v;
        db.Values().GetValue(db.Records().GetRecord(r), field, v, formatted);
        return v;
    };
    // <0, 0, >0 for key k between records a and b.
    auto compare = [&](int k, int a, int b) -> int {
        const CSortKey& key = db.Sort().GetSortKey(k);
        // A key that names no existing field compares equal for each pair, so the next key
        // decides: the list with "Missing" and "Text" sorts by Text alone.
        const int field = db.Columns().FindColumn(key.fieldName);
        if (field < 0)
            return 0;
        const int type = db.Columns().GetColumn(field)->GetType();
        int c = 0;
        switch (type) {
            case kFieldNumber:
            case kFieldSequence: {
                // Numbers are compared by the number at the start of the shown text, so "12abc"
                // sorts as 12 and "9" comes before "10", unlike in a text order.
                const double x = ParseLeadingDouble(value(a, field, true));
                const double y = ParseLeadingDouble(value(b, field, true));
                c = x < y ? -1 : (y < x ? 1 : 0);
                break;
            }
            case kFieldDate: {
                // A date that can't be read gets the smallest possible value and so comes first
                // when ascending. Comparing with < and not by subtraction matters here, since
                // subtracting from INT64_MIN could overflow.
                const int64_t x = StoredDateDay(value(a, field, false)).value_or(INT64_MIN);
                const int64_t y = StoredDateDay(value(b, field, false)).value_or(INT64_MIN);
                c = x < y ? -1 : (y < x ? 1 : 0);
                break;
            }
            case kFieldTime: {
                // Unlike a date, a time that can't be read counts as 0 and ties with midnight; the
                // later keys or the old order then decide.
                const int x = StoredTimeSeconds(value(a, field, false)).value_or(0);
                const int y = StoredTimeSeconds(value(b, field, false)).value_or(0);
                c = x < y ? -1 : (y < x ? 1 : 0);
                break;
            }
            default: {
                // The remaining types, check boxes and lists included, compare their shown texts
                // by code unit. "Zebra" therefore comes before "anna", because capitals have lower
                // codes.
                const std::u16string x = value(a, field, true), y = value(b, field, true);
                c = x < y ? -1 : (y < x ? 1 : 0);
                break;
            }
        }
        // The sign is turned for this key alone, so each key keeps its own direction. Ties stay 0
        // and keep the old order even when descending.
        return key.descending ? -c : c;
    };
    // Entry i will hold the old index of the record that belongs at position i. The database
    // itself is not touched.
    std::vector<int32_t> order(static_cast<size_t>(db.Records().GetRecordCount()));
    std::iota(order.begin(), order.end(), 0);
    // Stability is part of what is tested: records equal in all keys must keep their earlier
    // order, and an unstable reference would differ from a correct result at random.
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        for (int k = 0; k < db.Sort().GetSortKeyCount(); ++k) {
            if (const int c = compare(k, a, b))
                return c < 0;
        }
        // Ties must answer false for both orders of a pair, as the standard sort requires of its
        // comparison.
        return false;
    });
    return order;
}

TEST(Reference, SortByEveryTypeAndDirection) {
    const std::vector<std::vector<CSortKey>> keyLists = {
        {{u"Text", false}},
        {{u"Text", true}},
        {{u"Number", false}},
        {{u"Seq", true}},
        {{u"Check", false}},
        {{u"Date", false}},
        {{u"Date", true}},
        {{u"Time", false}},
        {{u"List", true}},
        {{u"Phone", false}},
        {{u"Mail", false}},
        {{u"Url", true}},
        {{u"Note", false}},
        {{u"Missing", false}, {u"Text", false}},
        {{u"Check", false}, {u"Date", true}, {u"Text", false}},
        {{u"List", false}, {u"Time", true}, {u"Number", false}},
        {{u"Phone", true}, {u"Note", true}, {u"Seq", false}}};
    for (const auto& keys : keyLists) {
        // A new database for each list of keys, since sorting rearranges the records and would
        // change how ties fall in the next round.
        auto db = RandomDb(700);
        db->Sort().SetSortKeys(keys);
        // The expected order and the copies of the records have to be taken before SortRecords,
        // because the indices refer to the old positions.
        const std::vector<int32_t> expected = ReferenceOrder(*db);
        std::vector<CRecordBuffer> records;
        for (int r = 0; r < db->Records().GetRecordCount(); ++r)
            records.push_back(db->Records().GetRecord(r));
        ASSERT_TRUE(db->Sort().SortRecords());
        for (size_t i = 0; i < expected.size(); ++i) {
            // Records are compared by their bytes, with the old index translated through the
            // copies. Two records with identical bytes count as the same.
            ASSERT_EQ(db->Records().GetRecord(static_cast<int>(i)),
                      records[static_cast<size_t>(expected[i])])
                << "position " << i << " of the sort by " << U16ToUtf8(keys[0].fieldName);
        }
    }
}

// Whether a record meets the filter, from its display texts.
bool ReferenceHolds(const CTBLDatabase& db, const CRecordBuffer& record) {
    // The value -1 means that no condition has counted yet. If it stays so, because there are no
    // conditions or their fields don't exist, the function returns true and the record is kept.
    int result = -1;
    for (int i = 0; i < db.Filter().GetFilterCount(); ++i) {
        const CFilterCondition& c = db.Filter().GetFilterCondition(i);
        const std::u16string upper = ToUpper(c.value);
        bool holds = false;
        if (c.allFields) {
            // With all fields chosen, each field is compared as text whatever its type, and the
            // loop stops at the first one that holds.
            for (int f = 0; f < db.Columns().GetColumnCount() && !holds; ++f) {
                // A missing entry counts as an empty stored text here.
                std::u16string shown;
                if (!db.Values().GetValue(record, f, shown, true))
                    shown = DisplayText(u"", db.Columns().GetColumn(f)->GetType(),
                                        db.Info().GetLongDates());
                holds = CFilterEvaluator::CompareText(c.op, shown, upper);
            }
        } else {
            const int f = db.Columns().FindColumn(c.fieldName);
            // A condition on an unknown field is passed over rather than counted as false. Under
            // "and" a false would otherwise reject each record.
            if (f < 0)
                continue;
            const int type = db.Columns().GetColumn(f)->GetType();
            std::u16string shown, stored;
            db.Values().GetValue(record, f, shown, true);
            db.Values().GetValue(record, f, stored, false);
            switch (type) {
                case kFieldList:
                    // Lists get the condition's value as it was given, while the text comparisons
                    // get it in upper case.
                    holds = CFilterEvaluator::CompareList(c.op, shown, c.value);
                    break;
                case kFieldNumber:
                case kFieldSequence:
                    holds = CFilterEvaluator::CompareNumber(c.op, ParseLeadingDouble(shown),
                                                            ParseLeadingDouble(c.value));
                    break;
                case kFieldCheckbox:
                    // A shown text that starts with F or f is false; anything else, an empty text
                    // included, is true. In the condition's value just a capital F at the start
                    // means false.
                    holds = CFilterEvaluator::CompareBool(
                        c.op, !shown.empty() && ToUpperChar(shown[0]) == u'F' ? 0 : 1,
                        !c.value.empty() && c.value[0] == u'F' ? 0 : 1);
                    break;
                case kFieldDate: {
                    // Read back from what the record shows.
                    CDateTimePoint a, b;
                    if (auto day = ReadDisplayDate(shown))
                        a = {true, static_cast<double>(*day)};
                    // The condition's day number is limited to kMaxDays either way before it
                    // becomes a double. Texts that can't be read as a date, and empty values,
                    // leave their point as it was constructed.
                    if (!c.value.empty())
                        b = {true, static_cast<double>(std::clamp<int64_t>(ParseLeadingInt(c.value),
                                                                           -kMaxDays, kMaxDays))};
                    holds = CFilterEvaluator::CompareDateTime(c.op, a, b);
                    break;
                }
                case kFieldTime: {
                    auto point = [](int64_t seconds) {
                        // Wraps any number of seconds into one day, negative ones included: -60 %
                        // 86400 is -60, adding 86400 gives 86340, which is 23:59.
                        const int64_t s = ((seconds % 86400) + 86400) % 86400;
                        // The integer division drops the seconds, so times are equal when their
                        // minutes are: 86340 and 86399 both give minute 1439. The whole number is
                        // the same in both points, so the time of day alone decides.
                        return CDateTimePoint{true, 31046 + static_cast<double>(s / 60) / 1440.0};
                    };
                    CDateTimePoint a, b;
                    if (auto seconds = ReadTimeOfDay(shown))
                        a = point(*seconds);
                    if (!c.value.empty())
                        b = point(ParseLeadingInt(c.value));
                    holds = CFilterEvaluator::CompareDateTime(c.op, a, b);
                    break;
                }
                default:
                    holds = CFilterEvaluator::CompareText(c.op, shown, upper);
                    break;
            }
        }
        // The first condition that counts sets the result, and later ones join it from left to
        // right, all with "or" or all with "and". Starting from a plain false would make "and"
        // fail in each case.
        if (result < 0)
            result = holds;
        else
            result = db.Filter().GetCombineOr() ? (result || holds) : (result && holds);
    }
    return result != 0;
}

TEST(Reference, FilterByEveryTypeAndOperator) {
    CRandom rng;
    std::vector<std::vector<CFilterCondition>> lists;
    const char16_t* const values[] = {
        u"anna", u"ANNA", u"Ä",       u"ß",     u"STRASSE", u"a\r\nb",  u"a\nb",  u"x",   u"",
        u"12",   u"10",   u"-3.5",    u"36524", u"40000",   u"0",       u"3600",  u"720", u"true",
        u"F",    u"T",    u"5551234", u"(555)", u"@",       u"example", u"Zebra", u" "};
    // Eleven fields, five operators and six random values make 330 lists of one condition each.
    // Values are drawn without regard to the type, so a date also meets texts like "anna".
    for (const CFieldDef& f : kFields) {
        for (int op = 0; op < 5; ++op) {
            for (int v = 0; v < 6; ++v)
                lists.push_back({{f.name, op, rng.Pick(values), false}});
        }
    }
    // Another 150 lists hold one to three conditions, and about one condition in eight looks at
    // all fields and so carries no name.
    for (int i = 0; i < 150; ++i) {
        std::vector<CFilterCondition> list;
        for (size_t k = 0, n = 1 + rng.Below(3); k < n; ++k) {
            const bool all = rng.Below(8) == 0;
            list.push_back({all ? u"" : kFields[rng.Below(kFields.size())].name,
                            static_cast<int>(rng.Below(4)), rng.Pick(values), all});
        }
        lists.push_back(list);
    }
    // This is list 480, which is joined with "and" below, since 480 % 3 is 0. Counting the missing
    // field as false would therefore leave no record, whereas passing it over leaves those that
    // meet the Text condition.
    lists.push_back({{u"Missing", 0, u"x", false}, {u"Text", 1, u"a", false}});
    for (size_t i = 0; i < lists.size(); ++i) {
        auto db = RandomDb(400);
        std::vector<CRecordBuffer> records;
        // Copies, because applying the filter moves records between the visible and the
        // filtered-out list and changes their category bytes.
        for (int r = 0; r < db->Records().GetRecordCount(); ++r)
            records.push_back(db->Records().GetRecord(r));
        db->Filter().SetFilterConditions(lists[i]);
        // One list in three is joined with "or", the others with "and". For lists with a single
        // condition the choice makes no difference.
        db->Filter().SetCombineOr(i % 3 == 1);
        std::vector<CRecordBuffer> expected;
        // The reference reads the conditions from the database, so they must be set by now; it
        // reads the records from the copies, before the filter is applied.
        for (const CRecordBuffer& r : records) {
            if (ReferenceHolds(*db, r))
                expected.push_back(r);
        }
        db->Filter().ApplyFilter();
        std::string what;
        for (const auto& c : lists[i])
            what += U16ToUtf8(c.fieldName) + " " + std::to_string(c.op) + " [" +
                    U16ToUtf8(c.value) + "] ";
        // The count is checked first, so that the loop below stays within the visible records.
        // Failing here also prints the conditions in readable form.
        ASSERT_EQ(db->Records().GetRecordCount(), static_cast<int>(expected.size()))
            << "list " << i << ": " << what;
        for (size_t r = 0; r < expected.size(); ++r) {
            // The category byte is taken over from the expected record, so that the comparison
            // rests on the contents. Since it goes position by position, the filter must also keep
            // the records in their order.
            CRecordBuffer visible = db->Records().GetRecord(static_cast<int>(r));
            visible[0] = expected[r][0];
            ASSERT_EQ(visible, expected[r]) << "list " << i << ", record " << r;
        }
    }
}

}  // namespace
