// Schema change: moving, inserting, removing and converting columns.
#include <gtest/gtest.h>

#include "test_support.h"
#include "value_text.h"

using namespace tabellan;
using namespace tabellan::test;

namespace {

using Texts = std::vector<std::u16string>;

// Changes the type of column 0 of a one-column database holding `stored`.
std::u16string Convert(int from, int to, const std::u16string& stored, bool longDates = false,
                       int order = kOrderMDY) {
    // The folder is declared before the database, so it is destroyed after it and the saved file's
    // directory exists for the database's whole life.
    CTempDir dir;
    auto db = MakeDb({{u"F", from}}, {{stored}});
    // ChangeSchema also saves, and MakeDb leaves the path under /nonexistent, so the path must
    // point into the temporary folder before the change.
    db->File().SetPath(dir.File("S.pdb"));
    db->Info().SetLongDates(longDates);
    // This is a copy: the database's own column keeps the old type until ChangeSchema, which can
    // then compare the old type with the new one.
    CTBLColumn c = *db->Columns().GetColumn(0);
    c.SetType(to);
    // The options are asked for after SetType, so the date order is set only when the column's
    // options are CDateOptions. For other targets `order` has no effect.
    if (auto* d = c.OptionsAs<CDateOptions>()) {
        d->m_convertFrom = 1;
        d->m_convertFromOrder = order;
    }
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns a string.
    EXPECT_TRUE(db->Schema().ChangeSchema({{0, c}}).IsOk());
    // This is the stored text, not the display form, and indexing it relies on the single record
    // still being visible.
    return Column(*db, 0)[0];
}

TEST(Schema, ConvertsValuesByOldAndNewType) {
    // Dates are stored as days counted from 1 January 1904 as day 0: the 100 years to the end of
    // 2003 hold 36500 + 25 leap days, so 12/31/2003 is day 36524. Times are seconds since
    // midnight: 9:05 pm is 21 * 3600 + 5 * 60 = 75900. Text that does not parse becomes empty, as
    // 12/31/2003 does in day-month order, where 31 would be the month.
    struct Case {
        int from, to;
        std::u16string stored;
        // Matters when a date is written out as text: day 36524 gives either 12/31/2003 or
        // December 31, 2003.
        bool longDates;
        int order;
        // Stored text after the change. Pairs without a rule of their own keep the text, so a
        // Number 12 stays 12 as a Checkbox. Phone values are regrouped at 7 or 10 digits, while
        // one with letters or a leading +1 is left alone.
        std::u16string result;
    } cases[] = {
        {kFieldText, kFieldDate, u"12/31/2003", false, kOrderMDY, u"36524"},
        {kFieldText, kFieldDate, u"12/31/2003", false, kOrderDMY, u""},
        {kFieldDate, kFieldText, u"36524", false, 0, u"12/31/2003"},
        {kFieldDate, kFieldText, u"36524", true, 0, u"December 31, 2003"},
        {kFieldCheckbox, kFieldNumber, u"true", false, 0, u"1"},
        {kFieldCheckbox, kFieldNumber, u"no", false, 0, u"0"},
        {kFieldDate, kFieldCheckbox, u"36524", false, 0, u"false"},
        {kFieldTime, kFieldDate, u"46800", false, 0, u"46800"},
        {kFieldDate, kFieldTime, u"36524", false, 0, u"36524"},
        {kFieldText, kFieldText, u"a\nb", false, 0, u"a\r\nb"},
        {kFieldText, kFieldTime, u"9:05 pm", false, 0, u"75900"},
        {kFieldText, kFieldTime, u"later", false, 0, u""},
        {kFieldCheckbox, kFieldCheckbox, u"Ja", false, 0, u"Ja"},
        {kFieldPhone, kFieldText, u"5551234", false, 0, u"555-1234"},
        {kFieldNumber, kFieldCheckbox, u"12", false, 0, u"12"},
        {kFieldTime, kFieldNumber, u"60", false, 0, u"60"},
        // A kept Phone field keeps its display form.
        {kFieldPhone, kFieldPhone, u"5551234567", false, 0, u"(555) 123-4567"},
        {kFieldPhone, kFieldPhone, u"555 12 34", false, 0, u"555-1234"},
        {kFieldPhone, kFieldPhone, u"call 5551234", false, 0, u"call 5551234"},
        {kFieldPhone, kFieldPhone, u"+1 555 123 4567", false, 0, u"+1 555 123 4567"},
        {kFieldPhone, kFieldPhone, u"55\u00e91234", false, 0, u"55\u00e91234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Convert(c.from, c.to, c.stored, c.longDates, c.order), c.result)
            << c.from << " -> " << c.to;
}

// The columns A, B, C become C, Ok, A, New while one record is visible and the other is filtered
// out, so both record lists have to be converted alike.
TEST(Schema, MovesInsertsAndRemovesColumnsInEveryRecord) {
    CTempDir dir;
    auto db = MakeDb({{u"A", kFieldText}, {u"B", kFieldText}, {u"C", kFieldText}},
                     {{u"a1", u"b1", u"c1"}, {u"a2", u"b2", u"c2"}});
    db->File().SetPath(dir.File("S.pdb"));
    // Only the a2 row matches, which leaves one record in each list before the layout changes.
    db->Filter().SetFilterConditions({{u"A", 0, u"a2", false}});
    db->Filter().ApplyFilter();  // a1 filtered out
    // An inserted Checkbox starts as "false" in existing records, whereas an inserted Text column
    // starts empty.
    CTBLColumn check(u"Ok");
    check.SetType(kFieldCheckbox);
    // The place in this list is the new index and the number is the old one, with -1 for an
    // inserted column. Old index 1 is not listed, and that is what removes B.
    ASSERT_TRUE(db->Schema()
                    .ChangeSchema({{2, *db->Columns().GetColumn(2)},
                                   {-1, check},
                                   {0, *db->Columns().GetColumn(0)},
                                   {-1, CTBLColumn(u"New")}})
                    .IsOk());

    // Fatal on purpose, since the lines below dereference columns by index.
    ASSERT_EQ(db->Columns().GetColumnCount(), 4);
    EXPECT_EQ(db->Columns().GetColumn(0)->GetName(), u"C");
    EXPECT_EQ(db->Columns().GetColumn(1)->GetName(), u"Ok");
    EXPECT_EQ(Column(*db, 0), (Texts{u"c2"}));
    EXPECT_EQ(Column(*db, 1), (Texts{u"false"}));
    EXPECT_EQ(Column(*db, 2), (Texts{u"a2"}));
    EXPECT_EQ(Column(*db, 3), (Texts{u""}));
    EXPECT_EQ(FilteredColumn(*db, 0), (Texts{u"c1"}));
    EXPECT_EQ(FilteredColumn(*db, 2), (Texts{u"a1"}));
    // Saved: the file holds the new layout with entries numbered 0..3.
    CTBLDatabase back;
    // No save call precedes this load, so it succeeds only if ChangeSchema wrote the file itself.
    ASSERT_TRUE(back.File().Load(dir.File("S.pdb")).IsOk());
    EXPECT_EQ(back.Columns().GetColumnCount(), 4);
    // One entry here also shows that the a1 record is still filtered out after the reload.
    EXPECT_EQ(FilteredColumn(back, 3), (Texts{u""}));
    ASSERT_TRUE(back.Cursor().GoToRecord(0));
    std::u16string v;
    // Index 4 is one past the last column. A value found there would mean that entries were left
    // over or misnumbered.
    EXPECT_FALSE(back.Values().GetFieldValue(4, v, false));
    // The filter still names its column by name.
    EXPECT_EQ(back.Filter().GetFilterCondition(0).fieldName, u"A");
}

// Old columns 0, 1, 2 become 1, 2, 3. The rows mix empty values at the start, middle and end with
// a line break, so values cannot be matched up by position in the bytes alone.
TEST(Schema, InsertedColumnShiftsKeptOnesWhateverTheirLayout) {
    CTempDir dir;
    auto db = MakeDb({{u"A", kFieldText}, {u"B", kFieldText}, {u"C", kFieldNumber}},
                     {{u"a1", u"b\n1", u"1"}, {u"a2", u"", u"2"}, {u"", u"b3", u""}});
    db->File().SetPath(dir.File("S.pdb"));
    std::vector<CSchemaColumn> columns{{-1, CTBLColumn(u"New")}};
    for (int i = 0; i < db->Columns().GetColumnCount(); ++i)
        columns.push_back({i, *db->Columns().GetColumn(i)});
    ASSERT_TRUE(db->Schema().ChangeSchema(columns).IsOk());
    EXPECT_EQ(Column(*db, 0), (Texts{u"", u"", u""}));
    EXPECT_EQ(Column(*db, 1), (Texts{u"a1", u"a2", u""}));
    // The lone line feed of a kept Text value is stored as CR LF after the change, while the empty
    // value stays empty.
    EXPECT_EQ(Column(*db, 2), (Texts{u"b\r\n1", u"", u"b3"}));
    EXPECT_EQ(Column(*db, 3), (Texts{u"1", u"2", u""}));
    CTBLDatabase back;
    ASSERT_TRUE(back.File().Load(dir.File("S.pdb")).IsOk());
    EXPECT_EQ(Column(back, 2), (Texts{u"b\r\n1", u"", u"b3"}));
    EXPECT_EQ(Column(back, 3), (Texts{u"1", u"2", u""}));
}

// Records that grow are rebuilt into one shared block; each stays its own.
TEST(Schema, GrownRecordsShareABlockYetStayIndependent) {
    CTempDir dir;
    auto made = MakeDb({{u"A", kFieldText}, {u"B", kFieldNumber}},
                       {{u"a1", u"1"}, {u"a2", u"2"}, {u"a3", u"3"}});
    // Saving and loading again matters here: MakeDb builds its records one by one, and the test
    // needs records that start as views.
    ASSERT_TRUE(made->File().SaveAs(dir.File("S.pdb")).IsOk());
    CTBLDatabase db;
    ASSERT_TRUE(db.File().Load(dir.File("S.pdb")).IsOk());  // records view the file's bytes
    std::vector<CSchemaColumn> columns{
        {0, *db.Columns().GetColumn(0)}, {-1, CTBLColumn(u"New")}, {1, *db.Columns().GetColumn(1)}};
    ASSERT_TRUE(db.Schema().ChangeSchema(columns).IsOk());
    ASSERT_TRUE(db.Records().GetRecord(0).IsView());
    // The first and the last record are compared, so the block has to span all three.
    EXPECT_EQ(db.Records().GetRecord(0).Block(), db.Records().GetRecord(2).Block());
    // Taken before the filter runs, for the comparison at the end: writes to the neighbours in the
    // block must not reach the a2 record.
    const CRecordBuffer copy = db.Records().GetRecord(1);
    db.Filter().SetFilterConditions({{u"A", 0, u"a2", false}});
    db.Filter().ApplyFilter();  // writes the category bytes of the others in place
    EXPECT_EQ(Column(db, 0), (Texts{u"a2"}));
    // Field 2 is the old B. The filtered list comes out in reverse, a3 before a1, and ShowAll then
    // appends it in that order behind a2.
    EXPECT_EQ(FilteredColumn(db, 2), (Texts{u"3", u"1"}));
    db.Filter().ShowAll();
    EXPECT_EQ(Column(db, 0), (Texts{u"a2", u"a3", u"a1"}));
    EXPECT_EQ(Column(db, 1), (Texts{u"", u"", u""}));
    EXPECT_EQ(copy, db.Records().GetRecord(0));
    // The records outlive the database's lists that made them.
    const CRecordBuffer moved = db.Records().GetRecord(2);
    db.Clear();
    EXPECT_TRUE(IsWellFormedRecord(moved));
}

// Kept columns take their display text, whether the record's bytes are
// copied in blocks or value by value.
TEST(Schema, KeptValuesTakeTheirDisplayTextInEveryLayout) {
    const std::vector<CFieldDef> fields{{u"T", kFieldText},  {u"L", kFieldList},
                                        {u"P", kFieldPhone}, {u"N", kFieldNumber},
                                        {u"U", kFieldText},  {u"Q", kFieldPhone}};
    // The rows cover line breaks of each style at the start, middle and end, doubled breaks,
    // non-ASCII text, and phone texts with 7, 10 and 11 digits or with letters.
    const std::vector<std::vector<std::u16string>> rows{
        {u"a\r\nb\nc", u"x\n", u"5551234", u"12", u"\nstart", u"555 123 4567"},
        {u"plain", u"x\r\ny", u"call 555 1234", u"", u"a\rb\r\r\nc", u"12345678901"},
        {u"", u"", u"(555)1234", u"-3", u"\n\n", u"55\u00e91234"},
        {u"\u00e9t\u00e9\n", u"Red", u"", u"7", u"end\n", u"5 5 5 1 2 3 4"},
    };
    struct Layout {
        const char* name;
        std::vector<int> kept;  // old index per new column, -1 inserted
    } layouts[] = {
        {"unchanged", {0, 1, 2, 3, 4, 5}},
        {"inserted first", {-1, 0, 1, 2, 3, 4, 5}},
        {"moved and removed", {4, 3, 0, 1, -1, 5}},
    };
    // Each layout needs a fresh database, because ChangeSchema alters the one it is given.
    for (const Layout& layout : layouts) {
        CTempDir dir;
        auto db = MakeDb(fields, rows);
        db->File().SetPath(dir.File("S.pdb"));
        std::vector<CSchemaColumn> columns;
        for (int k : layout.kept)
            columns.push_back({k, k < 0 ? CTBLColumn(u"New") : *db->Columns().GetColumn(k)});
        ASSERT_TRUE(db->Schema().ChangeSchema(columns).IsOk());
        for (size_t j = 0; j < layout.kept.size(); ++j) {
            const int k = layout.kept[j];
            // The expectation comes from the original rows, not from the database. In "moved and
            // removed", new column 0 is checked against old column 4, and new column 4 has -1 and
            // expects four empty texts.
            Texts expected;
            for (const auto& r : rows) {
                // The test for k < 0 must come first, as -1 cast to size_t would index far outside
                // `fields`.
                const int type = k < 0 ? kFieldText : fields[static_cast<size_t>(k)].type;
                expected.push_back(k < 0 ? u""
                                         : DisplayText(r[static_cast<size_t>(k)], type, false));
            }
            EXPECT_EQ(Column(*db, static_cast<int>(j)), expected)
                << layout.name << ", column " << j;
        }
    }
}

}  // namespace
