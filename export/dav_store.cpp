/*
 * Keeps contacts or calendar items in a WebDAV collection, with one HTTP request per operation.
 * Open checks the address and credentials and must succeed before List, Put or Remove, which
 * otherwise fail without a request. List returns each item with its ETag, and the caller hands
 * that ETag back as the version for Put or Remove, so the server can detect a change made in
 * between. All requests go through Send, which remembers a failure that ends the run; Judge turns
 * the replies to writes into outcomes.
 */
#include "export/dav_store.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cctype>
#include <cstring>

#include "net/http_address.h"

namespace tabellan {

namespace {

// Wipes a secret's bytes before the string lets them go.
void Wipe(std::string& secret) {
    // Writes through a volatile pointer may not be optimized away, as plain writes to memory about
    // to be released could be.
    volatile char* p = secret.data();
    for (size_t i = 0; i < secret.size(); ++i)
        p[i] = 0;
    secret.clear();
}

std::string HttpStatus(const CHttpReply& reply) {
    std::string text = "HTTP " + std::to_string(reply.status);
    // The reason can be empty; the text is then just "HTTP 403" instead of "HTTP 403 Forbidden".
    if (!reply.reason.empty())
        text += " " + reply.reason;
    return text;
}

}  // namespace

CDavStore::CDavStore(std::string collectionUrl, EPimKind kind, std::string user,
                     std::string password, CNetSettings net)
    : m_url(std::move(collectionUrl)),
      m_kind(kind),
      m_user(std::move(user)),
      m_password(std::move(password)),
      m_session(std::move(net)) {}

CDavStore::~CDavStore() {
    Wipe(m_password);
}

void CDavStore::SetCancelFlag(const std::atomic<bool>* cancel) {
    IPimStore::SetCancelFlag(cancel);
    // The session needs the flag as well, since it is what runs the requests.
    m_session.SetCancelFlag(cancel);
}

// The UID goes in without escaping, so Put and Remove check it with IsPlainUid first. A collection
// ending in "cal" and one ending in "cal/" give the same item URL.
std::string CDavStore::ItemUrl(const std::string& uid) const {
    std::string url = m_url;
    if (url.empty() || url.back() != '/')
        url += '/';
    return url + uid + PimFileExtension(m_kind);
}

CStatus CDavStore::Open() {
    CHttpAddress address;
    if (CStatus parsed = CHttpAddress::Parse(m_url, address); !parsed.IsOk())
        return parsed;
    if (address.hasQuery || address.hasFragment)
        return {CStatus::ECode::kInvalidArgument,
                "\"" + m_url + "\" is not a collection address (it has a query or a fragment)"};
    if (address.hasUser)
        return {CStatus::ECode::kInvalidArgument,
                "\"" + m_url + "\" holds a user name; give it as the user instead"};
    // Either a user name or a password alone is enough to require https; plain http passes without
    // credentials or to a loopback address.
    if (address.scheme == "http" && (!m_user.empty() || !m_password.empty()) &&
        !address.IsLoopback())
        return {CStatus::ECode::kInvalidArgument,
                "a user name and password are sent only over https, not to " + m_url};
    m_server = std::string(m_kind == EPimKind::kContacts ? "CardDAV" : "CalDAV") + " server " +
               address.Origin();
    m_open = true;
    return CStatus::Ok();
}

namespace {

// The text of an element's children, or "" for none.
std::string TextOf(xmlNode* node) {
    // The result is a fresh allocation that has to be freed here, and is null for a null node, so
    // a missing element reads as "".
    xmlChar* text = xmlNodeGetContent(node);
    std::string out = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return out;
}

// Compares the namespace URI and not the prefix, since a server may write "D:response" or
// "d:response" for the same element. The type test comes first and drops the whitespace text
// between elements.
bool Is(const xmlNode* node, const char* ns, const char* name) {
    return node->type == XML_ELEMENT_NODE && node->ns &&
           std::strcmp(reinterpret_cast<const char*>(node->ns->href), ns) == 0 &&
           std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// Takes a null node and returns null for it, so lookups can be chained without a test at each
// step.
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
        // Both digits must be present and valid, which also keeps stoi from throwing: "%41"
        // becomes "A", while "%4" and "%zz" stay as they are.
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
    // The size fits an int because Send limits a reply to 64 MiB. XML_PARSE_NONET keeps the parser
    // from fetching anything the reply refers to.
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
        // The name is cut at the last slash before decoding, so an encoded slash ("a%2Fb") cannot
        // move the cut.
        const std::string name =
            PercentDecoded(slash == std::string::npos ? std::string_view(href)
                                                      : std::string_view(href).substr(slash + 1));
        // A href ending in a slash, as a collection's own does, gives an empty name and is dropped
        // here, as is a name that is nothing but the extension.
        if (name.size() <= ext.size() || !name.ends_with(ext) || !name.starts_with(prefix))
            continue;
        CStoredItem item;
        item.uid = name.substr(0, name.size() - ext.size());
        if (!IsPlainUid(item.uid))
            continue;
        for (xmlNode* ps = r->children; ps; ps = ps->next) {
            // A response may group its properties by status; only a group such as "HTTP/1.1 200
            // OK" holds values, while a 404 group lists properties the server lacks.
            if (!Is(ps, kDav, "propstat") ||
                TextOf(Child(ps, kDav, "status")).find(" 200") == std::string::npos)
                continue;
            xmlNode* prop = Child(ps, kDav, "prop");
            if (xmlNode* etag = Child(prop, kDav, "getetag"))
                item.version = TextOf(etag);
            if (xmlNode* data = Child(prop, dataNs, dataName))
                item.content = TextOf(data);
        }
        // Without an ETag the item could be neither replaced nor removed conditionally, so it is
        // left out. The ETag is kept exactly as sent, quotes included, because it goes back
        // unchanged in If-Match.
        if (!item.version.empty())
            items.push_back(std::move(item));
    }
    xmlFreeDoc(doc);
    return ok;
}

}  // namespace

CStatus CDavStore::Send(const std::string& method, const std::string& url,
                        std::vector<std::string> headers, const std::string& body,
                        CHttpReply& reply) {
    // Once a failure has ended the run, this repeats it without contacting the server.
    if (!m_ended.IsOk())
        return m_ended;
    CHttpRequest request;
    request.method = method;
    request.url = url;
    request.server = m_server;
    request.userAgent = kUserAgent;
    request.headers = std::move(headers);
    request.body = body;
    request.user = m_user;
    request.password = m_password;
    request.maxBytes = kMaxListingBytes;
    CStatus status = m_session.Perform(request, reply);
    // The request holds its own copy of the password, which the destructor's wipe does not reach.
    Wipe(request.password);
    // A 401 is a complete reply, so Perform reports success; it is turned into a failure here so
    // that the test below can end the run. Other statuses are left to the caller.
    if (status.IsOk() && reply.status == 401)
        status = CHttpSession::StatusOf(request, reply);
    if (CPutResult::EndsRun(status))
        m_ended = status;
    return status;
}

// A 404 counts as success only for a removal, since the item is gone either way; for a PUT it is a
// refusal.
CPutResult CDavStore::Judge(const CHttpReply& reply, EPutOutcome success,
                            const char* refused) const {
    const long status = reply.status;
    if (status == 200 || status == 201 || status == 204 ||
        (success == EPutOutcome::kRemoved && status == 404))
        return {success, {}};
    // 412 means that the If-Match or If-None-Match condition did not hold, so the server changed
    // nothing.
    if (status == 412)
        return CPutResult::Conflict("the item was changed on the server since it was read");
    return CPutResult::Failed(
        {CStatus::ECode::kRefused, std::string(refused) + ": " + HttpStatus(reply)});
}

CStatus CDavStore::List(const std::string& uidPrefix, std::vector<CStoredItem>& items) {
    items.clear();
    if (!m_open)
        return {CStatus::ECode::kInvalidArgument, "the store is not open"};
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
    CHttpReply reply;
    std::string collection = m_url;
    if (collection.empty() || collection.back() != '/')
        collection += '/';
    if (CStatus sent =
            Send("REPORT", collection, {"Content-Type: application/xml; charset=utf-8", "Depth: 1"},
                 query, reply);
        !sent.IsOk())
        return sent;
    // 207 is the multistatus reply a REPORT query gives; even a 200 is refused, as its body would
    // not be a listing.
    if (reply.status != 207)
        return {CStatus::ECode::kRefused,
                "the server did not list the collection " + m_url + ": " + HttpStatus(reply)};
    if (!ParseListing(reply.body, ns, data, PimFileExtension(m_kind), uidPrefix, items)) {
        items.clear();
        return {CStatus::ECode::kRefused,
                "the server's list of the collection " + m_url + " is not a WebDAV multistatus"};
    }
    return CStatus::Ok();
}

CPutResult CDavStore::Put(const std::string& uid, const std::string& content,
                          const std::string& version) {
    if (!m_open)
        return CPutResult::Failed({CStatus::ECode::kInvalidArgument, "the store is not open"});
    // Checked before the URL is built, because the UID becomes its last path segment.
    if (!IsPlainUid(uid))
        return CPutResult::Failed(
            {CStatus::ECode::kInvalidArgument, "the item's UID cannot name a URL"});
    CHttpReply reply;
    if (CStatus sent =
            Send("PUT", ItemUrl(uid),
                 {std::string("Content-Type: ") + PimContentType(m_kind),
                  version.empty() ? std::string("If-None-Match: *") : "If-Match: " + version},
                 content, reply);
        !sent.IsOk())
        return CPutResult::Failed(std::move(sent));
    // An empty version means a new item: it decides both the header sent above and the outcome
    // reported here.
    CPutResult result = Judge(reply, version.empty() ? EPutOutcome::kAdded : EPutOutcome::kReplaced,
                              "the server refused the item");
    // For a new item the 412 came from "If-None-Match: *", so the item exists already, and Judge's
    // text about a change since reading would not fit.
    if (result.outcome == EPutOutcome::kConflict && version.empty())
        result = CPutResult::Conflict("an item of the same UID was added on the server meanwhile");
    return result;
}

CPutResult CDavStore::Remove(const std::string& uid, const std::string& version) {
    if (!m_open)
        return CPutResult::Failed({CStatus::ECode::kInvalidArgument, "the store is not open"});
    // An empty version is turned down too, because If-Match would have no ETag to compare and the
    // removal no condition.
    if (!IsPlainUid(uid) || version.empty())
        return CPutResult::Failed(
            {CStatus::ECode::kInvalidArgument, "the item's UID cannot name a URL"});
    CHttpReply reply;
    if (CStatus sent = Send("DELETE", ItemUrl(uid), {"If-Match: " + version}, std::string(), reply);
        !sent.IsOk())
        return CPutResult::Failed(std::move(sent));
    return Judge(reply, EPutOutcome::kRemoved, "the server refused to remove the item");
}

}  // namespace tabellan
