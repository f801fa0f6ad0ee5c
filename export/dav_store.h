#pragma once

#include <string>
#include <vector>

#include "export/pim_store.h"
#include "net/http_session.h"

namespace tabellan {

// A CardDAV address book or a CalDAV calendar on a server: each item lives
// at the collection URL followed by its UID and extension. The items are
// listed with one REPORT query (their ETags and texts); a new item is PUT
// with "If-None-Match: *", a changed one with "If-Match" on the ETag it was
// listed with, and a removal is a DELETE with "If-Match", so that an item
// changed on the server meanwhile is never overwritten (the server answers
// 412: a conflict).
//
// All requests of a store go through one HTTP session (CHttpSession): one
// connection kept open, the deadlines and CA file of the net settings,
// certificates always verified, no redirect followed, http and https only. A
// user name and password are sent only over https, or over http to this
// machine (a loopback address). After a failure that ends a run (the server
// could not be reached or did not answer, it refused the user name or
// password, the run was cancelled: CPutResult::EndsRun), every later request
// of the store fails at once with that same status instead of going to the
// server again: a server that did not answer is not waited for twice, and a
// wrong password is not sent again (servers lock accounts after a few).
class CDavStore : public IPimStore {
public:
    // A listing larger than this is refused.
    static constexpr uint64_t kMaxListingBytes = 64u << 20;
    static constexpr const char* kUserAgent = "Tabellan";

    // The password is kept only in this object and wiped when it goes.
    CDavStore(std::string collectionUrl, EPimKind kind, std::string user = {},
              std::string password = {}, CNetSettings net = {});
    ~CDavStore() override;
    CDavStore(const CDavStore&) = delete;
    CDavStore& operator=(const CDavStore&) = delete;

    EPimKind Kind() const override { return m_kind; }
    // Checks the URL (http or https, a host, no query, fragment or user
    // name in it) and the rule for credentials; nothing goes over the
    // network yet.
    CStatus Open() override;
    CStatus List(const std::string& uidPrefix, std::vector<CStoredItem>& items) override;
    CPutResult Put(const std::string& uid, const std::string& content,
                   const std::string& version) override;
    CPutResult Remove(const std::string& uid, const std::string& version) override;
    std::string Location() const override { return m_url; }
    void SetCancelFlag(const std::atomic<bool>* cancel) override;

    // The deadlines and the CA file (before the first request).
    void SetNetSettings(CNetSettings net) { m_session.SetSettings(std::move(net)); }
    const CNetSettings& NetSettings() const { return m_session.Settings(); }
    // The URL an item of this UID goes to.
    std::string ItemUrl(const std::string& uid) const;
    // How messages name the server: "CardDAV server https://dav.example.org".
    // REQUIRES: Open succeeded.
    const std::string& ServerName() const { return m_server; }

private:
    // Sends one request and reads the whole reply (whatever its status);
    // the failure when no whole reply came.
    CStatus Send(const std::string& method, const std::string& url,
                 std::vector<std::string> headers, const std::string& body, CHttpReply& reply);
    // The outcome of a PUT or DELETE from the reply's status.
    CPutResult Judge(const CHttpReply& reply, EPutOutcome success, const char* refused) const;

    std::string m_url;
    EPimKind m_kind;
    std::string m_user;
    std::string m_password;
    CHttpSession m_session;
    std::string m_server;
    bool m_open = false;
    CStatus m_ended;  // the failure that ended the run, once one did
};

}  // namespace tabellan
