#pragma once

#include <string>
#include <vector>

#include "export/pim_store.h"

typedef void CURL;

namespace tabellan {

// A CardDAV address book or a CalDAV calendar on a server: each item lives
// at the collection URL followed by its UID and extension. The items are
// listed with one REPORT query (their ETags and texts); a new item is PUT
// with "If-None-Match: *", a changed one with "If-Match" on the ETag it was
// listed with, and a removal is a DELETE with "If-Match", so that an item
// changed on the server meanwhile is never overwritten (the server answers
// 412: a conflict). Certificates are checked as
// the system's trust store says; no redirect is followed; only http and
// https are spoken. A user name and password are sent only over https, or
// over http to this machine (a loopback address). After a request that did
// not reach the server (refused, timed out, no such host, a bad
// certificate), the later items of the same store fail at once with the same
// reason instead of waiting for the server again.
class CDavStore : public IPimStore {
public:
    static constexpr long kConnectTimeoutSeconds = 10;
    static constexpr long kRequestTimeoutSeconds = 30;

    // The password is kept only in this object and wiped when it goes.
    CDavStore(std::string collectionUrl, EPimKind kind, std::string user = {},
              std::string password = {});
    ~CDavStore() override;
    CDavStore(const CDavStore&) = delete;
    CDavStore& operator=(const CDavStore&) = delete;

    EPimKind Kind() const override { return m_kind; }
    // Checks the URL (http or https, a host) and the rule for credentials;
    // nothing goes over the network yet.
    bool Open(std::string& error) override;
    bool List(const std::string& uidPrefix, std::vector<CStoredItem>& items,
              std::string& error) override;
    CPutResult Put(const std::string& uid, const std::string& content,
                   const std::string& version) override;
    CPutResult Remove(const std::string& uid, const std::string& version) override;
    std::string Location() const override { return m_url; }

    // A trust store other than the system's (tests); empty for the system's.
    void SetCaFile(std::string path) { m_caFile = std::move(path); }
    // The URL an item of this UID goes to.
    std::string ItemUrl(const std::string& uid) const;

    // A listing larger than this is refused.
    static constexpr size_t kMaxListingBytes = 64u << 20;

    // What the server answered to one request (filled by the transfer).
    struct CReply;

private:
    // Sends one request and keeps the reply's status, reason phrase and (up
    // to kMaxListingBytes) body. False, with the reason in `error`, when the
    // server could not be reached.
    bool Send(const char* method, const std::string& url, const std::vector<std::string>& headers,
              const std::string& body, CReply& reply, std::string& error);
    // The outcome of a PUT or DELETE from the reply's status.
    CPutResult Judge(const CReply& reply, EPutOutcome success, const char* refused) const;

    std::string m_url;
    EPimKind m_kind;
    std::string m_user;
    std::string m_password;
    std::string m_caFile;
    CURL* m_curl = nullptr;
    std::string m_unreachable;  // why the server could not be reached, once it could not
};

}  // namespace tabellan
