#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabellan {

class CTBLDatabase;

// Orders the visible records of a database by its stored sort keys. Each
// record's key values are computed once per sort, from the display texts
// the list shows:
//   Text, Checkbox, List, Phone, E-Mail, Web URL: UTF-16 code unit order;
//   Number, Sequence: the leading decimal number (none reads as 0);
//   Date: the date read back (an unreadable text before every date);
//   Time: the time of day read back (an unreadable text as 00:00);
//   any other type, or no such field: equal.
// A descending key swaps the operands. The sort is stable.
class CRecordSorter {
public:
    explicit CRecordSorter(const CTBLDatabase& db);
    // The new order: position k holds the old position of the record that
    // goes there.
    std::vector<int32_t> Order();

private:
    struct CKeyValue {
        std::u16string text;
        double number = 0;
        int64_t day = 0;
        bool valid = false;
    };
    int Compare(int32_t a, int32_t b) const;

    const CTBLDatabase& m_db;
    std::vector<int> m_types;        // per key
    std::vector<bool> m_descending;  // per key
    std::vector<CKeyValue> m_values; // record-major: record r, key k at r * keys + k
};

}  // namespace tabellan
