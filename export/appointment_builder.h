#pragma once

#include <optional>
#include <vector>

#include "export/appointment_record.h"
#include "record_buffer.h"

namespace tabellan {

class CTBLDatabase;

// The fields an appointment is made of, and the making of one appointment
// from one record: the database's name as subject, or a chosen field's
// text; the day from the Date
// field; start and end from the time fields (0 when none is chosen or the
// text does not read as a time); as notes, each chosen field's name, ": "
// and its text, one entry a line.
class CAppointmentBuilder {
public:
    int dateField = -1;   // -1: no field (nothing can be exported)
    int startField = -1;  // -1: "None"
    int endField = -1;    // -1: "None"
    std::vector<int> notesFields;
    int subjectField = -1;  // -1: the database's name
    bool yearly = false;    // the appointment comes back every year

    // The fields that identify a record unless the user picks others: the
    // Date field and the subject's field, when the subject is one.
    std::vector<int> DefaultKey() const;

    // The appointment, or nothing when the record's date does not read as
    // a date (such a record is skipped rather than put on a made-up day).
    std::optional<CAppointmentRecord> Build(const CTBLDatabase& db,
                                            const CRecordBuffer& record) const;
};

}  // namespace tabellan
