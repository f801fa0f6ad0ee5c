/*
 * Permutes the visible list by moving its buffers into a second vector, which then replaces it.
 */
#include "record_store.h"

namespace tabellan {

void CRecordStore::ReorderRecords(const std::vector<int32_t>& order) {
    std::vector<CRecordBuffer> reordered;
    reordered.reserve(m_visible.size());
    std::vector<bool> taken(m_visible.size(), false);
    for (int32_t pos : order) {
        if (pos < 0 || static_cast<size_t>(pos) >= m_visible.size() || taken[pos])
            continue;  // tolerate a caller's mistake rather than lose a record
        // Set before the move, so a repeated position can't push an emptied buffer: {2, 0, 2} over
        // four records gives 2, 0, 1, 3.
        taken[pos] = true;
        reordered.push_back(std::move(m_visible[static_cast<size_t>(pos)]));
    }
    for (size_t i = 0; i < m_visible.size(); ++i) {
        if (!taken[i])
            reordered.push_back(std::move(m_visible[i]));
    }
    m_visible = std::move(reordered);
}

}  // namespace tabellan
