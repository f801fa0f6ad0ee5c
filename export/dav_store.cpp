#include "export/dav_store.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cctype>
#include <cstring>

#include "curl_library.h"

namespace tabellan {

namespace {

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

// What the server said about one request: the status and its reason
// phrase, and the body up to a limit.
struct CDavStore::CReply {
    long status = 0;
    std::string reason;
    std::string body;
    bool truncated = false;
};

namespace {

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* reply = static_cast<CDavStore::CReply*>(user);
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

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* reply = static_cast<CDavStore::CReply*>(user);
    const size_t bytes = size * count;
    if (reply->body.size() + bytes > CDavStore::kMaxListingBytes) {
        reply->truncated = true;
        return 0;  // ends the transfer
    }
    reply->body.append(data, bytes);
    return bytes;
}

// The text of an element's children, or "" for none.
std::string TextOf(xmlNode* node) {
    xmlChar* text = xmlNodeGetContent(node);
    std::string out = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return out;
}

bool Is(const xmlNode* node, const char* ns, const char* name) {
    return node->type == XML_ELEMENT_NODE && node->ns &&
           std::strcmp(reinterpret_cast<const char*>(node->ns->href), ns) == 0 &&
           std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

xmlNode* Child(xmlNode* node, const char* ns, const char* name) {
    for (xmlNode* c = node ? node->children : nullptr; c; c = c->next) {
        if (Is(c, ns, name))
            return c;
    }
    return nullptr;
}

constexpr const char* kDav = "DAV:";

// "%41" and the like decoded; the rest kept.
std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() &&
            std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The items of a multistatus reply: each response whose href names a file
// of the collection with the extension, and whose properties came back.
bool ParseListing(const std::string& body, const char* dataNs, const char* dataName,
                  const std::string& ext, const std::string& prefix,
                  std::vector<CStoredItem>& items) {
    xmlDoc* doc = xmlReadMemory(body.data(), static_cast<int>(body.size()), "reply.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        return false;
    xmlNode* root = xmlDocGetRootElement(doc);
    const bool ok = root && Is(root, kDav, "multistatus");
    for (xmlNode* r = ok ? root->children : nullptr; r; r = r->next) {
        if (!Is(r, kDav, "response"))
            continue;
        const std::string href = TextOf(Child(r, kDav, "href"));
        const size_t slash = href.rfind('/');
        const std::string name =
            PercentDecoded(slash == std::string::npos ? std::string_view(href)
                                                      : std::string_view(href).substr(slash + 1));
        if (name.size() <= ext.size() || !name.ends_with(ext) || !name.starts_with(prefix))
            continue;
        CStoredItem item;
        item.uid = name.substr(0, name.size() - ext.size());
        if (!IsPlainUid(item.uid))
            continue;
        for (xmlNode* ps = r->children; ps; ps = ps->next) {
            if (!Is(ps, kDav, "propstat") ||
                TextOf(Child(ps, kDav, "status")).find(" 200") == std::string::npos)
                continue;
            xmlNode* prop = Child(ps, kDav, "prop");
            if (xmlNode* etag = Child(prop, kDav, "getetag"))
                item.version = TextOf(etag);
            if (xmlNode* data = Child(prop, dataNs, dataName))
                item.content = TextOf(data);
        }
        if (!item.version.empty())
            items.push_back(std::move(item));
    }
    xmlFreeDoc(doc);
    return ok;
}

}  // namespace

bool CDavStore::Send(const char* method, const std::string& url,
                     const std::vector<std::string>& headers, const std::string& body,
                     CReply& reply, std::string& error) {
    if (!m_unreachable.empty()) {
        error = m_unreachable;
        return false;
    }
    // m_curl exists only when the library was loaded.
    const CCurlLibrary& lib = *CCurlLibrary::Get();
    CURL* c = m_curl;
    lib.EasyReset(c);
    char errorText[CURL_ERROR_SIZE] = {};
    lib.EasySetopt(c, CURLOPT_URL, url.c_str());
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
    lib.EasySetopt(c, CURLOPT_CUSTOMREQUEST, method);
    if (!body.empty() || std::strcmp(method, "PUT") == 0) {
        lib.EasySetopt(c, CURLOPT_POSTFIELDS, body.data());
        lib.EasySetopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }
    lib.EasySetopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
    lib.EasySetopt(c, CURLOPT_HEADERDATA, &reply);
    lib.EasySetopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    lib.EasySetopt(c, CURLOPT_WRITEDATA, &reply);
    lib.EasySetopt(c, CURLOPT_USERAGENT, "Tabellan");
    if (!m_user.empty()) {
        lib.EasySetopt(c, CURLOPT_USERNAME, m_user.c_str());
        lib.EasySetopt(c, CURLOPT_PASSWORD, m_password.c_str());
        lib.EasySetopt(c, CURLOPT_HTTPAUTH, CURLAUTH_BASIC | CURLAUTH_DIGEST);
    }
    curl_slist* list = nullptr;
    for (const std::string& header : headers)
        list = lib.SlistAppend(list, header.c_str());
    list = lib.SlistAppend(list, "Expect:");
    lib.EasySetopt(c, CURLOPT_HTTPHEADER, list);
    const CURLcode code = lib.EasyPerform(c);
    lib.SlistFreeAll(list);
    if (code == CURLE_WRITE_ERROR && reply.truncated) {
        error =
            "the server's answer is larger than " + std::to_string(kMaxListingBytes >> 20) + " MiB";
        return false;
    }
    if (code != CURLE_OK) {
        error = "the server at " + m_url +
                " could not be reached: " + (errorText[0] ? errorText : lib.EasyStrerror(code));
        m_unreachable = error;
        return false;
    }
    lib.EasyGetinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
    return true;
}

CPutResult CDavStore::Judge(const CReply& reply, EPutOutcome success, const char* refused) const {
    CPutResult result;
    const long status = reply.status;
    if (status == 200 || status == 201 || status == 204 ||
        (success == EPutOutcome::kRemoved && status == 404)) {
        result.outcome = success;
    } else if (status == 412) {
        result.outcome = EPutOutcome::kConflict;
        result.error = "the item was changed on the server since it was read";
    } else {
        result.error = std::string(refused) + ": HTTP " + std::to_string(status);
        if (!reply.reason.empty())
            result.error += " " + reply.reason;
    }
    return result;
}

bool CDavStore::List(const std::string& uidPrefix, std::vector<CStoredItem>& items,
                     std::string& error) {
    items.clear();
    if (!m_curl) {
        error = "the store is not open";
        return false;
    }
    const bool contacts = m_kind == EPimKind::kContacts;
    const char* ns = contacts ? "urn:ietf:params:xml:ns:carddav" : "urn:ietf:params:xml:ns:caldav";
    const char* data = contacts ? "address-data" : "calendar-data";
    // Every item of the collection with its ETag and text, in one request.
    const std::string query =
        std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") +
        (contacts ? "<C:addressbook-query" : "<C:calendar-query") + " xmlns:D=\"DAV:\" xmlns:C=\"" +
        ns + "\"><D:prop><D:getetag/><C:" + data + "/></D:prop>" +
        (contacts ? "<C:filter/></C:addressbook-query>"
                  : "<C:filter><C:comp-filter name=\"VCALENDAR\"/></C:filter></C:calendar-query>");
    CReply reply;
    std::string collection = m_url;
    if (collection.empty() || collection.back() != '/')
        collection += '/';
    if (!Send("REPORT", collection, {"Content-Type: application/xml; charset=utf-8", "Depth: 1"},
              query, reply, error))
        return false;
    if (reply.status != 207) {
        error = "the server did not list the collection " + m_url + ": HTTP " +
                std::to_string(reply.status);
        if (!reply.reason.empty())
            error += " " + reply.reason;
        return false;
    }
    if (!ParseListing(reply.body, ns, data, PimFileExtension(m_kind), uidPrefix, items)) {
        error = "the server's list of the collection " + m_url + " is not a WebDAV multistatus";
        items.clear();
        return false;
    }
    return true;
}

CPutResult CDavStore::Put(const std::string& uid, const std::string& content,
                          const std::string& version) {
    CPutResult result;
    if (!m_curl) {
        result.error = "the store is not open";
        return result;
    }
    if (!IsPlainUid(uid)) {
        result.error = "the item's UID cannot name a URL";
        return result;
    }
    CReply reply;
    const std::vector<std::string> headers = {
        std::string("Content-Type: ") + PimContentType(m_kind),
        version.empty() ? std::string("If-None-Match: *") : "If-Match: " + version};
    if (!Send("PUT", ItemUrl(uid), headers, content, reply, result.error))
        return result;
    result = Judge(reply, version.empty() ? EPutOutcome::kAdded : EPutOutcome::kReplaced,
                   "the server refused the item");
    if (result.outcome == EPutOutcome::kConflict && version.empty())
        result.error = "an item of the same UID was added on the server meanwhile";
    return result;
}

CPutResult CDavStore::Remove(const std::string& uid, const std::string& version) {
    CPutResult result;
    if (!m_curl) {
        result.error = "the store is not open";
        return result;
    }
    if (!IsPlainUid(uid) || version.empty()) {
        result.error = "the item's UID cannot name a URL";
        return result;
    }
    CReply reply;
    if (!Send("DELETE", ItemUrl(uid), {"If-Match: " + version}, std::string(), reply, result.error))
        return result;
    return Judge(reply, EPutOutcome::kRemoved, "the server refused to remove the item");
}

}  // namespace tabellan
