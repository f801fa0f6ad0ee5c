// What users read the exports with: khard and khal over the folders the
// command-line tool keeps in step with a database, and vdirsyncer bringing
// a server's address book home; every value of a contact read back by
// python3-vobject and by khard.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "calendar.h"
#include "cli_test.h"
#include "exit_status.h"
#include "export/vcard_writer.h"
#include "field_options.h"
#include "item_reader.h"
#include "pim_tools.h"
#include "radicale_server.h"
#include "utf.h"

namespace tabellan::test {
namespace {

using namespace tabellan::cli;

// The lines of a program's output, each cut at its first tab when `field`.
std::vector<std::string> Lines(const std::string& text, bool field = false) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        // Without a tab, find gives npos and substr keeps the whole line.
        if (field)
            line = line.substr(0, line.find('\t'));
        lines.push_back(line);
    }
    return lines;
}

// Gives each test a fresh People.pdb with two records and a CPimTools whose files stay in the
// test's own folder. Contacts and Set run the command-line tool on that database; m_tools then
// shows what other programs make of the result.
class CPimToolsTest : public CCliTest {
protected:
    void SetUp() override {
        CCliTest::SetUp();
        // The tools' configurations and caches live in the test's folder.
        m_tools = std::make_unique<CPimTools>(Path("tools"));
        // The constructor above only stores the path, so the folder may be made after it, but it
        // must be there before the first tool writes its configuration.
        std::filesystem::create_directories(Path("tools"));
        // Dates are given as day numbers: 20000 is 4 October 1958, which a test below asserts, and
        // 20100 is 100 days later, 12 January 1959.
        MakeDatabase("People.pdb",
                     {{u"Last", kFieldText},
                      {u"First", kFieldText},
                      {u"Phone", kFieldPhone},
                      {u"Born", kFieldDate}},
                     {{u"Smith", u"Ann", u"111", u"20000"}, {u"Jones", u"Bob", u"222", u"20100"}});
    }
    CCliResult Contacts(const std::string& to, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"export-contacts",
                                         "People.pdb",
                                         "--map",
                                         "LastName=Last",
                                         "--map",
                                         "FirstName=First",
                                         "--map",
                                         "HomeTelephoneNumber=Phone",
                                         "--to",
                                         to};
        args.insert(args.end(), extra.begin(), extra.end());
        // The password line goes along with each export, also one to a folder; only the runs
        // against a server add --user.
        return Run(args, std::string(CRadicaleServer::kPassword) + "\n");
    }
    CCliResult Set(const std::string& record, const std::string& assignment) {
        return Run({"set", "People.pdb", "--record", record, "--set", assignment});
    }

    std::unique_ptr<CPimTools> m_tools;
};

// Takes one folder through a first export, a changed phone and a deleted record, then does the
// same for a corrected date in a calendar. The steps build on each other, so their order matters:
// the counts in each summary depend on what the run before left behind.
TEST_F(CPimToolsTest, KhardAndKhalShowOneItemPerRecordWithItsNewValue) {
    const std::string book = Path("book");
    ASSERT_EQ(Contacts("book").status, 0);
    // A lambda, so that khard runs anew at each call and shows the folder as it is at that moment.
    const auto phones = [&] { return Lines(m_tools->Khard(book, {"phone", "--parsable"})); };
    EXPECT_EQ(phones(), (std::vector<std::string>{"111\tAnn Smith\thome, voice",
                                                  "222\tBob Jones\thome, voice"}));
    ASSERT_EQ(Set("1", "Phone=999").status, 0);
    // Record 1 must be updated in its own item: a second item for it would show up as a third line
    // in khard's list.
    EXPECT_EQ(Contacts("book").out, "0 contacts added, 1 updated, 1 unchanged.\n");
    EXPECT_EQ(phones(), (std::vector<std::string>{"999\tAnn Smith\thome, voice",
                                                  "222\tBob Jones\thome, voice"}));
    ASSERT_EQ(Run({"delete", "People.pdb", "--record", "2"}).status, 0);
    // The one record left is unchanged since the last run, and the item of the deleted record is
    // the one removed.
    EXPECT_EQ(Contacts("book", {"--prune"}).out, "0 contacts added, 1 unchanged, 1 removed.\n");
    EXPECT_EQ(phones(), std::vector<std::string>{"999\tAnn Smith\thome, voice"});

    // Birthdays titled by the first name, every year.
    const std::string calendar = Path("calendar");
    // The 365 days cover 2030 once, so a yearly birthday appears a single time. Its year of birth
    // lies far outside, so a line here can only come from the repetition, which khal marks with a
    // space and a symbol.
    const auto births = [&] {
        return Lines(m_tools->Khal(calendar, {"list", "--format", "{title}|{start}|{repeat-symbol}",
                                              "2030-01-01", "365d"}));
    };
    const std::vector<std::string> birthdays = {"export-calendar", "People.pdb", "--date",   "Born",
                                                "--subject",       "First",      "--yearly", "--to",
                                                "calendar",        "--prune"};
    ASSERT_EQ(Run(birthdays).status, 0);
    // Ties the stored number to the date expected below; if this failed, the check for 2030-10-04
    // would mean nothing.
    ASSERT_EQ(DaysFromCivil1904(1958, 10, 4), 20000);
    // Counts lines equal to the whole text, so 1 also rules out a duplicate of the event.
    const auto has = [](const std::vector<std::string>& lines, const std::string& text) {
        return std::count(lines.begin(), lines.end(), text);
    };
    auto lines = births();
    // The listing after << is made only when the check fails.
    EXPECT_EQ(has(lines, "Ann|2030-10-04| ⟳"), 1) << m_tools->Khal(calendar, {"list"});
    ASSERT_EQ(Set("1", "Born=10/9/1958").status, 0);  // the date was wrong
    // Unlike a changed phone, a changed date gives a new item, and --prune takes the old one away.
    // The other record was deleted above, so no unchanged appointment is counted.
    EXPECT_EQ(Run(birthdays).out, "1 appointment added, 1 removed.\n");
    lines = births();
    EXPECT_EQ(has(lines, "Ann|2030-10-04| ⟳"), 0);
    EXPECT_EQ(has(lines, "Ann|2030-10-09| ⟳"), 1);
}

// Exports to a server and lets vdirsyncer carry the result to a local folder, so that updates and
// removals have to pass through a second program before they are checked.
TEST_F(CPimToolsTest, VdirsyncerFetchesOneContactPerRecordFromTheServer) {
    CRadicaleServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    const std::string url = server.Url("/alice/contacts/");
    const std::vector<std::string> login = {"--user", CRadicaleServer::kUser};
    const std::string home = Path("home");
    // Each call syncs first and then reads each .vcf file in home. Files come sorted by name, not
    // by phone, hence the second sort; comparing the whole list also reveals a duplicate or a file
    // left over.
    const auto fetched = [&] {
        m_tools->Sync(home, url, "carddav", CRadicaleServer::kUser, CRadicaleServer::kPassword);
        std::vector<std::string> phones;
        for (const auto& item : CItemReader::Read(CItemReader::Files(home, ".vcf")))
            phones.push_back(CItemReader::Value(item["VCARD"], "tel"));
        std::sort(phones.begin(), phones.end());
        return phones;
    };
    ASSERT_EQ(Contacts(url, login).status, 0);
    EXPECT_EQ(fetched(), (std::vector<std::string>{"111", "222"}));
    ASSERT_EQ(Set("2", "Phone=777").status, 0);
    EXPECT_EQ(Contacts(url, login).out, "0 contacts added, 1 updated, 1 unchanged.\n");
    EXPECT_EQ(fetched(), (std::vector<std::string>{"111", "777"}));
    ASSERT_EQ(Run({"delete", "People.pdb", "--record", "1"}).status, 0);
    EXPECT_EQ(Contacts(url, {"--user", CRadicaleServer::kUser, "--prune"}).out,
              "0 contacts added, 1 unchanged, 1 removed.\n");
    // The removal on the server has to reach the local folder too, or 111 would still be listed.
    EXPECT_EQ(fetched(), std::vector<std::string>{"777"});
    // khard reads what vdirsyncer fetched.
    EXPECT_EQ(Lines(m_tools->Khard(home, {"phone", "--parsable"})),
              std::vector<std::string>{"777\tBob Jones\thome, voice"});
}

// Each of the 44 properties with a comma, a semicolon, a backslash and a
// line break comes back whole from python3-vobject and, where khard shows
// the property, from khard.
TEST_F(CPimToolsTest, EveryPropertyComesBackWhole) {
    // In a vCard the comma and semicolon separate values, the backslash escapes and a line break
    // ends the property, so a character escaped too little or twice changes the text read back.
    const std::u16string tail = u" a,b;c\\d\ne";
    CContactRecord c;
    // Each text begins with the name of its property, as in "MiddleName a,b;c\d" and so on, so a
    // value in the wrong place can be told from the right one.
    for (int p = 0; p < kContactPropertyCount; ++p)
        c.texts[static_cast<size_t>(p)] = Utf8ToU16(ContactProperties()[p].name) + tail;
    // A URL is not a text value: its comma, semicolon and backslash must come back with nothing
    // added, and it has no line break.
    c.texts[kWebPage] = u"http://example.com/a,b;c\\d?e=1";
    c.birthday = DaysFromCivil1904(1958, 10, 4);
    c.birthdayValid = true;
    c.anniversary = DaysFromCivil1904(1990, 2, 28);
    c.anniversaryValid = true;
    std::filesystem::create_directories(Path("all"));
    std::ofstream(Path("all/card.vcf")) << CVCardWriter::Write(c, "card");
    // The UTF-8 form of what the loop above stored; its ending must stay the same as tail.
    const auto value = [&](int p) {
        return std::string(ContactProperties()[p].name) + " a,b;c\\d\ne";
    };

    // vobject: every value under its property, in its place.
    const auto card = CItemReader::ReadOne(Path("all/card.vcf"))["VCARD"];
    std::vector<std::string> seen;
    // Flattens a value of any depth into seen, as a name or an address is a list of parts. A
    // lambda cannot call itself by name, so it receives itself as self. Empty parts are left out.
    const auto collect = [&](const nlohmann::json& v, const auto& self) -> void {
        if (v.is_array()) {
            for (const auto& x : v)
                self(x, self);
        } else if (v.is_string() && !v.get<std::string>().empty()) {
            seen.push_back(v.get<std::string>());
        }
    };
    for (const char* name : {"n", "org", "title", "tel", "email", "adr", "note", "related"}) {
        ASSERT_TRUE(card.contains(name)) << name;
        for (const auto& line : card[name])
            collect(line["value"], collect);
    }
    // Exactly one match means the value was neither lost nor written under two properties. The
    // four skipped have formats of their own and are checked after the loop.
    for (int p = 0; p < kContactPropertyCount; ++p) {
        if (p == kWebPage || p == kCategories || p == kBirthday || p == kAnniversary)
            continue;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), value(p)), 1) << value(p);
    }
    EXPECT_EQ(CItemReader::Value(card, "url"), "http://example.com/a,b;c\\d?e=1");
    // A category list is split at its commas, the other characters kept.
    EXPECT_EQ(card["categories"][0]["value"], nlohmann::json::array({"Categories a", "b;c\\d\ne"}));
    EXPECT_EQ(CItemReader::Value(card, "bday"), "19581004");
    EXPECT_EQ(CItemReader::Value(card, "anniversary"), "19900228");

    // khard, as a user sees the contact.
    std::ofstream(Path("tools/khard.conf")) << "[addressbooks]\n[[all]]\npath = " << Path("all")
                                            << "\n[general]\ndefault_action = list\n"
                                               "editor = /bin/false\nmerge_editor = /bin/false\n";
    int status = -1;
    const std::string shown = CPimTools::Capture(
        {"/usr/bin/python3", TABELLAN_READ_KHARD, Path("tools/khard.conf"), "FirstName"}, status);
    // Stops here on failure, since parsing empty output as JSON would throw.
    ASSERT_EQ(status, 0);
    const auto khard = nlohmann::json::parse(shown);
    EXPECT_EQ(khard["Last name"], value(kLastName));
    EXPECT_EQ(khard["First name"], value(kFirstName));
    EXPECT_EQ(khard["Additional"], value(kMiddleName));
    EXPECT_EQ(khard["Title"], value(kJobTitle));
    // Company and department are two parts of a single organisation, so they arrive in one inner
    // array.
    EXPECT_EQ(khard["Organisation"][0],
              nlohmann::json::array({value(kCompanyName), value(kDepartment)}));
    EXPECT_EQ(khard["Phone"]["cell"], value(kMobileTelephoneNumber));
    EXPECT_EQ(khard["Phone"]["pager"], value(kPagerNumber));
    EXPECT_EQ(khard["Phone"]["work, voice, pref=1"], value(kBusinessTelephoneNumber));
    EXPECT_EQ(khard["Phone"]["voice, assistant"], value(kAssistantTelephoneNumber));
    EXPECT_EQ(khard["Email"]["pref=1"], value(kEmail1Address));
    // The second and third address share a label, so they come as an array under one key; the
    // first stands apart by its preference.
    EXPECT_EQ(khard["Email"]["internet"],
              nlohmann::json::array({value(kEmail2Address), value(kEmail3Address)}));
    const auto& work = khard["Address"]["work"];
    EXPECT_EQ(work["Extended"], value(kOfficeLocation));
    EXPECT_EQ(work["Street"], value(kBusinessAddressStreet));
    EXPECT_EQ(work["City"], value(kBusinessAddressCity));
    EXPECT_EQ(work["Region"], value(kBusinessAddressState));
    EXPECT_EQ(work["Code"], value(kBusinessAddressPostalCode));
    EXPECT_EQ(work["Country"], value(kBusinessAddressCountry));
    EXPECT_EQ(khard["Address"]["home"]["Street"], value(kHomeAddressStreet));
    EXPECT_EQ(khard["Webpage"], "http://example.com/a,b;c\\d?e=1");
    EXPECT_EQ(khard["Note"], value(kBody));
    // khard shows the date with hyphens, while the card itself holds 19581004.
    EXPECT_EQ(khard["Birthday"], "1958-10-04");
    EXPECT_EQ(khard["Anniversary"], "1990-02-28");
}

}  // namespace
}  // namespace tabellan::test
