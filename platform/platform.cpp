#include "platform/platform.h"

#include "platform/desktop_storage_locations.h"
#include "platform/help_viewer.h"
#include "platform/input_panel.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "platform/wait_cursor.h"

namespace tabellan {

namespace {

IMessageBox* g_messageBox = nullptr;
ISettingsStore* g_settings = nullptr;
IInputPanel* g_inputPanel = nullptr;
IHelpViewer* g_helpViewer = nullptr;
IWaitCursor* g_waitCursor = nullptr;

template <typename Interface, typename Desktop>
Interface& Current(Interface* installed) {
    static Desktop desktop;
    return installed ? *installed : desktop;
}

}  // namespace

IMessageBox& CPlatform::MessageBox() {
    return Current<IMessageBox, CMessageBox>(g_messageBox);
}
ISettingsStore& CPlatform::Settings() {
    return Current<ISettingsStore, CQtSettingsStore>(g_settings);
}
IInputPanel& CPlatform::InputPanel() {
    return Current<IInputPanel, CQtInputPanel>(g_inputPanel);
}
IHelpViewer& CPlatform::HelpViewer() {
    return Current<IHelpViewer, CDesktopHelpViewer>(g_helpViewer);
}
IWaitCursor& CPlatform::WaitCursor() {
    return Current<IWaitCursor, CQtWaitCursor>(g_waitCursor);
}
CDesktopStorageLocations& CPlatform::StorageLocations() {
    static CDesktopStorageLocations locations;
    return locations;
}

void CPlatform::SetMessageBox(IMessageBox* impl) {
    g_messageBox = impl;
}
void CPlatform::SetSettings(ISettingsStore* impl) {
    g_settings = impl;
}
void CPlatform::SetInputPanel(IInputPanel* impl) {
    g_inputPanel = impl;
}
void CPlatform::SetHelpViewer(IHelpViewer* impl) {
    g_helpViewer = impl;
}
void CPlatform::SetWaitCursor(IWaitCursor* impl) {
    g_waitCursor = impl;
}

}  // namespace tabellan
