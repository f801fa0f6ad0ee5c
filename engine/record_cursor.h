#pragma once

#include "record_buffer.h"

namespace tabellan {

class CRecordStore;

// The current record: a position in the visible list, which the record
// changes (replace, delete, duplicate, the check box toggle) and the current
// record's values work on.
class CRecordCursor {
public:
    // The store must outlive the cursor.
    explicit CRecordCursor(const CRecordStore& records) : m_records(records) {}
    CRecordCursor(const CRecordCursor&) = delete;
    CRecordCursor& operator=(const CRecordCursor&) = delete;

    // Each returns false, with the current record as it was (GoToRecord,
    // MoveNext, MovePrev) or none (MoveFirst, MoveLast), when there is no
    // such record.
    bool GoToRecord(int i);
    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();
    bool MovePrev();
    int GetCurrentIndex() const { return m_current; }
    // Null when there is no current record. The pointer stays valid until
    // the record lists change.
    const CRecordBuffer* GetCurrentRecord() const;
    // Sets the position without a check, for the database's parts (a record
    // added becomes current, a filter leaves none).
    void SetCurrentIndex(int i) { m_current = i; }

private:
    const CRecordStore& m_records;
    int m_current = -1;
};

}  // namespace tabellan
