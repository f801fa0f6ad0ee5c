// Value conversion of a schema change: the corners the Field Definitions
// editor lets users reach, and the count of values a change would empty.
#include <gtest/gtest.h>

#include "test_support.h"
#include "value_conversion.h"

using namespace tabellan;
using namespace tabellan::test;

namespace {

// The current year is fixed so that no result depends on the day the tests run. The default order
// has an effect only when `convertFrom` is set.
CValueConversion Conversion(int from, int to, bool convertFrom = false, int order = kOrderMDY) {
    CValueConversion c;
    c.oldType = from;
    c.newType = to;
    c.convertFrom = convertFrom;
    c.dateOrder = order;
    c.currentYear = 2026;
    return c;
}

// Goes through all pairs of types, including a type to itself, so a newly added type is covered
// without a change here.
TEST(ValueConversion, EmptyStaysEmptyUnderEveryConversion) {
    for (int from = 0; from < kFieldTypeCount; ++from) {
        for (int to = 0; to < kFieldTypeCount; ++to)
            EXPECT_EQ(Conversion(from, to).Convert(u""), u"") << from << " -> " << to;
    }
}

// The source type decides as much as the text does: "5551234" is a whole number but gives no date
// when it comes from a Phone field. Numbers pass as stored days or seconds, trimmed, so " -3 "
// becomes "-3" while "2.5" is emptied. Display texts are computed: "9:05 pm" is 21 * 3600 + 5 * 60
// = 75900.
TEST(ValueConversion, DateAndTimeTakeWholeNumbersAndTheirOwnTextsOnly) {
    struct Case {
        int from, to;
        std::u16string stored, result;
    } cases[] = {
        {kFieldCheckbox, kFieldDate, u"true", u""},
        {kFieldCheckbox, kFieldTime, u"false", u""},
        {kFieldPhone, kFieldDate, u"5551234", u""},
        {kFieldPhone, kFieldTime, u"555-1234 ext 2", u""},
        {kFieldNumber, kFieldDate, u"36524", u"36524"},
        {kFieldNumber, kFieldDate, u" -3 ", u"-3"},
        {kFieldNumber, kFieldDate, u"2.5", u""},
        {kFieldSequence, kFieldTime, u"46800", u"46800"},
        {kFieldEMail, kFieldDate, u"12/31/2003", u"36524"},
        {kFieldWebUrl, kFieldTime, u"9:05 pm", u"75900"},
        {kFieldWebUrl, kFieldTime, u"http://x", u""},
        {kFieldTime, kFieldDate, u"46800", u"46800"},
        {kFieldDate, kFieldTime, u"36524", u"36524"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Conversion(c.from, c.to).Convert(c.stored), c.result)
            << c.from << " -> " << c.to << " " << std::string(c.stored.begin(), c.stored.end());
}

TEST(ValueConversion, ConvertFromPicksTheOrderElseTheProgramsOwnForms) {
    struct Case {
        bool convertFrom;
        int order;
        std::u16string text, result;
    } cases[] = {
        // Without "Convert from": the forms the program shows, then M/D/Y.
        {false, kOrderDMY, u"12/31/2003", u"36524"},
        {false, kOrderMDY, u"December 31, 2003", u"36524"},
        {false, kOrderMDY, u"2003-12-31", u"36524"},
        {false, kOrderMDY, u"31.12.2003", u""},
        // With it: only the order chosen.
        {true, kOrderMDY, u"12/31/2003", u"36524"},
        {true, kOrderDMY, u"12/31/2003", u""},
        {true, kOrderDMY, u"31.12.2003", u"36524"},
        {true, kOrderYMD, u"2003-12-31", u"36524"},
        {true, kOrderYMD, u"December 31, 2003", u""},
    };
    // The first case passes kOrderDMY and still reads 12/31/2003 as the last day of the year,
    // because the order is ignored without `convertFrom`. With it, the same text and order give
    // nothing, since 31 is no month.
    for (const auto& c : cases) {
        EXPECT_EQ(Conversion(kFieldText, kFieldDate, c.convertFrom, c.order).Convert(c.text),
                  c.result)
            << c.convertFrom << " " << c.order;
    }
    // Date made Text (long form) and back keeps the day.
    CValueConversion toText = Conversion(kFieldDate, kFieldText);
    // The text in between is in the long form with the month's name, which the way back has to
    // read without being told an order.
    toText.longDates = true;
    EXPECT_EQ(Conversion(kFieldText, kFieldDate).Convert(toText.Convert(u"36524")), u"36524");
}

TEST(ValueConversion, CountsTheValuesAChangeWouldEmptyInBothLists) {
    auto db = MakeDb({{u"Born", kFieldText}},
                     {{u"12/31/2003"}, {u"soon"}, {u""}, {u"never"}, {u"1/2/2004"}});
    // Leaves "never" visible and puts the other four records in the filtered-out list, so a count
    // over one list alone would come out wrong.
    db->Filter().SetFilterConditions({{u"Born", 0, u"never", false}});
    db->Filter().ApplyFilter();
    ASSERT_EQ(db->Records().GetFilteredOutCount(), 4);
    CTBLColumn born = *db->Columns().GetColumn(0);
    int total = 0;
    EXPECT_EQ(CountValuesEmptied(*db, 0, born, &total), 0);  // type unchanged
    // The total takes in the blank value too, though a blank does not count as emptied.
    EXPECT_EQ(total, 5);
    born.SetType(kFieldDate);
    // "soon" is filtered out and "never" is visible; both are unreadable as dates. The two real
    // dates convert.
    EXPECT_EQ(CountValuesEmptied(*db, 0, born, &total), 2);
    born.SetType(kFieldNumber);
    EXPECT_EQ(CountValuesEmptied(*db, 0, born), 0);
    // `born` is a copy, so trying out types on it leaves the database's own column as Text.
    EXPECT_EQ(db->Columns().GetColumn(0)->GetType(), kFieldText);
}

}  // namespace
