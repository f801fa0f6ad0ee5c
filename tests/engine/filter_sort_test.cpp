// Comparisons, the filter, Show All, the sort and Find.
#include <gtest/gtest.h>

#include "filter_evaluator.h"
#include "test_support.h"
#include "text_rules.h"
#include "utf.h"

using namespace tabellan;
using namespace tabellan::test;

namespace {

using Texts = std::vector<std::u16string>;

// Operator codes mean different things per field type. Code 0 is equality throughout, but code 1
// is "contains" for text and "is not" for lists and checkboxes. The text operand from the
// condition is handed over already in upper case, so "Smithson" contains "MITH".
TEST(Compare, OperatorTables) {
    EXPECT_TRUE(CFilterEvaluator::CompareText(0, u"Smith", ToUpper(u"SMITH")));
    EXPECT_TRUE(CFilterEvaluator::CompareText(1, u"Smithson", ToUpper(u"MITH")));
    EXPECT_FALSE(CFilterEvaluator::CompareText(2, u"Smith", ToUpper(u"Smith")));
    // An empty text is contained in any text, so a "contains" condition left blank hides nothing.
    EXPECT_TRUE(CFilterEvaluator::CompareText(1, u"anything", u""));
    EXPECT_TRUE(CFilterEvaluator::CompareList(1, u"red", u"blue"));
    // Lists compare ignoring case: "Red" and "RED" are the same entry, so "is not" fails.
    EXPECT_FALSE(CFilterEvaluator::CompareList(1, u"Red", u"RED"));
    EXPECT_TRUE(CFilterEvaluator::CompareNumber(2, 9, 10));
    EXPECT_FALSE(CFilterEvaluator::CompareNumber(4, 9, 10));
    EXPECT_TRUE(CFilterEvaluator::CompareBool(1, 0, 1));
    // Checkboxes have no order: code 2 is false here although 0 is less than 1.
    EXPECT_FALSE(CFilterEvaluator::CompareBool(2, 0, 1));
    // The leading flag says whether a date is present. No date equals no date, differs from a
    // present date of value 0, and sorts before a present one, which the next checks pin down in
    // both directions.
    const CDateTimePoint none{}, day{true, 5};
    EXPECT_TRUE(CFilterEvaluator::CompareDateTime(0, none, none));
    EXPECT_FALSE(CFilterEvaluator::CompareDateTime(0, none, CDateTimePoint{true, 0}));
    EXPECT_TRUE(CFilterEvaluator::CompareDateTime(2, none, day));
    EXPECT_FALSE(CFilterEvaluator::CompareDateTime(2, day, none));
    EXPECT_TRUE(CFilterEvaluator::CompareDateTime(3, day, none));
}

// Which of the records (named by column 0) stay visible under one condition.
struct FilterCase {
    // Printed when a check fails, since the cases share one loop.
    const char* what;
    std::vector<CFieldDef> fields;
    // One inner list per record, its texts in the order of the fields.
    std::vector<Texts> rows;
    // Each condition gives the field name, the operator code, the value and a flag that applies it
    // to all fields; with the flag set the name is left empty.
    std::vector<CFilterCondition> conditions;
    bool combineOr;
    // Column 0 of the records still shown, in their order.
    Texts visible;
};

// Values are read by field type before comparing. As a number "abc" counts as 0, so it passes
// "less than 10", and 9 passes where a text comparison would put "9" after "10". Times compare by
// whole minutes: 46830 and 46800 both fall in minute 780 and match, while 46860 is minute 781. A
// date stored as "0" is a date, unlike an empty one.
TEST(Filter, ConditionsByFieldType) {
    const std::vector<FilterCase> cases = {
        {"number less than is numeric",
         {{u"N", kFieldText}, {u"Q", kFieldNumber}},
         {{u"a", u"9"}, {u"b", u"10"}, {u"c", u"abc"}},
         {{u"Q", 2, u"10", false}},
         false,
         {u"a", u"c"}},
        {"checkbox: only an upper-case F is false in the condition",
         {{u"N", kFieldText}, {u"C", kFieldCheckbox}},
         {{u"a", u"true"}, {u"b", u"false"}, {u"c", u"Ja"}},
         {{u"C", 0, u"f", false}},
         false,
         {u"a", u"c"}},
        {"checkbox is ticked keeps what shows true",
         {{u"N", kFieldText}, {u"C", kFieldCheckbox}},
         {{u"a", u"true"}, {u"b", u"false"}, {u"c", u"F"}, {u"d", u"maybe"}, {u"e", u"YES"}},
         {{u"C", 0, u"T", false}},
         false,
         {u"a", u"e"}},
        {"date is no date keeps empty dates",
         {{u"N", kFieldText}, {u"D", kFieldDate}},
         {{u"a", u""}, {u"b", u"36524"}, {u"c", u"0"}},
         {{u"D", 0, u"", false}},
         false,
         {u"a"}},
        {"date before no date is false for all",
         {{u"N", kFieldText}, {u"D", kFieldDate}},
         {{u"a", u""}, {u"b", u"36524"}},
         {{u"D", 2, u"", false}},
         false,
         {}},
        {"date before a date includes no date",
         {{u"N", kFieldText}, {u"D", kFieldDate}},
         {{u"a", u""}, {u"b", u"36524"}, {u"c", u"100"}},
         {{u"D", 2, u"1000", false}},
         false,
         {u"a", u"c"}},
        {"time is ignores seconds",
         {{u"N", kFieldText}, {u"T", kFieldTime}},
         {{u"a", u"46800"}, {u"b", u"46860"}, {u"c", u""}},
         {{u"T", 0, u"46830", false}},
         false,
         {u"a"}},
        {"list is not",
         {{u"N", kFieldText}, {u"L", kFieldList}},
         {{u"a", u"Red"}, {u"b", u"blue"}},
         {{u"L", 1, u"RED", false}},
         false,
         {u"b"}},
        {"all fields contains, on display texts",
         {{u"N", kFieldText}, {u"P", kFieldPhone}},
         {{u"a", u"5551234"}, {u"b", u"5559999"}},
         {{u"", 1, u"5-12", true}},
         false,
         {u"a"}},
        {"contains empty matches all",
         {{u"N", kFieldText}},
         {{u"a"}, {u"b"}},
         {{u"N", 1, u"", false}},
         false,
         {u"a", u"b"}},
        {"or: meeting only the third condition is enough",
         {{u"N", kFieldText}, {u"Q", kFieldNumber}},
         {{u"a", u"1"}, {u"b", u"2"}, {u"c", u"3"}},
         {{u"N", 0, u"zz", false}, {u"Q", 0, u"7", false}, {u"Q", 0, u"3", false}},
         true,
         {u"c"}},
        {"and of three",
         {{u"N", kFieldText}, {u"Q", kFieldNumber}},
         {{u"ab", u"1"}, {u"abc", u"2"}, {u"abd", u"3"}},
         {{u"N", 1, u"AB", false}, {u"Q", 3, u"1", false}, {u"N", 1, u"c", false}},
         false,
         {u"abc"}},
        {"a condition on a field that is gone changes nothing",
         {{u"N", kFieldText}},
         {{u"a"}, {u"b"}},
         {{u"Gone", 0, u"x", false}, {u"N", 0, u"b", false}},
         false,
         {u"b"}},
    };
    for (const auto& c : cases) {
        // A fresh database per case keeps conditions and hidden records of one case out of the
        // next.
        auto db = MakeDb(c.fields, c.rows);
        db->Filter().SetFilterConditions(c.conditions);
        db->Filter().SetCombineOr(c.combineOr);
        db->Filter().ApplyFilter();
        EXPECT_EQ(Column(*db, 0), c.visible) << c.what;
        // Filtering moves records between the visible and the filtered-out set, so both counts
        // together must still give every record put in.
        EXPECT_EQ(db->Records().GetRecordCount() + db->Records().GetFilteredOutCount(),
                  static_cast<int>(c.rows.size()))
            << c.what;
    }
}

TEST(Filter, ShowAllOrderApplyOnFilteredAndTheFile) {
    auto db = MakeDb({{u"N", kFieldText}, {u"Q", kFieldNumber}},
                     {{u"a", u"1"}, {u"b", u"5"}, {u"c", u"2"}, {u"d", u"6"}, {u"e", u"3"}});
    // Keeps quantities below 4: 1, 2 and 3 stay, 5 and 6 go.
    db->Filter().SetFilterConditions({{u"Q", 2, u"4", false}});
    db->Filter().ApplyFilter();
    EXPECT_EQ(Column(*db, 0), (Texts{u"a", u"c", u"e"}));
    EXPECT_EQ(FilteredColumn(*db, 0), (Texts{u"d", u"b"}));  // moved from the last to the first

    // Filtered-out records keep their state in the file.
    auto back = Reload(Image(*db));
    // Stops the test here if the reload failed, because the next lines dereference the result.
    ASSERT_TRUE(back);
    EXPECT_EQ(Column(*back, 0), (Texts{u"a", u"c", u"e"}));
    EXPECT_EQ(FilteredColumn(*back, 0), (Texts{u"d", u"b"}));

    // Applying on filtered records only narrows the visible set.
    db->Filter().SetFilterConditions({{u"Q", 3, u"1", false}});
    // Quantity above 1 would also admit d (6) and b (5), but with this flag the hidden records are
    // not looked at again. Only a (1) changes sides, and it joins the end of the hidden list.
    db->Filter().SetApplyOnFiltered(true);
    db->Filter().ApplyFilter();
    EXPECT_EQ(Column(*db, 0), (Texts{u"c", u"e"}));
    EXPECT_EQ(FilteredColumn(*db, 0), (Texts{u"d", u"b", u"a"}));

    // Hidden records are appended after the visible ones in their hidden order, so the original
    // order a to e is not restored. The flag is cleared too, which lets the filters below consider
    // all records again.
    db->Filter().ShowAll();
    EXPECT_FALSE(db->Filter().GetApplyOnFiltered());
    EXPECT_EQ(Column(*db, 0), (Texts{u"c", u"e", u"d", u"b", u"a"}));
    EXPECT_EQ(db->Records().GetFilteredOutCount(), 0);

    // No conditions: everything comes back.
    db->Filter().SetFilterConditions({{u"Q", 2, u"4", false}});
    db->Filter().ApplyFilter();
    // An empty condition list matches every record, so d and b, hidden by the previous filter,
    // return.
    db->Filter().SetFilterConditions({});
    db->Filter().ApplyFilter();
    EXPECT_EQ(db->Records().GetRecordCount(), 5);
}

// Text follows code units, which puts capitals first: "Zulu" (Z is 0x5A) comes before "alpha" (a
// is 0x61). A key whose field is missing ties all records, leaving the decision to the next key.
TEST(Sort, OrdersByKeyTypes) {
    struct Case {
        const char* what;
        std::vector<CFieldDef> fields;
        std::vector<Texts> rows;
        // Field name and a flag that is true for descending; earlier keys take precedence.
        std::vector<CSortKey> keys;
        Texts order;
    } cases[] = {
        {"numbers numerically, text without a number as 0",
         {{u"Q", kFieldNumber}},
         {{u"10"}, {u"9"}, {u"abc"}},
         {{u"Q", false}},
         {u"abc", u"9", u"10"}},
        {"text case-sensitive in code unit order",
         {{u"T", kFieldText}},
         {{u"bravo"}, {u"Charlie"}, {u"alpha"}, {u"Zulu"}},
         {{u"T", false}},
         {u"Charlie", u"Zulu", u"alpha", u"bravo"}},
        {"empty dates first ascending",
         {{u"D", kFieldDate}},
         {{u"36524"}, {u""}, {u"100"}},
         {{u"D", false}},
         {u"", u"100", u"36524"}},
        {"empty dates last descending",
         {{u"D", kFieldDate}},
         {{u"36524"}, {u""}, {u"100"}},
         {{u"D", true}},
         {u"36524", u"100", u""}},
        {"phones by their display text",
         {{u"P", kFieldPhone}},
         {{u"5559999"}, {u"(212) 555-0000"}, {u"5551234"}},
         {{u"P", false}},
         {u"(212) 555-0000", u"5551234", u"5559999"}},
        {"times, no time as midnight",
         {{u"T", kFieldTime}},
         {{u"3600"}, {u""}, {u"60"}},
         {{u"T", false}},
         {u"", u"60", u"3600"}},
        {"a key on a missing field is equal",
         {{u"T", kFieldText}},
         {{u"b"}, {u"a"}},
         {{u"Gone", false}, {u"T", false}},
         {u"a", u"b"}},
    };
    for (const auto& c : cases) {
        auto db = MakeDb(c.fields, c.rows);
        db->Sort().SetSortKeys(c.keys);
        EXPECT_TRUE(db->Sort().SortRecords());
        EXPECT_EQ(Column(*db, 0), c.order) << c.what;
    }
}

TEST(Sort, ThreeKeysWithDirections) {
    auto db = MakeDb({{u"A", kFieldList}, {u"B", kFieldNumber}, {u"C", kFieldText}},
                     {{u"x", u"1", u"p"},
                      {u"y", u"2", u"q"},
                      {u"x", u"2", u"r"},
                      {u"x", u"2", u"s"},
                      {u"y", u"1", u"t"}});
    // x comes before y. Within x, B descending puts r and s (2) before p (1), and C descending
    // breaks the tie as s, r. Within y, q (2) precedes t (1).
    db->Sort().SetSortKeys({{u"A", false}, {u"B", true}, {u"C", true}});
    db->Sort().SortRecords();
    EXPECT_EQ(Column(*db, 2), (Texts{u"s", u"r", u"p", u"q", u"t"}));
    // With no records and no keys set, the sort reports false.
    EXPECT_FALSE(MakeDb({{u"A", kFieldText}}, {})->Sort().SortRecords());
    // The new order survives saving.
    auto back = Reload(Image(*db));
    ASSERT_TRUE(back);
    EXPECT_EQ(Column(*back, 2), Column(*db, 2));
}

// Only the first line of a text is searched, so "HIDDEN" after the line break is not found. Dates
// are matched by what they show: "2003" finds the record stored as 36524, and "no date" finds the
// empty one.
TEST(Find, FirstLinesIgnoringCase) {
    auto db = MakeDb({{u"T", kFieldText}, {u"N", kFieldNumber}, {u"D", kFieldDate}},
                     {{u"alpha\r\nhidden", u"123", u"36524"}, {u"Beta Gamma", u"7", u""}});
    struct Case {
        std::u16string text;
        // Field -1 searches all fields. The search runs from the start row to the end without
        // wrapping, so "alpha" from row 1 gives -1. An empty text matches the start row itself,
        // even for field 7, which does not exist.
        int field, start, row;
    } cases[] = {
        {u"HIDDEN", -1, 0, -1}, {u"gam", -1, 0, 1},    {u"2", -1, 0, 0}, {u"2", 1, 0, 0},
        {u"2003", -1, 0, 0},    {u"no date", 2, 0, 1}, {u"", -1, 1, 1},  {u"alpha", -1, 1, -1},
        {u"x", 7, 0, -1},       {u"", 7, 0, 0},
    };
    // The search text is passed in upper case, as the caller must do for case to be ignored.
    for (const auto& c : cases)
        EXPECT_EQ(db->Finder().FindFrom(c.start, c.field, ToUpper(c.text)), c.row)
            << U16ToUtf8(c.text);
}

}  // namespace
