// import: typed values, list items, sequences, the CSV options and errors.
#include "cli_test.h"
#include "utf.h"

namespace tabellan::test {
namespace {

// Runs the import command on small CSV files and checks three things: the exit status, the error
// text and the database that results. A test writes its input with WriteFile, starts the tool with
// Run, and reads the result back through Stored, as dumped JSON, or through Load, as the library
// sees it. Refused data or a refused output file gives status 1, a wrong command line status 2.
// The refusal tests also check the disk, because a failed import must neither leave a new file nor
// change an old one.
class ImportTest : public CCliTest {
protected:
    // The stored texts of every visible record of a database.
    std::vector<std::vector<std::string>> Stored(const std::string& name) const {
        std::vector<std::vector<std::string>> rows;
        // The document is held in a local so that it outlives the loop, which walks an array
        // inside it.
        const nlohmann::ordered_json doc = Json(name);
        for (const auto& record : doc["records"])
            rows.push_back(record["stored"].get<std::vector<std::string>>());
        return rows;
    }
};

TEST_F(ImportTest, ValuesGoInAsTyped) {
    // Quoted values may hold the delimiter, doubled quotes (read as one) and a line break. The
    // blank line before "Last" makes no record, so five rows are expected.
    WriteFile("in.csv",
              "Title,Due,At,Done,Tel,Shelf,Id,Price,Mail\r\n"
              "Moby,12/31/2003,9:05 pm,yes,555 1234,B,,12.5,a@b.org\r\n"
              "\"Notes, \"\"quoted\"\"\",\"December 31, 2003\",21:05,FALSE,555.123.4567,A,,-3,\r\n"
              "\"Two\nlines\",2004-01-01,9:05,1,555-CALL,B,40,,\r\n"
              "Empty,No Date,,0,,,,,\r\n"
              "\r\n"
              "Last,01/02/03,,,,,,,\r\n");
    // Field names and type names match in any case: "due:date" sets the Due column to Date. Title
    // gets no --field and stays Text.
    const CCliResult r =
        Run({"import",      "in.csv",    "-o",           "Books.pdb",  "--field",
             "due:date",    "--field",   "At:Time",      "--field",    "Done:CHECKBOX",
             "--field",     "Tel:Phone", "--field",      "Shelf:List", "--field",
             "Id:Sequence", "--field",   "Price:Number", "--field",    "Mail:E-Mail"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    // Dates are stored as days since 1904-01-01 and times as seconds after midnight: 9:05 pm is 21
    // * 3600 + 5 * 60 = 75900. The two-digit year in 01/02/03 is read as 2003, month first. A
    // phone number loses its spaces and dots, but 555-CALL, which has letters, stays as typed. An
    // empty check box is stored as "false", not as an empty text.
    const std::vector<std::vector<std::string>> expected = {
        {"Moby", "36524", "75900", "true", "5551234", "B", "1", "12.5", "a@b.org"},
        {"Notes, \"quoted\"", "36524", "75900", "false", "5551234567", "A", "2", "-3", ""},
        {"Two\nlines", "36525", "32700", "true", "555-CALL", "B", "40", "", ""},
        // An empty Sequence value takes the next number after the largest so far.
        {"Empty", "", "", "false", "", "", "41", "", ""},
        {"Last", "36161", "", "false", "", "", "42", "", ""},
    };
    EXPECT_EQ(Stored("Books.pdb"), expected);

    // The dump does not settle everything, so the file is also loaded through the library. The
    // database name comes from the output file name without its extension.
    const auto db = Load("Books.pdb");
    EXPECT_EQ(db->File().GetName(), u"Books");
    const char* types[] = {"Text", "Date",     "Time",   "Checkbox", "Phone",
                           "List", "Sequence", "Number", "E-Mail"};
    for (int i = 0; i < db->Columns().GetColumnCount(); ++i)
        EXPECT_STREQ(FieldTypeName(db->Columns().GetColumn(i)->GetType()), types[i]);
    // The items of a List are collected from its values in order of first appearance. The second B
    // adds nothing, and neither do the empty values.
    EXPECT_EQ(db->Columns().GetColumn(5)->OptionsAs<CListOptions>()->m_items,
              (std::vector<std::u16string>{u"B", u"A"}));
    // The last record took 42, so the next one must get 43.
    EXPECT_EQ(db->Columns().GetColumn(6)->OptionsAs<CSequenceOptions>()->m_nextValue, 43);
    EXPECT_EQ(db->Columns().GetColumn(0)->GetWidth(), 80);
    EXPECT_FALSE(db->Passwords().HasPassword());
}

// The note's literal is split before the 5 because a hex escape takes in all hex digits that
// follow it: "\x805" would be one escape, not the euro byte and a digit.
TEST_F(ImportTest, DelimiterEncodingAndStandardInput) {
    // Windows-1252 bytes: "Zoë" and "€5".
    WriteFile("semi.csv",
              "Name;Note\nZo\xEB;\x80"
              "5\n");
    // The byte EB followed by a semicolon is not valid UTF-8, so this file can be read only with
    // the encoding named.
    CCliResult r = Run(
        {"import", "semi.csv", "-o", "Semi.pdb", "--delimiter", ";", "--encoding", "WINDOWS-1252"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Stored("Semi.pdb"), (std::vector<std::vector<std::string>>{{"Zoë", "€5"}}));

    // The input "-" stands for standard input, which is the second argument of Run. With tab as
    // the delimiter, the space in "x y" splits nothing.
    r = Run({"import", "-", "-o", "Tabs.pdb", "--delimiter", "tab"}, "\xEF\xBB\xBFN\tM\nx y\tz\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Json("Tabs.pdb")["columns"][0]["name"], "N");  // the byte order mark is dropped
    EXPECT_EQ(Stored("Tabs.pdb"), (std::vector<std::vector<std::string>>{{"x y", "z"}}));
}

TEST_F(ImportTest, BadInputNamesLineAndColumnAndWritesNothing) {
    struct {
        std::string csv;
        std::string field;  // --field of the second column, if any
        std::string message;
    } cases[] = {
        {"T,D\na,12/31/2003\nb,13/45/2003\n", "D:Date", "line 3, column 2 (D): not a date"},
        {"T,At\na,25:00\n", "At:Time", "line 2, column 2 (At): not a time"},
        {"T,Ok\na,maybe\n", "Ok:Checkbox", "line 2, column 2 (Ok): not a check box value"},
        {"T,N\na,12abc\n", "N:Number", "line 2, column 2 (N): not a number"},
        {"T,N\na,1\n\"b\nc\",x1\n", "N:Number", "line 3, column 2 (N): not a number"},
        {"T,Id\na,1.5\n", "Id:Sequence", "line 2, column 2 (Id): not a whole number"},
        // A number given moves the next one past it, and there is none past the last.
        {"T,Id\na,2147483647\n", "Id:Sequence",
         "line 2, column 2 (Id): A Sequence field has come to the end of its numbers"},
        {"T,L\na,x;y\n", "L:List",
         "line 2, column 2 (L): The list item \"x;y\" cannot contain \";\""},
        {"T\n\xE4\xB8\xAD\n", "",
         "line 2, column 1 (T): the character \"\xE4\xB8\xAD\" (U+4E2D CJK UNIFIED IDEOGRAPH-4E2D) "
         "cannot be stored"},
        {std::string("T\nnul\0\n", 7), "",
         "line 2, column 1 (T): the character U+0000 cannot be stored"},
        {"T,U\na,b,c\n", "", "line 2: 3 values, but the first row names 2 fields"},
        {"T,U\na,b\nc\n", "", "line 3: 1 value, but the first row names 2 fields"},
        {"T,U\n\"a,b\n", "", "line 2, column 1: the quoted value has no closing quote"},
        {"T,U\n\"a\"x,b\n", "", "line 2, column 1: text follows the closing quote"},
        {"T,,U\n", "", "line 1, column 2: the field has no name"},
        {"T,U,T\n", "", "line 1, column 3: the field name \"T\" is used twice"},
        {"", "", "the file is empty"},
        {"T\nok\n\xFF\n", "", "line 3: the file is not valid UTF-8 text"},
    };
    for (const auto& c : cases) {
        WriteFile("bad.csv", c.csv);
        std::vector<std::string> args = {"import", "bad.csv", "-o", "Bad.pdb"};
        if (!c.field.empty())
            args.insert(args.end(), {"--field", c.field});
        const CCliResult r = Run(args);
        EXPECT_EQ(r.status, 1) << c.csv;
        EXPECT_NE(r.err.find("bad.csv: " + c.message), std::string::npos) << r.err;
        // All cases share one output name, so a file left by one of them would also spoil the
        // checks after it.
        EXPECT_FALSE(Exists(Path("Bad.pdb"))) << c.csv;
    }
}

TEST_F(ImportTest, UsageErrors) {
    WriteFile("in.csv", "Name,Born\nAnn,2001-02-03\n");
    // In order: an unknown type, a field the file lacks, a missing type, one field given twice in
    // different case, a quote as delimiter, a delimiter of two characters, an unknown encoding and
    // no output file.
    const std::vector<std::string> cases[] = {
        {"import", "in.csv", "-o", "X.pdb", "--field", "Born:Birthday"},
        {"import", "in.csv", "-o", "X.pdb", "--field", "Died:Date"},
        {"import", "in.csv", "-o", "X.pdb", "--field", "Born"},
        {"import", "in.csv", "-o", "X.pdb", "--field", "Born:Date", "--field", "born:Text"},
        {"import", "in.csv", "-o", "X.pdb", "--delimiter", "\""},
        {"import", "in.csv", "-o", "X.pdb", "--delimiter", ",,"},
        {"import", "in.csv", "-o", "X.pdb", "--encoding", "NO-SUCH-ENCODING"},
        {"import", "in.csv"},
    };
    for (const auto& args : cases) {
        const CCliResult r = Run(args);
        EXPECT_EQ(r.status, 2) << args.back() << "\n" << r.err;
        EXPECT_FALSE(Exists(Path("X.pdb")));
    }
}

TEST_F(ImportTest, ExistingFileIsKeptUnlessForced) {
    WriteFile("one.csv", "Name\nfirst\n");
    WriteFile("two.csv", "Name\nsecond\n");
    ASSERT_EQ(Run({"import", "one.csv", "-o", "Db.pdb"}).status, 0);
    const std::string before = ReadFile(Path("Db.pdb"));

    const CCliResult refused = Run({"import", "two.csv", "-o", "Db.pdb"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("A database with this name already exists at this location."),
              std::string::npos);
    EXPECT_EQ(ReadFile(Path("Db.pdb")), before);
    // A name that differs only in case is the same file on the handheld.
    const CCliResult twin = Run({"import", "two.csv", "-o", "db.PDB"});
    EXPECT_EQ(twin.status, 1);
    EXPECT_NE(twin.err.find("A database named \"Db.pdb\" already exists"), std::string::npos)
        << twin.err;
    // This needs a file system that tells case apart; elsewhere the name would find Db.pdb.
    EXPECT_FALSE(Exists(Path("db.PDB")));

    // With --force the old content is replaced, not added to: only "second" is left.
    ASSERT_EQ(Run({"import", "two.csv", "-o", "Db.pdb", "--force"}).status, 0);
    EXPECT_EQ(Stored("Db.pdb"), (std::vector<std::vector<std::string>>{{"second"}}));

    const CCliResult unwritable = Run({"import", "two.csv", "-o", "no/such/folder/Db.pdb"});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("no/such/folder/Db.pdb: The folder \"no/such/folder\" does not "
                                  "exist."),
              std::string::npos)
        << unwritable.err;
}

TEST_F(ImportTest, RecordsBeyondTheFormatLimitAreRefused) {
    std::string csv = "N\n";
    for (int i = 0; i < 32764; ++i)
        csv += "x\n";
    WriteFile("big.csv", csv);
    const CCliResult r = Run({"import", "big.csv", "-o", "Big.pdb"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 32765: The database is full"), std::string::npos) << r.err;
    EXPECT_FALSE(Exists(Path("Big.pdb")));
}

}  // namespace
}  // namespace tabellan::test
