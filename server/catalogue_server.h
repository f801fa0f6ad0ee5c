#pragma once

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "catalogue_routes.h"
#include "header_deadline.h"
#include "status.h"

struct MHD_Daemon;
struct MHD_Connection;

namespace tabellan::server {

class CCatalogueIndex;
class CDownloadCounter;

// What the server holds out against: slow, idle and greedy clients.
struct SServerLimits {
    unsigned threads = 4;            // event loops (epoll), each serving many connections
    unsigned maxConnections = 4096;  // in all
    unsigned maxPerAddress = 32;     // from one client address; 0: no limit
    unsigned headerSeconds = 10;     // to send the request line and all headers
    unsigned idleSeconds = 30;       // without any progress, while the reply goes out
    unsigned maxHeaderLines = 100;
    size_t maxHeaderBytes = 8192;
};

// One line of the access log.
struct SAccessRecord {
    std::string client;  // the numeric address
    std::chrono::system_clock::time_point start;
    std::string method;  // "-" when the request never got that far
    std::string target;
    std::string version;
    int status = 0;
    uint64_t bytes = 0;  // body bytes sent
    std::chrono::microseconds duration{0};
};

// The catalogue over HTTP (libmicrohttpd, event-driven: a few threads serve
// thousands of connections), answered by CCatalogueRoutes from an index
// that can be replaced while it serves. Only GET and HEAD are answered;
// requests with a body are refused (413), as are requests whose headers
// break the limits (431) or arrive too slowly (the connection is closed).
// Downloads are streamed and counted when their last piece goes out.
class CCatalogueServer {
public:
    // The index is not owned and must outlive the server; so must the
    // counter.
    CCatalogueServer(const CCatalogueIndex& index, CDownloadCounter& counter);
    CCatalogueServer(std::shared_ptr<const CCatalogueIndex> index, CDownloadCounter& counter,
                     const SServerLimits& limits);
    ~CCatalogueServer();
    CCatalogueServer(const CCatalogueServer&) = delete;
    CCatalogueServer& operator=(const CCatalogueServer&) = delete;

    // Serves from this index from now on; requests in flight finish with
    // the one they started with. Thread-safe.
    void SetIndex(std::shared_ptr<const CCatalogueIndex> index);
    std::shared_ptr<const CCatalogueIndex> Index() const;

    // Binds and listens on the address (a name or a numeric IPv4 or IPv6
    // address; "::" takes IPv4 too); port 0 picks a free port, which
    // `bound` gets.
    CStatus Bind(const std::string& host, int port, int& bound);
    // The address bound, as a URL: "http://127.0.0.1:8470/", "http://[::]:8470/".
    std::string Url() const;

    // Starts serving on threads of its own and returns. REQUIRES: Bind
    // succeeded.
    CStatus Start();
    // Starts and serves until Stop(); false when it could not start.
    bool Serve();
    // Stops at once, closing every connection. Any thread.
    void Stop();
    // Stops accepting connections, lets the requests in flight finish (for
    // at most `timeout`), then stops. True when none was cut short.
    bool Drain(std::chrono::milliseconds timeout);
    bool IsRunning() const;

    // Called once for each request when it ends, on a server thread; set
    // before Start().
    using CLogger = std::function<void(const SAccessRecord&)>;
    void SetLogger(CLogger logger) { m_logger = std::move(logger); }
    // Called with each problem worth an administrator's notice (a file
    // that cannot be served, a count that cannot be saved); set before
    // Start().
    void SetErrorLogger(std::function<void(const std::string&)> logger) {
        m_errorLogger = std::move(logger);
    }
    // Called with the target of each request before it is answered, on
    // the thread that serves it. Set before Start().
    void SetRequestObserver(std::function<void(const std::string& target)> observer) {
        m_observer = std::move(observer);
    }
    // Connections cut because their headers came too slowly.
    uint64_t HeadersTimedOut() const { return m_deadline.Expired(); }

private:
    struct SConnection;

    struct SCallbacks;  // the library's callbacks, in the source file
    struct SStream;

    // Refuses a request whose headers are complete and that breaks a rule
    // (method, body, header limits); MHD_YES when it passes.
    int Refuse(SConnection& c, MHD_Connection* connection);
    // Answers a request that passed.
    int Answer(SConnection& c, MHD_Connection* connection);
    int Queue(SConnection& c, MHD_Connection* connection, SReply reply);
    void Report(const std::string& problem);
    // Counts a download; a failure goes to the error log.
    void Count(const std::string& key);

    std::shared_ptr<const CCatalogueIndex> m_index;
    mutable std::mutex m_indexMutex;
    CDownloadCounter& m_counter;
    CCatalogueRoutes m_routes;
    SServerLimits m_limits;
    CHeaderDeadline m_deadline;

    int m_listenFd = -1;
    sockaddr_storage m_bound{};
    MHD_Daemon* m_daemon = nullptr;
    mutable std::mutex m_stateMutex;
    std::condition_variable m_stateChanged;
    bool m_stopped = false;
    int m_inFlight = 0;  // requests whose headers arrived and that have not ended
    std::atomic<bool> m_draining{false};
    std::atomic<int64_t> m_lastReport{0};
    std::atomic<int> m_reportsThisSecond{0};

    CLogger m_logger;
    std::function<void(const std::string&)> m_errorLogger;
    std::function<void(const std::string&)> m_observer;
};

}  // namespace tabellan::server
