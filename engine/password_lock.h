#pragma once

#include <cstdint>
#include <string_view>

namespace tabellan {

class CTBLDatabase;

// The database's two locks: its password (a hash in the app-info block,
// asked before the database opens) and the info text's lock (a hash kept
// beside the info text). Texts are hashed in the database's code page.
class CPasswordLock {
public:
    // The database must outlive the lock (it owns it).
    explicit CPasswordLock(CTBLDatabase& db) : m_db(db) {}
    CPasswordLock(const CPasswordLock&) = delete;
    CPasswordLock& operator=(const CPasswordLock&) = delete;

    int32_t GetPasswordHash() const;
    bool HasPassword() const { return GetPasswordHash() != 0; }
    // An empty text removes the password.
    void SetPassword(std::u16string_view text);
    bool CheckPassword(std::u16string_view text) const;
    // The info text's lock: 0 when unlocked.
    int32_t GetInfoLockHash() const { return m_infoLockHash; }
    void SetInfoLockHash(int32_t hash) { m_infoLockHash = hash; }
    int32_t HashLockPassword(std::u16string_view text) const;
    bool CheckLockPassword(int32_t hash, std::u16string_view text) const;

private:
    CTBLDatabase& m_db;
    int32_t m_infoLockHash = 0;
};

}  // namespace tabellan
