// dump --json, --csv and --tsv, and info.
#include "cli_test.h"
#include "record_buffer.h"

namespace tabellan::test {
namespace {

using nlohmann::ordered_json;

// Both the JSON test and the info test state in full what MakeEveryType puts in, so a change to
// that database has to be carried into both.
class DumpTest : public CCliTest {
protected:
    std::string MakeEveryType(const std::string& name) const;
};

// Every field type with options other than the defaults, a record without
// entries, filtered-out records, conditions, sort keys, a password, a locked
// info text and both display flags.
std::string DumpTest::MakeEveryType(const std::string& name) const {
    return MakeDatabase(
        name,
        {{u"Name", kFieldText},
         {u"Amount", kFieldNumber},
         {u"Id", kFieldSequence},
         {u"Done", kFieldCheckbox},
         {u"Due", kFieldDate},
         {u"At", kFieldTime},
         {u"Colour", kFieldList},
         {u"Tel", kFieldPhone},
         {u"Mail", kFieldEMail},
         {u"Site", kFieldWebUrl}},
        {{u"Line one\nLine two", u"12.5", u"7", u"Ja", u"36525", u"46800", u"Red", u"5551234",
          u"a@b.org", u"https://x.org"},
         {u"Plain", u"9", u"9", u"no", u"", u"abc", u"Green", u"555-CALL", u"", u""},
         {u"Hidden", u"1", u"11", u"YES", u"0", u"0", u"Red", u"5551234567", u"", u""}},
        [](CTBLDatabase& db) {
            db.Columns()
                .EditColumnOptions<CTextOptions>(0, [](auto& o) { o.m_autoCapitalize = 0; })
                .IgnoreError();
            db.Columns().SetColumnWidth(0, 120).IgnoreError();
            db.Columns()
                .EditColumnOptions<CSequenceOptions>(2,
                                                     [](auto& seq) {
                                                         // The ids in the records are 7, 9 and 11, so with an
                                                         // increment of 2 the next one is 13.
                                                         seq.m_nextValue = 13;
                                                         seq.m_increment = 2;
                                                     })
                .IgnoreError();
            db.Columns()
                .EditColumnOptions<CCheckboxOptions>(3, [](auto& o) { o.m_defaultChecked = 1; })
                .IgnoreError();
            db.Columns()
                .EditColumnOptions<CDateOptions>(4, [](auto& o) { o.m_defaultCurrentDate = 1; })
                .IgnoreError();
            db.Columns()
                .EditColumnOptions<CTimeOptions>(5, [](auto& o) { o.m_defaultCurrentTime = 1; })
                .IgnoreError();
            db.Columns()
                .EditColumnOptions<CListOptions>(6,
                                                 [](auto& o) {
                                                     o.m_items = {u"Red", u"Green"};
                                                 })
                .IgnoreError();
            // This record holds an entry for field 0 only. The dump fills it up to ten empty
            // texts, and its display texts stay empty too, whereas the stored but empty date of
            // "Plain" shows as "No Date". That difference between a missing entry and an empty one
            // is what the record is for.
            CRecordBuilder shortRecord(kRecordVisible);
            shortRecord.Add(0, "Short");
            db.Changes().AddRecord(shortRecord.Finish()).IgnoreError();
            // Operator 3 is "greater than" and 1 is "contains", as the info test spells them out.
            // Amounts 12.5 and 9 pass the first condition; "Hidden" with 1 and "Short" without an
            // amount fail it, and neither holds "line". "Gone" names no field of this database,
            // and the dump reports such a condition as one on all fields.
            db.Filter().SetFilterConditions({{u"Amount", 3, u"5", false},
                                             {u"All Fields", 1, u"line", true},
                                             {u"Gone", 0, u"x", false}});
            db.Filter().SetCombineOr(true);
            // Comes after the conditions and the "or", because it is the step that divides the
            // records into visible and filtered out by them.
            db.Filter().ApplyFilter();
            db.Sort().SetSortKeys({{u"Due", true}, {u"Name", false}});
            db.Passwords().SetPassword(u"pw");
            db.Info().SetInfoText(u"About\nthis");
            // The info lock has a password of its own, apart from the one for the file. The dump
            // still shows the text and only reports it as locked.
            db.Passwords().SetInfoLockHash(db.Passwords().HashLockPassword(u"lock"));
            db.Info().SetLongDates(true);
            db.Info().SetEditOnSelect(true);
        });
}

// The display texts can be worked out from the stored ones. Dates count days from January 1, 1904:
// 100 years of 365 days plus 25 leap days make 36525, which is January 1, 2004. Times count
// seconds, and 46800 / 3600 is 13, so 01:00 pm. A stored 0 is a real date or time, not a missing
// one. Seven digits of a phone number are split as 3 and 4, ten get the area code in brackets, and
// a number with letters stays as it is.
TEST_F(DumpTest, JsonDocumentHoldsEveryTypeOptionAndDisplayForm) {
    MakeEveryType("Every.type.pdb");
    // In the raw string the backslashes reach the JSON parser, so \n there is a line break inside
    // a value; the display form turns it into \r\n. The name stops at the first dot of
    // "Every.type.pdb". The filtered-out records come in the reverse of the order in which they
    // were added: "Short" before "Hidden".
    const ordered_json expected = ordered_json::parse(R"({
      "name": "Every",
      "columns": [
        {"name": "Name", "type": "Text", "width": 120, "options": {"autoCapitalize": false}},
        {"name": "Amount", "type": "Number", "width": 80, "options": {}},
        {"name": "Id", "type": "Sequence", "width": 80, "options": {"next": 13, "increment": 2}},
        {"name": "Done", "type": "Checkbox", "width": 80, "options": {"defaultChecked": true}},
        {"name": "Due", "type": "Date", "width": 80, "options": {"defaultCurrentDate": true}},
        {"name": "At", "type": "Time", "width": 80, "options": {"defaultCurrentTime": true}},
        {"name": "Colour", "type": "List", "width": 80, "options": {"items": ["Red", "Green"]}},
        {"name": "Tel", "type": "Phone", "width": 80, "options": {}},
        {"name": "Mail", "type": "E-Mail", "width": 80, "options": {}},
        {"name": "Site", "type": "Web URL", "width": 80, "options": {}}],
      "records": [
        {"stored": ["Line one\nLine two", "12.5", "7", "Ja", "36525", "46800", "Red", "5551234",
                    "a@b.org", "https://x.org"],
         "display": ["Line one\r\nLine two", "12.5", "7", "true", "January 01, 2004", "01:00 pm",
                     "Red", "555-1234", "a@b.org", "https://x.org"]},
        {"stored": ["Plain", "9", "9", "no", "", "abc", "Green", "555-CALL", "", ""],
         "display": ["Plain", "9", "9", "false", "No Date", "No Time", "Green", "555-CALL", "", ""]}],
      "filteredOut": [
        {"stored": ["Short", "", "", "", "", "", "", "", "", ""],
         "display": ["Short", "", "", "", "", "", "", "", "", ""]},
        {"stored": ["Hidden", "1", "11", "YES", "0", "0", "Red", "5551234567", "", ""],
         "display": ["Hidden", "1", "11", "true", "January 01, 1904", "12:00 am", "Red",
                     "(555) 123-4567", "", ""]}],
      "filter": {"combine": "or", "conditions": [
        {"field": "Amount", "allFields": false, "operator": 3, "value": "5"},
        {"field": "", "allFields": true, "operator": 1, "value": "line"},
        {"field": "", "allFields": true, "operator": 0, "value": "x"}]},
      "sort": [{"field": "Due", "descending": true}, {"field": "Name", "descending": false}],
      "passwordSet": true,
      "info": {"text": "About\nthis", "locked": true},
      "longDates": true,
      "editOnSelect": true
    })");
    // The file has a password, so the tool is given it as a line on standard input.
    const ordered_json actual = Json("Every.type.pdb", "pw\n");
    // ordered_json compares objects key by key in order, so this also checks the key order.
    EXPECT_EQ(actual, expected) << actual.dump(1);
}

TEST_F(DumpTest, ShortDatesAndEmptyDatabase) {
    MakeDatabase("Dates.pdb", {{u"Due", kFieldDate}}, {{u"36525"}, {u"abc"}});
    // Without long dates the same day is written in digits. Text that is no number counts as day 0
    // in a date field, while the time field in the test above shows "No Time" for the same "abc".
    EXPECT_EQ(Column("Dates.pdb", 0), (std::vector<std::string>{"01/01/2004", "01/01/1904"}));

    MakeDatabase("Empty.pdb", {{u"Only", kFieldText}}, {});
    const ordered_json doc = Json("Empty.pdb");
    // Without records both lists are still there, only empty, so a reader of the dump need not
    // check for the keys.
    EXPECT_TRUE(doc["records"].empty());
    EXPECT_TRUE(doc["filteredOut"].empty());
    EXPECT_EQ(doc["passwordSet"], false);
    // A database that never had a filter reports "and".
    EXPECT_EQ(doc["filter"]["combine"], "and");
}

TEST_F(DumpTest, CsvAndTsvQuoteAsRfc4180) {
    MakeDatabase(
        "Q.pdb", {{u"A", kFieldText}, {u"B,x", kFieldText}},
        {{u"plain", u"a,b"}, {u"say \"hi\"", u"two\nlines"}, {u"tab\there", u""}, {u"Zoë €", u"x"}},
        [](CTBLDatabase& db) {
            // Keeps the records whose field A contains an "i": "plain" and the one with "hi". The
            // other two have none and appear only with --all.
            db.Filter().SetFilterConditions({{u"A", 1, u"i", false}});
            db.Filter().ApplyFilter();
        });
    // Each format quotes only what would break it: the comma in "B,x" needs quotes in CSV but not
    // in TSV, and the tab in "tab\there" the other way round. Quotes inside a value are doubled,
    // and a stored line break is written as \r\n within the quotes. An empty last field still
    // leaves its separator before the line end. Without a format option the output is CSV, and
    // --all puts the filtered-out records after the visible ones.
    struct {
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {{"dump", "Q.pdb"},
         "A,\"B,x\"\r\nplain,\"a,b\"\r\n\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n"},
        {{"dump", "Q.pdb", "--csv", "--all"},
         "A,\"B,x\"\r\nplain,\"a,b\"\r\n\"say \"\"hi\"\"\",\"two\r\nlines\"\r\nZoë €,x\r\n"
         "tab\there,\r\n"},
        {{"dump", "Q.pdb", "--tsv"},
         "A\tB,x\r\nplain\ta,b\r\n\"say \"\"hi\"\"\"\t\"two\r\nlines\"\r\n"},
        {{"dump", "Q.pdb", "--tsv", "--all"},
         "A\tB,x\r\nplain\ta,b\r\n\"say \"\"hi\"\"\"\t\"two\r\nlines\"\r\nZoë €\tx\r\n"
         "\"tab\there\"\t\r\n"},
    };
    for (const auto& c : cases) {
        const CCliResult r = Run(c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.expected) << c.args.back();
    }
    // Two formats at once are a usage error, not a case of the last one winning.
    EXPECT_EQ(Run({"dump", "Q.pdb", "--csv", "--json"}).status, 2);
}

TEST_F(DumpTest, InfoListsFieldsCountsFilterSortAndLocks) {
    MakeEveryType("Every.pdb");
    const CCliResult r = Run({"info", "Every.pdb"}, "pw\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Each text is looked for anywhere in the output, so the order of the lines is not checked.
    // The line break at the end of each matters: without it "Records: 2" would also match 20.
    for (const char* line :
         {"Name: Every\n", "Type: Tbl1\n", "Creator: Tbl1\n", "Fields: 10\n",
          "  1. Name (Text, width 120, no auto-capitalize)\n",
          "  3. Id (Sequence, width 80, next 13, increment 2)\n",
          "  7. Colour (List, width 80, items: Red; Green)\n", "Records: 2\n", "Filtered out: 2\n",
          "Filter: or (match any)\n", "  1. Amount greater than 5\n",
          "  2. All Fields contains line\n", "Sort:\n", "  1. Due descending\n",
          "  2. Name ascending\n", "Password: set\n", "Info lock: set\n", "Long dates: on\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    // The password was typed in, and nothing else in this database contains "pw", so a hit would
    // mean that the tool had printed it.
    EXPECT_EQ(r.out.find("pw"), std::string::npos);
}

}  // namespace
}  // namespace tabellan::test
