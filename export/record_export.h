#pragma once

#include <functional>
#include <string>
#include <vector>

#include "export/appointment_record.h"
#include "export/contact_record.h"
#include "export/pim_store.h"
#include "status.h"

namespace tabellan {

class CAppointmentBuilder;
class CContactBuilder;
class CPimSession;
class CTBLDatabase;

// One record's part in an export run, read from the database: its item to
// export, or a record whose item stays (not exported in this run, or
// skipped with a reason).
struct CExportItem {
    enum class EAction { kExport, kKeep, kSkip };
    EAction action = EAction::kExport;
    std::vector<std::u16string> key;  // the record's key values
    std::string record;               // "record 3 ("Smith")"; empty for kKeep
    std::string reason;               // why it is skipped (kSkip)
    CContactRecord contact;           // the item of a contacts run (kExport)
    CAppointmentRecord appointment;   // the item of a calendar run (kExport)
};

// What an export run is to do, in order: the records' items, then, with
// `prune`, the removal of the items whose record is gone. Made from the
// database on the thread that owns it, it is all the sending needs, so that
// the sending can run on another thread.
struct CExportPlan {
    EPimKind kind = EPimKind::kContacts;
    std::vector<CExportItem> items;
    bool prune = false;

    // The number of items to export (kExport), and their records' names.
    int Exports() const;
    std::vector<std::string> ExportedRecords() const;
};

// How a sent plan ended: `status` is why it ended before its end
// (CPimSession::Ended(): kUnreachable, kUnauthorized, kCancelled, with the
// message for the user), or Ok when every record was handled (each item's
// own failures are in the tally); `notSent` names the records whose items
// were not sent because it ended early, the one in progress included.
struct CExportEnd {
    CStatus status;
    std::vector<std::string> notSent;
};

// The records of one export run, shared by the dialogs and the command-line
// tool: each visible record (the ones that pass the filter, in their order)
// becomes its item, identified by the key fields; the filtered-out records
// keep theirs; and with `prune` the items whose record is gone are removed.
// A run that ended early removes nothing.
// REQUIRES (sending): the session began; the key's fields exist.
class CRecordExport {
public:
    static constexpr int kAllRecords = -1;

    static CExportPlan PlanContacts(const CTBLDatabase& db, const CContactBuilder& builder,
                                    const std::vector<int>& key, bool prune);
    // `row` is kAllRecords or the visible position of the one record to
    // export (nothing is pruned then). A record whose date does not read is
    // skipped, with `dateDoesNotRead` as the reason (the caller's language);
    // its item, when it has one, stays.
    static constexpr const char* kDateDoesNotRead = "its date does not read as a date; skipped";
    static CExportPlan PlanAppointments(const CTBLDatabase& db, const CAppointmentBuilder& builder,
                                        const std::vector<int>& key, int row, bool prune,
                                        const std::string& dateDoesNotRead = kDateDoesNotRead);

    // Sends the plan through the session, counting in its tally, until the
    // session ends (its cancel flag, an unreachable server, a refused
    // password). `sent` (may be empty) hears the number of items handled so
    // far after each one. Uses no database, so it may run on another thread
    // than the one that made the plan, while nothing else uses the session.
    static CExportEnd Send(CPimSession& session, const CExportPlan& plan,
                           const std::function<void(int sent)>& sent = {});

    // Plan and send in one (the command-line tool): why the run ended
    // early, or Ok.
    static CStatus Contacts(CPimSession& session, const CTBLDatabase& db,
                            const CContactBuilder& builder, const std::vector<int>& key,
                            bool prune);
    static CStatus Appointments(CPimSession& session, const CTBLDatabase& db,
                                const CAppointmentBuilder& builder, const std::vector<int>& key,
                                int row, bool prune,
                                const std::string& dateDoesNotRead = kDateDoesNotRead);
};

}  // namespace tabellan
