/*
 * Turns the settings into what an export needs to start: the choice of backend, a folder or server
 * address per kind, and a store built from them. The small readers fetch their value anew on each
 * call, so a changed setting holds from the next call on. MakeStore joins them and asks the
 * keyring only for a server store with a user name and no password handed in.
 */
#include "export/export_settings.h"

#include <QStandardPaths>

#include "export/dav_store.h"
#include "export/vdir_store.h"
#include "platform/keyring.h"
#include "platform/platform_services.h"
#include "platform/settings_store.h"
#include "widgets/settings_text.h"

namespace tabellan {

CExportSettings::EBackend CExportSettings::Backend() {
    // Only the exact text "dav" selects the server; a missing or misspelt value gives the folders.
    return CPlatformServices::Current().Settings().ReadString(kStore, QStringLiteral("vdir")) ==
                   QLatin1String("dav")
               ? EBackend::kDav
               : EBackend::kVdir;
}

QString CExportSettings::DefaultFolder(EPimKind kind) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           (kind == EPimKind::kContacts ? QStringLiteral("/tabellan/contacts")
                                        : QStringLiteral("/tabellan/calendar"));
}

QString CExportSettings::Folder(EPimKind kind) {
    const QString folder = CPlatformServices::Current().Settings().ReadString(
        kind == EPimKind::kContacts ? kContactsFolder : kCalendarFolder, QString());
    // An empty setting counts as unset, so clearing the folder brings the default back.
    return folder.isEmpty() ? DefaultFolder(kind) : folder;
}

QString CExportSettings::Url(EPimKind kind) {
    return CPlatformServices::Current().Settings().ReadString(
        kind == EPimKind::kContacts ? kContactsUrl : kCalendarUrl, QString());
}

QString CExportSettings::User() {
    return CPlatformServices::Current().Settings().ReadString(kUser, QString());
}

CNetSettings CExportSettings::Net() {
    return CNetSettings::Read(CSettingsText::Reader(CPlatformServices::Current().Settings()),
                              kNetPrefix);
}

void CExportSettings::SetNet(const CNetSettings& net) {
    net.Write(CSettingsText::Writer(CPlatformServices::Current().Settings()), kNetPrefix);
}

QString CExportSettings::KeyringAccount(const QString& user) {
    // The kind is not part of the name, so contacts and calendar share one password per user.
    // Changing this text would leave stored passwords unfound.
    return QStringLiteral("CardDAV/CalDAV ") + user;
}

std::unique_ptr<IPimStore> CExportSettings::MakeStore(EPimKind kind, QString& error,
                                                      const QString* givenPassword) {
    // Folder exports leave here, before any address, user name or password is looked up.
    if (Backend() == EBackend::kVdir)
        return std::make_unique<CVdirStore>(Folder(kind).toStdString(), kind);
    const QString url = Url(kind);
    if (url.isEmpty()) {
        error = kind == EPimKind::kContacts ? QStringLiteral("No address book address is set.")
                                            : QStringLiteral("No calendar address is set.");
        return nullptr;
    }
    const QString user = User();
    QString password = givenPassword ? *givenPassword : QString();
    // A password handed in wins even when it is empty. Without a user name there is no keyring
    // account to look up.
    if (!user.isEmpty() && !givenPassword) {
        // A keyring that cannot be reached (no Secret Service on this
        // desktop) counts as one without the password: the server's refusal
        // then asks for it.
        QString keyringError;
        if (!CPlatformServices::Current().Keyring().ReadPassword(KeyringAccount(user), password,
                                                                 keyringError))
            password.clear();
    }
    auto store = std::make_unique<CDavStore>(url.toStdString(), kind, user.toStdString(),
                                             password.toStdString(), Net());
    password.fill(QChar(0));
    return store;
}

}  // namespace tabellan
