// sort, filter and show-all, read back with dump.
#include "cli_test.h"

namespace tabellan::test {
namespace {

using Names = std::vector<std::string>;

class SortFilterTest : public CCliTest {
protected:
    // The values are chosen to tell typed order from text order. Dates are days from 01/01/1904,
    // so 36525 is 01/01/2004 and 36524 the day before. Times are seconds from midnight: 25200 is
    // 7:00 and 75900 is 21:05. The odd cases are bob, in lower case and without date and time, and
    // Dee, whose age is no number.
    std::string MakePeople(const std::string& name) const {
        return MakeDatabase(name,
                            {{u"Name", kFieldText},
                             {u"Age", kFieldNumber},
                             {u"Born", kFieldDate},
                             {u"Wake", kFieldTime},
                             {u"Member", kFieldCheckbox},
                             {u"Team", kFieldList},
                             {u"Home City", kFieldText}},
                            {{u"Ann", u"30", u"36525", u"25200", u"true", u"Red", u"Oslo"},
                             {u"bob", u"9", u"", u"", u"false", u"Blue", u"New York"},
                             {u"Cid", u"10", u"36524", u"75900", u"true", u"Blue", u"Oslo"},
                             {u"Dee", u"abc", u"30000", u"3600", u"false", u"Red", u"Rome"}},
                            [](CTBLDatabase& db) {
                                // Column 5 is Team, counted from 0. Its items are needed by the
                                // filter tests, which refuse "Team is Green" and store BLUE as
                                // Blue.
                                db.Columns()
                                    .EditColumnOptions<CListOptions>(
                                        5,
                                        [](auto& o) {
                                            o.m_items = {u"Red", u"Blue"};
                                        })
                                    .IgnoreError();
                            });
    }
    // Runs a command that must succeed.
    void Ok(const std::vector<std::string>& args) const {
        // A failed ASSERT leaves this helper but not the test that called it, which goes on to its
        // next line.
        const CCliResult r = Run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
    }
};

TEST_F(SortFilterTest, SortOrdersByTypedKeysAndStoresThem) {
    // By Age, 9 comes before 10, which a comparison as text would reverse. By Team, Blue comes
    // before Red, although the items list Red first; within Blue the descending age puts Cid (10)
    // before bob (9). In the last case both Oslo records tie on the first key, and the later time
    // puts Cid before Ann.
    struct {
        std::vector<std::string> keys;
        Names order;
    } cases[] = {
        {{"Age"}, {"Dee", "bob", "Cid", "Ann"}},   // "abc" reads as 0
        {{"Born"}, {"bob", "Dee", "Cid", "Ann"}},  // no date first
        {{"born:DESC"}, {"Ann", "Cid", "Dee", "bob"}},
        {{"Name"}, {"Ann", "Cid", "Dee", "bob"}},  // code unit order: lower case last
        {{"Team", "Age:desc"}, {"Cid", "bob", "Ann", "Dee"}},
        {{"Home City", "Wake:desc", "Name:asc"}, {"bob", "Cid", "Ann", "Dee"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A new file for each case, so keys stored by one cannot help the next.
        const std::string file = "S" + std::to_string(n++) + ".pdb";
        MakePeople(file);
        std::vector<std::string> args = {"sort", file};
        for (const auto& k : c.keys)
            args.insert(args.end(), {"--by", k});
        Ok(args);
        EXPECT_EQ(Column(file, 0), c.order) << c.keys[0];
        EXPECT_EQ(Json(file)["sort"].size(), c.keys.size());
    }
    // S2 is the third case, given as born:DESC. The key is stored with the field's own spelling,
    // Born, not as typed.
    const auto sort = Json("S2.pdb")["sort"];
    EXPECT_EQ(sort[0]["field"], "Born");
    EXPECT_EQ(sort[0]["descending"], true);
}

TEST_F(SortFilterTest, SortRefusesUnknownFieldsAndAFourthKey) {
    MakePeople("P.pdb");
    const std::string before = ReadFile(Path("P.pdb"));
    // An unknown field, an unknown direction, one key over the limit of three, and no key at all.
    // The first list spells out its type because the loop takes the element type from it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"sort", "P.pdb", "--by", "Nope"},
          {"sort", "P.pdb", "--by", "Age:sideways"},
          {"sort", "P.pdb", "--by", "Name", "--by", "Age", "--by", "Born", "--by", "Wake"},
          {"sort", "P.pdb"}}) {
        const CCliResult r = Run(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_EQ(ReadFile(Path("P.pdb")), before);
}

TEST_F(SortFilterTest, FilterKeepsRecordsThatMeetTheConditions) {
    // The limits are strict: bob with 9 fails "greater than 9", and Cid, born on 12/31/2003, fails
    // "after" that day. "Born is" without a value finds the empty date. Text is compared without
    // regard to case, so O finds bob. With --any one condition is enough; the last case needs all
    // three, and Cid alone is a member in team Blue.
    struct {
        std::vector<std::string> args;
        Names visible;
        // The hidden records are expected in the reverse of their original order: Ann, bob, Cid,
        // Dee with Ann and Cid kept gives Dee, bob.
        Names hidden;
    } cases[] = {
        {{"--where", "Age greater than 9"}, {"Ann", "Cid"}, {"Dee", "bob"}},
        {{"--where", "Name contains O"}, {"bob"}, {"Dee", "Cid", "Ann"}},
        {{"--where", "Home City is oslo"}, {"Ann", "Cid"}, {"Dee", "bob"}},
        {{"--where", "Born is after 12/31/2003"}, {"Ann"}, {"Dee", "Cid", "bob"}},
        {{"--where", "Born is"}, {"bob"}, {"Dee", "Cid", "Ann"}},
        {{"--where", "Wake is after 8:00 pm"}, {"Cid"}, {"Dee", "bob", "Ann"}},
        {{"--where", "Member is yes"}, {"Ann", "Cid"}, {"Dee", "bob"}},
        {{"--where", "Team is not red"}, {"bob", "Cid"}, {"Dee", "Ann"}},
        {{"--where", "All Fields contains rom"}, {"Dee"}, {"Cid", "bob", "Ann"}},
        {{"--where", "Age less than 10", "--where", "Name is ann", "--any"},
         {"Ann", "bob", "Dee"},
         {"Cid"}},
        {{"--where", "Age less than 100", "--where", "Member is true", "--where", "Team is Blue"},
         {"Cid"},
         {"Dee", "bob", "Ann"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string file = "F" + std::to_string(n++) + ".pdb";
        MakePeople(file);
        std::vector<std::string> args = {"filter", file};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Ok(args);
        EXPECT_EQ(Column(file, 0), c.visible) << c.args[1];
        // Checking the hidden list too proves that filtered records stay in the file and are not
        // deleted.
        EXPECT_EQ(Column(file, 0, "filteredOut"), c.hidden) << c.args[1];
    }
}

TEST_F(SortFilterTest, FilterStoresConditionsInTheirStoredForm) {
    MakePeople("P.pdb");
    Ok({"filter", "P.pdb", "--where", "Member is yes", "--where", "Born is after 12/31/2003",
        "--where", "Wake is not 8:00 pm", "--any"});
    nlohmann::ordered_json filter = Json("P.pdb")["filter"];
    EXPECT_EQ(filter["combine"], "or");
    // The values are stored converted: yes as T, the date as day 36524, and 8:00 pm as 20 * 3600 =
    // 72000 seconds. The operators are stored as numbers, and 0, 1 and 3 stand here for is, is not
    // and is after.
    const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(R"([
        {"field": "Member", "allFields": false, "operator": 0, "value": "T"},
        {"field": "Born", "allFields": false, "operator": 3, "value": "36524"},
        {"field": "Wake", "allFields": false, "operator": 1, "value": "72000"}])");
    EXPECT_EQ(filter["conditions"], expected);

    // A second filter replaces the three conditions instead of adding to them, and without --any
    // the combination goes back to "and".
    Ok({"filter", "P.pdb", "--where", "Team is not BLUE", "--where", "Age less than 9.5", "--where",
        "All Fields contains x"});
    filter = Json("P.pdb")["filter"];
    EXPECT_EQ(filter["combine"], "and");
    EXPECT_EQ(filter["conditions"][0]["value"], "Blue");  // the item's own text
    EXPECT_EQ(filter["conditions"][1]["operator"], 2);
    EXPECT_EQ(filter["conditions"][2]["allFields"], true);
}

TEST_F(SortFilterTest, OnFilteredNarrowsAndShowAllBringsBackInSortOrder) {
    MakePeople("P.pdb");
    Ok({"sort", "P.pdb", "--by", "Name"});
    Ok({"filter", "P.pdb", "--where", "Age greater than 9"});
    // The filter before left Ann and Cid visible. With --on-filtered only those two are searched,
    // so Dee is not found although she is in the file.
    Ok({"filter", "P.pdb", "--where", "Name is Dee", "--on-filtered"});
    EXPECT_EQ(Column("P.pdb", 0), Names{});
    // The same condition without --on-filtered starts from all four records and finds her.
    Ok({"filter", "P.pdb", "--where", "Name is Dee"});
    EXPECT_EQ(Column("P.pdb", 0), Names{"Dee"});
    Ok({"filter", "P.pdb", "--where", "Age greater than 9"});
    // Ann and Cid are both members, so narrowing by false leaves none. All four are then hidden,
    // none lost.
    Ok({"filter", "P.pdb", "--where", "Member is false", "--on-filtered"});
    EXPECT_EQ(Column("P.pdb", 0), Names{});
    EXPECT_EQ(Column("P.pdb", 0, "filteredOut").size(), 4u);

    Ok({"show-all", "P.pdb"});
    // The stored sort key puts the records back in place, and no filter is left.
    EXPECT_EQ(Column("P.pdb", 0), (Names{"Ann", "Cid", "Dee", "bob"}));
    const auto doc = Json("P.pdb");
    EXPECT_TRUE(doc["filteredOut"].empty());
    EXPECT_TRUE(doc["filter"]["conditions"].empty());
    EXPECT_EQ(doc["sort"].size(), 1u);
}

TEST_F(SortFilterTest, FilterRefusesBadConditionsAndKeepsTheFile) {
    MakePeople("P.pdb");
    const std::string before = ReadFile(Path("P.pdb"));
    // Which operators are offered depends on the field's type: Number has no "contains" and Text
    // no "less than". The date 31/12/2003 fails because the month is read first. The long value
    // has 40 bytes, one over the limit, and the last case has one condition more than the three
    // allowed.
    struct {
        std::vector<std::string> where;
        std::string message;
    } cases[] = {
        {{"Age contains 3"},
         "the operator \"contains\" is not offered for \"Age\" (Number); use one of \"is\", "
         "\"is not\", \"less than\", \"greater than\""},
        {{"Name less than b"}, "use one of \"is\", \"contains\""},
        {{"Member is maybe"}, "is not a check box value"},
        {{"Team is Green"}, "is not one of its items: \"Red\", \"Blue\""},
        {{"Born is before 31/12/2003"}, "is not a date"},
        {{"Wake is 25:00"}, "is not a time"},
        {{"Age is ten"}, "is not a number"},
        {{"Nope is 3"}, "cannot read the condition"},
        {{"Name is " + std::string(40, 'x')}, "at most 39 bytes"},
        {{"Name is a", "Name is b", "Name is c", "Name is d"}, "at most three"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"filter", "P.pdb"};
        for (const auto& w : c.where)
            args.insert(args.end(), {"--where", w});
        const CCliResult r = Run(args);
        // These are faults in the arguments, so the status is 2, as for a bad sort key.
        EXPECT_EQ(r.status, 2) << c.where[0];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_EQ(ReadFile(Path("P.pdb")), before);
}

}  // namespace
}  // namespace tabellan::test
