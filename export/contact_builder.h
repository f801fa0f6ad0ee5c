#pragma once

#include <array>
#include <vector>

#include "export/contact_record.h"
#include "record_buffer.h"

namespace tabellan {

class CTBLDatabase;

// Which field fills each contact property (-1: the property is not
// exported), and the filling of one contact from one record.
class CContactBuilder {
public:
    using CFields = std::array<int, kContactPropertyCount>;

    CContactBuilder();
    explicit CContactBuilder(const CFields& fields) : m_fields(fields) {}

    void SetField(int property, int field) { m_fields[static_cast<size_t>(property)] = field; }
    int Field(int property) const { return m_fields[static_cast<size_t>(property)]; }
    // False when every property is left out.
    bool AnyMapped() const;
    // The fields that identify a record unless the user picks others: the
    // fields of the last, first and middle names that are mapped, else the
    // field of the first mapped property; each field once, empty when
    // nothing is mapped.
    std::vector<int> DefaultKey() const;

    // Fills the contact from the record: each mapped text property gets the
    // field's display text; Birthday and Anniversary get a date, and their
    // valid flag, only when the display text reads as a date.
    void Fill(const CTBLDatabase& db, const CRecordBuffer& record, CContactRecord& contact) const;

private:
    CFields m_fields;
};

}  // namespace tabellan
