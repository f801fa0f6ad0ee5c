#pragma once

#include <functional>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace tabellan::server {

class CCatalogueIndex;
class CDownloadCounter;

// The catalogue protocol over HTTP (cpp-httplib), answered from an index:
//   /wireless/?screen=tbl_search&start=N&size=N[&title=T][&category=C]
//   /wireless/?screen=tbl_detail&one_file=1&doc_id=D&file_id=F
//   /wireless/?screen=tbl_view_zip&doc_id=D&file_id=F
//   /?global_op=download_file&file_id=F
//   /archive/F/MEMBER   (the member paths that tbl_view_zip hands out)
// Every other request is answered 404. Texts go out in Windows-1252 and
// query values are read in it. Many clients are served at once by a pool
// of threads; requests with a body or an overlong query are refused.
class CCatalogueServer {
public:
    static constexpr int kThreads = 32;
    static constexpr int kMaxPageSize = 100;
    static constexpr size_t kMaxQueryValueBytes = 1024;

    // The index and the counter must outlive the server.
    CCatalogueServer(const CCatalogueIndex& index, CDownloadCounter& counter);
    ~CCatalogueServer();
    CCatalogueServer(const CCatalogueServer&) = delete;
    CCatalogueServer& operator=(const CCatalogueServer&) = delete;

    // Binds to the address; port 0 picks a free port. Returns the port, or
    // -1 when the address cannot be bound.
    int Bind(const std::string& host, int port);
    // Serves until Stop(); false when it could not serve.
    bool Serve();
    // Ends Serve() from any thread.
    void Stop();
    bool IsRunning() const;
    // Called with the method, the request target and the status of each
    // request, on the thread that served it; empty turns it off. Set before
    // Serve().
    using CLogger =
        std::function<void(const std::string& method, const std::string& target, int status)>;
    void SetLogger(CLogger logger);
    // Called with the target of each request before it is answered, on the
    // thread that serves it. Set before Serve().
    void SetRequestObserver(std::function<void(const std::string& target)> observer);

private:
    void AddRoutes();

    const CCatalogueIndex& m_index;
    CDownloadCounter& m_counter;
    std::unique_ptr<httplib::Server> m_http;
};

}  // namespace tabellan::server
