/*
 * Carries a record from its values to the store: the UID is hashed first, then written into the
 * item's text and also passed to Put as its key. Zone and time stamp are taken once at
 * construction, so appointments of one session share a DTSTAMP.
 */
#include "export/pim_session.h"

#include "export/icalendar_writer.h"
#include "export/item_uid.h"
#include "export/vcard_writer.h"

namespace tabellan {

CPimSession::CPimSession(IPimStore& store, std::u16string databaseName)
    : m_store(store),
      m_databaseName(std::move(databaseName)),
      m_zone(CICalendarWriter::LocalZoneName()),
      m_stamp(std::time(nullptr)) {}

CPutResult CPimSession::AddContact(const CContactRecord& contact) {
    const std::string uid = CItemUid::ForContact(m_databaseName, contact);
    return m_store.Put(uid, CVCardWriter::Write(contact, uid));
}

CPutResult CPimSession::AddAppointment(const CAppointmentRecord& appointment) {
    const std::string uid = CItemUid::ForAppointment(m_databaseName, appointment);
    const std::string text = CICalendarWriter::Write(appointment, uid, m_stamp, m_zone);
    // Nothing is put; the result is a failure because that is CPutResult's default outcome.
    if (text.empty()) {
        CPutResult result;
        result.error = "the date lies outside the years 1 to 9999";
        return result;
    }
    return m_store.Put(uid, text);
}

}  // namespace tabellan
