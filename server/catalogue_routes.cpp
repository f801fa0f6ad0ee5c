/*
 * Maps a request target to a reply: the protocol's lists and details, a file or archive member, a
 * health text, or else a browser page. Answer checks the query's length, picks the handler by path
 * and then gives a 200 reply its ETag, or turns it into a 304 when the client already holds that
 * version. Handlers put text into body or an opened file into stream, and name in countKey the
 * download to be counted. The counting is left to the code that sends the reply; here the counter
 * is only read.
 */
#include "catalogue_routes.h"

#include <algorithm>
#include <cstdio>

#include "catalogue_index.h"
#include "catalogue_pages.h"
#include "code_page.h"
#include "download_counter.h"
#include "file_body.h"
#include "request_target.h"
#include "utf.h"
#include "zip_member_body.h"

namespace tabellan::server {

namespace {

// Ends every field. Wire replaces exactly two bytes, so a separator of another length needs a
// change there as well.
constexpr const char* kSeparator = "^!";
constexpr const char* kText = "text/plain; charset=windows-1252";
// Lists change only when the folder is read again; a minute of staleness in
// a cache is harmless. Details carry the download count, and every download
// must reach the server to be counted: those are revalidated each time.
constexpr const char* kShortCache = "public, max-age=60";
constexpr const char* kRevalidate = "no-cache";

// A value as it goes on the wire: in the code page, with nothing in it that
// the reader would take for a separator or for the end of a list.
std::string Wire(const std::string& utf8, bool singleLine) {
    // The separator is searched for after encoding, since the encoded bytes are what the reader
    // splits.
    std::string bytes = CCodePage::Default()->Encode(Utf8ToU16(utf8));
    // "a^!b" becomes "a^ !b". The search can go on from the same place because the inserted space
    // has broken the pair there.
    for (size_t at = bytes.find(kSeparator); at != std::string::npos;
         at = bytes.find(kSeparator, at))
        bytes.replace(at, 2, "^ !");
    // Tabs, line breaks and other control bytes become spaces. The cast matters: where char is
    // signed, bytes from 0x80 up would be negative and accented letters would be blanked too.
    if (singleLine) {
        for (char& c : bytes) {
            if (static_cast<unsigned char>(c) < 0x20)
                c = ' ';
        }
    }
    return bytes;
}

// The separator follows an empty value too, so every field keeps its position in the list.
std::string Field(const std::string& utf8, bool singleLine = true) {
    return Wire(utf8, singleLine) + kSeparator;
}

// A query value read as Windows-1252, in UTF-8.
std::string Param(const CRequestTarget& target, const char* key) {
    return U16ToUtf8(CCodePage::Default()->Decode(target.Param(key)));
}

// Takes plain digits only: "007" gives 7, while "-5", "+5" and " 5" give the fallback. At most 12
// digits are read, so neither the value nor the sums made from it in Wireless can overflow.
long long Number(const CRequestTarget& target, const char* key, long long fallback) {
    const std::string text = target.Param(key);
    if (text.empty() || text.size() > 12)
        return fallback;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return fallback;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Ignores case, so "README.TXT" counts. The cast is needed because tolower is undefined for
// negative values.
bool EndsWithTxt(const std::string& name) {
    if (name.size() < 4)
        return false;
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".txt";
}

SReply Text(int status, const std::string& text) {
    SReply reply;
    reply.status = status;
    reply.contentType = "text/plain; charset=utf-8";
    reply.body = text;
    reply.AddHeader("Cache-Control", "no-store");
    return reply;
}

// The problem is for the server's error log; the client sees the same "Not found." whatever went
// wrong.
SReply NotFound(std::string problem = {}) {
    SReply reply = Text(404, "Not found.\n");
    reply.problem = std::move(problem);
    return reply;
}

// FNV-1a over the body: a validator for replies made in memory.
std::string BodyTag(const std::string& body) {
    // The standard 64-bit start value and prime. The tag depends on the body alone, so it stays
    // the same across restarts and a client's copy remains valid.
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : body) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // 16 hex digits, two quotes and the final zero take 19 bytes. The quotes are part of an ETag's
    // syntax.
    char tag[24];
    std::snprintf(tag, sizeof tag, "\"%016llx\"", static_cast<unsigned long long>(hash));
    return tag;
}

SReply Protocol(std::string body, const char* cacheControl) {
    SReply reply;
    reply.contentType = kText;
    reply.body = std::move(body);
    reply.AddHeader("Cache-Control", cacheControl);
    return reply;
}

// Content-Disposition for a download: a plain ASCII name for old clients,
// the real one in UTF-8 for the others (RFC 6266).
std::string Attachment(const std::string& name) {
    // Works on bytes, so a letter of two UTF-8 bytes becomes "__". Quotes and backslashes would
    // upset the quoted string, and control bytes such as line breaks have no place in a header.
    std::string ascii;
    for (unsigned char c : name)
        ascii += (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '%') ? char(c) : '_';
    return "attachment; filename=\"" + ascii + "\"; filename*=UTF-8''" +
           CRequestTarget::Escape(name, false);
}

std::string BaseName(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Whether an If-None-Match header names the tag (weak comparison).
bool Matches(const std::string& ifNoneMatch, const std::string& tag) {
    // Cuts blanks and the weak mark, so W/"1" and "1" compare equal. It is applied to both sides.
    auto strip = [](std::string text) {
        const size_t first = text.find_first_not_of(" \t");
        const size_t last = text.find_last_not_of(" \t");
        text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
        if (text.rfind("W/", 0) == 0)
            text.erase(0, 2);
        return text;
    };
    const std::string wanted = strip(tag);
    size_t start = 0;
    // Walks the comma-separated list. Empty pieces are skipped, "*" matches whatever the tag is,
    // and after the last piece start lies past the end, which stops the loop.
    while (start <= ifNoneMatch.size()) {
        size_t comma = ifNoneMatch.find(',', start);
        if (comma == std::string::npos)
            comma = ifNoneMatch.size();
        const std::string one = strip(ifNoneMatch.substr(start, comma - start));
        if (one == "*" || (!one.empty() && one == wanted))
            return true;
        start = comma + 1;
    }
    return false;
}

}  // namespace

SReply CCatalogueRoutes::Answer(const CCatalogueIndex& index, const CRequestTarget& target,
                                const std::string& ifNoneMatch) const {
    // Checked before any handler reads a value, so the searches below work on texts of bounded
    // length.
    if (target.LongestParam() > kMaxQueryValueBytes)
        return Text(414, "A query value is too long.\n");
    SReply reply;
    const std::string& path = target.Path();
    // The order matters for "/": with global_op it is a download, without it the browser's start
    // page.
    if (path == "/wireless/") {
        reply = Wireless(index, target);
    } else if (path == "/" && target.Has("global_op")) {
        reply = DownloadFile(index, target);
    } else if (path.rfind("/archive/", 0) == 0) {
        reply = DownloadMember(index, path);
    } else if (path == "/health") {
        // Returns before the ETag step, so a health check gets the full text and not a 304;
        // "no-store" from Text stays in place.
        reply = Text(200, "{\"status\":\"ok\",\"entries\":" + std::to_string(index.Size()) + "}\n");
        reply.contentType = "application/json";
        return reply;
    } else {
        reply = CCataloguePages::Answer(index, target, m_counter);
    }
    if (reply.status != 200)
        return reply;
    // A stream brings its own tag, so a file need not be read just to make one. For text the hash
    // covers the whole body, so a page or detail list gets a new tag when the download count in it
    // changes.
    const std::string tag = reply.stream ? reply.stream->ETag() : BodyTag(reply.body);
    reply.AddHeader("ETag", tag);
    if (!ifNoneMatch.empty() && Matches(ifNoneMatch, tag)) {
        // The headers stay and so does countKey: a download that the client can take from its own
        // copy is still counted.
        reply.status = 304;
        reply.body.clear();
        reply.stream.reset();
    }
    return reply;
}

SReply CCatalogueRoutes::Wireless(const CCatalogueIndex& index,
                                  const CRequestTarget& target) const {
    const std::string screen = target.Param("screen");
    if (screen == "tbl_search") {
        // start counts from 1. Missing or malformed numbers give 1 and 25; a size of 0 becomes 1
        // and one above kMaxPageSize is cut to it.
        const long long start = std::max(1LL, Number(target, "start", 1));
        const long long size =
            std::clamp(Number(target, "size", 25), 1LL, static_cast<long long>(kMaxPageSize));
        const auto found = index.Search(Param(target, "title"), Param(target, "category"));
        const long long total = static_cast<long long>(found.size());
        // With start 26, size 25 and 30 matches, last is min(50, 30) = 30 and the body opens with
        // "26:30:30:".
        const long long last = std::min(start + size - 1, total);
        // A start past the end gives an empty range: start 40 of 30 matches is sent as
        // "40:39:30:", no match at all as "1:0:0:", and the loop adds nothing.
        std::string body = std::to_string(start) + ":" +
                           std::to_string(last < start ? start - 1 : last) + ":" +
                           std::to_string(total) + ":";
        for (long long i = start; i <= last; ++i) {
            const auto& entry = *found[static_cast<size_t>(i - 1)];
            body += Field(entry.name) + Field(entry.docId) + Field(entry.fileId) +
                    Field(entry.archive ? "1" : "0") +
                    Field(CCatalogueIndex::Kilobytes(entry.size));
        }
        return Protocol(std::move(body), kShortCache);
    }
    if (screen != "tbl_detail" && screen != "tbl_view_zip")
        return NotFound();
    const auto* entry = index.Find(target.Param("doc_id"), target.Param("file_id"));
    if (!entry)
        return NotFound();
    // Description and notes keep their line breaks, the other fields are made single lines. The
    // rating goes out as the entry has it, without the two decimals of the browser pages.
    if (screen == "tbl_detail") {
        const CEntryMetadata& meta = entry->metadata;
        return Protocol(Field(meta.Get("author")) + Field(meta.Get("category")) +
                            Field(meta.Get("description"), false) + Field(meta.Get("language")) +
                            Field(meta.Get("updated")) + Field(meta.Get("notes"), false) +
                            Field(meta.Get("rating")) +
                            Field(std::to_string(m_counter.Get(entry->relPath))),
                        kRevalidate);
    }
    // The shown name is cut to its last part, but the path keeps the whole member name:
    // "a/readme.txt" and "b/readme.txt" look alike and still download different members. Without
    // members the body is a single line break.
    std::string body;
    for (const auto& member : entry->members) {
        body += Field(BaseName(member.name)) + Field(CCatalogueIndex::MemberPath(*entry, member)) +
                Field(CCatalogueIndex::Kilobytes(member.size));
    }
    return Protocol(body + "\n", kShortCache);
}

SReply CCatalogueRoutes::DownloadFile(const CCatalogueIndex& index,
                                      const CRequestTarget& target) const {
    if (target.Param("global_op") != "download_file")
        return NotFound();
    const auto* entry = index.FindByFileId(target.Param("file_id"));
    // Archives are refused as a whole; their members go through DownloadMember.
    if (!entry || entry->archive)
        return NotFound();
    // Opened before the reply is made, so that a file which is gone or unreadable since the folder
    // was scanned can still be answered with a 404.
    std::unique_ptr<CFileBody> body;
    if (CStatus s = CFileBody::Open(entry->path, CCatalogueIndex::kMaxFileBytes, body); !s.IsOk())
        return NotFound(s.Message());
    SReply reply;
    reply.stream = std::move(body);
    reply.contentType = "application/octet-stream";
    reply.AddHeader("Content-Disposition", Attachment(BaseName(entry->relPath)));
    reply.AddHeader("Cache-Control", kRevalidate);
    reply.countKey = entry->relPath;
    return reply;
}

SReply CCatalogueRoutes::DownloadMember(const CCatalogueIndex& index,
                                        const std::string& path) const {
    // "/archive/F/MEMBER", MEMBER already unescaped.
    const size_t slash = path.find('/', 9);
    // 9 is the length of "/archive/". The id ends at the next slash and the rest is the member,
    // which may hold slashes itself: "/archive/F/docs/a.txt" asks F for "docs/a.txt".
    if (slash == std::string::npos)
        return NotFound();
    const auto* entry = index.FindByFileId(path.substr(9, slash - 9));
    if (!entry || !entry->archive)
        return NotFound();
    const std::string name = path.substr(slash + 1);
    // Only members the listing names are served.
    const bool listed = std::any_of(entry->members.begin(), entry->members.end(),
                                    [&](const auto& member) { return member.name == name; });
    // The name must match exactly, upper and lower case included.
    if (!listed)
        return NotFound();
    std::unique_ptr<CZipMemberBody> body;
    if (CStatus s = CZipMemberBody::Open(entry->path, name, CCatalogueIndex::kMaxFileBytes, body);
        !s.IsOk())
        return NotFound(s.Message());
    SReply reply;
    reply.stream = std::move(body);
    // Text members are sent without a download name, may be cached for a minute and are not
    // counted. Any other member counts towards its archive, so all members of an archive share one
    // count.
    if (EndsWithTxt(name)) {
        reply.contentType = kText;
        reply.AddHeader("Cache-Control", kShortCache);
    } else {
        reply.contentType = "application/octet-stream";
        reply.AddHeader("Content-Disposition", Attachment(BaseName(name)));
        reply.AddHeader("Cache-Control", kRevalidate);
        reply.countKey = entry->relPath;
    }
    return reply;
}

}  // namespace tabellan::server
