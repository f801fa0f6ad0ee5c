/*
 * Split fills two parallel vectors, and Get decodes the one field asked for from them.
 */
#include "record_texts.h"

#include "tbl_database.h"
#include "value_text.h"

namespace tabellan::cli {

void CRecordTexts::Split(const CRecordBuffer& record) {
    SplitRecordEntries(record, m_db.Columns().GetColumnCount(), m_texts, m_present);
}

void CRecordTexts::Get(int i, bool formatted, std::u16string& value) const {
    // Decoding appends, so a string used again must be emptied first; an absent field then simply
    // stays empty.
    value.clear();
    const auto f = static_cast<size_t>(i);
    if (!m_present[f])
        return;
    m_db.CodePage().DecodeAppend(m_texts[f], value);
    if (formatted)
        ToDisplayText(value, m_db.Columns().GetColumn(i)->GetType(), m_db.Info().GetLongDates());
}

}  // namespace tabellan::cli
