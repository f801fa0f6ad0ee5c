#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "record_buffer.h"

namespace tabellan {
class CTBLDatabase;
}

namespace tabellan::cli {

// The texts of one record at a time, field by field, as GetValue gives them
// (empty for a field the record has no entry for), splitting the record once
// instead of searching it again for every field. The database must outlive
// the object, and the record must stay unchanged while it is read.
class CRecordTexts {
public:
    explicit CRecordTexts(const CTBLDatabase& db) : m_db(db) {}
    virtual ~CRecordTexts() = default;

    void Split(const CRecordBuffer& record);
    // The stored text, or with `formatted` the display text, of field i
    // into `value`. REQUIRES: Split called; 0 <= i < column count.
    void Get(int i, bool formatted, std::u16string& value) const;
    // The stored bytes of field i in the code page (empty when absent).
    // REQUIRES: as Get.
    std::string_view Bytes(int i) const { return m_texts[static_cast<size_t>(i)]; }

private:
    const CTBLDatabase& m_db;
    std::vector<std::string_view> m_texts;
    std::vector<bool> m_present;
};

}  // namespace tabellan::cli
