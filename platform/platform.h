#pragma once

namespace tabellan {

class IMessageBox;
class ISettingsStore;
class IInputPanel;
class IHelpViewer;
class IWaitCursor;
class CDesktopStorageLocations;

// The platform services in use: each accessor and setter reaches the
// running program's CPlatformServices (CPlatformServices::Current()). Each
// accessor returns the installed implementation, or the desktop one when
// none is installed. Tests install doubles with the setters (not owned:
// they must stay alive while installed) and pass null to restore the
// desktop implementation.
//
// UI thread only.
class CPlatform {
public:
    static IMessageBox& MessageBox();
    static ISettingsStore& Settings();
    static IInputPanel& InputPanel();
    static IHelpViewer& HelpViewer();
    static IWaitCursor& WaitCursor();
    // Always the desktop implementation (tests give it a documents override
    // and media roots of their own).
    static CDesktopStorageLocations& StorageLocations();

    static void SetMessageBox(IMessageBox* impl);
    static void SetSettings(ISettingsStore* impl);
    static void SetInputPanel(IInputPanel* impl);
    static void SetHelpViewer(IHelpViewer* impl);
    static void SetWaitCursor(IWaitCursor* impl);
};

}  // namespace tabellan
