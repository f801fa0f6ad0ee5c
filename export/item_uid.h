#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "export/pim_store.h"
#include "record_buffer.h"

namespace tabellan {

class CTBLDatabase;

// The UID of an exported item, derived from the record's key fields (the
// fields the user says identify a record) so that exporting again finds the
// item of each record however its other values changed. A UUID of version 8
// ("custom"), 8-4-4-4-12 lowercase hex digits: the first group is the same
// for every item of one database and kind (Prefix), the rest comes from the
// key values and, for the second and later records with the same key
// values, the record's occurrence among them. Hashes are 128-bit FNV-1a,
// each piece prefixed with its length, so that no two different inputs run
// together into the same bytes.
class CItemUid {
public:
    explicit CItemUid(std::string_view kind);

    void Add(std::string_view piece);
    void Add(std::u16string_view piece);
    void Add(int64_t number);
    std::string Uuid() const;
    // The whole hash, 32 lowercase hex digits.
    std::string Hex() const;

    // "1a2b3c4d-": how the UIDs of a database's items of a kind begin.
    static std::string Prefix(EPimKind kind, std::u16string_view databaseName);
    // The UID of the `occurrence`-th (from 1) record with these key values.
    static std::string ForKey(EPimKind kind, std::u16string_view databaseName,
                              const std::vector<std::u16string>& keyValues, int occurrence);
    // The stored texts of the key fields in a record, in the order given.
    static std::vector<std::u16string> KeyValues(const CTBLDatabase& db,
                                                 const CRecordBuffer& record,
                                                 const std::vector<int>& fields);

private:
    void AddBytes(const void* data, size_t size);

    unsigned __int128 m_hash;
};

}  // namespace tabellan
