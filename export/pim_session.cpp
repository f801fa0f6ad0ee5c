#include "export/pim_session.h"

#include "export/export_tally.h"
#include "export/icalendar_writer.h"
#include "export/item_mark.h"
#include "export/item_uid.h"
#include "export/vcard_writer.h"
#include "utf.h"

namespace tabellan {

CPimSession::CPimSession(IPimStore& store, std::u16string databaseName, CExportTally& tally)
    : m_store(store),
      m_databaseName(std::move(databaseName)),
      m_tally(tally),
      m_zone(CICalendarWriter::LocalZoneName()),
      m_stamp(std::time(nullptr)) {}

bool CPimSession::Begin(std::string& error) {
    std::vector<CStoredItem> items;
    if (!m_store.List(CItemUid::Prefix(m_store.Kind(), m_databaseName), items, error))
        return false;
    // Only the items that carry this database's mark are its own; an item
    // of the same name without it is replaced when its record is exported,
    // never removed.
    for (CStoredItem& item : items)
        m_stored[item.uid] = std::move(item);
    return true;
}

std::string CPimSession::Claim(const std::vector<std::u16string>& key) {
    const int occurrence = ++m_seen[key];
    if (occurrence > 1)
        m_tally.SetDuplicates(++m_duplicates);
    std::string uid = CItemUid::ForKey(m_store.Kind(), m_databaseName, key, occurrence);
    m_claimed.insert(uid);
    return uid;
}

void CPimSession::Keep(const std::vector<std::u16string>& key) {
    const int occurrence = ++m_seen[key];
    m_claimed.insert(CItemUid::ForKey(m_store.Kind(), m_databaseName, key, occurrence));
}

void CPimSession::Write(const std::string& uid, const std::string& fingerprint,
                        const std::string& text, const std::string& record) {
    const auto stored = m_stored.find(uid);
    if (stored == m_stored.end()) {
        m_tally.Count(m_store.Put(uid, text, std::string()), record);
        return;
    }
    if (CItemMark::Find(stored->second.content, CItemMark::kFingerprintProperty) == fingerprint) {
        m_tally.Count({EPutOutcome::kUnchanged, {}}, record);
        return;
    }
    CPutResult result = m_store.Put(uid, text, stored->second.version);
    if (result.outcome == EPutOutcome::kConflict)
        result.error += "; it was not replaced";
    m_tally.Count(result, record);
}

void CPimSession::ExportContact(const CContactRecord& contact,
                                const std::vector<std::u16string>& key, const std::string& record) {
    const std::string uid = Claim(key);
    CItemMark mark{m_databaseName, {}};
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
    if (unstamped.empty()) {
        m_tally.Skip(record, "the date lies outside the years 1 to 9999");
        return;
    }
    mark.fingerprint = CItemMark::Fingerprint(unstamped);
    Write(uid, mark.fingerprint, CICalendarWriter::Write(appointment, uid, m_stamp, m_zone, mark),
          record);
}

void CPimSession::Prune() {
    const std::string database = U16ToUtf8(m_databaseName);
    for (const auto& [uid, item] : m_stored) {
        if (m_claimed.contains(uid) ||
            CItemMark::Find(item.content, CItemMark::kDatabaseProperty) != database)
            continue;
        CPutResult result = m_store.Remove(uid, item.version);
        if (result.outcome == EPutOutcome::kConflict)
            result.error += "; it was not removed";
        m_tally.CountRemoval(
            result,
            std::string(m_store.Kind() == EPimKind::kContacts ? "contact " : "appointment ") + uid);
    }
}

}  // namespace tabellan
