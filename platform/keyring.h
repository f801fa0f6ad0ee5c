#pragma once

#include <QString>

namespace tabellan {

// Where the password of a CardDAV/CalDAV account is kept: the desktop's
// keyring, never the settings file. Calls block until the keyring answers.
// UI thread only.
class IKeyring {
public:
    virtual ~IKeyring() = default;
    // The password stored under `account`. False when there is none or the
    // keyring cannot be reached (then `error` says why; empty when there is
    // simply no entry).
    virtual bool ReadPassword(const QString& account, QString& password, QString& error) = 0;
    virtual bool WritePassword(const QString& account, const QString& password, QString& error) = 0;
    virtual bool DeletePassword(const QString& account, QString& error) = 0;
};

}  // namespace tabellan
