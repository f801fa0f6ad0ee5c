// Filter, sort and find over the records of a CTBLDatabase.
#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "calendar.h"
#include "number_text.h"
#include "record_sorter.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "value_text.h"

namespace tabellan {

namespace {

// A condition made ready for testing many records: its field, family and the
// condition value converted once.
struct CPreparedCondition {
    bool allFields = false;
    int column = -1;
    int type = kFieldNone;
    int op = 0;
    std::u16string upperValue;  // text family
    std::u16string value;       // list family
    std::u16string upperList;   // list family, upper-cased for byte comparison
    double number = 0;
    int boolean = 0;
    CDateTimePoint point;
    // Text family: the stored bytes can be searched for the value directly
    // (the value holds no line break, which alone tells display and stored
    // texts apart).
    bool bytesSearchable = false;
    // The needle's rarest character, for searching stored bytes.
    std::vector<uint8_t> rareBytes;
    size_t rareAt = 0;
};

// A short text decoded into a buffer on the stack (or a heap one when long).
class CDecoded {
public:
    CDecoded(const CCodePage& cp, std::string_view bytes) {
        if (bytes.size() <= std::size(m_small)) {
            for (size_t i = 0; i < bytes.size(); ++i)
                m_small[i] = cp.DecodeByte(static_cast<uint8_t>(bytes[i]));
            m_view = std::u16string_view(m_small, bytes.size());
        } else {
            m_large = cp.Decode(bytes);
            m_view = m_large;
        }
    }
    std::u16string_view View() const { return m_view; }

private:
    char16_t m_small[64];
    std::u16string m_large;
    std::u16string_view m_view;
};

// True when the upper-cased needle occurs in the decoded bytes ignoring
// case, as ContainsUpper finds it: memchr for the bytes of the needle's
// rarest character, then a comparison around each.
bool BytesContainUpper(const CCodePage& cp, std::string_view bytes, const CPreparedCondition& c) {
    const std::u16string_view needle = c.upperValue;
    const size_t n = needle.size();
    if (n == 0)
        return true;
    if (bytes.size() < n)
        return false;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const uint8_t* const end = data + bytes.size() - (n - c.rareAt);
    for (uint8_t b : c.rareBytes) {
        const uint8_t* at = data + c.rareAt;
        while (at <= end) {
            const void* hit = std::memchr(at, b, static_cast<size_t>(end - at) + 1);
            if (!hit)
                break;
            const uint8_t* first = static_cast<const uint8_t*>(hit) - c.rareAt;
            size_t k = 0;
            while (k < n && cp.DecodeUpperByte(first[k]) == needle[k])
                ++k;
            if (k == n)
                return true;
            at = static_cast<const uint8_t*>(hit) + 1;
        }
    }
    return false;
}

// Chooses the needle character with the fewest byte forms (the first of
// them): the one memchr looks for.
void ChooseRareBytes(const CCodePage& cp, CPreparedCondition& c) {
    size_t best = SIZE_MAX;
    for (size_t i = 0; i < c.upperValue.size(); ++i) {
        std::vector<uint8_t> bytes;
        for (int b = 1; b < 255; ++b) {
            if (cp.DecodeUpperByte(static_cast<uint8_t>(b)) == c.upperValue[i])
                bytes.push_back(static_cast<uint8_t>(b));
        }
        if (bytes.size() < best) {
            best = bytes.size();
            c.rareBytes = std::move(bytes);
            c.rareAt = i;
        }
    }
}

// Days from 1 January 1904 to 1 January 1990, the day of Time points.
constexpr double kTimeDay = 31046;

CDateTimePoint TimePoint(int64_t seconds) {
    const int64_t s = ((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    const int64_t hour = s / 3600;
    const int64_t minute = (s / 60) % 60;
    return {true, kTimeDay + static_cast<double>(hour * 60 + minute) / 1440.0};
}

// Find over the first lines of cells whose stored bytes are their display
// text, decoded on the fly while walking a record once: one table lookup a
// byte tells the end of a text (0x00), the end of its first line (CR, LF)
// and the candidates for the needle's first character.
class CFirstLineMatcher {
public:
    CFirstLineMatcher(const CCodePage& cp, std::u16string_view upperNeedle)
        : m_needle(upperNeedle) {
        for (int b = 0; b < 256; ++b) {
            m_upper[b] = cp.DecodeUpperByte(static_cast<uint8_t>(b));
            // 0xFF ends a text too, so a scan never passes the end marker.
            m_class[b] = b == 0 || b == 0xFF                              ? kEnd
                         : b == '\r' || b == '\n'                         ? kLineEnd
                         : !m_needle.empty() && m_upper[b] == m_needle[0] ? kFirst
                                                                          : kOther;
        }
    }

    // Scans the text starting at data[p] up to its 0x00 (REQUIRES: there is
    // one before data[size], as in every well-formed record). Returns true on a match;
    // otherwise leaves p at the 0x00.
    bool Scan(const uint8_t* data, size_t size, size_t& p) const {
        for (;; ++p) {
            const uint8_t c = m_class[data[p]];
            if (c == kOther)
                continue;
            if (c == kEnd)
                return false;
            if (c == kLineEnd) {
                const void* zero = std::memchr(data + p, 0, size - p);
                p = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - data) : size - 1;
                return false;
            }
            size_t k = 1;
            while (k < m_needle.size() && m_class[data[p + k]] >= kOther &&
                   m_upper[data[p + k]] == m_needle[k])
                ++k;
            if (k == m_needle.size())
                return true;
        }
    }

private:
    // Order matters: classes from kOther on are ordinary characters.
    static constexpr uint8_t kEnd = 0, kLineEnd = 1, kOther = 2, kFirst = 3;
    std::u16string_view m_needle;
    char16_t m_upper[256];
    uint8_t m_class[256];
};

// How Find searches the cells of one column for a needle:
//   kScan: the stored bytes are the display text up to the first line break;
//   kScanVerify: a display text is the stored text or one that cannot hold
//     the needle (Phone), so only a stored match can be one, and is checked;
//   kFull: the display text is built and searched;
//   kSkip: no display text of the column can hold the needle.
enum class ECellSearch : uint8_t { kSkip, kScan, kScanVerify, kFull };

// The characters a display text of the type can hold, upper-cased, for the
// types whose display is made from a number or a flag; empty for the rest.
std::u16string DisplayAlphabet(int type) {
    std::u16string chars;
    switch (type) {
        case kFieldDate:
            chars = u"0123456789/-, No Date";
            for (int m = 1; m <= 12; ++m)
                chars += MonthName(m);
            break;
        case kFieldTime:
            chars = u"0123456789: ampmNo Time";
            break;
        case kFieldPhone:
            chars = u"0123456789()- ";
            break;
        default:
            break;
    }
    for (char16_t& c : chars)
        c = ToUpperChar(c);
    return chars;
}

bool AllCharsIn(std::u16string_view needle, std::u16string_view alphabet) {
    return std::all_of(needle.begin(), needle.end(),
                       [&](char16_t c) { return alphabet.find(c) != std::u16string_view::npos; });
}

class CFindPlan {
public:
    CFindPlan(const CTBLDatabase& db, const CCodePage& cp, std::u16string_view needle, int firstRow)
        : m_matcher(cp, needle) {
        bool bytesOnly = true;  // every match shows in the stored bytes
        for (int c = 0; c < db.GetColumnCount(); ++c) {
            const int type = db.GetColumn(c)->GetType();
            ECellSearch how = ECellSearch::kScan;
            switch (type) {
                case kFieldDate:
                case kFieldTime:
                    how = AllCharsIn(needle, DisplayAlphabet(type)) ? ECellSearch::kFull
                                                                    : ECellSearch::kSkip;
                    break;
                case kFieldCheckbox:
                    how = CTBLDatabase::CellMatches(u"true", needle) ||
                                  CTBLDatabase::CellMatches(u"false", needle)
                              ? ECellSearch::kFull
                              : ECellSearch::kSkip;
                    break;
                case kFieldPhone:
                    how = AllCharsIn(needle, DisplayAlphabet(type)) ? ECellSearch::kFull
                                                                    : ECellSearch::kScanVerify;
                    break;
                default:
                    break;  // the display text is the stored text (line breaks aside)
            }
            if (how == ECellSearch::kFull)
                bytesOnly = false;
            m_how.push_back(how);
        }
        if (bytesOnly)
            ChooseRareCharacter(db, cp, needle, firstRow);
    }

    const CFirstLineMatcher& Matcher() const { return m_matcher; }
    ECellSearch How(int column) const { return m_how[static_cast<size_t>(column)]; }

    // False when no run of the record's bytes shows as the needle (ignoring
    // case): then no cell of it can match. Looks for the bytes of the
    // needle's rarest character and compares around each one.
    bool RecordMayMatch(const CRecordBuffer& record) const {
        if (!m_filter)
            return true;
        const uint8_t* data = record.data();
        const size_t size = record.size();
        const size_t n = m_needle.size();
        if (size < n)
            return false;
        for (uint8_t b : m_rareBytes) {
            const uint8_t* at = data + m_rareAt;
            const uint8_t* const end = data + size - (n - m_rareAt) + 1;
            while (at < end) {
                const void* hit = std::memchr(at, b, static_cast<size_t>(end - at));
                if (!hit)
                    break;
                const uint8_t* first = static_cast<const uint8_t*>(hit) - m_rareAt;
                size_t k = 0;
                while (k < n && m_upper[first[k]] == m_needle[k])
                    ++k;
                if (k == n)
                    return true;
                at = static_cast<const uint8_t*>(hit) + 1;
            }
        }
        return false;
    }

private:
    // Picks the needle character whose bytes are least frequent in a sample
    // of the records searched, among those with few byte forms.
    void ChooseRareCharacter(const CTBLDatabase& db, const CCodePage& cp,
                             std::u16string_view needle, int firstRow) {
        m_needle = needle;
        for (int b = 0; b < 256; ++b)
            m_upper[b] = cp.DecodeUpperByte(static_cast<uint8_t>(b));
        size_t histogram[256] = {};
        const int last = std::min(db.GetRecordCount(), firstRow + 64);
        for (int r = firstRow; r < last; ++r) {
            for (uint8_t b : db.GetRecord(r))
                ++histogram[b];
        }
        size_t best = SIZE_MAX;
        for (size_t i = 0; i < needle.size(); ++i) {
            std::vector<uint8_t> bytes;
            size_t count = 0;
            for (int b = 1; b < 255; ++b) {
                if (m_upper[b] == needle[i]) {
                    bytes.push_back(static_cast<uint8_t>(b));
                    count += histogram[b];
                }
            }
            if (bytes.size() <= 3 && count < best) {
                best = count;
                m_rareBytes = std::move(bytes);
                m_rareAt = i;
                m_filter = true;
            }
        }
    }

    CFirstLineMatcher m_matcher;
    std::vector<ECellSearch> m_how;
    bool m_filter = false;
    std::u16string_view m_needle;
    char16_t m_upper[256] = {};
    std::vector<uint8_t> m_rareBytes;  // the bytes that show as the rare character
    size_t m_rareAt = 0;               // its place in the needle
};

}  // namespace

struct CPreparedFilter {
    std::vector<CPreparedCondition> conditions;  // at most kMaxConditions
    bool combineOr = false;
    size_t fieldConditions = 0;  // conditions on one field
    // conditionsOf[index]: the conditions (a bit each) on the field of that
    // entry index.
    std::array<uint8_t, 256> conditionsOf{};
};

void CTBLDatabase::SetFilterConditions(std::vector<CFilterCondition> conditions) {
    if (conditions.size() > kMaxConditions)
        conditions.resize(kMaxConditions);
    m_conditions = std::move(conditions);
}

void CTBLDatabase::SetSortKeys(std::vector<CSortKey> keys) {
    if (keys.size() > kMaxSortKeys)
        keys.resize(kMaxSortKeys);
    m_sortKeys = std::move(keys);
}

bool CTBLDatabase::EvaluateConditions(const CRecordBuffer& record,
                                      const CPreparedFilter& filter) const {
    int result = -1;  // not yet set
    thread_local std::u16string shown;
    thread_local std::vector<std::string_view> texts;
    thread_local std::vector<bool> present;
    bool split = false;
    const CCodePage& cp = *m_codePage;
    // The entries of the fields tested, found in one walk (first entry of an
    // index, as a lookup finds it).
    std::string_view entry[kMaxConditions];
    bool has[kMaxConditions] = {};
    {
        const uint8_t* data = record.data();
        const size_t size = record.size();
        size_t wanted = filter.fieldConditions;
        size_t p = 2;
        unsigned found = 0;  // the conditions given their entry
        while (p < size && wanted > 0 && data[p] != kRecordEnd) {
            const uint8_t index = data[p++];
            const size_t end = FindZero(data, p, size - 1);
            if (const unsigned mine = filter.conditionsOf[index] & ~found) {
                for (size_t k = 0; k < filter.conditions.size(); ++k) {
                    if (mine & (1u << k)) {
                        entry[k] =
                            std::string_view(reinterpret_cast<const char*>(data) + p, end - p);
                        has[k] = true;
                        --wanted;
                    }
                }
                found |= mine;
            }
            p = end + 1;
        }
    }
    for (size_t k = 0; k < filter.conditions.size(); ++k) {
        // Once the result cannot change, the rest need not be tested.
        if (result == (filter.combineOr ? 1 : 0))
            break;
        const CPreparedCondition& c = filter.conditions[k];
        bool holds = false;
        if (c.allFields) {
            if (!split) {
                SplitRecordEntries(record, GetColumnCount(), texts, present);
                split = true;
            }
            for (int f = 0; f < GetColumnCount() && !holds; ++f) {
                DecodeValue(texts[static_cast<size_t>(f)], f, shown, true);
                holds = CFilterEvaluator::CompareText(c.op, shown, c.upperValue);
            }
        } else {
            if (c.type < 0 || c.type >= kFieldTypeCount)
                continue;  // no such field: the running result stays
            // A record without the entry shows an empty text.
            const std::string_view bytes = has[k] ? entry[k] : std::string_view();
            switch (c.type) {
                case kFieldText:
                case kFieldPhone:
                case kFieldEMail:
                case kFieldWebUrl:
                    if (c.bytesSearchable && c.op == kOpContains) {
                        holds = BytesContainUpper(cp, bytes, c);
                    } else if (c.bytesSearchable && c.op == kOpIs &&
                               bytes.find('\n') == std::string_view::npos) {
                        holds =
                            bytes.size() == c.upperValue.size() && BytesContainUpper(cp, bytes, c);
                    } else {
                        DecodeValue(bytes, c.column, shown, has[k]);
                        holds = CFilterEvaluator::CompareText(c.op, shown, c.upperValue);
                    }
                    break;
                case kFieldList:
                    if ((c.op == kOpIs || c.op == kOpIsNot) &&
                        bytes.find('\n') == std::string_view::npos) {
                        // The display text is the stored one: compare bytes.
                        bool same = bytes.size() == c.upperList.size();
                        for (size_t i = 0; same && i < bytes.size(); ++i)
                            same = cp.DecodeUpperByte(static_cast<uint8_t>(bytes[i])) ==
                                   c.upperList[i];
                        holds = c.op == kOpIs ? same : !same;
                    } else {
                        DecodeValue(bytes, c.column, shown, has[k]);
                        holds = CFilterEvaluator::CompareList(c.op, shown, c.value);
                    }
                    break;
                case kFieldNumber:
                case kFieldSequence:
                    // Numbers show as stored.
                    holds = CFilterEvaluator::CompareNumber(
                        c.op,
                        cp.DecodesNumbersAsAscii() ? ParseLeadingDouble(bytes)
                                                   : ParseLeadingDouble(CDecoded(cp, bytes).View()),
                        c.number);
                    break;
                case kFieldCheckbox: {
                    // The display is "true" or "false"; no entry shows empty.
                    const int a = has[k] && !CheckboxIsTrue(CDecoded(cp, bytes).View()) ? 0 : 1;
                    holds = CFilterEvaluator::CompareBool(c.op, a, c.boolean);
                    break;
                }
                case kFieldDate: {
                    // Dates and times are read back from what the record
                    // shows; the stored value gives that directly.
                    CDateTimePoint a;
                    if (cp.DecodesNumbersAsAscii()) {
                        // StoredDateDay on the bytes.
                        if (!bytes.empty())
                            a = {true, static_cast<double>(std::clamp(ParseLeadingInt(bytes),
                                                                      -kMaxDays, kMaxDays))};
                    } else if (auto day = StoredDateDay(CDecoded(cp, bytes).View())) {
                        a = {true, static_cast<double>(*day)};
                    }
                    holds = CFilterEvaluator::CompareDateTime(c.op, a, c.point);
                    break;
                }
                case kFieldTime: {
                    CDateTimePoint a;
                    if (auto seconds = StoredTimeSeconds(CDecoded(cp, bytes).View()))
                        a = TimePoint(*seconds);
                    holds = CFilterEvaluator::CompareDateTime(c.op, a, c.point);
                    break;
                }
                default:
                    break;
            }
        }
        if (result < 0)
            result = holds ? 1 : 0;
        else if (filter.combineOr)
            result = (result || holds) ? 1 : 0;
        else
            result = (result && holds) ? 1 : 0;
    }
    return result != 0;
}

CPreparedFilter CTBLDatabase::PrepareFilter(const std::vector<CFilterCondition>& conditions,
                                            bool combineOr) const {
    CPreparedFilter filter;
    filter.combineOr = combineOr;
    // The entries a record is tested on are kept for at most kMaxConditions.
    const size_t count = std::min<size_t>(conditions.size(), kMaxConditions);
    for (const CFilterCondition& c : std::span(conditions).first(count)) {
        CPreparedCondition p;
        p.allFields = c.allFields;
        p.op = c.op;
        p.upperValue = ToUpper(c.value);
        p.value = c.value;
        if (!c.allFields) {
            p.column = FindColumn(c.fieldName);
            p.type = p.column >= 0 ? GetColumn(p.column)->GetType() : kFieldNone;
            p.number = ParseLeadingDouble(c.value);
            p.boolean = !c.value.empty() && c.value[0] == u'F' ? 0 : 1;
            if (p.type == kFieldDate && !c.value.empty())
                p.point = {true, static_cast<double>(std::clamp<int64_t>(ParseLeadingInt(c.value),
                                                                         -kMaxDays, kMaxDays))};
            else if (p.type == kFieldTime && !c.value.empty())
                p.point = TimePoint(ParseLeadingInt(c.value));
            // Text, E-Mail and Web URL texts show as stored but for line
            // feeds (Text: LF shows as CR LF), which a value without line
            // breaks cannot meet. Phone texts are reformatted.
            p.bytesSearchable =
                (p.type == kFieldText || p.type == kFieldEMail || p.type == kFieldWebUrl) &&
                p.upperValue.find_first_of(u"\r\n") == std::u16string::npos;
            if (p.bytesSearchable)
                ChooseRareBytes(*m_codePage, p);
            for (char16_t ch : c.value)
                p.upperList += ToUpperChar(ch);
            if (p.column >= 0)
                ++filter.fieldConditions;
        }
        filter.conditions.push_back(std::move(p));
    }
    // Conditions that read a number first, texts after, all fields last: the
    // result of "and" and "or" does not depend on the order, and a record is
    // mostly decided before the costly tests.
    auto cost = [](const CPreparedCondition& c) {
        if (c.allFields)
            return 2;
        const bool text = c.type == kFieldText || c.type == kFieldPhone || c.type == kFieldEMail ||
                          c.type == kFieldWebUrl;
        return text ? 1 : 0;
    };
    std::stable_sort(filter.conditions.begin(), filter.conditions.end(),
                     [&](const CPreparedCondition& a, const CPreparedCondition& b) {
                         return cost(a) < cost(b);
                     });
    for (size_t k = 0; k < filter.conditions.size(); ++k) {
        const CPreparedCondition& c = filter.conditions[k];
        if (!c.allFields && c.column >= 0 && c.column < kRecordEnd)
            filter.conditionsOf[static_cast<size_t>(c.column)] |= static_cast<uint8_t>(1u << k);
    }
    return filter;
}

void CTBLDatabase::ApplyFilter() {
    if (m_conditions.empty()) {
        ShowAll();
        return;
    }
    CWaitScope wait(*m_reporter);
    if (!m_applyOnFiltered)
        ShowAll();

    const CPreparedFilter filter = PrepareFilter(m_conditions, m_combineOr);

    // Each record is tested, and marked when it fails, while its bytes are
    // at hand; the next records are asked for early (they are separate
    // allocations).
    const size_t n = m_visible.size();
    std::vector<uint8_t> passes(n);
    for (size_t i = 0; i < n; ++i) {
        if (i + 4 < n) {
            __builtin_prefetch(m_visible[i + 4].data());
            __builtin_prefetch(m_visible[i + 4].data() + 64);
        }
        passes[i] = EvaluateConditions(m_visible[i], filter) ? 1 : 0;
        if (!passes[i])
            m_visible[i][0] = kRecordFilteredOut;
    }
    // From the last record to the first: failing records are appended to the
    // filtered-out list, which so holds them in reverse order.
    std::vector<CRecordBuffer> kept;
    kept.reserve(n);
    for (size_t i = n; i-- > 0;) {
        if (!passes[i])
            m_filteredOut.push_back(std::move(m_visible[i]));
    }
    for (size_t i = 0; i < m_visible.size(); ++i) {
        if (passes[i])
            kept.push_back(std::move(m_visible[i]));
    }
    m_visible = std::move(kept);
    m_current = -1;
}

void CTBLDatabase::ShowAll() {
    m_applyOnFiltered = false;
    m_visible.reserve(m_visible.size() + m_filteredOut.size());
    for (CRecordBuffer& r : m_filteredOut) {
        r[0] = kRecordVisible;
        m_visible.push_back(std::move(r));
    }
    m_filteredOut.clear();
}

std::vector<int> CTBLDatabase::SelectRecords(const std::vector<CFilterCondition>& conditions,
                                             bool combineOr) const {
    std::vector<int> selected;
    if (conditions.empty())
        return selected;
    const CPreparedFilter filter = PrepareFilter(conditions, combineOr);
    for (size_t i = 0; i < m_visible.size(); ++i) {
        if (EvaluateConditions(m_visible[i], filter))
            selected.push_back(static_cast<int>(i));
    }
    return selected;
}

bool CTBLDatabase::SortRecords() {
    if (m_sortKeys.empty())
        return false;
    CWaitScope wait(*m_reporter);
    CRecordSorter sorter(*this);
    ReorderRecords(sorter.Order());
    return true;
}

bool CTBLDatabase::CellMatches(std::u16string_view displayText, std::u16string_view upperNeedle) {
    return ContainsUpper(FirstLine(displayText), upperNeedle);
}

int CTBLDatabase::FindFrom(int start, int field, std::u16string_view upperNeedle) const {
    return Find(start, field, upperNeedle, nullptr);
}

std::vector<int> CTBLDatabase::FindAll(int field, std::u16string_view upperNeedle) const {
    std::vector<int> rows;
    Find(0, field, upperNeedle, &rows);
    return rows;
}

int CTBLDatabase::Find(int start, int field, std::u16string_view upperNeedle,
                       std::vector<int>* all) const {
    // A row found: the answer, or one more for `all` (then the search goes on).
    const auto found = [all](int r) {
        if (!all)
            return true;
        all->push_back(r);
        return false;
    };
    if (field >= 0) {
        std::u16string shown;
        for (int r = std::max(start, 0); r < GetRecordCount(); ++r) {
            if (field < GetColumnCount())
                GetValue(m_visible[static_cast<size_t>(r)], field, shown, true);
            else
                shown.clear();
            if (CellMatches(shown, upperNeedle) && found(r))
                return r;
        }
        return -1;
    }
    if (upperNeedle.empty()) {
        for (int r = std::max(start, 0); r < GetRecordCount(); ++r) {
            if (found(r))
                return r;
        }
        return -1;
    }

    // How each column's cells are searched, decided once for the needle.
    const CFindPlan plan(*this, *m_codePage, upperNeedle, std::max(start, 0));
    const CFirstLineMatcher& matcher = plan.Matcher();
    const int columns = GetColumnCount();
    std::vector<uint8_t> seen(static_cast<size_t>(columns));
    std::u16string shown;
    for (int r = std::max(start, 0); r < GetRecordCount(); ++r) {
        const CRecordBuffer& record = m_visible[static_cast<size_t>(r)];
        if (!plan.RecordMayMatch(record))
            continue;
        // One walk over the entries; the first entry of an index is the
        // field's value, as a lookup finds it.
        std::fill(seen.begin(), seen.end(), 0);
        const uint8_t* data = record.data();
        const size_t size = record.size();
        size_t p = 2;
        bool hit = false;
        while (!hit && p < size && data[p] != kRecordEnd) {
            const int index = data[p++];
            ECellSearch how = ECellSearch::kSkip;
            if (index < columns && !seen[static_cast<size_t>(index)]) {
                seen[static_cast<size_t>(index)] = 1;
                how = plan.How(index);
            }
            const size_t begin = p;
            if (how == ECellSearch::kScan || how == ECellSearch::kScanVerify) {
                if (!matcher.Scan(data, size, p)) {
                    how = ECellSearch::kSkip;  // p is at the text's 0x00
                } else if (how == ECellSearch::kScan) {
                    hit = true;
                    break;
                }
            }
            if (p == begin || how == ECellSearch::kScanVerify) {
                const void* zero = std::memchr(data + begin, 0, size - begin);
                if (!zero)
                    break;  // cannot happen in a well-formed record
                p = static_cast<size_t>(static_cast<const uint8_t*>(zero) - data);
            }
            if (how == ECellSearch::kFull || how == ECellSearch::kScanVerify) {
                const std::string_view bytes(reinterpret_cast<const char*>(data) + begin,
                                             p - begin);
                DecodeValue(bytes, index, shown, true);
                if (CellMatches(shown, upperNeedle)) {
                    hit = true;
                    break;
                }
            }
            ++p;  // past the 0x00
        }
        if (hit && found(r))
            return r;
    }
    return -1;
}

}  // namespace tabellan
