#include "platform/url_opener.h"

#include <QDesktopServices>

namespace tabellan {

namespace {
IUrlOpener* g_opener = nullptr;
}  // namespace

IUrlOpener& IUrlOpener::Current() {
    static CDesktopUrlOpener desktop;
    return g_opener ? *g_opener : desktop;
}

void IUrlOpener::Install(IUrlOpener* opener) {
    g_opener = opener;
}

bool CDesktopUrlOpener::OpenUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

}  // namespace tabellan
