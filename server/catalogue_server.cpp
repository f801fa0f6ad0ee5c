/*
 * Answers the catalogue's HTTP requests. The constructor sets the limits, and AddRoutes registers
 * three GET handlers that run on the pool's threads, where they read the shared index and update
 * the shared download counter. Listings and details are built from fields, each converted to the
 * code page and closed by a separator, so the order of the fields is part of the protocol. Bind
 * comes before Serve, which blocks until Stop.
 */
#include "catalogue_server.h"

#include <fcntl.h>
#include <unistd.h>

#include <httplib.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "catalogue_index.h"
#include "code_page.h"
#include "download_counter.h"
#include "utf.h"

namespace tabellan::server {

namespace {

constexpr const char* kSeparator = "^!";
constexpr const char* kText = "text/plain; charset=windows-1252";

// A value as it goes on the wire: in the code page, with nothing in it that
// the reader would take for a separator or for the end of a list.
std::string Wire(const std::string& utf8, bool singleLine) {
    // Encoded first, because the reader splits the encoded bytes. "a^!b" goes out as "a^ !b"; the
    // inserted space also lets the search move on from the same position.
    std::string bytes = CCodePage::Default()->Encode(Utf8ToU16(utf8));
    for (size_t at = bytes.find(kSeparator); at != std::string::npos;
         at = bytes.find(kSeparator, at))
        bytes.replace(at, 2, "^ !");
    if (singleLine) {
        for (char& c : bytes) {
            if (static_cast<unsigned char>(c) < 0x20)
                c = ' ';
        }
    }
    return bytes;
}

// The separator follows the last field too, and an empty value still sends one, so the fields
// after it keep their positions.
std::string Field(const std::string& utf8, bool singleLine = true) {
    return Wire(utf8, singleLine) + kSeparator;
}

// One decimal: 1536 bytes give "1.5", and 51 bytes give "0.0".
std::string Kilobytes(uint64_t bytes) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(bytes) / 1024.0);
    return buffer;
}

// A query value read as Windows-1252, in UTF-8.
std::string Param(const httplib::Request& request, const char* key) {
    return U16ToUtf8(CCodePage::Default()->Decode(request.get_param_value(key)));
}

long long Number(const httplib::Request& request, const char* key, long long fallback) {
    const std::string text = request.get_param_value(key);
    // At most twelve digits are read, so neither the value nor a sum such as start + size can
    // overflow. Signs, spaces and other characters give the fallback, not a partly read number.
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

// Slashes stay, so a member's folders remain path segments: "my docs/a.txt" becomes
// "my%20docs/a.txt". Quotes and line breaks are escaped, which the quoted file name in
// Content-Disposition relies on, and so is "^", which keeps Wire from altering a link.
std::string EscapePath(const std::string& name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string BaseName(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool EndsWithTxt(const std::string& name) {
    if (name.size() < 4)
        return false;
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".txt";
}

void NotFound(httplib::Response& response) {
    response.status = 404;
    response.set_content("Not found.\n", "text/plain");
}

// The limit holds for each key together with its value, not for the query as a whole.
bool QueryTooLong(const httplib::Request& request) {
    for (const auto& [key, value] : request.params) {
        if (key.size() + value.size() > CCatalogueServer::kMaxQueryValueBytes)
            return true;
    }
    return false;
}

}  // namespace

CCatalogueServer::CCatalogueServer(const CCatalogueIndex& index, CDownloadCounter& counter)
    : m_index(index), m_counter(counter), m_http(std::make_unique<httplib::Server>()) {
    // The HTTP server takes ownership of the pool. A kept-alive connection occupies one of its
    // threads, so the timeouts below bound how long an idle or slow client can hold it.
    m_http->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    m_http->set_payload_max_length(0);
    m_http->set_read_timeout(10, 0);
    m_http->set_write_timeout(30, 0);
    m_http->set_keep_alive_timeout(5);
    m_http->set_keep_alive_max_count(100);
    AddRoutes();
}

CCatalogueServer::~CCatalogueServer() {
    Stop();
}

int CCatalogueServer::Bind(const std::string& host, int port) {
    if (port == 0)
        return m_http->bind_to_any_port(host);
    // bind_to_port only reports success, so the requested port is returned itself.
    return m_http->bind_to_port(host, port) ? port : -1;
}

bool CCatalogueServer::Serve() {
    return m_http->listen_after_bind();
}

void CCatalogueServer::Stop() {
    m_http->stop();
}

bool CCatalogueServer::IsRunning() const {
    return m_http->is_running();
}

void CCatalogueServer::SetLogger(CLogger logger) {
    // An empty function must not be wrapped in the lambda below: the server would take it as set,
    // and calling it would throw.
    if (!logger) {
        m_http->set_logger(nullptr);
        return;
    }
    m_http->set_logger([logger = std::move(logger)](const httplib::Request& request,
                                                    const httplib::Response& response) {
        logger(request.method, request.target, response.status);
    });
}

void CCatalogueServer::SetRequestObserver(std::function<void(const std::string&)> observer) {
    // Runs before routing, so requests that match no route are seen as well. Unhandled lets the
    // normal routing go on.
    m_http->set_pre_routing_handler(
        [observer = std::move(observer)](const httplib::Request& request, httplib::Response&) {
            if (observer)
                observer(request.target);
            return httplib::Server::HandlerResponse::Unhandled;
        });
}

// The handlers capture this, so the object must stay alive until Serve() has returned.
void CCatalogueServer::AddRoutes() {
    m_http->Get("/wireless/", [this](const httplib::Request& request, httplib::Response& response) {
        if (QueryTooLong(request)) {
            response.status = 414;
            return;
        }
        const std::string screen = request.get_param_value("screen");
        if (screen == "tbl_search") {
            const long long start = std::max(1LL, Number(request, "start", 1));
            const long long size =
                std::clamp(Number(request, "size", 25), 1LL, static_cast<long long>(kMaxPageSize));
            const auto found = m_index.Search(Param(request, "title"), Param(request, "category"));
            const long long total = static_cast<long long>(found.size());
            // Positions count from 1 and both ends are included. With 60 matches, start 51 and
            // size 25 give "51:60:60:" and ten entries. A start of 80 gives "80:79:60:", a range
            // that ends before it begins, and the loop adds nothing.
            const long long last = std::min(start + size - 1, total);
            std::string reply = std::to_string(start) + ":" +
                                std::to_string(last < start ? start - 1 : last) + ":" +
                                std::to_string(total) + ":";
            for (long long i = start; i <= last; ++i) {
                const auto& entry = *found[static_cast<size_t>(i - 1)];
                reply += Field(entry.name) + Field(entry.docId) + Field(entry.fileId) +
                         Field(entry.archive ? "1" : "0") + Field(Kilobytes(entry.size));
            }
            response.set_content(reply, kText);
            return;
        }
        if (screen == "tbl_detail" || screen == "tbl_view_zip") {
            const auto* entry =
                m_index.Find(request.get_param_value("doc_id"), request.get_param_value("file_id"));
            if (!entry)
                return NotFound(response);
            std::string reply;
            if (screen == "tbl_detail") {
                const CEntryMetadata& meta = entry->metadata;
                // Description and notes keep their line breaks; the other fields are forced onto
                // one line. The download count is read at each request, while the metadata dates
                // from the load.
                reply = Field(meta.Get("author")) + Field(meta.Get("category")) +
                        Field(meta.Get("description"), false) + Field(meta.Get("language")) +
                        Field(meta.Get("updated")) + Field(meta.Get("notes"), false) +
                        Field(meta.Get("rating")) +
                        Field(std::to_string(m_counter.Get(entry->relPath)));
            } else {
                // The short name is for display, the link carries the full member path:
                // "docs/a.txt" is shown as "a.txt". The line break ends the list and is sent even
                // for an archive without members.
                for (const auto& member : entry->members) {
                    reply += Field(BaseName(member.name)) +
                             Field("/archive/" + entry->fileId + "/" + EscapePath(member.name)) +
                             Field(Kilobytes(member.size));
                }
                reply += "\n";
            }
            response.set_content(reply, kText);
            return;
        }
        NotFound(response);
    });

    m_http->Get("/", [this](const httplib::Request& request, httplib::Response& response) {
        if (request.get_param_value("global_op") != "download_file")
            return NotFound(response);
        const auto* entry = m_index.FindByFileId(request.get_param_value("file_id"));
        // Archives are not sent whole here; their members go out through the /archive/ route.
        if (!entry || entry->archive)
            return NotFound(response);
        // The file may have been replaced since the index was loaded. O_NOFOLLOW refuses a link in
        // its place, and O_NONBLOCK keeps the open from hanging on a pipe, which then fails the
        // lseek below.
        const int fd = ::open(entry->path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            return NotFound(response);
        // Measured on the open file, not taken from the index, so the announced length fits the
        // file that is sent.
        const off_t size = ::lseek(fd, 0, SEEK_END);
        if (size < 0) {
            ::close(fd);
            return NotFound(response);
        }
        std::string error;
        // Counted before the body goes out, so a broken-off transfer counts too. A failure to
        // count is only logged and does not stop the download.
        if (!m_counter.Add(entry->relPath, error))
            std::cerr << "tabellan-catalogue: " << error << "\n";
        response.set_header("Content-Disposition", "attachment; filename=\"" +
                                                       EscapePath(BaseName(entry->relPath)) + "\"");
        // From here the response owns the descriptor and closes it through the last callback,
        // whether or not the whole body was sent.
        response.set_content_provider(
            static_cast<size_t>(size), "application/octet-stream",
            [fd](size_t offset, size_t length, httplib::DataSink& sink) {
                char buffer[65536];
                const size_t want = std::min(length, sizeof buffer);
                // pread takes its own offset, so the position that lseek left at the end does not
                // matter. A short read is fine: the next call goes on from the new offset.
                const ssize_t got = ::pread(fd, buffer, want, static_cast<off_t>(offset));
                if (got <= 0)
                    return false;  // the file shrank: end the reply short
                sink.write(buffer, static_cast<size_t>(got));
                return true;
            },
            [fd](bool) { ::close(fd); });
    });

    // The second group also matches slashes, so members in folders are reached. The path is
    // matched after percent-decoding, which undoes EscapePath and gives the name as listed.
    m_http->Get(R"(/archive/(\d+)/(.+))", [this](const httplib::Request& request,
                                                 httplib::Response& response) {
        const auto* entry = m_index.FindByFileId(request.matches[1]);
        if (!entry || !entry->archive)
            return NotFound(response);
        const std::string name = request.matches[2];
        // Only members the listing names are served.
        const bool listed = std::any_of(entry->members.begin(), entry->members.end(),
                                        [&](const auto& member) { return member.name == name; });
        if (!listed)
            return NotFound(response);
        std::string bytes;
        std::string error;
        // The archive is opened anew for each request, so threads share no reader. The member is
        // unpacked whole into memory, up to kMaxFileBytes, before anything is sent.
        if (!CZipArchive(entry->path).Read(name, CCatalogueIndex::kMaxFileBytes, bytes, error)) {
            response.status = 500;
            response.set_content("The archive member cannot be read.\n", "text/plain");
            return;
        }
        // Reading a ".txt" member does not count as a download. Other members add to the count of
        // their archive, and only once they have been read.
        if (!EndsWithTxt(name)) {
            if (!m_counter.Add(entry->relPath, error))
                std::cerr << "tabellan-catalogue: " << error << "\n";
        }
        response.set_content(bytes, EndsWithTxt(name) ? kText : "application/octet-stream");
    });
}

}  // namespace tabellan::server
