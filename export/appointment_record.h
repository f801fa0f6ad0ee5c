#pragma once

#include <cstdint>
#include <string>

namespace tabellan {

// One appointment as a record hands it to the store: the day (a day number
// from 1 January 1904), start and end as seconds after midnight of that day,
// the subject and the notes, and whether it comes back every year on the
// same day. Both times 0 make an all-day event.
struct CAppointmentRecord {
    int64_t date = 0;
    int startTime = 0;
    int endTime = 0;
    std::u16string subject;
    std::u16string body;
    bool yearly = false;

    bool IsAllDay() const { return startTime == 0 && endTime == 0; }
};

}  // namespace tabellan
