#include "catalogue/catalogue_settings.h"

#include "catalogue/catalogue_client.h"

#include "platform/platform_services.h"
#include "platform/settings_store.h"

namespace tabellan {

CCatalogueServers CCatalogueSettings::Servers() {
    ISettingsStore& store = CPlatformServices::Current().Settings();
    CCatalogueServers servers;
    const QString catalogue = store.ReadString(CCatalogueServers::kCatalogueKey, {}).trimmed();
    const QString download = store.ReadString(CCatalogueServers::kDownloadKey, {}).trimmed();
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
    ISettingsStore& store = CPlatformServices::Current().Settings();
    return CNetSettings::Read(
        [&store](const std::string& key) {
            return store.ReadString(QString::fromStdString(key), {}).trimmed().toStdString();
        },
        CCatalogueServers::kNetPrefix);
}

void CCatalogueSettings::SetNet(const CNetSettings& net) {
    ISettingsStore& store = CPlatformServices::Current().Settings();
    net.Write(
        [&store](const std::string& key, const std::string& value) {
            store.WriteString(QString::fromStdString(key), QString::fromStdString(value));
        },
        CCatalogueServers::kNetPrefix);
}

int CCatalogueSettings::PageSize() {
    const int size = CPlatformServices::Current().Settings().ReadInt(
        settings::kMaxRemoteResults, CCatalogueClient::kDefaultPageSize);
    return size < 1 || size > 100 ? CCatalogueClient::kDefaultPageSize : size;
}

}  // namespace tabellan
