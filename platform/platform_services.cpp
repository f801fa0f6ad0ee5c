/*
 * Hands out each platform service from the object made last, or from a process-wide fallback when
 * none is alive. Live objects form a chain from g_current through m_previous, which the
 * constructor extends and the destructor mends. An accessor prefers the installed replacement and
 * otherwise makes the desktop one in CDesktop, where it stays until its owner ends. Nothing here
 * locks, so calls must stay on one thread.
 */
#include "platform/platform_services.h"

#include <QApplication>

#include "platform/desktop_storage_locations.h"
#include "platform/dialer.h"
#include "platform/file_chooser.h"
#include "platform/file_sender.h"
#include "platform/file_trash.h"
#include "platform/help_viewer.h"
#include "platform/input_panel.h"
#include "platform/message_box.h"
#include "platform/qt_keychain_keyring.h"
#include "platform/settings_store.h"
#include "platform/url_opener.h"
#include "platform/wait_cursor.h"

namespace tabellan {

namespace {

CPlatformServices* g_current = nullptr;

// Fills the slot on the first call and returns the same object afterwards, so the reference holds
// until the owning CDesktop is destroyed.
template <typename T>
T& Made(std::unique_ptr<T>& slot) {
    if (!slot)
        slot = std::make_unique<T>();
    return *slot;
}

}  // namespace

// The desktop implementations, each made on first use.
struct CPlatformServices::CDesktop {
    std::unique_ptr<CMessageBox> messageBox;
    std::unique_ptr<CQtSettingsStore> settings;
    std::unique_ptr<CQtInputPanel> inputPanel;
    std::unique_ptr<CDesktopHelpViewer> helpViewer;
    std::unique_ptr<CQtWaitCursor> waitCursor;
    std::unique_ptr<CDesktopDialer> dialer;
    std::unique_ptr<CDesktopUrlOpener> urlOpener;
    std::unique_ptr<CDesktopFileSender> fileSender;
    std::unique_ptr<CDesktopFileTrash> fileTrash;
    std::unique_ptr<CQtKeychainKeyring> keyring;
    std::unique_ptr<CFileChooser> fileChooser;
    std::unique_ptr<CDesktopStorageLocations> storageLocations;
};

// Stays out of the chain: m_registered remains false, so the destructor leaves g_current alone.
CPlatformServices::CPlatformServices(CFallbackTag) : m_desktop(std::make_unique<CDesktop>()) {}

CPlatformServices::CPlatformServices() : CPlatformServices(CFallbackTag{}) {
    // Saved before g_current is overwritten, or the older objects would drop out of the chain.
    m_previous = g_current;
    m_registered = true;
    g_current = this;
}

CPlatformServices::~CPlatformServices() {
    if (!m_registered)
        return;
    // Services end in the reverse order of their making; one that ends out
    // of turn is taken out of the chain where it stands.
    if (g_current == this) {
        g_current = m_previous;
        return;
    }
    // With A, B and C made in that order and B ending first, C is found and its m_previous becomes
    // A, so that C's end makes A current, not the dead B.
    for (CPlatformServices* s = g_current; s; s = s->m_previous) {
        if (s->m_previous == this) {
            s->m_previous = m_previous;
            break;
        }
    }
}

CPlatformServices& CPlatformServices::Current() {
    if (g_current)
        return *g_current;
    // g_current stays null here, so an object made later still takes over from the fallback.
    static CPlatformServices fallback{CFallbackTag{}};
    return fallback;
}

IMessageBox& CPlatformServices::MessageBox() {
    return m_messageBox ? *m_messageBox : Made(m_desktop->messageBox);
}
ISettingsStore& CPlatformServices::Settings() {
    return m_settings ? *m_settings : Made(m_desktop->settings);
}
IInputPanel& CPlatformServices::InputPanel() {
    return m_inputPanel ? *m_inputPanel : Made(m_desktop->inputPanel);
}
IHelpViewer& CPlatformServices::HelpViewer() {
    return m_helpViewer ? *m_helpViewer : Made(m_desktop->helpViewer);
}
IWaitCursor& CPlatformServices::WaitCursor() {
    return m_waitCursor ? *m_waitCursor : Made(m_desktop->waitCursor);
}
IDialer& CPlatformServices::Dialer() {
    return m_dialer ? *m_dialer : Made(m_desktop->dialer);
}
IUrlOpener& CPlatformServices::UrlOpener() {
    return m_urlOpener ? *m_urlOpener : Made(m_desktop->urlOpener);
}
IFileSender& CPlatformServices::FileSender() {
    return m_fileSender ? *m_fileSender : Made(m_desktop->fileSender);
}
IFileTrash& CPlatformServices::FileTrash() {
    return m_fileTrash ? *m_fileTrash : Made(m_desktop->fileTrash);
}
IKeyring& CPlatformServices::Keyring() {
    return m_keyring ? *m_keyring : Made(m_desktop->keyring);
}
CFileChooser& CPlatformServices::FileChooser() {
    return Made(m_desktop->fileChooser);
}
CDesktopStorageLocations& CPlatformServices::StorageLocations() {
    return Made(m_desktop->storageLocations);
}

// The test is needed because calling an empty std::function throws.
void CPlatformServices::Beep() {
    if (m_beep)
        m_beep();
    else
        QApplication::beep();
}

}  // namespace tabellan
