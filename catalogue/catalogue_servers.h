#pragma once

#include <map>
#include <string>

#include "status.h"

namespace tabellan {

// The two endpoints of the catalogue: the catalogue server (searches,
// details, archive listings and members) and the download server (single
// database files by file id). Each is a base URL, "http://" or "https://",
// a host, an optional port and an optional path prefix.
struct CCatalogueServers {
    static constexpr const char* kDefaultUrl = "http://127.0.0.1:8470";
    // Setting keys (section "Preferences", texts).
    static constexpr const char* kCatalogueKey = "CatalogueServer";
    static constexpr const char* kDownloadKey = "DownloadServer";
    // The prefix of the catalogue's deadlines and CA file (CNetSettings):
    // CatalogueConnectTimeout, CatalogueReplyTimeout, CatalogueStallTimeout,
    // CatalogueCaFile.
    static constexpr const char* kNetPrefix = "Catalogue";

    std::string catalogue = kDefaultUrl;
    std::string download = kDefaultUrl;

    // The URL without trailing slashes, for "root followed by a path".
    static std::string Root(const std::string& url);
    // Ok for an http or https URL with a host and nothing unsafe in it (no
    // blanks, no control characters, no user name, no query or fragment);
    // otherwise kInvalidArgument saying what is wrong.
    static CStatus CheckUrl(const std::string& url);

    // Reads the two keys from the program's settings file (the ini file
    // $XDG_CONFIG_HOME/Vantorel/Tabellan.conf, or ~/.config/...), keeping
    // the defaults for what is absent. For tools that run without Qt.
    static CCatalogueServers FromSettingsFile();
    static CCatalogueServers FromSettingsFile(const std::string& path);
    static std::string SettingsFilePath();
    // Every key of the settings file's section "Preferences" with its text
    // (empty when the file cannot be read).
    static std::map<std::string, std::string> ReadPreferences(const std::string& path);
};

}  // namespace tabellan
