/*
 * Stands in for the keyring with a hash of passwords by account. A text given to SetBroken makes
 * reading, writing and deleting fail with that text until an empty one is set; the stored
 * passwords stay as they are meanwhile.
 */
#pragma once

#include <QHash>

#include "platform/keyring.h"

namespace tabellan {

// Test double for the keyring: passwords in memory. With SetBroken the
// keyring answers every call with the given error.
class CKeyringDouble : public IKeyring {
public:
    bool ReadPassword(const QString& account, QString& password, QString& error) override {
        // Counted before the checks, so failed reads count too.
        ++m_reads;
        if (!m_broken.isEmpty()) {
            error = m_broken;
            return false;
        }
        const auto it = m_passwords.find(account);
        if (it == m_passwords.end()) {
            // The empty error tells a missing entry from a keyring that failed; `password` is left
            // unchanged.
            error.clear();
            return false;
        }
        password = *it;
        return true;
    }
    bool WritePassword(const QString& account, const QString& password, QString& error) override {
        if (!m_broken.isEmpty()) {
            error = m_broken;
            return false;
        }
        m_passwords[account] = password;
        return true;
    }
    bool DeletePassword(const QString& account, QString& error) override {
        if (!m_broken.isEmpty()) {
            error = m_broken;
            return false;
        }
        // Deleting an account that has no entry succeeds as well.
        m_passwords.remove(account);
        return true;
    }
    void SetBroken(const QString& error) { m_broken = error; }
    const QHash<QString, QString>& Passwords() const { return m_passwords; }
    int Reads() const { return m_reads; }

private:
    QHash<QString, QString> m_passwords;
    QString m_broken;
    int m_reads = 0;
};

}  // namespace tabellan
