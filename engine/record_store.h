#pragma once

#include <cstdint>
#include <vector>

#include "pdb_format.h"
#include "record_buffer.h"

namespace tabellan {

// The database's two record lists: the visible records, which the list
// shows, and those a filter moved out. Each buffer's category byte tells
// its list (kRecordVisible, kRecordFilteredOut).
//
// Record references stay valid until the lists change (any add, replace,
// delete, reorder, filter, show-all, schema change, load or clear); views
// into a record (FindRecordEntry) as long as the record.
class CRecordStore {
public:
    CRecordStore() = default;
    CRecordStore(const CRecordStore&) = delete;
    CRecordStore& operator=(const CRecordStore&) = delete;

    int GetRecordCount() const { return static_cast<int>(m_visible.size()); }
    int GetFilteredOutCount() const { return static_cast<int>(m_filteredOut.size()); }
    int GetTotalRecordCount() const { return GetRecordCount() + GetFilteredOutCount(); }
    // REQUIRES: 0 <= i < count.
    const CRecordBuffer& GetRecord(int i) const { return m_visible[static_cast<size_t>(i)]; }
    const CRecordBuffer& GetFilteredOutRecord(int i) const {
        return m_filteredOut[static_cast<size_t>(i)];
    }
    // True when n more records fit.
    bool CanAddRecords(int n = 1) const {
        return GetTotalRecordCount() + n <= pdb::kMaxDataRecords;
    }
    // The visible list becomes the records at order[0], order[1], … of the
    // old list. Positions out of range or named twice are passed over, and
    // records not named follow in their order, so that none is lost.
    void ReorderRecords(const std::vector<int32_t>& order);

    // The lists themselves, for the database's parts (loading, changes,
    // filter, schema change, undo), which keep the category bytes right.
    std::vector<CRecordBuffer>& Visible() { return m_visible; }
    std::vector<CRecordBuffer>& FilteredOut() { return m_filteredOut; }
    void Clear() {
        m_visible.clear();
        m_filteredOut.clear();
    }

private:
    std::vector<CRecordBuffer> m_visible;
    std::vector<CRecordBuffer> m_filteredOut;
};

}  // namespace tabellan
