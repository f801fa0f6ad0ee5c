/*
 * Holds the current record as a bare index, checked against the record count on each move and
 * read, so an index left past the end by a shrunken list gives null, not a bad reference.
 */
#include "record_cursor.h"

#include "record_store.h"

namespace tabellan {

bool CRecordCursor::GoToRecord(int i) {
    if (i < 0 || i >= m_records.GetRecordCount())
        return false;
    m_current = i;
    return true;
}

bool CRecordCursor::MoveFirst() {
    m_current = -1;
    if (m_records.GetRecordCount() == 0)
        return false;
    m_current = 0;
    return true;
}

bool CRecordCursor::MoveLast() {
    if (m_records.GetRecordCount() == 0) {
        // Here 0 also means none: with no records, GetCurrentRecord finds 0 >= 0 and returns null.
        m_current = 0;
        return false;
    }
    m_current = m_records.GetRecordCount() - 1;
    return true;
}

bool CRecordCursor::MoveNext() {
    // From -1 this steps to 0, the first record.
    if (m_current + 1 < 0 || m_current + 1 >= m_records.GetRecordCount())
        return false;
    ++m_current;
    return true;
}

bool CRecordCursor::MovePrev() {
    if (m_current - 1 < 0 || m_current - 1 >= m_records.GetRecordCount())
        return false;
    --m_current;
    return true;
}

const CRecordBuffer* CRecordCursor::GetCurrentRecord() const {
    if (m_current < 0 || m_current >= m_records.GetRecordCount())
        return nullptr;
    return &m_records.GetRecord(m_current);
}

}  // namespace tabellan
