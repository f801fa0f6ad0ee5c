/*
 * Puts the handler check before the launch, so openUrl is reached only with a URL that passed.
 */
#include "platform/url_opener.h"

#include "platform/desktop_handlers.h"
#include "platform/platform_services.h"

#include <QDesktopServices>

namespace tabellan {

bool CDesktopUrlOpener::OpenUrl(const QUrl& url) {
    if (!CDesktopHandlers::CanOpen(url))
        return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace tabellan
