#pragma once

#include "catalogue/catalogue_servers.h"

namespace tabellan {

// The catalogue's settings in the program's settings store (section
// "Preferences"): the two server URLs (texts CatalogueServer and
// DownloadServer, default http://127.0.0.1:8470) and the page size
// MaxRemoteResults (1 to 100, default 25). UI thread only.
class CCatalogueSettings {
public:
    static CCatalogueServers Servers();
    static void SetServers(const CCatalogueServers& servers);
    static int PageSize();

    CCatalogueSettings() = delete;
};

}  // namespace tabellan
