#pragma once

#include "platform/keyring.h"

namespace tabellan {

// The desktop keyring through QtKeychain (the Secret Service, or KWallet),
// under the service name "Tabellan". Each call runs the keychain job and
// waits for it in a local event loop.
class CQtKeychainKeyring : public IKeyring {
public:
    static constexpr const char* kService = "Tabellan";

    bool ReadPassword(const QString& account, QString& password, QString& error) override;
    bool WritePassword(const QString& account, const QString& password, QString& error) override;
    bool DeletePassword(const QString& account, QString& error) override;
};

}  // namespace tabellan
