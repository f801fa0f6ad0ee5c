/*
 * Holds the sort keys and applies them to the visible records.
 */
#include "sort_keys.h"

#include "record_sorter.h"
#include "tbl_database.h"

namespace tabellan {

void CSortKeys::SetSortKeys(std::vector<CSortKey> keys) {
    if (keys.size() > kMaxSortKeys)
        keys.resize(kMaxSortKeys);
    m_keys = std::move(keys);
}

bool CSortKeys::SortRecords() {
    if (m_keys.empty())
        return false;
    CWaitScope wait(m_db.Reporter());
    CRecordSorter sorter(m_db);
    // Order() returns a finished list of positions before any record moves.
    m_db.Records().ReorderRecords(sorter.Order());
    return true;
}

}  // namespace tabellan
