#pragma once

#include <cstdint>

#include "field_options.h"
#include "status.h"
#include "translatable.h"

namespace tabellan {

// How a Sequence field numbers new records: a new record takes the field's
// next value, and the next value then moves on by the increment. The value
// is a 32-bit number: where moving on would leave that range (above
// 2147483647, or below -2147483648 with a negative increment), the record
// is refused rather than given a number that wrapped round or repeated.
// Every way of adding records (the form, the command-line tool, the
// importers) goes through this rule.
class CSequenceRule {
public:
    // The refusal's message (translated by the window, context "engine").
    static constexpr const char* kNoNextValue =
        TBL_TRANSLATE_NOOP("engine",
                           "A Sequence field has come to the end of its numbers (2147483647, or "
                           "-2147483648 counting down). Change its First Value or Value Increment "
                           "in Field Definitions.");

    // A new record takes seq.m_nextValue: moves the next value on by the
    // increment. On failure (ECode::kDatabaseFull, kNoNextValue) seq is left
    // as it was, and the record must not be stored.
    static CStatus Advance(CSequenceOptions& seq);

    // A new record took `taken` (the next value, or a number given for it):
    // the next value becomes taken + the increment. Fails as Advance does,
    // also when `taken` itself is outside the 32-bit range.
    static CStatus MovePast(CSequenceOptions& seq, int64_t taken);
};

}  // namespace tabellan
