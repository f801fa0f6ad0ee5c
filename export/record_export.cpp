/*
 * Turns database records into an ordered plan of export items, then sends that plan through a
 * session. Planning reads the database and the builder and copies keys, names and contents into
 * the items, so sending needs only the plan and the session. Visible records come first in their
 * order, filtered-out ones last, and Send keeps that order because records with equal key values
 * are told apart by it. A kept or skipped record still reaches the session by its key, which is
 * what holds its item through the pruning at the end.
 */
#include "export/record_export.h"

#include "export/appointment_builder.h"
#include "export/contact_builder.h"
#include "export/export_tally.h"
#include "export/item_uid.h"
#include "export/pim_session.h"
#include "tbl_database.h"

namespace tabellan {

namespace {

// The item carries its key and nothing else: Send reads no name, reason or content of a kept item.
CExportItem Keep(std::vector<std::u16string> key) {
    CExportItem item;
    item.action = CExportItem::EAction::kKeep;
    item.key = std::move(key);
    return item;
}

// With pruning, the filtered-out records keep their items.
void KeepFilteredOut(const CTBLDatabase& db, const std::vector<int>& key, CExportPlan& plan) {
    // Without pruning nothing is removed, so these records need no entry in the plan.
    if (!plan.prune)
        return;
    for (int i = 0; i < db.Records().GetFilteredOutCount(); ++i)
        plan.items.push_back(
            Keep(CItemUid::KeyValues(db, db.Records().GetFilteredOutRecord(i), key)));
}

}  // namespace

// The callback of Send counts up to this number in a run that does not end early. With 5 visible
// records, one of them skipped, and 2 filtered-out ones kept, the plan has 8 - 1 = 7 items and
// this returns 4.
int CExportPlan::Exports() const {
    int count = 0;
    for (const CExportItem& item : items)
        count += item.action == CExportItem::EAction::kExport ? 1 : 0;
    return count;
}

std::vector<std::string> CExportPlan::ExportedRecords() const {
    std::vector<std::string> records;
    for (const CExportItem& item : items) {
        if (item.action == CExportItem::EAction::kExport)
            records.push_back(item.record);
    }
    return records;
}

CExportPlan CRecordExport::PlanContacts(const CTBLDatabase& db, const CContactBuilder& builder,
                                        const std::vector<int>& key, bool prune) {
    CExportPlan plan;
    plan.kind = EPimKind::kContacts;
    plan.prune = prune;
    plan.items.reserve(static_cast<size_t>(db.Records().GetRecordCount()));
    for (int row = 0; row < db.Records().GetRecordCount(); ++row) {
        const CRecordBuffer& record = db.Records().GetRecord(row);
        // The action stays at its default, kExport: a contacts plan has no skipped records, as
        // Fill reports no failure here.
        CExportItem item;
        builder.Fill(db, record, item.contact);
        item.key = CItemUid::KeyValues(db, record, key);
        item.record = CExportTally::RecordName(db, row);
        plan.items.push_back(std::move(item));
    }
    KeepFilteredOut(db, key, plan);
    return plan;
}

CExportPlan CRecordExport::PlanAppointments(const CTBLDatabase& db,
                                            const CAppointmentBuilder& builder,
                                            const std::vector<int>& key, int row, bool prune,
                                            const std::string& dateDoesNotRead) {
    CExportPlan plan;
    plan.kind = EPimKind::kCalendar;
    // A plan for one row leaves out the records after it, so pruning by such a plan would take
    // their items for those of deleted records.
    plan.prune = prune && row == kAllRecords;
    for (int r = 0; r < db.Records().GetRecordCount(); ++r) {
        const CRecordBuffer& record = db.Records().GetRecord(r);
        std::vector<std::u16string> values = CItemUid::KeyValues(db, record, key);
        // The records before the one exported count too: they tell apart
        // the records with the same key values.
        if (row != kAllRecords && r != row) {
            // With row 2 of 5 records, rows 0 and 1 are kept, row 2 is exported or skipped, and
            // row 3 ends the loop.
            if (r > row)
                break;
            plan.items.push_back(Keep(std::move(values)));
            continue;
        }
        CExportItem item;
        item.key = std::move(values);
        item.record = CExportTally::RecordName(db, r);
        // No appointment means that the date did not read. The item then keeps its key and record
        // name, which Send needs to hold the stored item and to count the skip.
        if (auto appointment = builder.Build(db, record)) {
            item.appointment = std::move(*appointment);
        } else {
            item.action = CExportItem::EAction::kSkip;
            item.reason = dateDoesNotRead;
        }
        plan.items.push_back(std::move(item));
    }
    KeepFilteredOut(db, key, plan);
    return plan;
}

CExportEnd CRecordExport::Send(CPimSession& session, const CExportPlan& plan,
                               const std::function<void(int sent)>& sent) {
    CExportEnd end;
    int handled = 0;
    for (const CExportItem& item : plan.items) {
        const bool exports = item.action == CExportItem::EAction::kExport;
        // The loop runs on after the session ended, but only to collect the names of the exports
        // not reached; kept and skipped items no longer matter then.
        if (session.HasEnded()) {
            if (exports)
                end.notSent.push_back(item.record);
            continue;
        }
        switch (item.action) {
            case CExportItem::EAction::kKeep:
                session.Keep(item.key);
                break;
            case CExportItem::EAction::kSkip:
                // A skipped record still exists, so its key is kept as well; otherwise pruning
                // would remove the item it got in an earlier run.
                session.Keep(item.key);
                session.Tally().Skip(item.record, item.reason);
                break;
            case CExportItem::EAction::kExport:
                // The plan's kind tells which of the item's two contents was filled. The
                // callback's count rises only for exports after which the session still runs, not
                // for kept or skipped items.
                if (plan.kind == EPimKind::kContacts)
                    session.ExportContact(item.contact, item.key, item.record);
                else
                    session.ExportAppointment(item.appointment, item.key, item.record);
                // The item that ended the run was not sent either.
                if (session.HasEnded())
                    end.notSent.push_back(item.record);
                else if (sent)
                    sent(++handled);
                break;
        }
    }
    // The session prunes nothing after a run that ended early, which would
    // remove the items of the records not reached.
    if (plan.prune)
        session.Prune();
    // Read after the pruning, so that an end during that step is reported too.
    end.status = session.Ended();
    return end;
}

CStatus CRecordExport::Contacts(CPimSession& session, const CTBLDatabase& db,
                                const CContactBuilder& builder, const std::vector<int>& key,
                                bool prune) {
    // No callback is passed, and the names of the records not sent are dropped; only the status is
    // returned.
    return Send(session, PlanContacts(db, builder, key, prune)).status;
}

CStatus CRecordExport::Appointments(CPimSession& session, const CTBLDatabase& db,
                                    const CAppointmentBuilder& builder, const std::vector<int>& key,
                                    int row, bool prune, const std::string& dateDoesNotRead) {
    return Send(session, PlanAppointments(db, builder, key, row, prune, dateDoesNotRead)).status;
}

}  // namespace tabellan
