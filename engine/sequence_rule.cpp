/*
 * Advances a sequence in 64-bit arithmetic, storing the result only after both range checks.
 */
#include "sequence_rule.h"

#include <limits>

namespace tabellan {

CStatus CSequenceRule::Advance(CSequenceOptions& seq) {
    return MovePast(seq, seq.m_nextValue);
}

CStatus CSequenceRule::MovePast(CSequenceOptions& seq, int64_t taken) {
    constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t kHighest = std::numeric_limits<int32_t>::max();
    if (taken < kLowest || taken > kHighest)
        return {CStatus::ECode::kDatabaseFull, kNoNextValue};
    const int64_t next = taken + seq.m_increment;  // both 32-bit: no overflow
    // The result must fit too, so the top number itself can't be taken with increment 1:
    // 2147483647 + 1 is refused.
    if (next < kLowest || next > kHighest)
        return {CStatus::ECode::kDatabaseFull, kNoNextValue};
    seq.m_nextValue = static_cast<int32_t>(next);
    return {};
}

}  // namespace tabellan
