// CSV rows into a new database (the importer the command line and the window
// share) and a database back out as CSV.
#include <gtest/gtest.h>

#include <sstream>

#include "code_page.h"
#include "csv_exporter.h"
#include "csv_importer.h"
#include "csv_writer.h"
#include "field_options.h"
#include "tbl_database.h"
#include "test_support.h"
#include "utf.h"
#include "value_text.h"

using namespace tabellan;

namespace {

// Builds an empty in-memory database for a test. The path is set before the name because
// SetNameFromPath works from it, and InitNew then runs on the named file. Callers own the result,
// and most tests take a fresh one per case so that fields and records never carry over.
std::unique_ptr<CTBLDatabase> NewDb() {
    auto db = std::make_unique<CTBLDatabase>();
    db->File().SetPath("/nonexistent/Imported.pdb");
    db->File().SetNameFromPath();
    db->NewFile().InitNew(true);
    return db;
}

// Imports `csv` with the first row's names and these types (Text for the
// fields beyond them; those beyond the fields are dropped).
CStatus ImportText(CTBLDatabase& db, const std::string& csv, std::vector<int> types) {
    CCsvImporter importer(Utf8ToU16(csv), u',', db);
    // ReadFieldNames has to come first, since FieldNames() gives what it read and both the name
    // check and the number of types depend on that. Each early return hands back the first failing
    // status unchanged, so tests can compare its exact message.
    if (CStatus status = importer.ReadFieldNames(); !status.IsOk())
        return status;
    if (CStatus status = importer.CheckFieldNames(importer.FieldNames()); !status.IsOk())
        return status;
    // Import gets one type per field this way, which lets a test pass the same type list for texts
    // of different widths: {Checkbox, Time} for a one-column text becomes {Checkbox}.
    types.resize(importer.FieldNames().size(), kFieldText);
    return importer.Import(types);
}

// Reads back each record in record order as the stored values, not the display texts: a date comes
// out as a day number such as "36524" and a checkbox as "true" or "false". Converting to UTF-8
// lets tests compare with plain string literals.
std::vector<std::vector<std::string>> StoredRows(const CTBLDatabase& db) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < db.Records().GetRecordCount(); ++r) {
        std::vector<std::string> row;
        for (int i = 0; i < db.Columns().GetColumnCount(); ++i) {
            std::u16string value;
            db.Values().GetValue(db.Records().GetRecord(r), i, value, false);
            row.push_back(U16ToUtf8(value));
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(CsvImporter, RowsBecomeStoredValuesByTheFieldsTypes) {
    auto db = NewDb();
    // The rows mix spellings of equal values, a quoted line break, a blank line that must give no
    // record, spaces around a time, empty values in each field but the first, and a last line
    // ending in a bare line feed.
    const std::string csv =
        "Title,Due,At,Done,Tel,Shelf,Id,Price\r\n"
        "Moby,12/31/2003,9:05 pm,yes,555 1234,B,,12.5\r\n"
        "\"Two\nlines\",\"December 31, 2003\",21:05,FALSE,555-CALL,A,,-3\r\n"
        "\r\n"
        "Gap,2004-01-01, 9:05 ,1,,B,40,\r\n"
        "Empty,No Date,,0,,,,\r\n"
        "Low,,,,,A,7,\n";
    ASSERT_TRUE(ImportText(*db, csv,
                           {kFieldText, kFieldDate, kFieldTime, kFieldCheckbox, kFieldPhone,
                            kFieldList, kFieldSequence, kFieldNumber})
                    .IsOk());
    // Dates are stored as days counted from 1904-01-01 as day 0, so 12/31/2003 is 36524 and the
    // next day 36525. Times are seconds since midnight: 9:05 pm is 21 * 3600 + 5 * 60 = 75900, and
    // 9:05 is 32700. An empty Checkbox becomes "false", while "No Date" and an empty date are both
    // stored as empty text.
    const std::vector<std::vector<std::string>> expected = {
        {"Moby", "36524", "75900", "true", "5551234", "B", "1", "12.5"},
        {"Two\nlines", "36524", "75900", "false", "555-CALL", "A", "2", "-3"},
        {"Gap", "36525", "32700", "true", "", "B", "40", ""},
        // An empty Sequence value takes the next number after the largest so
        // far; a smaller one given keeps the next number where it is.
        {"Empty", "", "", "false", "", "", "41", ""},
        {"Low", "", "", "false", "", "A", "7", ""},
    };
    EXPECT_EQ(StoredRows(*db), expected);
    // List items are collected from the values in order of first appearance, so B from the first
    // row precedes A. Repeats add nothing, and the empty value of the "Empty" row makes no item.
    EXPECT_EQ(db->Columns().GetColumn(5)->OptionsAs<CListOptions>()->m_items,
              (std::vector<std::u16string>{u"B", u"A"}));
    // The numbers given were 1, 2, 40, 41 and 7. The largest is 41, so the next is 42 although 7
    // came last.
    EXPECT_EQ(db->Columns().GetColumn(6)->OptionsAs<CSequenceOptions>()->m_nextValue, 42);
    EXPECT_EQ(db->Columns().GetColumn(0)->GetName(), u"Title");
}

// Checkbox and Time values are read once for each distinct text of a field:
// a text met again reads as it did the first time, a text another field
// read is read again by this field's type, and a fault is never kept.
TEST(CsvImporter, RepeatedValuesReadAsTheFirstTime) {
    auto db = NewDb();
    ASSERT_TRUE(ImportText(*db, "Done,At\nyes,9:05\nyes,9:05\nno,9:05 pm\nno,9:05\n",
                           {kFieldCheckbox, kFieldTime})
                    .IsOk());
    const std::vector<std::vector<std::string>> expected = {
        {"true", "32700"}, {"true", "32700"}, {"false", "75900"}, {"false", "32700"}};
    EXPECT_EQ(StoredRows(*db), expected);
    const struct {
        std::string csv;
        std::string message;
    } faults[] = {
        {"Done,At\nyes,9:05\n9:05,9:05\n",
         "line 3, column 1 (Done): not a check box value (true/false, yes/no, 1/0): \"9:05\""},
        {"Done\nyes\nmaybe\nyes\nmaybe\n",
         "line 3, column 1 (Done): not a check box value (true/false, yes/no, 1/0): \"maybe\""},
    };
    for (const auto& fault : faults) {
        // A new database for each text, because ImportText creates the fields and a failed run
        // must not influence the next.
        auto failing = NewDb();
        EXPECT_EQ(ImportText(*failing, fault.csv, {kFieldCheckbox, kFieldTime}).Message(),
                  fault.message);
    }
}

TEST(CsvImporter, FaultsNameTheirPlace) {
    struct {
        std::string csv;
        int secondType;
        CStatus::ECode code;
        std::string message;
    } cases[] = {
        {"T,D\na,12/31/2003\nb,13/45/2003\n", kFieldDate, CStatus::ECode::kInvalidArgument,
         "line 3, column 2 (D): not a date (12/31/2003, December 31, 2003 or 2003-12-31): "
         "\"13/45/2003\""},
        {"T,Id\na,1.5\n", kFieldSequence, CStatus::ECode::kInvalidArgument,
         "line 2, column 2 (Id): not a whole number: \"1.5\""},
        {"T,L\na,x;y\n", kFieldList, CStatus::ECode::kInvalidArgument,
         "line 2, column 2 (L): The list item \"x;y\" cannot contain \";\": it separates the "
         "items in the file."},
        {"T,U\na,\xE4\xB8\xAD\n", kFieldText, CStatus::ECode::kInvalidArgument,
         "line 2, column 2 (U): the character \"\xE4\xB8\xAD\" (U+4E2D CJK UNIFIED "
         "IDEOGRAPH-4E2D) cannot be stored in a database (code page WINDOWS-1252)"},
        {"T,U\na,b\n\nc\n", kFieldText, CStatus::ECode::kInvalidArgument,
         "line 4: 1 value, but the first row names 2 fields"},
        {"T,U\n\"a,b\n", kFieldText, CStatus::ECode::kInvalidArgument,
         "line 2, column 1: the quoted value has no closing quote"},
        {"T,,U\n", kFieldText, CStatus::ECode::kInvalidArgument,
         "line 1, column 2: the field has no name"},
        {"T,T\n", kFieldText, CStatus::ECode::kInvalidArgument,
         "line 1, column 2: the field name \"T\" is used twice"},
        {"", kFieldText, CStatus::ECode::kInvalidArgument,
         "the file is empty; its first row must name the fields"},
    };
    for (const auto& c : cases) {
        auto db = NewDb();
        // Three types cover the widest header, "T,,U"; ImportText drops the extra one for narrower
        // texts. The csv is streamed into both checks so that a failure shows which case it was.
        const CStatus status = ImportText(*db, c.csv, {kFieldText, c.secondType, kFieldText});
        EXPECT_EQ(status.Code(), c.code) << c.csv;
        EXPECT_EQ(status.Message(), c.message) << c.csv;
    }
}

TEST(CsvImporter, LimitsOfTheFormatStopTheImport) {
    std::string wide;
    // The loop runs up to and including kMaxColumns, which makes one name more than is allowed: F0
    // to F255, 256 in all.
    for (int i = 0; i <= CColumnList::kMaxColumns; ++i)
        wide += (i ? ",F" : "F") + std::to_string(i);
    auto db = NewDb();
    // The importer is used directly here because the field limit must already be reported by
    // ReadFieldNames, before types are chosen or rows imported.
    CCsvImporter importer(Utf8ToU16(wide + "\n"), u',', *db);
    const CStatus tooWide = importer.ReadFieldNames();
    EXPECT_TRUE(tooWide.Is(CStatus::ECode::kDatabaseFull));
    EXPECT_EQ(tooWide.Message(), "line 1: 256 fields; a database holds at most 255");

    std::string csv = "N\n";
    for (int i = 0; i < 32764; ++i)
        csv += "x\n";
    db = NewDb();
    const CStatus full = ImportText(*db, csv, {kFieldText});
    EXPECT_TRUE(full.Is(CStatus::ECode::kDatabaseFull));
    EXPECT_EQ(full.Message(), std::string("line 32765: ") + msg::kDatabaseFull);
}

TEST(CsvImporter, TheDatabasesCodePageDecidesWhatCanBeStored) {
    auto db = NewDb();
    // The code page must be set before the import, since field names and values are checked
    // against it. ISO-8859-5 has the Cyrillic letters of both the header and the value.
    db->SetCodePage(CCodePage::Get("ISO-8859-5"));
    ASSERT_TRUE(ImportText(*db, "Имя\nБорис\n", {kFieldText}).IsOk());
    EXPECT_EQ(StoredRows(*db), (std::vector<std::vector<std::string>>{{"Борис"}}));

    db = NewDb();
    EXPECT_EQ(ImportText(*db, "Имя\nx\n", {kFieldText}).Message(),
              "line 1, column 1: the character \"И\" (U+0418 CYRILLIC CAPITAL LETTER I) cannot "
              "be stored in a database (code page WINDOWS-1252)");
}

TEST(CsvImporter, GuessedTypesAndNamesGivenLater) {
    const std::string csv =
        "Name,Count,Done,Born,At,Mail,Site,Mixed,None\n"
        "Ann,3,yes,12/31/2003,9:05 pm,ann@example.org,https://example.org,4,\n"
        "\n"
        "Bob,-1.5,FALSE,2004-01-01,21:05,bob@example.org,http://x.org/a,four,\n"
        "Cy,,,,,,,,\n";
    auto db = NewDb();
    CCsvImporter importer(Utf8ToU16(csv), u',', *db);
    ASSERT_TRUE(importer.ReadFieldNames().IsOk());
    // A type is guessed only if the column's filled values all fit it; empty ones, such as those
    // in Cy's row, don't count against it. "Mixed" holds 4 and four and so falls back to Text, as
    // does "None", which has no value to judge by.
    EXPECT_EQ(importer.GuessTypes(),
              (std::vector<int>{kFieldText, kFieldNumber, kFieldCheckbox, kFieldDate, kFieldTime,
                                kFieldEMail, kFieldWebUrl, kFieldText, kFieldText}));

    // The rows looked at are imported all the same, under names the user chose.
    std::vector<std::u16string> names = importer.FieldNames();
    // Field 9 gets the same name as field 1. The check reports the later of the two, column 9, and
    // because it runs on a list passed in, the importer can be asked again once the name is
    // changed.
    names[0] = u"Who";
    names[8] = u"Who";
    EXPECT_EQ(importer.CheckFieldNames(names).Message(),
              "line 1, column 9: the field name \"Who\" is used twice");
    names[8] = u"Rest";
    // Text for every field, whatever was guessed, so the 4 under "Mixed" comes back below exactly
    // as written.
    const std::vector<int> types(names.size(), kFieldText);
    ASSERT_TRUE(importer.Import(names, types).IsOk());
    // Ann, Bob and Cy; the blank line between them is no record.
    EXPECT_EQ(importer.RecordCount(), 3);
    EXPECT_EQ(db->Columns().GetColumn(0)->GetName(), u"Who");
    EXPECT_EQ(test::Column(*db, 7), (std::vector<std::u16string>{u"4", u"four", u""}));
}

TEST(CsvImporter, GuessesTheFilesEncodingAndDelimiter) {
    // In the second case the commas stand inside quotes and must not outweigh the semicolons. A
    // single name offers no delimiter, and the comma is the default. "\xEB;" cannot be UTF-8, so
    // the fallback encoding passed in is the answer. The UTF-16 text starts with a byte order mark
    // and is given its length of 8, as a plain literal would end at the first zero byte.
    struct {
        std::string start;
        std::string encoding;
        char16_t delimiter;
    } cases[] = {
        {"Name,Born\r\na;b,c\r\n", "UTF-8", u','},
        {"Name;Born;\"x,y,z\"\nAnn,1\n", "UTF-8", u';'},
        {"Name\tBorn\n", "UTF-8", u'\t'},
        {"Name\n", "UTF-8", u','},
        {"Zo\xC3\xAB;\xE2\x82", "UTF-8", u';'},  // a sequence cut by the end
        {"Zo\xEB;\x80"
         "5\n",
         "WINDOWS-1250", u';'},
        {std::string("\xFF\xFEN\0;\0M\0", 8), "UTF-16", u';'},
    };
    for (const auto& c : cases) {
        // Both results start out empty or zero, so a value GuessFormat fails to set shows up as a
        // mismatch.
        std::string encoding;
        char16_t delimiter = 0;
        CCsvImporter::GuessFormat(c.start, "WINDOWS-1250", encoding, delimiter);
        EXPECT_EQ(encoding, c.encoding) << c.start;
        EXPECT_EQ(delimiter, c.delimiter) << c.start;
    }
}

// A paste: rows added to the fields of an open database by the import's rules.
TEST(CsvImporter, AppendAddsRowsToTheDatabasesOwnFields) {
    auto db = NewDb();
    // The one record leaves the state the pastes build on: the Sequence has given 1, and the List
    // has the item A.
    ASSERT_TRUE(ImportText(*db, "Name,Due,Shelf,Id,Done\nOld,1/2/2003,A,,no\n",
                           {kFieldText, kFieldDate, kFieldList, kFieldSequence, kFieldCheckbox})
                    .IsOk());
    // With the default set to checked, a Checkbox the paste leaves unfilled must come out "true".
    // That tells a new record's default apart from an empty imported value, which reads as
    // "false".
    ASSERT_TRUE(db->Columns()
                    .EditColumnOptions<CCheckboxOptions>(4, [](auto& o) { o.m_defaultChecked = 1; })
                    .IsOk());
    struct Case {
        const char* text;
        char16_t delimiter;
        bool header;
        std::vector<std::vector<std::string>> added;
    };
    // The cases share one database and their order matters: the first takes the Sequence numbers 2
    // and 3, so the second must go on with 4 and 5.
    const Case cases[] = {
        // A header in another order fills fields by name; unfilled fields take
        // a new record's values (the Sequence numbered, the Checkbox default).
        {"Shelf\tName\nB\tNew\nA\t\"Two\tcells\"\n",
         u'\t',
         true,
         {{"New", "", "B", "2", "true"}, {"Two\tcells", "", "A", "3", "true"}}},
        // No header: the columns fill the fields in order, the first row too.
        {"First,12/31/2003\nSecond,\n",
         u',',
         false,
         {{"First", "36524", "", "4", "true"}, {"Second", "", "", "5", "true"}}},
    };
    for (const Case& c : cases) {
        // The count before the paste marks where the added rows begin, so only those are compared
        // below.
        const int before = db->Records().GetRecordCount();
        CCsvImporter importer(Utf8ToU16(c.text), c.delimiter, *db);
        ASSERT_TRUE(importer.Append().IsOk()) << c.text;
        EXPECT_EQ(importer.HadHeader(), c.header);
        const auto rows = StoredRows(*db);
        EXPECT_EQ(std::vector(rows.begin() + before, rows.end()), c.added) << c.text;
    }
    // A new List value became an item; the Sequence moved on.
    EXPECT_EQ(db->Columns().GetColumn(2)->OptionsAs<CListOptions>()->m_items,
              (std::vector<std::u16string>{u"A", u"B"}));
    // One number came from the import and four from the two pastes, so 5 was the last given.
    EXPECT_EQ(db->Columns().GetColumn(3)->OptionsAs<CSequenceOptions>()->m_nextValue, 6);

    // Faults anywhere leave the database as it was.
    const struct {
        const char* text;
        const char* message;
    } refused[] = {
        {"a,b,c,d,e,f\n", "line 1: 6 values, but the database has 5 fields"},
        {"Name,Done\nok,yes\nbad,maybe\n", "line 3, column 2 (Done): "},
        {"Name\nfine\n\"\xCE\xA9\"\n", "line 3, column 1 (Name): "},
        {"Name,Id\nx\n", "line 2: 1 value, but the first row has 2"},
        {"", "there is nothing to add"},
    };
    for (const auto& r : refused) {
        const int before = db->Records().GetRecordCount();
        CCsvImporter importer(Utf8ToU16(r.text), u',', *db);
        const CStatus status = importer.Append();
        EXPECT_FALSE(status.IsOk()) << r.text;
        // Only the start of each message is compared: the place for faults in a value, whose
        // wording the import tests above already pin down.
        EXPECT_TRUE(status.Message().starts_with(r.message)) << status.Message();
        EXPECT_EQ(db->Records().GetRecordCount(), before) << r.text;
    }
}

TEST(CsvExporter, WritesTheListsTextsWithQuotingAndTheFilteredOutOnRequest) {
    auto db =
        test::MakeDb({{u"Title", kFieldText}, {u"Due", kFieldDate}, {u"Done", kFieldCheckbox}},
                     {{u"Dune, \"the\" novel", u"36524", u"true"},
                      {u"Two\r\nlines", u"", u"true"},
                      {u"Hidden", u"36525", u"false"}});
    // Short dates are chosen so that 36524 is written as 12/31/2003 and not with the month's name.
    db->Info().SetLongDates(false);
    db->Filter().SetFilterConditions({{u"Done", 0, u"true", false}});
    db->Filter().ApplyFilter();
    // The rest of the test means something only if the filter has hidden the one unchecked record,
    // hence an assertion that stops here.
    ASSERT_EQ(db->Records().GetFilteredOutCount(), 1);

    std::ostringstream visible, all;
    // The last argument decides whether filtered-out records are written, so "Hidden" appears only
    // in the second output. With a tab as delimiter the comma in the title needs no quotes, but
    // the quotation marks in it still do, and they are doubled. A line break inside a value is
    // kept as it is, and an empty date is written as "No Date".
    CCsvExporter::Write(visible, *db, ',', false);
    CCsvExporter::Write(all, *db, '\t', true);
    EXPECT_EQ(visible.str(),
              "Title,Due,Done\r\n\"Dune, \"\"the\"\" novel\",12/31/2003,true\r\n"
              "\"Two\r\nlines\",No Date,true\r\n");
    EXPECT_EQ(all.str(),
              "Title\tDue\tDone\r\n\"Dune, \"\"the\"\" novel\"\t12/31/2003\ttrue\r\n"
              "\"Two\r\nlines\"\tNo Date\ttrue\r\nHidden\t01/01/2004\tfalse\r\n");
}

// The export takes stored bytes straight to UTF-8 where it can: its rows
// must be what the rows of the display texts give, in every code page and
// with delimiters whose byte may occur inside a character's UTF-8.
TEST(CsvExporter, TheDirectWayGivesTheRowsOfTheDisplayTexts) {
    // The texts cover each reason to quote (delimiter, quotation mark, CR, LF) as well as empty
    // and non-ASCII values. The section sign is C2 A7 in UTF-8, the very bytes used as delimiters
    // below, so looking for the delimiter in the encoded bytes can find one inside a character.
    const std::vector<std::u16string> texts = {
        u"plain",
        u"",
        u"caf\u00E9 \u20AC",
        u"say \"hi\"",
        u"a,b",
        u"a;b",
        u"tab\there",
        u"lf\nonly",
        u"cr\ronly",
        u"crlf\r\nkept",
        u"\n",
        u"\u00A7 and \u00C2",
        u"\u0410\u0411",
        u"long enough to take more than one word of eight bytes, \"quoted\""};
    for (const char* page : {"WINDOWS-1252", "ISO-8859-5", "CP437"}) {
        std::vector<std::vector<std::u16string>> rows;
        // Each text goes into a Text, an E-mail and a List field, so all three kinds are tried
        // with the same content; the Checkbox and Time values stay fixed.
        for (const std::u16string& text : texts)
            rows.push_back({text, text, u"true", u"3600", text});
        auto db = test::MakeDb({{u"Text", kFieldText},
                                {u"Mail", kFieldEMail},
                                {u"Done", kFieldCheckbox},
                                {u"At", kFieldTime},
                                {u"Item", kFieldList}},
                               rows);
        // The page is set after the rows are made. The expected rows are therefore built from what
        // GetValue returns afterwards, not from `texts`, and both sides read the same database
        // under the same page.
        db->SetCodePage(CCodePage::Get(page));
        for (const char delimiter : {',', ';', '\t', '\xA7', '\xC2'}) {
            // The delimiter is traced as a number because '\xA7' and '\xC2' are not printable
            // alone. The cast keeps it positive where char is signed: 167 and not -89.
            SCOPED_TRACE(std::string(page) + " " +
                         std::to_string(static_cast<unsigned char>(delimiter)));
            std::ostringstream expected;
            CCsvWriter writer(expected, delimiter);
            std::vector<std::u16string> names, shown;
            for (int i = 0; i < db->Columns().GetColumnCount(); ++i)
                names.push_back(db->Columns().GetColumn(i)->GetName());
            writer.WriteRow(names);
            // No filter is set in this database, so going through all records matches an export
            // that leaves out filtered-out ones.
            for (int r = 0; r < db->Records().GetRecordCount(); ++r) {
                shown.clear();
                for (int i = 0; i < db->Columns().GetColumnCount(); ++i) {
                    std::u16string value;
                    db->Values().GetValue(db->Records().GetRecord(r), i, value, false);
                    shown.push_back(
                        DisplayText(value, db->Columns().GetColumn(i)->GetType(), false));
                }
                writer.WriteRow(shown);
            }
            std::ostringstream exported;
            CCsvExporter::Write(exported, *db, delimiter, false);
            EXPECT_EQ(exported.str(), expected.str());
        }
    }
}

}  // namespace
