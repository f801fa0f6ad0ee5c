#pragma once

#include <atomic>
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
// session; so must the tally.
//
// The run ends early, and no further item is sent, at the first failure
// that is not an item's own (CPutResult::EndsRun): a server that cannot be
// reached or did not answer, a refused user name or password, or the
// cancel flag. Ended() then says why, once: that item is not listed among
// the tally's problems, and Prune removes nothing. An item the store refuses
// (403, a conflict) fails alone and the run goes on. Used by one thread at a
// time; only the cancel flag may be set from another.
class CPimSession {
public:
    CPimSession(IPimStore& store, std::u16string databaseName, CExportTally& tally);
    virtual ~CPimSession() = default;
    CPimSession(const CPimSession&) = delete;
    CPimSession& operator=(const CPimSession&) = delete;

    // Reads the store's items of this database; the reason when the store
    // cannot be read (nothing should be exported then: an item that is
    // there could not be found). A failure that ends the run is Ended() too.
    CStatus Begin();

    // A flag another thread may set to end the run (not owned; null for
    // none): checked before each item, and handed to the store, so that a
    // request in progress ends within a second. Set before Begin.
    void SetCancelFlag(const std::atomic<bool>* cancel);
    // Why the run ended before its end: kUnreachable, kUnauthorized or
    // kCancelled with the message for the user; Ok while it runs on.
    const CStatus& Ended() const { return m_ended; }
    bool HasEnded() const { return !m_ended.IsOk(); }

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
    // (exported or kept), counted in the tally; nothing when the run ended
    // early (the records not reached claimed nothing).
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
    // False, with Ended() set, when the run ends before this item.
    bool GoesOn();
    // Counts a written item, or ends the run on a failure that is not its own.
    void Count(const CPutResult& result, const std::string& record);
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
    const std::atomic<bool>* m_cancel = nullptr;
    CStatus m_ended;
};

}  // namespace tabellan
