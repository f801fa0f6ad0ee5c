/*
 * Turns a kind, a database name and a record's key texts into a repeatable hash, printed as plain
 * hex or as a UUID. Pieces go one after another through Add into the single running hash, so the
 * same pieces in another order give another result. ForKey joins two such hashes: the database's
 * own group in front, so that one prefix selects that database's items, then the digits made from
 * the key.
 */
#include "export/item_uid.h"

#include <cstdio>

#include "tbl_database.h"
#include "utf.h"

namespace tabellan {

namespace {

// FNV-1a, 128 bits: offset basis 0x6c62272e07bb014262b821756295c58d and the
// prime 2^88 + 0x13b.
constexpr unsigned __int128 kOffsetBasis =
    (static_cast<unsigned __int128>(0x6c62272e07bb0142ULL) << 64) | 0x62b821756295c58dULL;
constexpr unsigned __int128 kPrime = (static_cast<unsigned __int128>(1) << 88) | 0x13b;

}  // namespace

CItemUid::CItemUid(std::string_view kind) : m_hash(kOffsetBasis) {
    Add(kind);
}

void CItemUid::AddBytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        m_hash ^= p[i];
        m_hash *= kPrime;
    }
}

// The length goes in first, as eight bytes from the lowest up whatever the machine's byte order.
// Without it "ab" then "c" would hash the same bytes as "a" then "bc".
void CItemUid::Add(std::string_view piece) {
    const uint64_t length = piece.size();
    unsigned char prefix[8];
    for (int i = 0; i < 8; ++i)
        prefix[i] = static_cast<unsigned char>(length >> (8 * i));
    AddBytes(prefix, sizeof prefix);
    AddBytes(piece.data(), piece.size());
}

void CItemUid::Add(std::u16string_view piece) {
    Add(std::string_view(U16ToUtf8(piece)));
}

void CItemUid::Add(int64_t number) {
    Add(std::string_view(std::to_string(number)));
}

std::string CItemUid::Hex() const {
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx",
                  static_cast<unsigned long long>(m_hash >> 64),
                  static_cast<unsigned long long>(m_hash));
    return text;
}

std::string CItemUid::Uuid() const {
    unsigned char b[16];
    for (int i = 0; i < 16; ++i)
        b[i] = static_cast<unsigned char>(m_hash >> (8 * (15 - i)));
    // Six of the 128 bits give way to the fixed marks here and below: a byte 0x3f becomes 0x8f
    // here, and 0xbf in b[8].
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x80);  // version 8
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);  // the RFC's variant
    char text[37];
    std::snprintf(text, sizeof text,
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return text;
}

namespace {

const char* KindName(EPimKind kind) {
    return kind == EPimKind::kContacts ? "contact" : "appointment";
}

}  // namespace

std::string CItemUid::Prefix(EPimKind kind, std::u16string_view databaseName) {
    CItemUid database(KindName(kind));
    database.Add(databaseName);
    // Eight hex digits and the dash after them.
    return database.Uuid().substr(0, 9);
}

std::string CItemUid::ForKey(EPimKind kind, std::u16string_view databaseName,
                             const std::vector<std::u16string>& keyValues, int occurrence) {
    CItemUid key(KindName(kind));
    key.Add(databaseName);
    // The count keeps key values apart from the occurrence: the second record with key {"a"}
    // hashes 1, "a", "2", while a first record with key {"a", "2"} hashes 2, "a", "2".
    key.Add(static_cast<int64_t>(keyValues.size()));
    for (const std::u16string& value : keyValues)
        key.Add(value);
    // A first occurrence adds nothing, so a record keeps its UID when a later one with the same
    // key values appears.
    if (occurrence > 1)
        key.Add(static_cast<int64_t>(occurrence));
    // The database's group, then the key's.
    return Prefix(kind, databaseName) + key.Uuid().substr(9);
}

std::vector<std::u16string> CItemUid::KeyValues(const CTBLDatabase& db, const CRecordBuffer& record,
                                                const std::vector<int>& fields) {
    std::vector<std::u16string> values;
    values.reserve(fields.size());
    std::u16string value;
    for (int field : fields) {
        value.clear();
        db.Values().GetValue(record, field, value, false);
        values.push_back(value);
    }
    return values;
}

}  // namespace tabellan
