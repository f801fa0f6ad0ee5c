#pragma once

#include <vector>

#include "sort_key.h"

namespace tabellan {

class CTBLDatabase;

// The database's stored sort keys (at most three) and the sort by them.
class CSortKeys {
public:
    static constexpr int kMaxSortKeys = 3;

    // The database must outlive the keys (it owns them).
    explicit CSortKeys(CTBLDatabase& db) : m_db(db) {}
    CSortKeys(const CSortKeys&) = delete;
    CSortKeys& operator=(const CSortKeys&) = delete;

    int GetSortKeyCount() const { return static_cast<int>(m_keys.size()); }
    const CSortKey& GetSortKey(int i) const { return m_keys[static_cast<size_t>(i)]; }
    const std::vector<CSortKey>& Keys() const { return m_keys; }
    // At most three; extra ones are dropped.
    void SetSortKeys(std::vector<CSortKey> keys);
    // Orders the visible records by the stored keys (does not save). False
    // when there are no keys.
    bool SortRecords();

private:
    CTBLDatabase& m_db;
    std::vector<CSortKey> m_keys;
};

}  // namespace tabellan
