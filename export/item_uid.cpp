/*
 * Hashes the values of an item into a repeatable identifier. The constructor feeds in the kind,
 * the Add overloads turn each value into length-prefixed bytes, and Uuid formats the running state
 * without changing it. ForContact and ForAppointment fix which values go in and in what order;
 * changing either gives other UIDs, so items exported earlier would no longer be recognised and
 * would be added again.
 */
#include "export/item_uid.h"

#include <cstdio>

#include "export/appointment_record.h"
#include "export/contact_record.h"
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
        // XOR before multiplying is what makes this FNV-1a; the unsigned product wraps modulo
        // 2^128 as the hash requires.
        m_hash ^= p[i];
        m_hash *= kPrime;
    }
}

void CItemUid::Add(std::string_view piece) {
    const uint64_t length = piece.size();
    unsigned char prefix[8];
    // Shifting writes the length lowest byte first on any machine. The lengths keep "ab", "c" (2,
    // 1) apart from "a", "bc" (1, 2).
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

std::string CItemUid::Uuid() const {
    unsigned char b[16];
    // Highest byte first: b[0] takes bits 120 to 127.
    for (int i = 0; i < 16; ++i)
        b[i] = static_cast<unsigned char>(m_hash >> (8 * (15 - i)));
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x80);  // version 8
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);  // the RFC's variant
    // 32 hex digits, four hyphens and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof text,
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return text;
}

std::string CItemUid::ForContact(std::u16string_view databaseName, const CContactRecord& contact) {
    CItemUid uid("contact");
    uid.Add(databaseName);
    for (int p = 0; p < kContactPropertyCount; ++p) {
        // The two dates go in below as numbers, not as texts.
        if (p == kBirthday || p == kAnniversary)
            continue;
        uid.Add(contact.texts[static_cast<size_t>(p)]);
    }
    // INT64_MIN stands for "no date", so a missing date differs from day 0 and the number of
    // pieces stays the same.
    uid.Add(contact.birthdayValid ? contact.birthday : INT64_MIN);
    uid.Add(contact.anniversaryValid ? contact.anniversary : INT64_MIN);
    return uid.Uuid();
}

std::string CItemUid::ForAppointment(std::u16string_view databaseName,
                                     const CAppointmentRecord& appointment) {
    CItemUid uid("appointment");
    uid.Add(databaseName);
    uid.Add(appointment.date);
    uid.Add(static_cast<int64_t>(appointment.startTime));
    uid.Add(static_cast<int64_t>(appointment.endTime));
    uid.Add(appointment.subject);
    uid.Add(appointment.body);
    return uid.Uuid();
}

}  // namespace tabellan
