#include "record_sorter.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "number_text.h"
#include "tbl_database.h"
#include "value_text.h"

namespace tabellan {

namespace {

// Ranks of values under a strict weak order: equal values share a rank.
template <typename T, typename Less>
std::vector<int32_t> DenseRanks(const std::vector<T>& values, Less less) {
    std::vector<int32_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int32_t a, int32_t b) { return less(values[a], values[b]); });
    std::vector<int32_t> rank(values.size(), 0);
    int32_t current = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && less(values[order[i - 1]], values[order[i]]))
            ++current;
        rank[order[i]] = current;
    }
    return rank;
}

}  // namespace

std::vector<int32_t> CRecordSorter::Ranks(int k) const {
    const CSortKey& key = m_db.GetSortKey(k);
    // The field's type is the column's own, looked up now.
    const int column = m_db.FindColumn(key.fieldName);
    const CTBLColumn* found = m_db.GetColumn(column);
    const int type = found ? found->GetType() : kFieldNone;
    const int n = m_db.GetRecordCount();
    std::u16string value;
    switch (type) {
        case kFieldNumber:
        case kFieldSequence: {
            std::vector<double> numbers(static_cast<size_t>(n));
            for (int r = 0; r < n; ++r) {
                m_db.GetValue(m_db.GetRecord(r), column, value, true);
                numbers[static_cast<size_t>(r)] = ParseLeadingDouble(value);
            }
            return DenseRanks(numbers, [](double a, double b) { return a < b; });
        }
        case kFieldDate:
        case kFieldTime: {
            // Dates: an unreadable text comes before every date. Times: an
            // unreadable text counts as 00:00.
            std::vector<int64_t> points(static_cast<size_t>(n));
            for (int r = 0; r < n; ++r) {
                m_db.GetValue(m_db.GetRecord(r), column, value, false);
                int64_t& p = points[static_cast<size_t>(r)];
                if (type == kFieldDate) {
                    const auto day = StoredDateDay(value);
                    p = day ? *day : INT64_MIN;
                } else {
                    p = StoredTimeSeconds(value).value_or(0);
                }
            }
            return DenseRanks(points, [](int64_t a, int64_t b) { return a < b; });
        }
        case kFieldText:
        case kFieldCheckbox:
        case kFieldList:
        case kFieldPhone:
        case kFieldEMail:
        case kFieldWebUrl: {
            // Code unit order of UTF-16 equals byte order of its big-endian
            // form, which string_view compares with memcmp. All texts live in
            // one arena.
            std::string arena;
            std::vector<std::pair<size_t, size_t>> spans(static_cast<size_t>(n));
            for (int r = 0; r < n; ++r) {
                m_db.GetValue(m_db.GetRecord(r), column, value, true);
                const size_t at = arena.size();
                spans[static_cast<size_t>(r)] = {at, value.size() * 2};
                arena.resize(at + value.size() * 2);
                char* out = arena.data() + at;
                for (char16_t c : value) {
                    *out++ = static_cast<char>(c >> 8);
                    *out++ = static_cast<char>(c & 0xFF);
                }
            }
            std::vector<std::string_view> texts(static_cast<size_t>(n));
            for (size_t r = 0; r < spans.size(); ++r)
                texts[r] = std::string_view(arena).substr(spans[r].first, spans[r].second);
            return DenseRanks(texts, [](std::string_view a, std::string_view b) { return a < b; });
        }
        default:
            return std::vector<int32_t>(static_cast<size_t>(n), 0);  // always equal
    }
}

std::vector<int32_t> CRecordSorter::Order() const {
    const int n = m_db.GetRecordCount();
    const int keys = m_db.GetSortKeyCount();
    // Each record's ranks packed into one number, primary key highest;
    // ranks are below 2^16 because a database holds fewer records.
    std::vector<uint64_t> packed(static_cast<size_t>(n), 0);
    for (int k = 0; k < keys; ++k) {
        std::vector<int32_t> ranks = Ranks(k);
        const bool descending = m_db.GetSortKey(k).descending;
        const int32_t top = ranks.empty() ? 0 : *std::max_element(ranks.begin(), ranks.end());
        for (int r = 0; r < n; ++r) {
            const int32_t rank = ranks[static_cast<size_t>(r)];
            packed[static_cast<size_t>(r)] = (packed[static_cast<size_t>(r)] << 20) |
                                             static_cast<uint64_t>(descending ? top - rank : rank);
        }
    }
    std::vector<int32_t> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return packed[static_cast<size_t>(a)] < packed[static_cast<size_t>(b)];
    });
    return order;
}

}  // namespace tabellan
