#pragma once

#include "catalogue/catalogue_servers.h"
#include "net/net_settings.h"

namespace tabellan {

// The catalogue's settings in the program's settings store (section
// "Preferences"): the two server URLs (texts CatalogueServer and
// DownloadServer, default http://127.0.0.1:8470) and the page size
// MaxRemoteResults (1 to 100, default 25), and the deadlines and CA file of
// its requests (CNetSettings under the prefix "Catalogue"). UI thread only.
class CCatalogueSettings {
public:
    static CCatalogueServers Servers();
    static void SetServers(const CCatalogueServers& servers);
    static int PageSize();
    static CNetSettings Net();
    static void SetNet(const CNetSettings& net);

    CCatalogueSettings() = delete;
};

}  // namespace tabellan
