/*
 * Maps the catalogue's settings to and from the platform's settings store, which is looked up anew
 * on every call, so no value is cached here. The server URLs are read and written directly as
 * texts, while the deadlines and the CA file go through CNetSettings with a reader or writer made
 * over the same store.
 */
#include "catalogue/catalogue_settings.h"

#include "catalogue/catalogue_client.h"

#include "platform/platform_services.h"
#include "platform/settings_store.h"
#include "widgets/settings_text.h"

namespace tabellan {

CCatalogueServers CCatalogueSettings::Servers() {
    ISettingsStore& store = CPlatformServices::Current().Settings();
    CCatalogueServers servers;
    const QString catalogue = store.ReadString(CCatalogueServers::kCatalogueKey, {}).trimmed();
    const QString download = store.ReadString(CCatalogueServers::kDownloadKey, {}).trimmed();
    // A missing or blank text leaves the default URL from CCatalogueServers in place.
    if (!catalogue.isEmpty())
        servers.catalogue = catalogue.toStdString();
    if (!download.isEmpty())
        servers.download = download.toStdString();
    return servers;
}

void CCatalogueSettings::SetServers(const CCatalogueServers& servers) {
    ISettingsStore& store = CPlatformServices::Current().Settings();
    store.WriteString(CCatalogueServers::kCatalogueKey, QString::fromStdString(servers.catalogue));
    store.WriteString(CCatalogueServers::kDownloadKey, QString::fromStdString(servers.download));
}

CNetSettings CCatalogueSettings::Net() {
    return CNetSettings::Read(CSettingsText::Reader(CPlatformServices::Current().Settings()),
                              CCatalogueServers::kNetPrefix);
}

// Uses the same prefix as Net(), since otherwise the values written would not be found again.
void CCatalogueSettings::SetNet(const CNetSettings& net) {
    net.Write(CSettingsText::Writer(CPlatformServices::Current().Settings()),
              CCatalogueServers::kNetPrefix);
}

int CCatalogueSettings::PageSize() {
    return settings::MaxRemoteResults(CPlatformServices::Current().Settings());
}

}  // namespace tabellan
