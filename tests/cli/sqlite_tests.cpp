// export --sqlite and import --sqlite, checked with sqlite3 and dump --json.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "cli_test.h"

namespace tabellan::test {
namespace {

using Names = std::vector<std::string>;
using nlohmann::ordered_json;

// The fixture links three views of the same data: the tool under test run through Run or Ok, the
// sqlite3 program run through Sql, and the tool's own JSON dump read through Content. MakeOdd
// supplies a database whose stored texts are picked so that typed SQL columns cannot hold them
// exactly, which is what the export and round trip tests lean on. Files are named relative to the
// test folder, so one test can export to a database, change it with Sql and import it again.
class SqliteTest : public CCliTest {
protected:
    // Output of the sqlite3 tool for a query on a database of the test folder.
    std::string Sql(const std::string& db, const std::string& query) const {
        // The shell sees the query inside double quotes, so queries use single quotes for SQL
        // strings and must hold no double quote, dollar sign or backtick. Error output is joined
        // to normal output, so a failed query shows up as text in the comparison.
        const std::string command = "sqlite3 -batch '" + Path(db) + "' \"" + query + "\" 2>&1";
        std::string out;
        // If the shell cannot be started the result stays empty, which then differs from the
        // expected text of a query.
        if (FILE* p = popen(command.c_str(), "r")) {
            char buf[4096];
            size_t n;
            // The buffer has no closing zero, so exactly the n bytes read are appended; zero bytes
            // means the tool has closed its output.
            while ((n = fread(buf, 1, sizeof(buf), p)) > 0)
                out.append(buf, n);
            // pclose waits for the tool to end, so what a statement wrote is in the file before
            // the next command opens it. The exit status is dropped; errors are seen in the text
            // only.
            pclose(p);
        }
        return out;
    }
    CCliResult Ok(const std::vector<std::string>& args, const std::string& input = {}) const {
        CCliResult r = Run(args, input);
        // A function that returns a value cannot use ASSERT, so a failed run is recorded with its
        // error text and the test goes on.
        EXPECT_EQ(r.status, 0) << r.err;
        return r;
    }
    // The dump without the name, which follows the file name.
    ordered_json Content(const std::string& file) const {
        // The filter and sort are dropped along with the name, so a comparison of two Contents
        // covers fields, options and records but says nothing about those two.
        ordered_json doc = Json(file);
        doc.erase("name");
        doc.erase("filter");
        doc.erase("sort");
        return doc;
    }
    // The values stand in the order of the fields, record by record, with No running from 7 to 11.
    // Times are seconds of the day: 46830 is 13 * 3600 + 30, so 13:00:30. The field "name" is
    // there because SQLite compares column names without case and it would clash with "Name".
    std::string MakeOdd(const std::string& name) const {
        return MakeDatabase(
            name,
            {{u"Name", kFieldText},
             {u"Price", kFieldNumber},
             {u"Count", kFieldNumber},
             {u"No", kFieldSequence},
             {u"Ok", kFieldCheckbox},
             {u"Day", kFieldDate},
             {u"At", kFieldTime},
             {u"Kind", kFieldList},
             {u"Tel", kFieldPhone},
             {u"name", kFieldEMail},
             {u"visible", kFieldWebUrl}},
            {{u"Ann \"A\"", u"12.50", u"3", u"7", u"true", u"36524", u"46830", u"Red", u"555-1234",
              u"a@b.c", u"http://x"},
             {u"Bob\r\nline 2", u"-.5", u"007", u"8", u"Ja", u"abc", u"0", u"", u"", u"", u""},
             {u"", u"", u"", u"9", u"false", u"", u"", u"Blue", u"", u"", u""},
             {u"D\u00E9e \u20AC", u"1e3", u"abc", u"10", u"", u"9999999", u"90000", u"Red", u"",
              u"", u""},
             {u"Eve", u"0.25", u"-4", u"11", u"false", u"-5", u" 60", u"", u"", u"", u""}},
            [](CTBLDatabase& db) {
                // Columns are numbered from 0 here, so 7 is Kind, while the exported tables count
                // positions from 1 and show Kind as 8.
                db.Columns()
                    .EditColumnOptions<CListOptions>(7,
                                                     [](auto& o) {
                                                         o.m_items = {u"Red", u"Blue"};
                                                     })
                    .IgnoreError();
                // The next value follows the highest No in use, 11. It has to survive the export,
                // where it appears as the 12 in "I12;1".
                db.Columns()
                    .EditColumnOptions<CSequenceOptions>(3, [](auto& o) { o.m_nextValue = 12; })
                    .IgnoreError();
                db.Columns()
                    .EditColumnOptions<CTextOptions>(0, [](auto& o) { o.m_autoCapitalize = 0; })
                    .IgnoreError();
                // One width differs from the 80 of the other exported fields, so a lost width
                // shows up in the comparison.
                db.Columns().SetColumnWidth(1, 33).IgnoreError();
                // With No from 7 to 11, this leaves 9, 10 and 11 shown and hides 7 and 8. The
                // hidden pair is what gives the export rows with _visible 0.
                db.Filter().SetFilterConditions({{u"No", 3, u"8", false}});
                db.Filter().ApplyFilter();
            });
    }
};

TEST_F(SqliteTest, ExportWritesTypedColumnsAndTheFieldDefinitions) {
    MakeOdd("Odd.pdb");
    // Without --table the table takes the database name, Odd, and its companions become Odd_fields
    // and Odd_texts.
    Ok({"export", "Odd.pdb", "--sqlite", "out.db"});
    // Price and Count are both Number fields, yet get different types: Price holds 12.50 and so
    // becomes REAL, while the numbers in Count are whole and give INTEGER. The text abc in Count
    // does not count against that. The second "name" gets a suffix.
    EXPECT_EQ(Sql("out.db", "SELECT sql FROM sqlite_schema WHERE name = 'Odd'"),
              "CREATE TABLE \"Odd\" (\"Name\" TEXT, \"Price\" REAL, \"Count\" INTEGER, \"No\" "
              "INTEGER, \"Ok\" INTEGER, \"Day\" TEXT, \"At\" TEXT, \"Kind\" TEXT, \"Tel\" TEXT, "
              "\"name_2\" TEXT, \"visible\" TEXT, \"_visible\" INTEGER NOT NULL)\n");
    // The records the list shows, then the filtered-out ones (No 8, 7), marked 0.
    EXPECT_EQ(Sql("out.db",
                  "SELECT rowid, Price, typeof(Price), Count, typeof(Count), No, Ok, Day, At, "
                  "Kind, _visible FROM Odd ORDER BY rowid"),
              "1||null||null|9|0|||Blue|1\n"
              "2|1000.0|real||null|10|0||01:00:00|Red|1\n"
              "3|0.25|real|-4|integer|11|0|1903-12-27|00:01:00||1\n"
              "4|-0.5|real|7|integer|8|1|1904-01-01|00:00:00||0\n"
              "5|12.5|real|3|integer|7|1|2003-12-31|13:00:30|Red|0\n");
    // The line break inside the text comes back unchanged; the last newline is added by sqlite3.
    EXPECT_EQ(Sql("out.db", "SELECT Name FROM Odd WHERE rowid = 4"), "Bob\r\nline 2\n");
    // The columns are position, field name, SQL column name, type, width and options. Keeping both
    // names lets an import turn name_2 back into name.
    EXPECT_EQ(Sql("out.db", "SELECT * FROM Odd_fields WHERE position IN (1, 2, 4, 8, 10)"),
              "1|Name|Name|Text|80|t\n2|Price|Price|Number|33|F\n4|No|No|Sequence|80|I12;1\n"
              "8|Kind|Kind|List|80|LRed;Blue\n10|name|name_2|E-Mail|80|M\n");
    // Stored texts that the typed values do not give back.
    EXPECT_EQ(Sql("out.db", "SELECT * FROM Odd_texts ORDER BY record, field"),
              "2|2|1e3\n2|3|abc\n2|5|\n2|6|9999999\n2|7|90000\n3|7| 60\n4|2|-.5\n4|3|007\n"
              "4|5|Ja\n4|6|abc\n5|2|12.50\n");
    // Numbers are numbers to SQL.
    EXPECT_EQ(Sql("out.db", "SELECT sum(Count), max(Price) FROM Odd"), "6|1000.0\n");
}

TEST_F(SqliteTest, RoundTripGivesBackTheSameRecordsAndFields) {
    MakeOdd("Odd.pdb");
    // The blank in the table name makes the statements fail unless the name is quoted throughout.
    Ok({"export", "Odd.pdb", "--sqlite", "out.db", "--table", "my table"});
    Ok({"import", "--sqlite", "out.db", "--table", "my table", "-o", "Back.pdb"});
    EXPECT_EQ(Content("Back.pdb"), Content("Odd.pdb"));
    // Without --table both sides take the database name.
    Ok({"export", "Back.pdb", "--sqlite", "out.db"});
    // Back.pdb exists from the first import, hence --force. The file now holds two exports, so the
    // import has to pick its table by the name of the output.
    Ok({"import", "--sqlite", "out.db", "-o", "Back.pdb", "--force"});
    EXPECT_EQ(Content("Back.pdb"), Content("Odd.pdb"));
    // A database made by the tool, with an empty one beside it.
    Ok({"create", "E", "--field", "A:Text"});
    // With no records, the field definitions are what is left to compare.
    Ok({"export", "E.pdb", "--sqlite", "out.db"});
    Ok({"import", "--sqlite", "out.db", "--table", "E", "-o", "E2.pdb"});
    EXPECT_EQ(Content("E2.pdb"), Content("E.pdb"));
}

TEST_F(SqliteTest, ImportOfADamagedFieldsTableFailsInsteadOfLosingTheFields) {
    MakeOdd("Odd.pdb");
    Ok({"export", "Odd.pdb", "--sqlite", "out.db"});
    // The page of the field definitions is damaged (its kind byte): SQLite
    // opens the file and prepares the query, and the first read fails.
    const long page = std::stol(Sql("out.db", "PRAGMA page_size"));
    const long root = std::stol(Sql("out.db",
                                    "SELECT rootpage FROM sqlite_schema "
                                    "WHERE name = 'Odd_fields'"));
    // Page 1 also holds the file header and the schema; damage there would make the import fail
    // earlier than this test wants.
    ASSERT_GT(root, 1);
    {
        // This mode changes bytes in place; a plain write mode would empty the file.
        FILE* f = fopen(Path("out.db").c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        // Pages count from 1, so with a page size of 4096 a root page of 3 starts at byte 8192.
        ASSERT_EQ(fseek(f, (root - 1) * page, SEEK_SET), 0);
        ASSERT_EQ(fputc(0x7F, f), 0x7F);
        // Closing flushes the byte, which the import, a separate process, could otherwise miss.
        fclose(f);
    }
    const CCliResult r = Run({"import", "--sqlite", "out.db", "--table", "Odd", "-o", "Back.pdb"});
    EXPECT_EQ(r.status, 1) << r.err;
    // The message has to name the definitions table. Treating the failed read as "no definitions"
    // would import Odd by its declared types and lose options and widths.
    EXPECT_NE(r.err.find("Odd_fields: "), std::string::npos) << r.err;
    struct stat st {};
    EXPECT_NE(stat(Path("Back.pdb").c_str(), &st), 0) << "no database is made";
}

TEST_F(SqliteTest, ImportReadsAForeignTableByItsDeclaredTypes) {
    // The rows cover two spellings each of dates and times, and a row of NULLs except for genre,
    // the column declared without a type.
    Sql("in.db",
        "CREATE TABLE t (id INTEGER, title TEXT, price REAL, born DATE, done BOOLEAN, at TIME, "
        "genre); INSERT INTO t VALUES (1, 'Emma', 9.5, '1815-12-23', 1, '09:30:00', 'Novel'), "
        "(2, 'Odes', 12, '12/31/2003', 0, '9:05 pm', 'Poetry'), (NULL, NULL, NULL, NULL, NULL, "
        "NULL, 'Novel');");
    Sql("in.db", "CREATE TABLE u (name TEXT); INSERT INTO u VALUES ('Zo\u00EB'), ('a \u65E5');");
    // The --field options override the declared type by column name; columns not mentioned keep
    // the type derived from the table.
    Ok({"import", "--sqlite", "in.db", "--table", "t", "-o", "T.pdb", "--field", "genre:List",
        "--field", "id:Sequence"});
    const ordered_json doc = Json("T.pdb");
    Names types;
    // The fields follow the table's column order, although --field named genre before id.
    for (const auto& c : doc["columns"])
        types.push_back(c["name"].get<std::string>() + ":" + c["type"].get<std::string>());
    EXPECT_EQ(types, (Names{"id:Sequence", "title:Text", "price:Number", "born:Date",
                            "done:Checkbox", "at:Time", "genre:List"}));
    // Novel occurs in rows 1 and 3 but gives one item.
    EXPECT_EQ(doc["columns"][6]["options"]["items"], ordered_json::parse(R"(["Novel","Poetry"])"));
    EXPECT_EQ(doc["records"][0]["display"],
              ordered_json::parse(R"(["1","Emma","9.5","12/23/1815","true","09:30 am","Novel"])"));
    // Both spellings reach the same stored form: 12/31/2003 is day 36524, and 9:05 pm is 21 * 3600
    // + 5 * 60 = 75900 seconds.
    EXPECT_EQ(doc["records"][1]["stored"],
              ordered_json::parse(R"(["2","Odes","12","36524","false","75900","Poetry"])"));
    // NULL becomes the field's empty value, with two exceptions: the sequence takes the next
    // number, 3, and the checkbox becomes false.
    EXPECT_EQ(doc["records"][2]["stored"],
              ordered_json::parse(R"(["3","","","","false","","Novel"])"));

    // Status 2 marks a wrong command line, such as a field the table lacks, and 1 a failure while
    // working. The table name must stay second in args, as the loop prints it to identify the
    // case.
    struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"--table", "nope", "-o", "N.pdb"}, 1, "in.db: there is no table \"nope\""},
        {{"--table", "t", "-o", "N.pdb", "--field", "zz:Date"}, 2, "not a column of \"t\""},
        {{"--table", "t", "-o", "N.pdb", "--field", "title:Date"},
         1,
         "row 1, column \"title\": not a date"},
        {{"--table", "t", "-o", "T.pdb"}, 1, "already exists"},
        {{"--table", "u", "-o", "N.pdb"},
         1,
         "row 2, column \"name\": the character \"\u65E5\" (U+65E5 CJK UNIFIED IDEOGRAPH-65E5) "
         "cannot be stored"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"import", "--sqlite", "in.db"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CCliResult r = Run(args);
        EXPECT_EQ(r.status, c.status) << c.args[1];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // The cases that name N.pdb failed at different stages, the last one after a good first row,
    // and none may leave a partial database.
    EXPECT_FALSE(Exists(Path("N.pdb")));
    // An empty file would pass for an empty SQLite database, so the file needs content of another
    // kind.
    WriteFile("bad.db", "not an SQLite file, just text that is long enough to be read as one");
    const CCliResult bad = Run({"import", "--sqlite", "bad.db", "--table", "t", "-o", "N.pdb"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("bad.db: cannot read the SQLite database"), std::string::npos);
    // A CSV file and --sqlite are two sources at once, and the next call has none; both count as
    // wrong usage.
    EXPECT_EQ(Run({"import", "x.csv", "--sqlite", "in.db", "-o", "N.pdb"}).status, 2);
    EXPECT_EQ(Run({"import", "-o", "N.pdb"}).status, 2);
}

TEST_F(SqliteTest, ExportReplacesTablesOnlyWhenForced) {
    MakeDatabase("A.pdb", {{u"N", kFieldText}}, {{u"one"}},
                 [](CTBLDatabase& db) { db.Passwords().SetPassword(u"pw"); });
    // No password is given on the input, so the export stops with its own status before it creates
    // out.db.
    EXPECT_EQ(Run({"export", "A.pdb", "--sqlite", "out.db"}).status, 3);
    EXPECT_FALSE(Exists(Path("out.db")));
    Ok({"export", "A.pdb", "--sqlite", "out.db"}, "pw\n");
    // A table the tool did not make shows later that --force replaces the exported table and not
    // the whole file.
    Sql("out.db", "CREATE TABLE other (x); INSERT INTO other VALUES (42);");
    const CCliResult again = Run({"export", "A.pdb", "--sqlite", "out.db"}, "pw\n");
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("out.db: the table \"A\" exists already; --force replaces it"),
              std::string::npos)
        << again.err;
    // The changed record tells a replaced table from one left as it was.
    Ok({"set", "A.pdb", "--record", "1", "--set", "N=two"}, "pw\n");
    Ok({"export", "A.pdb", "--sqlite", "out.db", "--force"}, "pw\n");
    EXPECT_EQ(Sql("out.db", "SELECT N FROM A; SELECT x FROM other;"), "two\n42\n");
    WriteFile("bad.db", "not an SQLite file, just text that is long enough to be read as one");
    EXPECT_EQ(Run({"export", "A.pdb", "--sqlite", "bad.db"}, "pw\n").status, 1);
    // The refused export must leave the foreign file's bytes alone.
    EXPECT_EQ(ReadFile(Path("bad.db")).substr(0, 3), "not");
}

TEST_F(SqliteTest, ExportOverItsOwnTablesKeepsTheFilesSettings) {
    MakeOdd("Odd.pdb");
    Ok({"export", "Odd.pdb", "--sqlite", "out.db"});
    // These two numbers live in the database header, so they would fall back to 0 if the export
    // built a fresh file in place of the old one.
    Sql("out.db", "PRAGMA user_version = 7; PRAGMA application_id = 99;");
    ASSERT_EQ(chmod(Path("out.db").c_str(), 0640), 0);
    Ok({"set", "Odd.pdb", "--record", "1", "--set", "Name=Changed"});
    Ok({"export", "Odd.pdb", "--sqlite", "out.db", "--force"});
    // Record 1 of the tool is rowid 1 of the table. The count of 11 equals that of a first export;
    // rows added to the old ones would make 22.
    EXPECT_EQ(Sql("out.db",
                  "PRAGMA user_version; PRAGMA application_id; PRAGMA integrity_check; SELECT "
                  "Name FROM Odd WHERE rowid = 1; SELECT count(*) FROM Odd_texts;"),
              "7\n99\nok\nChanged\n11\n");
    struct stat st {};
    ASSERT_EQ(stat(Path("out.db").c_str(), &st), 0);
    // The mask drops the file type bits, leaving the permissions set above.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // Nothing is left beside it, after a new file or a replaced one.
    Ok({"export", "Odd.pdb", "--sqlite", "new.db"});
    // If the folder cannot be opened the list stays empty and the comparison below fails.
    std::vector<std::string> names;
    if (DIR* dir = opendir(Path("").c_str())) {
        while (const dirent* e = readdir(dir))
            names.push_back(e->d_name);
        closedir(dir);
    }
    // readdir has no fixed order. Sorting is by byte, which puts the capital O before the small
    // letters.
    std::sort(names.begin(), names.end());
    // A leftover journal or temporary file would add a name here.
    EXPECT_EQ(names, (Names{".", "..", "Odd.pdb", "new.db", "out.db"}));
}

}  // namespace
}  // namespace tabellan::test
