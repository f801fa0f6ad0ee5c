#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalogue_item.h"
#include "catalogue_servers.h"
#include "net/http_session.h"
#include "status.h"

namespace tabellan {

class CCodePage;

// The connection and the result list of one catalogue visit: the paged
// search, the details of an entry, the member list of an archive, the text
// of a member file, and the download of a file to a path.
//
// Texts given and returned are UTF-8; on the wire they travel in the code
// page (Windows-1252 unless another is given), the search text and the
// category percent-encoded. The client owns the result tree; pointers to
// items stay valid until the next StartNewSearch or the client's end.
//
// Requests go through one HTTP session (deadlines, CA file, cancel flag and
// progress: Session()); failures are CStatus values naming the server.
//
// Not thread-safe: one thread at a time uses a client (a worker thread while
// a request of the window runs, the UI thread otherwise).
class CCatalogueClient {
public:
    // Reply bodies of searches, details, listings and texts are capped.
    static constexpr size_t kMaxReplyBytes = 4 * 1024 * 1024;
    // Downloaded files are capped.
    static constexpr size_t kMaxDownloadBytes = 256 * 1024 * 1024;
    static constexpr int kDefaultPageSize = 25;

    // REQUIRES: pageSize from 1 to 100 (MaxRemoteResults).
    CCatalogueClient(CCatalogueServers servers, int pageSize,
                     std::shared_ptr<const CCodePage> codePage = {}, CNetSettings net = {});
    virtual ~CCatalogueClient();
    CCatalogueClient(const CCatalogueClient&) = delete;
    CCatalogueClient& operator=(const CCatalogueClient&) = delete;

    // Empties the result list, restarts at position 1 and keeps the text
    // and the category (already lower-cased, empty for "any").
    void StartNewSearch(const std::string& text, const std::string& category);
    // True when the total is known and every page has been fetched, or when
    // the server's paging went wrong: the next FetchNextPage would not ask
    // the server.
    bool AllFetched() const { return m_pagingStopped || (m_total != 0 && m_nextStart > m_total); }
    // Requests and parses the next page; Ok without a request when
    // AllFetched(). An empty reply is a success that adds nothing. A page
    // that does not advance, repeats an entry already listed or goes beyond
    // the announced total is not taken: the search ends there (AllFetched())
    // with a kRefused status that says so.
    CStatus FetchNextPage();
    // Fetches the details of a single-file entry once (Ok when they are
    // there afterwards, fetched now or before; kInvalidArgument for an item
    // that has none).
    CStatus FetchDetails(CCatalogueItem& item);
    // Requests the member list of an archive entry and appends the members.
    CStatus FetchMembers(CCatalogueItem& item);
    // Appends the text of a member file (decoded from the code page).
    CStatus FetchMemberText(const CCatalogueItem& item, std::string& text);
    // Downloads an entry (from the download server by file id) or a member
    // (from the catalogue server by path) to the path. The body goes to a
    // temporary file in the target's folder that is renamed over the
    // target only when it is complete, so a failed or cancelled download
    // leaves nothing; an empty body writes nothing and fails (kRefused).
    // With replace false an existing target is never overwritten. The
    // session's progress callback hears the bytes.
    CStatus Download(const CCatalogueItem& item, const std::string& path, bool replace);

    // Appends an entry known from elsewhere (a script naming a file id) to
    // the result list; returns it.
    CCatalogueItem& AddItem(std::unique_ptr<CCatalogueItem> item);
    const std::vector<std::unique_ptr<CCatalogueItem>>& Items() const { return m_items; }
    CCatalogueItem& Item(size_t index) { return *m_items[index]; }
    int PageSize() const { return m_pageSize; }
    int NextStart() const { return m_nextStart; }
    int LastPageCount() const { return m_lastPageCount; }
    int Total() const { return m_total; }
    const CCatalogueServers& Servers() const { return m_servers; }
    CHttpSession& Session() { return m_session; }

    // The URLs of the requests (for the CLI's messages and the tests).
    std::string SearchUrl() const;
    std::string DetailsUrl(const CCatalogueItem& item) const;
    std::string MembersUrl(const CCatalogueItem& item) const;
    // Empty when the member's path is not a plain absolute path.
    std::string MemberUrl(const CCatalogueItem& item) const;
    std::string FileUrl(const CCatalogueItem& item) const;

    // Parse a reply into the client (exposed for the tests).
    void ParseSearchReply(std::string_view reply);
    void ParseDetailsReply(std::string_view reply, CCatalogueItem& item) const;
    void ParseMembersReply(std::string_view reply, CCatalogueItem& item) const;

private:
    // "catalogue server URL", "download server URL": the server in messages.
    std::string CatalogueLabel() const;
    std::string DownloadLabel() const;
    std::string Query(const std::string& text) const;
    // The paging rule for the page parsed after `from` items, asked at
    // `requested`; Ok, or why the page is not taken.
    CStatus CheckPage(size_t from, int requested) const;

    CCatalogueServers m_servers;
    int m_pageSize;
    std::shared_ptr<const CCodePage> m_codePage;
    CHttpSession m_session;
    std::vector<std::unique_ptr<CCatalogueItem>> m_items;
    std::string m_searchText;
    std::string m_category;
    int m_nextStart = 1;
    int m_lastPageCount = 0;
    int m_total = 0;
    bool m_pagingStopped = false;
};

}  // namespace tabellan
