#include "record_sorter.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <string_view>

#include "calendar.h"
#include "number_text.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "value_text.h"

namespace tabellan {

namespace {

// A sort item: an order-preserving number and the record (or group) it
// stands for.
struct CKeyed {
    uint64_t key;
    int32_t id;
};

// Sorts by key, stably: least significant byte first, skipping the bytes
// that are the same in every item.
void RadixSort(std::vector<CKeyed>& items) {
    if (items.size() < 2)
        return;
    size_t count[8][256] = {};
    for (const CKeyed& it : items) {
        for (int d = 0; d < 8; ++d)
            ++count[d][(it.key >> (8 * d)) & 0xFF];
    }
    std::vector<CKeyed> out(items.size());
    for (int d = 0; d < 8; ++d) {
        if (count[d][(items[0].key >> (8 * d)) & 0xFF] == items.size())
            continue;  // this byte does not tell the items apart
        size_t at[256];
        size_t sum = 0;
        for (int b = 0; b < 256; ++b) {
            at[b] = sum;
            sum += count[d][b];
        }
        for (const CKeyed& it : items)
            out[at[(it.key >> (8 * d)) & 0xFF]++] = it;
        items.swap(out);
    }
}

// Dense ranks from order-preserving keys: equal keys share a rank.
std::vector<int32_t> KeyRanks(std::vector<CKeyed>& items) {
    RadixSort(items);
    std::vector<int32_t> rank(items.size(), 0);
    int32_t current = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0 && items[i - 1].key != items[i].key)
            ++current;
        rank[static_cast<size_t>(items[i].id)] = current;
    }
    return rank;
}

// Order-preserving keys of signed integers and of doubles (-0 and 0 equal,
// as `<` sees them; no NaN).
uint64_t IntKey(int64_t v) {
    return static_cast<uint64_t>(v) ^ (uint64_t{1} << 63);
}

uint64_t DoubleKey(double v) {
    if (v == 0)
        v = 0;  // -0 compares equal to 0
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof(bits));
    return (bits & (uint64_t{1} << 63)) ? ~bits : bits | (uint64_t{1} << 63);
}

// Groups of equal entries: most key columns repeat their values, so each
// distinct stored text is converted once. Group 0 stands for records without
// the entry.
class CEntryGroups {
public:
    explicit CEntryGroups(size_t records) : m_group(records, 0), m_texts(1) {
        m_ids.assign(64, -1);
        m_hashes.resize(64);
    }

    void Add(size_t record, std::string_view text) {
        if (2 * (m_texts.size() + 1) > m_ids.size())
            Grow();
        const uint64_t h = Hash(text);
        const size_t mask = m_ids.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            if (m_ids[i] < 0) {
                m_ids[i] = static_cast<int32_t>(m_texts.size());
                m_hashes[i] = h;
                m_texts.push_back(text);
                m_group[record] = m_ids[i];
                return;
            }
            if (m_hashes[i] == h && Same(m_texts[static_cast<size_t>(m_ids[i])], text)) {
                m_group[record] = m_ids[i];
                return;
            }
        }
    }

    size_t Count() const { return m_texts.size(); }
    // REQUIRES: g > 0.
    std::string_view Text(size_t g) const { return m_texts[g]; }
    // Each record's rank from its group's.
    std::vector<int32_t> RecordRanks(const std::vector<int32_t>& groupRank) const {
        std::vector<int32_t> rank(m_group.size());
        for (size_t r = 0; r < m_group.size(); ++r)
            rank[r] = groupRank[static_cast<size_t>(m_group[r])];
        return rank;
    }

private:
    static uint64_t Hash(std::string_view text) {
        uint64_t h = 0x9E3779B97F4A7C15ull ^ text.size();
        size_t i = 0;
        for (; i + 8 <= text.size(); i += 8) {
            uint64_t w;
            std::memcpy(&w, text.data() + i, 8);
            h = (h ^ w) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        uint64_t w = 0;
        for (; i < text.size(); ++i)
            w = (w << 8) | static_cast<unsigned char>(text[i]);
        h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
        return h ^ (h >> 29);
    }

    // Equality without a library call: the texts are mostly short.
    static bool Same(std::string_view a, std::string_view b) {
        if (a.size() != b.size())
            return false;
        size_t i = 0;
        for (; i + 8 <= a.size(); i += 8) {
            uint64_t x, y;
            std::memcpy(&x, a.data() + i, 8);
            std::memcpy(&y, b.data() + i, 8);
            if (x != y)
                return false;
        }
        for (; i < a.size(); ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

    void Grow() {
        const size_t size = m_ids.size() * 2;
        std::vector<int32_t> ids(size, -1);
        std::vector<uint64_t> hashes(size);
        for (size_t i = 0; i < m_ids.size(); ++i) {
            if (m_ids[i] < 0)
                continue;
            size_t j = m_hashes[i] & (size - 1);
            while (ids[j] >= 0)
                j = (j + 1) & (size - 1);
            ids[j] = m_ids[i];
            hashes[j] = m_hashes[i];
        }
        m_ids.swap(ids);
        m_hashes.swap(hashes);
    }

    std::vector<int32_t> m_group;           // each record's group
    std::vector<std::string_view> m_texts;  // each group's stored text
    std::vector<int32_t> m_ids;             // the hash table: group or -1
    std::vector<uint64_t> m_hashes;
};

// Text keys in UTF-16 code unit order. Each display text is rewritten as a
// string of order-preserving weights (one byte a unit when the texts use at
// most 255 distinct units, else two), so that byte comparison gives the code
// unit order. Its first eight bytes, packed into a number, are sorted by
// radix; texts that share them are compared by the rest.
class CTextRanker {
public:
    // The display text of item i is the decoding of these bytes.
    void AddBytes(std::string_view bytes) { m_texts.push_back({bytes, SIZE_MAX}); }
    // The display text of the next item, made.
    void AddText(const std::u16string& text) {
        m_own.push_back(text);
        m_texts.push_back({{}, m_own.size() - 1});
    }

    // Dense ranks of the items: equal display texts share a rank.
    std::vector<int32_t> Ranks(const CCodePage& cp) const {
        // The units in use, and their weights in code unit order.
        std::vector<uint8_t> used(65536, 0);
        for (const CText& t : m_texts) {
            if (t.own == SIZE_MAX) {
                for (unsigned char b : t.bytes)
                    used[cp.DecodeByte(b)] = 1;
            } else {
                for (char16_t c : m_own[t.own])
                    used[c] = 1;
            }
        }
        std::vector<uint16_t> weight(65536, 0);
        uint32_t distinct = 0;
        for (uint32_t c = 0; c < 65536; ++c) {
            if (used[c])
                weight[c] = static_cast<uint16_t>(++distinct);  // 0 is below every unit
        }
        const size_t width = distinct < 256 ? 1 : 2;
        uint16_t byteWeight[256];
        for (int b = 0; b < 256; ++b)
            byteWeight[b] = weight[cp.DecodeByte(static_cast<uint8_t>(b))];

        // The weight strings, in one arena.
        const size_t n = m_texts.size();
        std::vector<size_t> begin(n + 1, 0);
        for (size_t i = 0; i < n; ++i) {
            const CText& t = m_texts[i];
            begin[i + 1] =
                begin[i] + width * (t.own == SIZE_MAX ? t.bytes.size() : m_own[t.own].size());
        }
        std::string arena(begin[n], '\0');
        for (size_t i = 0; i < n; ++i) {
            char* out = arena.data() + begin[i];
            const CText& t = m_texts[i];
            auto put = [&out, width](uint16_t w) {
                if (width == 2)
                    *out++ = static_cast<char>(w >> 8);
                *out++ = static_cast<char>(w & 0xFF);
            };
            if (t.own == SIZE_MAX) {
                for (unsigned char b : t.bytes)
                    put(byteWeight[b]);
            } else {
                for (char16_t c : m_own[t.own])
                    put(weight[c]);
            }
        }

        std::vector<CKeyed> items(n);
        for (size_t i = 0; i < n; ++i) {
            uint64_t prefix = 0;
            const size_t len = begin[i + 1] - begin[i];
            for (size_t j = 0; j < 8; ++j)
                prefix = (prefix << 8) |
                         (j < len ? static_cast<unsigned char>(arena[begin[i] + j]) : 0u);
            items[i] = {prefix, static_cast<int32_t>(i)};
        }
        RadixSort(items);
        // Equal prefixes mean equal texts when either is at most eight bytes
        // long (weights are never zero); else the rest decides.
        auto rest = [&](int32_t i) {
            const size_t b = begin[static_cast<size_t>(i)];
            const size_t len = begin[static_cast<size_t>(i) + 1] - b;
            return len > 8 ? std::string_view(arena).substr(b + 8, len - 8) : std::string_view();
        };
        for (size_t i = 0; i < n;) {
            size_t j = i + 1;
            while (j < n && items[j].key == items[i].key)
                ++j;
            if (j - i > 1) {
                std::sort(
                    items.begin() + static_cast<std::ptrdiff_t>(i),
                    items.begin() + static_cast<std::ptrdiff_t>(j),
                    [&](const CKeyed& a, const CKeyed& b) { return rest(a.id) < rest(b.id); });
            }
            i = j;
        }
        std::vector<int32_t> rank(n, 0);
        int32_t current = 0;
        for (size_t i = 0; i < n; ++i) {
            if (i > 0 &&
                (items[i - 1].key != items[i].key || rest(items[i - 1].id) != rest(items[i].id)))
                ++current;
            rank[static_cast<size_t>(items[i].id)] = current;
        }
        return rank;
    }

private:
    struct CText {
        std::string_view bytes;
        size_t own = SIZE_MAX;  // index in m_own, or SIZE_MAX for bytes
    };
    std::vector<CText> m_texts;
    std::vector<std::u16string> m_own;
};

}  // namespace

// What one sort key collects from each record in the walk: a number for the
// types ordered by value, a group of equal stored texts for the types
// ordered by display text.
struct CRecordSorter::CKeyCollector {
    enum class EKind { kEqual, kValue, kText };

    CKeyCollector(int column, int type, size_t records)
        : column(column), type(type), groups(records) {
        const bool value = type == kFieldNumber || type == kFieldSequence || type == kFieldDate ||
                           type == kFieldTime;
        const bool text = type == kFieldText || type == kFieldCheckbox || type == kFieldList ||
                          type == kFieldPhone || type == kFieldEMail || type == kFieldWebUrl;
        kind = column < 0 ? EKind::kEqual
               : value    ? EKind::kValue
               : text     ? EKind::kText
                          : EKind::kEqual;  // a type without order: all equal
        if (kind == EKind::kValue)
            items.resize(records);
    }

    // The stored text of the record's entry; a record without the entry
    // shows an empty text. `asciiNumbers`: numbers read from the bytes as
    // from the decoded text (CCodePage::DecodesNumbersAsAscii).
    void Add(const CCodePage& cp, bool asciiNumbers, size_t record, std::string_view bytes,
             bool present) {
        if (kind == EKind::kText) {
            if (present)
                groups.Add(record, bytes);
            return;
        }
        if (kind != EKind::kValue)
            return;
        if (type == kFieldDate && asciiNumbers) {
            // StoredDateDay on the bytes: an unreadable (empty) date comes
            // before every date.
            const int64_t day =
                bytes.empty() ? INT64_MIN : std::clamp(ParseLeadingInt(bytes), -kMaxDays, kMaxDays);
            items[record] = {IntKey(day), static_cast<int32_t>(record)};
            return;
        }
        if ((type == kFieldNumber || type == kFieldSequence) && asciiNumbers) {
            items[record] = {DoubleKey(ParseLeadingDouble(bytes)), static_cast<int32_t>(record)};
            return;
        }
        char16_t small[64];
        std::u16string_view value;
        if (bytes.size() <= std::size(small)) {
            for (size_t i = 0; i < bytes.size(); ++i)
                small[i] = cp.DecodeByte(static_cast<uint8_t>(bytes[i]));
            value = std::u16string_view(small, bytes.size());
        } else {
            large.clear();
            cp.DecodeAppend(bytes, large);
            value = large;
        }
        uint64_t key = 0;
        if (type == kFieldNumber || type == kFieldSequence) {
            // Numbers show as stored; ParseLeadingDouble reads no NaN.
            key = DoubleKey(ParseLeadingDouble(value));
        } else if (type == kFieldDate) {
            // An unreadable date comes before every date.
            const auto day = StoredDateDay(value);
            key = IntKey(day ? *day : INT64_MIN);
        } else {
            // An unreadable time counts as 00:00.
            key = IntKey(StoredTimeSeconds(value).value_or(0));
        }
        items[record] = {key, static_cast<int32_t>(record)};
    }

    int column;
    int type;
    EKind kind;
    std::vector<CKeyed> items;  // kValue: each record's key
    CEntryGroups groups;        // kText: each record's group
    std::u16string large;       // a long text decoded
};

std::vector<int32_t> CRecordSorter::Ranks(CKeyCollector& key) const {
    const size_t n = static_cast<size_t>(m_db.Records().GetRecordCount());
    if (key.kind == CKeyCollector::EKind::kEqual)
        return std::vector<int32_t>(n, 0);
    if (key.kind == CKeyCollector::EKind::kValue)
        return KeyRanks(key.items);

    const CCodePage& cp = m_db.CodePage();
    const bool longDates = m_db.Info().GetLongDates();
    const int type = key.type;
    const CEntryGroups& groups = key.groups;
    std::u16string value;
    // The text group g shows. Records without the entry (group 0) show an
    // empty text.
    auto decode = [&](size_t g) {
        value.clear();
        if (g == 0)
            return;
        cp.DecodeAppend(groups.Text(g), value);
        ToDisplayText(value, type, longDates);
    };
    const size_t count = groups.Count();
    // Text and List show the stored text unless it has a line feed;
    // E-Mail and Web URL always do. Checkbox and Phone texts are made.
    const bool bytesShow = type == kFieldEMail || type == kFieldWebUrl;
    const bool bytesShowUnlessLf = type == kFieldText || type == kFieldList;
    CTextRanker ranker;
    for (size_t g = 0; g < count; ++g) {
        if (g == 0) {
            ranker.AddBytes({});
        } else if (bytesShow ||
                   (bytesShowUnlessLf && groups.Text(g).find('\n') == std::string_view::npos)) {
            ranker.AddBytes(groups.Text(g));
        } else {
            decode(g);
            ranker.AddText(value);
        }
    }
    return groups.RecordRanks(ranker.Ranks(cp));
}

std::vector<int32_t> CRecordSorter::Order() const {
    const size_t n = static_cast<size_t>(m_db.Records().GetRecordCount());
    const int keys = std::min(m_db.Sort().GetSortKeyCount(), CSortKeys::kMaxSortKeys);
    std::vector<CKeyCollector> collectors;
    collectors.reserve(static_cast<size_t>(keys));
    for (int k = 0; k < keys; ++k) {
        // The field's type is the column's own, looked up now.
        const int column = m_db.Columns().FindColumn(m_db.Sort().GetSortKey(k).fieldName);
        const CTBLColumn* found = m_db.Columns().GetColumn(column);
        collectors.emplace_back(column, found ? found->GetType() : kFieldNone, n);
    }

    // One walk over each record hands every key its entry (the first entry
    // of the index, as a lookup finds it) while the record's bytes are at
    // hand.
    const CCodePage& cp = m_db.CodePage();
    const bool asciiNumbers = cp.DecodesNumbersAsAscii();
    // keysOf[index]: the keys (a bit each) that take the entry of that index.
    uint8_t keysOf[256] = {};
    int wanted = 0;
    for (size_t k = 0; k < collectors.size(); ++k) {
        const CKeyCollector& c = collectors[k];
        if (c.kind == CKeyCollector::EKind::kEqual)
            continue;
        keysOf[static_cast<uint8_t>(c.column)] |= static_cast<uint8_t>(1u << k);
        ++wanted;
    }
    for (size_t r = 0; r < n && wanted > 0; ++r) {
        // The records are separate allocations: ask for the next ones early.
        if (r + 4 < n) {
            const CRecordBuffer& ahead = m_db.Records().GetRecord(static_cast<int>(r + 4));
            __builtin_prefetch(ahead.data());
            __builtin_prefetch(ahead.data() + 64);
            __builtin_prefetch(ahead.data() + 128);
        }
        const CRecordBuffer& record = m_db.Records().GetRecord(static_cast<int>(r));
        const uint8_t* data = record.data();
        const size_t size = record.size();
        unsigned seen = 0;  // the keys given their entry
        int found = 0;
        size_t p = 2;  // category and lead bytes
        while (p < size && found < wanted) {
            const uint8_t index = data[p];
            if (index == kRecordEnd)
                break;
            ++p;
            // Every text of a well-formed buffer ends with 0x00 before the 0xFF.
            const size_t end = FindZero(data, p, size - 1);
            if (const unsigned keys = keysOf[index] & ~seen) {
                const std::string_view bytes(reinterpret_cast<const char*>(data) + p, end - p);
                for (size_t k = 0; k < collectors.size(); ++k) {
                    if (keys & (1u << k)) {
                        collectors[k].Add(cp, asciiNumbers, r, bytes, true);
                        ++found;
                    }
                }
                seen |= keys;
            }
            p = end + 1;
        }
        for (size_t k = 0; k < collectors.size(); ++k) {
            if (!(seen & (1u << k)))
                collectors[k].Add(cp, asciiNumbers, r, {}, false);
        }
    }

    // Stable counting sorts by each key's rank, the last key first: the
    // order of comparing key by key, equal records keeping their order.
    std::vector<int32_t> order(n), next(n);
    std::iota(order.begin(), order.end(), 0);
    for (int k = keys - 1; k >= 0; --k) {
        std::vector<int32_t> ranks = Ranks(collectors[static_cast<size_t>(k)]);
        const bool descending = m_db.Sort().GetSortKey(k).descending;
        const int32_t top = ranks.empty() ? 0 : *std::max_element(ranks.begin(), ranks.end());
        if (top == 0)
            continue;  // every record equal in this key
        if (descending) {
            for (int32_t& rank : ranks)
                rank = top - rank;
        }
        std::vector<size_t> start(static_cast<size_t>(top) + 2, 0);
        for (int32_t rank : ranks)
            ++start[static_cast<size_t>(rank) + 1];
        for (size_t i = 1; i < start.size(); ++i)
            start[i] += start[i - 1];
        for (int32_t record : order)
            next[start[static_cast<size_t>(ranks[static_cast<size_t>(record)])]++] = record;
        order.swap(next);
    }
    return order;
}

}  // namespace tabellan
