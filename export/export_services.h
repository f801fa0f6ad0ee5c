#pragma once

namespace tabellan {

class IKeyring;

// The services of the export room besides the platform's: the keyring that
// holds the server password, kept with the running program's platform
// services (CPlatformServices). The accessor returns the installed
// implementation, or the desktop one (QtKeychain) when none is installed;
// tests install a double (not owned; null restores the desktop one).
// UI thread only.
class CExportServices {
public:
    static IKeyring& Keyring();
    static void SetKeyring(IKeyring* keyring);
};

}  // namespace tabellan
