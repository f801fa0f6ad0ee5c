/*
 * Makes one calendar entry from one record by fetching each chosen field's text and parsing that
 * text, so dates and times are read as they are displayed. The date comes first, because without a
 * readable one no entry is made.
 */
#include "export/appointment_builder.h"

#include "tbl_database.h"
#include "value_text.h"

namespace tabellan {

std::vector<int> CAppointmentBuilder::DefaultKey() const {
    std::vector<int> key;
    if (dateField >= 0)
        key.push_back(dateField);
    // A subject taken from the Date field adds no second entry: date 2 and subject 2 give {2},
    // date 2 and subject 5 give {2, 5}.
    if (subjectField >= 0 && subjectField != dateField)
        key.push_back(subjectField);
    return key;
}

std::optional<CAppointmentRecord> CAppointmentBuilder::Build(const CTBLDatabase& db,
                                                             const CRecordBuffer& record) const {
    std::u16string value;
    if (dateField < 0)
        return std::nullopt;
    db.Values().GetValue(record, dateField, value, true);
    const auto day = ReadDisplayDate(value);
    if (!day)
        return std::nullopt;
    CAppointmentRecord a;
    a.date = *day;
    const auto timeOf = [&](int field) {
        if (field < 0)
            return 0;
        db.Values().GetValue(record, field, value, true);
        return ReadTimeOfDay(value).value_or(0);
    };
    a.startTime = timeOf(startField);
    a.endTime = timeOf(endField);
    a.yearly = yearly;
    if (subjectField >= 0)
        db.Values().GetValue(record, subjectField, a.subject, true);
    else
        a.subject = db.File().GetName();
    for (size_t i = 0; i < notesFields.size(); ++i) {
        const CTBLColumn* column = db.Columns().GetColumn(notesFields[i]);
        if (!column)
            continue;
        // The newline goes before every entry but the first, so none is added after the last.
        if (!a.body.empty())
            a.body += u'\n';
        db.Values().GetValue(record, notesFields[i], value, true);
        a.body += column->GetName();
        a.body += u": ";
        a.body += value;
    }
    return a;
}

}  // namespace tabellan
