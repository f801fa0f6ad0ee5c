#pragma once

#include <string>

#include "http_reply.h"

namespace tabellan::server {

class CCatalogueIndex;
class CDownloadCounter;
class CRequestTarget;

// The pages for a web browser, plain HTML and one style sheet, no script:
//   /                                   the search form and the whole catalogue
//   /search?title=T&category=C&page=N   entries whose title contains T, in C
//   /entry/FILE_ID                      one entry: its details, its download
//                                       link, an archive's members
//   /style.css
// Links are relative, so that the pages work under a sub-path behind a
// proxy. Query values are read as UTF-8; every text is escaped.
class CCataloguePages {
public:
    static constexpr int kPageSize = 25;

    // The page for the target, or a 404 reply when there is none.
    static SReply Answer(const CCatalogueIndex& index, const CRequestTarget& target,
                         const CDownloadCounter& counter);
    // The text escaped for HTML content and quoted attribute values.
    static std::string Escape(const std::string& utf8);
};

}  // namespace tabellan::server
