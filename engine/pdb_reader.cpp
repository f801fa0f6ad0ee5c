/*
 * Turns the raw bytes of a container file into field descriptions, preferences and spans of data
 * records, without copying record bodies. Read first lists the entries and builds a sorted table
 * of offsets, because a record stores no length and ends where the next offset begins. It then
 * goes through the entries by category, storing an end for each readable data record, and last
 * decodes the definitions through Body. ForEachDataRecord later relies on those stored ends and on
 * the caller's bytes.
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

// The count is taken as signed 16 bits, so a stored 0x8000 or more is negative and yields no
// records.
int RecordCountOf(const uint8_t* header) {
    const auto n = static_cast<int16_t>(Get16(header + kHdrRecordCount));
    return n > 0 ? n : 0;
}

std::string Format(const char* fmt, long long a, long long b = 0) {
    char buf[160];
    std::snprintf(buf, sizeof(buf), fmt, a, b);
    return buf;
}

}  // namespace

// Walks the entry list only up to the first labels entry, attribute 0x01 or 0x41; a list cut off
// before that fails the check.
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

// The search is for a strictly greater offset, so entries sharing an offset get the same end; a
// next offset past the file is cut to the file size.
size_t CPdbReader::SpanEnd(uint32_t offset) const {
    const auto next = std::upper_bound(m_sortedOffsets.begin(), m_sortedOffsets.end(), offset);
    if (next == m_sortedOffsets.end())
        return m_size;
    return std::min<size_t>(*next, m_size);
}

// With offsets in order the cursor passes over the table once in total, which spares a binary
// search per record.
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
    const uint32_t offset = m_entries[i].offset;
    // At least one byte must follow the prefix: in a file of 100 bytes offset 93 passes, as 99 is
    // below 100, and 94 fails.
    if (static_cast<size_t>(offset) + kRecordPrefixSize >= m_size)
        return false;
    const size_t begin = offset + kRecordPrefixSize;
    const size_t end = SpanEnd(offset);
    // Another record may start inside this one's prefix, which leaves no body.
    if (end <= begin)
        return false;
    SpanBody(begin, end, body, terminated);
    return true;
}

bool CPdbReader::Read(const uint8_t* data, size_t size) {
    *this = CPdbReader();
    // Results of an earlier Read are dropped first, so a refused file leaves no old fields or
    // counts.
    m_data = data;
    m_size = size;
    if (size < kHeaderSize) {
        m_lastError = Format("File of %lld bytes is too short for the %lld-byte header.",
                             static_cast<long long>(size), kHeaderSize);
        return false;
    }
    std::memcpy(m_header.data(), data, kHeaderSize);
    const uint16_t version = Get16(data + kHdrVersion);
    if (version != 0) {
        m_lastError =
            Format("Unsupported header version %lld at offset 34 (only 0 is read).", version);
        return false;
    }

    // Entry list, as far as the file holds it.
    const int declared = RecordCountOf(data);
    // Cannot wrap, as the size was checked above. With 10 entries declared in 100 bytes, (100 -
    // 78) / 8 gives 2 entries read and 8 counted as skipped.
    const size_t fit = (size - kHeaderSize) / kEntrySize;
    const size_t count = std::min<size_t>(declared, fit);
    m_entries.resize(count);
    m_sortedOffsets.resize(count);
    bool increasing = true;
    uint32_t previous = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* e = data + kHeaderSize + i * kEntrySize;
        const uint32_t offset = Get32(e);
        // Strictly increasing offsets are also distinct, so this one flag spares both the sort and
        // the search for duplicates.
        increasing &= i == 0 || offset > previous;
        previous = offset;
        m_entries[i] = {offset, e[4], 0};
        m_sortedOffsets[i] = offset;
    }
    m_skipped += static_cast<int>(declared - count);

    const uint32_t appInfoOffset = Get32(data + kHdrAppInfoOffset);
    if (!increasing) {
        if (appInfoOffset)
            m_sortedOffsets.push_back(appInfoOffset);
        std::sort(m_sortedOffsets.begin(), m_sortedOffsets.end());
        m_sortedOffsets.erase(std::unique(m_sortedOffsets.begin(), m_sortedOffsets.end()),
                              m_sortedOffsets.end());
    } else if (appInfoOffset) {
        // Distinct and in order already: the app-info offset joins them
        // unless a record has it too.
        const auto at =
            std::lower_bound(m_sortedOffsets.begin(), m_sortedOffsets.end(), appInfoOffset);
        if (at == m_sortedOffsets.end() || *at != appInfoOffset)
            m_sortedOffsets.insert(at, appInfoOffset);
    }

    // Roles. A record offset claimed by an earlier entry (or by the app-info
    // block) is not read a second time.
    long labels = -1, types = -1, lengths = -1, prefs = -1;
    std::vector<bool> duplicate;
    if (!increasing) {
        duplicate.assign(m_entries.size(), false);
        std::vector<std::pair<uint32_t, size_t>> byOffset;
        byOffset.reserve(m_entries.size());
        for (size_t i = 0; i < m_entries.size(); ++i)
            byOffset.emplace_back(m_entries[i].offset, i);
        // Stable, so among equal offsets the entry first in the list keeps the offset, even when
        // its own category is unrecognised.
        std::stable_sort(byOffset.begin(), byOffset.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t k = 1; k < byOffset.size(); ++k) {
            if (byOffset[k].first == byOffset[k - 1].first)
                duplicate[byOffset[k].second] = true;
        }
    }
    // Data records get their span here (those that have none are skipped);
    // ForEachDataRecord reads them.
    size_t cursor = 0;
    size_t dataRecords = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        CEntry& entry = m_entries[i];
        const uint8_t cat = CategoryOf(entry.attribute);
        if (cat == 0)
            continue;  // unrecognised: ignored, and lost at the next save
        if ((!duplicate.empty() && duplicate[i]) ||
            (appInfoOffset && entry.offset == appInfoOffset)) {
            ++m_skipped;
            continue;
        }
        switch (cat) {
            // If a definition category occurs twice at different offsets, the later entry wins and
            // the earlier is not counted as skipped.
            case kCatFieldLabels:
                labels = static_cast<long>(i);
                break;
            case kCatFieldTypes:
                types = static_cast<long>(i);
                break;
            case kCatFieldLengths:
                lengths = static_cast<long>(i);
                break;
            case kCatPreferences:
                prefs = static_cast<long>(i);
                break;
            default: {
                // The span must hold the prefix and at least one byte.
                const size_t begin = static_cast<size_t>(entry.offset) + kRecordPrefixSize;
                // An end of 0 fails the test below, so an offset too near the end of the file
                // needs no lookup.
                const size_t end = begin < size ? SpanEnd(entry.offset, cursor) : 0;
                if (end > begin) {
                    entry.dataEnd = end;
                    ++dataRecords;
                } else {
                    ++m_skipped;
                }
                break;
            }
        }
    }

    m_dataRecordCount = dataRecords;

    // App-info block: 428 bytes, or as many as lie before the next record and
    // the end of the file; the rest stays zero.
    if (appInfoOffset && appInfoOffset < size) {
        m_hasAppInfo = true;
        // SpanEnd returns more than appInfoOffset, which lies inside the file, so the subtraction
        // cannot wrap.
        const size_t avail = std::min<size_t>(kAppInfoSize, SpanEnd(appInfoOffset) - appInfoOffset);
        std::memcpy(m_appInfo.data(), data + appInfoOffset, avail);
        // With settings version 0, which a block cut before that field also shows, the hash bytes
        // do not count and are cleared in the copy.
        if (Get16(m_appInfo.data() + kAiSettingsVersion) == 0)
            Put32(m_appInfo.data() + kAiPasswordHash, 0);
    }

    // Definitions.
    std::string_view labelsBody, typesBody, lengthsBody, prefsBody;
    bool terminated = true;
    if (labels < 0 || !Body(static_cast<size_t>(labels), labelsBody, terminated)) {
        m_lastError = "No Field Labels Record.";
        return false;
    }
    if (types < 0 || !Body(static_cast<size_t>(types), typesBody, terminated)) {
        m_lastError = "No Data Type Record.";
        return false;
    }
    if (lengths < 0 || !Body(static_cast<size_t>(lengths), lengthsBody, terminated)) {
        m_lastError = "No Field Length Record.";
        return false;
    }
    // Fields end at the first missing or empty name: names at 0, 1 and 3 give two fields. A
    // missing type stays empty and a missing width 0.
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
    // Preferences are optional: without them the info text stays empty and the lock hash 0. Entry
    // 1 holds the hash as decimal text.
    if (prefs >= 0 && Body(static_cast<size_t>(prefs), prefsBody, terminated)) {
        m_hasPreferences = true;
        FindBodyEntry(prefsBody, 0, m_infoText);
        std::string_view hash;
        if (FindBodyEntry(prefsBody, 1, hash))
            m_infoLockHash = ParseLeadingInt32(hash);
    }
    return true;
}

}  // namespace tabellan
