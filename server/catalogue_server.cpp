/*
 * Serves the catalogue over HTTP with libmicrohttpd. Bind opens the socket, Start or Serve hands
 * it to the library's threads, and Drain or Stop ends the server for good. Each connection owns an
 * SConnection that the callbacks reuse for one request after another: OnRequestLine resets it,
 * OnRequest refuses or answers, OnCompleted logs. Replies come from the routes and leave through
 * Queue. m_stateMutex guards the daemon pointer, the stop flag and the count of running requests;
 * the index has its own mutex, so it can be replaced while requests run.
 */
#include "catalogue_server.h"

#include <fcntl.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "catalogue_index.h"
#include "download_counter.h"
#include "request_target.h"

namespace tabellan::server {

namespace {

// Each connection's memory: the request line and headers (at most
// maxHeaderBytes, checked again below) and the buffer a reply goes out
// through.
constexpr size_t kConnectionMemory = 32 * 1024;
constexpr size_t kStreamBlock = 16 * 1024;
constexpr int kReportsPerSecond = 20;

// Numeric only, so no name lookup can hold up a library thread. The length must fit the address
// family, or getnameinfo fails and the client is shown as "-".
std::string NumericAddress(const sockaddr* address) {
    if (!address)
        return "-";
    const socklen_t length =
        address->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    char host[NI_MAXHOST];
    if (::getnameinfo(address, length, host, sizeof host, nullptr, 0, NI_NUMERICHOST) != 0)
        return "-";
    std::string text = host;
    // An IPv4 client of a socket that takes both: show it as IPv4.
    if (text.rfind("::ffff:", 0) == 0 && text.find('.') != std::string::npos)
        text.erase(0, 7);
    return text;
}

}  // namespace

// The connection's state, one request at a time (HTTP/1.1 answers the
// requests of one connection in order).
struct CCatalogueServer::SConnection {
    // Stays -1 when the library does not tell the descriptor.
    int fd = -1;
    std::string client;
    bool answered = false;  // the headers arrived and the request was answered
    std::string target;
    // Remains "-" in the access log when the library refuses a request before its headers reach
    // OnRequest.
    std::string method = "-";
    std::string version;
    // The wall clock gives the time for the log. The duration is taken from the steady clock,
    // which does not jump when the system time is set.
    std::chrono::system_clock::time_point wallStart;
    std::chrono::steady_clock::time_point start;
    // 0 means that no reply has been made yet. OnRequest and OnCompleted both decide by it.
    int status = 0;
    // The size of the body as queued, not a count of the bytes sent so far.
    uint64_t bodyBytes = 0;
};

// A streamed body and the download it completes: counted when its last
// piece goes out, so that a client holding the whole file already finds it
// counted. HEAD requests never read it, and are never counted.
struct CCatalogueServer::SStream {
    // Owned by the library's response once that exists, and freed through FreeBody. The server
    // pointer is borrowed: the library must have stopped before the server goes away.
    std::unique_ptr<IBodySource> source;
    CCatalogueServer* server = nullptr;
    // Empty when nothing is to be counted, or when it has been counted already.
    std::string countKey;
};

// The library is a C library and takes plain functions with a context pointer. That pointer is the
// server, as passed in Start, except in ReadBody and FreeBody, where it is the SStream.
struct CCatalogueServer::SCallbacks {
    static ssize_t ReadBody(void* cls, uint64_t position, char* buffer, size_t max) {
        auto* stream = static_cast<SStream*>(cls);
        const ssize_t got = stream->source->Read(position, buffer, max);
        // The library knows the body's size and does not ask beyond it, so reading nothing means
        // that the source failed or became shorter. The error breaks the connection off, and the
        // client does not take a cut file for a whole one.
        if (got <= 0)
            return MHD_CONTENT_READER_END_WITH_ERROR;
        // A body of 40000 bytes read in pieces of 16384 has its last piece at 32768 with 7232
        // bytes; only there does the sum reach the size. A transfer broken off earlier is not
        // counted. Clearing the key keeps a repeated read of the last piece from counting twice.
        if (position + static_cast<uint64_t>(got) == stream->source->Size() &&
            !stream->countKey.empty()) {
            stream->server->Count(stream->countKey);
            stream->countKey.clear();
        }
        return got;
    }

    static void FreeBody(void* cls) { delete static_cast<SStream*>(cls); }

    static void OnConnection(void* cls, MHD_Connection* connection, void** socketContext,
                             MHD_ConnectionNotificationCode event) {
        auto* server = static_cast<CCatalogueServer*>(cls);
        if (event == MHD_CONNECTION_NOTIFY_STARTED) {
            auto* c = new SConnection;
            if (const auto* info =
                    MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD))
                c->fd = info->connect_fd;
            if (const auto* info =
                    MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS))
                c->client = NumericAddress(info->client_addr);
            *socketContext = c;
            // The time allowed for the headers starts with the connection, so a client that
            // connects and stays silent is covered as well.
            server->m_deadline.Arm(c, c->fd);
            return;
        }
        auto* c = static_cast<SConnection*>(*socketContext);
        if (!c)
            return;
        // The deadline was given this pointer and its descriptor, so it has to let go of them
        // before the object is deleted.
        server->m_deadline.Disarm(c);
        delete c;
        *socketContext = nullptr;
    }

    // The request line has been read: a request begins.
    static void* OnRequestLine(void*, const char* uri, MHD_Connection* connection) {
        // Finds the object that OnConnection stored. What is returned here becomes the
        // requestContext of OnRequest and OnCompleted; null makes OnRequest close the connection.
        const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        auto* c = info ? static_cast<SConnection*>(info->socket_context) : nullptr;
        if (!c)
            return nullptr;
        // One SConnection serves all requests of a kept-alive connection, so whatever belongs to a
        // single request is reset here. A new per-request field needs a line here as well.
        c->answered = false;
        c->target = uri ? uri : "";
        c->method = "-";
        c->version.clear();
        c->wallStart = std::chrono::system_clock::now();
        c->start = std::chrono::steady_clock::now();
        c->status = 0;
        c->bodyBytes = 0;
        return c;
    }

    static MHD_Result OnRequest(void* cls, MHD_Connection* connection, const char*,
                                const char* method, const char* version, const char*,
                                size_t* uploadDataSize, void** requestContext) {
        auto* server = static_cast<CCatalogueServer*>(cls);
        auto* c = static_cast<SConnection*>(*requestContext);
        if (!c)
            return MHD_NO;
        if (!c->answered) {
            // The headers are complete. A request the server refuses is
            // answered at once, which also closes the connection, so that a
            // body is never read. Any other is answered on the next call: a
            // reply queued on the first one would close the connection.
            c->answered = true;
            // From here on the header deadline no longer applies, so a long download is not cut
            // off by it.
            server->m_deadline.Disarm(c);
            {
                // Raised once per request, on the first call; OnCompleted lowers it again under
                // the same condition, the answered flag.
                std::lock_guard lock(server->m_stateMutex);
                ++server->m_inFlight;
            }
            c->method = method ? method : "-";
            c->version = version ? version : "";
            // Called without a lock and before the request is checked, so it also sees targets
            // that are then refused.
            if (server->m_observer)
                server->m_observer(c->target);
            // MHD_YES without a queued reply makes the library call again, and that call goes on
            // to Answer. After a refusal the status is set, and further calls end in the branch
            // below.
            return static_cast<MHD_Result>(server->Refuse(*c, connection));
        }
        if (c->status != 0) {
            *uploadDataSize = 0;  // a refused body: dropped
            return MHD_YES;
        }
        // Reached with status 0 only. Answer sets the status through Queue, so the request is not
        // answered a second time.
        return static_cast<MHD_Result>(server->Answer(*c, connection));
    }

    static void OnCompleted(void* cls, MHD_Connection* connection, void** requestContext,
                            MHD_RequestTerminationCode reason) {
        auto* server = static_cast<CCatalogueServer*>(cls);
        auto* c = static_cast<SConnection*>(*requestContext);
        if (!c)
            return;
        // False when the client went away, a read failed or a time limit struck.
        const bool whole = reason == MHD_REQUEST_TERMINATED_COMPLETED_OK;
        if (c->status == 0) {
            // Refused by the library before it reached us (a request line or
            // headers too large, a malformed request).
            if (const auto* info =
                    MHD_get_connection_info(connection, MHD_CONNECTION_INFO_HTTP_STATUS))
                c->status = static_cast<int>(info->http_status);
        }
        if (server->m_logger) {
            SAccessRecord record;
            record.client = c->client;
            record.start = c->wallStart;
            record.method = c->method;
            record.target = c->target;
            record.version = c->version;
            record.status = c->status;
            // The stored size is what was meant to be sent, so a transfer that broke off is logged
            // with 0 bytes.
            record.bytes = whole ? c->bodyBytes : 0;
            record.duration = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - c->start);
            server->m_logger(record);
        }
        // A request the library refused by itself never raised the count and must not lower it.
        // The notification wakes Drain, which waits for zero.
        if (c->answered) {
            std::lock_guard lock(server->m_stateMutex);
            --server->m_inFlight;
            server->m_stateChanged.notify_all();
        }
        c->answered = false;
        c->status = 0;
        // The next request on this connection has the same time to arrive.
        server->m_deadline.Arm(c, c->fd);
    }

    // Longer messages are cut to 511 characters. The trailing line breaks go, and a message with
    // nothing else in it is then dropped by Report.
    static void OnLibraryMessage(void* cls, const char* format, va_list args) {
        char buffer[512];
        std::vsnprintf(buffer, sizeof buffer, format, args);
        std::string text = buffer;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        static_cast<CCatalogueServer*>(cls)->Report(text);
    }
};

namespace {

// A shared_ptr that owns nothing: its deleter does nothing, so the caller's index must outlive the
// server and any use of it. It lets both constructors share one way of holding the index.
std::shared_ptr<const CCatalogueIndex> Borrowed(const CCatalogueIndex& index) {
    return std::shared_ptr<const CCatalogueIndex>(&index, [](const CCatalogueIndex*) {});
}

}  // namespace

CCatalogueServer::CCatalogueServer(const CCatalogueIndex& index, CDownloadCounter& counter)
    : CCatalogueServer(Borrowed(index), counter, SServerLimits{}) {}

// The routes keep a reference to the counter, so it must outlive this object.
CCatalogueServer::CCatalogueServer(std::shared_ptr<const CCatalogueIndex> index,
                                   CDownloadCounter& counter, const SServerLimits& limits)
    : m_index(std::move(index)),
      m_counter(counter),
      m_routes(counter),
      m_limits(limits),
      m_deadline(std::chrono::seconds(limits.headerSeconds)) {}

CCatalogueServer::~CCatalogueServer() {
    Stop();
    if (m_listenFd >= 0)
        ::close(m_listenFd);
}

// Requests already running hold their own shared_ptr from Index(), so the old index is freed only
// when the last of them lets go.
void CCatalogueServer::SetIndex(std::shared_ptr<const CCatalogueIndex> index) {
    std::lock_guard lock(m_indexMutex);
    m_index = std::move(index);
}

std::shared_ptr<const CCatalogueIndex> CCatalogueServer::Index() const {
    std::lock_guard lock(m_indexMutex);
    return m_index;
}

// An empty host means all local addresses, and port 0 lets the system choose a free port. The port
// in use is returned in bound, which is -1 on failure.
CStatus CCatalogueServer::Bind(const std::string& host, int port, int& bound) {
    bound = -1;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const int code =
        ::getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &found);
    if (code != 0)
        return {CStatus::ECode::kInvalidArgument, host + ": " + ::gai_strerror(code)};
    CStatus failed(CStatus::ECode::kIoError, host + ": no address to listen on");
    // A name can stand for several addresses; they are tried in the order given and the first that
    // can listen is taken. If none can, the error of the last failed bind or listen is returned.
    for (const addrinfo* a = found; a; a = a->ai_next) {
        // Non-blocking for the library's epoll loop; close-on-exec keeps a child program from
        // inheriting the port.
        const int fd =
            ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        const int on = 1;
        const int off = 0;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // Lets an IPv6 socket take IPv4 clients too. They then appear as mapped addresses, which
        // NumericAddress turns back.
        if (a->ai_family == AF_INET6)
            ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, SOMAXCONN) != 0) {
            // The message is built before close, which could overwrite errno.
            failed = {CStatus::ECode::kIoError, "cannot listen on " + host + " port " + service +
                                                    ": " + std::strerror(errno)};
            ::close(fd);
            continue;
        }
        socklen_t length = sizeof m_bound;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&m_bound), &length);
        if (m_listenFd >= 0)
            ::close(m_listenFd);
        m_listenFd = fd;
        break;
    }
    ::freeaddrinfo(found);
    if (m_listenFd < 0)
        return failed;
    // Read back from the socket, because with port 0 the number is known only now. The port is
    // stored in network byte order, hence ntohs.
    bound = m_bound.ss_family == AF_INET6
                ? ntohs(reinterpret_cast<const sockaddr_in6*>(&m_bound)->sin6_port)
                : ntohs(reinterpret_cast<const sockaddr_in*>(&m_bound)->sin_port);
    return CStatus::Ok();
}

// Uses the address that Bind recorded. An IPv6 host holds colons itself, so it is put in brackets
// to set it apart from the port.
std::string CCatalogueServer::Url() const {
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    const socklen_t length =
        m_bound.ss_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    if (::getnameinfo(reinterpret_cast<const sockaddr*>(&m_bound), length, host, sizeof host,
                      service, sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return {};
    const std::string name =
        m_bound.ss_family == AF_INET6 ? "[" + std::string(host) + "]" : std::string(host);
    return "http://" + name + ":" + service + "/";
}

// Calling it again while the server runs changes nothing. After Stop it fails, since m_stopped is
// never cleared. The lock is held until m_daemon is set, so a very early request waits in
// OnRequest for that moment.
CStatus CCatalogueServer::Start() {
    std::lock_guard lock(m_stateMutex);
    if (m_daemon)
        return CStatus::Ok();
    if (m_listenFd < 0 || m_stopped)
        return {CStatus::ECode::kInvalidArgument, "the server is not bound"};
    // MHD_USE_ITC gives the library's threads a channel to be woken through, which the quiesce
    // call in Drain needs.
    const unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC | MHD_USE_ERROR_LOG;
    // The options are an untyped list of a tag and its values, closed by MHD_OPTION_END. The
    // compiler checks neither number nor type, so each value must have the type the library reads
    // for its tag: size_t for the memory limit, unsigned int for the counts and times. The port
    // argument is 0 because the listening socket is handed over ready.
    m_daemon = MHD_start_daemon(
        flags, 0, nullptr, nullptr, &SCallbacks::OnRequest, this,  //
        MHD_OPTION_EXTERNAL_LOGGER, &SCallbacks::OnLibraryMessage, this, MHD_OPTION_LISTEN_SOCKET,
        static_cast<MHD_socket>(m_listenFd), MHD_OPTION_THREAD_POOL_SIZE,
        std::max(1u, m_limits.threads), MHD_OPTION_CONNECTION_LIMIT, m_limits.maxConnections,
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, m_limits.maxPerAddress, MHD_OPTION_CONNECTION_TIMEOUT,
        m_limits.idleSeconds, MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,
        MHD_OPTION_NOTIFY_CONNECTION, &SCallbacks::OnConnection, this, MHD_OPTION_URI_LOG_CALLBACK,
        &SCallbacks::OnRequestLine, this, MHD_OPTION_NOTIFY_COMPLETED, &SCallbacks::OnCompleted,
        this, MHD_OPTION_END);
    if (!m_daemon)
        return {CStatus::ECode::kIoError, "the HTTP server library could not start"};
    return CStatus::Ok();
}

bool CCatalogueServer::Serve() {
    if (CStatus started = Start(); !started.IsOk()) {
        Report(started.Message());
        return false;
    }
    std::unique_lock lock(m_stateMutex);
    // OnCompleted notifies the same condition after every request, so the wait has to test the
    // flag and not just wake.
    m_stateChanged.wait(lock, [this] { return m_stopped; });
    return true;
}

// Ends the server for good. The first caller does the work; a later one returns at once, without
// waiting for it.
void CCatalogueServer::Stop() {
    MHD_Daemon* daemon = nullptr;
    {
        std::lock_guard lock(m_stateMutex);
        if (m_stopped)
            return;
        m_stopped = true;
        daemon = m_daemon;
    }
    // The library's threads call back into this object while it stops:
    // no lock is held here.
    if (daemon)
        MHD_stop_daemon(daemon);
    {
        // Cleared only after the library has stopped. The lock could not have been kept until
        // here: OnCompleted takes it as well, and the library's threads would never finish.
        std::lock_guard lock(m_stateMutex);
        m_daemon = nullptr;
    }
    m_stateChanged.notify_all();
}

bool CCatalogueServer::Drain(std::chrono::milliseconds timeout) {
    // Set before the wait, so that replies made from now on tell their clients to close the
    // connection.
    m_draining = true;
    bool drained = true;
    {
        std::unique_lock lock(m_stateMutex);
        if (m_daemon && !m_stopped) {
            // No new connections: the library stops accepting, and the
            // socket stops listening, so that clients are refused at once
            // instead of waiting in its backlog. The descriptor itself stays
            // open until the library has stopped.
            MHD_quiesce_daemon(m_daemon);
            ::shutdown(m_listenFd, SHUT_RDWR);
            // The wait gives the lock up meanwhile, which OnCompleted needs to lower the count.
            // Idle connections are not counted and do not delay it. When the time runs out the
            // result is false, and Stop ends what is still running.
            drained = m_stateChanged.wait_for(lock, timeout, [this] { return m_inFlight == 0; });
        }
    }
    Stop();
    return drained;
}

bool CCatalogueServer::IsRunning() const {
    std::lock_guard lock(m_stateMutex);
    return m_daemon && !m_stopped;
}

// Returns MHD_YES both when the request is fine and when a refusal was queued; c.status tells the
// two apart, as it stays 0 in the first case.
int CCatalogueServer::Refuse(SConnection& c, MHD_Connection* connection) {
    SReply refusal;
    auto refuse = [&](int status, const char* text) {
        refusal.status = status;
        refusal.contentType = "text/plain; charset=utf-8";
        refusal.body = text;
        // The body of a refused request stays unread, and on a connection kept open its bytes
        // would be taken for the next request.
        refusal.AddHeader("Connection", "close");
        return Queue(c, connection, std::move(refusal));
    };
    // The method is checked first, so a POST with a body gets 405 and not 413. HTTP asks for Allow
    // in a 405; it is added to the same reply that the lambda completes.
    if (c.method != MHD_HTTP_METHOD_GET && c.method != MHD_HTTP_METHOD_HEAD) {
        refusal.AddHeader("Allow", "GET, HEAD");
        return refuse(405, "Only GET and HEAD are answered.\n");
    }
    // Only a missing length or exactly "0" passes as no body. A Transfer-Encoding header is
    // refused whatever it says, as it announces a body of unstated length.
    const char* length =
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    if ((length && std::strcmp(length, "0") != 0) ||
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING))
        return refuse(413, "Requests with a body are refused.\n");
    // Without a callback the library only counts the header lines.
    const int lines = MHD_get_connection_values(connection, MHD_HEADER_KIND, nullptr, nullptr);
    const auto* size = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    if (lines < 0 || static_cast<unsigned>(lines) > m_limits.maxHeaderLines ||
        (size && size->header_size > m_limits.maxHeaderBytes))
        return refuse(431, "Too many or too large request headers.\n");
    return MHD_YES;
}

int CCatalogueServer::Answer(SConnection& c, MHD_Connection* connection) {
    const bool head = c.method == MHD_HTTP_METHOD_HEAD;
    const char* ifNoneMatch =
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_IF_NONE_MATCH);
    // Held for the whole call, so the entries the routes work with stay alive even if SetIndex
    // replaces the index meanwhile.
    const auto index = Index();
    SReply reply =
        m_routes.Answer(*index, CRequestTarget(c.target), ifNoneMatch ? ifNoneMatch : "");
    if (!reply.problem.empty())
        Report(reply.problem);
    // HEAD takes the same way as GET and so gets the same headers. The key has to go because Queue
    // counts an empty file or a 304 right away, without a body being read.
    if (head)
        reply.countKey.clear();
    return Queue(c, connection, std::move(reply));
}

int CCatalogueServer::Queue(SConnection& c, MHD_Connection* connection, SReply reply) {
    MHD_Response* response = nullptr;
    // An empty stream takes the other branch: its body would never be read, so ReadBody could not
    // count it.
    if (reply.stream && reply.stream->Size() > 0) {
        const uint64_t size = reply.stream->Size();
        auto* stream = new SStream{std::move(reply.stream), this, std::move(reply.countKey)};
        response = MHD_create_response_from_callback(size, kStreamBlock, &SCallbacks::ReadBody,
                                                     stream, &SCallbacks::FreeBody);
        // Without a response nobody will call FreeBody, so the stream is deleted here. Otherwise
        // it belongs to the response.
        if (!response)
            delete stream;
        c.bodyBytes = size;
    } else {
        // In memory, or nothing to send (a 304, an empty file): a download
        // is counted as it is answered.
        if (!reply.countKey.empty())
            Count(reply.countKey);
        // Copied because the reply ends with this function, while the library sends the bytes
        // later.
        response = MHD_create_response_from_buffer(reply.body.size(), reply.body.data(),
                                                   MHD_RESPMEM_MUST_COPY);
        c.bodyBytes = reply.body.size();
    }
    if (!response)
        return MHD_NO;
    // These send headers only, so the access log should show no body bytes.
    if (c.method == MHD_HTTP_METHOD_HEAD || reply.status == 304)
        c.bodyBytes = 0;
    if (!reply.contentType.empty())
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    for (const auto& [name, value] : reply.headers)
        MHD_add_response_header(response, name.c_str(), value.c_str());
    if (m_draining)
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    // Set before the reply is queued, so that the callbacks that follow already see the request as
    // answered.
    c.status = reply.status;
    const MHD_Result queued =
        MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    // Gives up this function's hold only. The library keeps the queued response until it has been
    // sent or the connection ends, and then calls FreeBody.
    MHD_destroy_response(response);
    return queued;
}

void CCatalogueServer::Report(const std::string& problem) {
    if (!m_errorLogger || problem.empty())
        return;
    // Floods (a client refused a thousand times a second) are cut short.
    const int64_t second = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count();
    // The first report in a new second starts the count again. The first kReportsPerSecond of that
    // second are passed on and the rest are dropped without a trace.
    if (m_lastReport.exchange(second) != second)
        m_reportsThisSecond = 0;
    if (++m_reportsThisSecond > kReportsPerSecond)
        return;
    m_errorLogger(problem);
}

// A count that cannot be recorded is reported and nothing more: the client still gets its
// download.
void CCatalogueServer::Count(const std::string& key) {
    if (CStatus counted = m_counter.Add(key); !counted.IsOk())
        Report(counted.Message());
}

}  // namespace tabellan::server
