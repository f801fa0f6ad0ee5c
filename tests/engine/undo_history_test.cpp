// Undo and redo: every kind of change taken back and done again, with the
// saved file compared byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "test_support.h"
#include "undo_history.h"

using namespace tabellan;
using namespace tabellan::test;

namespace {

using Bytes = std::vector<uint8_t>;

// Reads raw bytes through stream-buffer iterators, which skip no whitespace as formatted input
// would. A file that cannot be opened yields an empty vector, not an error.
Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A saved database of five records over every kind of column the changes
// below touch, with a history that starts from it.
class UndoTest : public ::testing::Test {
protected:
    // The history is reset last, on the database as loaded back from disk, so the first recorded
    // change is measured against exactly the bytes in U.pdb.
    void SetUp() override {
        db = MakeDb({{u"Name", kFieldText},
                     {u"Born", kFieldText},
                     {u"Done", kFieldCheckbox},
                     {u"Pages", kFieldNumber}},
                    {{u"Carol", u"03/04/1971", u"true", u"120"},
                     {u"alice", u"12/31/2003", u"false", u"300"},
                     {u"Bob", u"not a date", u"true", u"80"},
                     {u"dave", u"", u"false", u"5"},
                     {u"Eve", u"01/01/1990", u"true", u"42"}});
        db->File().SetPath(dir.File("U.pdb"));
        db->NewFile().InitNew(true);
        ASSERT_TRUE(db->File().Save().IsOk());
        // Opened as a user opens it: the records view the file's bytes.
        ASSERT_TRUE(db->File().Load(db->File().GetPath()).IsOk());
        // Guards the premise of the tests: if loading copied the records instead, they would still
        // pass without having covered records that view the file's bytes.
        ASSERT_TRUE(db->Records().GetRecord(0).IsView());
        history.Reset(*db);
    }

    // Makes a change, saves it and records it; returns the file before.
    Bytes Change(const std::string& name, const std::function<void(CTBLDatabase&)>& change) {
        // Has to be read before the save below, which replaces the file's content. The change
        // itself works on the database in memory.
        Bytes before = ReadFile(db->File().GetPath());
        change(*db);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns Bytes.
        EXPECT_TRUE(db->File().Save().IsOk()) << name;
        history.Record(*db, name);
        return before;
    }

    // Declared before the database and so destroyed after it: the folder object outlives the
    // database whose file lies in it.
    CTempDir dir;
    std::unique_ptr<CTBLDatabase> db;
    CUndoHistory history;
};

// Describes a column of a new schema that takes its values from the existing column at `index`.
// The type is set on the CSchemaColumn's own column, so the database keeps its type until
// ChangeSchema runs; -1 leaves the type as it is. A column with no source is written {-1, column}
// instead, as "Notes" is below.
CSchemaColumn Kept(const CTBLDatabase& db, int index, int type = -1) {
    CSchemaColumn c{index, *db.Columns().GetColumn(index)};
    if (type >= 0)
        c.column.SetType(type);
    return c;
}

// The cases run one after another on the same database. Each is done, undone and redone, so the
// next one starts from its result and the history grows by one step per case. A new case may
// therefore rely on what earlier cases left, and its place in the list matters.
TEST_F(UndoTest, EveryKindOfChangeIsUndoneAndRedoneToTheFilesBytes) {
    struct Case {
        const char* name;
        std::function<void(CTBLDatabase&)> change;
    } cases[] = {
        {"Edit Record",
         [](CTBLDatabase& d) {
             // The cursor chooses the record that ReplaceRecord overwrites. Rows count from zero,
             // so 2 is Bob.
             d.Cursor().GoToRecord(2);
             EXPECT_TRUE(
                 d.Changes()
                     .ReplaceRecord(d.Changes().BuildRecord({u"Robert", u"", u"false", u"81"}))
                     .IsOk());
         }},
        {"New Record",
         [](CTBLDatabase& d) {
             EXPECT_TRUE(d.Changes()
                             .AddRecord(d.Changes().BuildRecord({u"Zed", u"", u"true", u"1"}))
                             .IsOk());
         }},
        {"Duplicate Record",
         [](CTBLDatabase& d) {
             d.Cursor().GoToRecord(0);
             EXPECT_TRUE(d.Changes().DuplicateRecord().IsOk());
         }},
        {"Delete Records",
         [](CTBLDatabase& d) {
             // The higher row goes first: deleting row 3 does not move row 1, while the other
             // order would shift the rows behind the first deletion. Both deletions fall under one
             // save and make one step.
             for (int row : {3, 1}) {
                 d.Cursor().GoToRecord(row);
                 EXPECT_TRUE(d.Changes().DeleteRecord().IsOk());
             }
         }},
        {"Sort",
         [](CTBLDatabase& d) {
             d.Sort().SetSortKeys({{u"Name", false}, {u"Pages", true}});
             d.Sort().SortRecords();
         }},
        {"Filter",
         [](CTBLDatabase& d) {
             d.Filter().SetFilterConditions({{u"Done", 0, u"true", false}});
             d.Filter().ApplyFilter();
         }},
        {"Options",
         [](CTBLDatabase& d) {
             d.Info().SetLongDates(true);
             d.Info().SetEditOnSelect(true);
         }},
        {"Column Width",
         [](CTBLDatabase& d) { EXPECT_TRUE(d.Columns().SetColumnWidth(1, 37).IsOk()); }},
        {"Info", [](CTBLDatabase& d) { d.Info().SetInfoText(u"Kept since 1999"); }},
        {"Field Definitions",
         [](CTBLDatabase& d) {
             // One change that does everything at once: Born becomes a Date and moves to the
             // front, Name comes second, Notes is new, and Done (index 2) is dropped because no
             // entry names it. Its undo has to bring back the type, the order and the dropped
             // values together.
             CTBLColumn added(u"Notes");
             EXPECT_TRUE(
                 d.Schema()
                     .ChangeSchema({Kept(d, 1, kFieldDate), Kept(d, 0), {-1, added}, Kept(d, 3)})
                     .IsOk());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes before = Change(c.name, c.change);
        const Bytes after = ReadFile(db->File().GetPath());
        // A case that changed nothing would make no step, and the undo below would then take back
        // the case before it.
        ASSERT_NE(before, after);
        ASSERT_TRUE(history.CanUndo());
        EXPECT_EQ(history.UndoName(), c.name);

        ASSERT_TRUE(history.Undo(*db).IsOk());
        // The test does not save after Undo, so this holds only if Undo wrote the file itself. The
        // image of the database is compared as well, to show that memory and file agree.
        EXPECT_EQ(ReadFile(db->File().GetPath()), before);
        EXPECT_EQ(Image(*db), before);
        EXPECT_EQ(history.RedoName(), c.name);

        // Redo also puts the change back in place for the next case and returns the step to the
        // undo side, which the count after the loop depends on.
        ASSERT_TRUE(history.Redo(*db).IsOk());
        EXPECT_EQ(ReadFile(db->File().GetPath()), after);
        EXPECT_FALSE(history.CanRedo());
    }
    // The whole way back leaves the file as it was at the start.
    const int steps = history.UndoCount();
    // Ten cases give ten steps, although "Delete Records" removes two records and "Options" sets
    // two flags: a step is what lies between two recorded saves.
    EXPECT_EQ(steps, static_cast<int>(std::size(cases)));
    for (int i = 0; i < steps; ++i)
        ASSERT_TRUE(history.Undo(*db).IsOk());
    EXPECT_FALSE(history.CanUndo());
    // Born is the second column again, as text and in the original row order, including the text
    // that the conversion to Date could not read.
    EXPECT_EQ(Column(*db, 1), (std::vector<std::u16string>{u"03/04/1971", u"12/31/2003",
                                                           u"not a date", u"", u"01/01/1990"}));
}

// The conversion loses information: once "not a date" is emptied, the old text cannot be worked
// out from the new value. Undo can restore it only from what the history kept.
TEST_F(UndoTest, TextToDateUndoBringsBackEveryOriginalText) {
    Change("Field Definitions", [](CTBLDatabase& d) {
        EXPECT_TRUE(d.Schema()
                        .ChangeSchema({Kept(d, 0), Kept(d, 1, kFieldDate), Kept(d, 2), Kept(d, 3)})
                        .IsOk());
    });
    EXPECT_EQ(Column(*db, 1)[2], u"");  // "not a date" was emptied
    ASSERT_TRUE(history.Undo(*db).IsOk());
    EXPECT_EQ(db->Columns().GetColumn(1)->GetType(), kFieldText);
    EXPECT_EQ(Column(*db, 1)[2], u"not a date");
}

TEST_F(UndoTest, ShowAllAfterAFilterIsUndoneWithTheFilteredRecords) {
    Change("Filter", [](CTBLDatabase& d) {
        d.Filter().SetFilterConditions({{u"Done", 0, u"true", false}});
        d.Filter().ApplyFilter();
    });
    // `filtered` is the file as it was before Show All, so with the filter applied. Carol, Bob and
    // Eve have Done set and stay visible, which gives the 3 and 2 counted below.
    const Bytes filtered = Change("Show All", [](CTBLDatabase& d) { d.Filter().ShowAll(); });
    ASSERT_TRUE(history.Undo(*db).IsOk());
    EXPECT_EQ(ReadFile(db->File().GetPath()), filtered);
    EXPECT_EQ(db->Records().GetRecordCount(), 3);
    EXPECT_EQ(db->Records().GetFilteredOutCount(), 2);
}

TEST_F(UndoTest, ANewChangeAfterAnUndoDropsTheRedoSteps) {
    Change("Sort", [](CTBLDatabase& d) {
        d.Sort().SetSortKeys({{u"Name", false}});
        d.Sort().SortRecords();
    });
    ASSERT_TRUE(history.Undo(*db).IsOk());
    EXPECT_TRUE(history.CanRedo());
    Change("Info", [](CTBLDatabase& d) { d.Info().SetInfoText(u"x"); });
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoName(), "Info");
    // Sort was undone and its redo step dropped, so Info is the one step left.
    EXPECT_EQ(history.UndoCount(), 1);
}

// Change still saves and records here; Record finds the state equal to the last one and adds no
// step, so a plain save does not use up an undo.
TEST_F(UndoTest, ASaveWithNoDifferenceMakesNoStep) {
    Change("Nothing", [](CTBLDatabase&) {});
    EXPECT_FALSE(history.CanUndo());
}

// Uses histories of its own beside the fixture's, each started with Reset from the database as it
// stands at that point.
TEST_F(UndoTest, TheOldestStepsGoPastTheLimit) {
    CUndoHistory small(3);
    small.Reset(*db);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(db->Columns().SetColumnWidth(0, 50 + i).IsOk());
        ASSERT_TRUE(db->File().Save().IsOk());
        small.Record(*db, "Width " + std::to_string(i));
    }
    // The widths go 50, 51, 52, 53, 54. With a limit of three, the steps to 52, 53 and 54 remain,
    // and undoing them ends at the state before the oldest kept step, which is 51.
    EXPECT_EQ(small.UndoCount(), 3);
    while (small.CanUndo())
        ASSERT_TRUE(small.Undo(*db).IsOk());
    EXPECT_EQ(db->Columns().GetColumn(0)->GetWidth(), 51);  // the steps to 50 and 51 are gone

    // A byte budget smaller than one step keeps only the newest.
    CUndoHistory tight(100, 1);
    tight.Reset(*db);
    for (int i = 0; i < 3; ++i) {
        // One value for four columns is enough for BuildRecord here; the added record is accepted.
        EXPECT_TRUE(db->Changes().AddRecord(db->Changes().BuildRecord({u"N"})).IsOk());
        ASSERT_TRUE(db->File().Save().IsOk());
        tight.Record(*db, "New Record");
    }
    EXPECT_EQ(tight.UndoCount(), 1);
}

TEST_F(UndoTest, AOneRecordEditKeepsOnlyThatRecord) {
    // A few thousand records: the step of one edit holds two records and a
    // few runs, not the database.
    for (int i = 0; i < 3000; ++i)
        ASSERT_TRUE(db->Changes()
                        .AddRecord(db->Changes().BuildRecord({u"Name " + std::u16string(40, u'x')}))
                        .IsOk());
    ASSERT_TRUE(db->File().Save().IsOk());
    // Taken after the 3000 records are saved, so that adding them is not part of the step measured
    // below.
    history.Reset(*db);
    Change("Edit Record", [](CTBLDatabase& d) {
        // A record in the middle, with about 1500 unchanged records on both sides, so the saving
        // cannot come from the edit lying at one end of the file.
        d.Cursor().GoToRecord(1500);
        EXPECT_TRUE(d.Changes().ReplaceRecord(d.Changes().BuildRecord({u"Changed"})).IsOk());
    });
    // The names alone come to 3000 times 45 characters, about 135,000, so a history that kept a
    // copy of the database would be far over this bound.
    EXPECT_LT(history.KeptBytes(), 8 * 1024u);
}

TEST_F(UndoTest, AFailedSaveLeavesTheDatabaseTheFileAndTheHistory) {
    const Bytes before = Change("Sort", [](CTBLDatabase& d) {
        d.Sort().SetSortKeys({{u"Name", true}});
        d.Sort().SortRecords();
    });
    const Bytes after = ReadFile(db->File().GetPath());
    // The function passed to Undo takes the place of its usual save and reports a full disk. By
    // then the older state may already be in memory, so the checks below ask that it be put back.
    const CStatus refused =
        history.Undo(*db, [](CTBLDatabase&) { return CStatus(CStatus::ECode::kNoSpace, "full"); });
    EXPECT_TRUE(refused.Is(CStatus::ECode::kNoSpace));
    EXPECT_EQ(Image(*db), after);
    EXPECT_EQ(ReadFile(db->File().GetPath()), after);
    EXPECT_TRUE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    // Without the function the same step now goes through, which shows that the refused attempt
    // used up nothing.
    ASSERT_TRUE(history.Undo(*db).IsOk());
    EXPECT_EQ(ReadFile(db->File().GetPath()), before);
}

TEST_F(UndoTest, PasswordsStayWhenAnEarlierChangeIsUndone) {
    Change("Info", [](CTBLDatabase& d) { d.Info().SetInfoText(u"secret notes"); });
    db->Passwords().SetPassword(u"pw");
    ASSERT_TRUE(db->File().Save().IsOk());
    // A password change is noted without a step of its own: UndoName still gives "Info". The
    // history still has to learn of it, as the saved state is no longer the one that the Info step
    // ended with.
    history.RecordPasswordChange(*db);
    EXPECT_TRUE(history.LastChangeWasPassword());
    EXPECT_EQ(history.UndoName(), "Info");
    ASSERT_TRUE(history.Undo(*db).IsOk());
    EXPECT_EQ(db->Info().GetInfoText(), u"");
    EXPECT_TRUE(db->Passwords().CheckPassword(u"pw"));
    // The flag speaks of the latest change alone, so undoing another step clears it.
    EXPECT_FALSE(history.LastChangeWasPassword());
}

TEST_F(UndoTest, AChangeNotRecordedIsNotTakenBackBlindly) {
    Change("Info", [](CTBLDatabase& d) { d.Info().SetInfoText(u"a"); });
    // Added in memory without Record, so the database no longer matches the state that the last
    // step ended in. Undo refuses instead of applying the step to a state it was not made for, and
    // the text "a" stays.
    ASSERT_TRUE(db->Changes().AddRecord(db->Changes().BuildRecord({u"unsaved"})).IsOk());
    EXPECT_TRUE(history.Undo(*db).Is(CStatus::ECode::kInvalidArgument));
    EXPECT_EQ(db->Info().GetInfoText(), u"a");
}

}  // namespace
