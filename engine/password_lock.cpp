/*
 * Stores the database password as a 32-bit big-endian hash inside the app-info block and checks a
 * typed text by hashing it again with the same constants and code page.
 */
#include "password_lock.h"

#include "password_hash.h"
#include "tbl_database.h"

namespace tabellan {

using namespace pdb;

int32_t CPasswordLock::GetPasswordHash() const {
    return static_cast<int32_t>(Get32(m_db.Info().AppInfo().data() + kAiPasswordHash));
}

void CPasswordLock::SetPassword(std::u16string_view text) {
    Put32(m_db.Info().AppInfoBytes().data() + kAiPasswordHash,
          static_cast<uint32_t>(PasswordHash(kDatabasePasswordHash, text, m_db.CodePage())));
}

bool CPasswordLock::CheckPassword(std::u16string_view text) const {
    return GetPasswordHash() == PasswordHash(kDatabasePasswordHash, text, m_db.CodePage());
}

// Computes the hash without storing it; a caller that sets the lock passes the result to
// SetInfoLockHash.
int32_t CPasswordLock::HashLockPassword(std::u16string_view text) const {
    return PasswordHash(kInfoLockHash, text, m_db.CodePage());
}

bool CPasswordLock::CheckLockPassword(int32_t hash, std::u16string_view text) const {
    return hash == HashLockPassword(text);
}

}  // namespace tabellan
