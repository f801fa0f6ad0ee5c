#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net_settings.h"
#include "status.h"

namespace tabellan {

// One HTTP request for CHttpSession::Perform.
struct CHttpRequest {
    // What ends a request that takes too long: kReply, the reply deadline
    // from its start to its last byte (searches, details, PUTs); kStall, the
    // stall deadline without a byte (downloads, which may take long).
    enum class EDeadline { kReply, kStall };

    std::string method = "GET";
    std::string url;
    // Names the server in messages, for example "catalogue server
    // http://127.0.0.1:8470": "The catalogue server … did not answer …".
    std::string server;
    std::string userAgent = "Tabellan PPC";
    // Extra header lines, "Name: value".
    std::vector<std::string> headers;
    // Sent as the request's body unless the method is GET.
    std::string body;
    // Basic or digest authentication when the user is not empty.
    std::string user;
    std::string password;
    // The most body bytes a 2xx reply may have; a longer one fails.
    uint64_t maxBytes = 4 * 1024 * 1024;
    EDeadline deadline = EDeadline::kReply;
    // Receives the body of a 2xx reply piece by piece; a failure it returns
    // stops the request and is what Perform returns. Null: the body is
    // collected in the reply.
    std::function<CStatus(std::string_view piece)> receiver;
};

// What the server answered.
struct CHttpReply {
    long status = 0;
    // The reason phrase of the status line ("Forbidden"), printable ASCII
    // only, at most 100 characters.
    std::string reason;
    // The headers of the final response, names in lower case.
    std::vector<std::pair<std::string, std::string>> headers;
    // A 2xx reply's body when the request has no receiver; otherwise the
    // start (up to 64 KB) of a reply with another status.
    std::string body;
    // Body bytes received, and the length the server announced (0 when it
    // announced none).
    uint64_t received = 0;
    uint64_t expected = 0;

    bool IsSuccess() const { return status >= 200 && status <= 299; }
    // The value of a header (name in lower case); empty when absent.
    std::string Header(std::string_view name) const;
};

// An HTTP client connection (libcurl, loaded on first use) for one thread at
// a time: http and https only, no proxy, no redirects, certificates always
// verified (against the CA file of the settings, SSL_CERT_FILE,
// CURL_CA_BUNDLE, else the system's store). A session keeps its connection
// open between requests to the same server.
//
// Deadlines (CNetSettings): connecting, the whole reply of a short request,
// and a stall of a download. Cancellation: the flag set with SetCancelFlag
// is looked at every tenth of a second while a request runs; a request in
// progress then ends within that time, and nothing partial is handed on
// after it. Progress: the callback set with SetProgress hears the body bytes
// received and expected about ten times a second, and once at the end, on
// the thread that runs the request.
//
// Failures are CStatus values whose messages are the program's own, naming
// the server and what happened ("The download server http://… closed the
// connection after 1.2 of 18 MB."): kUnreachable for a request that did not
// get its whole answer (no connection, an untrusted certificate, no answer
// in time, a broken connection), kCancelled, kUnauthorized (401) and
// kRefused (another non-2xx status, a reply over its cap) for Get.
class CHttpSession {
public:
    static constexpr const char* kUserAgent = "Tabellan PPC";
    // How often a running request looks at the cancel flag and the deadlines.
    static constexpr int kPollMilliseconds = 100;

    explicit CHttpSession(CNetSettings settings = {});
    ~CHttpSession();
    CHttpSession(const CHttpSession&) = delete;
    CHttpSession& operator=(const CHttpSession&) = delete;

    void SetSettings(CNetSettings settings) { m_settings = std::move(settings); }
    const CNetSettings& Settings() const { return m_settings; }
    // Not owned; null for none. Set before a request starts.
    void SetCancelFlag(const std::atomic<bool>* cancel) { m_cancel = cancel; }
    using CProgress = std::function<void(uint64_t received, uint64_t expected)>;
    void SetProgress(CProgress progress) { m_progress = std::move(progress); }

    // Sends the request and reads the answer. Success means a whole answer
    // came, whatever its HTTP status (see reply.status).
    CStatus Perform(const CHttpRequest& request, CHttpReply& reply);

    // GETs a URL whose answer must have a 2xx status: 401 fails with
    // kUnauthorized, another status with kRefused. The body goes to the
    // receiver, or into `body` (GetAll).
    using CReceiver = std::function<CStatus(std::string_view piece)>;
    CStatus Get(const std::string& url, const std::string& server, uint64_t maxBytes,
                const CReceiver& receiver,
                CHttpRequest::EDeadline deadline = CHttpRequest::EDeadline::kReply);
    CStatus GetAll(const std::string& url, const std::string& server, uint64_t maxBytes,
                   std::string& body);

    // The failure for an answer whose status is not 2xx (Ok for 2xx): 401
    // kUnauthorized, else kRefused, "The SERVER refused the request (HTTP
    // status 404 Not Found).".
    static CStatus StatusOf(const CHttpRequest& request, const CHttpReply& reply);

    // Percent-encodes bytes for a URL query value or path segment
    // (everything but letters, digits and "-._~").
    static std::string Escape(std::string_view bytes);

private:
    CNetSettings m_settings;
    const std::atomic<bool>* m_cancel = nullptr;
    CProgress m_progress;
    void* m_easy = nullptr;
    void* m_multi = nullptr;
};

}  // namespace tabellan
