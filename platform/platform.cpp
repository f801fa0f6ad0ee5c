/*
 * Forwards each static call to the services object that is current at that moment; nothing is
 * cached here. A replacement therefore belongs to the object that was current when it was set:
 * once a newer CPlatformServices is made, the accessors no longer return it, and they do again
 * when the newer one ends.
 */
#include "platform/platform.h"

#include "platform/platform_services.h"

namespace tabellan {

IMessageBox& CPlatform::MessageBox() {
    return CPlatformServices::Current().MessageBox();
}
ISettingsStore& CPlatform::Settings() {
    return CPlatformServices::Current().Settings();
}
IInputPanel& CPlatform::InputPanel() {
    return CPlatformServices::Current().InputPanel();
}
IHelpViewer& CPlatform::HelpViewer() {
    return CPlatformServices::Current().HelpViewer();
}
IWaitCursor& CPlatform::WaitCursor() {
    return CPlatformServices::Current().WaitCursor();
}
CDesktopStorageLocations& CPlatform::StorageLocations() {
    return CPlatformServices::Current().StorageLocations();
}

// Null clears the replacement, and the next MessageBox() falls back to the desktop box.
void CPlatform::SetMessageBox(IMessageBox* impl) {
    CPlatformServices::Current().SetMessageBox(impl);
}
void CPlatform::SetSettings(ISettingsStore* impl) {
    CPlatformServices::Current().SetSettings(impl);
}
void CPlatform::SetInputPanel(IInputPanel* impl) {
    CPlatformServices::Current().SetInputPanel(impl);
}
void CPlatform::SetHelpViewer(IHelpViewer* impl) {
    CPlatformServices::Current().SetHelpViewer(impl);
}
void CPlatform::SetWaitCursor(IWaitCursor* impl) {
    CPlatformServices::Current().SetWaitCursor(impl);
}

}  // namespace tabellan
