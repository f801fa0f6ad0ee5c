#include "platform/url_opener.h"

#include "platform/platform_services.h"

#include <QDesktopServices>

namespace tabellan {

IUrlOpener& IUrlOpener::Current() {
    return CPlatformServices::Current().UrlOpener();
}

void IUrlOpener::Install(IUrlOpener* opener) {
    CPlatformServices::Current().SetUrlOpener(opener);
}

bool CDesktopUrlOpener::OpenUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

}  // namespace tabellan
