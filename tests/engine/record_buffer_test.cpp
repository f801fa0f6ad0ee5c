// Record buffers that view the loaded file: value semantics, growth, and
// their lifetime against the database they came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "byte_block.h"
#include "pdb_format.h"
#include "record_buffer.h"
#include "test_support.h"

using namespace tabellan;
using namespace tabellan::test;

namespace {

using Bytes = std::vector<uint8_t>;

// Copies the record's current bytes into a plain vector. The copy stays comparable after the
// record is moved from or its database is gone, which is what the move test below relies on.
Bytes BytesOf(const CRecordBuffer& r) {
    return Bytes(r.begin(), r.end());
}

// A file of two text fields and three sound records, the second filtered out.
Bytes ThreeRecords() {
    // The order in the file is Ann, Ben, Cy. Once loaded, the visible list holds Ann at 0 and Cy
    // at 1, and Ben is filtered-out record 0, so positions in the lists don't follow positions in
    // the file.
    auto f = CPdbBytes::Minimal({"Name", "City"}, {"T", "T"});
    f.records.push_back({pdb::kCatDataVisible, CPdbBytes::Body({"Ann", "Oslo"})});
    f.records.push_back({pdb::kCatDataFilteredOut, CPdbBytes::Body({"Ben", "Rome"})});
    f.records.push_back({pdb::kCatDataVisible, CPdbBytes::Body({"Cy", "Lima"})});
    return f.Build();
}

// A block holding `bytes`, with one reference.
CByteBlock::CRef BlockOf(const Bytes& bytes) {
    // The block has exactly as many bytes as the vector, so an offset into the vector is the same
    // offset into the block. The returned reference keeps the block alive until the caller drops
    // it or a view takes its own.
    CByteBlock::CRef block = CByteBlock::Allocate(bytes.size());
    std::copy(bytes.begin(), bytes.end(), block->Data());
    return block;
}

TEST(RecordViews, SoundRecordsViewTheFileAndNoTwoShareAByte) {
    auto db = Reload(ThreeRecords());
    ASSERT_TRUE(db);
    ASSERT_EQ(db->Records().GetRecordCount(), 2);
    ASSERT_EQ(db->Records().GetFilteredOutCount(), 1);
    // These pointers lead into the database's own record lists. They hold here because nothing
    // adds, moves or filters records before the last use.
    std::vector<const CRecordBuffer*> all = {&db->Records().GetRecord(0),
                                             &db->Records().GetRecord(1),
                                             &db->Records().GetFilteredOutRecord(0)};
    for (const CRecordBuffer* r : all) {
        EXPECT_TRUE(r->IsView());
        // One shared block for the visible and the filtered-out records shows that loading kept
        // the file's bytes rather than copying record by record.
        EXPECT_EQ(r->Block(), all[0]->Block());
        EXPECT_TRUE(IsWellFormedRecord(*r));
    }
    // Category byte 2, then entry 0 with "Cy" and its closing zero, entry 1 with "Lima" and its
    // zero, then the end marker 0xFF: 13 bytes.
    EXPECT_EQ(BytesOf(db->Records().GetRecord(1)),
              (Bytes{2, 0, 0, 'C', 'y', 0, 1, 'L', 'i', 'm', 'a', 0, 0xFF}));
    EXPECT_EQ(db->Records().GetFilteredOutRecord(0)[0], kRecordFilteredOut);
    // The overlap check compares neighbours, so it needs the records by address. The list above
    // has Ben last, although his record was written between the other two.
    std::sort(all.begin(), all.end(),
              [](const CRecordBuffer* a, const CRecordBuffer* b) { return a->data() < b->data(); });
    // Capacity is used rather than size, so the whole stretch a record may claim has to end before
    // the next one starts. An overlap would let a category byte written through one record change
    // another.
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_LE(all[i - 1]->data() + all[i - 1]->capacity(), all[i]->data());
    // Saved and read again, the records and the file stay the same.
    auto again = Reload(Image(*db));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Records().GetRecord(0), db->Records().GetRecord(0));
    EXPECT_EQ(again->Records().GetFilteredOutRecord(0), db->Records().GetFilteredOutRecord(0));
    EXPECT_EQ(Image(*again), Image(*db));
}

TEST(RecordViews, ACopyIsIndependentOfTheRecordItCopies) {
    auto db = Reload(ThreeRecords());
    ASSERT_TRUE(db);
    const CRecordBuffer& ann = db->Records().GetRecord(0);
    // Copying a view gives a record with bytes of its own. The write to index 3 below, the first
    // letter after the category byte, the lead byte and the field index, therefore has to leave
    // the original's 'A' alone.
    CRecordBuffer copy = ann;
    EXPECT_FALSE(copy.IsView());
    EXPECT_EQ(copy, ann);
    EXPECT_NE(copy.data(), ann.data());
    copy[3] = 'X';
    EXPECT_EQ(ann[3], 'A');

    // Filter and show-all write the category byte of the record in the
    // file's bytes; a copy taken before keeps its own.
    db->Filter().SetFilterConditions({{u"Name", 0, u"Cy", false}});  // "Name" is "Cy"
    // Only Cy meets the condition, so Ann joins Ben among the filtered-out records, giving counts
    // of 1 and 2. The reference to Ann's place in the list isn't read from here on, because
    // filtering rearranges the list.
    db->Filter().ApplyFilter();
    ASSERT_EQ(db->Records().GetRecordCount(), 1);
    ASSERT_EQ(db->Records().GetFilteredOutCount(), 2);
    const CRecordBuffer before = db->Records().GetRecord(0);
    for (int i = 0; i < db->Records().GetFilteredOutCount(); ++i) {
        EXPECT_EQ(db->Records().GetFilteredOutRecord(i)[0], kRecordFilteredOut);
        EXPECT_TRUE(db->Records().GetFilteredOutRecord(i).IsView());
    }
    // Ann's record in the file now carries the filtered-out byte, while the copy made before still
    // says visible. That would fail if the copy shared its bytes with the view.
    EXPECT_EQ(copy[0], kRecordVisible);
    db->Filter().ShowAll();
    for (int i = 0; i < db->Records().GetRecordCount(); ++i)
        EXPECT_EQ(db->Records().GetRecord(i)[0], kRecordVisible);
    // Cy, the one record left by the filter, is still first after the others return, and its bytes
    // are the same as before.
    EXPECT_EQ(db->Records().GetRecord(0), before);
}

TEST(RecordViews, ARecordMovedOutOutlivesTheDatabase) {
    struct Case {
        const char* name;
        // The step takes the owning pointer by reference, so that a case can destroy the database
        // itself and not merely change its contents.
        std::function<void(std::unique_ptr<CTBLDatabase>&)> next;
    } cases[] = {
        {"cleared", [](std::unique_ptr<CTBLDatabase>& db) { db->Clear(); }},
        {"reloaded",
         [](std::unique_ptr<CTBLDatabase>& db) {
             CMemorySource other(ThreeRecords());
             ASSERT_TRUE(db->File().LoadFrom(other, "/mem/Other.pdb").IsOk());
         }},
        {"destroyed", [](std::unique_ptr<CTBLDatabase>& db) { db.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto db = Reload(ThreeRecords());
        ASSERT_TRUE(db);
        // The bytes have to be taken before the move, since the record left behind in the list no
        // longer holds them.
        const Bytes expected = BytesOf(db->Records().GetRecord(1));
        // Taken out of the list as the undo history takes records out.
        CRecordBuffer taken = std::move(const_cast<CRecordBuffer&>(db->Records().GetRecord(1)));
        ASSERT_TRUE(taken.IsView());
        c.next(db);
        EXPECT_EQ(BytesOf(taken), expected);
        EXPECT_TRUE(IsWellFormedRecord(taken));
        // Moving a view hands over its hold on the block without copying bytes: the target is
        // still a view and the source ends up empty.
        CRecordBuffer moved = std::move(taken);
        EXPECT_TRUE(moved.IsView());
        EXPECT_TRUE(taken.empty());
        EXPECT_EQ(BytesOf(moved), expected);
    }
}

// Memory made ready ahead on another thread is what the next block of
// that size gets; blocks of other sizes are made as before.
TEST(RecordViews, APreparedBlockIsTheNextOneAllocated) {
    // The size is a little over one huge page and no multiple of it, so a block rounded up to
    // whole pages would show in the Size check below.
    const size_t size = CByteBlock::kHugePageSize + 12345;
    CByteBlock::Prepare(size);
    // The prepared size comes first. The small and the larger size after it must still get blocks
    // of exactly their own length.
    for (const size_t n : {size, size_t{100}, 3 * CByteBlock::kHugePageSize}) {
        SCOPED_TRACE(n);
        CByteBlock::CRef block = CByteBlock::Allocate(n);
        ASSERT_TRUE(block);
        ASSERT_EQ(block->Size(), n);
        // Writing the full length touches each page of the block, so memory shorter than the size
        // it reports would fail here and not later in some other test.
        std::memset(block->Data(), 0xA5, n);
        EXPECT_EQ(block->Data()[n - 1], 0xA5);
        EXPECT_EQ(block->Data()[0], 0xA5);
    }
}

TEST(RecordViews, AViewOutlivesEveryOtherReferenceToItsBlock) {
    CRecordBuffer view;
    {
        CByteBlock::CRef block = BlockOf({9, 9, 2, 0, 0, 'a', 0, 0xFF, 9});
        // Offset 2 and length 6 pick the record out from between the 9s. The block's own reference
        // goes at the closing brace, after which the view alone keeps the bytes alive.
        view = CRecordBuffer::View(*block, block->Data() + 2, 6);
    }
    EXPECT_EQ(BytesOf(view), (Bytes{2, 0, 0, 'a', 0, 0xFF}));
    // Large blocks lie in huge-page memory (unless the sanitizer watches
    // the heap) and work the same.
    CByteBlock::CRef large = CByteBlock::Allocate(CByteBlock::kHugePageSize + 5);
    ASSERT_TRUE(large);
    large->Data()[CByteBlock::kHugePageSize + 4] = 7;
    // The view covers the block's last five bytes, from offset kHugePageSize to kHugePageSize + 4,
    // so its back() is the 7 just written. The other four were not set and are not read.
    CRecordBuffer tail = CRecordBuffer::View(*large, large->Data() + CByteBlock::kHugePageSize, 5);
    large = {};
    EXPECT_EQ(tail.back(), 7);
}

// A view's bytes after its category byte are never written: every change
// but a shortening without a write copies them first (the undo history keeps
// them by reference).
TEST(RecordViews, ChangingAViewCopiesItAndLeavesItsBytes) {
    // Each case starts from the record {2, 0, 1, 'a', 0, 0xFF}. "after" is what the changed record
    // must hold, and "staysView" tells whether it may still point into the block.
    struct Case {
        const char* name;
        std::function<void(CRecordBuffer&)> change;
        Bytes after;
        bool staysView;
    } cases[] = {
        {"push_back", [](CRecordBuffer& r) { r.push_back(5); }, {2, 0, 1, 'a', 0, 0xFF, 5}, false},
        {"insert at end",
         [](CRecordBuffer& r) {
             const uint8_t more[] = {3, 'b'};
             r.insert(r.end(), more, more + 2);
         },
         {2, 0, 1, 'a', 0, 0xFF, 3, 'b'},
         false},
        {"insert itself",
         [](CRecordBuffer& r) { r.insert(r.end(), r.begin(), r.begin() + 3); },
         {2, 0, 1, 'a', 0, 0xFF, 2, 0, 1},
         false},
        {"resize up", [](CRecordBuffer& r) { r.resize(8); }, {2, 0, 1, 'a', 0, 0xFF, 0, 0}, false},
        {"reserve", [](CRecordBuffer& r) { r.reserve(100); }, {2, 0, 1, 'a', 0, 0xFF}, false},
        {"pop_back", [](CRecordBuffer& r) { r.pop_back(); }, {2, 0, 1, 'a', 0}, true},
        {"pop and push back",
         [](CRecordBuffer& r) {
             // Popping only shortens the view. The push then has to copy, although it puts back
             // the value that already lies there: a write into the block is ruled out whatever its
             // value.
             r.pop_back();
             r.push_back(0xFF);
         },
         {2, 0, 1, 'a', 0, 0xFF},
         false},
        {"assign shorter",
         [](CRecordBuffer& r) {
             // Three bytes would fit into the view's six, but reusing that room would overwrite
             // the block, so the record has to move to bytes of its own.
             const uint8_t bytes[] = {3, 0, 0xFF};
             r.assign(bytes, bytes + 3);
         },
         {3, 0, 0xFF},
         false},
        {"copy of a shorter record",
         [](CRecordBuffer& r) {
             const CRecordBuffer shorter{3, 0, 0xFF};
             r = shorter;
         },
         {3, 0, 0xFF},
         false},
        {"assign longer",
         [](CRecordBuffer& r) {
             const Bytes bytes(10, 1);
             r.assign(bytes.begin(), bytes.end());
         },
         Bytes(10, 1), false},
        {"clear", [](CRecordBuffer& r) { r.clear(); }, {}, true},
        {"category byte", [](CRecordBuffer& r) { r[0] = 3; }, {3, 0, 1, 'a', 0, 0xFF}, true},
        {"erase",
         [](CRecordBuffer& r) { r.erase(r.begin() + 2, r.begin() + 4); },
         {2, 0, 0, 0xFF},
         false},
        {"swap with own",
         [](CRecordBuffer& r) {
             // Swapping trades the storage and not the bytes: the local record becomes the view
             // and the one under test gets the own bytes. The block is not written.
             CRecordBuffer own{2, 0, 0xFF};
             r.swap(own);
             EXPECT_TRUE(own.IsView());
         },
         {2, 0, 0xFF},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 0xEE bytes are guards around two records, one at offsets 1 to 6 and one at 8 to 10.
        // A write that runs over either end of the first record hits a guard.
        const Bytes file = {0xEE, 2, 0, 1, 'a', 0, 0xFF, 0xEE, 2, 0, 0xFF, 0xEE};
        CByteBlock::CRef block = BlockOf(file);
        CRecordBuffer first = CRecordBuffer::View(*block, block->Data() + 1, 6);
        const CRecordBuffer second = CRecordBuffer::View(*block, block->Data() + 8, 3);
        c.change(first);
        EXPECT_EQ(BytesOf(first), c.after);
        EXPECT_EQ(first.IsView(), c.staysView);
        // Nothing in the block changed but the view's category byte.
        EXPECT_EQ(BytesOf(second), (Bytes{2, 0, 0xFF}));
        EXPECT_EQ(block->Data()[0], 0xEE);
        // The comparison starts at offset 2 because offset 1 is the first record's category byte,
        // which the "category byte" case changes in place from 2 to 3.
        EXPECT_EQ(Bytes(block->Data() + 2, block->Data() + file.size()),
                  Bytes(file.begin() + 2, file.end()));
    }
}

TEST(RecordViews, RecordsThatNeedRepairGetOwnBytesAsBefore) {
    // A record can stay a view when its body can be used as it stands, with the category byte
    // directly before it. The last four cases need a byte changed or inserted: a lead byte 7
    // becomes 0, and an unclosed text gains its zero before the 0xFF.
    struct Case {
        const char* name;
        Bytes body;  // after the prefix
        uint8_t attribute;
        Bytes record;
        bool view;
    } cases[] = {
        {"sound", {0, 0, 'a', 0, 0xFF}, pdb::kCatDataVisible, {2, 0, 0, 'a', 0, 0xFF}, true},
        {"no entries", {0, 0xFF}, pdb::kCatDataFilteredOut, {3, 0, 0xFF}, true},
        {"flagged",
         {0, 1, 'b', 0, 0xFF},
         pdb::kCatDataVisible | pdb::kCatFlag,
         {2, 0, 1, 'b', 0, 0xFF},
         true},
        {"lead byte not zero",
         {7, 0, 'a', 0, 0xFF},
         pdb::kCatDataVisible,
         {2, 0, 0, 'a', 0, 0xFF},
         false},
        {"empty body", {0xFF}, pdb::kCatDataVisible, {2, 0, 0xFF}, false},
        {"text not closed",
         {0, 0, 'a', 0xFF},
         pdb::kCatDataVisible,
         {2, 0, 0, 'a', 0, 0xFF},
         false},
        {"index without text",
         {0, 1, 'a', 0, 0, 0xFF},
         pdb::kCatDataVisible,
         {2, 0, 1, 'a', 0, 0, 0, 0xFF},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = CPdbBytes::Minimal({"A", "B"}, {"T", "T"});
        f.records.push_back({c.attribute, c.body});
        auto db = Reload(f.Build());
        ASSERT_TRUE(db);
        ASSERT_EQ(db->Records().GetTotalRecordCount(), 1);
        // The attribute decides which list the single record lands in: the "no entries" case is
        // filtered out, the others are visible.
        const CRecordBuffer& r = db->Records().GetRecordCount()
                                     ? db->Records().GetRecord(0)
                                     : db->Records().GetFilteredOutRecord(0);
        EXPECT_EQ(BytesOf(r), c.record);
        EXPECT_EQ(r.IsView(), c.view);
        EXPECT_TRUE(IsWellFormedRecord(r));
    }
    // A file of old settings shows every record, views included.
    auto f = CPdbBytes::Minimal({"A"}, {"T"});
    // The record is stored as filtered out, yet it must load as visible with category byte 2. That
    // byte is changed within the view, so no copy is needed.
    f.settingsVersion = 2;
    f.records.push_back({pdb::kCatDataFilteredOut, CPdbBytes::Body({"x"})});
    auto db = Reload(f.Build());
    ASSERT_TRUE(db);
    ASSERT_EQ(db->Records().GetRecordCount(), 1);
    EXPECT_EQ(BytesOf(db->Records().GetRecord(0)), (Bytes{2, 0, 0, 'x', 0, 0xFF}));
    EXPECT_TRUE(db->Records().GetRecord(0).IsView());
}

TEST(RecordViews, ALoadedFileReadsIntoOneBlock) {
    CTempDir dir;
    const std::string path = dir.File("Views.pdb");
    const Bytes bytes = ThreeRecords();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the source reads the path.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    CFileSource source(path);
    CByteBlock::CRef block;
    ASSERT_TRUE(source.ReadBlock(SIZE_MAX, block).IsOk());
    EXPECT_EQ(Bytes(block->Data(), block->Data() + block->Size()), bytes);
    EXPECT_TRUE(source.Identity().has_value());
    // The first argument caps the bytes read: SIZE_MAX above took the whole file, 10 takes its
    // start. The new block replaces the one still held in the variable.
    ASSERT_TRUE(source.ReadBlock(10, block).IsOk());
    EXPECT_EQ(block->Size(), 10u);
    CFileSource missing(dir.File("None.pdb"));
    // The variable still holds the ten-byte block from before. A failed read has to clear it, so
    // that a caller can't take old bytes for the missing file's.
    EXPECT_TRUE(missing.ReadBlock(SIZE_MAX, block).Is(CStatus::ECode::kNotFound));
    EXPECT_FALSE(block);
    EXPECT_FALSE(missing.Identity().has_value());

    CTBLDatabase db;
    ASSERT_TRUE(db.File().Load(path).IsOk());
    EXPECT_TRUE(db.Records().GetRecord(0).IsView());
    // Loading from disk and loading the same bytes from memory must lead to the same saved image.
    EXPECT_EQ(db.File().MakeFileImage(), Image(*Reload(bytes)));
}

}  // namespace

TEST(RecordViews, TheEndOfARecordIsItsFirstEndMarker) {
    // Every length around the 32- and 64-byte steps of the check, with no
    // 0xFF, one only at the end, and one more at each place before it.
    for (size_t size = 1; size <= 140; ++size) {
        // Without a marker the measured length is the full size, which is how a caller tells "no
        // end found" from an end at some index. With a marker in the last byte the result is size
        // - 1.
        std::vector<uint8_t> bytes(size, 'a');
        EXPECT_FALSE(HasRecordEnd(bytes.data(), size)) << size;
        EXPECT_EQ(MeasureRecord(bytes.data(), size), size) << size;
        bytes.back() = kRecordEnd;
        EXPECT_EQ(MeasureRecord(bytes.data(), size), size - 1) << size;
        for (size_t at = 0; at + 1 < size; ++at) {
            bytes[at] = kRecordEnd;
            // Passing size - 1 leaves the marker in the last byte out of range, so just the one at
            // this place can be found. The measurement below covers both markers and must return
            // the earlier.
            ASSERT_TRUE(HasRecordEnd(bytes.data(), size - 1)) << size << " " << at;
            ASSERT_EQ(MeasureRecord(bytes.data(), size), at) << size << " " << at;
            // Putting the 'a' back keeps a single extra marker in the buffer. Otherwise the
            // earlier places would hide each later one.
            bytes[at] = 'a';
        }
    }
}
