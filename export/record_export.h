#pragma once

#include <string>
#include <vector>

#include "status.h"

namespace tabellan {

class CAppointmentBuilder;
class CContactBuilder;
class CPimSession;
class CTBLDatabase;

// The records of one export run, shared by the dialogs and the command-line
// tool: each visible record (the ones that pass the filter, in their order)
// becomes its item, identified by the key fields; the filtered-out records
// keep theirs; and with `prune` the items whose record is gone are removed.
// Each returns why the run ended before its end (CPimSession::Ended():
// kUnreachable, kUnauthorized, kCancelled), or Ok when every record was
// handled (each item's own failures are in the tally). A run that ended
// early removes nothing.
// REQUIRES: the session began; the key's fields exist.
class CRecordExport {
public:
    static constexpr int kAllRecords = -1;

    static CStatus Contacts(CPimSession& session, const CTBLDatabase& db,
                            const CContactBuilder& builder, const std::vector<int>& key,
                            bool prune);
    // `row` is kAllRecords or the visible position of the one record to
    // export (nothing is pruned then). A record whose date does not read is
    // skipped, with `dateDoesNotRead` as the reason (the caller's language);
    // its item, when it has one, stays.
    static constexpr const char* kDateDoesNotRead = "its date does not read as a date; skipped";
    static CStatus Appointments(CPimSession& session, const CTBLDatabase& db,
                                const CAppointmentBuilder& builder, const std::vector<int>& key,
                                int row, bool prune,
                                const std::string& dateDoesNotRead = kDateDoesNotRead);
};

}  // namespace tabellan
