#include "record_sorter.h"

#include <algorithm>
#include <numeric>

#include "number_text.h"
#include "tbl_database.h"
#include "value_text.h"

namespace tabellan {

namespace {

template <typename T>
int Cmp(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

CRecordSorter::CRecordSorter(const CTBLDatabase& db) : m_db(db) {
    const int keys = db.GetSortKeyCount();
    std::vector<int> columns;
    for (int k = 0; k < keys; ++k) {
        const CSortKey& key = db.GetSortKey(k);
        columns.push_back(db.FindColumn(key.fieldName));
        m_types.push_back(db.GetColumnTypeByName(key.fieldName));
        m_descending.push_back(key.descending);
    }
    const int n = db.GetRecordCount();
    m_values.resize(static_cast<size_t>(n) * static_cast<size_t>(keys));
    std::u16string shown;
    for (int r = 0; r < n; ++r) {
        const CRecordBuffer& record = db.GetRecord(r);
        for (int k = 0; k < keys; ++k) {
            CKeyValue& v = m_values[static_cast<size_t>(r) * keys + k];
            const int type = m_types[static_cast<size_t>(k)];
            if (type == kFieldNone)
                continue;
            db.GetValue(record, columns[static_cast<size_t>(k)], shown, true);
            switch (type) {
                case kFieldNumber:
                case kFieldSequence:
                    v.number = ParseLeadingDouble(shown);
                    break;
                case kFieldDate:
                    if (auto day = ReadDisplayDate(shown)) {
                        v.valid = true;
                        v.day = *day;
                    }
                    break;
                case kFieldTime:
                    v.day = ReadTimeOfDay(shown).value_or(0);
                    break;
                default:
                    v.text = std::move(shown);
                    shown.clear();
                    break;
            }
        }
    }
}

int CRecordSorter::Compare(int32_t a, int32_t b) const {
    const size_t keys = m_types.size();
    for (size_t k = 0; k < keys; ++k) {
        const CKeyValue* left = &m_values[static_cast<size_t>(a) * keys + k];
        const CKeyValue* right = &m_values[static_cast<size_t>(b) * keys + k];
        if (m_descending[k])
            std::swap(left, right);
        int c = 0;
        switch (m_types[k]) {
            case kFieldNumber:
            case kFieldSequence:
                c = Cmp(left->number, right->number);
                break;
            case kFieldDate:
                if (left->valid != right->valid)
                    c = left->valid ? 1 : -1;
                else if (left->valid)
                    c = Cmp(left->day, right->day);
                break;
            case kFieldTime:
                c = Cmp(left->day, right->day);
                break;
            case kFieldText:
            case kFieldCheckbox:
            case kFieldList:
            case kFieldPhone:
            case kFieldEMail:
            case kFieldWebUrl:
                c = left->text.compare(right->text);
                c = c < 0 ? -1 : (c > 0 ? 1 : 0);
                break;
            default:
                break;
        }
        if (c != 0)
            return c;
    }
    return 0;
}

std::vector<int32_t> CRecordSorter::Order() {
    std::vector<int32_t> order(static_cast<size_t>(m_db.GetRecordCount()));
    std::iota(order.begin(), order.end(), 0);
    if (!m_types.empty()) {
        std::stable_sort(order.begin(), order.end(),
                         [this](int32_t a, int32_t b) { return Compare(a, b) < 0; });
    }
    return order;
}

}  // namespace tabellan
