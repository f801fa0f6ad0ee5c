/*
 * Copies the mapped fields of a record into a contact, driven by an array with one field index per
 * property. The key choice and the filling both read that array, and a negative slot leaves its
 * property out.
 */
#include "export/contact_builder.h"

#include <algorithm>

#include "tbl_database.h"
#include "value_text.h"

namespace tabellan {

CContactBuilder::CContactBuilder() {
    // Zero is a real field index, so a zeroed array would map every property to the first field.
    m_fields.fill(-1);
}

bool CContactBuilder::AnyMapped() const {
    for (int field : m_fields) {
        if (field >= 0)
            return true;
    }
    return false;
}

std::vector<int> CContactBuilder::DefaultKey() const {
    std::vector<int> key;
    for (int p : {kLastName, kFirstName, kMiddleName}) {
        const int field = Field(p);
        if (field >= 0 && std::find(key.begin(), key.end(), field) == key.end())
            key.push_back(field);
    }
    // Runs only when no name is mapped, and key.empty() ends it after the first hit: with only the
    // e-mail mapped, to field 7, the key is {7}.
    for (int p = 0; key.empty() && p < kContactPropertyCount; ++p) {
        if (Field(p) >= 0)
            key.push_back(Field(p));
    }
    return key;
}

void CContactBuilder::Fill(const CTBLDatabase& db, const CRecordBuffer& record,
                           CContactRecord& contact) const {
    // Clears what the caller's contact held, since unmapped properties and unreadable dates are
    // skipped below.
    contact = CContactRecord();
    std::u16string value;
    for (int p = 0; p < kContactPropertyCount; ++p) {
        const int field = m_fields[static_cast<size_t>(p)];
        if (field < 0)
            continue;
        db.Values().GetValue(record, field, value, true);
        if (p == kBirthday || p == kAnniversary) {
            const auto day = ReadDisplayDate(value);
            if (!day)
                continue;
            (p == kBirthday ? contact.birthday : contact.anniversary) = *day;
            (p == kBirthday ? contact.birthdayValid : contact.anniversaryValid) = true;
        } else {
            contact.texts[static_cast<size_t>(p)] = value;
        }
    }
}

}  // namespace tabellan
