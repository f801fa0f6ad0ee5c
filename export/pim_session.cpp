/*
 * Compares each exported record with what the store held at the start and sends only the
 * differences. Begin loads the stored items by UID, the export methods claim a UID per record and
 * write through Write, and Prune goes over the loaded items that were left unclaimed. The sticky
 * m_ended ties these steps together: once it holds a failure, GoesOn stops further writes and
 * removals. Prune belongs after the last record, since a record not yet claimed or kept looks like
 * one that is gone.
 */
#include "export/pim_session.h"

#include "export/export_tally.h"
#include "export/icalendar_writer.h"
#include "export/item_mark.h"
#include "export/item_uid.h"
#include "export/vcard_writer.h"
#include "utf.h"

namespace tabellan {

// The time is taken once, so all appointments of a run carry the same stamp.
CPimSession::CPimSession(IPimStore& store, std::u16string databaseName, CExportTally& tally)
    : m_store(store),
      m_databaseName(std::move(databaseName)),
      m_tally(tally),
      m_zone(CICalendarWriter::LocalZoneName()),
      m_stamp(std::time(nullptr)) {}

void CPimSession::SetCancelFlag(const std::atomic<bool>* cancel) {
    m_cancel = cancel;
    m_store.SetCancelFlag(cancel);
}

CStatus CPimSession::Begin() {
    if (!GoesOn())
        return m_ended;
    std::vector<CStoredItem> items;
    if (CStatus listed = m_store.List(CItemUid::Prefix(m_store.Kind(), m_databaseName), items);
        !listed.IsOk()) {
        if (CPutResult::EndsRun(listed))
            m_ended = listed;
        return listed;
    }
    // Only the items that carry this database's mark are its own; an item
    // of the same name without it is replaced when its record is exported,
    // never removed.
    for (CStoredItem& item : items)
        m_stored[item.uid] = std::move(item);
    return CStatus::Ok();
}

bool CPimSession::GoesOn() {
    // The flag is looked at only while the run is still Ok, so the first reason for ending is the
    // one that stays.
    if (m_ended.IsOk() && m_cancel && m_cancel->load())
        m_ended = CStatus(CStatus::ECode::kCancelled, "The export was cancelled.");
    return m_ended.IsOk();
}

void CPimSession::Count(const CPutResult& result, const std::string& record) {
    if (result.EndsRun())
        m_ended = result.status;
    else
        m_tally.Count(result, record);
}

std::string CPimSession::Claim(const std::vector<std::u16string>& key) {
    // A new key starts at 0 in the map, so its first record gets 1. Three records with equal keys
    // get 1, 2 and 3, and the duplicates reported rise to 1 and then 2.
    const int occurrence = ++m_seen[key];
    if (occurrence > 1)
        m_tally.SetDuplicates(++m_duplicates);
    std::string uid = CItemUid::ForKey(m_store.Kind(), m_databaseName, key, occurrence);
    // Claimed before anything is written, so that Prune spares the stored item even when its
    // record is then skipped or its write is refused.
    m_claimed.insert(uid);
    return uid;
}

void CPimSession::Keep(const std::vector<std::u16string>& key) {
    // Advances the same counter as Claim, so records must come in the same order whether kept or
    // exported. When the first of two equal keys is kept, the second still gets occurrence 2 and
    // finds its own item.
    const int occurrence = ++m_seen[key];
    m_claimed.insert(CItemUid::ForKey(m_store.Kind(), m_databaseName, key, occurrence));
}

void CPimSession::Write(const std::string& uid, const std::string& fingerprint,
                        const std::string& text, const std::string& record) {
    if (!GoesOn())
        return;
    const auto stored = m_stored.find(uid);
    if (stored == m_stored.end()) {
        // The empty version lets Put create the item but not overwrite one that Begin did not see.
        Count(m_store.Put(uid, text, std::string()), record);
        return;
    }
    // The fingerprint noted inside the stored item is compared, not the texts, which may differ
    // after a server's rewriting. An item without one yields an empty string, which matches no
    // fingerprint, and so is replaced.
    if (CItemMark::Find(stored->second.content, CItemMark::kFingerprintProperty) == fingerprint) {
        m_tally.Count({EPutOutcome::kUnchanged, {}}, record);
        return;
    }
    CPutResult result = m_store.Put(uid, text, stored->second.version);
    if (result.outcome == EPutOutcome::kConflict)
        result = CPutResult::Conflict(result.Error() + "; it was not replaced");
    Count(result, record);
}

void CPimSession::ExportContact(const CContactRecord& contact,
                                const std::vector<std::u16string>& key, const std::string& record) {
    const std::string uid = Claim(key);
    CItemMark mark{m_databaseName, {}};
    // The text is written twice: first with the fingerprint still empty, to have something to
    // hash, then with the result in it. Hashing the final text would make the fingerprint depend
    // on itself.
    mark.fingerprint = CItemMark::Fingerprint(CVCardWriter::Write(contact, uid, mark));
    Write(uid, mark.fingerprint, CVCardWriter::Write(contact, uid, mark), record);
}

void CPimSession::ExportAppointment(const CAppointmentRecord& appointment,
                                    const std::vector<std::u16string>& key,
                                    const std::string& record) {
    const std::string uid = Claim(key);
    CItemMark mark{m_databaseName, {}};
    // The fingerprint leaves out the moment of writing.
    const std::string unstamped = CICalendarWriter::Write(appointment, uid, 0, m_zone, mark);
    // An empty text is the writer's answer for a date it cannot express. The UID is already
    // claimed, so an item exported earlier stays.
    if (unstamped.empty()) {
        m_tally.Skip(record, "the date lies outside the years 1 to 9999");
        return;
    }
    mark.fingerprint = CItemMark::Fingerprint(unstamped);
    Write(uid, mark.fingerprint, CICalendarWriter::Write(appointment, uid, m_stamp, m_zone, mark),
          record);
}

void CPimSession::Prune() {
    if (!GoesOn())
        return;
    const std::string database = U16ToUtf8(m_databaseName);
    for (const auto& [uid, item] : m_stored) {
        // The UID prefix holds only 32 bits of hash, which two database names could share, so the
        // name in the item itself is compared too.
        if (m_claimed.contains(uid) ||
            CItemMark::Find(item.content, CItemMark::kDatabaseProperty) != database)
            continue;
        if (!GoesOn())
            return;
        CPutResult result = m_store.Remove(uid, item.version);
        // Handled here and not through Count, because a removal goes to a tally method of its own.
        if (result.EndsRun()) {
            m_ended = result.status;
            return;
        }
        if (result.outcome == EPutOutcome::kConflict)
            result = CPutResult::Conflict(result.Error() + "; it was not removed");
        m_tally.CountRemoval(
            result,
            std::string(m_store.Kind() == EPimKind::kContacts ? "contact " : "appointment ") + uid);
    }
}

}  // namespace tabellan
