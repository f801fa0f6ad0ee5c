/*
 * Runs one HTTP request at a time through libcurl's multi interface, so that the waiting loop can
 * watch for cancellation and deadlines itself. Perform sets up the handle, drives the transfer and
 * turns its end into a status; meanwhile OnHeader and OnBody fill the reply through a shared
 * STransfer. Perform judges only whether a reply came, StatusOf judges its HTTP status, and Get
 * and GetAll do both. The two libcurl handles are made by the first Perform that gets that far and
 * kept until the session is destroyed.
 */
#include "http_session.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>

#include "byte_count.h"
#include "curl_library.h"

namespace tabellan {

namespace {

using CClock = std::chrono::steady_clock;

// How much of a reply with an error status is kept (for messages).
constexpr size_t kErrorBodyBytes = 64 * 1024;
// OpenSSL's verification results that have a message of their own.
constexpr long kCertificateExpired = 10;
constexpr long kHostnameMismatch = 62;
// libcurl's own check of the name, after a chain that verified, reports
// X509_V_ERR_UNSPECIFIED.
constexpr long kNameCheckFailed = 1;

std::string Seconds(int seconds) {
    return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

// Printable ASCII only: what a server says never reaches a message raw.
std::string Printable(std::string_view text, size_t max) {
    std::string out;
    for (unsigned char c : text) {
        if (out.size() >= max)
            break;
        out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    }
    return out;
}

// Changes ASCII letters only, whatever the locale. Header names are stored in this form, which is
// what Header compares against.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// The state of one request, shared with libcurl's callbacks.
struct STransfer {
    // These pointers are borrowed from Perform's arguments and from the session; the struct lives
    // on Perform's stack for one request.
    const CCurlLibrary* lib = nullptr;
    CURL* curl = nullptr;
    const CHttpRequest* request = nullptr;
    CHttpReply* reply = nullptr;
    const CHttpSession::CProgress* progress = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    // Moved on by each header line and each piece of the body; the stall deadline is measured from
    // here.
    CClock::time_point lastByte;
    CClock::time_point lastReport;
    // Starts at a count no reply reaches, so that a first report of 0 bytes is not taken for a
    // repeat.
    uint64_t reported = ~uint64_t{0};
    CStatus stopped;  // why a callback stopped the transfer
    // Tells an oversized reply apart from other stops, as libcurl gives the same write error for
    // each of them.
    bool tooLarge = false;

    // Unforced, a report goes out only when the count has changed and 100 ms have passed since the
    // last one. Perform forces one at the end, so that the final count is shown even if it came
    // sooner.
    void Report(bool always) {
        if (!progress || !*progress)
            return;
        const auto now = CClock::now();
        if (!always &&
            (reply->received == reported || now - lastReport < std::chrono::milliseconds(100)))
            return;
        reported = reply->received;
        lastReport = now;
        (*progress)(reply->received, reply->expected);
    }
};

// libcurl calls this once for each complete header line. The data has no terminating zero, and
// returning anything but its length would end the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<STransfer*>(user);
    const size_t bytes = size * count;
    t.lastByte = CClock::now();
    const std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        // A new response (after a 100 Continue or an authentication round):
        // "HTTP/1.1 403 Forbidden".
        t.reply->headers.clear();
        t.reply->reason.clear();
        // In "HTTP/1.1 403 Forbidden" the first space is at 8, the three characters from 9 are the
        // status and the text after the next space is the reason. A status line without a reason
        // leaves it empty.
        const size_t code = line.find(' ');
        if (code != std::string_view::npos) {
            t.reply->status =
                std::strtol(std::string(line.substr(code + 1, 3)).c_str(), nullptr, 10);
            const size_t reason = line.find(' ', code + 1);
            if (reason != std::string_view::npos)
                t.reply->reason = Printable(Trim(line.substr(reason + 1)), 100);
        }
        return bytes;
    }
    const size_t colon = line.find(':');
    // Only the first 200 headers are kept. The blank line that ends the headers has no colon and
    // is passed over.
    if (colon != std::string_view::npos && t.reply->headers.size() < 200) {
        t.reply->headers.emplace_back(Lower(Trim(line.substr(0, colon))),
                                      std::string(Trim(line.substr(colon + 1))));
        if (t.reply->headers.back().first == "content-length")
            t.reply->expected = std::strtoull(t.reply->headers.back().second.c_str(), nullptr, 10);
    }
    return bytes;
}

// Takes one piece of the body as it arrives. Returning less than its length makes libcurl end the
// transfer with a write error; `tooLarge` or `stopped` then tells Perform the real reason.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<STransfer*>(user);
    const size_t bytes = size * count;
    t.lastByte = CClock::now();
    long status = 0;
    t.lib->EasyGetinfo(t.curl, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) {
        // An error page is never handed on; its start is kept.
        std::string& body = t.reply->body;
        // Appends only what still fits: with 65000 bytes kept, 536 more are taken from a
        // 16384-byte piece. The inner min keeps the unsigned subtraction from wrapping, and
        // `received` still counts the whole piece.
        body.append(data,
                    std::min(bytes, kErrorBodyBytes - std::min(kErrorBodyBytes, body.size())));
        t.reply->received += bytes;
        return bytes;
    }
    // Compares with the room left, because received + bytes could overflow. With a limit of 1000
    // and 900 received, a piece of 100 is taken and one of 101 refused before any of it is handed
    // on.
    if (bytes > t.request->maxBytes - std::min(t.request->maxBytes, t.reply->received)) {
        t.tooLarge = true;
        return 0;
    }
    t.reply->received += bytes;
    if (t.request->receiver) {
        // The view points into libcurl's buffer and holds only during this call, so a receiver
        // must copy what it wants to keep. With a receiver set, the body of a successful reply
        // stays empty.
        if (CStatus s = t.request->receiver(std::string_view(data, bytes)); !s.IsOk()) {
            t.stopped = std::move(s);
            return 0;
        }
    } else {
        t.reply->body.append(data, bytes);
    }
    t.Report(false);
    return bytes;
}

// A non-zero result makes libcurl stop with CURLE_ABORTED_BY_CALLBACK. This catches a cancellation
// while libcurl is at work; the loop in Perform catches it between two steps.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& t = *static_cast<STransfer*>(user);
    return t.cancel && t.cancel->load() ? 1 : 0;
}

// The reason in words for a transfer that libcurl ended with `code`.
CStatus TransportFailure(const CCurlLibrary& lib, CURL* curl, CURLcode code,
                         const CHttpRequest& request, const CHttpReply& reply,
                         const CNetSettings& settings) {
    const std::string server = "The " + request.server;
    const auto unreachable = [&](const std::string& why) {
        return CStatus(CStatus::ECode::kUnreachable, server + " cannot be reached: " + why + ".");
    };
    const auto insecure = [&](const std::string& why) {
        return CStatus(CStatus::ECode::kUnreachable,
                       server + " cannot be reached securely: " + why + ".");
    };
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return {CStatus::ECode::kInvalidArgument,
                    "\"" + Printable(request.url, 300) + "\" is not an http or https address."};
        case CURLE_COULDNT_RESOLVE_HOST:
            return unreachable("its host name is not known");
        case CURLE_COULDNT_CONNECT: {
            long error = 0;
            // The code alone says only that connecting failed; the system's error number tells a
            // refusal from a missing route.
            lib.EasyGetinfo(curl, CURLINFO_OS_ERRNO, &error);
            if (error == ECONNREFUSED)
                return unreachable("it refused the connection");
            if (error == ENETUNREACH || error == EHOSTUNREACH)
                return unreachable("there is no route to it");
            return unreachable("no connection could be made");
        }
        case CURLE_OPERATION_TIMEDOUT:
            // The only deadline libcurl keeps is the connection's.
            return unreachable("it did not accept a connection within " +
                               Seconds(settings.connectSeconds));
        case CURLE_PEER_FAILED_VERIFICATION: {
            long result = 0;
            lib.EasyGetinfo(curl, CURLINFO_SSL_VERIFYRESULT, &result);
            if (result == kHostnameMismatch || result == kNameCheckFailed)
                return insecure("its certificate is made out for another name");
            if (result == kCertificateExpired)
                return insecure("its certificate has expired");
            return insecure(
                "its certificate is not trusted (it is self-signed or signed by an authority "
                "this computer does not know; to trust it, name that authority's certificate "
                "as the CA file)");
        }
        case CURLE_SSL_CONNECT_ERROR:
            return insecure("the secure connection could not be set up");
        case CURLE_SSL_CACERT_BADFILE:
            return {CStatus::ECode::kInvalidArgument,
                    "The CA file \"" + settings.EffectiveCaFile() +
                        "\" holds no certificate that can be read."};
        case CURLE_WEIRD_SERVER_REPLY:
            return {CStatus::ECode::kUnreachable, server + " did not answer in HTTP."};
        case CURLE_GOT_NOTHING:
            return {CStatus::ECode::kUnreachable,
                    server + " closed the connection without answering."};
        case CURLE_ABORTED_BY_CALLBACK:
            return {CStatus::ECode::kCancelled,
                    "The request to the " + request.server + " was cancelled."};
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE:
            // No status line has come, so not even the start of an answer can be reported.
            if (reply.status == 0)
                return {CStatus::ECode::kUnreachable,
                        server + " closed the connection without answering."};
            return {CStatus::ECode::kUnreachable,
                    server + " closed the connection after " +
                        FormatByteProgress(reply.received, reply.expected) + "."};
        default:
            return unreachable("the request failed (network error " +
                               std::to_string(static_cast<int>(code)) + ")");
    }
}

}  // namespace

// `name` must be in lower case. The first of several equal headers wins, and a missing header
// gives the same empty string as one with an empty value.
std::string CHttpReply::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key == name)
            return value;
    }
    return {};
}

CHttpSession::CHttpSession(CNetSettings settings) : m_settings(std::move(settings)) {}

CHttpSession::~CHttpSession() {
    // The library is asked for only when a handle exists, so a session that was never used does
    // not load libcurl just to be destroyed.
    const CCurlLibrary* lib = m_easy || m_multi ? CCurlLibrary::Get() : nullptr;
    if (!lib)
        return;
    // The easy handle goes first: libcurl wants the transfers cleaned up before the multi handle
    // that ran them.
    if (m_easy)
        lib->EasyCleanup(static_cast<CURL*>(m_easy));
    if (m_multi)
        lib->MultiCleanup(static_cast<CURLM*>(m_multi));
}

CStatus CHttpSession::Perform(const CHttpRequest& request, CHttpReply& reply) {
    reply = CHttpReply();
    const std::string server = "The " + request.server;
    // Checked before the library is loaded, so a request cancelled in advance costs nothing and
    // contacts nobody.
    if (m_cancel && m_cancel->load())
        return {CStatus::ECode::kCancelled,
                "The request to the " + request.server + " was cancelled."};
    const CCurlLibrary* lib = nullptr;
    if (CStatus loaded = CCurlLibrary::Load(lib); !loaded.IsOk()) {
        return {CStatus::ECode::kUnreachable,
                server + " cannot be reached: the network library libcurl could not be loaded (" +
                    loaded.Message() + ")."};
    }
    // Both handles are kept between requests, and with them libcurl's open connections, which a
    // later request to the same server can use again. A handle that could not be made stays null
    // and is tried again next time.
    if (!m_easy)
        m_easy = lib->EasyInit();
    if (!m_multi)
        m_multi = lib->MultiInit();
    if (!m_easy || !m_multi)
        return {CStatus::ECode::kUnreachable,
                server + " cannot be reached: the network library did not start."};
    // Tested before anything is sent, so that the message can name the file and say that the
    // server was not contacted.
    const std::string caFile = m_settings.EffectiveCaFile();
    if (!caFile.empty() && ::access(caFile.c_str(), R_OK) != 0)
        return {CStatus::ECode::kInvalidArgument, "The CA file \"" + caFile +
                                                      "\" cannot be read; " + request.server +
                                                      " was not contacted."};

    CURL* curl = static_cast<CURL*>(m_easy);
    CURLM* multi = static_cast<CURLM*>(m_multi);
    // Clears the options of the request before but keeps the connections. Without it an earlier
    // method, body or password would carry over into this request.
    lib->EasyReset(curl);
    STransfer t;
    t.lib = lib;
    t.curl = curl;
    t.request = &request;
    t.reply = &reply;
    t.progress = &m_progress;
    t.cancel = m_cancel;

    lib->EasySetopt(curl, CURLOPT_URL, request.url.c_str());
    lib->EasySetopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
    // An empty proxy makes libcurl ignore the proxy variables of the environment, and "*" exempts
    // every host from proxies.
    lib->EasySetopt(curl, CURLOPT_PROXY, "");
    lib->EasySetopt(curl, CURLOPT_NOPROXY, "*");
    lib->EasySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed: a 3xx reply comes back as it is, and the request goes to no
    // address but the one given.
    lib->EasySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // The first option has the certificate chain verified, the second has the certificate's name
    // compared with the host.
    lib->EasySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib->EasySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty())
        lib->EasySetopt(curl, CURLOPT_CAINFO, caFile.c_str());
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    lib->EasySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Limits the connection phase only; the deadlines for the reply are kept by the loop below.
    lib->EasySetopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_settings.connectSeconds));
    // The callbacks receive `t`, which ends with this call. The handle still holds its address
    // afterwards, until EasyReset drops it at the start of the next request.
    lib->EasySetopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
    lib->EasySetopt(curl, CURLOPT_HEADERDATA, &t);
    lib->EasySetopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    lib->EasySetopt(curl, CURLOPT_WRITEDATA, &t);
    // libcurl calls the progress function only when this is 0, however the two options after it
    // are set.
    lib->EasySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->EasySetopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    lib->EasySetopt(curl, CURLOPT_XFERINFODATA, &t);
    if (request.method == "GET") {
        lib->EasySetopt(curl, CURLOPT_HTTPGET, 1L);
    } else {
        // POSTFIELDS alone would make the request a POST; CUSTOMREQUEST puts the caller's method,
        // such as PROPFIND, in its place. A body given with GET is not sent.
        lib->EasySetopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // libcurl does not copy this buffer, so request.body must stay unchanged until the
        // transfer ends. The size is given apart because the body may hold zero bytes.
        lib->EasySetopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        lib->EasySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                        static_cast<curl_off_t>(request.body.size()));
    }
    if (!request.user.empty()) {
        lib->EasySetopt(curl, CURLOPT_USERNAME, request.user.c_str());
        lib->EasySetopt(curl, CURLOPT_PASSWORD, request.password.c_str());
        // With two methods allowed, libcurl first asks without credentials and chooses from the
        // server's answer. One request can therefore bring several responses, and OnHeader starts
        // afresh at each status line.
        lib->EasySetopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC | CURLAUTH_DIGEST);
    }
    curl_slist* headers = nullptr;
    for (const std::string& header : request.headers)
        headers = lib->SlistAppend(headers, header.c_str());
    // An empty value removes the header. Otherwise libcurl may send "Expect: 100-continue" with a
    // larger body and wait for the server's consent first.
    headers = lib->SlistAppend(headers, "Expect:");
    lib->EasySetopt(curl, CURLOPT_HTTPHEADER, headers);

    const auto start = CClock::now();
    t.lastByte = start;
    t.lastReport = start;
    enum class EEnd { kDone, kCancelled, kReplyDeadline, kStalled, kMultiFailed } end = EEnd::kDone;
    CURLcode code = CURLE_OK;
    lib->MultiAddHandle(multi, curl);
    // Each turn lets libcurl do what it can without blocking, then checks for an end, and then
    // waits for network activity for at most kPollMilliseconds. That wait bounds how late a
    // cancellation or a deadline is noticed.
    for (;;) {
        int running = 0;
        if (lib->MultiPerform(multi, &running) != CURLM_OK) {
            end = EEnd::kMultiFailed;
            break;
        }
        // Looked at before cancellation and deadlines, so a transfer that has just finished counts
        // as finished. Its result comes only through the message queue.
        if (running == 0) {
            int left = 0;
            while (CURLMsg* message = lib->MultiInfoRead(multi, &left)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == curl)
                    code = message->data.result;
            }
            break;
        }
        t.Report(false);
        const auto now = CClock::now();
        if (m_cancel && m_cancel->load()) {
            end = EEnd::kCancelled;
            break;
        }
        // Counted from the start of the request, connecting included, however steadily data
        // arrives.
        if (request.deadline == CHttpRequest::EDeadline::kReply &&
            now - start >= std::chrono::seconds(m_settings.replySeconds)) {
            end = EEnd::kReplyDeadline;
            break;
        }
        // Counted from the last byte: with a limit of 30 seconds, an hour's download passes as
        // long as no gap reaches 30 seconds. Before the first byte it runs from the start of the
        // request.
        if (request.deadline == CHttpRequest::EDeadline::kStall &&
            now - t.lastByte >= std::chrono::seconds(m_settings.stallSeconds)) {
            end = EEnd::kStalled;
            break;
        }
        lib->MultiPoll(multi, kPollMilliseconds);
    }
    // Needed however the loop ended, so that the handle can be added again for the next request.
    // The header list may be freed only after this, since libcurl uses it without copying.
    lib->MultiRemoveHandle(multi, curl);
    lib->SlistFreeAll(headers);
    t.Report(true);

    // Separates a server that never answered from one that broke off part of the way, which the
    // messages below word differently.
    const bool nothing = reply.status == 0 && reply.received == 0;
    switch (end) {
        case EEnd::kDone:
            break;
        case EEnd::kCancelled:
            return {CStatus::ECode::kCancelled,
                    "The request to the " + request.server + " was cancelled."};
        case EEnd::kReplyDeadline:
            if (nothing)
                return {CStatus::ECode::kUnreachable, server + " did not answer within " +
                                                          Seconds(m_settings.replySeconds) + "."};
            return {CStatus::ECode::kUnreachable,
                    server + " sent only " + FormatByteProgress(reply.received, reply.expected) +
                        " of its reply within " + Seconds(m_settings.replySeconds) + "."};
        case EEnd::kStalled:
            if (nothing)
                return {CStatus::ECode::kUnreachable, server + " did not answer within " +
                                                          Seconds(m_settings.stallSeconds) + "."};
            return {CStatus::ECode::kUnreachable,
                    server + " stopped sending for " + Seconds(m_settings.stallSeconds) +
                        " after " + FormatByteProgress(reply.received, reply.expected) + "."};
        case EEnd::kMultiFailed:
            return {CStatus::ECode::kUnreachable,
                    server + " cannot be reached: the network library failed."};
    }
    // The callbacks' own reasons come before libcurl's code, which for both is a plain write error
    // and would read as "network error 23".
    if (!t.stopped.IsOk())
        return t.stopped;
    if (t.tooLarge)
        return {CStatus::ECode::kRefused, server + " sent a reply larger than " +
                                              FormatByteCount(request.maxBytes) +
                                              "; it was not accepted."};
    if (code != CURLE_OK)
        return TransportFailure(*lib, curl, code, request, reply, m_settings);
    // Success here means that a reply came in whole, whatever its HTTP status; a 404 also ends
    // here, with the start of its page in reply.body.
    return CStatus::Ok();
}

CStatus CHttpSession::StatusOf(const CHttpRequest& request, const CHttpReply& reply) {
    if (reply.IsSuccess())
        return CStatus::Ok();
    const std::string status = "HTTP status " + std::to_string(reply.status) +
                               (reply.reason.empty() ? "" : " ") + reply.reason;
    // A 401 has a code of its own, so that callers can tell a refused login from other refusals.
    if (reply.status == 401)
        return {CStatus::ECode::kUnauthorized,
                "The " + request.server + " refused the user name or password (" + status + ")."};
    return {CStatus::ECode::kRefused,
            "The " + request.server + " refused the request (" + status + ")."};
}

CStatus CHttpSession::Get(const std::string& url, const std::string& server, uint64_t maxBytes,
                          const CReceiver& receiver, CHttpRequest::EDeadline deadline) {
    CHttpRequest request;
    request.url = url;
    request.server = server;
    request.maxBytes = maxBytes;
    request.deadline = deadline;
    request.receiver = receiver;
    CHttpReply reply;
    // Pieces may have reached the receiver before a failure, so a caller must discard them unless
    // the status is Ok. An error page is never passed to it.
    if (CStatus s = Perform(request, reply); !s.IsOk())
        return s;
    return StatusOf(request, reply);
}

CStatus CHttpSession::GetAll(const std::string& url, const std::string& server, uint64_t maxBytes,
                             std::string& body) {
    // Emptied first, so old content does not survive a failure; after a broken transfer it may
    // hold the part that came.
    body.clear();
    return Get(url, server, maxBytes, [&body](std::string_view piece) {
        body.append(piece);
        return CStatus::Ok();
    });
}

// Percent-encodes each byte except ASCII letters, digits and "-._~". A space becomes "%20" and "/"
// becomes "%2F", so a path has to be escaped segment by segment. The bytes are read as unsigned,
// which keeps both halves within the 16 digits.
std::string CHttpSession::Escape(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace tabellan
