#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

namespace tabellan::test {

// A certificate and its key for a TLS server on 127.0.0.1, made with the
// openssl tool in a private temporary folder that goes with the object.
// The certificate is self-signed, so it is also the CA file that trusts it.
class CTestCertificate {
public:
    CTestCertificate();
    ~CTestCertificate();
    bool Made() const { return m_made; }
    const std::string& CertFile() const { return m_cert; }
    const std::string& KeyFile() const { return m_key; }

private:
    std::string m_folder;
    std::string m_cert;
    std::string m_key;
    bool m_made = false;
};

// One accepted connection of a CScriptedServer, handed to its handler on a
// thread of its own.
class CScriptedConnection {
public:
    // The request's head (up to the blank line) and as much of its body as
    // Content-Length announces; empty when the client went away.
    std::string ReadRequest();
    bool Send(std::string_view bytes);
    // Ends the connection with a reset instead of an orderly close.
    void Reset();
    // Waits until the server stops or `seconds` pass; true when it stops.
    bool WaitForStop(double seconds);

private:
    friend class CScriptedServer;
    CScriptedConnection(int fd, SSL* ssl, class CScriptedServer& server)
        : m_fd(fd), m_ssl(ssl), m_server(server) {}
    int m_fd;
    SSL* m_ssl;
    CScriptedServer& m_server;
    bool m_reset = false;
};

// An HTTP server for the tests that answers as its handler says, byte by
// byte: hanging, dripping, breaking off, or answering normally. It listens
// on 127.0.0.1 and a free port (or with TLS, given a certificate) until the
// object ends; the destructor stops every connection (waits end at once)
// and joins the threads.
class CScriptedServer {
public:
    using CHandler = std::function<void(CScriptedConnection&)>;

    explicit CScriptedServer(CHandler handler, const CTestCertificate* tls = nullptr);
    ~CScriptedServer();
    CScriptedServer(const CScriptedServer&) = delete;
    CScriptedServer& operator=(const CScriptedServer&) = delete;

    int Port() const { return m_port; }
    std::string Url() const;
    // The number of connections accepted so far.
    int Connections() const { return m_connections.load(); }
    // The request lines ("GET /x HTTP/1.1") read so far.
    std::vector<std::string> Requests() const;
    bool Stopping() const { return m_stopping.load(); }

    // A whole reply: status line, Content-Length and the body.
    static std::string Reply(int status, const std::string& reason, const std::string& body,
                             const std::string& extraHeaders = {});

private:
    friend class CScriptedConnection;
    void Accept();
    void Serve(int fd);
    void Note(const std::string& requestLine);

    CHandler m_handler;
    SSL_CTX* m_tls = nullptr;
    int m_listener = -1;
    int m_port = 0;
    bool m_https = false;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_connections{0};
    std::thread m_acceptor;
    mutable std::mutex m_mutex;
    std::condition_variable m_stop;
    std::vector<std::thread> m_workers;
    std::vector<int> m_open;
    std::vector<std::string> m_requests;
};

// A port on 127.0.0.1 that nothing listens on (it was free a moment ago).
int UnusedPort();

}  // namespace tabellan::test
