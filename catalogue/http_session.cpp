/*
 * Fetches a URL over one curl handle and hands the body to a receiver piece by piece. Get sets its
 * options anew, performs the transfer and then works out the result: OnBody notes in SRequest why
 * it stopped, and those notes are looked at before curl's own result code. GetAll is Get with a
 * receiver that gathers the pieces in a string. The handle is made once and reused, so one session
 * runs one request at a time.
 */
#include "http_session.h"

#include "curl_library.h"

namespace tabellan {

namespace {

struct SRequest {
    const CCurlLibrary* lib = nullptr;
    CURL* curl = nullptr;
    const CHttpSession::CReceiver* receiver = nullptr;
    size_t maxBytes = 0;
    size_t received = 0;
    long status = 0;
    bool statusChecked = false;
    bool tooLarge = false;
    bool badStatus = false;
    bool stoppedByReceiver = false;
};

// curl calls this for each piece of the body; returning fewer bytes than offered aborts the
// transfer, which Get then sees as an error code. The flag set just before says why.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& request = *static_cast<SRequest*>(user);
    const size_t bytes = size * count;
    if (!request.statusChecked) {
        request.statusChecked = true;
        request.lib->EasyGetinfo(request.curl, CURLINFO_RESPONSE_CODE, &request.status);
        if (request.status < 200 || request.status > 299) {
            request.badStatus = true;
            return 0;  // an error page is never handed on
        }
    }
    // Subtracting avoids an overflowing sum, and received never exceeds maxBytes. With a limit of
    // 1000 and 900 received, 100 more bytes pass and 101 stop the transfer.
    if (bytes > request.maxBytes - request.received) {
        request.tooLarge = true;
        return 0;
    }
    request.received += bytes;
    if (bytes > 0 && !(*request.receiver)(std::string_view(data, bytes))) {
        request.stoppedByReceiver = true;
        return 0;
    }
    return bytes;
}

}  // namespace

CHttpSession::CHttpSession() {
    if (const CCurlLibrary* lib = CCurlLibrary::Get())
        m_curl = lib->EasyInit();
}

CHttpSession::~CHttpSession() {
    if (m_curl)
        CCurlLibrary::Get()->EasyCleanup(static_cast<CURL*>(m_curl));
}

void CHttpSession::SetTimeouts(long connectSeconds, long stallSeconds) {
    m_connectSeconds = connectSeconds;
    m_stallSeconds = stallSeconds;
}

bool CHttpSession::Get(const std::string& url, const std::string& serverLabel, size_t maxBytes,
                       const CReceiver& receiver, std::string& error) {
    CURL* curl = static_cast<CURL*>(m_curl);
    if (!curl) {
        error = "The " + serverLabel + " cannot be reached: the HTTP library did not start.";
        return false;
    }
    // m_curl exists only when the library was loaded.
    const CCurlLibrary& lib = *CCurlLibrary::Get();
    // Clears the options of the request before but keeps open connections for reuse.
    lib.EasyReset(curl);
    char curlError[CURL_ERROR_SIZE] = {};
    SRequest request;
    request.lib = &lib;
    request.curl = curl;
    request.receiver = &receiver;
    request.maxBytes = maxBytes;

    lib.EasySetopt(curl, CURLOPT_URL, url.c_str());
    lib.EasySetopt(curl, CURLOPT_HTTPGET, 1L);
    lib.EasySetopt(curl, CURLOPT_USERAGENT, kUserAgent);
    lib.EasySetopt(curl, CURLOPT_PROXY, "");
    lib.EasySetopt(curl, CURLOPT_NOPROXY, "*");
    lib.EasySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed; its 3xx status then counts as a refusal.
    lib.EasySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    lib.EasySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.EasySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    lib.EasySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.EasySetopt(curl, CURLOPT_CONNECTTIMEOUT, m_connectSeconds);
    // No limit is set on the total time: only a transfer slower than 1 byte a second for
    // m_stallSeconds is given up, so a long download can run on.
    lib.EasySetopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    lib.EasySetopt(curl, CURLOPT_LOW_SPEED_TIME, m_stallSeconds);
    lib.EasySetopt(curl, CURLOPT_ERRORBUFFER, curlError);
    lib.EasySetopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    lib.EasySetopt(curl, CURLOPT_WRITEDATA, &request);

    const CURLcode code = lib.EasyPerform(curl);
    if (!request.statusChecked && code == CURLE_OK) {
        // An empty body: the status has not been looked at yet.
        lib.EasyGetinfo(curl, CURLINFO_RESPONSE_CODE, &request.status);
        request.badStatus = request.status < 200 || request.status > 299;
    }
    // Comes before the check of code, since a transfer stopped by OnBody also ends with an error
    // code and would be reported as an unreachable server.
    if (request.badStatus) {
        error = "The " + serverLabel + " refused the request (HTTP status " +
                std::to_string(request.status) + ").";
        return false;
    }
    if (request.tooLarge) {
        error = "The " + serverLabel + " sent a reply larger than " +
                std::to_string(maxBytes / 1024) + " KB; it was not accepted.";
        return false;
    }
    // Leaves error untouched, so the reason must come from the receiver.
    if (request.stoppedByReceiver)
        return false;
    if (code != CURLE_OK) {
        const std::string detail = curlError[0] ? curlError : lib.EasyStrerror(code);
        if (code == CURLE_OPERATION_TIMEDOUT)
            error = "The " + serverLabel + " did not answer in time: " + detail;
        else
            error = "The " + serverLabel + " cannot be reached: " + detail;
        return false;
    }
    return true;
}

bool CHttpSession::GetAll(const std::string& url, const std::string& serverLabel, size_t maxBytes,
                          std::string& body, std::string& error) {
    body.clear();
    const CReceiver collect = [&body](std::string_view piece) {
        body.append(piece);
        return true;
    };
    return Get(url, serverLabel, maxBytes, collect, error);
}

std::string CHttpSession::Escape(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    // Unsigned, so a byte such as 0xC3 indexes kHex with 12 and 3 and gives "%C3". "/" and "%" are
    // escaped too, so pass single parts, not a whole URL.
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
