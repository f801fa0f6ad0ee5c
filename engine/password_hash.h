#pragma once

#include <cstdint>
#include <string_view>

namespace tabellan {

class CCodePage;

// The constants of one password hash: a seed and two multipliers.
struct CHashConstants {
    uint32_t seed;
    uint32_t a;
    uint32_t b;
};

// The two constant sets, kept here and nowhere else: one for the database
// password, one for the lock of the info text. Files depend on them; never
// change them.
inline constexpr CHashConstants kDatabasePasswordHash{0x5A17C3E1u, 0x01000193u, 0x9E3779B1u};
inline constexpr CHashConstants kInfoLockHash{0x3C6EF372u, 0x0019660Du, 0x85EBCA6Bu};

// The most bytes of a password that count.
constexpr size_t kMaxPasswordBytes = 256;

// Hash of a password: the text in the code page, at most 256 bytes; 0 for an
// empty text. h = seed; for each byte i of n: h = h·a − c[n−1−i]·b + c[i],
// with the bytes as signed 8-bit values and 32-bit wrap-around arithmetic.
int32_t PasswordHash(const CHashConstants& constants, std::u16string_view text,
                     const CCodePage& codePage);

}  // namespace tabellan
