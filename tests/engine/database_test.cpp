// The in-memory database: cursor, records, saving, passwords and the path rule.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "file_io.h"
#include "password_hash.h"
#include "test_support.h"
#include "utf.h"

using namespace tabellan;
using namespace tabellan::test;

namespace {

// The read error is dropped on purpose: a file that cannot be read shows up as a difference when
// the callers compare its bytes.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    CFileSource(path).Read(SIZE_MAX, bytes).IgnoreError();
    return bytes;
}

// Ten columns of different types and two records, with settings that a save has to carry. The
// column numbers used below and in the tests follow this order: 2 is Id, 4 is Due, 6 is Colour.
std::unique_ptr<CTBLDatabase> Sample() {
    auto db = MakeDb({{u"Name", kFieldText},
                      {u"Qty", kFieldNumber},
                      {u"Id", kFieldSequence},
                      {u"Done", kFieldCheckbox},
                      {u"Due", kFieldDate},
                      {u"At", kFieldTime},
                      {u"Colour", kFieldList},
                      {u"Tel", kFieldPhone},
                      {u"Mail", kFieldEMail},
                      {u"Web", kFieldWebUrl}},
                     {{u"Ann\r\nSecond", u"3", u"1", u"true", u"36524", u"46800", u"red",
                       u"5551234", u"a@b.org", u"http://x.org"},
                      {u"Bob", u"10", u"2", u"false", u"", u"", u"blue", u"555-CALL", u"", u""}});
    db->Columns()
        .EditColumnOptions<CListOptions>(6,
                                         [](auto& o) {
                                             o.m_items = {u"red", u"blue"};
                                         })
        .IgnoreError();
    // The two records hold the numbers 1 and 2, so the next one is 3.
    db->Columns()
        .EditColumnOptions<CSequenceOptions>(2, [](auto& o) { o.m_nextValue = 3; })
        .IgnoreError();
    db->Info().SetLongDates(true);
    db->Info().SetEditOnSelect(true);
    db->Info().SetInfoText(u"About these records");
    db->Passwords().SetInfoLockHash(db->Passwords().HashLockPassword(u"lock"));
    db->Passwords().SetPassword(u"secret");
    // The conditions and sort keys are set but neither applied nor sorted by. Both records stay
    // visible and Ann stays record 0, although the descending name key would put Bob first.
    db->Filter().SetFilterConditions({{u"Qty", 3, u"1", false}, {u"All Fields", 1, u"", true}});
    db->Filter().SetCombineOr(true);
    db->Sort().SetSortKeys({{u"Name", true}, {u"Due", false}});
    return db;
}

TEST(Database, RoundTripKeepsEverythingAndSavingTwiceIsByteIdentical) {
    auto db = Sample();
    // This image is the measure for the end of the test, where both the database read back and the
    // original must produce it again.
    const auto first = Image(*db);
    auto back = Reload(first);
    ASSERT_TRUE(back);
    // Asserted rather than expected, because the loop below uses the columns' pointers without a
    // check.
    ASSERT_EQ(back->Columns().GetColumnCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(back->Columns().GetColumn(i)->GetName(), db->Columns().GetColumn(i)->GetName());
        EXPECT_EQ(back->Columns().GetColumn(i)->GetType(), db->Columns().GetColumn(i)->GetType());
        // Sample sets no widths, so this is the width the columns were made with.
        EXPECT_EQ(back->Columns().GetColumn(i)->GetWidth(), 80);
        EXPECT_EQ(Column(*back, i), Column(*db, i));
    }
    EXPECT_EQ(back->Columns().GetColumn(6)->OptionsAs<CListOptions>()->m_items,
              (std::vector<std::u16string>{u"red", u"blue"}));
    EXPECT_EQ(back->Columns().GetColumn(2)->OptionsAs<CSequenceOptions>()->m_nextValue, 3);
    EXPECT_TRUE(back->Info().GetLongDates());
    EXPECT_TRUE(back->Info().GetEditOnSelect());
    EXPECT_EQ(back->Info().GetInfoText(), u"About these records");
    EXPECT_TRUE(back->Passwords().CheckLockPassword(back->Passwords().GetInfoLockHash(), u"lock"));
    EXPECT_TRUE(back->Passwords().CheckPassword(u"secret"));
    EXPECT_FALSE(back->Passwords().CheckPassword(u"Secret"));
    ASSERT_EQ(back->Filter().GetFilterCount(), 2);
    EXPECT_EQ(back->Filter().GetFilterCondition(0).fieldName, u"Qty");
    EXPECT_EQ(back->Filter().GetFilterCondition(0).op, 3);
    EXPECT_TRUE(back->Filter().GetFilterCondition(1).allFields);
    EXPECT_EQ(back->Filter().GetFilterCondition(1).fieldName, u"");  // read back: names no column
    EXPECT_TRUE(back->Filter().GetCombineOr());
    ASSERT_EQ(back->Sort().GetSortKeyCount(), 2);
    EXPECT_EQ(back->Sort().GetSortKey(0).fieldName, u"Name");
    EXPECT_TRUE(back->Sort().GetSortKey(0).descending);
    EXPECT_EQ(Image(*back), first);
    // Saving must not alter the database it saves, so the original gives the same bytes a second
    // time.
    EXPECT_EQ(Image(*db), first);
}

TEST(Database, ValuesStoredAndShown) {
    auto db = Sample();
    ASSERT_TRUE(db->Cursor().GoToRecord(0));
    // The date counts days from 1 January 1904: a hundred years with 25 leap days are 36525 days,
    // so 36524 is the last day of 2003. The time counts seconds: 46800 is 13 hours. The long form
    // of the date comes from SetLongDates in Sample.
    const char16_t* shown[] = {u"Ann\r\nSecond",     u"3",           u"1",   u"true",
                               u"December 31, 2003", u"01:00 pm",    u"red", u"555-1234",
                               u"a@b.org",           u"http://x.org"};
    std::u16string v;
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(db->Values().GetFieldValue(i, v, true));
        EXPECT_EQ(v, shown[i]) << i;
    }
    // With false as the last argument the stored text comes back, not the formatted one.
    EXPECT_TRUE(db->Values().GetFieldValue(4, v, false));
    EXPECT_EQ(v, u"36524");
    // Bob's date is empty and has a text of its own for display. The record is named by its number
    // here, while the cursor stays on Ann.
    EXPECT_EQ(db->Values().GetDisplayText(1, 4), u"No Date");
}

TEST(Database, Cursor) {
    // With no records there is nothing to stand on: moves fail, the index is -1, and reading a
    // value fails too.
    auto empty = MakeDb({{u"A", kFieldText}}, {});
    EXPECT_FALSE(empty->Cursor().MoveFirst());
    EXPECT_EQ(empty->Cursor().GetCurrentIndex(), -1);
    EXPECT_FALSE(empty->Cursor().MoveLast());
    std::u16string v;
    EXPECT_FALSE(empty->Values().GetFieldValue(0, v, false));

    auto db = MakeDb({{u"A", kFieldText}}, {{u"a"}, {u"b"}, {u"c"}});
    EXPECT_TRUE(db->Cursor().MoveLast());
    // A move past the end fails and leaves the cursor where it was, on index 2, so the next step
    // back lands on "b".
    EXPECT_FALSE(db->Cursor().MoveNext());
    EXPECT_EQ(db->Cursor().GetCurrentIndex(), 2);
    EXPECT_TRUE(db->Cursor().MovePrev());
    // Deleting "b" leaves no current record instead of passing the cursor to a neighbour. The
    // records are then "a" and "c".
    EXPECT_TRUE(db->Changes().DeleteRecord().IsOk());
    EXPECT_EQ(db->Cursor().GetCurrentIndex(), -1);
    EXPECT_TRUE(db->Cursor().MoveNext());  // from "none" to the first record
    EXPECT_EQ(db->Cursor().GetCurrentIndex(), 0);
    EXPECT_FALSE(db->Cursor().MovePrev());
    // The copy of "a" goes to the end, not next to its source, and becomes the current record:
    // index 2 of three.
    EXPECT_TRUE(db->Changes().DuplicateRecord().IsOk());
    EXPECT_EQ(Column(*db, 0), (std::vector<std::u16string>{u"a", u"c", u"a"}));
    EXPECT_EQ(db->Cursor().GetCurrentIndex(), 2);
    EXPECT_FALSE(db->Cursor().GoToRecord(3));
    EXPECT_FALSE(db->Cursor().GoToRecord(-1));
}

TEST(Database, ToggleCheckboxKeepsOtherStoredTexts) {
    CTempDir dir;
    auto db = MakeDb({{u"Done", kFieldCheckbox}, {u"Due", kFieldDate}}, {{u"YES", u"36524"}});
    db->File().SetPath(dir.File("T.pdb"));
    ASSERT_TRUE(db->Cursor().GoToRecord(0));
    // The stored "YES" counts as checked, so the first toggle gives "false". The second gives
    // "true": the spelling "YES" does not return.
    ASSERT_TRUE(db->Changes().ToggleCheckbox(0).IsOk());
    EXPECT_EQ(Column(*db, 0)[0], u"false");
    // The date must stay in its stored form; a record rebuilt from the displayed texts would hold
    // a formatted date here.
    EXPECT_EQ(Column(*db, 1)[0], u"36524");
    ASSERT_TRUE(db->Changes().ToggleCheckbox(0).IsOk());
    EXPECT_EQ(Column(*db, 0)[0], u"true");
    // The test never calls Save itself: with a path set, the toggle has already written the file.
    CTBLDatabase saved;
    ASSERT_TRUE(saved.File().Load(dir.File("T.pdb")).IsOk());
    EXPECT_EQ(Column(saved, 0)[0], u"true");
}

TEST(Database, NamesAndColumnsByName) {
    CTBLDatabase db;
    // The name ends at the first dot of the file name, so "Books.old.pdb" gives "Books". The dot
    // in the folder "dir.v2" plays no part.
    db.File().SetPath("/some/dir.v2/Books.old.pdb");
    db.File().SetNameFromPath();
    EXPECT_EQ(db.File().GetName(), u"Books");
    db.File().SetPath("NoDot");
    db.File().SetNameFromPath();
    EXPECT_EQ(db.File().GetName(), u"NoDot");

    // Two columns may share a name. The lookup minds upper and lower case and gives the first
    // match, hence the text type, not the number.
    auto two = MakeDb({{u"Title", kFieldText}, {u"Title", kFieldNumber}}, {});
    EXPECT_EQ(two->Columns().FindColumn(u"title"), -1);
    EXPECT_EQ(two->Columns().FindColumn(u"Title"), 0);
    EXPECT_EQ(two->Columns().GetColumnTypeByName(u"Title"), kFieldText);
    EXPECT_EQ(two->Columns().GetColumnTypeByName(u"Missing"), kFieldNone);
    EXPECT_EQ(two->Columns().GetColumn(2), nullptr);
    EXPECT_EQ(two->Columns().GetColumn(-1), nullptr);
}

TEST(Database, PasswordsAndTheHash) {
    auto db = MakeDb({{u"A", kFieldText}}, {});
    db->Passwords().SetPassword(u"pw");
    EXPECT_TRUE(db->Passwords().HasPassword());
    EXPECT_TRUE(db->Passwords().CheckPassword(u"pw"));
    // The empty password fails only while one is set; once SetPassword has been given an empty
    // text, it is the one that passes.
    EXPECT_FALSE(db->Passwords().CheckPassword(u""));
    db->Passwords().SetPassword(u"");
    EXPECT_FALSE(db->Passwords().HasPassword());
    EXPECT_TRUE(db->Passwords().CheckPassword(u""));
    // The two constant sets differ, and the hash follows its formula.
    EXPECT_NE(db->Passwords().HashLockPassword(u"pw"),
              PasswordHash(kDatabasePasswordHash, u"pw", db->CodePage()));
    // The formula worked by hand: each step multiplies by a, subtracts the character from the
    // mirrored end times b, and adds the character from the front. For "aé" the first step
    // subtracts é and adds a, the second the reverse.
    uint32_t h = kInfoLockHash.seed;
    // The bytes are signed: 0xE9 is -23 and is widened with its sign before the unsigned
    // arithmetic, which wraps at 32 bits. Unsigned characters would give another hash for any text
    // beyond ASCII.
    const int8_t c[] = {'a', static_cast<int8_t>(0xE9)};  // "aé"
    for (int i = 0; i < 2; ++i)
        h = h * kInfoLockHash.a - static_cast<uint32_t>(c[1 - i]) * kInfoLockHash.b +
            static_cast<uint32_t>(c[i]);
    EXPECT_EQ(db->Passwords().HashLockPassword(u"aé"), static_cast<int32_t>(h));
    // The empty text gives 0, not the seed that the loop starts from.
    EXPECT_EQ(db->Passwords().HashLockPassword(u""), 0);
}

TEST(Save, ReplacesTheFileSafelyAndKeepsItsPermissions) {
    CTempDir dir;
    const std::string path = dir.File("Safe.pdb");
    auto db = Sample();
    db->File().SetPath(path);
    ASSERT_TRUE(db->File().Save().IsOk());
    // A mode set by hand, so that the check at the end can tell a kept mode from one given to a
    // new file.
    chmod(path.c_str(), 0640);
    const auto before = ReadFile(path);

    // A sink that runs out of room part-way is aborted and the failure
    // reported as a full disk.
    db->Changes().AddRecord(db->Changes().BuildRecord({u"Carl"})).IgnoreError();
    CFailingSink full(1000);
    // SaveTo itself must abort the sink when a write fails; the test does not call Abort.
    const CStatus failed = db->File().SaveTo(full);
    EXPECT_TRUE(failed.Is(CStatus::ECode::kNoSpace));
    EXPECT_TRUE(full.Aborted());
    EXPECT_EQ(failed.Message(), msg::kWriteFailed);

    // A save whose file may not grow to its size (the soft limit on file
    // sizes; a larger write fails as on a full disk) leaves the old file
    // whole and reports failure.
    struct rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    const struct rlimit lowered = {static_cast<rlim_t>(before.size()) / 2, limit.rlim_max};
    // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that Save can report.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    const CStatus refused = db->File().Save();
    // The limit and the signal handler are put back before the results are checked, so that the
    // checks and later tests run under normal conditions.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(refused.IsOk());
    EXPECT_EQ(ReadFile(path), before);

    // With the limit gone the same database saves, now with Carl as its third record.
    ASSERT_TRUE(db->File().Save().IsOk());
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    CTBLDatabase back;
    ASSERT_TRUE(back.File().Load(path).IsOk());
    EXPECT_EQ(back.Records().GetRecordCount(), 3);
    // No temporary file is left behind.
    std::string listing;
    for (const auto& name : {".Safe.pdb"}) {
        // The leading dot of the pattern matches any character, but one must stand before "Safe",
        // so Safe.pdb itself is not counted. When nothing matches, grep prints 0 and exits with 1,
        // which is why the result of the command is ignored.
        const std::string command =
            "ls -a '" + dir.Path() + "' | grep -c '^" + name + "' > '" + dir.File("count") + "'";
        (void)!system(command.c_str());
        std::ifstream(dir.File("count")) >> listing;
    }
    EXPECT_EQ(listing, "0");
}

TEST(Save, AMissingFolderIsNamed) {
    auto db = MakeDb({{u"A", kFieldText}}, {{u"x"}});
    db->File().SetPath("/nonexistent-folder/x/A.pdb");
    const CStatus status = db->File().Save();
    EXPECT_TRUE(status.Is(CStatus::ECode::kNotFound));
    EXPECT_EQ(status.Message(), "The folder \"/nonexistent-folder/x\" does not exist.");
}

TEST(Save, TheFormatsRecordLimitIsRefused) {
    // Filled one record at a time up to the limit; the next must be refused whether it comes from
    // AddRecord or from DuplicateRecord.
    auto db = MakeDb({{u"A", kFieldText}}, {});
    for (int i = 0; i < pdb::kMaxDataRecords; ++i)
        ASSERT_TRUE(db->Changes().AddRecord(db->Changes().BuildRecord({u"r"})).IsOk());
    EXPECT_TRUE(db->Changes()
                    .AddRecord(db->Changes().BuildRecord({u"one too many"}))
                    .Is(CStatus::ECode::kDatabaseFull));
    // DuplicateRecord copies the current record, so there has to be one; otherwise the refusal
    // might not come from the limit.
    ASSERT_TRUE(db->Cursor().MoveFirst());
    const CStatus duplicate = db->Changes().DuplicateRecord();
    EXPECT_TRUE(duplicate.Is(CStatus::ECode::kDatabaseFull));
    EXPECT_EQ(duplicate.Message(), msg::kDatabaseFull);
    EXPECT_EQ(db->Records().GetRecordCount(), pdb::kMaxDataRecords);
    // A database exactly at the limit still has to save and load whole.
    auto back = Reload(Image(*db));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Records().GetRecordCount(), pdb::kMaxDataRecords);
}

TEST(Save, TextsTheCodePageCannotHoldAreReplaced) {
    // U+0000, 'ÿ' (whose byte is the end marker) and characters outside
    // Windows-1252 become '?'; the record stays sound.
    auto db = MakeDb({{u"A", kFieldText}, {u"B", kFieldText}},
                     {{std::u16string(u"a\0b", 3) + u"ÿ€Ω😀", u"next"}});
    auto back = Reload(Image(*db));
    ASSERT_TRUE(back);
    // Character by character: a, U+0000 as ?, b, ÿ as ?, € kept, Ω as ?, and the emoji, two UTF-16
    // units, as a single ?. The length 3 given to the constructor above is what carries the text
    // past its U+0000.
    EXPECT_EQ(Column(*back, 0)[0], u"a?b?€??");
    EXPECT_EQ(Column(*back, 1)[0], u"next");
    // Windows-1252 has a byte for ÿ, but it counts as not encodable because that byte ends a
    // record.
    EXPECT_FALSE(db->CodePage().CanEncode(u"ÿ"));
    EXPECT_TRUE(db->CodePage().CanEncode(u"é€"));
}

TEST(Save, SlotsForStaleNamesAndLongTexts) {
    auto db = MakeDb({{u"A", kFieldText}, {u"B", kFieldText}}, {});
    const std::u16string longText(50, u'é');
    db->Filter().SetFilterConditions({{u"Gone", 1, longText, false}});
    db->Sort().SetSortKeys({{u"B", true}});
    auto back = Reload(Image(*db));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Filter().GetFilterCount(), 1);
    EXPECT_TRUE(back->Filter().GetFilterCondition(0).allFields);  // no such column: all fields
    // The slot holds 39 of the 50 characters; the rest is cut without an error.
    EXPECT_EQ(back->Filter().GetFilterCondition(0).value, std::u16string(39, u'é'));
    // A key whose field has gone keeps the slot's previous column.
    back->Sort().SetSortKeys({{u"Renamed", false}});
    // "Renamed" matches no column, so the slot written for B by the first save decides what is
    // read back.
    auto again = Reload(Image(*back));
    ASSERT_TRUE(again);
    ASSERT_EQ(again->Sort().GetSortKeyCount(), 1);
    EXPECT_EQ(again->Sort().GetSortKey(0).fieldName, u"B");
}

TEST(PathRule, LocationsSuffixAndRefusals) {
    // The last argument chooses the place: 0 is the documents folder, 1 the first card. With a
    // single card, 2 names none, and the path falls back to the documents folder.
    CFixedStorageLocations none("/home/u/Documents", {}, 0);
    CFixedStorageLocations card1("/home/u/Documents", {"/media/u/Storage Card"}, 1);
    CFixedStorageLocations card2("/home/u/Documents", {"/media/u/Storage Card"}, 2);
    struct Case {
        const IStorageLocations* where;
        std::u16string name;
        const char* path;
    } cases[] = {
        {&none, u"Books", "/home/u/Documents/Books.pdb"},
        {&card1, u"Books", "/media/u/Storage Card/Books.pdb"},
        {&card2, u"Books", "/home/u/Documents/Books.pdb"},
        {&none, u"Books.PdB", "/home/u/Documents/Books.PdB"},
        {&none, u"My.Data", "/home/u/Documents/My.Data.pdb"},
    };
    CTBLDatabase db;
    // Only a .pdb ending counts as a suffix, in any case, and it is kept as typed: "Books.PdB"
    // stays, while "My.Data" gets ".pdb" added.
    for (const auto& c : cases) {
        db.NewFile().SetStorageLocations(c.where);
        std::string path;
        ASSERT_TRUE(db.NewFile().MakeDatabasePath(c.name, path).IsOk());
        EXPECT_EQ(path, c.path);
    }
    std::string path;
    EXPECT_EQ(db.NewFile().MakeDatabasePath(u"   ", path).Message(), msg::kNoName);
    // A slash is refused instead of being cleaned away, so a name cannot lead out of the chosen
    // folder.
    EXPECT_EQ(db.NewFile().MakeDatabasePath(u"../../etc/x", path).Message(), msg::kNameHasSlash);

    CTempDir dir;
    CFixedStorageLocations here(dir.Path());
    db.NewFile().SetStorageLocations(&here);
    EXPECT_TRUE(db.NewFile().IsNameAvailable(u"Fresh").IsOk());
    // What the file holds does not matter: any file under the name, even this one that is no
    // database, makes it taken.
    std::ofstream(dir.File("Taken.pdb")) << "x";
    EXPECT_EQ(db.NewFile().IsNameAvailable(u"Taken").Message(), msg::kNameExists);
}

}  // namespace
