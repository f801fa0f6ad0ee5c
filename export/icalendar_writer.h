#pragma once

#include <ctime>
#include <string>

#include "export/appointment_record.h"
#include "export/item_mark.h"

namespace tabellan {

// Writes an appointment as an iCalendar object (RFC 5545) through libical:
// one VEVENT with UID, DTSTAMP, SUMMARY, DESCRIPTION, DTSTART and DTEND,
// RRULE:FREQ=YEARLY for a yearly one (on 29 February: the last day of
// February, so that it comes every year) and the item's mark. An
// all-day appointment gets DATE values with DTEND on the next day; a timed
// one is written in the given time zone (a TZID with its VTIMEZONE) when
// libical knows that zone, otherwise as the UTC instant of the local clock
// time. An end before the start is taken to mean the next day's clock time
// (an appointment over midnight), since iCalendar refuses an end before the
// start.
class CICalendarWriter {
public:
    // `zone` is an Olson name such as "Europe/Berlin" (LocalZoneName()), or
    // empty for UTC. `stamp` is the moment of writing (DTSTAMP). Empty when
    // the date lies outside the years 1 to 9999.
    static std::string Write(const CAppointmentRecord& appointment, const std::string& uid,
                             std::time_t stamp, const std::string& zone,
                             const CItemMark& mark = {});

    // The local time zone's name: $TZ when it names a zone, else the target
    // of /etc/localtime below a zoneinfo folder, else /etc/timezone; empty
    // when none is found.
    static std::string LocalZoneName();
};

}  // namespace tabellan
