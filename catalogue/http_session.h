#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tabellan {

// One HTTP connection (libcurl) for GET requests: user agent "Tabellan PPC",
// no proxy, http and https only, certificates checked, no redirects. A
// request fails when it cannot be made (refused connection, unknown host,
// time-out, TLS failure), when the reply's status is not 2xx, when the
// receiver refuses a piece, or when the body exceeds its cap. Failure
// messages name the server ("The catalogue server ... ").
//
// Not thread-safe: one thread at a time.
class CHttpSession {
public:
    static constexpr const char* kUserAgent = "Tabellan PPC";

    CHttpSession();
    ~CHttpSession();
    CHttpSession(const CHttpSession&) = delete;
    CHttpSession& operator=(const CHttpSession&) = delete;

    // Seconds to wait for a connection, and seconds without a single byte
    // after which a request is given up.
    void SetTimeouts(long connectSeconds, long stallSeconds);

    // Receives the body piece by piece; returns false to stop the request.
    using CReceiver = std::function<bool(std::string_view piece)>;

    // GETs the URL. serverLabel names the server in messages, for example
    // "catalogue server http://127.0.0.1:8470". At most maxBytes of body
    // are accepted. Returns false and sets error on failure; a receiver that
    // stopped the request with its own error leaves that error in place.
    bool Get(const std::string& url, const std::string& serverLabel, size_t maxBytes,
             const CReceiver& receiver, std::string& error);

    // Reads the whole body into `body` (Get with a collecting receiver).
    bool GetAll(const std::string& url, const std::string& serverLabel, size_t maxBytes,
                std::string& body, std::string& error);

    // Percent-encodes bytes for a URL query value or path segment
    // (everything but letters, digits and "-._~").
    static std::string Escape(std::string_view bytes);

private:
    void* m_curl = nullptr;
    long m_connectSeconds = 20;
    long m_stallSeconds = 60;
};

}  // namespace tabellan
