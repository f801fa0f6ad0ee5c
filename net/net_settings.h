#pragma once

#include <functional>
#include <string>

namespace tabellan {

// How a room's requests go over the network: the deadlines and the
// certificates trusted for https.
//
// Deadlines, in whole seconds from kMinSeconds to kMaxSeconds:
// - connect: to set up the connection, TLS included;
// - reply: for a short request (a search, a details page, a PUT) from its
//   start to its last byte;
// - stall: for a download, without a single byte received.
//
// caFile names a file of PEM certificates that replaces the system's trust
// store; empty means SSL_CERT_FILE, else CURL_CA_BUNDLE, else the system's.
// Certificates are always verified.
struct CNetSettings {
    static constexpr int kDefaultConnectSeconds = 10;
    static constexpr int kDefaultReplySeconds = 30;
    static constexpr int kDefaultStallSeconds = 30;
    static constexpr int kMinSeconds = 1;
    static constexpr int kMaxSeconds = 3600;

    // The settings keys of a room, after its prefix ("Catalogue", "Export"):
    // PREFIXConnectTimeout, PREFIXReplyTimeout, PREFIXStallTimeout (seconds)
    // and PREFIXCaFile (a path).
    static constexpr const char* kConnectKey = "ConnectTimeout";
    static constexpr const char* kReplyKey = "ReplyTimeout";
    static constexpr const char* kStallKey = "StallTimeout";
    static constexpr const char* kCaFileKey = "CaFile";

    int connectSeconds = kDefaultConnectSeconds;
    int replySeconds = kDefaultReplySeconds;
    int stallSeconds = kDefaultStallSeconds;
    std::string caFile;

    static bool IsValidSeconds(int seconds) {
        return seconds >= kMinSeconds && seconds <= kMaxSeconds;
    }
    // A deadline as stored, or `fallback` when the text is no whole number
    // of seconds in range.
    static int ReadSeconds(const std::string& text, int fallback);

    // The settings of a room read from a settings store (`read` gives the
    // text of a key, empty when absent), keeping the defaults for what is
    // absent or out of range; and written to one.
    using CRead = std::function<std::string(const std::string& key)>;
    using CWrite = std::function<void(const std::string& key, const std::string& value)>;
    static CNetSettings Read(const CRead& read, const std::string& prefix);
    void Write(const CWrite& write, const std::string& prefix) const;

    // The CA file a request uses: caFile, else $SSL_CERT_FILE, else
    // $CURL_CA_BUNDLE; empty for the system's store.
    std::string EffectiveCaFile() const;
};

}  // namespace tabellan
