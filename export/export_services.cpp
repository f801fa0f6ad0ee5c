#include "export/export_services.h"

#include "export/qt_keychain_keyring.h"

namespace tabellan {

namespace {

IKeyring* g_keyring = nullptr;

}  // namespace

IKeyring& CExportServices::Keyring() {
    static CQtKeychainKeyring desktop;
    return g_keyring ? *g_keyring : desktop;
}

void CExportServices::SetKeyring(IKeyring* keyring) {
    g_keyring = keyring;
}

}  // namespace tabellan
