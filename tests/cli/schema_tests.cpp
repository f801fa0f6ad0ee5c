// create and fields, read back with dump and info.
#include "cli_test.h"

namespace tabellan::test {
namespace {

using Names = std::vector<std::string>;
using nlohmann::ordered_json;

class SchemaTest : public CCliTest {
protected:
    // Expects success and nothing on stdout. Warnings on stderr pass unchecked; a caller can look
    // at them in the result. The checks are EXPECT and not ASSERT because GoogleTest's fatal
    // assertions need a function that returns void.
    CCliResult Ok(const std::vector<std::string>& args) const {
        CCliResult r = Run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
        return r;
    }
};

TEST_F(SchemaTest, CreateMakesTheFieldsWithTheirOptions) {
    // A field is given as NAME:TYPE[:OPTIONS]. "Ratio: 1:Number" has a colon in its name, so
    // cutting at the first colon would take " 1" for the type. Types are found whatever their
    // case: checkbox is stored as Checkbox and web url as Web URL. The semicolon after Poetry must
    // not make a third, empty item.
    Ok({"create",  "Books",
        "--field", "Title:Text:nocap,width=120",
        "--field", "Genre:List:width=60,items=Crime;Poetry;",
        "--field", "Id:Sequence:start=100,step=5",
        "--field", "Read:checkbox:checked",
        "--field", "Bought:Date:today",
        "--field", "At:Time:now",
        "--field", "Ratio: 1:Number",
        "--field", "Site:web url",
        "--field", "Mail:E-Mail",
        "--field", "Tel:Phone"});
    // The name was given without a suffix, so .pdb has been added to the file but not to the
    // database name checked next.
    const ordered_json doc = Json("Books.pdb");
    EXPECT_EQ(doc["name"], "Books");
    EXPECT_EQ(doc["records"].size(), 0u);
    // Fields without a width option get 80. The order of the columns is that of the --field
    // options.
    const ordered_json expected = ordered_json::parse(R"([
        {"name":"Title","type":"Text","width":120,"options":{"autoCapitalize":false}},
        {"name":"Genre","type":"List","width":60,"options":{"items":["Crime","Poetry"]}},
        {"name":"Id","type":"Sequence","width":80,"options":{"next":100,"increment":5}},
        {"name":"Read","type":"Checkbox","width":80,"options":{"defaultChecked":true}},
        {"name":"Bought","type":"Date","width":80,"options":{"defaultCurrentDate":true}},
        {"name":"At","type":"Time","width":80,"options":{"defaultCurrentTime":true}},
        {"name":"Ratio: 1","type":"Number","width":80,"options":{}},
        {"name":"Site","type":"Web URL","width":80,"options":{}},
        {"name":"Mail","type":"E-Mail","width":80,"options":{}},
        {"name":"Tel","type":"Phone","width":80,"options":{}}])");
    EXPECT_EQ(doc["columns"], expected);
    // A name with a dot: file My.Data.pdb, database My; the suffix is not doubled.
    Ok({"create", "My.Data", "--field", "A:Text"});
    EXPECT_EQ(Json("My.Data.pdb")["name"], "My");
    // The suffix is recognised in capitals as well and kept as typed, so no second .pdb is added.
    Ok({"create", "Up.PDB", "--field", "A:Text"});
    EXPECT_TRUE(Exists(Path("Up.PDB")));
}

TEST_F(SchemaTest, CreateRefusesBadNamesFieldsAndAnExistingFile) {
    // The names Old.pdb, Old and old below all collide with this file. The last would be a
    // separate file where case counts, yet it is refused too.
    MakeDatabase("Old.pdb", {{u"A", kFieldText}}, {{u"keep"}});
    const std::string before = ReadFile(Path("Old.pdb"));
    // Status 1 goes with a database name that cannot be used, status 2 with a field definition
    // that is wrong or absent. The cases sit at the edges: the long name has 29 characters, one
    // over the limit; the step 2147483648 is one above the largest allowed; and ".pdb" is nothing
    // but a suffix, so no name remains.
    struct {
        std::vector<std::string> args;
        int status;
        // A part of stderr is enough to match. In the last list item the message must name U+017A
        // and not the ó before it, because WINDOWS-1252 has an ó. That literal is split before the
        // d because a hex escape takes in all hex digits that follow, and d is one.
        std::string message;
    } cases[] = {
        {{"Old.pdb", "--field", "A:Text"},
         1,
         "Old.pdb: A database with this name already exists at this location."},
        {{"Old", "--field", "A:Text"}, 1, "already exists"},
        {{"old", "--field", "A:Text"},
         1,
         "A database named \"Old.pdb\" already exists at this location; names that differ only"},
        {{".Hidden", "--field", "A:Text"}, 1, "cannot start with \".\""},
        {{".pdb", "--field", "A:Text"}, 1, "You must provide a database name before continuing."},
        {{"  ", "--field", "A:Text"}, 1, "You must provide a database name"},
        {{"A234567890123456789012345678x", "--field", "A:Text"}, 1, "longer than 28 characters"},
        {{"N", "--field", "A"}, 2, "is not NAME:TYPE[:OPTIONS]"},
        {{"N", "--field", "A:Colour"}, 2, "the types are Text, Number"},
        {{"N", "--field", " :Text"}, 2, "The blank field must have a name."},
        {{"N", "--field", "A:Text", "--field", "a:Number"}, 2, "has a field \"a\" already"},
        {{"N", "--field", "A:Text:checked"}, 2, "does not belong to a Text field"},
        {{"N", "--field", "A:Sequence:start=x"}, 2, "digits only: \"x\""},
        {{"N", "--field", "A:Sequence:start=-3"}, 2, "digits only: \"-3\""},
        {{"N", "--field", "A:Sequence:step=2.5"}, 2, "digits only: \"2.5\""},
        {{"N", "--field", "A:Sequence:step=2147483648"}, 2, "from 0 to 2147483647"},
        {{"N", "--field", "A:Text:width=0"}, 2, "the width is a whole number"},
        {{"N", "--field", "A:Date:from=D/M/Y"}, 2, "the date orders are"},
        {{"N", "--field", "A:Text:bold"}, 2, "unknown field option"},
        {{"N", "--field", "\xce\xa9mega:Text"},
         2,
         "The field name \"\xce\xa9mega\" cannot contain the character \"\xce\xa9\" (U+03A9 GREEK "
         "CAPITAL LETTER OMEGA): the code page WINDOWS-1252 cannot hold it."},
        {{"N", "--field",
          "L:List:items=a;\xc3\xb3"
          "d\xc5\xba"},
         2,
         "The list item \"\xc3\xb3"
         "d\xc5\xba\" cannot contain the character \"\xc5\xba\" (U+017A"},
        {{"N"}, 2, "--field is required"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"create"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CCliResult r = Run(args);
        // On a failure the first and last argument identify the case, since many cases share the
        // name N.
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args.back();
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err << "\nwanted: " << c.message;
    }
    EXPECT_EQ(ReadFile(Path("Old.pdb")), before);
    // Many refused cases would have created this file. Its absence shows that the arguments are
    // checked before anything is written.
    EXPECT_FALSE(Exists(Path("N.pdb")));
}

// A type change says what it does to the first values, and how many it
// empties, in the singular or plural; --quiet keeps that to itself.
TEST_F(SchemaTest, FieldsSaysWhatATypeChangeDoesToTheValues) {
    for (const bool quiet : {false, true}) {
        // Made anew in both rounds, because the first one has already turned the two fields into
        // dates.
        MakeDatabase("D.pdb", {{u"Days", kFieldNumber}, {u"T", kFieldText}},
                     {{u"256", u"12/31/2003"}, {u"7", u"soon"}});
        std::vector<std::string> args = {"fields",    "D.pdb",  "--type",
                                         "Days:Date", "--type", "T:Date"};
        if (quiet)
            args.push_back("--quiet");
        const CCliResult r = Run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        // A number becomes a date as a count of days from 01/01/1904, which is day 0: 7 gives
        // 01/08/1904, and 256 gives 09/13/1904 as 1904 is a leap year. The count of emptied values
        // appears for T alone, since both numbers in Days can be read as dates. With --quiet the
        // change is still made and the status stays 0.
        EXPECT_EQ(r.err,
                  quiet
                      ? ""
                      : "tabellan-cli: warning: D.pdb: \"Days\", Number to Date: \"256\" becomes "
                        "\"09/13/1904\", \"7\" becomes \"01/08/1904\"\n"
                        "tabellan-cli: warning: D.pdb: \"T\", Text to Date: \"12/31/2003\" becomes "
                        "\"12/31/2003\", \"soon\" becomes empty\n"
                        "tabellan-cli: warning: D.pdb: 1 value of \"T\" does not read as Date and "
                        "becomes empty\n");
    }
}

TEST_F(SchemaTest, FieldsMakesOneChangeOfAllTheChangesInOrder) {
    // The five fields cover several conversions at once: text to date, check box to number and
    // date to text. Day holds 36524, which is 12/31/2003, and is empty for Bob.
    MakeDatabase("D.pdb",
                 {{u"Name", kFieldText},
                  {u"When", kFieldText},
                  {u"Done", kFieldCheckbox},
                  {u"Day", kFieldDate},
                  {u"Old", kFieldText}},
                 {{u"Ann", u"12/31/2003", u"true", u"36524", u"x"},
                  {u"Bob", u"31.12.2003", u"false", u"", u"y"}},
                 [](CTBLDatabase& db) {
                     db.Filter().ShowAll();
                     // The filter leaves Bob visible and hides Ann, so the test can see whether
                     // hidden records are converted along with the visible ones.
                     db.Filter().SetFilterConditions({{u"Name", 0, u"Bob", false}});
                     db.Filter().ApplyFilter();
                 });
    // The changes work on the list as the earlier ones left it. Tag goes to place 1, Name becomes
    // Who, and Old is dropped, which gives Tag, Who, When, Done, Day. The type changes keep the
    // places. Then "who" is found under its new name in any case and moves to place 5, and Note,
    // without --at, goes to the end.
    Ok({"fields",   "D.pdb",       "--add",    "Tag:Checkbox", "--at",   "1",
        "--rename", "Name=Who",    "--remove", "Old",          "--type", "When:Date:from=D.M.Y",
        "--type",   "Done:Number", "--type",   "Day:Text",     "--move", "who",
        "--to",     "5",           "--add",    "Note:Text"});
    const ordered_json doc = Json("D.pdb");
    Names names;
    // Name and type are joined into one string, so a single comparison covers the order of the
    // fields and their types.
    for (const auto& c : doc["columns"])
        names.push_back(c["name"].get<std::string>() + ":" + c["type"].get<std::string>());
    EXPECT_EQ(names, (Names{"Tag:Checkbox", "When:Date", "Done:Number", "Day:Text", "Who:Text",
                            "Note:Text"}));
    // Ann, hidden by the filter, changes too. 12/31/2003 is no D.M.Y date;
    // empty values stay empty.
    EXPECT_EQ(doc["filteredOut"][0]["stored"],
              ordered_json::parse(R"(["false","","1","12/31/2003","Ann",""])"));
    // For Bob, 31.12.2003 fits the order given with from= and is stored as day 36524. His false
    // becomes 0, and his empty day stays empty and does not turn into the first date.
    EXPECT_EQ(doc["records"][0]["stored"],
              ordered_json::parse(R"(["false","36524","0","","Bob",""])"));
}

TEST_F(SchemaTest, FieldsRefusesWhatTheEditorRefuses) {
    MakeDatabase("D.pdb", {{u"A", kFieldText}, {u"B", kFieldText}}, {{u"1", u"2"}});
    const std::string before = ReadFile(Path("D.pdb"));
    // The case that removes A and then renames it is told that B is the one field to choose from,
    // so names are looked up in the list as changed so far. With two fields --at accepts 1 to 3,
    // as a new field may also follow the last, while --move accepts 1 to 2. Removing both fields
    // gets status 1: the options are well formed, but the result would have no column.
    struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"--remove", "A", "--remove", "B"}, 1, "Please define at least one column."},
        {{"--rename", "A= "}, 2, "The blank field must have a name."},
        {{"--rename", "A=b"}, 2, "there is a field \"B\" already"},
        {{"--rename", "C=D"}, 2, "OLD one of the fields: \"A\", \"B\""},
        {{"--remove", "A", "--rename", "A=C"}, 2, "OLD one of the fields: \"B\""},
        {{"--add", "B:Text"}, 2, "already"},
        {{"--add", "C:Text", "--at", "4"}, 2, "a position from 1 to 3"},
        {{"--move", "A"}, 2, "needs --to N right after it"},
        {{"--move", "A", "--to", "3"}, 2, "a position from 1 to 2"},
        {{"--at", "1"}, 2, "--at must follow --add"},
        {{"--type", "Z:Number"}, 2, "names no field"},
        {{"--type", "A:Number:checked"}, 2, "does not belong"},
        {{}, 2, "give at least one change"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"fields", "D.pdb"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CCliResult r = Run(args);
        // The last case has no arguments, so args[0] would read past the end of an empty vector.
        EXPECT_EQ(r.status, c.status) << (c.args.empty() ? "" : c.args[0]);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err << "\nwanted: " << c.message;
    }
    // Some refused runs began with a valid change, such as --remove A. Nothing of it may reach the
    // file: either all changes are stored or none.
    EXPECT_EQ(ReadFile(Path("D.pdb")), before);
    // A new field can be named, renamed and removed again in one run.
    Ok({"fields", "D.pdb", "--add", "C:Text", "--rename", "C=E", "--remove", "E", "--move", "B",
        "--to", "1"});
    // Moving B to place 1 puts its value 2 into the first column. C has come and gone under two
    // names, which leaves two fields.
    EXPECT_EQ(Column("D.pdb", 0), (Names{"2"}));
    EXPECT_EQ(Json("D.pdb")["columns"].size(), 2u);
}

TEST_F(SchemaTest, InfoTextShowsSetsLocksAndUnlocks) {
    MakeDatabase("I.pdb", {{u"A", kFieldText}}, {});
    EXPECT_EQ(Run({"info-text", "I.pdb"}).out, "");
    Ok({"info-text", "I.pdb", "--set", "first line\nsecond"});
    // The text is stored with CR LF line ends, although it was given with LF. On output the ends
    // are LF again, and one is added after the last line.
    EXPECT_EQ(Load("I.pdb")->Info().GetInfoText(), u"first line\r\nsecond");
    EXPECT_EQ(Run({"info-text", "I.pdb"}).out, "first line\nsecond\n");

    EXPECT_EQ(Run({"info-text", "I.pdb", "--lock"}, "\n").status, 3);  // locks nothing
    EXPECT_EQ(Run({"info-text", "I.pdb", "--lock"}).status, 3);        // no password at all
    ASSERT_EQ(Run({"info-text", "I.pdb", "--lock"}, "Key\n").status, 0);
    // A hash other than 0 marks the info text as locked.
    EXPECT_NE(Load("I.pdb")->Passwords().GetInfoLockHash(), 0);
    // Taken after the lock was set: the refused commands that follow are measured against the
    // locked file, not the one before it.
    const std::string locked = ReadFile(Path("I.pdb"));
    const CCliResult set = Run({"info-text", "I.pdb", "--set", "changed"});
    EXPECT_EQ(set.status, 3);
    EXPECT_NE(set.err.find("the info text is locked"), std::string::npos);
    EXPECT_EQ(Run({"info-text", "I.pdb"}).out, "first line\nsecond\n");  // still readable
    // Locking a second time fails even with the right password, and with status 1, unlike the
    // status 3 for a missing or wrong password.
    EXPECT_EQ(Run({"info-text", "I.pdb", "--lock"}, "Key\n").status, 1);
    // Differs from the password in the case of one letter, so the comparison must be exact.
    const CCliResult wrong = Run({"info-text", "I.pdb", "--unlock"}, "key\n");
    EXPECT_EQ(wrong.status, 3);
    EXPECT_EQ(wrong.err, "tabellan-cli: I.pdb: You have entered an incorrect password.\n");
    // Covers the refused --set, the second --lock and the failed --unlock together.
    EXPECT_EQ(ReadFile(Path("I.pdb")), locked);
    ASSERT_EQ(Run({"info-text", "I.pdb", "--unlock"}, "Key\n").status, 0);
    Ok({"info-text", "I.pdb", "--set", "changed"});
    EXPECT_EQ(Json("I.pdb")["info"], ordered_json::parse(R"({"text":"changed","locked":false})"));
    // The lock is off by now, so status 2 comes from the combination: one run takes --set or
    // --lock, not both.
    EXPECT_EQ(Run({"info-text", "I.pdb", "--set", "x", "--lock"}).status, 2);
}

TEST_F(SchemaTest, InfoJsonHoldsTheFactsOfInfo) {
    MakeDatabase("P.pdb", {{u"Name", kFieldText}, {u"Born", kFieldDate}}, {{u"Ann", u"36524"}},
                 [](CTBLDatabase& db) {
                     // Operator 3 on a date field is the one printed as "is after" further down.
                     db.Filter().SetFilterConditions({{u"Born", 3, u"36524", false}});
                     db.Filter().SetCombineOr(true);
                     db.Sort().SetSortKeys({{u"Name", true}});
                     db.Passwords().SetPassword(u"pw");
                     // The lock keeps a hash and not the password, so the setup has to compute it
                     // with the database's own function.
                     db.Passwords().SetInfoLockHash(db.Passwords().HashLockPassword(u"k"));
                     // Turns the filter value 36524 into "December 31, 2003" where 12/31/2003
                     // would be shown otherwise.
                     db.Info().SetLongDates(true);
                 });
    const CCliResult r = Run({"info", "P.pdb", "--json"}, "pw\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const ordered_json doc = ordered_json::parse(r.out);
    Names keys;
    // ordered_json keeps the keys in the order they were written, so this pins their order as well
    // as their names.
    for (const auto& [key, value] : doc.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (Names{"name", "type", "creator", "columns", "records", "filteredOut", "filter",
                           "sort", "passwordSet", "infoLocked", "longDates", "editOnSelect"}));
    EXPECT_EQ(doc["columns"][1]["type"], "Date");
    // Here records is a number, while dump gives an array under that key. Ann still counts
    // although her date, 36524, is not after 36524: the setup sets the condition without applying
    // it.
    EXPECT_EQ(doc["records"], 1);
    EXPECT_EQ(doc["filter"], ordered_json::parse(R"({"combine":"or","conditions":[
        {"field":"Born","allFields":false,"fieldExists":true,"operator":"is after",
         "value":"December 31, 2003"}]})"));
    EXPECT_EQ(doc["sort"], ordered_json::parse(R"([{"field":"Name","descending":true}])"));
    EXPECT_EQ(doc["passwordSet"], true);
    EXPECT_EQ(doc["infoLocked"], true);
    EXPECT_EQ(doc["longDates"], true);
    EXPECT_EQ(doc["editOnSelect"], false);
    // The text form says the same.
    const std::string text = Run({"info", "P.pdb"}, "pw\n").out;
    // The text form numbers its conditions from 1 and shows the date in the same long form.
    EXPECT_NE(text.find("  1. Born is after December 31, 2003\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace tabellan::test
