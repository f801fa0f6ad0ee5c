#include "export/export_services.h"

#include "export/qt_keychain_keyring.h"
#include "platform/platform_services.h"

namespace tabellan {

namespace {

// The keyring of the running program, kept with its platform services so
// that each run (and each GUI test) starts with the desktop one.
struct CKeyringState {
    CQtKeychainKeyring desktop;
    IKeyring* installed = nullptr;
};

CKeyringState& State() {
    return CPlatformServices::Current().RoomState<CKeyringState>();
}

}  // namespace

IKeyring& CExportServices::Keyring() {
    CKeyringState& state = State();
    return state.installed ? *state.installed : state.desktop;
}

void CExportServices::SetKeyring(IKeyring* keyring) {
    State().installed = keyring;
}

}  // namespace tabellan
