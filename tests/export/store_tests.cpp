// The export room's store without Qt: the vCard and iCalendar writers read
// back by independent parsers, the UID rule, the vdir folders and a real
// Radicale server.
#include <gtest/gtest.h>
#include <libical/ical.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "calendar.h"
#include "export/dav_store.h"
#include "export/icalendar_writer.h"
#include "export/item_uid.h"
#include "export/pim_session.h"
#include "export/vcard_writer.h"
#include "export/vdir_store.h"
#include "item_reader.h"
#include "radicale_server.h"
#include "utf.h"

namespace tabellan::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as stored, line ends included. A file that cannot be opened reads as
// an empty string.
std::string ReadText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A fresh folder for one test, removed with its contents when the object goes out of scope. The
// path is empty if the folder could not be made.
class CTempFolder {
public:
    CTempFolder() {
        std::string templ = (fs::temp_directory_path() / "tabellan-export-XXXXXX").string();
        m_path = ::mkdtemp(templ.data()) ? templ : std::string();
    }
    ~CTempFolder() {
        std::error_code ec;
        // A test may have taken away the write permission, without which the entries could not be
        // deleted. The error code keeps the destructor from throwing.
        fs::permissions(m_path, fs::perms::owner_all, ec);
        fs::remove_all(m_path, ec);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

TEST(VCardWriterTest, EscapesTextValues) {
    // Comma, semicolon and backslash each get a backslash in front. LF, CRLF and CR each become a
    // single \n, so CRLF must not count twice, and other letters pass through as UTF-8.
    struct Case {
        std::u16string text;
        std::string escaped;
    } cases[] = {
        {u"plain", "plain"},
        {u"a,b;c\\d", "a\\,b\\;c\\\\d"},
        {u"one\ntwo\r\nthree\rfour", "one\\ntwo\\nthree\\nfour"},
        {u"Zoë", "Zo\xc3\xab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVCardWriter::EscapeText(c.text), c.escaped);
}

TEST(VCardWriterTest, FoldsAt75OctetsWithoutSplittingUtf8) {
    // 74 ASCII octets and then a two-octet letter: the letter may not be cut.
    const std::string line = "NOTE:" + std::string(69, 'x') + "\xc3\xa9" + std::string(100, 'y');
    // The line has 5 + 69 + 2 + 100 = 176 octets, so it takes three pieces: 74 octets, because the
    // letter would end at octet 76, then a space with 74 more, then a space with the last 28.
    const std::string folded = CVCardWriter::FoldLine(line);
    std::string unfolded;
    std::istringstream in(folded);
    std::string piece;
    bool first = true;
    while (std::getline(in, piece)) {
        ASSERT_FALSE(piece.empty());
        // getline removes only the LF, so a CR left at the end shows that the piece was closed
        // with CRLF.
        ASSERT_EQ(piece.back(), '\r');
        piece.pop_back();
        // The size is taken without the CRLF but with the leading space, which counts towards the
        // limit.
        EXPECT_LE(piece.size(), CVCardWriter::kFoldOctets);
        if (!first) {
            // The space only marks a continuation and is not part of the value, so it goes before
            // the pieces are joined.
            ASSERT_EQ(piece[0], ' ');
            piece.erase(0, 1);
        }
        // No piece starts with a continuation octet.
        ASSERT_NE(static_cast<unsigned char>(piece[0]) & 0xC0, 0x80);
        unfolded += piece;
        first = false;
    }
    EXPECT_EQ(unfolded, line);
    EXPECT_EQ(CVCardWriter::FoldLine("FN:short"), "FN:short\r\n");
}

// Gives every text property a value made from its own name, such as "JobTitle value", so that a
// text found in the card can be traced to its property. A few are then replaced by values that put
// escaping, line breaks, lists and dates to the test.
CContactRecord FullContact() {
    CContactRecord c;
    for (int p = 0; p < kContactPropertyCount; ++p)
        c.texts[static_cast<size_t>(p)] = Utf8ToU16(ContactProperties()[p].name) + u" value";
    c.texts[kLastName] = u"Müller, Jr.";
    c.texts[kFirstName] = u"Anna";
    c.texts[kBody] = u"Line one\nLine two; with \\ and , too";
    c.texts[kCategories] = u"Friends, Work";
    c.texts[kWebPage] = u"https://example.org/a?b=1";
    c.birthday = DaysFromCivil1904(1985, 4, 12);
    c.birthdayValid = true;
    c.anniversary = DaysFromCivil1904(2010, 6, 30);
    c.anniversaryValid = true;
    return c;
}

// Every property of the contact record lands where a vCard reader finds it.
TEST(VCardWriterTest, AllPropertiesReadBackByVobject) {
    CTempFolder dir;
    const std::string path = dir.Path() + "/card.vcf";
    const CContactRecord c = FullContact();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the reader process opens it.
    std::ofstream(path) << CVCardWriter::Write(c, "0123-abc");
    const auto card = CItemReader::ReadOne(path)["VCARD"];
    EXPECT_EQ(CItemReader::Value(card, "version"), "4.0");
    EXPECT_EQ(CItemReader::Value(card, "uid"), "urn:uuid:0123-abc");
    // The formatted name joins first, middle and last name with spaces. Its comma comes back
    // without the backslash, since the parser has undone the escaping.
    EXPECT_EQ(CItemReader::Value(card, "fn"), "Anna MiddleName value Müller, Jr.");
    // The parts are family name, given name, additional names, prefixes and suffixes. The comma in
    // "Müller, Jr." must not split the first part.
    EXPECT_EQ(CItemReader::Value(card, "n"),
              nlohmann::json::array({"Müller, Jr.", "Anna", "MiddleName value", "", ""}));
    EXPECT_EQ(CItemReader::Value(card, "title"), "JobTitle value");
    EXPECT_EQ(CItemReader::Value(card, "note"), "Line one\nLine two; with \\ and , too");
    EXPECT_EQ(CItemReader::Value(card, "url"), "https://example.org/a?b=1");
    EXPECT_EQ(CItemReader::Value(card, "bday"), "19850412");
    EXPECT_EQ(CItemReader::Value(card, "anniversary"), "20100630");
    // In the categories a comma does separate: "Friends, Work" becomes two values, without the
    // space between them.
    EXPECT_EQ(card["categories"][0]["value"], nlohmann::json::array({"Friends", "Work"}));

    // Each text of the record appears exactly once somewhere in the card.
    const std::string all = card.dump();
    for (int p = 0; p < kContactPropertyCount; ++p) {
        // These properties do not hold the generated text or do not appear as text, and each was
        // compared with its own value above.
        if (p == kLastName || p == kFirstName || p == kBody || p == kCategories || p == kWebPage ||
            p == kBirthday || p == kAnniversary)
            continue;
        const std::string text = std::string(ContactProperties()[p].name) + " value";
        EXPECT_NE(all.find(text), std::string::npos) << text;
    }
    // The sizes are asserted, not just expected, because the lines below index into the address
    // and relation lists.
    ASSERT_EQ(card["tel"].size(), 11u);
    ASSERT_EQ(card["email"].size(), 3u);
    ASSERT_EQ(card["adr"].size(), 3u);
    // A vCard address has seven parts in fixed order: post office box, extended address, street,
    // city, region, postal code and country. The office location takes the second, and the first
    // stays empty.
    EXPECT_EQ(
        card["adr"][0]["value"],
        nlohmann::json::array({"", "OfficeLocation value", "BusinessAddressStreet value",
                               "BusinessAddressCity value", "BusinessAddressState value",
                               "BusinessAddressPostalCode value", "BusinessAddressCountry value"}));
    EXPECT_EQ(card["adr"][0]["params"]["TYPE"], nlohmann::json::array({"work"}));
    ASSERT_EQ(card["related"].size(), 3u);
    EXPECT_EQ(card["related"][0]["value"], "Spouse value");
    EXPECT_EQ(card["related"][0]["params"]["TYPE"], nlohmann::json::array({"spouse"}));
}

TEST(VCardWriterTest, EmptyContactHasOnlyTheRequiredLines) {
    // FN is written even when empty because vCard requires it, while unset properties leave no
    // line. Comparing the whole text also pins the order of the lines and their CRLF ends.
    const std::string text = CVCardWriter::Write(CContactRecord(), "u1");
    EXPECT_EQ(text,
              "BEGIN:VCARD\r\nVERSION:4.0\r\nPRODID:-//Vantorel//Tabellan//EN\r\n"
              "UID:urn:uuid:u1\r\nFN:\r\nEND:VCARD\r\n");
}

TEST(ItemUidTest, FollowsTheContentAndTheDatabase) {
    CContactRecord a;
    a.texts[kLastName] = u"Smith";
    CContactRecord b = a;
    const std::string uid = CItemUid::ForContact(u"People", a);
    // Equal content must give an equal UID, as a repeated export recognises an item already stored
    // by it.
    EXPECT_EQ(uid, CItemUid::ForContact(u"People", b));
    EXPECT_TRUE(IsPlainUid(uid));
    // A UUID in text form is 32 hex digits and 4 hyphens. The version digit opens the third group,
    // at index 8 + 1 + 4 + 1 = 14.
    EXPECT_EQ(uid.size(), 36u);
    EXPECT_EQ(uid[14], '8');  // version 8
    EXPECT_NE(uid, CItemUid::ForContact(u"Others", a));
    b.texts[kFirstName] = u"Smith";
    b.texts[kLastName].clear();
    EXPECT_NE(uid, CItemUid::ForContact(u"People", b));  // the same text in another property
    b = a;
    // Only the flag differs here, not the day number, so a birthday that is set must change the
    // UID whatever its value.
    b.birthdayValid = true;
    EXPECT_NE(uid, CItemUid::ForContact(u"People", b));

    // The first three values are the day number and the start and end in seconds after midnight,
    // so the 60 below moves the start to 00:01.
    CAppointmentRecord e{100, 0, 0, u"S", u"x"};
    CAppointmentRecord f = e;
    EXPECT_EQ(CItemUid::ForAppointment(u"S", e), CItemUid::ForAppointment(u"S", f));
    f.startTime = 60;
    EXPECT_NE(CItemUid::ForAppointment(u"S", e), CItemUid::ForAppointment(u"S", f));
}

// libical's own parser reads what the writer made.
struct CParsedEvent {
    icaltimetype start, end;
    std::string summary, description, uid, startTzid;
};

// Parses a calendar text and copies out its first event. A text that does not parse fails the test
// and gives a blank event, so the calls below never get a null calendar.
CParsedEvent Parse(const std::string& text) {
    CParsedEvent e{};
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    EXPECT_NE(calendar, nullptr);
    if (!calendar)
        return e;
    icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
    EXPECT_NE(event, nullptr);
    e.start = icalcomponent_get_dtstart(event);
    e.end = icalcomponent_get_dtend(event);
    // libical returns pointers into the component's own memory, so the texts are copied into
    // strings before the calendar is freed.
    e.summary = icalcomponent_get_summary(event);
    e.description = icalcomponent_get_description(event);
    e.uid = icalcomponent_get_uid(event);
    icalproperty* dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    // A date without a time and a UTC time carry no TZID parameter; startTzid then stays empty, as
    // two of the cases below expect.
    if (icalparameter* tzid = icalproperty_get_first_parameter(dtstart, ICAL_TZID_PARAMETER))
        e.startTzid = icalparameter_get_tzid(tzid);
    icalcomponent_free(calendar);
    return e;
}

TEST(ICalendarWriterTest, AllDayTimedAndOvernight) {
    // On the last day of the year, an end on the following day has to carry into a new month and
    // year, which shows as day 1.
    const int64_t day = DaysFromCivil1904(2026, 12, 31);
    // Start and end both 0 mean all day, but an equal pair of other times, 08:00 to 08:00, stays a
    // timed event of no length. An end before the start, 22:00 to 01:00, belongs to the next day.
    struct Case {
        int start, end;
        std::string zone;
        bool isDate;
        int endDay;  // day of month of the end
        int startHour, endHour;
        std::string tzid;
    } cases[] = {
        {0, 0, "Europe/Berlin", true, 1, 0, 0, ""},  // all day: DTEND the next day
        {9 * 3600, 10 * 3600 + 1800, "Europe/Berlin", false, 31, 9, 10, "Europe/Berlin"},
        {22 * 3600, 3600, "Europe/Berlin", false, 1, 22, 1, "Europe/Berlin"},  // over midnight
        {8 * 3600, 8 * 3600, "Etc/UTC", false, 31, 8, 8, ""},                  // UTC: times with Z
    };
    for (const auto& c : cases) {
        CAppointmentRecord a{day, c.start, c.end, u"Tasks", u"Task: one\nDue: two"};
        const CParsedEvent e = Parse(CICalendarWriter::Write(a, "uid-1", 1700000000, c.zone));
        EXPECT_EQ(e.uid, "uid-1");
        EXPECT_EQ(e.summary, "Tasks");
        EXPECT_EQ(e.description, "Task: one\nDue: two");
        EXPECT_EQ(e.start.is_date, c.isDate ? 1 : 0);
        EXPECT_EQ(e.start.day, 31);
        EXPECT_EQ(e.end.day, c.endDay);
        EXPECT_EQ(e.start.hour, c.startHour);
        EXPECT_EQ(e.end.hour, c.endHour);
        EXPECT_EQ(e.startTzid, c.tzid);
        // With an empty TZID a UTC start would look like a time without a zone, so the UTC mark is
        // checked as well.
        if (c.zone == "Etc/UTC" && !c.isDate) {
            EXPECT_TRUE(icaltime_is_utc(e.start));
        }
    }
    // iCalendar dates have four-digit years, so the writer answers a day in the year 10000 with an
    // empty text instead of an event.
    CAppointmentRecord outside{DaysFromCivil1904(10000, 1, 1), 0, 0, u"x", u""};
    EXPECT_EQ(CICalendarWriter::Write(outside, "u", 0, ""), "");
}

TEST(VdirStoreTest, AddsOnceAndLeavesExistingItemsAlone) {
    CTempFolder dir;
    // Neither "new" nor "contacts" exists yet, so Open has to create both levels.
    CVdirStore store(dir.Path() + "/new/contacts", EPimKind::kContacts);
    std::string error;
    ASSERT_TRUE(store.Open(error)) << error;
    EXPECT_EQ(store.Put("abc", "first").outcome, EPutOutcome::kAdded);
    // The second text differs on purpose: the outcome is decided by the UID alone, and the file
    // must still hold "first" afterwards.
    EXPECT_EQ(store.Put("abc", "second").outcome, EPutOutcome::kPresent);
    EXPECT_EQ(ReadText(dir.Path() + "/new/contacts/abc.vcf"), "first");
    // The UID becomes the file name, so one with a path separator is refused; it would name a file
    // outside the folder.
    EXPECT_EQ(store.Put("../evil", "x").outcome, EPutOutcome::kFailed);
    // No temporary file is left behind.
    EXPECT_EQ(CItemReader::Files(dir.Path() + "/new/contacts", ".vcf").size(), 1u);
    // Counts entries of any name, because the search by extension above would miss a leftover with
    // another ending.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.Path() + "/new/contacts"))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

TEST(VdirStoreTest, RefusesFoldersItCannotUse) {
    CTempFolder dir;
    std::ofstream(dir.Path() + "/file") << "x";
    std::string error;
    // Three paths that cannot become a folder: an existing regular file, a path below that file,
    // and an empty path.
    EXPECT_FALSE(CVdirStore(dir.Path() + "/file", EPimKind::kCalendar).Open(error));
    EXPECT_FALSE(CVdirStore(dir.Path() + "/file/sub", EPimKind::kCalendar).Open(error));
    EXPECT_FALSE(CVdirStore("", EPimKind::kCalendar).Open(error));
    // Root may write regardless of the mode bits, so the check makes sense only for other users.
    // Mode 0500 lets the owner list and enter the folder but not create files in it.
    if (::geteuid() != 0) {
        ::chmod(dir.Path().c_str(), 0500);
        CVdirStore store(dir.Path(), EPimKind::kCalendar);
        EXPECT_FALSE(store.Open(error));
    }
}

TEST(DavStoreTest, ChecksTheAddressAndWhereCredentialsGo) {
    // Plain http with a user name is accepted only for the local machine, and without one for
    // other hosts too. Schemes other than http and https, and addresses with a query, are refused.
    struct Case {
        std::string url, user;
        bool opens;
    } cases[] = {
        {"https://dav.example.org/u/contacts/", "u", true},
        {"http://127.0.0.1:5232/u/contacts/", "u", true},
        {"http://localhost/u/contacts", "u", true},
        {"http://dav.example.org/u/contacts/", "", true},
        {"http://dav.example.org/u/contacts/", "u", false},  // password in the clear
        {"ftp://dav.example.org/u/", "", false},
        {"file:///tmp/x", "", false},
        {"https://dav.example.org/u/?x=1", "", false},
        {"not a url", "", false},
    };
    for (const auto& c : cases) {
        CDavStore store(c.url, EPimKind::kContacts, c.user, c.user.empty() ? "" : "pw");
        std::string error;
        // Open judges the address alone: it succeeds here without any server being there to
        // answer.
        EXPECT_EQ(store.Open(error), c.opens) << c.url << ": " << error;
    }
    // The item address gets a slash only where the collection address lacks one, and the kind of
    // store decides the extension.
    EXPECT_EQ(CDavStore("https://h/c", EPimKind::kCalendar).ItemUrl("x"), "https://h/c/x.ics");
    EXPECT_EQ(CDavStore("https://h/c/", EPimKind::kContacts).ItemUrl("x"), "https://h/c/x.vcf");
}

// Starts one server for the whole suite, so its storage carries over from test to test. A test
// that stores another contact for alice would upset the count of one file below.
class CRadicaleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_server = new CRadicaleServer;
        std::string error;
        if (!s_server->Start(error)) {
            // Kept so that SetUp can show the reason in each test, as the server object itself is
            // deleted here.
            s_error = error;
            delete s_server;
            s_server = nullptr;
        }
    }
    static void TearDownTestSuite() {
        delete s_server;
        s_server = nullptr;
    }
    // A fatal failure in SetUp keeps the test body from running, so the bodies may use s_server
    // without checking it.
    void SetUp() override { ASSERT_NE(s_server, nullptr) << s_error; }

    static CRadicaleServer* s_server;
    static std::string s_error;
};

CRadicaleServer* CRadicaleTest::s_server = nullptr;
std::string CRadicaleTest::s_error;

TEST_F(CRadicaleTest, StoresContactsAndAppointmentsOnceEach) {
    CDavStore contacts(s_server->Url("/alice/contacts/"), EPimKind::kContacts,
                       CRadicaleServer::kUser, CRadicaleServer::kPassword);
    std::string error;
    ASSERT_TRUE(contacts.Open(error)) << error;
    // The session works out the UID from the database name and the record, then hands the finished
    // item to the store. The UID is compared with CItemUid's own result below.
    CPimSession session(contacts, u"People");
    const CContactRecord c = FullContact();
    const CPutResult first = session.AddContact(c);
    EXPECT_EQ(first.outcome, EPutOutcome::kAdded) << first.error;
    EXPECT_EQ(session.AddContact(c).outcome, EPutOutcome::kPresent);

    // Reads the server's files from disk, so the checks see what was stored and not merely what
    // was sent.
    const auto stored = CItemReader::Files(s_server->StoredFolder("/alice/contacts/"), ".vcf");
    ASSERT_EQ(stored.size(), 1u);
    const auto card = CItemReader::ReadOne(stored[0])["VCARD"];
    EXPECT_EQ(CItemReader::Value(card, "uid"), "urn:uuid:" + CItemUid::ForContact(u"People", c));
    EXPECT_EQ(CItemReader::Value(card, "note"), "Line one\nLine two; with \\ and , too");
    EXPECT_EQ(card["tel"].size(), 11u);

    // This address has no slash at the end, unlike the one for the contacts, so both forms are
    // tried against a real server.
    CDavStore calendar(s_server->Url("/alice/calendar"), EPimKind::kCalendar,
                       CRadicaleServer::kUser, CRadicaleServer::kPassword);
    ASSERT_TRUE(calendar.Open(error)) << error;
    CPimSession events(calendar, u"Tasks");
    events.SetZone("Europe/Berlin");
    // Berlin changes to summer time early on this day, so 09:00 must come back with +02:00, where
    // the day before would have had +01:00.
    const CAppointmentRecord timed{DaysFromCivil1904(2026, 3, 29), 9 * 3600, 10 * 3600, u"Tasks",
                                   u"Task: dentist"};
    const CAppointmentRecord allDay{DaysFromCivil1904(2026, 3, 30), 0, 0, u"Tasks", u""};
    EXPECT_EQ(events.AddAppointment(timed).outcome, EPutOutcome::kAdded);
    EXPECT_EQ(events.AddAppointment(allDay).outcome, EPutOutcome::kAdded);
    EXPECT_EQ(events.AddAppointment(allDay).outcome, EPutOutcome::kPresent);
    const auto items =
        CItemReader::Read(CItemReader::Files(s_server->StoredFolder("/alice/calendar/"), ".ics"));
    ASSERT_EQ(items.size(), 2u);
    // The files are sorted by name, not by date, so the loop tells the events apart by their
    // start. The counter makes sure that exactly one of the two was the all-day event.
    int allDays = 0;
    for (const auto& item : items) {
        const auto event = item["VCALENDAR"]["vevent"][0];
        EXPECT_EQ(CItemReader::Value(event, "summary"), "Tasks");
        const std::string start = CItemReader::Value(event, "dtstart");
        if (start == "2026-03-30") {
            ++allDays;
            // DTEND is the first day after the event, so one full day on the 30th ends on the
            // 31st.
            EXPECT_EQ(CItemReader::Value(event, "dtend"), "2026-03-31");
        } else {
            EXPECT_EQ(start, "2026-03-29T09:00:00+02:00");  // summer time began that night
            EXPECT_EQ(CItemReader::Value(event, "description"), "Task: dentist");
        }
    }
    EXPECT_EQ(allDays, 1);
}

TEST_F(CRadicaleTest, RefusalsAndUnreachableServersFailTheItemOnly) {
    std::string error;
    // The rights file lets alice read this collection but not write to it, so Open succeeds and
    // the refusal comes with each Put.
    CDavStore locked(s_server->Url("/locked/contacts/"), EPimKind::kContacts,
                     CRadicaleServer::kUser, CRadicaleServer::kPassword);
    ASSERT_TRUE(locked.Open(error));
    CPutResult r = locked.Put("a", CVCardWriter::Write(CContactRecord(), "a"));
    EXPECT_EQ(r.outcome, EPutOutcome::kFailed);
    EXPECT_NE(r.error.find("HTTP 403"), std::string::npos) << r.error;
    // The store still works for the next item.
    r = locked.Put("b", CVCardWriter::Write(CContactRecord(), "b"));
    EXPECT_NE(r.error.find("HTTP 403"), std::string::npos) << r.error;

    // A wrong password also shows only at Put, and as 401, which keeps a failed login apart from
    // the missing permission reported as 403.
    CDavStore wrongPassword(s_server->Url("/alice/contacts/"), EPimKind::kContacts,
                            CRadicaleServer::kUser, "wrong");
    ASSERT_TRUE(wrongPassword.Open(error));
    r = wrongPassword.Put("c", CVCardWriter::Write(CContactRecord(), "c"));
    EXPECT_NE(r.error.find("HTTP 401"), std::string::npos) << r.error;

    // Nothing listens on this port, so the connection is refused at once and the test need not
    // wait for a timeout.
    const std::string refusedUrl =
        "http://127.0.0.1:" + std::to_string(CRadicaleServer::UnusedPort()) + "/c/";
    CDavStore refused(refusedUrl, EPimKind::kCalendar);
    ASSERT_TRUE(refused.Open(error));
    // The content need not be a valid calendar, since it never reaches a server.
    r = refused.Put("d", "x");
    EXPECT_EQ(r.outcome, EPutOutcome::kFailed);
    EXPECT_NE(r.error.find("could not be reached"), std::string::npos) << r.error;
    // Later items fail at once with the same reason.
    EXPECT_EQ(refused.Put("e", "x").error, r.error);
}

}  // namespace
}  // namespace tabellan::test
