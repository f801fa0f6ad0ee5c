/*
 * Plays a local HTTP or HTTPS server whose replies are written by a handler in the test, and makes
 * the certificate for the HTTPS case. An acceptor thread polls the listening socket and starts a
 * worker for each connection; the worker does the TLS handshake if there is one, runs the handler
 * on a CScriptedConnection and closes the socket. One mutex guards the lists of open sockets,
 * workers and request lines. Stopping sets a flag that waits and reads check, shuts the open
 * sockets down, then joins the acceptor before the workers.
 */
#include "scripted_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace tabellan::test {

namespace {

int Listen(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname() below reads back which one. If
    // binding fails, `port` keeps its old value.
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

CTestCertificate::CTestCertificate() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tabellan-cert-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return;
    m_folder = pattern;
    m_cert = m_folder + "/cert.pem";
    m_key = m_folder + "/key.pem";
    // The certificate names only the address, so a request to localhost fails the name check.
    // -nodes leaves the key without a passphrase, so loading it asks for none.
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        m_key + "' -out '" + m_cert + "' >/dev/null 2>&1";
    m_made = std::system(command.c_str()) == 0 && std::filesystem::exists(m_cert);
}

CTestCertificate::~CTestCertificate() {
    if (!m_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}

std::string CScriptedConnection::ReadRequest() {
    std::string data;
    char buffer[4096];
    size_t headEnd = std::string::npos;
    size_t wanted = 0;
    for (;;) {
        // The head ends headEnd + 4 bytes in, counting the blank line. With headEnd 40 and a
        // Content-Length of 11, reading stops at 55 bytes.
        if (headEnd != std::string::npos && data.size() >= headEnd + 4 + wanted)
            break;
        pollfd p{m_fd, POLLIN, 0};
        // Bytes that OpenSSL has already decrypted no longer show on the socket, so poll() could
        // wait for data that is already here. Polling in steps of 100 ms lets a stop be noticed.
        if (m_ssl && SSL_pending(m_ssl) == 0) {
            while (!m_server.Stopping() && ::poll(&p, 1, 100) == 0) {
            }
        } else if (!m_ssl) {
            while (!m_server.Stopping() && ::poll(&p, 1, 100) == 0) {
            }
        }
        if (m_server.Stopping())
            return {};
        const int n = m_ssl ? SSL_read(m_ssl, buffer, sizeof buffer)
                            : static_cast<int>(::recv(m_fd, buffer, sizeof buffer, 0));
        if (n <= 0)
            return {};
        data.append(buffer, static_cast<size_t>(n));
        if (headEnd == std::string::npos) {
            headEnd = data.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                // 17 is the length of the name searched for, with its line break and colon;
                // strtoul() skips the space after it. A match past headEnd belongs to the body and
                // is ignored.
                const size_t length = data.find("\r\nContent-Length:");
                if (length != std::string::npos && length < headEnd)
                    wanted = std::strtoul(data.c_str() + length + 17, nullptr, 10);
                m_server.Note(data.substr(0, data.find("\r\n")));
            }
        }
    }
    return data;
}

bool CScriptedConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        const int n =
            m_ssl ? SSL_write(m_ssl, bytes.data(), static_cast<int>(bytes.size()))
                  : static_cast<int>(::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL));
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

void CScriptedConnection::Reset() {
    // Lingering for zero seconds makes close() send a reset. That happens only when Serve() closes
    // the socket, after the handler returns; m_reset keeps it from sending a TLS goodbye first.
    linger option{1, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &option, sizeof option);
    m_reset = true;
}

bool CScriptedConnection::WaitForStop(double seconds) {
    std::unique_lock lock(m_server.m_mutex);
    return m_server.m_stop.wait_for(lock, std::chrono::duration<double>(seconds),
                                    [&] { return m_server.Stopping(); });
}

CScriptedServer::CScriptedServer(CHandler handler, const CTestCertificate* tls)
    : m_handler(std::move(handler)) {
    // TLS writes to a client that went away (one that refused the
    // certificate) raise SIGPIPE, which would end the whole test program.
    ::signal(SIGPIPE, SIG_IGN);
    if (tls) {
        m_https = true;
        m_tls = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate_file(m_tls, tls->CertFile().c_str(), SSL_FILETYPE_PEM);
        SSL_CTX_use_PrivateKey_file(m_tls, tls->KeyFile().c_str(), SSL_FILETYPE_PEM);
    }
    m_listener = Listen(m_port);
    m_acceptor = std::thread([this] { Accept(); });
}

CScriptedServer::~CScriptedServer() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        for (int fd : m_open)
            ::shutdown(fd, SHUT_RDWR);
    }
    m_stop.notify_all();
    // The acceptor adds to m_workers, so it must be gone before that list is walked.
    m_acceptor.join();
    for (std::thread& worker : m_workers)
        worker.join();
    if (m_listener >= 0)
        ::close(m_listener);
    if (m_tls)
        SSL_CTX_free(m_tls);
}

std::string CScriptedServer::Url() const {
    return std::string(m_https ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port);
}

std::vector<std::string> CScriptedServer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void CScriptedServer::Note(const std::string& requestLine) {
    std::lock_guard lock(m_mutex);
    m_requests.push_back(requestLine);
}

std::string CScriptedServer::Reply(int status, const std::string& reason, const std::string& body,
                                   const std::string& extraHeaders) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extraHeaders +
           "Connection: close\r\n\r\n" + body;
}

void CScriptedServer::Accept() {
    while (!m_stopping) {
        pollfd p{m_listener, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        ++m_connections;
        std::lock_guard lock(m_mutex);
        m_open.push_back(fd);
        m_workers.emplace_back([this, fd] { Serve(fd); });
    }
}

void CScriptedServer::Serve(int fd) {
    SSL* ssl = nullptr;
    bool ready = true;
    if (m_tls) {
        ssl = SSL_new(m_tls);
        SSL_set_fd(ssl, fd);
        // A client that refuses the certificate makes this fail; the handler is then skipped, but
        // the socket is still closed below.
        ready = SSL_accept(ssl) == 1;
    }
    CScriptedConnection connection(fd, ssl, *this);
    if (ready)
        m_handler(connection);
    if (ssl) {
        if (ready && !connection.m_reset)
            SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    {
        // The socket leaves the list before close(): its number may be reused at once, and the
        // destructor would then shut down an unrelated one.
        std::lock_guard lock(m_mutex);
        std::erase(m_open, fd);
    }
    ::close(fd);
}

int UnusedPort() {
    int port = 0;
    const int fd = Listen(port);
    ::close(fd);
    return port;
}

}  // namespace tabellan::test
