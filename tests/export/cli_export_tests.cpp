// tabellan-cli export-contacts and export-calendar, into vdir folders read
// back by an independent parser and into a real Radicale server.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "calendar.h"
#include "cli_test.h"
#include "exit_status.h"
#include "field_options.h"
#include "filter_evaluator.h"
#include "item_reader.h"
#include "radicale_server.h"
#include "scripted_server.h"
#include "value_text.h"

namespace tabellan::test {
namespace {

using namespace tabellan::cli;

// Runs the tool on small databases and reads back what it wrote through CItemReader. Cards and
// Events sort what they read, so the tests can address items by index whatever the files are
// called.
class CCliExportTest : public CCliTest {
protected:
    // People: Last, First, Born (Date), Last again (a second field of the
    // same name); three records, the third filtered out when `filtered`.
    std::string People(bool filtered = false) {
        return MakeDatabase(
            "People.pdb",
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
                // Keeps Smith and Jones, so case is ignored. Zed drops out although the second
                // field named Last holds "second", which contains an s: the condition goes by the
                // first field of that name.
                db.Filter().SetFilterConditions({{u"Last", kOpContains, u"s", false}});
                db.Filter().ApplyFilter();
            });
    }
    std::vector<nlohmann::json> Cards(const std::string& folder) {
        std::vector<nlohmann::json> cards;
        for (const auto& item : CItemReader::Read(CItemReader::Files(Path(folder), ".vcf")))
            cards.push_back(item["VCARD"]);
        // The order in which files are found says nothing about the records, so the cards are put
        // in order of their full names: Jones comes before Smith.
        std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) {
            return CItemReader::Value(a, "fn") < CItemReader::Value(b, "fn");
        });
        return cards;
    }
    std::vector<nlohmann::json> Events(const std::string& folder) {
        std::vector<nlohmann::json> events;
        for (const auto& item : CItemReader::Read(CItemReader::Files(Path(folder), ".ics")))
            events.push_back(item["VCALENDAR"]["vevent"][0]);
        // A start may be a plain date or a date with a time, so the events are ordered by the text
        // of the JSON value. Both forms begin with year, month and day.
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
    EXPECT_EQ(Run(args).status, kExitUsage);  // no such property
    // A field that the database does not have is a usage error, reported before any export.
    EXPECT_EQ(Run({"export-contacts", "People.pdb", "--map", "LastName=Nope", "--to", "c"}).status,
              kExitUsage);

    // Maps the same field to two properties, and leaves First unmapped on purpose for the check of
    // the empty given name below.
    const std::vector<std::string> good = {
        "export-contacts", "People.pdb", "--map",         "LastName=Last", "--map",
        "spouse=Last",     "--map",      "Birthday=Born", "--to",          "contacts"};
    CCliResult r = Run(good);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "2 contacts added.\n");
    const auto cards = Cards("contacts");
    ASSERT_EQ(cards.size(), 2u);  // the filtered-out Zed is not exported
    // The first field named Last gives the value, to both properties.
    EXPECT_EQ(CItemReader::Value(cards[0], "n")[0], "Jones");
    EXPECT_EQ(CItemReader::Value(cards[0], "related"), "Jones");
    EXPECT_EQ(CItemReader::Value(cards[1], "n")[0], "Smith");
    // The second part of N is the given name, empty because no --map names First.
    EXPECT_EQ(CItemReader::Value(cards[1], "n")[1], "");
    // An empty Born gives no birthday; 29000 days after 1904-01-01 one.
    EXPECT_FALSE(cards[0].contains("bday"));
    // Confirms the expected birthday with the calendar functions before the card is checked: day
    // 29000 is 1983-05-26.
    ASSERT_EQ(DaysFromCivil1904(1983, 5, 26), 29000);
    EXPECT_EQ(CItemReader::Value(cards[1], "bday"), "19830526");

    // The same export again recognises both contacts and adds none, so repeating a run makes no
    // duplicates.
    r = Run(good);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0 contacts added, 2 unchanged.\n");
    EXPECT_EQ(Cards("contacts").size(), 2u);
}

// A user keeping an address book up to date: the records change, the
// mapping grows, a record goes; each record stays one contact.
TEST_F(CCliExportTest, ContactsFollowTheirRecords) {
    MakeDatabase("People.pdb",
                 {{u"Last", kFieldText},
                  {u"Phone", kFieldPhone},
                  {u"Web", kFieldWebUrl},
                  {u"City", kFieldText}},
                 {{u"Smith", u"111", u"http://example.com/a,b;c", u"Rome"},
                  {u"Jones", u"222", u"", u"Oslo"},
                  {u"Smith", u"333", u"", u"Rome"}});
    std::vector<std::string> args = {
        "export-contacts",           "People.pdb", "--map",       "LastName=Last", "--map",
        "HomeTelephoneNumber=Phone", "--map",      "WebPage=Web", "--to",          "book"};
    // Takes `args` by reference, so the property mapped further down reaches all later runs. The
    // extra options go into a copy and hold for one run.
    const auto run = [&](std::vector<std::string> extra = {}) {
        std::vector<std::string> all = args;
        all.insert(all.end(), extra.begin(), extra.end());
        return Run(all);
    };
    CCliResult r = run();
    ASSERT_EQ(r.status, 0) << r.err;
    // The two Smiths differ in their phones and still count as having the same key values, so the
    // phone is not part of the default identity. Both are exported all the same.
    EXPECT_EQ(r.out,
              "3 contacts added.\n1 record has the same key values as an earlier record; each "
              "is a contact of its own.\n");
    const auto phones = [&] {
        std::vector<std::string> list;
        for (const auto& card : Cards("book"))
            list.push_back(CItemReader::Value(card, "tel"));
        std::sort(list.begin(), list.end());
        return list;
    };
    EXPECT_EQ(phones(), (std::vector<std::string>{"111", "222", "333"}));
    for (const auto& card : Cards("book")) {
        if (CItemReader::Value(card, "tel") == "111") {
            // A URL is not an escaped text value: its comma and semicolon must come back without
            // backslashes.
            EXPECT_EQ(CItemReader::Value(card, "url"), "http://example.com/a,b;c");
        }
    }

    // The command line counts records from one, so this is Jones. As the phone is not part of the
    // identity, the contact is updated and not replaced.
    ASSERT_EQ(Run({"set", "People.pdb", "--record", "2", "--set", "Phone=999"}).status, 0);
    r = run();
    // Looks for a part of the output, because the notice about the two Smiths can follow the
    // counts.
    EXPECT_NE(r.out.find("0 contacts added, 1 updated, 2 unchanged."), std::string::npos) << r.out;
    EXPECT_EQ(phones(), (std::vector<std::string>{"111", "333", "999"}));

    // One more property mapped: every contact gets it, none is added.
    args.insert(args.end() - 2, {"--map", "HomeAddressCity=City"});
    r = run();
    EXPECT_NE(r.out.find("0 contacts added, 3 updated."), std::string::npos) << r.out;
    EXPECT_EQ(Cards("book").size(), 3u);

    // Told apart by the phone as well, the two Smiths are no duplicates;
    // the items of the old identity are removed with --prune only.
    r = run({"--key", "Last", "--key", "Phone"});
    EXPECT_EQ(r.out, "3 contacts added.\n") << r.err;
    // Other key fields mean other identities, so three new contacts join the three already there
    // and the folder holds six.
    EXPECT_EQ(Cards("book").size(), 6u);
    ASSERT_EQ(Run({"delete", "People.pdb", "--record", "2"}).status, 0);
    // A contact that the tool did not write, to show that --prune leaves it alone. The temporary
    // stream closes at the end of the statement, so the file is complete before the next run.
    std::ofstream(Path("book") + "/mine.vcf")
        << "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:mine\r\nFN:Mine\r\nEND:VCARD\r\n";
    r = run({"--key", "Last", "--key", "Phone", "--prune"});
    // Four are removed: the three items of the old identity and the new item of Jones, whose
    // record was just deleted. The two Smiths are unchanged.
    EXPECT_EQ(r.out, "0 contacts added, 2 unchanged, 4 removed.\n") << r.err;
    EXPECT_EQ(phones(), (std::vector<std::string>{"", "111", "333"}));  // "" is the user's own

    EXPECT_EQ(run({"--key", "Nope"}).status, kExitUsage);
}

// Covers both shapes of an appointment: all day when there is no time, and timed when --start and
// --end name a field with a value.
TEST_F(CCliExportTest, AppointmentsAllDayWithNotes) {
    MakeDatabase("Tasks.pdb", {{u"Due", kFieldDate}, {u"Task", kFieldText}, {u"At", kFieldTime}},
                 {{u"44000", u"Buy milk", u"34200"},
                  {u"44001", u"Call; Bob, now", u""},
                  {u"", u"No date", u""}});
    CCliResult r = Run({"export-calendar", "Tasks.pdb", "--date", "Due", "--notes", "Task",
                        "--notes", "Due", "--to", "cal"});
    // A skipped record makes the exit status non-zero even though the other two appointments were
    // written, so a script can notice it.
    EXPECT_EQ(r.status, kExitInvalid);  // the record without a date is skipped
    EXPECT_EQ(r.out, "2 appointments added, 1 skipped.\n");
    EXPECT_NE(r.err.find("record 3 (\"No Date\"): its date does not read"), std::string::npos)
        << r.err;
    const auto events = Events("cal");
    ASSERT_EQ(events.size(), 2u);
    const CCivilDate due = CivilFromDays1904(44000);
    ASSERT_EQ(DaysFromCivil1904(2024, 6, 19), 44000);
    EXPECT_EQ(due.day, 19);
    // No option names a title, so the name of the database becomes the summary.
    EXPECT_EQ(CItemReader::Value(events[0], "summary"), "Tasks");
    EXPECT_EQ(CItemReader::Value(events[0], "dtstart"), "2024-06-19");
    // The end of an all-day event is exclusive in iCalendar, so one day ends on the date after it.
    EXPECT_EQ(CItemReader::Value(events[0], "dtend"), "2024-06-20");
    // The notes are lines of field name and value in the order of the --notes options. The date
    // appears as the program shows it, not as the stored 44000.
    EXPECT_EQ(CItemReader::Value(events[0], "description"), "Task: Buy milk\nDue: 06/19/2024");
    // The semicolon and the comma have to be escaped in the file; the parser gives them back plain
    // if that was done right.
    EXPECT_EQ(CItemReader::Value(events[1], "description"),
              "Task: Call; Bob, now\nDue: 06/20/2024");

    // One time field as start and end: the appointment starts and ends then.
    r = Run({"export-calendar", "Tasks.pdb", "--date", "Due", "--start", "At", "--end", "At",
             "--to", "timed"},
            {});
    const auto timed = Events("timed");
    ASSERT_EQ(timed.size(), 2u);
    const std::string start = CItemReader::Value(timed[0], "dtstart");
    // 34200 seconds are 9:30. Looks for a part of the value so that the check does not depend on
    // what may stand around the time.
    EXPECT_NE(start.find("2024-06-19T09:30:00"), std::string::npos) << start;
    EXPECT_EQ(CItemReader::Value(timed[0], "dtend"), start);
    // The second record has an empty At, so it falls back to an all-day date although --start was
    // given.
    EXPECT_EQ(CItemReader::Value(timed[1], "dtstart"), "2024-06-20");  // no time: all day
}

TEST_F(CCliExportTest, ServerWithPasswordRefusalsAndNoServer) {
    CRadicaleServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    People();
    // The password goes in as a line of its own and not among the arguments, where --user gives
    // the name alone.
    const auto run = [&](const std::string& path, const std::string& password) {
        return Run({"export-contacts", "People.pdb", "--map", "LastName=Last", "--map",
                    "FirstName=First", "--to", server.Url(path), "--user", CRadicaleServer::kUser},
                   password + "\n");
    };
    CCliResult r = run("/alice/contacts/", CRadicaleServer::kPassword);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "3 contacts added.\n");
    // Counts the files in the server's own storage, so the tool's report is not the only evidence.
    EXPECT_EQ(CItemReader::Files(server.StoredFolder("/alice/contacts/"), ".vcf").size(), 3u);
    r = run("/alice/contacts/", CRadicaleServer::kPassword);
    EXPECT_EQ(r.out, "0 contacts added, 3 unchanged.\n");

    r = run("/locked/contacts/", CRadicaleServer::kPassword);
    EXPECT_EQ(r.status, kExitInvalid);
    EXPECT_EQ(r.out, "0 contacts added.\n");
    // A refusal of one item does not end the run: records 1 and 3 are both reported, each with its
    // number and name. A wrong password, below, ends it at once.
    EXPECT_NE(r.err.find("record 1 (\"Smith\"): the server refused the item: HTTP 403"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("record 3 (\"Zed\")"), std::string::npos) << r.err;

    // A wrong password: exit 3 after the first request, nothing written.
    r = run("/alice/contacts/", "wrong");
    EXPECT_EQ(r.status, kExitPassword);
    EXPECT_NE(r.err.find("refused the user name or password"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");

    // A port on which nothing listens, so the connection is refused at once and no deadline has to
    // run out.
    const std::string closed = "http://127.0.0.1:" + std::to_string(CRadicaleServer::UnusedPort());
    r = Run({"export-calendar", "People.pdb", "--date", "Born", "--to", closed + "/cal/"});
    EXPECT_EQ(r.status, kExitInvalid);
    EXPECT_EQ(r.err, "tabellan-cli: " + closed + "/cal/: The CalDAV server " + closed +
                         " cannot be reached: it refused the connection.\n");
    // No password given: refused before anything is sent.
    r = Run({"export-contacts", "People.pdb", "--map", "LastName=Last", "--to",
             server.Url("/alice/contacts/"), "--user", "alice"});
    EXPECT_EQ(r.status, kExitPassword);
}

// Deadlines and the CA file from the command line: a server that never
// answers ends the run at its first request with one message; https with a
// private certificate works once --cacert names it.
TEST_F(CCliExportTest, DeadlinesAndTheCaFileFromTheCommandLine) {
    People();
    // Accepts the request and then keeps the connection open without a reply, so the deadline for
    // the reply is what ends the wait, not a failed connection.
    CScriptedServer silent([](CScriptedConnection& c) {
        c.ReadRequest();
        c.WaitForStop(60);
    });
    CCliResult r = Run({"export-contacts", "People.pdb", "--map", "LastName=Last", "--to",
                        silent.Url() + "/book/", "--reply-timeout", "1"});
    EXPECT_EQ(r.status, kExitInvalid);
    EXPECT_EQ(r.err, "tabellan-cli: " + silent.Url() + "/book/: The CardDAV server " +
                         silent.Url() + " did not answer within 1 second.\n");
    // One request for three records: after a missed deadline the tool gives up and does not wait
    // again for each record.
    EXPECT_EQ(silent.Requests().size(), 1u);
    // A deadline of zero is refused as a usage error and does not mean "no limit".
    EXPECT_EQ(Run({"export-contacts", "People.pdb", "--map", "LastName=Last", "--to", "x",
                   "--connect-timeout", "0"})
                  .status,
              kExitUsage);

    CTestCertificate certificate;
    // What needs no certificate has been checked by now; the rest is skipped where the certificate
    // cannot be made.
    if (!certificate.Made())
        GTEST_SKIP() << "the openssl tool could not make a certificate";
    CScriptedServer tls(
        [](CScriptedConnection& c) {
            // Answers requests on the same connection until an empty one shows that no more will
            // come. A REPORT gets an empty multistatus, meaning that the calendar holds no items
            // yet, and anything else is answered as created.
            for (std::string request = c.ReadRequest(); !request.empty();
                 request = c.ReadRequest()) {
                c.Send(request.starts_with("REPORT")
                           ? CScriptedServer::Reply(
                                 207, "Multi-Status",
                                 "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\"/>")
                           : CScriptedServer::Reply(201, "Created", ""));
            }
        },
        &certificate);
    const std::vector<std::string> args = {
        "export-calendar", "People.pdb", "--date", "Born", "--to", tls.Url() + "/cal/"};
    // First without the CA file: the server would accept the items, so the certificate alone makes
    // this run fail.
    r = Run(args);
    EXPECT_EQ(r.status, kExitInvalid);
    EXPECT_NE(r.err.find("its certificate is not trusted"), std::string::npos) << r.err;
    std::vector<std::string> trusted = args;
    trusted.insert(trusted.end(), {"--cacert", certificate.CertFile()});
    r = Run(trusted);
    EXPECT_EQ(r.status, kExitInvalid) << r.err;  // Jones has no date
    EXPECT_EQ(r.out, "2 appointments added, 1 skipped.\n") << r.err;

    // The same from the settings file's Export keys, when no option is given.
    std::filesystem::create_directories(Path("config/Vantorel"));
    // The stream is a temporary and closes at the end of the statement, so the settings are on
    // disk before the tool starts. XDG_CONFIG_HOME then points the tool at this folder.
    std::ofstream(Path("config/Vantorel/Tabellan.conf"))
        << "[Preferences]\nExportCaFile=" << certificate.CertFile() << "\nExportReplyTimeout=1\n";
    ::setenv("XDG_CONFIG_HOME", Path("config").c_str(), 1);
    // `args` has no --cacert, so success here means that the certificate came from ExportCaFile.
    r = Run(args);
    EXPECT_EQ(r.out, "2 appointments added, 1 skipped.\n") << r.err;  // it lists nothing
    // No --reply-timeout either: the one second in the message can come only from
    // ExportReplyTimeout.
    r = Run({"export-contacts", "People.pdb", "--map", "LastName=Last", "--to",
             silent.Url() + "/book/"});
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_NE(r.err.find("did not answer within 1 second."), std::string::npos) << r.err;
}

// Ctrl+C while the server keeps a request waiting: the request is
// cancelled at once and the tool exits with 130, as shells report it.
TEST_F(CCliExportTest, CtrlCCancelsTheRequestInProgress) {
    People();
    CScriptedServer silent([](CScriptedConnection& c) {
        c.ReadRequest();
        c.WaitForStop(60);
    });
    // The long reply deadline rules out a timeout as the reason why the request ends.
    const std::vector<std::string> args = {
        TABELLAN_CLI_PATH,       "export-contacts", "People.pdb", "--map", "LastName=Last", "--to",
        silent.Url() + "/book/", "--reply-timeout", "600"};
    // The pointers lead into the strings of `args`, which is const and outlives the call.
    // posix_spawn needs a null pointer after the last argument.
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // Carries the child's error output. The tool is spawned directly because its process id is
    // needed while it is still running.
    int err[2];
    ASSERT_EQ(::pipe(err), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    // The child has no use for the read end and closes it; its error output was joined to the
    // write end just above.
    posix_spawn_file_actions_addclose(&actions, err[0]);
    // Starts the tool in the test's folder, where the relative name "People.pdb" is found.
    posix_spawn_file_actions_addchdir_np(&actions, Path("").c_str());
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(err[1]);
    // Waits until the server has the request, so that the signal arrives during the request and
    // not while the tool is still starting.
    while (silent.Requests().empty())
        std::this_thread::yield();
    ::kill(pid, SIGINT);
    int status = 0;
    // Waiting before reading works because the single short message fits in the pipe's buffer, so
    // the child can exit without anyone reading.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    std::string message;
    char buffer[512];
    // Reading ends when no write end is open: the parent closed its own after the spawn, and the
    // child's went with its exit.
    for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<size_t>(n));
    ::close(err[0]);
    // The tool has to handle the signal and exit by itself. Shells report an interrupted command
    // as 128 plus the signal number, and SIGINT is 2, hence 130.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 130);
    EXPECT_EQ(message, "tabellan-cli: " + silent.Url() +
                           "/book/: The request to the CardDAV server " + silent.Url() +
                           " was cancelled.\n");
}

}  // namespace
}  // namespace tabellan::test
