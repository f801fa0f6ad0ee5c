#pragma once

#include <string>

#include "export/pim_store.h"

typedef void CURL;

namespace tabellan {

// A CardDAV address book or a CalDAV calendar on a server: each item is
// PUT to the collection URL followed by its UID and extension, with
// "If-None-Match: *" so that an item already there is never replaced (the
// server answers 412, which counts as present). Certificates are checked as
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
    CPutResult Put(const std::string& uid, const std::string& content) override;
    std::string Location() const override { return m_url; }

    // A trust store other than the system's (tests); empty for the system's.
    void SetCaFile(std::string path) { m_caFile = std::move(path); }
    // The URL an item of this UID goes to.
    std::string ItemUrl(const std::string& uid) const;

private:
    std::string m_url;
    EPimKind m_kind;
    std::string m_user;
    std::string m_password;
    std::string m_caFile;
    CURL* m_curl = nullptr;
    std::string m_unreachable;  // why the server could not be reached, once it could not
};

}  // namespace tabellan
