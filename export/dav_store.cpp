#include "export/dav_store.h"

#include <cstring>

#include "net/curl_library.h"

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
        CCurlLibrary::Get()->EasyCleanup(m_curl);
    Wipe(m_password);
}

std::string CDavStore::ItemUrl(const std::string& uid) const {
    std::string url = m_url;
    if (url.empty() || url.back() != '/')
        url += '/';
    return url + uid + PimFileExtension(m_kind);
}

bool CDavStore::Open(std::string& error) {
    const CCurlLibrary* lib = CCurlLibrary::Get();
    if (!lib) {
        error = "the HTTP client could not be started (" + CCurlLibrary::LoadError() + ")";
        return false;
    }
    CURLU* url = lib->Url();
    const CURLUcode parsed = lib->UrlSet(url, CURLUPART_URL, m_url.c_str(), 0);
    char* scheme = nullptr;
    char* host = nullptr;
    char* query = nullptr;
    bool ok = parsed == CURLUE_OK && lib->UrlGet(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
              lib->UrlGet(url, CURLUPART_HOST, &host, 0) == CURLUE_OK;
    const bool hasQuery = ok && lib->UrlGet(url, CURLUPART_QUERY, &query, 0) == CURLUE_OK;
    const std::string schemeText = scheme ? scheme : "";
    const std::string hostText = host ? host : "";
    lib->Free(scheme);
    lib->Free(host);
    lib->Free(query);
    lib->UrlCleanup(url);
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
        m_curl = lib->EasyInit();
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
    // m_curl exists only when the library was loaded.
    const CCurlLibrary& lib = *CCurlLibrary::Get();
    CURL* c = m_curl;
    lib.EasyReset(c);
    const std::string itemUrl = ItemUrl(uid);
    char errorText[CURL_ERROR_SIZE] = {};
    CReply reply;
    lib.EasySetopt(c, CURLOPT_URL, itemUrl.c_str());
    lib.EasySetopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.EasySetopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    lib.EasySetopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.EasySetopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_caFile.empty())
        lib.EasySetopt(c, CURLOPT_CAINFO, m_caFile.c_str());
    lib.EasySetopt(c, CURLOPT_NOSIGNAL, 1L);
    lib.EasySetopt(c, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    lib.EasySetopt(c, CURLOPT_TIMEOUT, kRequestTimeoutSeconds);
    lib.EasySetopt(c, CURLOPT_ERRORBUFFER, errorText);
    lib.EasySetopt(c, CURLOPT_CUSTOMREQUEST, "PUT");
    lib.EasySetopt(c, CURLOPT_POSTFIELDS, content.data());
    lib.EasySetopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(content.size()));
    lib.EasySetopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
    lib.EasySetopt(c, CURLOPT_HEADERDATA, &reply);
    lib.EasySetopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    lib.EasySetopt(c, CURLOPT_USERAGENT, "Tabellan");
    if (!m_user.empty()) {
        lib.EasySetopt(c, CURLOPT_USERNAME, m_user.c_str());
        lib.EasySetopt(c, CURLOPT_PASSWORD, m_password.c_str());
        lib.EasySetopt(c, CURLOPT_HTTPAUTH, CURLAUTH_BASIC | CURLAUTH_DIGEST);
    }
    curl_slist* headers = nullptr;
    headers =
        lib.SlistAppend(headers, (std::string("Content-Type: ") + PimContentType(m_kind)).c_str());
    headers = lib.SlistAppend(headers, "If-None-Match: *");
    headers = lib.SlistAppend(headers, "Expect:");
    lib.EasySetopt(c, CURLOPT_HTTPHEADER, headers);

    const CURLcode code = lib.EasyPerform(c);
    lib.SlistFreeAll(headers);
    if (code != CURLE_OK) {
        result.error = "the server at " + m_url + " could not be reached: " +
                       (errorText[0] ? errorText : lib.EasyStrerror(code));
        m_unreachable = result.error;
        return result;
    }
    long status = 0;
    lib.EasyGetinfo(c, CURLINFO_RESPONSE_CODE, &status);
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
