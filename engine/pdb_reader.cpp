/*
 * Turns the bytes of a container file into a header, an app-info block, field descriptions and a
 * count of readable data records. Read settles the layout first: one pass over the entry list is
 * enough while the record offsets rise, otherwise the entries are copied and their offsets sorted.
 * Later span lookups follow that choice through m_inOrder, so it is set before the app-info block
 * and the definition records are read. Names, types and bodies are views into the caller's bytes.
 */
#include "pdb_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "number_text.h"
#include "record_buffer.h"

namespace tabellan {

using namespace pdb;

namespace {

// The 16-bit count is taken as signed, so 0x8000 and above turn negative and read as no entries.
int RecordCountOf(const uint8_t* header) {
    const auto n = static_cast<int16_t>(Get16(header + kHdrRecordCount));
    return n > 0 ? n : 0;
}

std::string Format(const char* fmt, long long a, long long b = 0) {
    char buf[160];
    std::snprintf(buf, sizeof(buf), fmt, a, b);
    return buf;
}

CStatus Refused(std::string reason) {
    return {CStatus::ECode::kInvalidDatabase, std::move(reason)};
}

}  // namespace

bool CPdbReader::QuickCheck(const uint8_t* data, size_t size) {
    if (size < kHeaderSize || Get16(data + kHdrVersion) != 0)
        return false;
    const int n = RecordCountOf(data);
    for (int i = 0; i < n; ++i) {
        const size_t at = kHeaderSize + static_cast<size_t>(i) * kEntrySize;
        if (at + kEntrySize > size)
            return false;
        const uint8_t attribute = data[at + 4];
        if (attribute == kCatFieldLabels || attribute == (kCatFieldLabels | kCatFlag))
            return true;
    }
    return false;
}

size_t CPdbReader::SpanEnd(uint32_t offset) const {
    if (m_inOrder) {
        // Bisection for the first entry past `offset`.
        const CSpans spans = Spans();
        // Ends with lo at the first larger offset, or at count when there is none. For offsets
        // 100, 200, 300 and a span at 200, lo goes from 0 to 2 and the span ends at 300.
        size_t lo = 0, hi = spans.count;
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (spans.Offset(mid) <= offset)
                lo = mid + 1;
            else
                hi = mid;
        }
        return spans.End(lo, offset);
    }
    const auto next = std::upper_bound(m_sortedOffsets.begin(), m_sortedOffsets.end(), offset);
    if (next == m_sortedOffsets.end())
        return m_size;
    return std::min<size_t>(*next, m_size);
}

// On return the cursor is the number of sorted offsets at or below `offset`. Any starting value
// gives the right result; a good one only saves steps, since entries are looked up in list order
// and may jump back.
inline size_t CPdbReader::SpanEnd(uint32_t offset, size_t& cursor) const {
    // Offsets before the cursor are at most the previous offset; going back
    // needs a search, going forward a few steps.
    if (cursor > m_sortedOffsets.size() || (cursor > 0 && m_sortedOffsets[cursor - 1] > offset))
        cursor = static_cast<size_t>(
            std::upper_bound(m_sortedOffsets.begin(), m_sortedOffsets.end(), offset) -
            m_sortedOffsets.begin());
    while (cursor < m_sortedOffsets.size() && m_sortedOffsets[cursor] <= offset)
        ++cursor;
    if (cursor == m_sortedOffsets.size())
        return m_size;
    return std::min<size_t>(m_sortedOffsets[cursor], m_size);
}

bool CPdbReader::Body(size_t i, std::string_view& body, bool& terminated) const {
    const uint32_t offset = OffsetOf(i);
    // At least one byte must follow the six-byte prefix: a record at 100 in a 106-byte file has
    // none and is refused.
    if (static_cast<size_t>(offset) + kRecordPrefixSize >= m_size)
        return false;
    const size_t begin = offset + kRecordPrefixSize;
    const size_t end = SpanEnd(offset);
    if (end <= begin)
        return false;
    SpanBody(m_data, begin, end, body, terminated);
    return true;
}

// Where the definition records are (the last entry of each kind wins), how
// many data records can be read and how many entries are skipped.
struct CPdbReader::CRoles {
    // -1 means no such entry was found. Read refuses a file without labels, types or lengths, but
    // accepts one without preferences.
    long labels = -1, types = -1, lengths = -1, prefs = -1;
    size_t data = 0;
    int skipped = 0;

    // Takes entry i of category `cat` when it is a definition record.
    bool Assign(uint8_t cat, size_t i) {
        long* role = cat == kCatFieldLabels    ? &labels
                     : cat == kCatFieldTypes   ? &types
                     : cat == kCatFieldLengths ? &lengths
                     : cat == kCatPreferences  ? &prefs
                                               : nullptr;
        if (role)
            *role = static_cast<long>(i);
        // False for the two data categories, whose spans FindRolesOutOfOrder then measures itself.
        return role != nullptr;
    }
};

// On false, roles assigned so far stay in `roles`, so the caller must reset it before the second
// walk.
bool CPdbReader::FindRolesInOrder(CRoles& roles) const {
    const CSpans spans = Spans();
    const size_t count = spans.count;
    size_t data = 0;
    int skipped = 0;
    // The first record lies after the entry list, each next one after the last.
    uint32_t previous = static_cast<uint32_t>(kHeaderSize + count * kEntrySize - 1);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* e = spans.entries + i * kEntrySize;
        const uint32_t offset = Get32(e);
        // With 3 entries, previous starts at 78 + 24 - 1 = 101, so the first record may lie at 102
        // or later. Equal offsets fail too, which sends files with duplicates to the other walk.
        if (offset <= previous)
            return false;
        // Unrecognised entries take part in the order test as well, because their offsets still
        // end the span before them.
        previous = offset;
        const uint8_t cat = CategoryOf(e[4]);
        if (cat == 0)
            continue;                         // unrecognised: ignored, and lost at the next save
        if (offset == spans.appInfoOffset) {  // never 0: records follow the entry list
            ++skipped;
        } else if (cat == kCatDataVisible || cat == kCatDataFilteredOut) {
            if (spans.DataEnd(i, offset))
                ++data;
            else
                ++skipped;
        } else {
            roles.Assign(cat, i);
        }
    }
    roles.data = data;
    roles.skipped = skipped;
    return true;
}

void CPdbReader::FindRolesOutOfOrder(CRoles& roles) {
    const size_t count = m_entryCount;
    m_entries.resize(count);
    m_sortedOffsets.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* e = EntryAt(i);
        // The end of 0 marks the entry as not to be visited; only readable data records get
        // another value below.
        m_entries[i] = {Get32(e), e[4], 0};
        m_sortedOffsets[i] = m_entries[i].offset;
    }
    // The app-info block can end a record's span too; an offset of 0 stands for no block.
    if (m_appInfoOffset)
        m_sortedOffsets.push_back(m_appInfoOffset);
    std::sort(m_sortedOffsets.begin(), m_sortedOffsets.end());
    m_sortedOffsets.erase(std::unique(m_sortedOffsets.begin(), m_sortedOffsets.end()),
                          m_sortedOffsets.end());
    // A record offset claimed by an earlier entry is not read a second time.
    std::vector<bool> duplicate(count, false);
    std::vector<std::pair<uint32_t, size_t>> byOffset;
    byOffset.reserve(count);
    for (size_t i = 0; i < count; ++i)
        byOffset.emplace_back(m_entries[i].offset, i);
    // Equal offsets must stay in list order so that the first claimant is the one kept: if entries
    // 0 and 2 both lie at 500, only entry 2 is flagged. An unrecognised entry counts as a
    // claimant.
    std::stable_sort(byOffset.begin(), byOffset.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = 1; k < byOffset.size(); ++k) {
        if (byOffset[k].first == byOffset[k - 1].first)
            duplicate[byOffset[k].second] = true;
    }

    size_t cursor = 0;
    for (size_t i = 0; i < count; ++i) {
        CEntry& entry = m_entries[i];
        const uint8_t cat = CategoryOf(entry.attribute);
        if (cat == 0)
            continue;
        if (duplicate[i] || (m_appInfoOffset && entry.offset == m_appInfoOffset)) {
            ++roles.skipped;
            continue;
        }
        // Definition records keep a dataEnd of 0; Body finds their spans later from the sorted
        // offsets.
        if (roles.Assign(cat, i))
            continue;
        // The span must hold the prefix and at least one byte.
        const size_t begin = size_t{entry.offset} + kRecordPrefixSize;
        const size_t end = begin < m_size ? SpanEnd(entry.offset, cursor) : 0;
        if (end > begin) {
            entry.dataEnd = end;
            ++roles.data;
        } else {
            ++roles.skipped;
        }
    }
}

// Starts from a fresh reader, so nothing of an earlier file remains. A refusal can leave the
// members partly filled; use them only after an Ok status.
CStatus CPdbReader::Read(const uint8_t* data, size_t size) {
    *this = CPdbReader();
    m_data = data;
    m_size = size;
    if (size < kHeaderSize) {
        return Refused(Format("File of %lld bytes is too short for the %lld-byte header.",
                              static_cast<long long>(size), kHeaderSize));
    }
    std::memcpy(m_header.data(), data, kHeaderSize);
    const uint16_t version = Get16(data + kHdrVersion);
    if (version != 0) {
        return Refused(
            Format("Unsupported header version %lld at offset 34 (only 0 is read).", version));
    }

    // Entry list, as far as the file holds it.
    const int declared = RecordCountOf(data);
    // A file cut off within its entry list is still read: 100 declared entries in 478 bytes leave
    // (478 - 78) / 8 = 50, and the other 50 count as skipped.
    const size_t fit = (size - kHeaderSize) / kEntrySize;
    const size_t count = std::min<size_t>(declared, fit);
    // Both role walks and SpanEnd take the count and the app-info offset from the members, so
    // these are set first.
    m_entryCount = count;
    m_skipped += static_cast<int>(declared - count);
    const uint32_t appInfoOffset = Get32(data + kHdrAppInfoOffset);
    m_appInfoOffset = appInfoOffset;

    // Roles, in one pass for the usual layout; a file whose records are not
    // in order gets its entries copied and walked again.
    CRoles roles;
    m_inOrder = FindRolesInOrder(roles);
    if (!m_inOrder) {
        roles = CRoles();
        FindRolesOutOfOrder(roles);
    }
    m_skipped += roles.skipped;
    m_dataRecordCount = roles.data;

    // App-info block: 428 bytes, or as many as lie before the next record and
    // the end of the file; the rest stays zero.
    if (appInfoOffset && appInfoOffset < size) {
        m_hasAppInfo = true;
        // The subtraction cannot wrap, since SpanEnd gives a later offset or the file size, both
        // past appInfoOffset. A block at 480 with the next record at 700 yields 220 bytes.
        const size_t avail = std::min<size_t>(kAppInfoSize, SpanEnd(appInfoOffset) - appInfoOffset);
        std::memcpy(m_appInfo.data(), data + appInfoOffset, avail);
        // Settings version 0, which a block cut off before that field also shows, clears the hash,
        // and a zero hash counts as no password. Only the copy in m_appInfo changes.
        if (Get16(m_appInfo.data() + kAiSettingsVersion) == 0)
            Put32(m_appInfo.data() + kAiPasswordHash, 0);
    }

    // Definitions.
    std::string_view labelsBody, typesBody, lengthsBody, prefsBody;
    // Receives Body's flag but is not consulted: definition bodies without an end marker are
    // accepted too.
    bool terminated = true;
    if (roles.labels < 0 || !Body(static_cast<size_t>(roles.labels), labelsBody, terminated)) {
        return Refused("No Field Labels Record.");
    }
    if (roles.types < 0 || !Body(static_cast<size_t>(roles.types), typesBody, terminated)) {
        return Refused("No Data Type Record.");
    }
    if (roles.lengths < 0 || !Body(static_cast<size_t>(roles.lengths), lengthsBody, terminated)) {
        return Refused("No Field Length Record.");
    }
    // The same index joins a column's name, type and width across the three records. The first
    // missing or empty name ends the list, so columns after a gap are dropped; a missing width
    // stays 0.
    for (int i = 0; i < kRecordEnd; ++i) {
        std::string_view name;
        if (!FindBodyEntry(labelsBody, i, name) || name.empty())
            break;
        CFieldDescription field;
        field.name = name;
        FindBodyEntry(typesBody, i, field.type);
        std::string_view width;
        if (FindBodyEntry(lengthsBody, i, width))
            field.width = ParseLeadingInt32(width);
        m_fields.push_back(field);
    }
    // Entry 0 is the info text, entry 1 its lock hash as decimal text. Without entry 1 the hash
    // stays 0, meaning unlocked.
    if (roles.prefs >= 0 && Body(static_cast<size_t>(roles.prefs), prefsBody, terminated)) {
        m_hasPreferences = true;
        FindBodyEntry(prefsBody, 0, m_infoText);
        std::string_view hash;
        if (FindBodyEntry(prefsBody, 1, hash))
            m_infoLockHash = ParseLeadingInt32(hash);
    }
    return CStatus::Ok();
}

}  // namespace tabellan
