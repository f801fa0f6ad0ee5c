// The database's snapshot: everything it saves but its records, taken and
// put back through public functions (the undo history works through it).
#include <gtest/gtest.h>

#include "test_support.h"

using namespace tabellan;
using namespace tabellan::test;

namespace {

TEST(DatabaseSnapshot, RestoringASnapshotAndItsRecordsGivesTheSameFile) {
    // Every setting a save writes differs from a new database's: filter,
    // sort keys, options, info text and its lock, password, a filtered-out
    // record, a column width.
    auto source = MakeDb({{u"Name", kFieldText}, {u"Done", kFieldCheckbox}},
                         {{u"Ann", u"true"}, {u"Bob", u"false"}, {u"Cy", u"true"}});
    source->Filter().SetFilterConditions({{u"Done", 0, u"true", false}});
    source->Filter().SetApplyOnFiltered(true);
    source->Filter().ApplyFilter();
    source->Sort().SetSortKeys({{u"Name", true}});
    source->Sort().SortRecords();
    source->Info().SetLongDates(true);
    source->Info().SetInfoText(u"Kept since 1999");
    source->Passwords().SetInfoLockHash(source->Passwords().HashLockPassword(u"lock"));
    source->Passwords().SetPassword(u"secret");
    ASSERT_TRUE(source->Columns().SetColumnWidth(0, 61).IsOk());
    source->Cursor().GoToRecord(1);
    ASSERT_EQ(source->Records().GetFilteredOutCount(), 1);
    const std::vector<uint8_t> expected = Image(*source);

    const CDatabaseSnapshot snapshot = source->TakeSnapshot();
    std::vector<CRecordBuffer> records = source->ReleaseRecords();
    EXPECT_EQ(source->Records().GetTotalRecordCount(), 0);
    EXPECT_EQ(source->Cursor().GetCurrentRecord(), nullptr);
    ASSERT_EQ(records.size(), 3u);

    auto target = MakeDb({{u"Other", kFieldNumber}}, {{u"1"}});
    target->Restore(snapshot, std::move(records));
    EXPECT_EQ(Image(*target), expected);
    EXPECT_EQ(target->Records().GetRecordCount(), 2);
    EXPECT_EQ(target->Cursor().GetCurrentIndex(), 1);
    EXPECT_TRUE(target->Passwords().CheckPassword(u"secret"));
    EXPECT_TRUE(
        target->Passwords().CheckLockPassword(target->Passwords().GetInfoLockHash(), u"lock"));

    // A cursor past the visible records is no current record.
    CDatabaseSnapshot past = snapshot;
    past.current = 2;
    target->Restore(past, target->ReleaseRecords());
    EXPECT_EQ(target->Cursor().GetCurrentIndex(), -1);
}

}  // namespace
