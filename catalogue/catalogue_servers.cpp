/*
 * Finds and reads the program's ini file without Qt, and checks and shortens server URLs.
 * FromSettingsFile starts from the default URLs, has ReadPreferences collect the keys of one
 * section, and replaces a default only where a non-empty value was found. A missing file therefore
 * ends in the defaults and not in an error.
 */
#include "catalogue_servers.h"

#include <cstdlib>
#include <fstream>

#include "text_rules.h"

namespace tabellan {

namespace {

// A value as QSettings writes it to an ini file: plain, or in double quotes
// with backslash escapes.
std::string IniValue(const std::string& raw) {
    std::string value = Trimmed(raw);
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return value;
    std::string out;
    for (size_t i = 1; i + 1 < value.size(); ++i) {
        // The backslash is dropped and the character after it is taken as it stands, so a\"b
        // inside the quotes gives a"b. The bound keeps a backslash that sits right before the
        // closing quote as part of the text.
        if (value[i] == '\\' && i + 2 < value.size())
            ++i;
        out += value[i];
    }
    return out;
}

}  // namespace

std::string CCatalogueServers::Root(const std::string& url) {
    std::string root = url;
    while (!root.empty() && root.back() == '/')
        root.pop_back();
    return root;
}

CStatus CCatalogueServers::CheckUrl(const std::string& url) {
    const auto invalid = [](const char* why) {
        return CStatus(CStatus::ECode::kInvalidArgument, why);
    };
    size_t hostStart = 0;
    if (url.rfind("http://", 0) == 0)
        hostStart = 7;
    else if (url.rfind("https://", 0) == 0)
        hostStart = 8;
    else
        return invalid("The server address must start with http:// or https://.");
    // The unsigned type matters: bytes from 0x80 up, as in UTF-8 names, would be negative in a
    // signed char and be refused as control characters.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F)
            return invalid("The server address must not contain blanks or control characters.");
    }
    if (url.find_first_of("?#", hostStart) != std::string::npos)
        return invalid("The server address must not contain a query or a fragment.");
    const size_t hostEnd = url.find('/', hostStart);
    const std::string authority = url.substr(
        hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    if (authority.find('@') != std::string::npos)
        return invalid("The server address must not contain a user name.");
    if (authority.empty() || authority[0] == ':')
        return invalid("The server address has no host name.");
    return CStatus::Ok();
}

// A variable that is set but empty counts as unset. With neither one usable the path is empty,
// which ReadPreferences answers with an empty map.
std::string CCatalogueServers::SettingsFilePath() {
    std::string base;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        base = config;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        return {};
    return base + "/Vantorel/Tabellan.conf";
}

CCatalogueServers CCatalogueServers::FromSettingsFile() {
    return FromSettingsFile(SettingsFilePath());
}

std::map<std::string, std::string> CCatalogueServers::ReadPreferences(const std::string& path) {
    std::map<std::string, std::string> values;
    if (path.empty())
        return values;
    std::ifstream in(path);
    std::string line;
    bool inPreferences = false;
    while (std::getline(in, line)) {
        line = Trimmed(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[') {
            inPreferences = line == "[Preferences]";
            continue;
        }
        // Splits at the first equals sign, so a value may contain more of them. A key that occurs
        // twice keeps its last value.
        const size_t equals = line.find('=');
        if (!inPreferences || equals == std::string::npos)
            continue;
        values[Trimmed(line.substr(0, equals))] = IniValue(line.substr(equals + 1));
    }
    return values;
}

CCatalogueServers CCatalogueServers::FromSettingsFile(const std::string& path) {
    CCatalogueServers servers;
    const auto values = ReadPreferences(path);
    for (auto [key, target] : {std::pair{kCatalogueKey, &servers.catalogue},
                               std::pair{kDownloadKey, &servers.download}}) {
        const auto it = values.find(key);
        if (it != values.end() && !it->second.empty())
            *target = it->second;
    }
    return servers;
}

}  // namespace tabellan
