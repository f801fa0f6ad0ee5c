#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tabellan {

struct CContactRecord;
struct CAppointmentRecord;

// The UID of an exported item, derived from what the item holds so that
// exporting the same records again finds the items already there instead of
// adding copies: a 128-bit FNV-1a hash over the database name, the kind of
// item and every value the item is made of (each piece prefixed with its
// length, so that no two different inputs run together into the same bytes),
// written as a UUID of version 8 ("custom"): 8-4-4-4-12 lowercase hex digits.
// A changed record, or a changed choice of fields, gives a new UID.
class CItemUid {
public:
    explicit CItemUid(std::string_view kind);

    void Add(std::string_view piece);
    void Add(std::u16string_view piece);
    void Add(int64_t number);
    std::string Uuid() const;

    static std::string ForContact(std::u16string_view databaseName, const CContactRecord& contact);
    static std::string ForAppointment(std::u16string_view databaseName,
                                      const CAppointmentRecord& appointment);

private:
    void AddBytes(const void* data, size_t size);

    unsigned __int128 m_hash;
};

}  // namespace tabellan
