// tabellan-cli export-contacts and export-calendar, into vdir folders read
// back by an independent parser and into a real Radicale server.
#include <gtest/gtest.h>

#include <algorithm>

#include "calendar.h"
#include "cli_test.h"
#include "exit_status.h"
#include "field_options.h"
#include "filter_evaluator.h"
#include "item_reader.h"
#include "radicale_server.h"
#include "value_text.h"

namespace tabellan::test {
namespace {

using namespace tabellan::cli;

// The databases are written to the test's own folder and exported by running the command line
// tool. Cards and Events then read the resulting files back in a fixed order.
class CCliExportTest : public CCliTest {
protected:
    // People: Last, First, Born (Date), Last again (a second field of the
    // same name); three records, the third filtered out when `filtered`.
    std::string People(bool filtered = false) {
        return MakeDatabase("People.pdb",
                            {{u"Last", kFieldText},
                             {u"First", kFieldText},
                             {u"Born", kFieldDate},
                             {u"Last", kFieldText}},
                            {{u"Smith", u"Ann", u"29000", u"second"},
                             {u"Jones", u"Bob", u"", u"second"},
                             {u"Zed", u"Cy", u"1", u"second"}},
                            [&](CTBLDatabase& db) {
                                if (!filtered)
                                    return;
                                // Zed has no "s" and drops out. Smith matches only through its
                                // capital S, so the comparison ignores case.
                                db.SetFilterConditions({{u"Last", kOpContains, u"s", false}});
                                db.ApplyFilter();
                            });
    }
    std::vector<nlohmann::json> Cards(const std::string& folder) {
        std::vector<nlohmann::json> cards;
        for (const auto& item : CItemReader::Read(CItemReader::Files(Path(folder), ".vcf")))
            cards.push_back(item["VCARD"]);
        // Sorted by full name, so that tests can use an index whatever order the files are listed
        // in.
        std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) {
            return CItemReader::Value(a, "fn") < CItemReader::Value(b, "fn");
        });
        return cards;
    }
    std::vector<nlohmann::json> Events(const std::string& folder) {
        std::vector<nlohmann::json> events;
        for (const auto& item : CItemReader::Read(CItemReader::Files(Path(folder), ".ics")))
            events.push_back(item["VCALENDAR"]["vevent"][0]);
        // The dates are compared as JSON text. As they are written year first, text order is also
        // order in time, and an all-day event and a timed one can be compared.
        std::sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
            return CItemReader::Value(a, "dtstart").dump() <
                   CItemReader::Value(b, "dtstart").dump();
        });
        return events;
    }
};

TEST_F(CCliExportTest, ContactsOfTheVisibleRecordsOnceEach) {
    People(true);
    const std::vector<std::string> args = {"export-contacts", "People.pdb", "--map",
                                           "LastName=Last",   "--map",      "nickless=x"};
    // Both commands fail on their mapping, one on the property and one on the field, and end with
    // the usage status.
    EXPECT_EQ(Run(args).status, kExitUsage);  // no such property
    EXPECT_EQ(Run({"export-contacts", "People.pdb", "--map", "LastName=Nope", "--to", "c"}).status,
              kExitUsage);

    const std::vector<std::string> good = {
        "export-contacts", "People.pdb", "--map",         "LastName=Last", "--map",
        "spouse=Last",     "--map",      "Birthday=Born", "--to",          "contacts"};
    // Both LastName and spouse are mapped to Last, a name two fields share. The second holds
    // "second" in each record, so a wrong pick would show up at once.
    CCliResult r = Run(good);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "2 contacts added.\n");
    const auto cards = Cards("contacts");
    ASSERT_EQ(cards.size(), 2u);  // the filtered-out Zed is not exported
    // The first field named Last gives the value, to both properties.
    EXPECT_EQ(CItemReader::Value(cards[0], "n")[0], "Jones");
    EXPECT_EQ(CItemReader::Value(cards[0], "related"), "Jones");
    EXPECT_EQ(CItemReader::Value(cards[1], "n")[0], "Smith");
    // FirstName was not mapped, so that part of the name stays empty although the record has a
    // first name.
    EXPECT_EQ(CItemReader::Value(cards[1], "n")[1], "");
    // An empty Born gives no birthday; 29000 days after 1904-01-01 one.
    EXPECT_FALSE(cards[0].contains("bday"));
    // Confirms the day number used in the table, so that a failure below points to the export and
    // not to the test data.
    ASSERT_EQ(DaysFromCivil1904(1983, 5, 26), 29000);
    EXPECT_EQ(CItemReader::Value(cards[1], "bday"), "19830526");

    // The same command again finds the cards of the first run and adds none. Items that are
    // already there are not an error, so the status stays 0.
    r = Run(good);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0 contacts added, 2 already there.\n");
    EXPECT_EQ(Cards("contacts").size(), 2u);
}

TEST_F(CCliExportTest, AppointmentsAllDayWithNotes) {
    MakeDatabase("Tasks.pdb", {{u"Due", kFieldDate}, {u"Task", kFieldText}, {u"At", kFieldTime}},
                 {{u"44000", u"Buy milk", u"34200"},
                  {u"44001", u"Call; Bob, now", u""},
                  {u"", u"No date", u""}});
    CCliResult r = Run({"export-calendar", "Tasks.pdb", "--date", "Due", "--notes", "Task",
                        "--notes", "Due", "--to", "cal"});
    // One skipped record is enough for this status, though the other two were exported.
    EXPECT_EQ(r.status, kExitInvalid);  // the record without a date is skipped
    EXPECT_EQ(r.out, "2 appointments added.\n");
    EXPECT_NE(r.err.find("record 3 (\"No Date\"): its date does not read"), std::string::npos)
        << r.err;
    const auto events = Events("cal");
    ASSERT_EQ(events.size(), 2u);
    const CCivilDate due = CivilFromDays1904(44000);
    ASSERT_EQ(DaysFromCivil1904(2024, 6, 19), 44000);
    EXPECT_EQ(due.day, 19);
    EXPECT_EQ(CItemReader::Value(events[0], "summary"), "Tasks");
    EXPECT_EQ(CItemReader::Value(events[0], "dtstart"), "2024-06-19");
    // In iCalendar the end of an all-day event is the first day after it, so a one-day event ends
    // on the 20th.
    EXPECT_EQ(CItemReader::Value(events[0], "dtend"), "2024-06-20");
    // Notes follow the order of the --notes options, Task before Due, and not the order of the
    // fields.
    EXPECT_EQ(CItemReader::Value(events[0], "description"), "Task: Buy milk\nDue: 06/19/2024");
    // Semicolons and commas have to be escaped in iCalendar text. Reading them back unchanged
    // shows that the writer did so.
    EXPECT_EQ(CItemReader::Value(events[1], "description"),
              "Task: Call; Bob, now\nDue: 06/20/2024");

    // One time field as start and end: the appointment starts and ends then.
    r = Run({"export-calendar", "Tasks.pdb", "--date", "Due", "--start", "At", "--end", "At",
             "--to", "timed"},
            {});
    const auto timed = Events("timed");
    ASSERT_EQ(timed.size(), 2u);
    const std::string start = CItemReader::Value(timed[0], "dtstart");
    // 34200 seconds are 9.5 hours, so 09:30. The check looks for this part only and leaves open
    // what may follow the time.
    EXPECT_NE(start.find("2024-06-19T09:30:00"), std::string::npos) << start;
    EXPECT_EQ(CItemReader::Value(timed[0], "dtend"), start);
    EXPECT_EQ(CItemReader::Value(timed[1], "dtstart"), "2024-06-20");  // no time: all day
}

TEST_F(CCliExportTest, ServerWithPasswordRefusalsAndNoServer) {
    CRadicaleServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    People();
    // Runs the same export with only the target path and the password changing, so differing
    // results come from the server's side.
    const auto run = [&](const std::string& path, const std::string& password) {
        return Run({"export-contacts", "People.pdb", "--map", "LastName=Last", "--map",
                    "FirstName=First", "--to", server.Url(path), "--user", CRadicaleServer::kUser},
                   password + "\n");
    };
    CCliResult r = run("/alice/contacts/", CRadicaleServer::kPassword);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "3 contacts added.\n");
    // Counts the files in the server's own storage, so the message of the tool is not the only
    // evidence. All three records arrive because no filter is set here.
    EXPECT_EQ(CItemReader::Files(server.StoredFolder("/alice/contacts/"), ".vcf").size(), 3u);
    r = run("/alice/contacts/", CRadicaleServer::kPassword);
    EXPECT_EQ(r.out, "0 contacts added, 3 already there.\n");

    // This collection refuses writing.
    r = run("/locked/contacts/", CRadicaleServer::kPassword);
    EXPECT_EQ(r.status, kExitInvalid);
    EXPECT_EQ(r.out, "0 contacts added.\n");
    EXPECT_NE(r.err.find("record 1 (\"Smith\"): the server refused the item: HTTP 403"),
              std::string::npos)
        << r.err;
    // Record 3 is reported as well, so a refusal does not end the run: the remaining records are
    // still tried.
    EXPECT_NE(r.err.find("record 3 (\"Zed\")"), std::string::npos) << r.err;

    // Nothing listens on this port, so the connection itself fails, before any record could be
    // refused.
    r = Run({"export-calendar", "People.pdb", "--date", "Born", "--to",
             "http://127.0.0.1:" + std::to_string(CRadicaleServer::UnusedPort()) + "/cal/"});
    EXPECT_EQ(r.status, kExitInvalid);
    EXPECT_NE(r.err.find("could not be reached"), std::string::npos) << r.err;
    // No password given: refused before anything is sent.
    r = Run({"export-contacts", "People.pdb", "--map", "LastName=Last", "--to",
             server.Url("/alice/contacts/"), "--user", "alice"});
    // A missing password has its own status, distinct from that of refused records.
    EXPECT_EQ(r.status, kExitPassword);
}

}  // namespace
}  // namespace tabellan::test
