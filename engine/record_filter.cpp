// The stored filter: conditions made ready once, then tested on every
// record in one walk over its entries, on the stored bytes where the display
// text is the stored one.
#include "record_filter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "calendar.h"
#include "filter_evaluator.h"
#include "number_text.h"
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

}  // namespace

struct CPreparedFilter {
    std::vector<CPreparedCondition> conditions;  // at most kMaxConditions
    bool combineOr = false;
    size_t fieldConditions = 0;  // conditions on one field
    // conditionsOf[index]: the conditions (a bit each) on the field of that
    // entry index.
    std::array<uint8_t, 256> conditionsOf{};
};

void CRecordFilter::SetFilterConditions(std::vector<CFilterCondition> conditions) {
    if (conditions.size() > kMaxConditions)
        conditions.resize(kMaxConditions);
    m_conditions = std::move(conditions);
}

void CRecordFilter::Clear() {
    m_conditions.clear();
    m_combineOr = false;
    m_applyOnFiltered = false;
}

bool CRecordFilter::EvaluateConditions(const CRecordBuffer& record,
                                       const CPreparedFilter& filter) const {
    int result = -1;  // not yet set
    thread_local std::u16string shown;
    thread_local std::vector<std::string_view> texts;
    thread_local std::vector<bool> present;
    bool split = false;
    const CCodePage& cp = m_db.CodePage();
    const CValueFormatter& values = m_db.Values();
    const int columnCount = m_db.Columns().GetColumnCount();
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
                SplitRecordEntries(record, columnCount, texts, present);
                split = true;
            }
            for (int f = 0; f < columnCount && !holds; ++f) {
                values.DecodeValue(texts[static_cast<size_t>(f)], f, shown, true);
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
                        values.DecodeValue(bytes, c.column, shown, has[k]);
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
                        values.DecodeValue(bytes, c.column, shown, has[k]);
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

CPreparedFilter CRecordFilter::PrepareFilter(const std::vector<CFilterCondition>& conditions,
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
            p.column = m_db.Columns().FindColumn(c.fieldName);
            p.type = p.column >= 0 ? m_db.Columns().GetColumn(p.column)->GetType() : kFieldNone;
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
                ChooseRareBytes(m_db.CodePage(), p);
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

void CRecordFilter::ApplyFilter() {
    if (m_conditions.empty()) {
        ShowAll();
        return;
    }
    CWaitScope wait(m_db.Reporter());
    if (!m_applyOnFiltered)
        ShowAll();
    std::vector<CRecordBuffer>& visible = m_db.Records().Visible();
    std::vector<CRecordBuffer>& filteredOut = m_db.Records().FilteredOut();

    const CPreparedFilter filter = PrepareFilter(m_conditions, m_combineOr);

    // Each record is tested, and marked when it fails, while its bytes are
    // at hand; the next records are asked for early (they are separate
    // allocations).
    const size_t n = visible.size();
    std::vector<uint8_t> passes(n);
    for (size_t i = 0; i < n; ++i) {
        if (i + 4 < n) {
            __builtin_prefetch(visible[i + 4].data());
            __builtin_prefetch(visible[i + 4].data() + 64);
        }
        passes[i] = EvaluateConditions(visible[i], filter) ? 1 : 0;
        if (!passes[i])
            visible[i][0] = kRecordFilteredOut;
    }
    // From the last record to the first: failing records are appended to the
    // filtered-out list, which so holds them in reverse order.
    std::vector<CRecordBuffer> kept;
    kept.reserve(n);
    for (size_t i = n; i-- > 0;) {
        if (!passes[i])
            filteredOut.push_back(std::move(visible[i]));
    }
    for (size_t i = 0; i < visible.size(); ++i) {
        if (passes[i])
            kept.push_back(std::move(visible[i]));
    }
    visible = std::move(kept);
    m_db.Cursor().SetCurrentIndex(-1);
}

void CRecordFilter::ShowAll() {
    m_applyOnFiltered = false;
    std::vector<CRecordBuffer>& visible = m_db.Records().Visible();
    std::vector<CRecordBuffer>& filteredOut = m_db.Records().FilteredOut();
    visible.reserve(visible.size() + filteredOut.size());
    for (CRecordBuffer& r : filteredOut) {
        r[0] = kRecordVisible;
        visible.push_back(std::move(r));
    }
    filteredOut.clear();
}

std::vector<int> CRecordFilter::SelectRecords(const std::vector<CFilterCondition>& conditions,
                                              bool combineOr) const {
    std::vector<int> selected;
    if (conditions.empty())
        return selected;
    const CPreparedFilter filter = PrepareFilter(conditions, combineOr);
    const CRecordStore& records = m_db.Records();
    for (int i = 0; i < records.GetRecordCount(); ++i) {
        if (EvaluateConditions(records.GetRecord(i), filter))
            selected.push_back(static_cast<int>(i));
    }
    return selected;
}

}  // namespace tabellan
