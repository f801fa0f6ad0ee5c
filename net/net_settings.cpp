/*
 * Turns a room's network settings from stored text into range-checked numbers and back, and picks
 * the CA file at the moment it is asked for. Range checks happen only on reading; Write stores the
 * fields as they stand.
 */
#include "net_settings.h"

#include <cstdlib>

namespace tabellan {

int CNetSettings::ReadSeconds(const std::string& text, int fallback) {
    // Six digits at most keep the sum at or below 999999, so it can't overflow an int. "0045"
    // gives 45, while "0", "3601" and "-5" give the fallback.
    if (text.empty() || text.size() > 6)
        return fallback;
    int seconds = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return fallback;
        seconds = seconds * 10 + (c - '0');
    }
    return IsValidSeconds(seconds) ? seconds : fallback;
}

CNetSettings CNetSettings::Read(const CRead& read, const std::string& prefix) {
    CNetSettings settings;
    const auto value = [&](const char* key) { return read(prefix + key); };
    settings.connectSeconds = ReadSeconds(value(kConnectKey), kDefaultConnectSeconds);
    settings.replySeconds = ReadSeconds(value(kReplyKey), kDefaultReplySeconds);
    settings.stallSeconds = ReadSeconds(value(kStallKey), kDefaultStallSeconds);
    settings.caFile = value(kCaFileKey);
    return settings;
}

void CNetSettings::Write(const CWrite& write, const std::string& prefix) const {
    write(prefix + kConnectKey, std::to_string(connectSeconds));
    write(prefix + kReplyKey, std::to_string(replySeconds));
    write(prefix + kStallKey, std::to_string(stallSeconds));
    write(prefix + kCaFileKey, caFile);
}

std::string CNetSettings::EffectiveCaFile() const {
    if (!caFile.empty())
        return caFile;
    for (const char* name : {"SSL_CERT_FILE", "CURL_CA_BUNDLE"}) {
        // A variable that is set but empty counts as unset.
        if (const char* path = std::getenv(name); path && *path)
            return path;
    }
    return {};
}

}  // namespace tabellan
