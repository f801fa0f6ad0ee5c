#pragma once

#include <string>
#include <vector>

#include "record_buffer.h"
#include "status.h"

namespace tabellan {

class CTBLDatabase;

// The changes to the records one at a time: new records, the current record
// replaced, deleted, duplicated or its check box flipped. Each counts as a
// change of the database (CTBLDatabase::ChangeCount) when it changes a
// record.
class CRecordChanges {
public:
    // The database must outlive the changes (it owns them).
    explicit CRecordChanges(CTBLDatabase& db) : m_db(db) {}
    CRecordChanges(const CRecordChanges&) = delete;
    CRecordChanges& operator=(const CRecordChanges&) = delete;

    // A visible record buffer with one entry per column, in column order,
    // from stored texts (missing texts are empty).
    CRecordBuffer BuildRecord(const std::vector<std::u16string>& storedTexts) const;
    // Appends a record, which becomes current. kDatabaseFull when the format
    // can hold no more records; kInvalidArgument for a malformed buffer.
    CStatus AddRecord(CRecordBuffer record);
    // Appends a record to the filtered-out list (a database read from
    // another format); the current record stays. Fails as AddRecord.
    CStatus AddFilteredOutRecord(CRecordBuffer record);
    // Replaces the current record. kInvalidArgument without one or for a
    // malformed buffer.
    CStatus ReplaceRecord(CRecordBuffer record);
    // Removes the current record; there is no current record afterwards.
    CStatus DeleteRecord();
    // Appends a copy of the current record, which becomes current.
    CStatus DuplicateRecord();
    // Flips a Checkbox value of the current record and saves (Save()'s
    // status). With `save` false it only flips, for a caller that re-sorts
    // the records first and then saves once.
    CStatus ToggleCheckbox(int field, bool save = true);

private:
    CTBLDatabase& m_db;
};

}  // namespace tabellan
