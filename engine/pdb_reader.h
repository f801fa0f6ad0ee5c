#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pdb_format.h"
#include "record_buffer.h"
#include "status.h"

namespace tabellan {

// Parses the container of a database file held in memory: header, app-info
// block, the four definition records and the data records. It never reads
// outside the given bytes and refuses nothing it can read soundly: records
// that cannot be read (an offset past the end, a span shorter than the record
// prefix, a second record at the same offset) are skipped, an app-info block
// cut short is read as far as it goes and the rest is zero.
//
// The views it yields point into the bytes given to Read(): they stay valid
// as long as those bytes do. The data records are walked after Read
// (ForEachDataRecord), so that a loader builds its records in the same pass
// that finds their bodies.
class CPdbReader {
public:
    struct CFieldDescription {
        std::string_view name;  // ANSI
        std::string_view type;  // type string
        int32_t width = 0;
    };
    struct CDataRecord {
        uint8_t category = 0;    // 2 visible, 3 filtered out
        std::string_view body;   // lead byte … end marker; see `terminated`
        bool terminated = true;  // false: the span ended before a 0xFF
    };

    CPdbReader() = default;
    virtual ~CPdbReader() = default;

    // The quick check on the start of a file (at least the header and the
    // entry list, as far as the file has them): version 0 and an entry of a
    // field labels record.
    static bool QuickCheck(const uint8_t* data, size_t size);
    // Bytes QuickCheck needs at most.
    static constexpr size_t kQuickCheckBytes = pdb::kHeaderSize + pdb::kEntrySize * 32767;

    // Parses the file. Refuses it (kInvalidDatabase, the message naming
    // the reason: "No Field Labels Record.") when it is no database file.
    CStatus Read(const uint8_t* data, size_t size);

    const std::array<uint8_t, pdb::kHeaderSize>& Header() const { return m_header; }
    bool HasAppInfo() const { return m_hasAppInfo; }
    const std::array<uint8_t, pdb::kAppInfoSize>& AppInfo() const { return m_appInfo; }
    const std::vector<CFieldDescription>& Fields() const { return m_fields; }
    bool HasPreferences() const { return m_hasPreferences; }
    std::string_view InfoText() const { return m_infoText; }
    int32_t InfoLockHash() const { return m_infoLockHash; }
    // The data records Read found readable, which ForEachDataRecord visits.
    size_t DataRecordCount() const { return m_dataRecordCount; }
    // Calls visit(const CDataRecord&) for each readable data record, in the
    // order of the entry list. REQUIRES: Read succeeded; the bytes given to
    // it are unchanged, apart from the spans of the records visited so far
    // (a loader may write into those, its record's prefix included).
    template <typename Visit>
    void ForEachDataRecord(Visit&& visit) const {
        CDataRecord record;
        if (m_inOrder) {
            // The visitor may write anywhere: what the loop needs is read once.
            const CSpans spans = Spans();
            const uint8_t* const data = m_data;
            for (size_t i = 0; i < spans.count; ++i) {
                const uint8_t* e = spans.entries + i * pdb::kEntrySize;
                const uint8_t category = pdb::CategoryOf(e[4]);
                if (category != pdb::kCatDataVisible && category != pdb::kCatDataFilteredOut)
                    continue;
                const uint32_t offset = pdb::Get32(e);
                const size_t end = spans.DataEnd(i, offset);
                if (end == 0)
                    continue;
                SpanBody(data, offset + pdb::kRecordPrefixSize, end, record.body,
                         record.terminated);
                record.category = category;
                visit(static_cast<const CDataRecord&>(record));
            }
            return;
        }
        for (const CEntry& e : m_entries) {
            if (e.dataEnd == 0)
                continue;
            SpanBody(m_data, e.offset + pdb::kRecordPrefixSize, e.dataEnd, record.body,
                     record.terminated);
            record.category = pdb::CategoryOf(e.attribute);
            visit(static_cast<const CDataRecord&>(record));
        }
    }
    // Entries skipped because they could not be read soundly.
    int SkippedRecords() const { return m_skipped; }

private:
    // A copy of an entry, kept only for files whose records are not in the
    // usual order (see m_inOrder).
    struct CEntry {
        uint32_t offset;
        uint8_t attribute;
        // For a data record that can be read, the end of its span (the next
        // offset or the end of the file); 0 for every other entry.
        size_t dataEnd;
    };
    const uint8_t* EntryAt(size_t i) const {
        return m_data + pdb::kHeaderSize + i * pdb::kEntrySize;
    }
    uint32_t OffsetOf(size_t i) const {
        return m_inOrder ? pdb::Get32(EntryAt(i)) : m_entries[i].offset;
    }
    // The spans of a file in order (m_inOrder), found from its entry list;
    // a copy of what that takes, for loops that keep it in registers.
    struct CSpans {
        const uint8_t* entries;
        size_t count;
        size_t size;
        uint32_t appInfoOffset;

        uint32_t Offset(size_t i) const { return pdb::Get32(entries + i * pdb::kEntrySize); }
        // The end of the span that starts at `offset`, given the first entry
        // whose offset lies past it: that entry's offset or the app-info
        // block's, whichever comes first, or the end of the file.
        size_t End(size_t following, uint32_t offset) const {
            size_t next = following < count ? Offset(following) : size;
            if (appInfoOffset > offset && appInfoOffset < next)
                next = appInfoOffset;
            return next < size ? next : size;
        }
        // The span end of data entry i when it can be read (it holds the
        // prefix and at least one byte and is not the app-info block), else 0.
        size_t DataEnd(size_t i, uint32_t offset) const {
            const size_t begin = size_t{offset} + pdb::kRecordPrefixSize;
            if (begin >= size || offset == appInfoOffset)
                return 0;
            const size_t end = End(i + 1, offset);
            return end > begin ? end : 0;
        }
    };
    CSpans Spans() const { return {EntryAt(0), m_entryCount, m_size, m_appInfoOffset}; }
    struct CRoles;
    // The roles of the entries when the records are in order (m_inOrder),
    // or false as soon as they are not.
    bool FindRolesInOrder(CRoles& roles) const;
    // The same for any order: copies the entries and gives each data record
    // its span end.
    void FindRolesOutOfOrder(CRoles& roles);
    // The body of entry i, or false when it cannot be read.
    bool Body(size_t i, std::string_view& body, bool& terminated) const;
    // The body in the span [begin, end) (REQUIRES: begin < end): up to and
    // with its first 0xFF, or the whole span when it has none (not
    // terminated).
    static void SpanBody(const uint8_t* data, size_t begin, size_t end, std::string_view& body,
                         bool& terminated) {
        const size_t len = MeasureRecord(data + begin, end - begin);
        terminated = len < end - begin;
        body = std::string_view(reinterpret_cast<const char*>(data) + begin,
                                terminated ? len + 1 : len);
    }
    // The end of the span that starts at `offset`: the next record or
    // app-info offset, or the end of the file.
    size_t SpanEnd(uint32_t offset) const;
    // The same for offsets looked up in increasing order: `cursor` carries
    // the place in the sorted offsets from one call to the next.
    size_t SpanEnd(uint32_t offset, size_t& cursor) const;

    const uint8_t* m_data = nullptr;
    size_t m_size = 0;
    std::array<uint8_t, pdb::kHeaderSize> m_header{};
    bool m_hasAppInfo = false;
    std::array<uint8_t, pdb::kAppInfoSize> m_appInfo{};
    size_t m_entryCount = 0;  // entries the file holds
    uint32_t m_appInfoOffset = 0;
    // True for the usual layout: record offsets strictly increasing, all
    // after the entry list. Spans are then found from the next entry in the
    // file's own bytes, which a loader writing into record prefixes cannot
    // reach. Otherwise the entries are copied and their offsets sorted.
    bool m_inOrder = true;
    std::vector<CEntry> m_entries;
    std::vector<uint32_t> m_sortedOffsets;  // distinct record and app-info offsets
    std::vector<CFieldDescription> m_fields;
    bool m_hasPreferences = false;
    std::string_view m_infoText;
    int32_t m_infoLockHash = 0;
    size_t m_dataRecordCount = 0;
    int m_skipped = 0;
};

}  // namespace tabellan
