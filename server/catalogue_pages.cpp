/*
 * Answers browser requests with complete HTML pages, the style sheet or a plain 404. Answer
 * chooses by path; Search and Entry then read the index and the download counter and join Head,
 * their own markup and kTail into one string, which Html wraps in a reply with its security
 * headers. A reply whose contentType is still empty means that no page was made, and Answer turns
 * it into the 404. Shown text passes through Escape once, at the point where it is put into the
 * markup. No state is kept between requests.
 */
#include "catalogue_pages.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "catalogue_index.h"
#include "download_counter.h"
#include "request_target.h"
#include "text_rules.h"
#include "utf.h"

namespace tabellan::server {

namespace {

// The pages' Content-Security-Policy takes styles from the server itself only, so a rule written
// inline in a page would be ignored by the browser: styling belongs here. Browsers may keep the
// sheet for a day, so markup and rules that change together can be out of step for that long.
constexpr const char* kStyle =
    R"css(:root { color-scheme: light dark; --accent: #1f5fa8; --line: #8884; }
* { box-sizing: border-box; }
body { margin: 0; font: 1rem/1.5 system-ui, sans-serif; }
header { padding: .75rem 1rem; background: var(--accent); }
header a { color: #fff; font-weight: bold; text-decoration: none; font-size: 1.15rem; }
main { max-width: 48rem; margin: 0 auto; padding: 1rem; }
h1 { font-size: 1.5rem; margin: .5rem 0 1rem; overflow-wrap: anywhere; }
h2 { font-size: 1.1rem; margin: 0; overflow-wrap: anywhere; }
form.search { display: flex; flex-wrap: wrap; gap: .5rem; align-items: end; margin-bottom: 1rem; }
form.search label { display: flex; flex-direction: column; flex: 1 1 12rem; font-size: .9rem; }
input, select, button { font: inherit; padding: .5rem; min-height: 2.75rem; border: 1px solid var(--line); border-radius: .3rem; }
button { flex: 0 0 auto; background: var(--accent); color: #fff; border: none; padding: .5rem 1.25rem; }
ul.results { list-style: none; padding: 0; margin: 0; }
ul.results li { border-top: 1px solid var(--line); padding: .75rem 0; }
.facts { color: GrayText; margin: .25rem 0; font-size: .9rem; }
.text { white-space: pre-line; overflow-wrap: anywhere; }
a.download { display: inline-block; padding: .5rem 1rem; min-height: 2.75rem; border: 1px solid var(--accent); border-radius: .3rem; text-decoration: none; }
dl { display: grid; grid-template-columns: max-content 1fr; gap: .25rem 1rem; }
dt { font-weight: bold; }
dd { margin: 0; white-space: pre-line; overflow-wrap: anywhere; }
table { width: 100%; border-collapse: collapse; }
td, th { text-align: left; padding: .5rem .25rem; border-top: 1px solid var(--line); overflow-wrap: anywhere; }
td.size, th.size { text-align: right; white-space: nowrap; }
nav.pages { display: flex; justify-content: space-between; margin-top: 1rem; }
nav.pages a { padding: .5rem 0; }
@media (max-width: 30rem) { dl { grid-template-columns: 1fr; } dd { margin-bottom: .5rem; } }
)css";

// The text as valid UTF-8: malformed bytes from a query become U+FFFD.
std::string Clean(const std::string& bytes) {
    return U16ToUtf8(Utf8ToU16(bytes));
}

// A rating with two decimals: "4" gives "4.00", and "4.5 stars" gives "4.50", since strtod stops
// at the first character that is no part of a number. Text without a leading number, and text that
// reads as zero, comes back unchanged, so an empty rating stays empty and the callers can leave it
// out.
std::string Rating(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end == text.c_str() || value == 0)
        return text;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0.2f", value);
    return buffer;
}

// The prefix leads from the page to the catalogue's root: empty for "/" and "/search", "../" for
// "/entry/ID". With an empty prefix the header link needs "./", because an empty href would lead
// back to the current page with its query. The title is passed unescaped and is escaped here.
std::string Head(const std::string& title, const std::string& prefix) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<title>" +
           CCataloguePages::Escape(title) + "</title>\n<link rel=\"stylesheet\" href=\"" + prefix +
           "style.css\">\n</head>\n<body>\n<header><a href=\"" + (prefix.empty() ? "./" : prefix) +
           "\">Tabellan catalogue</a></header>\n<main>\n";
}

// Closes the elements that Head leaves open (main, body, html), so the two must be changed
// together.
constexpr const char* kTail = "</main>\n</body>\n</html>\n";

// Takes the title and category unescaped and fills them in again, so that the form shows what was
// searched for. It holds no page field, so a new search starts on the first page.
std::string SearchForm(const CCatalogueIndex& index, const std::string& prefix,
                       const std::string& title, const std::string& category) {
    std::string html = "<form class=\"search\" action=\"" + prefix +
                       "search\" method=\"get\" accept-charset=\"utf-8\" role=\"search\">\n"
                       "<label>Title <input type=\"search\" name=\"title\" value=\"" +
                       CCataloguePages::Escape(title) +
                       "\"></label>\n<label>Category <select name=\"category\">"
                       "<option value=\"\">Any</option>";
    // The comparison ignores case, as the index's search does: a query for "games" selects the
    // option "Games". When nothing matches, no option is marked and the browser shows the first
    // one, "Any".
    for (const std::string& one : index.Categories()) {
        const std::string escaped = CCataloguePages::Escape(one);
        html += "<option value=\"" + escaped + "\"" +
                (EqualsIgnoreCase(Utf8ToU16(one), Utf8ToU16(category)) ? " selected" : "") + ">" +
                escaped + "</option>";
    }
    return html + "</select></label>\n<button type=\"submit\">Search</button>\n</form>\n";
}

// One line such as "Database · Games · Rating 4.50 · 1 download", with the size before the rating;
// category and rating are dropped when empty. The result is already HTML, so callers must not
// escape it again.
std::string Facts(const CCatalogueIndex::SEntry& entry, const CDownloadCounter& counter) {
    std::vector<std::string> facts;
    facts.push_back(entry.archive ? "Archive" : "Database");
    const std::string category = entry.metadata.Get("category");
    if (!category.empty())
        facts.push_back(category);
    facts.push_back(CCatalogueIndex::Kilobytes(entry.size) + " KB");
    const std::string rating = entry.metadata.Get("rating");
    if (!rating.empty())
        facts.push_back("Rating " + Rating(rating));
    const long long downloads = counter.Get(entry.relPath);
    facts.push_back(std::to_string(downloads) + (downloads == 1 ? " download" : " downloads"));
    std::string text;
    // The separator is a middle dot in UTF-8, put before every fact but the first. Each fact is
    // escaped by itself.
    for (const std::string& fact : facts)
        text += (text.empty() ? "" : " \xC2\xB7 ") + CCataloguePages::Escape(fact);
    return text;
}

// The "&amp;" is already escaped for an attribute, so the result must not go through Escape. The
// prefix has to be "./" or "../": with an empty one the link would keep the current path, and from
// "/search" it would miss the download route, which answers at "/" only.
std::string DownloadHref(const CCatalogueIndex::SEntry& entry, const std::string& prefix) {
    return prefix + "?global_op=download_file&amp;file_id=" + entry.fileId;
}

// "no-cache" lets a browser keep the page but makes it ask again before each use, which the
// download counts on the page need. The policy forbids everything but the server's own style sheet
// and forms sent to the server, so a page that gains an image or a script needs a change here too.
SReply Html(std::string body) {
    SReply reply;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = std::move(body);
    reply.AddHeader("Cache-Control", "no-cache");
    reply.AddHeader("Content-Security-Policy",
                    "default-src 'none'; style-src 'self'; form-action 'self'; "
                    "frame-ancestors 'none'; base-uri 'none'");
    reply.AddHeader("Referrer-Policy", "same-origin");
    return reply;
}

// Serves both "/" and "/search", and the query is read for both: "/?title=x" filters as well. Only
// the page's title tells the two apart.
SReply Search(const CCatalogueIndex& index, const CRequestTarget& target,
              const CDownloadCounter& counter) {
    const std::string title = Clean(target.Param("title"));
    const std::string category = Clean(target.Param("category"));
    // The results point into the index, which must stay alive until the page has been built.
    const auto found = index.Search(title, category);
    // Rounds up: 51 entries at 25 a page give (51 + 24) / 25 = 3 pages, 50 entries give 2. An
    // empty result still counts as one page, because clamp below needs an upper bound that is not
    // less than 1.
    const long long pages = std::max<long long>(
        1, (static_cast<long long>(found.size()) + CCataloguePages::kPageSize - 1) /
               CCataloguePages::kPageSize);
    // A missing or non-numeric page reads as 0 and becomes page 1; one past the end becomes the
    // last page.
    long long page = std::atoll(target.Param("page").c_str());
    page = std::clamp<long long>(page, 1, pages);
    // Zero-based and half open: with 51 entries, page 3 gives first = 50 and last = 51, shown as
    // "51–51 of 51 entries". As the page is within range, a non-empty result has at least one row
    // to show.
    const size_t first = static_cast<size_t>((page - 1) * CCataloguePages::kPageSize);
    const size_t last = std::min(found.size(), first + CCataloguePages::kPageSize);

    const bool searched = target.Path() == "/search";
    std::string html = Head(searched && !title.empty() ? title + " \xE2\x80\x93 Tabellan catalogue"
                                                       : "Tabellan catalogue",
                            "");
    html += SearchForm(index, "", title, category);
    if (found.empty()) {
        html += "<p class=\"count\">No results returned.</p>\n";
    } else {
        html += "<p class=\"count\">" + std::to_string(first + 1) + "\xE2\x80\x93" +
                std::to_string(last) + " of " + std::to_string(found.size()) +
                (found.size() == 1 ? " entry" : " entries") + "</p>\n<ul class=\"results\">\n";
        for (size_t i = first; i < last; ++i) {
            const auto& entry = *found[i];
            html += "<li><h2><a class=\"entry\" href=\"entry/" + entry.fileId + "\">" +
                    CCataloguePages::Escape(entry.name) + "</a></h2>\n<p class=\"facts\">" +
                    Facts(entry, counter) + "</p>\n";
            const std::string description = entry.metadata.Get("description");
            if (!description.empty())
                html += "<p class=\"text\">" + CCataloguePages::Escape(description) + "</p>\n";
            // An archive gets no link here, since the download route refuses archives; its members
            // are downloaded from the entry's own page.
            if (!entry.archive)
                html += "<p><a class=\"download\" href=\"" + DownloadHref(entry, "./") +
                        "\">Download</a></p>\n";
            html += "</li>\n";
        }
        html += "</ul>\n";
    }
    if (pages > 1) {
        // Carries the search along, so that the next page lists the same result. The values are
        // percent-escaped for the query, and the separators are written as "&amp;" because the
        // link stands in an attribute.
        auto link = [&](long long to, const char* rel, const char* label) {
            return "<a rel=\"" + std::string(rel) +
                   "\" href=\"search?title=" + CRequestTarget::Escape(title, false) +
                   "&amp;category=" + CRequestTarget::Escape(category, false) +
                   "&amp;page=" + std::to_string(to) + "\">" + label + "</a>";
        };
        html += "<nav class=\"pages\">";
        // The empty span holds the place of a missing link: the bar spreads its two children to
        // the edges, and a lone "Next" would otherwise move to the left.
        html += page > 1 ? link(page - 1, "prev", "\xE2\x86\x90 Previous") : "<span></span>";
        html += page < pages ? link(page + 1, "next", "Next \xE2\x86\x92") : "<span></span>";
        html += "</nav>\n";
    }
    return Html(html + kTail);
}

// The id is everything after "/entry/", so a trailing slash or a further path part is looked up as
// part of the id. When the index has no such entry, the empty reply makes Answer send the 404.
SReply Entry(const CCatalogueIndex& index, const std::string& fileId,
             const CDownloadCounter& counter) {
    const auto* entry = index.FindByFileId(fileId);
    if (!entry)
        return {};
    const std::string prefix = "../";
    std::string html = Head(entry->name + " \xE2\x80\x93 Tabellan catalogue", prefix);
    html += "<h1>" + CCataloguePages::Escape(entry->name) + "</h1>\n<p class=\"facts\">" +
            Facts(*entry, counter) + "</p>\n<dl>\n";
    const CEntryMetadata& meta = entry->metadata;
    // Listed in the order shown. The values are unescaped; the loop below escapes them and skips
    // the empty ones. The download count is never empty, so the list has at least that row.
    const std::pair<const char*, std::string> details[] = {
        {"Author", meta.Get("author")},
        {"Category", meta.Get("category")},
        {"Description", meta.Get("description")},
        {"Language", meta.Get("language")},
        {"Last Updated", meta.Get("updated")},
        {"Notes", meta.Get("notes")},
        {"Rating", Rating(meta.Get("rating"))},
        {"Downloads", std::to_string(counter.Get(entry->relPath))},
    };
    for (const auto& [label, value] : details) {
        if (!value.empty())
            html += "<dt>" + std::string(label) + "</dt><dd>" + CCataloguePages::Escape(value) +
                    "</dd>\n";
    }
    html += "</dl>\n";
    if (!entry->archive) {
        html += "<p><a class=\"download\" href=\"" + DownloadHref(*entry, prefix) +
                "\">Download</a></p>\n";
    } else {
        html +=
            "<table class=\"members\">\n<tr><th>File</th><th class=\"size\">Size</th>"
            "<th></th></tr>\n";
        // Each member has its own link. An archive without members leaves a table with just the
        // heading row.
        for (const auto& member : entry->members) {
            // The member path starts with "/": relative to the catalogue's root.
            const std::string href =
                ".." + CCataloguePages::Escape(CCatalogueIndex::MemberPath(*entry, member));
            html += "<tr><td>" + CCataloguePages::Escape(member.name) + "</td><td class=\"size\">" +
                    CCatalogueIndex::Kilobytes(member.size) + " KB</td><td><a class=\"download\" " +
                    "href=\"" + href + "\">Download</a></td></tr>\n";
        }
        html += "</table>\n";
    }
    return Html(html + kTail);
}

}  // namespace

SReply CCataloguePages::Answer(const CCatalogueIndex& index, const CRequestTarget& target,
                               const CDownloadCounter& counter) {
    const std::string& path = target.Path();
    SReply reply;
    if (path == "/" || path == "/search") {
        reply = Search(index, target, counter);
    } else if (path.rfind("/entry/", 0) == 0) {
        // 7 is the length of "/entry/"; rfind from position 0 matches at the start of the path
        // only.
        reply = Entry(index, path.substr(7), counter);
    } else if (path == "/style.css") {
        reply.contentType = "text/css; charset=utf-8";
        reply.body = kStyle;
        reply.AddHeader("Cache-Control", "public, max-age=86400");
    }
    // Catches both an unknown path and an entry that was not found. "no-store" keeps the 404 out
    // of caches, so that a page which exists later is seen at once.
    if (reply.contentType.empty()) {
        reply.status = 404;
        reply.contentType = "text/plain; charset=utf-8";
        reply.body = "Not found.\n";
        reply.headers.clear();
        reply.AddHeader("Cache-Control", "no-store");
    }
    return reply;
}

// The text is repaired first, so the output is valid UTF-8. Going byte by byte works because these
// five characters are ASCII, and ASCII bytes do not occur inside a longer UTF-8 sequence. Both
// kinds of quote are covered, so the result fits either style of attribute. Apply it once: a
// second pass would turn "&lt;" into "&amp;lt;".
std::string CCataloguePages::Escape(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char c : Clean(utf8)) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace tabellan::server
