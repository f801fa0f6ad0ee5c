#pragma once

#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "export/appointment_record.h"
#include "export/contact_record.h"
#include "export/pim_store.h"

namespace tabellan {

class CExportTally;

// One export run of a database into a store, keeping the store in step
// with the records: Begin reads the items this database's exports made;
// each record then adds its item, replaces it when its text changed, or
// leaves it alone when it did not; Prune removes the items whose record is
// gone. A record's item is found by its UID (CItemUid), made from the
// record's key values; records with the same key values are told apart by
// their order and counted (Duplicates). Whether an item changed is known by
// its fingerprint (CItemMark). An item is replaced or removed only in the
// version that was read, so a change another program made meanwhile is
// reported, never overwritten. The store must be open and outlive the
// session; so must the tally. Not thread-safe.
class CPimSession {
public:
    CPimSession(IPimStore& store, std::u16string databaseName, CExportTally& tally);
    virtual ~CPimSession() = default;
    CPimSession(const CPimSession&) = delete;
    CPimSession& operator=(const CPimSession&) = delete;

    // Reads the store's items of this database. False, with the reason in
    // `error`, when the store cannot be read; nothing should be exported
    // then (an item that is there could not be found).
    bool Begin(std::string& error);

    // Exports one record's item, counted in the tally under `record`.
    // REQUIRES: Begin succeeded; the store's kind fits.
    void ExportContact(const CContactRecord& contact, const std::vector<std::u16string>& key,
                       const std::string& record);
    void ExportAppointment(const CAppointmentRecord& appointment,
                           const std::vector<std::u16string>& key, const std::string& record);
    // A record that is not exported in this run but is still there (filtered
    // out, or skipped): Prune keeps its item.
    void Keep(const std::vector<std::u16string>& key);
    // Removes the items of this database that no record of this run claimed
    // (exported or kept), counted in the tally.
    void Prune();

    // How many records had the key values of an earlier record.
    int Duplicates() const { return m_duplicates; }
    IPimStore& Store() { return m_store; }
    CExportTally& Tally() { return m_tally; }
    // The time zone of timed appointments (default: the local one).
    void SetZone(std::string zone) { m_zone = std::move(zone); }

private:
    // The UID of the next record with these key values.
    std::string Claim(const std::vector<std::u16string>& key);
    void Write(const std::string& uid, const std::string& fingerprint, const std::string& text,
               const std::string& record);

    IPimStore& m_store;
    std::u16string m_databaseName;
    CExportTally& m_tally;
    std::string m_zone;
    std::time_t m_stamp;
    std::map<std::string, CStoredItem> m_stored;        // this database's items, by UID
    std::map<std::vector<std::u16string>, int> m_seen;  // occurrences of each key
    std::set<std::string> m_claimed;
    int m_duplicates = 0;
};

}  // namespace tabellan
