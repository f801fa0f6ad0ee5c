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
#include "export/export_tally.h"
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

// Reads in binary mode, so line ends arrive as stored; a file that cannot be opened gives an empty
// string, the same as an empty file.
std::string ReadText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Owns a uniquely named folder for one test and removes it with its contents when the test ends,
// also after a failed ASSERT. The path is empty if the folder could not be made.
class CTempFolder {
public:
    CTempFolder() {
        // mkdtemp replaces the X's inside templ itself, so the string must be writable and
        // afterwards holds the real path.
        std::string templ = (fs::temp_directory_path() / "tabellan-export-XXXXXX").string();
        m_path = ::mkdtemp(templ.data()) ? templ : std::string();
    }
    ~CTempFolder() {
        std::error_code ec;
        // One test takes away the right to write here, and without it the entries could not be
        // deleted. The error code keeps both calls from throwing out of a destructor.
        fs::permissions(m_path, fs::perms::owner_all, ec);
        fs::remove_all(m_path, ec);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

TEST(VCardWriterTest, EscapesTextValues) {
    // The third case has all three kinds of line end: the pair \r\n must become one \n, not two.
    // Letters outside ASCII are not escaped but written as UTF-8, so ë becomes the octets C3 AB.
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
    // "NOTE:" and 69 letters fill octets 1 to 74, and é takes 75 and 76. A cut after 75 would
    // split it, so the first piece has to stop at 74 and é moves to the next.
    const std::string folded = CVCardWriter::FoldLine(line);
    std::string unfolded;
    std::istringstream in(folded);
    std::string piece;
    bool first = true;
    // getline cuts at \n, so each piece must still end with \r. The length is measured without the
    // line end but with the leading space of a continuation, which counts towards the limit. Only
    // then is the space removed. The second octet of é, A9, masked with C0 gives 80, the mark of a
    // continuation octet.
    while (std::getline(in, piece)) {
        ASSERT_FALSE(piece.empty());
        ASSERT_EQ(piece.back(), '\r');
        piece.pop_back();
        EXPECT_LE(piece.size(), CVCardWriter::kFoldOctets);
        if (!first) {
            ASSERT_EQ(piece[0], ' ');
            piece.erase(0, 1);
        }
        // No piece starts with a continuation octet.
        ASSERT_NE(static_cast<unsigned char>(piece[0]) & 0xC0, 0x80);
        unfolded += piece;
        first = false;
    }
    // Joining the pieces must give back the line octet for octet. A line within the limit only
    // gains its line end.
    EXPECT_EQ(unfolded, line);
    EXPECT_EQ(CVCardWriter::FoldLine("FN:short"), "FN:short\r\n");
}

// Fills each property with a text that names it, such as "JobTitle value", so a misplaced one can
// be recognised. Five are then replaced by texts with separators, line breaks or a format of their
// own, and the two dates get day numbers with their valid flags.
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
    // The stream is a temporary, closed at the semicolon, so the parser started next sees the
    // complete card.
    std::ofstream(path) << CVCardWriter::Write(c, "0123-abc");
    const auto card = CItemReader::ReadOne(path)["VCARD"];
    EXPECT_EQ(CItemReader::Value(card, "version"), "4.0");
    // Write takes the bare identifier and adds the urn:uuid: prefix itself.
    EXPECT_EQ(CItemReader::Value(card, "uid"), "urn:uuid:0123-abc");
    // The display name joins first, middle and last name with spaces, while n below keeps them
    // apart in the order last, first, middle, followed by empty prefix and suffix. The comma in
    // "Müller, Jr." must not split the last name.
    EXPECT_EQ(CItemReader::Value(card, "fn"), "Anna MiddleName value Müller, Jr.");
    EXPECT_EQ(CItemReader::Value(card, "n"),
              nlohmann::json::array({"Müller, Jr.", "Anna", "MiddleName value", "", ""}));
    EXPECT_EQ(CItemReader::Value(card, "title"), "JobTitle value");
    EXPECT_EQ(CItemReader::Value(card, "note"), "Line one\nLine two; with \\ and , too");
    EXPECT_EQ(CItemReader::Value(card, "url"), "https://example.org/a?b=1");
    EXPECT_EQ(CItemReader::Value(card, "bday"), "19850412");
    EXPECT_EQ(CItemReader::Value(card, "anniversary"), "20100630");
    EXPECT_EQ(card["categories"][0]["value"], nlohmann::json::array({"Friends", "Work"}));

    // Each text of the record appears exactly once somewhere in the card.
    const std::string all = card.dump();
    // Leaves out the texts that FullContact replaced and the two dates, which are checked above.
    // The others are searched for in the serialized card, whichever property they stand under.
    for (int p = 0; p < kContactPropertyCount; ++p) {
        if (p == kLastName || p == kFirstName || p == kBody || p == kCategories || p == kWebPage ||
            p == kBirthday || p == kAnniversary)
            continue;
        const std::string text = std::string(ContactProperties()[p].name) + " value";
        EXPECT_NE(all.find(text), std::string::npos) << text;
    }
    // The sizes are asserted first because the checks below index into these arrays.
    ASSERT_EQ(card["tel"].size(), 11u);
    ASSERT_EQ(card["email"].size(), 3u);
    ASSERT_EQ(card["adr"].size(), 3u);
    // The seven parts of an address are post office box, extended address, street, city, region,
    // postal code and country. The box stays empty, and the office location goes into the extended
    // address.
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
    // FN is written even without a name, because vCard 4.0 requires it; properties without a value
    // leave no line at all.
    const std::string text = CVCardWriter::Write(CContactRecord(), "u1");
    EXPECT_EQ(text,
              "BEGIN:VCARD\r\nVERSION:4.0\r\nPRODID:-//Vantorel//Tabellan//EN\r\n"
              "UID:urn:uuid:u1\r\nFN:\r\nEND:VCARD\r\n");
}

TEST(ItemUidTest, FollowsTheKeyValuesAndTheDatabase) {
    const auto uid = [](const char16_t* db, std::vector<std::u16string> key, int n = 1) {
        return CItemUid::ForKey(EPimKind::kContacts, db, key, n);
    };
    const std::string smith = uid(u"People", {u"Smith", u"Ann"});
    // The same input must give the same UID each time: that is how a later export finds the item
    // an earlier one wrote.
    EXPECT_EQ(smith, uid(u"People", {u"Smith", u"Ann"}));
    EXPECT_TRUE(IsPlainUid(smith));
    // 32 hexadecimal digits and four hyphens. With groups of 8, 4, 4, 4 and 12, index 14 (8 + 1 +
    // 4 + 1) is the first digit of the third group, which holds the version.
    EXPECT_EQ(smith.size(), 36u);
    EXPECT_EQ(smith[14], '8');  // version 8
    // UIDs of one kind and database share this beginning, so the items of a database can be listed
    // by it without taking in those of another.
    EXPECT_TRUE(smith.starts_with(CItemUid::Prefix(EPimKind::kContacts, u"People")));
    EXPECT_FALSE(uid(u"Others", {u"Smith", u"Ann"})
                     .starts_with(CItemUid::Prefix(EPimKind::kContacts, u"People")));
    // Values that would run together, another order, another occurrence.
    EXPECT_NE(smith, uid(u"People", {u"SmithAnn", u""}));
    // The first check above would fail if the key values were simply joined. Order counts as well,
    // and so does the occurrence number, which keeps records with equal keys apart; the kind
    // separates a contact from an appointment with the same key.
    EXPECT_NE(smith, uid(u"People", {u"Ann", u"Smith"}));
    EXPECT_NE(smith, uid(u"People", {u"Smith", u"Ann"}, 2));
    EXPECT_NE(smith, CItemUid::ForKey(EPimKind::kCalendar, u"People", {u"Smith", u"Ann"}, 1));
}

// libical's own parser reads what the writer made.
struct CParsedEvent {
    icaltimetype start, end;
    // startTzid stays empty when DTSTART has no TZID, as for a date or a time in UTC.
    std::string summary, description, uid, startTzid;
};

CParsedEvent Parse(const std::string& text) {
    // Value-initialised, so a text that does not parse returns zeros and empty strings next to the
    // failed check.
    CParsedEvent e{};
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    EXPECT_NE(calendar, nullptr);
    if (!calendar)
        return e;
    icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
    EXPECT_NE(event, nullptr);
    e.start = icalcomponent_get_dtstart(event);
    e.end = icalcomponent_get_dtend(event);
    // libical keeps ownership of the strings it returns. The members copy them, which has to
    // happen before icalcomponent_free.
    e.summary = icalcomponent_get_summary(event);
    e.description = icalcomponent_get_description(event);
    e.uid = icalcomponent_get_uid(event);
    icalproperty* dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (icalparameter* tzid = icalproperty_get_first_parameter(dtstart, ICAL_TZID_PARAMETER))
        e.startTzid = icalparameter_get_tzid(tzid);
    icalcomponent_free(calendar);
    return e;
}

TEST(ICalendarWriterTest, AllDayTimedAndOvernight) {
    // The last day of a year, so an end on the following day has to carry over into a new month
    // and year and comes out as day 1.
    const int64_t day = DaysFromCivil1904(2026, 12, 31);
    // Times are seconds after midnight. Both 0 means all day, while 8:00 to 8:00 is a timed event
    // without length. An end before the start lies on the next day: 22:00 to 1:00 starts on 31
    // December and ends on 1 January.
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
        // An event in UTC carries no TZID, so its zone has to show in the time itself.
        if (c.zone == "Etc/UTC" && !c.isDate) {
            EXPECT_TRUE(icaltime_is_utc(e.start));
        }
    }
    // iCalendar dates have four digits for the year, so the year 10000 cannot be written, and the
    // result is an empty text rather than a broken event.
    CAppointmentRecord outside{DaysFromCivil1904(10000, 1, 1), 0, 0, u"x", u""};
    EXPECT_EQ(CICalendarWriter::Write(outside, "u", 0, ""), "");
}

TEST(VdirStoreTest, WritesOnlyOverTheVersionItRead) {
    CTempFolder dir;
    // Neither of the two levels exists yet; Open has to create both.
    const std::string folder = dir.Path() + "/new/contacts";
    CVdirStore store(folder, EPimKind::kContacts);
    ASSERT_TRUE(store.Open().IsOk());
    // An empty version means the item must be new: the first Put adds it, the second finds it
    // there and must leave "first" in place.
    EXPECT_EQ(store.Put("abc", "first", "").outcome, EPutOutcome::kAdded);
    EXPECT_EQ(store.Put("abc", "again", "").outcome, EPutOutcome::kConflict);  // not new
    // This UID would name a file outside the folder, so it is a failure and not a conflict.
    EXPECT_EQ(store.Put("../evil", "x", "").outcome, EPutOutcome::kFailed);
    // A file the store did not write. It must stay out of the listing for "ab" and survive all
    // that follows.
    std::ofstream(folder + "/other.vcf") << "not ours";
    std::vector<CStoredItem> items;
    ASSERT_TRUE(store.List("ab", items).IsOk());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].uid, "abc");
    EXPECT_EQ(items[0].content, "first");
    // Copied, because items is filled again further down while the outdated version is still
    // needed.
    const std::string version = items[0].version;

    // Replaced in place: the same file, no temporary file left behind.
    EXPECT_EQ(store.Put("abc", "second", version).outcome, EPutOutcome::kReplaced);
    EXPECT_EQ(ReadText(folder + "/abc.vcf"), "second");
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
        ++entries;
    // abc.vcf and other.vcf; a temporary file would make it three.
    EXPECT_EQ(entries, 2u);
    // The version read before is gone: neither replaced nor removed again.
    EXPECT_EQ(store.Put("abc", "third", version).outcome, EPutOutcome::kConflict);
    EXPECT_EQ(store.Remove("abc", version).outcome, EPutOutcome::kConflict);
    EXPECT_EQ(ReadText(folder + "/abc.vcf"), "second");
    // Listing again gives the version of "second", and with that one the removal goes through.
    ASSERT_TRUE(store.List("abc", items).IsOk());
    EXPECT_EQ(store.Remove("abc", items[0].version).outcome, EPutOutcome::kRemoved);
    EXPECT_FALSE(fs::exists(folder + "/abc.vcf"));
    EXPECT_EQ(ReadText(folder + "/other.vcf"), "not ours");
    // A file removed since it was read is not written anew.
    EXPECT_EQ(store.Put("abc", "fourth", items[0].version).outcome, EPutOutcome::kConflict);
}

TEST(VdirStoreTest, RefusesFoldersItCannotUse) {
    CTempFolder dir;
    std::ofstream(dir.Path() + "/file") << "x";
    // None of these can become a folder: a regular file, a path beneath a regular file, and an
    // empty path.
    EXPECT_FALSE(CVdirStore(dir.Path() + "/file", EPimKind::kCalendar).Open().IsOk());
    EXPECT_FALSE(CVdirStore(dir.Path() + "/file/sub", EPimKind::kCalendar).Open().IsOk());
    EXPECT_FALSE(CVdirStore("", EPimKind::kCalendar).Open().IsOk());
    // Root may write regardless of permission bits, so the check is left out there. Mode 0500
    // still lets the owner list and enter the folder but not create files in it.
    if (::geteuid() != 0) {
        ::chmod(dir.Path().c_str(), 0500);
        CVdirStore store(dir.Path(), EPimKind::kCalendar);
        EXPECT_TRUE(store.Open().Is(CStatus::ECode::kPermissionDenied));
    }
}

TEST(DavStoreTest, ChecksTheAddressAndWhereCredentialsGo) {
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
    // No server is started for this test, so Open has to decide by the address and user alone.
    for (const auto& c : cases) {
        CDavStore store(c.url, EPimKind::kContacts, c.user, c.user.empty() ? "" : "pw");
        const CStatus opened = store.Open();
        EXPECT_EQ(opened.IsOk(), c.opens) << c.url << ": " << opened.ToString();
    }
    // A missing slash at the end of the collection is added, an existing one is not doubled, and
    // the kind decides the extension.
    EXPECT_EQ(CDavStore("https://h/c", EPimKind::kCalendar).ItemUrl("x"), "https://h/c/x.ics");
    EXPECT_EQ(CDavStore("https://h/c/", EPimKind::kContacts).ItemUrl("x"), "https://h/c/x.vcf");
}

// Shares one server among the tests of the suite, so what one test stores is still there for the
// next. They keep out of each other's way by using different collections or by being refused.
class CRadicaleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_server = new CRadicaleServer;
        std::string error;
        // A failed start is only recorded here; SetUp then fails each test with the reason instead
        // of letting it use a null server.
        if (!s_server->Start(error)) {
            s_error = error;
            delete s_server;
            s_server = nullptr;
        }
    }
    static void TearDownTestSuite() {
        delete s_server;
        s_server = nullptr;
    }
    void SetUp() override { ASSERT_NE(s_server, nullptr) << s_error; }

    static CRadicaleServer* s_server;
    static std::string s_error;
};

CRadicaleServer* CRadicaleTest::s_server = nullptr;
std::string CRadicaleTest::s_error;

// One run of the contacts Smith and Jones (phones given) into the address
// book, as the dialogs and the command-line tool make it.
CExportTally ExportPeople(IPimStore& store, const std::vector<std::u16string>& phones,
                          bool prune = false) {
    // The session writes its counts into this object while it runs, so the tally is declared
    // before it.
    CExportTally tally;
    CPimSession session(store, u"People", tally);
    const CStatus began = session.Begin();
    EXPECT_TRUE(began.IsOk()) << began.ToString();
    // The number of phones sets the number of records, two at most. With a single phone Jones is
    // left out, as if its record had been deleted.
    const std::u16string names[] = {u"Smith", u"Jones"};
    for (size_t i = 0; i < phones.size(); ++i) {
        CContactRecord c;
        c.texts[kLastName] = names[i];
        c.texts[kHomeTelephoneNumber] = phones[i];
        // The key is the last name alone, so a new phone leads to the same UID and updates the
        // item instead of adding one.
        session.ExportContact(c, {names[i]}, "record " + std::to_string(i + 1));
    }
    // Comes after the loop, because an item whose record has not been exported yet would look like
    // one without a record.
    if (prune)
        session.Prune();
    return tally;
}

TEST_F(CRadicaleTest, KeepsContactsInStepAndNeverOverwritesAChangeOnTheServer) {
    // Reading the files on the server's disk checks the result without relying on the store under
    // test. The path ends with a slash, so file names are simply appended below.
    const std::string folder = s_server->StoredFolder("/alice/contacts/");
    CDavStore contacts(s_server->Url("/alice/contacts/"), EPimKind::kContacts,
                       CRadicaleServer::kUser, CRadicaleServer::kPassword);
    ASSERT_TRUE(contacts.Open().IsOk());
    // The user's own contact, and one that merely looks like ours: both stay.
    ASSERT_EQ(contacts.Put("own", CVCardWriter::Write(CContactRecord(), "own"), "").outcome,
              EPutOutcome::kAdded);
    // It begins like the items of this database but does not have the form of a full UID, so the
    // prefix alone must not be enough for Prune to remove it.
    const std::string lookalike = CItemUid::Prefix(EPimKind::kContacts, u"People") + "x";
    ASSERT_EQ(contacts.Put(lookalike, CVCardWriter::Write(CContactRecord(), lookalike), "").outcome,
              EPutOutcome::kAdded);

    CExportTally tally = ExportPeople(contacts, {u"111", u"222"});
    EXPECT_EQ(tally.Summary("contact"), "2 contacts added.");
    tally = ExportPeople(contacts, {u"111", u"222"});
    EXPECT_EQ(tally.Summary("contact"), "0 contacts added, 2 unchanged.");
    tally = ExportPeople(contacts, {u"999", u"222"});
    EXPECT_EQ(tally.Summary("contact"), "0 contacts added, 1 updated, 1 unchanged.");
    // Computes the UID as the export does, with the last name as key and occurrence 1, and reads
    // that item's file.
    const auto phoneOf = [&](const std::u16string& last) -> std::string {
        const std::string uid = CItemUid::ForKey(EPimKind::kContacts, u"People", {last}, 1);
        const auto card = CItemReader::ReadOne(folder + uid + ".vcf")["VCARD"];
        return CItemReader::Value(card, "tel");
    };
    EXPECT_EQ(phoneOf(u"Smith"), "999");
    // Smith, Jones, "own" and the lookalike.
    EXPECT_EQ(CItemReader::Files(folder, ".vcf").size(), 4u);

    // Smith's item changes on the server after the run read it: the run
    // reports the conflict and leaves the other program's version.
    CExportTally conflict;
    CPimSession session(contacts, u"People", conflict);
    // Begin reads the versions on the server, so it must run before the Put below that plays the
    // part of another program.
    ASSERT_TRUE(session.Begin().IsOk());
    const std::string smith = CItemUid::ForKey(EPimKind::kContacts, u"People", {u"Smith"}, 1);
    std::vector<CStoredItem> items;
    ASSERT_TRUE(contacts.List(smith, items).IsOk());
    ASSERT_EQ(items.size(), 1u);
    CContactRecord other;
    other.texts[kLastName] = u"Smith";
    other.texts[kHomeTelephoneNumber] = u"555";
    // Sent with the current version, this is accepted and gives the item a new one; the session
    // still holds the version from Begin.
    ASSERT_EQ(contacts.Put(smith, CVCardWriter::Write(other, smith), items[0].version).outcome,
              EPutOutcome::kReplaced);
    CContactRecord mine = other;
    // Differs from the 999 the session read, so the record is not taken for unchanged and a write
    // is really tried.
    mine.texts[kHomeTelephoneNumber] = u"777";
    session.ExportContact(mine, {u"Smith"}, "record 1");
    EXPECT_EQ(conflict.Failed(), 1);
    ASSERT_EQ(conflict.Problems().size(), 1u);
    EXPECT_EQ(conflict.Problems()[0],
              "record 1: the item was changed on the server since it was read; it was not "
              "replaced");
    EXPECT_EQ(phoneOf(u"Smith"), "555");

    // Jones's record is gone: only its item goes.
    tally = ExportPeople(contacts, {u"777"}, true);
    EXPECT_EQ(tally.Summary("contact"), "0 contacts added, 1 updated, 1 removed.");
    EXPECT_EQ(phoneOf(u"Smith"), "777");
    // Smith, "own" and the lookalike remain.
    EXPECT_EQ(CItemReader::Files(folder, ".vcf").size(), 3u);
    EXPECT_TRUE(fs::exists(folder + "own.vcf"));
    EXPECT_TRUE(fs::exists(folder + lookalike + ".vcf"));
}

TEST_F(CRadicaleTest, StoresTimedAndAllDayAppointments) {
    // Given without a slash at the end, unlike the contacts address; the store must cope with
    // both.
    CDavStore calendar(s_server->Url("/alice/calendar"), EPimKind::kCalendar,
                       CRadicaleServer::kUser, CRadicaleServer::kPassword);
    ASSERT_TRUE(calendar.Open().IsOk());
    CExportTally tally;
    CPimSession events(calendar, u"Tasks", tally);
    ASSERT_TRUE(events.Begin().IsOk());
    // Set before the first export, so that the timed event is written in this zone.
    events.SetZone("Europe/Berlin");
    CAppointmentRecord timed{DaysFromCivil1904(2026, 3, 29), 9 * 3600, 10 * 3600, u"Tasks",
                             u"Task: dentist"};
    CAppointmentRecord allDay{DaysFromCivil1904(2026, 3, 30), 0, 0, u"Tasks", u""};
    // Asks for a yearly repetition, which has to come back as an RRULE on this event and not on
    // the other.
    allDay.yearly = true;
    events.ExportAppointment(timed, {u"1"}, "record 1");
    events.ExportAppointment(allDay, {u"2"}, "record 2");
    EXPECT_EQ(tally.Summary("appointment"), "2 appointments added.");
    const auto items =
        CItemReader::Read(CItemReader::Files(s_server->StoredFolder("/alice/calendar/"), ".ics"));
    ASSERT_EQ(items.size(), 2u);
    int allDays = 0;
    // The files are sorted by UID, which says nothing about the order of export, so the start
    // tells which event this is.
    for (const auto& item : items) {
        const auto event = item["VCALENDAR"]["vevent"][0];
        EXPECT_EQ(CItemReader::Value(event, "summary"), "Tasks");
        const std::string start = CItemReader::Value(event, "dtstart");
        if (start == "2026-03-30") {
            ++allDays;
            // The end of an all-day event is exclusive: one day on 30 March ends on the 31st.
            EXPECT_EQ(CItemReader::Value(event, "dtend"), "2026-03-31");
            EXPECT_EQ(CItemReader::Value(event, "rrule"), "FREQ=YEARLY");
        } else {
            // A fixed winter offset would give +01:00 here, so the date shows that the rules of
            // the zone are applied.
            EXPECT_EQ(start, "2026-03-29T09:00:00+02:00");  // summer time began that night
            EXPECT_EQ(CItemReader::Value(event, "description"), "Task: dentist");
            EXPECT_FALSE(event.contains("rrule"));
        }
    }
    // With two items in all, this proves that both branches above ran once.
    EXPECT_EQ(allDays, 1);
}

TEST_F(CRadicaleTest, RefusalsFailTheItemAndAWrongPasswordEndsTheRun) {
    CDavStore locked(s_server->Url("/locked/contacts/"), EPimKind::kContacts,
                     CRadicaleServer::kUser, CRadicaleServer::kPassword);
    ASSERT_TRUE(locked.Open().IsOk());
    // The user may only read this collection. The refusal concerns this item alone, so EndsRun
    // stays false and a session may go on.
    CPutResult r = locked.Put("a", CVCardWriter::Write(CContactRecord(), "a"), "");
    EXPECT_EQ(r.outcome, EPutOutcome::kFailed);
    EXPECT_NE(r.Error().find("HTTP 403"), std::string::npos) << r.Error();
    EXPECT_FALSE(r.EndsRun());
    // The store still works for the next item.
    r = locked.Put("b", CVCardWriter::Write(CContactRecord(), "b"), "");
    EXPECT_NE(r.Error().find("HTTP 403"), std::string::npos) << r.Error();

    CDavStore wrongPassword(s_server->Url("/alice/contacts/"), EPimKind::kContacts,
                            CRadicaleServer::kUser, "wrong");
    // Open succeeds with a wrong password too; the refusal shows at the first request.
    ASSERT_TRUE(wrongPassword.Open().IsOk());
    r = wrongPassword.Put("c", CVCardWriter::Write(CContactRecord(), "c"), "");
    // A rejected login would hit each later item in the same way, so this result ends the run,
    // unlike the 403 above.
    EXPECT_TRUE(r.status.Is(CStatus::ECode::kUnauthorized)) << r.status.ToString();
    EXPECT_NE(r.Error().find("HTTP status 401"), std::string::npos) << r.Error();
    EXPECT_TRUE(r.EndsRun());
}

}  // namespace
}  // namespace tabellan::test
