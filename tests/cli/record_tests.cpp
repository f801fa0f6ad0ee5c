// find, add, set and delete, read back with dump.
#include "calendar.h"
#include "cli_test.h"
#include "number_text.h"
#include "sequence_rule.h"

#include <cstdio>
#include <tuple>

namespace tabellan::test {
namespace {

using Names = std::vector<std::string>;

// Exercises the commands that find, add, change and delete records, mostly on the small shop
// database built by MakeShop. A test runs a command through Ok or Run and reads the effect back
// from a dump: Stored gives the raw texts of one record, Column one column over the list. The
// positions that commands take and print count from 1, while Stored and the results of Column are
// indexed from 0. Refusals are checked by status, by message and, where the file matters, by
// comparing its bytes.
class RecordTest : public CCliTest {
protected:
    std::string MakeShop(const std::string& name) const {
        return MakeDatabase(
            name,
            {{u"Item", kFieldText},
             {u"Price", kFieldNumber},
             {u"No", kFieldSequence},
             {u"Stock", kFieldCheckbox},
             {u"Since", kFieldDate},
             {u"Opens", kFieldTime},
             {u"Kind", kFieldList},
             {u"Phone", kFieldPhone},
             {u"Note", kFieldText}},
            {{u"Apple", u"1.20", u"1", u"true", u"36524", u"28800", u"Fruit", u"", u"red\r\nsweet"},
             {u"Bread", u"2", u"2", u"false", u"", u"", u"Bakery", u"", u""},
             {u"Cherry", u"5", u"3", u"true", u"36525", u"", u"Fruit", u"", u"dark red"}},
            [](CTBLDatabase& db) {
                // Options are edited by column index, counted from 0 in the field list above: 6 is
                // Kind. Its items decide which values add and set accept.
                db.Columns()
                    .EditColumnOptions<CListOptions>(6,
                                                     [](auto& o) {
                                                         o.m_items = {u"Fruit", u"Bakery"};
                                                     })
                    .IgnoreError();
                // The next number is 10 and the step 5, well clear of the numbers 1 to 3 already
                // used, so a number taken from the counter is easy to tell.
                db.Columns()
                    .EditColumnOptions<CSequenceOptions>(2,
                                                         [](auto& o) {
                                                             o.m_nextValue = 10;
                                                             o.m_increment = 5;
                                                         })
                    .IgnoreError();
                // A new record gets Stock checked and, through the option below, today's date in
                // Since. The add test relies on both.
                db.Columns()
                    .EditColumnOptions<CCheckboxOptions>(3, [](auto& o) { o.m_defaultChecked = 1; })
                    .IgnoreError();
                db.Columns()
                    .EditColumnOptions<CDateOptions>(4, [](auto& o) { o.m_defaultCurrentDate = 1; })
                    .IgnoreError();
            });
    }
    // Uses EXPECT because the ASSERT macros return without a value and cannot be used in a
    // function that returns one. After a failure the caller still gets the result and goes on.
    CCliResult Ok(const std::vector<std::string>& args) const {
        CCliResult r = Run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return r;
    }
    // The record index counts from 0 within the chosen array of the dump, so position 4 on the
    // command line is index 3 here.
    std::vector<std::string> Stored(const std::string& file, int record,
                                    const char* list = "records") const {
        std::vector<std::string> values;
        const nlohmann::ordered_json doc = Json(file);
        for (const auto& v : doc[list][static_cast<size_t>(record)]["stored"])
            values.push_back(v);
        return values;
    }
};

TEST_F(RecordTest, FindListsTheRowsFindStopsAtInItsOrder) {
    MakeShop("S.pdb");
    // The search ignores case, matches inside a value and looks at the displayed text: "no date"
    // finds Bread, whose date is empty. With --from 2 it starts at the second record and wraps
    // round, so Cherry comes before Apple. A value of several lines is printed with its first line
    // only.
    struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"RED"},
         "1\tApple\t1.20\t1\ttrue\t12/31/2003\t08:00 am\tFruit\t\tred\n"
         "3\tCherry\t5\t3\ttrue\t01/01/2004\tNo Time\tFruit\t\tdark red\n"},
        {{"sweet"}, ""},  // second lines are not searched
        {{"fruit", "--field", "kind", "--from", "2"},
         "3\tCherry\t5\t3\ttrue\t01/01/2004\tNo Time\t"
         "Fruit\t\tdark red\n"
         "1\tApple\t1.20\t1\ttrue\t12/31/2003\t08:00 "
         "am\tFruit\t\tred\n"},
        {{"2", "--field", "Price"},
         "1\tApple\t1.20\t1\ttrue\t12/31/2003\t08:00 am\tFruit\t\tred\n"
         "2\tBread\t2\t2\tfalse\tNo Date\tNo Time\tBakery\t\t\n"},
        {{"no date"}, "2\tBread\t2\t2\tfalse\tNo Date\tNo Time\tBakery\t\t\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"find", "S.pdb"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(Ok(args).out, c.out) << c.args[0];
    }
    // An empty search text matches all three records. In the JSON form, "position" counts from 1,
    // so the element at index 1 has position 2.
    const auto all = nlohmann::ordered_json::parse(Ok({"find", "S.pdb", "", "--json"}).out);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]["position"], 2);
    EXPECT_EQ(all[0]["stored"][4], "36524");
    EXPECT_EQ(all[0]["display"][4], "12/31/2003");
    // Finding nothing is no error: the status is 0 and the list is empty.
    EXPECT_EQ(Ok({"find", "S.pdb", "zzz", "--json"}).out, "[]\n");

    // The list has three records, so starting positions 4 and 0 lie just outside the range 1 to 3.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"find", "S.pdb", "x", "--field", "Nope"},
          {"find", "S.pdb", "x", "--from", "4"},
          {"find", "S.pdb", "x", "--from", "0"}}) {
        const CCliResult r = Run(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_NE(r.err.find("tabellan-cli find: "), std::string::npos) << r.err;
    }
}

TEST_F(RecordTest, AddTakesTypedValuesAndTheDefaultsOfANewRecord) {
    MakeShop("S.pdb");
    // Values are tidied on the way in: the texts gain a capital, the price loses its spaces,
    // "bakery" takes the spelling of the list item, the phone number loses its spaces and the line
    // break becomes CR LF. 9:30 pm is stored as 21 * 3600 + 30 * 60 = 77400.
    const CCliResult r = Ok({"add", "S.pdb", "--set", "item=dried plum", "--set", "Price= 3.5 ",
                             "--set", "Opens=9:30 pm", "--set", "Kind=bakery", "--set",
                             "Phone=555 123 4567", "--set", "Note=a\nb"});
    EXPECT_EQ(r.out, "4\n");
    // Since was not given, so the record must hold today's date in the same day count.
    const int64_t today = TodayDays1904();
    EXPECT_EQ(Stored("S.pdb", 3), (Names{"Dried plum", "3.5", "10", "true", std::to_string(today),
                                         "77400", "Bakery", "5551234567", "A\r\nb"}));
    // The Sequence moves on whether its value is given or not.
    Ok({"add", "S.pdb", "--set", "No=99", "--set", "Stock=no", "--set", "Since=2003-12-31"});
    EXPECT_EQ(Stored("S.pdb", 4)[2], "99");
    EXPECT_EQ(Stored("S.pdb", 4)[3], "false");
    EXPECT_EQ(Stored("S.pdb", 4)[4], "36524");
    // The first add took 10 and moved the counter to 15; the second was given 99 but still moved
    // it by one step, to 20.
    EXPECT_EQ(Json("S.pdb")["columns"][2]["options"]["next"], 20);

    // Added records take their place in the stored sort order.
    Ok({"sort", "S.pdb", "--by", "Item"});
    // The second record added above has no Item and sorts first. Apple follows, so Banana lands at
    // position 3.
    EXPECT_EQ(Ok({"add", "S.pdb", "--set", "Item=Banana"}).out, "3\n");  // after the empty one
    EXPECT_EQ(Column("S.pdb", 0)[2], "Banana");
}

TEST_F(RecordTest, BadValuesAreRefusedAndNothingIsWritten) {
    MakeShop("S.pdb");
    const std::string before = ReadFile(Path("S.pdb"));
    struct {
        std::string set;
        std::string message;
    } cases[] = {
        {"Nope=1", "names no field"},
        {"Price=12a", "is not a number"},
        {"No=1.5", "is not a whole number"},
        {"Stock=maybe", "not a check box value"},
        {"Since=31/12/2003", "not a date"},
        {"Opens=25:00", "not a time"},
        {"Kind=Meat", "is not one of its items: \"Fruit\", \"Bakery\""},
        {"Item=\xe4\xb8\xad", "cannot be stored in a database (code page WINDOWS-1252)"},
        {"Price=1\n2", "holds a line break"},
        {"Item", "is not NAME=VALUE"},
    };
    for (const auto& c : cases) {
        // Both commands must refuse the same values in the same way; set also needs a record to
        // work on, so that the value is its only mistake.
        for (const char* command : {"add", "set"}) {
            std::vector<std::string> args = {command, "S.pdb", "--set", c.set};
            if (std::string(command) == "set")
                args.insert(args.end(), {"--record", "1"});
            const CCliResult r = Run(args);
            EXPECT_EQ(r.status, 2) << command << " " << c.set;
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        }
    }
    // Field names match in any case, so Item and item are one field given twice.
    const CCliResult twice = Run({"add", "S.pdb", "--set", "Item=a", "--set", "item=b"});
    EXPECT_EQ(twice.status, 2);
    EXPECT_NE(twice.err.find("twice"), std::string::npos);
    EXPECT_EQ(ReadFile(Path("S.pdb")), before);
}

TEST_F(RecordTest, AFullDatabaseTakesNoMoreRecords) {
    // Filled through the library until no further record fits, which spares thousands of runs of
    // the tool.
    MakeDatabase("Full.pdb", {{u"N", kFieldText}}, {}, [](CTBLDatabase& db) {
        while (db.Records().CanAddRecords(1))
            db.Changes().AddRecord(db.Changes().BuildRecord({u"x"})).IgnoreError();
    });
    const std::string before = ReadFile(Path("Full.pdb"));
    const CCliResult r = Run({"add", "Full.pdb", "--set", "N=y"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "tabellan-cli: Full.pdb: The database is full: it can hold at most 32763 "
              "records.\n");
    EXPECT_EQ(ReadFile(Path("Full.pdb")), before);
    // Deleting makes room again.
    Ok({"delete", "Full.pdb", "--record", "1", "--record", "32763"});
    Ok({"add", "Full.pdb", "--set", "N=y"});
    // 32763 records less the two deleted, plus the one added.
    EXPECT_EQ(Json("Full.pdb")["records"].size(), 32762u);
}

TEST_F(RecordTest, ASequenceAtItsEndTakesNoMoreRecords) {
    // Counting up to 2147483647 and down to -2147483648: the last number is
    // taken once, then the next add is refused and the file stays as it was.
    for (const auto& [start, step, last] :
         {std::tuple{2147483645, 2, "2147483645"}, std::tuple{-2147483647, -1, "-2147483647"}}) {
        // The second add would be due 2147483645 + 2 = 2147483647 in the first round and
        // -2147483647 - 1 = -2147483648 in the second, the two ends of the 32-bit range. The inner
        // captures copy start and step into variables of their own, since lambdas could not
        // capture structured bindings directly before C++20.
        MakeDatabase("End.pdb", {{u"No", kFieldSequence}, {u"Item", kFieldText}}, {},
                     [start = start, step = step](CTBLDatabase& db) {
                         db.Columns()
                             .EditColumnOptions<CSequenceOptions>(0,
                                                                  [&](auto& o) {
                                                                      o.m_nextValue = start;
                                                                      o.m_increment = step;
                                                                  })
                             .IgnoreError();
                     });
        Ok({"add", "End.pdb", "--set", "Item=a"});
        EXPECT_EQ(Stored("End.pdb", 0)[0], last);
        const std::string before = ReadFile(Path("End.pdb"));
        const CCliResult r = Run({"add", "End.pdb", "--set", "Item=b"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string("tabellan-cli: End.pdb: the field \"No\": ") +
                             CSequenceRule::kNoNextValue + "\n");
        EXPECT_EQ(ReadFile(Path("End.pdb")), before);
        // The next round builds its database under the same name, so this one is cleared away
        // first.
        std::remove(Path("End.pdb").c_str());
    }
}

TEST_F(RecordTest, SetChangesTheChosenRecordsOnly) {
    MakeShop("S.pdb");
    // January 2, 1904 is stored as 1, because the day count starts at 0 on January 1.
    Ok({"set", "S.pdb", "--record", "2", "--set", "Item=rye bread", "--set",
        "Since=January 2, "
        "1904"});
    EXPECT_EQ(Stored("S.pdb", 1),
              (Names{"rye bread", "2", "2", "false", "1", "", "Bakery", "", ""}));  // no capital
    EXPECT_EQ(Stored("S.pdb", 0)[0], "Apple");

    // Several conditions must all hold unless --any is given. Apple and Cherry are both Fruit, but
    // only Apple, at 1.20, costs less than 3.
    Ok({"set", "S.pdb", "--where", "Kind is Fruit", "--where", "Price less than 3", "--set",
        "Stock=0"});
    EXPECT_EQ(Column("S.pdb", 3), (Names{"false", "false", "true"}));
    // With --any one condition is enough: Apple and Cherry match through their notes and Bread
    // through its number, so all three change. An empty value clears the field, which a dump shows
    // as "No Time".
    Ok({"set", "S.pdb", "--where", "All Fields contains RED", "--any", "--where", "No is 2",
        "--set", "Opens="});
    EXPECT_EQ(Column("S.pdb", 5), (Names{"No Time", "No Time", "No Time"}));

    // Hidden records keep their values; positions count the records shown.
    Ok({"filter", "S.pdb", "--where", "Item contains r"});
    // The filter hides Apple, so position 1 is now the rye bread.
    Ok({"set", "S.pdb", "--record", "1", "--set", "Price=7"});
    EXPECT_EQ(Column("S.pdb", 1), (Names{"7", "5"}));
    EXPECT_EQ(Column("S.pdb", 1, "filteredOut"), (Names{"1.20"}));

    // Three records are stored but two are shown, so position 3 does not exist.
    const CCliResult r = Run({"set", "S.pdb", "--record", "3", "--set", "Price=1"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("there is no record 3; the list shows 2 records"), std::string::npos);
    // The records must be chosen in exactly one way: naming none is a usage error, and so is
    // mixing --record with --where below.
    EXPECT_EQ(Run({"set", "S.pdb", "--set", "Price=1"}).status, 2);
    EXPECT_EQ(
        Run({"set", "S.pdb", "--record", "1", "--where", "Price is 1", "--set", "Price=1"}).status,
        2);
}

TEST_F(RecordTest, DeleteRemovesTheChosenRecords) {
    MakeShop("S.pdb");
    // The positions refer to the list as it was before the command. Removing 1 does not shift 3,
    // and naming 3 twice deletes one record.
    Ok({"delete", "S.pdb", "--record", "3", "--record", "1", "--record", "3"});
    EXPECT_EQ(Column("S.pdb", 0), (Names{"Bread"}));
    MakeShop("T.pdb");
    Ok({"delete", "T.pdb", "--where", "Stock is true"});
    EXPECT_EQ(Column("T.pdb", 0), (Names{"Bread"}));
    const std::string before = ReadFile(Path("T.pdb"));
    // A condition that matches nothing succeeds and leaves the file byte for byte as it was,
    // unlike the unknown field below, which is a usage error.
    Ok({"delete", "T.pdb", "--where", "Item is Nothing"});
    EXPECT_EQ(ReadFile(Path("T.pdb")), before);
    const CCliResult r = Run({"delete", "T.pdb", "--where", "Nope is 1"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(Run({"delete", "T.pdb", "--where", "Since is tomorrow"}).status, 2);
}

TEST_F(RecordTest, ChangesToALockedDatabaseNeedItsPassword) {
    MakeShop("L.pdb");
    {
        // The block ends the life of the loaded database before the tool works on the same file.
        auto db = Load("L.pdb");
        db->Passwords().SetPassword(u"pw");
        ASSERT_TRUE(db->File().Save().IsOk());
    }
    std::string before = ReadFile(Path("L.pdb"));
    const std::vector<std::string> commands[] = {
        {"find", "L.pdb", "a"},
        {"add", "L.pdb", "--set", "Item=x"},
        {"set", "L.pdb", "--record", "1", "--set", "Item=x"},
        {"delete", "L.pdb", "--record", "1"},
    };
    for (const auto& args : commands) {
        const CCliResult r = Run(args, "wrong\n");
        EXPECT_EQ(r.status, 3) << args[0];
        EXPECT_NE(r.err.find("does not match the database password"), std::string::npos);
        EXPECT_EQ(ReadFile(Path("L.pdb")), before);
        EXPECT_EQ(Run(args, "pw\n").status, 0) << args[0];
        // The add, set and delete commands change the file when the password is right, so the next
        // refusal is compared with the new content.
        before = ReadFile(Path("L.pdb"));
    }
}

}  // namespace
}  // namespace tabellan::test
