// The container and record layouts, byte by byte, and what the reader refuses.
#include <gtest/gtest.h>

#include "file_io.h"
#include "pdb_format.h"
#include "pdb_reader.h"
#include "record_buffer.h"
#include "test_support.h"
#include "utf.h"

using namespace tabellan;
using namespace tabellan::test;

namespace {

// Writes databases to bytes and reads handmade bytes back, to pin down the file layout and how the
// reader treats damaged or unusual input. The layout tests build a database, take its image and
// look at fixed offsets or at single record bodies. The reader tests start from a minimal valid
// file, change one thing, build it and load it, and some save the result to see what is written
// back. A file is a header, a list of 8-byte entries, a 2-byte gap, an optional app-info block and
// then the records, with the definition records normally ahead of the data.
std::vector<uint8_t> BodyOf(const std::vector<uint8_t>& file, size_t entry) {
    const size_t n = pdb::Get16(file.data() + pdb::kHdrRecordCount);
    // An entry starts with the 32-bit offset of its record. The 6 added here skip the prefix that
    // stands before each body, the one compared byte by byte in the layout test.
    const uint32_t begin = pdb::Get32(file.data() + pdb::kHeaderSize + entry * 8) + 6;
    // A record stores no length, so it ends where the next one begins, or at the end of the file
    // for the last. This holds for files whose records lie in entry order; the entry must be below
    // the record count.
    const uint32_t end = entry + 1 < n
                             ? pdb::Get32(file.data() + pdb::kHeaderSize + (entry + 1) * 8)
                             : static_cast<uint32_t>(file.size());
    return std::vector<uint8_t>(file.begin() + begin, file.begin() + end);
}

// Texts of the entries of a definition body written as 16-bit index + text.
std::vector<std::string> DefinitionEntries(const std::vector<uint8_t>& body) {
    std::vector<std::string> out;
    std::string_view view(reinterpret_cast<const char*>(body.data()), body.size());
    for (int i = 0; i < 255; ++i) {
        std::string_view t;
        // The list ends at the first index that is not found, so the size of the result is the
        // number of entries without a gap from 0 on.
        if (!FindBodyEntry(view, i, t))
            break;
        out.emplace_back(t);
    }
    return out;
}

// Seven records are written: four definitions, the visible x, the added q and the filtered-out z.
// The added record stays visible although it does not match the filter, which is not applied
// again. The app-info block starts at 78 + 7 * 8 + 2 = 136, where the 2 is the zero gap checked at
// 134 and 135.
TEST(Container, LayoutOfTwoVisibleAndOneFilteredOutRecord) {
    auto db = MakeDb({{u"A", kFieldText}, {u"B", kFieldText}}, {{u"x", u"y"}, {u"z", u""}});
    db->Filter().SetFilterConditions({{u"A", 0, u"x", false}});
    db->Filter().ApplyFilter();
    ASSERT_EQ(db->Records().GetRecordCount(), 1);
    db->Changes().AddRecord(db->Changes().BuildRecord({u"q", u"r"})).IgnoreError();
    const auto file = Image(*db);

    EXPECT_EQ(pdb::Get16(file.data() + pdb::kHdrRecordCount), 7);
    EXPECT_EQ(pdb::Get32(file.data() + pdb::kHdrUniqueIdSeed), 7u);
    EXPECT_EQ(pdb::Get32(file.data() + pdb::kHdrAppInfoOffset), 136u);
    // Definitions come first, as types, labels, lengths and preferences (5, 1, 6, 4), then visible
    // records with 2 and filtered-out ones with 3.
    const uint8_t attributes[] = {5, 1, 6, 4, 2, 2, 3};
    for (size_t i = 0; i < 7; ++i) {
        const uint8_t* e = file.data() + pdb::kHeaderSize + i * 8;
        EXPECT_EQ(e[4], attributes[i]) << i;
        // The last three bytes of an entry are its unique id, high byte first. Ids count from 1,
        // so the seed in the header equals the last one given.
        EXPECT_EQ((e[5] << 16) | (e[6] << 8) | e[7], static_cast<int>(i + 1));
    }
    EXPECT_EQ(file[134], 0);
    EXPECT_EQ(file[135], 0);
    EXPECT_EQ(pdb::Get32(file.data() + pdb::kHeaderSize), 564u);  // 136 + 428
    EXPECT_EQ(pdb::Get16(file.data() + 136 + pdb::kAiSettingsVersion), 3);
    const uint8_t prefix[] = {0xFF, 0xFF, 0xFF, 0x01, 0xFF, 0x00};
    EXPECT_TRUE(std::equal(prefix, prefix + 6, file.begin() + 564));
}

TEST(Container, RecordBodyBytes) {
    auto db = MakeDb({{u"A", kFieldText}, {u"B", kFieldText}}, {{u"A", u""}});
    const auto file = Image(*db);
    // A zero lead byte, then index 0 with "A" and its closing zero, then index 1 with just the
    // closing zero of an empty text, then the end marker 0xFF.
    const std::vector<uint8_t> expected{0x00, 0x00, 0x41, 0x00, 0x01, 0x00, 0xFF};
    EXPECT_EQ(BodyOf(file, 4), expected);
}

// Three columns still give twenty entries in each definition record; the spare ones have type T,
// an empty label and length 80. With 25 columns the labels grow to 25 while the preferences stay
// at 20, and the reader has to accept records of unequal length.
TEST(Container, DefinitionRecordsAreFilledToTwentyEntries) {
    auto db = MakeDb({{u"Name", kFieldText}, {u"Born", kFieldDate}, {u"N", kFieldNumber}}, {});
    const auto file = Image(*db);
    const auto types = DefinitionEntries(BodyOf(file, 0));
    const auto labels = DefinitionEntries(BodyOf(file, 1));
    const auto lengths = DefinitionEntries(BodyOf(file, 2));
    const auto prefs = DefinitionEntries(BodyOf(file, 3));
    ASSERT_EQ(types.size(), 20u);
    ASSERT_EQ(labels.size(), 20u);
    ASSERT_EQ(lengths.size(), 20u);
    ASSERT_EQ(prefs.size(), 20u);
    EXPECT_EQ(types[0], "T");
    EXPECT_EQ(types[1], "D");
    EXPECT_EQ(types[2], "F");
    EXPECT_EQ(labels[1], "Born");
    for (int i = 3; i < 20; ++i) {
        EXPECT_EQ(types[i], "T");
        EXPECT_EQ(labels[i], "");
        EXPECT_EQ(lengths[i], "80");
    }
    EXPECT_EQ(prefs[0], "");
    EXPECT_EQ(prefs[1], "0");

    std::vector<CFieldDef> many;
    for (int i = 0; i < 25; ++i)
        many.push_back({u"F" + Utf8ToU16(std::to_string(i)), kFieldText});
    auto wide = MakeDb(many, {});
    const auto wideFile = Image(*wide);
    EXPECT_EQ(DefinitionEntries(BodyOf(wideFile, 1)).size(), 25u);
    EXPECT_EQ(DefinitionEntries(BodyOf(wideFile, 3)).size(), 20u);
    auto back = Reload(wideFile);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Columns().GetColumnCount(), 25);
}

// The file keeps the full given name and adds .pdb, while the database name stops at the first
// dot: "My.Data" gives My.Data.pdb and "My". Without data records there are four entries, so the
// app-info block is at 78 + 4 * 8 + 2 = 112. The twenty label entries are read back as two
// columns, because empty labels make none.
TEST(Container, NewDatabaseFile) {
    CTempDir dir;
    CFixedStorageLocations locations(dir.Path());
    CTBLDatabase db;
    db.NewFile().SetStorageLocations(&locations);
    db.NewFile().InitNew(true);
    auto name = std::make_unique<CTBLColumn>(u"Name");
    auto born = std::make_unique<CTBLColumn>(u"Born");
    born->SetType(kFieldDate);
    db.Columns().AppendColumn(std::move(name)).IgnoreError();
    db.Columns().AppendColumn(std::move(born)).IgnoreError();
    ASSERT_TRUE(db.NewFile().CreateFile(u"My.Data").IsOk());
    EXPECT_EQ(db.File().GetPath(), dir.File("My.Data.pdb"));
    EXPECT_EQ(db.File().GetName(), u"My");

    std::vector<uint8_t> file;
    ASSERT_TRUE(CFileSource(db.File().GetPath()).Read(SIZE_MAX, file).IsOk());
    EXPECT_EQ(pdb::Get16(file.data() + pdb::kHdrRecordCount), 4);
    EXPECT_EQ(pdb::Get16(file.data() + pdb::kHdrVersion), 0);
    EXPECT_EQ(pdb::Get16(file.data() + pdb::kHdrAttributes), 0x0008);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data()) + 60, 8), "Tbl1Tbl1");
    EXPECT_EQ(pdb::Get32(file.data() + pdb::kHdrAppInfoOffset), 112u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data())), "My");
    EXPECT_EQ(DefinitionEntries(BodyOf(file, 0))[1], "D");

    CTBLDatabase opened;
    ASSERT_TRUE(opened.File().Load(db.File().GetPath()).IsOk());
    EXPECT_EQ(opened.Columns().GetColumnCount(), 2);
    EXPECT_EQ(opened.Records().GetRecordCount(), 0);
    EXPECT_FALSE(opened.Passwords().HasPassword());
    EXPECT_EQ(opened.Filter().GetFilterCount(), 0);
    EXPECT_EQ(opened.Sort().GetSortKeyCount(), 0);

    // A second database of the same name is refused and the file kept.
    CTBLDatabase again;
    again.NewFile().SetStorageLocations(&locations);
    again.NewFile().InitNew(true);
    again.Columns().AppendColumn(CTBLColumn(u"Other")).IgnoreError();
    const CStatus refused = again.NewFile().CreateFile(u"My.Data");
    EXPECT_TRUE(refused.Is(CStatus::ECode::kExists));
    EXPECT_EQ(refused.Message(), msg::kNameExists);
    // The file is loaded again from disk: a first column still called Name, not Other, shows that
    // the refused call did not write over it.
    ASSERT_TRUE(opened.File().Load(db.File().GetPath()).IsOk());
    EXPECT_EQ(opened.Columns().GetColumn(0)->GetName(), u"Name");
}

// The minimal file has types at index 0, labels at 1 and lengths at 2, and each copy breaks one
// thing. An attribute of 0x81 is the labels category 1 with the deleted bit 0x80, and a deleted
// definition counts as missing. A record count of 0x8000 is negative as a signed 16-bit number.
TEST(Reader, RefusesWhatIsNotADatabase) {
    auto good = CPdbBytes::Minimal({"A"}, {"T"});
    EXPECT_TRUE(Reload(good.Build()));

    auto v1 = good;
    v1.version = 1;
    EXPECT_FALSE(Reload(v1.Build()));

    auto noLabels = good;
    noLabels.records.erase(noLabels.records.begin() + 1);
    EXPECT_FALSE(Reload(noLabels.Build()));

    auto deleted = good;
    deleted.records[1].attribute = 0x81;
    EXPECT_FALSE(Reload(deleted.Build()));

    auto negative = good;
    negative.useCountOverride = true;
    negative.countOverride = static_cast<int16_t>(0x8000);
    EXPECT_FALSE(Reload(negative.Build()));

    // Each missing definition record names itself.
    struct Case {
        size_t drop;
        const char* error;
    } cases[] = {{0, "No Data Type Record."}, {2, "No Field Length Record."}};
    for (const auto& c : cases) {
        auto f = good;
        f.records.erase(f.records.begin() + static_cast<long>(c.drop));
        CTBLDatabase db;
        CMemorySource source(f.Build());
        const CStatus status = db.File().LoadFrom(source, "x.pdb");
        EXPECT_TRUE(status.Is(CStatus::ECode::kInvalidDatabase));
        EXPECT_NE(status.Message().find(c.error), std::string::npos) << status.Message();
    }

    auto emptyLabel = CPdbBytes::Minimal({""}, {"T"});
    auto db = Reload(emptyLabel.Build());
    ASSERT_TRUE(db);  // readable, but without columns: the document refuses it
    EXPECT_EQ(db->Columns().GetColumnCount(), 0);
}

// The low bits of an attribute are the category and the high ones are flags. 0x41 and 0x42 are
// read as 1 and 2, 0x82 is a deleted record and is skipped, and category 7 is ignored. The later
// labels give two columns although there is a type for just one of them. Written back, four
// definitions and one record make five entries.
TEST(Reader, LaterLabelsRecordWinsAndFlagsAreRecognised) {
    auto f = CPdbBytes::Minimal({"First"}, {"T"});
    f.records.push_back({0x41, CPdbBytes::Body({"Second", "Two"})});
    f.records.push_back({0x42, CPdbBytes::Body({"a", "b"})});
    f.records.push_back({0x82, CPdbBytes::Body({"deleted"})});
    f.records.push_back({0x07, CPdbBytes::Body({"unknown"})});
    auto db = Reload(f.Build());
    ASSERT_TRUE(db);
    ASSERT_EQ(db->Columns().GetColumnCount(), 2);
    EXPECT_EQ(db->Columns().GetColumn(0)->GetName(), u"Second");
    ASSERT_EQ(db->Records().GetRecordCount(), 1);
    // Written back with the bare category.
    const auto file = Image(*db);
    EXPECT_EQ(pdb::Get16(file.data() + pdb::kHdrRecordCount), 5);
    EXPECT_EQ(file[pdb::kHeaderSize + 4 * 8 + 4], 2);
}

// In the second half the block has a password hash and a filter slot set, but at settings version
// 0 neither may take effect. As there is then no filter, the record of category 3 has to turn up
// among the visible ones.
TEST(Reader, WithoutAppInfoOrOldSettingsTheDefaultsHold) {
    auto f = CPdbBytes::Minimal({"A"}, {"T"});
    f.appInfo = false;
    f.records.push_back({3, CPdbBytes::Body({"hidden"})});
    auto db = Reload(f.Build());
    ASSERT_TRUE(db);
    EXPECT_FALSE(db->Passwords().HasPassword());
    EXPECT_EQ(db->Filter().GetFilterCount(), 0);
    EXPECT_EQ(db->Sort().GetSortKeyCount(), 0);

    // Settings version 0: the password is ignored, every record visible,
    // and the file is written back with version 3.
    auto old = CPdbBytes::Minimal({"A"}, {"T"});
    old.settingsVersion = 0;
    old.appInfoBytes.assign(pdb::kAppInfoSize, 0);
    pdb::Put32(old.appInfoBytes.data() + pdb::kAiPasswordHash, 12345);
    old.appInfoBytes[pdb::kAiFilterSlots + pdb::kFilterSelector] = 1;
    old.records.push_back({3, CPdbBytes::Body({"was hidden"})});
    auto odb = Reload(old.Build());
    ASSERT_TRUE(odb);
    EXPECT_FALSE(odb->Passwords().HasPassword());
    EXPECT_EQ(odb->Filter().GetFilterCount(), 0);
    EXPECT_EQ(odb->Records().GetRecordCount(), 1);
    const auto file = Image(*odb);
    // The block's place depends on the number of entries, so it is taken from the header and not
    // from a fixed offset.
    EXPECT_EQ(pdb::Get16(file.data() + pdb::Get32(file.data() + pdb::kHdrAppInfoOffset) +
                         pdb::kAiSettingsVersion),
              3);
}

// Two records are damaged in different ways, and the sound one between them must still be read.
// The count of damaged records is what makes the save refuse, with nothing committed to the sink,
// until AcceptRecordLoss is called.
TEST(Reader, UnsoundRecordsAreSkippedOrClosed) {
    auto f = CPdbBytes::Minimal({"A", "B"}, {"T", "T"});
    // A record pointing past the end, and a last record whose body lacks
    // its end marker.
    f.records.push_back({2, {}, 1u << 30});
    f.records.push_back({2, CPdbBytes::Body({"kept", "x"})});
    auto g = f;
    g.records.push_back({2, {0x00, 0x00, 'c', 'u', 't'}});
    auto db = Reload(g.Build());
    ASSERT_TRUE(db);
    // The body cut short is damage too: what is left of it is not read.
    EXPECT_EQ(db->Records().GetRecordCount(), 1);
    EXPECT_EQ(Column(*db, 0), (std::vector<std::u16string>{u"kept"}));
    EXPECT_EQ(db->File().DamagedRecordCount(), 2);
    // A save leaves the damaged record out only when allowed to.
    CMemorySink refused;
    EXPECT_TRUE(db->File().SaveTo(refused).Is(CStatus::ECode::kRecordsWouldBeLost));
    EXPECT_FALSE(refused.Committed());
    db->File().AcceptRecordLoss();
    // What it keeps is written back sound and reads back the same.
    auto again = Reload(Image(*db));
    ASSERT_TRUE(again);
    EXPECT_EQ(Column(*again, 0), Column(*db, 0));
}

// What a load yields, for comparing two loads.
std::string Summary(const CTBLDatabase& db) {
    std::string out;
    for (int c = 0; c < db.Columns().GetColumnCount(); ++c)
        out += U16ToUtf8(db.Columns().GetColumn(c)->GetName()) + "|";
    // The first byte of a buffer is the category and is set off by a colon; the rest follows as
    // decimal numbers. A visible record with a zero lead byte therefore begins with "2:0 ".
    auto bytes = [&out](const CRecordBuffer& r) {
        out += "\n" + std::to_string(r[0]) + ":";
        for (size_t i = 1; i < r.size(); ++i)
            out += std::to_string(r[i]) + " ";
    };
    for (int i = 0; i < db.Records().GetRecordCount(); ++i)
        bytes(db.Records().GetRecord(i));
    out += "\nfiltered out:";
    for (int i = 0; i < db.Records().GetFilteredOutCount(); ++i)
        bytes(db.Records().GetFilteredOutRecord(i));
    out += "\ndamaged " + std::to_string(db.File().DamagedRecordCount());
    out += " password " + std::to_string(db.Passwords().HasPassword());
    return out;
}

TEST(Reader, EntryOrderDoesNotChangeWhatIsRead) {
    // Files whose records follow the entry list in order are read from the
    // entry list itself, others from a copy of it. One more entry at the
    // end, of an unknown kind (ignored) and at offset 0, puts a file out of
    // order: what is read must stay the same. `shift` is what that entry
    // adds to every offset.
    using Patch = void (*)(std::vector<uint8_t>&);
    struct Case {
        const char* name;
        // The records come from plain function pointers, so the lambdas cannot capture anything
        // and receive the shift as an argument.
        std::vector<CPdbBytes::CRecord> (*records)(int64_t shift);
        Patch patch;
        bool first = false;  // the records come before the definitions
    };
    const Case cases[] = {
        {"visible, filtered out and flagged records",
         [](int64_t) {
             return std::vector<CPdbBytes::CRecord>{{2, CPdbBytes::Body({"a", "1"})},
                                                    {3, CPdbBytes::Body({"hidden", "2"})},
                                                    {0x42, CPdbBytes::Body({"flagged"})}};
         },
         nullptr},
        {"a record at the app-info block's offset",
         [](int64_t shift) {
             // Five entries and the gap come before the app-info block.
             const int64_t appInfo = pdb::kHeaderSize + 5 * pdb::kEntrySize + 2 + shift;
             return std::vector<CPdbBytes::CRecord>{{2, {}, appInfo}, {2, CPdbBytes::Body({"b"})}};
         },
         nullptr, true},
        {"a record without a body and a cut last record",
         [](int64_t) {
             return std::vector<CPdbBytes::CRecord>{
                 {2, {}}, {2, CPdbBytes::Body({"kept"})}, {2, {0x00, 0x00, 'c', 'u', 't'}}};
         },
         nullptr},
        {"a last record past the end",
         [](int64_t) {
             return std::vector<CPdbBytes::CRecord>{{2, CPdbBytes::Body({"kept"})},
                                                    {2, {}, int64_t{1} << 30}};
         },
         nullptr},
        {"the app-info block inside a record",
         [](int64_t) {
             return std::vector<CPdbBytes::CRecord>{{2, CPdbBytes::Body({"first", "x"})},
                                                    {2, CPdbBytes::Body({"second"})}};
         },
         [](std::vector<uint8_t>& f) {
             // Into the body of entry 3 (the first data record), three bytes in.
             const uint32_t record = pdb::Get32(f.data() + pdb::kHeaderSize + 3 * pdb::kEntrySize);
             // The offset is patched after Build, when the place of the record is known. It skips
             // the record's prefix and three bytes of its body.
             pdb::Put32(f.data() + pdb::kHdrAppInfoOffset, record + pdb::kRecordPrefixSize + 3);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string summaries[2];
        for (int outOfOrder = 0; outOfOrder < 2; ++outOfOrder) {
            auto f = CPdbBytes::Minimal({"A", "B"}, {"T", "T"});
            // The extra entry makes the list 8 bytes longer and pushes all that follows back by as
            // much, so the shift is 0 in the first pass and 8 in the second.
            const auto records = c.records(outOfOrder * int64_t{pdb::kEntrySize});
            f.records.insert(c.first ? f.records.begin() : f.records.end(), records.begin(),
                             records.end());
            if (outOfOrder)
                f.records.push_back({0x07, {}, 0});
            auto bytes = f.Build();
            if (c.patch)
                c.patch(bytes);
            auto db = Reload(bytes);
            ASSERT_TRUE(db);
            summaries[outOfOrder] = Summary(*db);
        }
        EXPECT_EQ(summaries[0], summaries[1]);
        // Two equally empty results would also compare equal, so at least one visible record must
        // have been read.
        EXPECT_NE(summaries[0].find("\n2:0 "), std::string::npos) << summaries[0];
    }
}

TEST(Reader, ARecordOverTheEntryListCannotChangeTheEntries) {
    // Entry 0 is a data record whose span starts inside the entry list, so
    // that its prefix's last byte is the attribute of entry 4, a filtered-out
    // record. Loading writes a record's category into that byte; the entry
    // must still be read as it was.
    auto f = CPdbBytes::Minimal({"A"}, {"T"});
    f.appInfo = false;
    // This is 78 + 4 * 8 + 4 = 114. A prefix of 6 bytes that begins at 109 has its last byte
    // there. If the category 2 were written to it before entry 4 was read, the hidden record would
    // become a visible one.
    const uint32_t attribute4 = pdb::kHeaderSize + 4 * pdb::kEntrySize + 4;
    f.records.insert(f.records.begin(), {2, {}, attribute4 - (pdb::kRecordPrefixSize - 1)});
    f.records.push_back({3, CPdbBytes::Body({"hidden"})});
    auto bytes = f.Build();
    // Entry 0's body: the rest of entry 4 and the gap, "00 01 x 00 FF".
    const uint8_t body[] = {0x00, 0x01, 'x', 0x00, 0xFF};
    // Building leaves no room for this body, so it is laid over the finished bytes: 115 to 117 are
    // the unique id of entry 4, and 118 and 119 are the gap. The next record begins at 120, where
    // this one ends.
    std::copy(std::begin(body), std::end(body), bytes.begin() + attribute4 + 1);
    auto db = Reload(bytes);
    ASSERT_TRUE(db);
    ASSERT_EQ(db->Records().GetFilteredOutCount(), 1);
    EXPECT_EQ(FilteredColumn(*db, 0), (std::vector<std::u16string>{u"hidden"}));
    EXPECT_EQ(db->Records().GetRecordCount(), 1);
}

// An index without a text is given an empty one instead of being treated as damage, so both
// records count and stay well formed. The searches then walk over the repaired entries: Z is in
// neither record, and X finds the small x of record 1.
TEST(Reader, AnIndexByteRightBeforeTheEndMarkerGetsItsText) {
    // Entry 1 "A", then an index byte 0 with no text before the 0xFF.
    auto f = CPdbBytes::Minimal({"A", "B"}, {"T", "T"});
    f.records.push_back({2, {0x00, 0x01, 'A', 0x00, 0x00, 0xFF}});
    f.records.push_back({2, {0x00, 0x00, 'x', 0x00, 0x01, 0xFF}});  // an index, then the end
    auto db = Reload(f.Build());
    ASSERT_TRUE(db);
    ASSERT_EQ(db->Records().GetRecordCount(), 2);
    for (int r = 0; r < 2; ++r)
        EXPECT_TRUE(IsWellFormedRecord(db->Records().GetRecord(r))) << r;
    EXPECT_EQ(Column(*db, 0), (std::vector<std::u16string>{u"", u"x"}));
    EXPECT_EQ(Column(*db, 1), (std::vector<std::u16string>{u"A", u""}));
    EXPECT_EQ(db->Finder().FindFrom(0, -1, u"Z"), -1);
    EXPECT_EQ(db->Finder().FindFrom(0, -1, u"X"), 1);
}

// After the category and a zero lead byte come any number of entries, each an index and a text
// closed by a zero, then 0xFF. The last two cases fail because 0xFF stands inside a text and
// because the lead byte is 1.
TEST(Records, WellFormedMeansEveryTextClosedBeforeTheEnd) {
    struct Case {
        CRecordBuffer bytes;
        bool ok;
    } cases[] = {
        {{2, 0, 0xFF}, true},
        {{2, 0, 1, 'a', 0, 0xFF}, true},
        {{2, 0, 1, 'a', 0, 0, 0xFF}, false},  // index 0 without a text
        {{2, 0, 1, 'a', 0xFF}, false},
        {{2, 0, 1, 0xFF, 0, 0xFF}, false},
        {{2, 1, 0xFF}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsWellFormedRecord(c.bytes), c.ok);
}

// A zero at the end can be an index or the close of a text, so the entries have to be followed
// from the front. After 1, 'a', 0 nothing is missing; after 1, 'a', 0, 0 the last zero is an index
// and needs a closing zero of its own. The caller adds the end marker.
TEST(Records, ClosingACutBodyMakesItWellFormed) {
    struct Case {
        CRecordBuffer cut;  // category, lead and entries, no end marker
        CRecordBuffer closed;
    } cases[] = {
        {{2, 0}, {2, 0, 0xFF}},
        {{2, 0, 0}, {2, 0, 0, 0, 0xFF}},
        {{2, 0, 1, 'a'}, {2, 0, 1, 'a', 0, 0xFF}},
        {{2, 0, 1, 'a', 0}, {2, 0, 1, 'a', 0, 0xFF}},
        {{2, 0, 1, 'a', 0, 0}, {2, 0, 1, 'a', 0, 0, 0, 0xFF}},
        {{2, 0, 0, 0, 1, 0}, {2, 0, 0, 0, 1, 0, 0xFF}},
        {{2, 0, 0, 0}, {2, 0, 0, 0, 0xFF}},
        {{2, 0, 1, 'a', 0, 7}, {2, 0, 1, 'a', 0, 7, 0, 0xFF}},
    };
    for (auto& c : cases) {
        CloseRecordEntries(c.cut);
        c.cut.push_back(0xFF);
        EXPECT_EQ(c.cut, c.closed);
        EXPECT_TRUE(IsWellFormedRecord(c.cut));
    }
}

// The full block has 428 bytes and this one 276, so reading has to stop at the block's end and not
// run into the record behind it.
TEST(Reader, ShortAppInfoBlockIsReadAsFarAsItGoes) {
    auto f = CPdbBytes::Minimal({"A"}, {"T"});
    f.appInfoBytes.assign(276, 0);  // the category part only, as other tools write it
    auto db = Reload(f.Build());
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Columns().GetColumnCount(), 1);
    EXPECT_EQ(db->Filter().GetFilterCount(), 0);  // settings version 0: slots ignored
    EXPECT_FALSE(db->Passwords().HasPassword());
}

// The text of field 0 contains the bytes 13 and 10, which are also the index bytes of two later
// fields. A search for the bare byte would stop inside that text, so the lookup must step from
// entry to entry: field 10 gives "ten", and field 13, which has no entry, gives false and empties
// v.
TEST(Records, LookupWalksEntries) {
    std::vector<std::string> texts(12, "v");
    texts[0] = "two\r\nlines";
    texts[10] = "ten";
    auto f = CPdbBytes::Minimal(
        {"F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13"},
        std::vector<std::string>(14, "T"));
    f.records.push_back({2, CPdbBytes::Body(texts)});
    auto db = Reload(f.Build());
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Cursor().MoveFirst());
    std::u16string v;
    EXPECT_TRUE(db->Values().GetFieldValue(10, v, false));
    EXPECT_EQ(v, u"ten");
    EXPECT_TRUE(db->Values().GetFieldValue(0, v, false));
    EXPECT_EQ(v, u"two\r\nlines");
    EXPECT_FALSE(db->Values().GetFieldValue(13, v, false));
    EXPECT_EQ(v, u"");
}

// The header is 78 bytes long, so 77 are one too few. The version is stored high byte first, and
// setting its second byte makes it 1.
TEST(Reader, QuickCheckNeedsVersionZeroAndALabelsEntry) {
    auto f = CPdbBytes::Minimal({"A"}, {"T"});
    auto bytes = f.Build();
    EXPECT_TRUE(CPdbReader::QuickCheck(bytes.data(), bytes.size()));
    EXPECT_FALSE(CPdbReader::QuickCheck(bytes.data(), 77));
    bytes[pdb::kHdrVersion + 1] = 1;
    EXPECT_FALSE(CPdbReader::QuickCheck(bytes.data(), bytes.size()));
}

}  // namespace
