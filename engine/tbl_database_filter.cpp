// Filter, sort and find over the records of a CTBLDatabase.
#include <algorithm>
#include <cstring>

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
    double number = 0;
    int boolean = 0;
    CDateTimePoint point;
};

// Days from 1 January 1904 to 1 January 1990, the day of Time points.
constexpr double kTimeDay = 31046;

CDateTimePoint TimePoint(int64_t seconds) {
    const int64_t s = ((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    const int64_t hour = s / 3600;
    const int64_t minute = (s / 60) % 60;
    return {true, kTimeDay + static_cast<double>(hour * 60 + minute) / 1440.0};
}

// Types whose display text equals the stored text up to the first line
// break, so a cell can be matched on its bytes without building the text.
bool FirstLineIsStored(int type) {
    return type == kFieldText || type == kFieldList || type == kFieldNumber ||
           type == kFieldSequence || type == kFieldEMail || type == kFieldWebUrl;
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

}  // namespace

struct CPreparedFilter {
    std::vector<CPreparedCondition> conditions;
    bool combineOr = false;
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
    for (const CPreparedCondition& c : filter.conditions) {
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
            // Dates and times are read back from what the record shows; the
            // stored value gives that directly.
            const bool dated = c.type == kFieldDate || c.type == kFieldTime;
            GetValue(record, c.column, shown, !dated);
            switch (c.type) {
                case kFieldText:
                case kFieldPhone:
                case kFieldEMail:
                case kFieldWebUrl:
                    holds = CFilterEvaluator::CompareText(c.op, shown, c.upperValue);
                    break;
                case kFieldList:
                    holds = CFilterEvaluator::CompareList(c.op, shown, c.value);
                    break;
                case kFieldNumber:
                case kFieldSequence:
                    holds =
                        CFilterEvaluator::CompareNumber(c.op, ParseLeadingDouble(shown), c.number);
                    break;
                case kFieldCheckbox: {
                    const int a = !shown.empty() && ToUpperChar(shown[0]) == u'F' ? 0 : 1;
                    holds = CFilterEvaluator::CompareBool(c.op, a, c.boolean);
                    break;
                }
                case kFieldDate: {
                    CDateTimePoint a;
                    if (auto day = StoredDateDay(shown))
                        a = {true, static_cast<double>(*day)};
                    holds = CFilterEvaluator::CompareDateTime(c.op, a, c.point);
                    break;
                }
                case kFieldTime: {
                    CDateTimePoint a;
                    if (auto seconds = StoredTimeSeconds(shown))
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

void CTBLDatabase::ApplyFilter() {
    if (m_conditions.empty()) {
        ShowAll();
        return;
    }
    CWaitScope wait(*m_reporter);
    if (!m_applyOnFiltered)
        ShowAll();

    CPreparedFilter filter;
    filter.combineOr = m_combineOr;
    for (const CFilterCondition& c : m_conditions) {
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
        }
        filter.conditions.push_back(std::move(p));
    }

    // From the last record to the first: failing records are appended to the
    // filtered-out list, which so holds them in reverse order.
    std::vector<CRecordBuffer> kept;
    kept.reserve(m_visible.size());
    std::vector<bool> passes(m_visible.size());
    for (size_t i = m_visible.size(); i-- > 0;)
        passes[i] = EvaluateConditions(m_visible[i], filter);
    for (size_t i = m_visible.size(); i-- > 0;) {
        if (!passes[i]) {
            m_visible[i][0] = kRecordFilteredOut;
            m_filteredOut.push_back(std::move(m_visible[i]));
        }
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
    std::u16string shown, shown_text;
    const CFirstLineMatcher matcher(*m_codePage, upperNeedle);
    const int columns = GetColumnCount();
    std::vector<uint8_t> direct(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c)
        direct[static_cast<size_t>(c)] =
            FirstLineIsStored(m_columns[static_cast<size_t>(c)]->GetType());
    std::vector<uint8_t> seen(static_cast<size_t>(columns));
    for (int r = std::max(start, 0); r < GetRecordCount(); ++r) {
        const CRecordBuffer& record = m_visible[static_cast<size_t>(r)];
        if (field < 0) {
            if (upperNeedle.empty())
                return r;  // an empty text matches the first cell
            // One walk over the entries; the first entry of an index is
            // the field's value, as a lookup finds it.
            std::fill(seen.begin(), seen.end(), 0);
            const uint8_t* data = record.data();
            size_t p = 2;
            while (p < record.size() && data[p] != kRecordEnd) {
                const int index = data[p++];
                const bool shown = index < columns && !seen[static_cast<size_t>(index)];
                if (shown)
                    seen[static_cast<size_t>(index)] = 1;
                if (shown && direct[static_cast<size_t>(index)]) {
                    if (matcher.Scan(data, record.size(), p))
                        return r;
                } else {
                    const size_t begin = p;
                    const void* zero = std::memchr(data + p, 0, record.size() - p);
                    if (!zero)
                        break;  // cannot happen in a well-formed record
                    p = static_cast<size_t>(static_cast<const uint8_t*>(zero) - data);
                    if (shown) {
                        const std::string_view bytes(reinterpret_cast<const char*>(data) + begin,
                                                     p - begin);
                        DecodeValue(bytes, index, shown_text, true);
                        if (CellMatches(shown_text, upperNeedle))
                            return r;
                    }
                }
                ++p;  // past the 0x00
            }
        } else {
            if (field < GetColumnCount())
                GetValue(record, field, shown, true);
            else
                shown.clear();
            if (CellMatches(shown, upperNeedle))
                return r;
        }
    }
    return -1;
}

}  // namespace tabellan
