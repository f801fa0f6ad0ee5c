/*
 * Turns the bytes of a record's entry into text. GetFieldValue takes the record from the cursor
 * and GetDisplayText from a visible row; both go through GetValue, which finds the entry, and
 * DecodeValue, which decodes it in the database's code page and, if asked, makes the display text.
 */
#include "value_formatter.h"

#include "tbl_database.h"
#include "value_text.h"

namespace tabellan {

bool CValueFormatter::GetValue(const CRecordBuffer& record, int field, std::u16string& value,
                               bool formatted) const {
    value.clear();
    std::string_view bytes;
    if (!FindRecordEntry(record, field, bytes))
        return false;
    DecodeValue(bytes, field, value, formatted);
    return true;
}

void CValueFormatter::DecodeValue(std::string_view bytes, int field, std::u16string& value,
                                  bool formatted) const {
    // DecodeAppend adds to the end, so a value reused from an earlier call must be emptied first.
    value.clear();
    m_db.CodePage().DecodeAppend(bytes, value);
    if (formatted) {
        // A field without a column has no type to format by and keeps its stored text.
        if (const CTBLColumn* col = m_db.Columns().GetColumn(field))
            ToDisplayText(value, col->GetType(), m_db.Info().GetLongDates());
    }
}

bool CValueFormatter::GetFieldValue(int field, std::u16string& value, bool formatted) const {
    const CRecordBuffer* record = m_db.Cursor().GetCurrentRecord();
    if (!record) {
        value.clear();
        return false;
    }
    return GetValue(*record, field, value, formatted);
}

std::u16string CValueFormatter::GetDisplayText(int row, int field) const {
    std::u16string value;
    if (row >= 0 && row < m_db.Records().GetRecordCount())
        GetValue(m_db.Records().GetRecord(row), field, value, true);
    return value;
}

}  // namespace tabellan
