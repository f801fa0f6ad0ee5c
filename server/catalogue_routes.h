#pragma once

#include <string>

#include "http_reply.h"

namespace tabellan::server {

class CCatalogueIndex;
class CDownloadCounter;
class CRequestTarget;

// Answers the requests of the catalogue from an index:
//   /wireless/?screen=tbl_search&start=N&size=N[&title=T][&category=C]
//   /wireless/?screen=tbl_detail&one_file=1&doc_id=D&file_id=F
//   /wireless/?screen=tbl_view_zip&doc_id=D&file_id=F
//   /?global_op=download_file&file_id=F
//   /archive/F/MEMBER   (the member paths that tbl_view_zip hands out)
//   /health             (200 and {"status":"ok","entries":N})
// and the pages for a web browser (CCataloguePages) at "/" and below.
// Every other request is answered 404. Protocol texts go out in
// Windows-1252 and query values are read in it. Replies carry an ETag and
// a Cache-Control; a request whose If-None-Match names the ETag gets 304.
// Thread-safe: it keeps no state of its own.
class CCatalogueRoutes {
public:
    static constexpr int kMaxPageSize = 100;
    static constexpr size_t kMaxQueryValueBytes = 1024;

    // The counter must outlive the routes.
    explicit CCatalogueRoutes(const CDownloadCounter& counter) : m_counter(counter) {}

    // The reply to a GET (or HEAD) of the target; ifNoneMatch is the
    // request's If-None-Match header, empty when absent.
    SReply Answer(const CCatalogueIndex& index, const CRequestTarget& target,
                  const std::string& ifNoneMatch) const;

private:
    SReply Wireless(const CCatalogueIndex& index, const CRequestTarget& target) const;
    SReply DownloadFile(const CCatalogueIndex& index, const CRequestTarget& target) const;
    SReply DownloadMember(const CCatalogueIndex& index, const std::string& path) const;

    const CDownloadCounter& m_counter;
};

}  // namespace tabellan::server
