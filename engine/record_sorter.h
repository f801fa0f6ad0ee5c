#pragma once

#include <cstdint>
#include <vector>

namespace tabellan {

class CTBLDatabase;

// Orders the visible records of a database by its stored sort keys, from the
// display texts the list shows:
//   Text, Checkbox, List, Phone, E-Mail, Web URL: UTF-16 code unit order;
//   Number, Sequence: the leading decimal number (none reads as 0);
//   Date: the date read back (an unreadable text before every date);
//   Time: the time of day read back (an unreadable text as 00:00);
//   any other type, or no such field: equal.
// A descending key swaps the operands.
//
// Each record's key values are computed once per sort, in one walk over
// the record, and turned into dense ranks per key (equal values, equal
// rank); stable counting sorts by the ranks, the last key first, then give
// exactly the order of comparing the values key by key. The sort is stable:
// records equal in every key keep their order.
class CRecordSorter {
public:
    // The database must outlive the sorter.
    explicit CRecordSorter(const CTBLDatabase& db) : m_db(db) {}
    // The new order: position k holds the old position of the record that
    // goes there.
    std::vector<int32_t> Order() const;

private:
    struct CKeyCollector;
    // Dense ranks of every visible record for the key, ascending.
    std::vector<int32_t> Ranks(CKeyCollector& key) const;

    const CTBLDatabase& m_db;
};

}  // namespace tabellan
