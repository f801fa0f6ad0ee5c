#pragma once

#include <QString>
#include <memory>

#include "export/export_settings_keys.h"
#include "export/pim_store.h"
#include "net/net_settings.h"

namespace tabellan {

// Where exported contacts and appointments go, as the settings (section
// "Preferences") say: vdir folders (the default, under the user's data
// folder, $XDG_DATA_HOME/tabellan/contacts and …/calendar) or CardDAV and
// CalDAV collections on a server. The server's user name is a setting; its
// password is in the keyring (CPlatformServices::Current().Keyring()), never
// in the settings file. The server's deadlines and CA file are CNetSettings
// under the prefix "Export" (CExportSettingsKeys has every key). UI thread
// only.
class CExportSettings : public CExportSettingsKeys {
public:
    enum class EBackend { kVdir, kDav };

    static EBackend Backend();
    // The folder of a kind: the setting, else the default.
    static QString Folder(EPimKind kind);
    static QString DefaultFolder(EPimKind kind);
    static QString Url(EPimKind kind);
    static QString User();
    // The keyring entry of the server password of a user.
    static QString KeyringAccount(const QString& user);
    // The server's deadlines and CA file: the settings, else the defaults.
    static CNetSettings Net();
    static void SetNet(const CNetSettings& net);

    // The store of a kind as the settings describe it, not yet opened; null
    // with the reason in `error` when the settings name none (no server
    // address). A server's store gets the Net() settings, and `password`
    // when given (asked again after the server refused the one in the
    // keyring) instead of the keyring's; without either (no entry, or no
    // keyring to be reached) it has none. The store may then be used on
    // another thread.
    static std::unique_ptr<IPimStore> MakeStore(EPimKind kind, QString& error,
                                                const QString* password = nullptr);
};

}  // namespace tabellan
