#include "catalogue_client.h"

#include <cstdio>

#include "code_page.h"
#include "file_io.h"
#include "reply_tokens.h"
#include "utf.h"

namespace tabellan {

namespace {

// Each ends in "&", so that parameters can be appended directly. The first three follow the root
// of the catalogue server, the last that of the download server.
constexpr const char* kSearchBase = "/wireless/?screen=tbl_search&";
constexpr const char* kDetailsBase = "/wireless/?screen=tbl_detail&one_file=1&";
constexpr const char* kMembersBase = "/wireless/?screen=tbl_view_zip&";
constexpr const char* kDownloadBase = "/?global_op=download_file&";

// A member path goes after the server's root unchanged, so it must be a
// plain absolute path: it may not name another host ("@host", "//host")
// or carry blanks and control characters into the request.
bool IsPlainPath(const std::string& path) {
    if (path.empty() || path[0] != '/' || path.rfind("//", 0) == 0)
        return false;
    // Unsigned, because with a signed char the bytes from 0x80 up would be negative and be refused
    // as control characters. A member name in the servers' code page may contain them.
    for (unsigned char c : path) {
        if (c <= 0x20 || c == 0x7F || c == '@' || c == '\\' || c == '#')
            return false;
    }
    return true;
}

}  // namespace

CCatalogueClient::CCatalogueClient(CCatalogueServers servers, int pageSize,
                                   std::shared_ptr<const CCodePage> codePage, CNetSettings net)
    : m_servers(std::move(servers)),
      m_pageSize(pageSize < 1 ? 1 : (pageSize > 100 ? 100 : pageSize)),
      m_codePage(codePage ? std::move(codePage) : CCodePage::Default()),
      m_session(std::move(net)) {}

CCatalogueClient::~CCatalogueClient() = default;

// Names the server in error messages. DownloadLabel does the same for the other server.
std::string CCatalogueClient::CatalogueLabel() const {
    return "catalogue server " + CCatalogueServers::Root(m_servers.catalogue);
}

std::string CCatalogueClient::DownloadLabel() const {
    return "download server " + CCatalogueServers::Root(m_servers.download);
}

// The encoding comes before the escaping, so the percent codes stand for bytes of the servers'
// code page and not for UTF-8.
std::string CCatalogueClient::Query(const std::string& text) const {
    return CHttpSession::Escape(m_codePage->Encode(Utf8ToU16(text)));
}

void CCatalogueClient::StartNewSearch(const std::string& text, const std::string& category) {
    m_items.clear();
    m_nextStart = 1;
    m_lastPageCount = 0;
    m_total = 0;
    m_pagingStopped = false;
    m_searchText = text;
    m_category = category;
}

// The list holds pointers, so the returned reference stays valid while further pages are appended.
// The paging counts are not touched.
CCatalogueItem& CCatalogueClient::AddItem(std::unique_ptr<CCatalogueItem> item) {
    m_items.push_back(std::move(item));
    return *m_items.back();
}

// Depends on the paging state: after a first page of 20 items it asks for start=21. An empty text
// or category is left out of the address instead of being sent as an empty filter.
std::string CCatalogueClient::SearchUrl() const {
    std::string url = CCatalogueServers::Root(m_servers.catalogue) + kSearchBase +
                      "start=" + std::to_string(m_nextStart) +
                      "&size=" + std::to_string(m_pageSize);
    if (!m_searchText.empty())
        url += "&title=" + Query(m_searchText);
    if (!m_category.empty())
        url += "&category=" + Query(m_category);
    return url;
}

std::string CCatalogueClient::DetailsUrl(const CCatalogueItem& item) const {
    return CCatalogueServers::Root(m_servers.catalogue) + kDetailsBase +
           "doc_id=" + Query(item.m_idOrPath) + "&file_id=" + Query(item.m_fileId);
}

std::string CCatalogueClient::MembersUrl(const CCatalogueItem& item) const {
    return CCatalogueServers::Root(m_servers.catalogue) + kMembersBase +
           "doc_id=" + Query(item.m_idOrPath) + "&file_id=" + Query(item.m_fileId);
}

// The path is checked after encoding, in the very bytes that go into the address, and it is not
// escaped. An empty result means that the path was refused, which callers must check before any
// request.
std::string CCatalogueClient::MemberUrl(const CCatalogueItem& item) const {
    const std::string path = m_codePage->Encode(Utf8ToU16(item.m_idOrPath));
    if (!IsPlainPath(path))
        return {};
    return CCatalogueServers::Root(m_servers.catalogue) + path;
}

std::string CCatalogueClient::FileUrl(const CCatalogueItem& item) const {
    return CCatalogueServers::Root(m_servers.download) + kDownloadBase +
           "file_id=" + Query(item.m_fileId);
}

CStatus CCatalogueClient::FetchNextPage() {
    if (AllFetched())
        return CStatus::Ok();
    const int requested = m_nextStart;
    std::string reply;
    if (CStatus s = m_session.GetAll(SearchUrl(), CatalogueLabel(), kMaxReplyBytes, reply);
        !s.IsOk())
        return s;
    if (reply.empty())
        return CStatus::Ok();
    const size_t from = m_items.size();
    const int total = m_total;
    ParseSearchReply(reply);
    CStatus check = CheckPage(from, requested);
    if (!check.IsOk()) {
        // The page is dropped and the search ends with what came before it.
        m_items.resize(from);
        m_nextStart = requested;
        m_total = total != 0 ? total : m_total;
        m_pagingStopped = true;
    }
    return check;
}

namespace {

// The failure of a search whose page of results `label`'s server sent is
// not one to go on with: "The LABEL sent a page of results that WHY; …".
CStatus PagingStopped(const std::string& label, const std::string& why) {
    return {CStatus::ECode::kRefused,
            "The " + label + " sent a page of results that " + why + "; the search stops here."};
}

}  // namespace

CStatus CCatalogueClient::CheckPage(size_t from, int requested) const {
    const size_t added = m_items.size() - from;
    if (m_nextStart <= requested && (added > 0 || m_total >= requested))
        return PagingStopped(CatalogueLabel(),
                             "does not go on from result " + std::to_string(requested));
    for (size_t i = from; i < m_items.size(); ++i) {
        const CCatalogueItem& item = *m_items[i];
        for (size_t j = 0; j < i; ++j) {
            const CCatalogueItem& other = *m_items[j];
            if (other.m_idOrPath == item.m_idOrPath && other.m_fileId == item.m_fileId &&
                other.m_name == item.m_name)
                return PagingStopped(CatalogueLabel(), "lists \"" + item.m_name + "\" again");
        }
    }
    if (m_total > 0 && (m_items.size() > static_cast<size_t>(m_total) || m_nextStart - 1 > m_total))
        return PagingStopped(CatalogueLabel(), "goes beyond the " + std::to_string(m_total) +
                                                   " results it announced");
    return CStatus::Ok();
}

// The header's three numbers must be read first and in this order, as the tokens are consumed from
// front to back. With 21, 40 and 57 the page has 40 - 21 + 1 = 20 items, the next starts at 41 and
// the total is 57.
void CCatalogueClient::ParseSearchReply(std::string_view reply) {
    CReplyTokens tokens(reply, *m_codePage);
    const long long first = tokens.NextNumber(CReplyTokens::kHeaderSeparator);
    const long long last = tokens.NextNumber(CReplyTokens::kHeaderSeparator);
    const long long total = tokens.NextNumber(CReplyTokens::kHeaderSeparator);
    const long long count = last - first + 1;
    // The number announced in the header, even if fewer items follow. A header with last before
    // first counts as an empty page.
    m_lastPageCount = static_cast<int>(count < 0 ? 0 : count);
    m_nextStart = static_cast<int>(last + 1);
    m_total = static_cast<int>(total < 0 ? 0 : total);
    // Items are taken only while the data holds them: a header announcing
    // more than was sent adds no empty entries.
    for (long long i = 0; i < count && !tokens.AtEnd(); ++i) {
        auto item = std::make_unique<CCatalogueItem>();
        // Five fields per item, in the order in which the server sends them. A field skipped here
        // would shift all those after it.
        item->m_name = tokens.Next(CReplyTokens::kFieldSeparator);
        item->m_idOrPath = tokens.Next(CReplyTokens::kFieldSeparator);
        item->m_fileId = tokens.Next(CReplyTokens::kFieldSeparator);
        item->m_kind = tokens.Next(CReplyTokens::kFieldSeparator);
        item->m_size = tokens.Next(CReplyTokens::kFieldSeparator);
        m_items.push_back(std::move(item));
    }
}

CStatus CCatalogueClient::FetchDetails(CCatalogueItem& item) {
    if (!item.IsFile())
        return {CStatus::ECode::kInvalidArgument, "\"" + item.m_name + "\" has no details."};
    if (item.m_details)
        return CStatus::Ok();
    std::string reply;
    if (CStatus s = m_session.GetAll(DetailsUrl(item), CatalogueLabel(), kMaxReplyBytes, reply);
        !s.IsOk())
        return s;
    ParseDetailsReply(reply, item);
    return CStatus::Ok();
}

void CCatalogueClient::ParseDetailsReply(std::string_view reply, CCatalogueItem& item) const {
    CReplyTokens tokens(reply, *m_codePage);
    CCatalogueDetails details;
    // The order of this list is the order of the fields in the reply.
    for (std::string* field :
         {&details.author, &details.category, &details.description, &details.language,
          &details.lastUpdated, &details.notes, &details.rating, &details.downloads}) {
        *field = tokens.Next(CReplyTokens::kFieldSeparator);
    }
    const double rating = ReadLeadingDecimal(details.rating);
    // A rating that reads as a number other than zero is rewritten with two decimals, 4.5 as
    // "4.50". Otherwise the server's own text stays, so a rating given in words is still shown.
    if (rating != 0.0) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%0.2lf", rating);
        details.rating = buffer;
    }
    // Set only when all the fields are read, as its presence is what FetchDetails takes for
    // "already fetched".
    item.m_details = std::move(details);
}

CStatus CCatalogueClient::FetchMembers(CCatalogueItem& item) {
    std::string reply;
    if (CStatus s = m_session.GetAll(MembersUrl(item), CatalogueLabel(), kMaxReplyBytes, reply);
        !s.IsOk())
        return s;
    ParseMembersReply(reply, item);
    item.m_membersFetched = true;
    return CStatus::Ok();
}

void CCatalogueClient::ParseMembersReply(std::string_view reply, CCatalogueItem& item) const {
    CReplyTokens tokens(reply, *m_codePage);
    // A line break where a name would begin ends the list, just as the end of the data does.
    // Members have three fields, not the five of a search item.
    while (!tokens.AtEnd() && tokens.Peek() != '\n') {
        auto member = std::make_unique<CCatalogueItem>();
        member->m_name = tokens.Next(CReplyTokens::kFieldSeparator);
        member->m_idOrPath = tokens.Next(CReplyTokens::kFieldSeparator);
        member->m_size = tokens.Next(CReplyTokens::kFieldSeparator);
        item.AddMember(std::move(member));
    }
}

CStatus CCatalogueClient::FetchMemberText(const CCatalogueItem& item, std::string& text) {
    const std::string url = MemberUrl(item);
    if (url.empty())
        return {CStatus::ECode::kRefused, "The " + CatalogueLabel() + " named the file \"" +
                                              item.m_idOrPath +
                                              "\" with a path that is not allowed."};
    std::string reply;
    if (CStatus s = m_session.GetAll(url, CatalogueLabel(), kMaxReplyBytes, reply); !s.IsOk())
        return s;
    text += U16ToUtf8(m_codePage->Decode(reply));
    return CStatus::Ok();
}

CStatus CCatalogueClient::Download(const CCatalogueItem& item, const std::string& path,
                                   bool replace) {
    const std::string url = item.IsMember() ? MemberUrl(item) : FileUrl(item);
    if (url.empty())
        return {CStatus::ECode::kRefused,
                "The " + CatalogueLabel() + " named it with a path that is not allowed."};
    const std::string label = item.IsMember() ? CatalogueLabel() : DownloadLabel();
    // The sink opens on the first byte, so an empty reply creates nothing.
    CAtomicFileSink sink(
        path, replace ? CAtomicFileSink::EMode::kReplace : CAtomicFileSink::EMode::kCreateNew);
    bool opened = false;
    const CHttpSession::CReceiver write = [&](std::string_view piece) {
        if (!opened) {
            if (CStatus s = sink.Open(); !s.IsOk())
                return s;
            opened = true;
        }
        return sink.Write(reinterpret_cast<const uint8_t*>(piece.data()), piece.size());
    };
    const CStatus got =
        m_session.Get(url, label, kMaxDownloadBytes, write, CHttpRequest::EDeadline::kStall);
    if (!got.IsOk()) {
        if (opened)
            sink.Abort();
        return got;
    }
    if (!opened)
        return {CStatus::ECode::kRefused, "The " + label + " sent no data."};
    if (CStatus s = sink.Commit(); !s.IsOk()) {
        sink.Abort();
        return s;
    }
    return CStatus::Ok();
}

}  // namespace tabellan
