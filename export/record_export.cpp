#include "export/record_export.h"

#include "export/appointment_builder.h"
#include "export/contact_builder.h"
#include "export/export_tally.h"
#include "export/item_uid.h"
#include "export/pim_session.h"
#include "tbl_database.h"

namespace tabellan {

namespace {

// The filtered-out records keep their items, then the others go; nothing
// goes after a run that ended early.
CStatus Finish(CPimSession& session, const CTBLDatabase& db, const std::vector<int>& key,
               bool prune) {
    if (prune && !session.HasEnded()) {
        for (int i = 0; i < db.GetFilteredOutCount(); ++i)
            session.Keep(CItemUid::KeyValues(db, db.GetFilteredOutRecord(i), key));
        session.Prune();
    }
    return session.Ended();
}

}  // namespace

CStatus CRecordExport::Contacts(CPimSession& session, const CTBLDatabase& db,
                                const CContactBuilder& builder, const std::vector<int>& key,
                                bool prune) {
    CContactRecord contact;
    for (int row = 0; row < db.GetRecordCount() && !session.HasEnded(); ++row) {
        const CRecordBuffer& record = db.GetRecord(row);
        builder.Fill(db, record, contact);
        session.ExportContact(contact, CItemUid::KeyValues(db, record, key),
                              CExportTally::RecordName(db, row));
    }
    return Finish(session, db, key, prune);
}

CStatus CRecordExport::Appointments(CPimSession& session, const CTBLDatabase& db,
                                    const CAppointmentBuilder& builder, const std::vector<int>& key,
                                    int row, bool prune, const std::string& dateDoesNotRead) {
    for (int r = 0; r < db.GetRecordCount() && !session.HasEnded(); ++r) {
        const CRecordBuffer& record = db.GetRecord(r);
        std::vector<std::u16string> values = CItemUid::KeyValues(db, record, key);
        // The records before the one exported count too: they tell apart
        // the records with the same key values.
        if (row != kAllRecords && r != row) {
            if (r > row)
                break;
            session.Keep(values);
            continue;
        }
        const auto appointment = builder.Build(db, record);
        if (!appointment) {
            session.Keep(values);
            session.Tally().Skip(CExportTally::RecordName(db, r), dateDoesNotRead);
            continue;
        }
        session.ExportAppointment(*appointment, values, CExportTally::RecordName(db, r));
    }
    return Finish(session, db, key, prune && row == kAllRecords);
}

}  // namespace tabellan
