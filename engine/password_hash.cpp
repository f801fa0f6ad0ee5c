/*
 * Encodes a password to bytes and folds them into a 32-bit hash, pairing each byte with its mirror
 * from the other end.
 */
#include "password_hash.h"

#include "code_page.h"

namespace tabellan {

int32_t PasswordHash(const CHashConstants& k, std::u16string_view text, const CCodePage& codePage) {
    const std::string bytes = codePage.EncodeCut(text, kMaxPasswordBytes);
    const size_t n = bytes.size();
    if (n == 0)
        return 0;
    uint32_t h = k.seed;
    for (size_t i = 0; i < n; ++i) {
        // The cast through int8_t makes byte 0x80 count as 0xFFFFFF80 whether plain char is signed
        // or not.
        const auto back =
            static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(bytes[n - 1 - i])));
        const auto front =
            static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(bytes[i])));
        h = h * k.a - back * k.b + front;
    }
    return static_cast<int32_t>(h);
}

}  // namespace tabellan
