#pragma once

#include <string>
#include <string_view>

#include "record_buffer.h"

namespace tabellan {

class CTBLDatabase;

// The values of records as texts: the stored text in the database's code
// page, or the display text of the column's type (dates and times as the
// options say, phones formatted, line breaks as the list shows them).
class CValueFormatter {
public:
    // The database must outlive the formatter (it owns it).
    explicit CValueFormatter(const CTBLDatabase& db) : m_db(db) {}
    CValueFormatter(const CValueFormatter&) = delete;
    CValueFormatter& operator=(const CValueFormatter&) = delete;

    // Value of field `field` of the current record: stored text, or with
    // `formatted` the display text of the column's type. False (value
    // empty) without a current record or when the record has no such entry.
    bool GetFieldValue(int field, std::u16string& value, bool formatted) const;
    // The same for any record buffer, without the cursor.
    bool GetValue(const CRecordBuffer& record, int field, std::u16string& value,
                  bool formatted) const;
    // The display text of a field of visible record `row` (empty when out of
    // range): what the record list shows, before cutting to the first line.
    std::u16string GetDisplayText(int row, int field) const;
    // Decodes an entry's bytes; with `formatted` into the display text of
    // column `field`'s type.
    void DecodeValue(std::string_view bytes, int field, std::u16string& value,
                     bool formatted) const;

private:
    const CTBLDatabase& m_db;
};

}  // namespace tabellan
