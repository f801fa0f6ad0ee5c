#pragma once

#include <functional>
#include <memory>

namespace tabellan {

class CDesktopStorageLocations;
class CFileChooser;
class IDialer;
class IFileSender;
class IFileTrash;
class IHelpViewer;
class IInputPanel;
class IKeyring;
class IMessageBox;
class ISettingsStore;
class IUrlOpener;
class IWaitCursor;

// The platform services of the running program: message boxes, settings,
// input panel, help, wait cursor, storage locations, dialer, URL opener, file
// sender, trash, keyring, file dialogs and beep. The state of the rooms
// above stays in those rooms.
//
// The application makes one before anything else and keeps it until the
// end; each GUI test makes a fresh one, so whatever a test installs or
// sets ends with it. The one made last and still alive is Current(); when
// none is alive (a tool that never made one) Current() is a process-wide
// object with the desktop implementations. Every room reaches the
// services through Current() and its typed members, and only so.
//
// Each service is the desktop implementation, made on first use, unless a
// replacement is installed: replacements are not owned and must outlive
// their installation; null restores the desktop one.
//
// UI thread only.
class CPlatformServices {
public:
    CPlatformServices();
    ~CPlatformServices();
    CPlatformServices(const CPlatformServices&) = delete;
    CPlatformServices& operator=(const CPlatformServices&) = delete;

    static CPlatformServices& Current();

    IMessageBox& MessageBox();
    ISettingsStore& Settings();
    IInputPanel& InputPanel();
    IHelpViewer& HelpViewer();
    IWaitCursor& WaitCursor();
    IDialer& Dialer();
    IUrlOpener& UrlOpener();
    IFileSender& FileSender();
    IFileTrash& FileTrash();
    // Where the passwords of CardDAV/CalDAV accounts are kept.
    IKeyring& Keyring();
    // The file dialogs; tests give it answers of their own.
    CFileChooser& FileChooser();
    // Always the desktop implementation (tests give it a documents override
    // and media roots of their own).
    CDesktopStorageLocations& StorageLocations();

    void SetMessageBox(IMessageBox* impl) { m_messageBox = impl; }
    void SetSettings(ISettingsStore* impl) { m_settings = impl; }
    void SetInputPanel(IInputPanel* impl) { m_inputPanel = impl; }
    void SetHelpViewer(IHelpViewer* impl) { m_helpViewer = impl; }
    void SetWaitCursor(IWaitCursor* impl) { m_waitCursor = impl; }
    void SetDialer(IDialer* impl) { m_dialer = impl; }
    void SetUrlOpener(IUrlOpener* impl) { m_urlOpener = impl; }
    void SetFileSender(IFileSender* impl) { m_fileSender = impl; }
    void SetFileTrash(IFileTrash* impl) { m_fileTrash = impl; }
    void SetKeyring(IKeyring* impl) { m_keyring = impl; }

    // The warning sound of a refused key; an empty function restores the
    // desktop's beep.
    void Beep();
    void SetBeep(std::function<void()> beep) { m_beep = std::move(beep); }

private:
    struct CDesktop;
    struct CFallbackTag {};
    explicit CPlatformServices(CFallbackTag);

    std::unique_ptr<CDesktop> m_desktop;
    CPlatformServices* m_previous = nullptr;
    bool m_registered = false;

    IMessageBox* m_messageBox = nullptr;
    ISettingsStore* m_settings = nullptr;
    IInputPanel* m_inputPanel = nullptr;
    IHelpViewer* m_helpViewer = nullptr;
    IWaitCursor* m_waitCursor = nullptr;
    IDialer* m_dialer = nullptr;
    IUrlOpener* m_urlOpener = nullptr;
    IFileSender* m_fileSender = nullptr;
    IFileTrash* m_fileTrash = nullptr;
    IKeyring* m_keyring = nullptr;
    std::function<void()> m_beep;
};

}  // namespace tabellan
