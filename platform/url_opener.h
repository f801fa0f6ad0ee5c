#pragma once

#include <QUrl>

namespace tabellan {

// Opens a URL with the desktop's handler for its scheme (the mail program
// for "mailto:", the browser for web addresses, the dialer for "tel:"),
// as a separate process, without waiting for it.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False when no handler could be started (the caller says what is
    // missing: CDesktopHandlers::MissingText).
    virtual bool OpenUrl(const QUrl& url) = 0;
};

// The desktop implementation: QDesktopServices::openUrl (xdg-open), once
// CDesktopHandlers says that something will take the URL; false, without
// starting anything, when nothing would.
class CDesktopUrlOpener : public IUrlOpener {
public:
    bool OpenUrl(const QUrl& url) override;
};

}  // namespace tabellan
