/*
 * Builds a libical component tree for one appointment and prints it as text. Write first rejects
 * dates it cannot express, then fills the event with its times, repetition and marks, hangs it
 * into the calendar and serialises the whole. Times take one of three forms: plain dates, clock
 * times tied to a zone description included in the calendar, or UTC instants when there is no such
 * description. LocalZoneName supplies a name that can be passed to Write as the zone.
 */
#include "export/icalendar_writer.h"

#include <libical/ical.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "calendar.h"
#include "utf.h"
#include "value_text.h"

namespace tabellan {

namespace {

constexpr const char* kProductId = "-//Vantorel//Tabellan//EN";

struct CComponentDeleter {
    // Freeing a component also frees the properties and components added to it, so the calendar
    // alone needs an owner.
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using CComponent = std::unique_ptr<icalcomponent, CComponentDeleter>;

icaltimetype DateTime(const CCivilDate& d, int seconds, bool isDate) {
    icaltimetype t = icaltime_null_time();
    t.year = static_cast<int>(d.year);
    t.month = d.month;
    t.day = d.day;
    t.is_date = isDate ? 1 : 0;
    // `seconds` counts from midnight: 34215 gives 9:30:15. For a date it is ignored and the clock
    // fields stay 0.
    if (!isDate) {
        t.hour = seconds / 3600;
        t.minute = seconds / 60 % 60;
        t.second = seconds % 60;
    }
    return t;
}

// The UTC instant of a local clock time, through the C library's time zone.
icaltimetype LocalToUtc(const CCivilDate& d, int seconds) {
    std::tm tm{};
    // The C library counts years from 1900 and months from 0.
    tm.tm_year = static_cast<int>(d.year) - 1900;
    tm.tm_mon = d.month - 1;
    tm.tm_mday = d.day;
    tm.tm_hour = seconds / 3600;
    tm.tm_min = seconds / 60 % 60;
    tm.tm_sec = seconds % 60;
    // -1 lets mktime find out whether summer time applies on that day; a fixed 0 or 1 would shift
    // times in the other half of the year by an hour.
    tm.tm_isdst = -1;
    const std::time_t instant = std::mktime(&tm);
    return icaltime_from_timet_with_zone(instant, 0, icaltimezone_get_utc_timezone());
}

// Zones that are UTC under another name: their times are written with "Z".
bool IsUtcName(const std::string& zone) {
    static const char* const kNames[] = {"UTC",           "Etc/UTC",       "Etc/UCT",  "UCT",
                                         "Etc/Universal", "Universal",     "Etc/Zulu", "Zulu",
                                         "GMT",           "Etc/GMT",       "Etc/GMT0", "Etc/GMT+0",
                                         "Etc/GMT-0",     "Etc/Greenwich", "GMT0",     "Greenwich"};
    for (const char* name : kNames) {
        if (zone == name)
            return true;
    }
    return false;
}

// libical's description of a zone from the system's zone data.
icaltimezone* BuiltinZone(const std::string& zone) {
    // Null sends Write to its UTC branch. Any other zone returned belongs to libical and must not
    // be freed.
    if (zone.empty() || IsUtcName(zone))
        return nullptr;
    return icaltimezone_get_builtin_timezone(zone.c_str());
}

std::string ZoneBelowZoneinfo(const std::string& path) {
    const std::string marker = "zoneinfo/";
    // For "/usr/share/zoneinfo/Europe/Berlin" this gives "Europe/Berlin"; a path without the
    // marker gives an empty string.
    const size_t at = path.rfind(marker);
    return at == std::string::npos ? std::string() : path.substr(at + marker.size());
}

}  // namespace

std::string CICalendarWriter::LocalZoneName() {
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        // TZ may begin with a colon, which is not part of the name. A TZ that is set decides
        // alone: even if its path yields no name, the system files below are not asked.
        std::string name = tz[0] == ':' ? tz + 1 : tz;
        if (name.find('/') != std::string::npos && name[0] == '/')
            name = ZoneBelowZoneinfo(name);
        return name;
    }
    char target[4096];
    // readlink writes no terminating zero, so the string is built from the length it returns. It
    // fails when /etc/localtime is a plain file rather than a link, and the search goes on to
    // /etc/timezone.
    const ssize_t n = ::readlink("/etc/localtime", target, sizeof target - 1);
    if (n > 0) {
        const std::string zone = ZoneBelowZoneinfo(std::string(target, static_cast<size_t>(n)));
        if (!zone.empty())
            return zone;
    }
    std::ifstream file("/etc/timezone");
    std::string name;
    std::getline(file, name);
    return name;
}

std::string CICalendarWriter::Write(const CAppointmentRecord& a, const std::string& uid,
                                    std::time_t stamp, const std::string& zone,
                                    const CItemMark& mark) {
    const CCivilDate day = CivilFromDays1904(a.date);
    const CCivilDate next = CivilFromDays1904(a.date + 1);
    // The following day is checked too, since it may be written as the end: 31 December 9999 is
    // therefore refused. This comes before anything is allocated.
    if (day.year < 1 || next.year > 9999)
        return {};

    CComponent calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(kProductId));
    // The event has no owner until it is added to the calendar near the end. A return put in
    // between would leak it.
    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(icaltime_from_timet_with_zone(
                                          stamp, 0, icaltimezone_get_utc_timezone())));
    icalcomponent_add_property(event, icalproperty_new_summary(U16ToUtf8(a.subject).c_str()));
    icalcomponent_add_property(event, icalproperty_new_description(U16ToUtf8(a.body).c_str()));

    if (a.IsAllDay()) {
        icalcomponent_add_property(event, icalproperty_new_dtstart(DateTime(day, 0, true)));
        // The end of an event is exclusive, so one whole day ends on the next date.
        icalcomponent_add_property(event, icalproperty_new_dtend(DateTime(next, 0, true)));
    } else {
        const auto clamp = [](int s) {
            // The remainder of a negative number is negative in C++, hence the second step: -1
            // becomes the last second of the day, and a full day becomes 0.
            return ((s % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
        };
        const int start = clamp(a.startTime);
        const int end = clamp(a.endTime);
        // From 22:00 to 24:00, the end wraps to 0, lies before the start and so falls on the next
        // day. Equal times stay on the same day.
        const CCivilDate& endDay = end < start ? next : day;
        // Stays false when the zone is empty, UTC, unknown to libical or without a description, so
        // that the times are then written as UTC.
        bool written = false;
        if (icaltimezone* tz = BuiltinZone(zone)) {
            // The zone goes in under its plain Olson name (as other clients
            // write it) rather than libical's prefixed TZID.
            const char* tzid = zone.c_str();
            icalcomponent* vtimezone = icaltimezone_get_component(tz);
            if (vtimezone) {
                // The description belongs to libical's shared zone, so a copy is renamed and
                // handed to the calendar. Changing the original would affect later uses, and
                // adding it would let the calendar free it.
                icalcomponent* copy = icalcomponent_new_clone(vtimezone);
                if (icalproperty* id = icalcomponent_get_first_property(copy, ICAL_TZID_PROPERTY))
                    icalproperty_set_tzid(id, tzid);
                icalcomponent_add_component(calendar.get(), copy);
                icalproperty* dtstart = icalproperty_new_dtstart(DateTime(day, start, false));
                // This name must equal the TZID set in the copy above; otherwise readers cannot
                // match the time to its zone description.
                icalproperty_add_parameter(dtstart, icalparameter_new_tzid(tzid));
                icalproperty* dtend = icalproperty_new_dtend(DateTime(endDay, end, false));
                icalproperty_add_parameter(dtend, icalparameter_new_tzid(tzid));
                icalcomponent_add_property(event, dtstart);
                icalcomponent_add_property(event, dtend);
                written = true;
            }
        }
        if (!written) {
            icalcomponent_add_property(event, icalproperty_new_dtstart(LocalToUtc(day, start)));
            icalcomponent_add_property(event, icalproperty_new_dtend(LocalToUtc(endDay, end)));
        }
    }
    if (a.yearly) {
        icalrecurrencetype rule;
        icalrecurrencetype_clear(&rule);
        rule.freq = ICAL_YEARLY_RECURRENCE;
        // Without these parts the rule repeats the start's own day, which for 29 February exists
        // only in leap years. Month 2 with day -1, counted from the month's end, gives 28 February
        // in 2023 and 29 February in 2024. ICAL_RECURRENCE_ARRAY_MAX ends each list.
        if (day.month == 2 && day.day == 29) {
            rule.by_month[0] = 2;
            rule.by_month[1] = ICAL_RECURRENCE_ARRAY_MAX;
            rule.by_month_day[0] = -1;
            rule.by_month_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
        }
        icalcomponent_add_property(event, icalproperty_new_rrule(rule));
    }
    const auto addMark = [&](const char* name, const std::string& value) {
        icalproperty* p = icalproperty_new_x(value.c_str());
        icalproperty_set_x_name(p, name);
        icalcomponent_add_property(event, p);
    };
    // An empty mark is left out altogether, so CItemMark::Find returns an empty string for it, as
    // for an unmarked item.
    if (!mark.database.empty())
        addMark(CItemMark::kDatabaseProperty, U16ToUtf8(mark.database));
    if (!mark.fingerprint.empty())
        addMark(CItemMark::kFingerprintProperty, mark.fingerprint);
    icalcomponent_add_component(calendar.get(), event);
    // The _r form returns a buffer that the caller must release, so it is copied and then freed.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

}  // namespace tabellan
