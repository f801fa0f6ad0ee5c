#include "export/dav_store.h"

#include <curl/curl.h>

#include <cstring>
#include <mutex>

namespace tabellan {

namespace {

// Keeps what the server says about a request: the reason phrase of the
// status line, and no more than a little of the body.
struct CReply {
    std::string reason;
};

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* reply = static_cast<CReply*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // "HTTP/1.1 403 Forbidden\r\n": the text after the code.
        const size_t code = line.find(' ');
        const size_t reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
        reply->reason.clear();
        if (reason != std::string_view::npos) {
            std::string_view text = line.substr(reason + 1);
            while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
                text.remove_suffix(1);
            reply->reason.assign(text.substr(0, 200));
        }
    }
    return size * count;
}

size_t OnBody(char*, size_t size, size_t count, void*) {
    return size * count;  // the body of the answer is not needed
}

bool IsLoopback(const std::string& host) {
    return host == "localhost" || host == "::1" || host == "[::1]" || host.starts_with("127.");
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Wipes a secret's bytes before the string lets them go.
void Wipe(std::string& secret) {
    volatile char* p = secret.data();
    for (size_t i = 0; i < secret.size(); ++i)
        p[i] = 0;
    secret.clear();
}

}  // namespace

CDavStore::CDavStore(std::string collectionUrl, EPimKind kind, std::string user,
                     std::string password)
    : m_url(std::move(collectionUrl)),
      m_kind(kind),
      m_user(std::move(user)),
      m_password(std::move(password)) {}

CDavStore::~CDavStore() {
    if (m_curl)
        curl_easy_cleanup(m_curl);
    Wipe(m_password);
}

std::string CDavStore::ItemUrl(const std::string& uid) const {
    std::string url = m_url;
    if (url.empty() || url.back() != '/')
        url += '/';
    return url + uid + PimFileExtension(m_kind);
}

bool CDavStore::Open(std::string& error) {
    InitCurlOnce();
    CURLU* url = curl_url();
    const CURLUcode parsed = curl_url_set(url, CURLUPART_URL, m_url.c_str(), 0);
    char* scheme = nullptr;
    char* host = nullptr;
    char* query = nullptr;
    bool ok = parsed == CURLUE_OK && curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
              curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK;
    const bool hasQuery = ok && curl_url_get(url, CURLUPART_QUERY, &query, 0) == CURLUE_OK;
    const std::string schemeText = scheme ? scheme : "";
    const std::string hostText = host ? host : "";
    curl_free(scheme);
    curl_free(host);
    curl_free(query);
    curl_url_cleanup(url);
    if (!ok || (schemeText != "http" && schemeText != "https") || hostText.empty()) {
        error = "\"" + m_url + "\" is not an http or https address";
        return false;
    }
    if (hasQuery || m_url.find('#') != std::string::npos) {
        error = "\"" + m_url + "\" is not a collection address (it has a query or a fragment)";
        return false;
    }
    if (schemeText == "http" && (!m_user.empty() || !m_password.empty()) && !IsLoopback(hostText)) {
        error = "a user name and password are sent only over https, not to " + m_url;
        return false;
    }
    if (!m_curl)
        m_curl = curl_easy_init();
    if (!m_curl) {
        error = "the HTTP client could not be started";
        return false;
    }
    return true;
}

CPutResult CDavStore::Put(const std::string& uid, const std::string& content) {
    CPutResult result;
    if (!m_curl) {
        result.error = "the store is not open";
        return result;
    }
    if (!IsPlainUid(uid)) {
        result.error = "the item's UID cannot name a URL";
        return result;
    }
    if (!m_unreachable.empty()) {
        result.error = m_unreachable;
        return result;
    }
    CURL* c = m_curl;
    curl_easy_reset(c);
    const std::string itemUrl = ItemUrl(uid);
    char errorText[CURL_ERROR_SIZE] = {};
    CReply reply;
    curl_easy_setopt(c, CURLOPT_URL, itemUrl.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_caFile.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, m_caFile.c_str());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, kRequestTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "PUT");
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, content.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(content.size()));
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &reply);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Tabellan");
    if (!m_user.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, m_user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, m_password.c_str());
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, CURLAUTH_BASIC | CURLAUTH_DIGEST);
    }
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers,
                                (std::string("Content-Type: ") + PimContentType(m_kind)).c_str());
    headers = curl_slist_append(headers, "If-None-Match: *");
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);

    const CURLcode code = curl_easy_perform(c);
    curl_slist_free_all(headers);
    if (code != CURLE_OK) {
        result.error = "the server at " + m_url + " could not be reached: " +
                       (errorText[0] ? errorText : curl_easy_strerror(code));
        m_unreachable = result.error;
        return result;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status == 200 || status == 201 || status == 204) {
        result.outcome = EPutOutcome::kAdded;
    } else if (status == 412) {
        result.outcome = EPutOutcome::kPresent;
    } else {
        result.error = "the server refused the item: HTTP " + std::to_string(status);
        if (!reply.reason.empty())
            result.error += " " + reply.reason;
    }
    return result;
}

}  // namespace tabellan
