#pragma once

#include <ctime>
#include <string>

#include "export/appointment_record.h"
#include "export/contact_record.h"
#include "export/pim_store.h"

namespace tabellan {

// Adds contacts and appointments of one database to a store: makes each
// item's UID (CItemUid), writes the vCard or iCalendar text and puts it.
// The store must be open and outlive the session.
class CPimSession {
public:
    CPimSession(IPimStore& store, std::u16string databaseName);
    virtual ~CPimSession() = default;
    CPimSession(const CPimSession&) = delete;
    CPimSession& operator=(const CPimSession&) = delete;

    // REQUIRES: a contacts store.
    CPutResult AddContact(const CContactRecord& contact);
    // REQUIRES: a calendar store.
    CPutResult AddAppointment(const CAppointmentRecord& appointment);

    IPimStore& Store() { return m_store; }
    // The time zone of timed appointments (default: the local one).
    void SetZone(std::string zone) { m_zone = std::move(zone); }

private:
    IPimStore& m_store;
    std::u16string m_databaseName;
    std::string m_zone;
    std::time_t m_stamp;
};

}  // namespace tabellan
