/*
 * A small blocking HTTP/1.1 client on plain sockets, for tests that need to see a server's exact
 * reply. Get makes one exchange on a connection of its own, passing the descriptor from Connect
 * through Send to Read and closing it; Search builds on Get and splits the result list into
 * entries. The steps can also be used singly by a test that wants to hold a connection open, and
 * such a caller closes the descriptor itself. Nothing is kept between calls, so several threads
 * may use the client at once.
 */
#include "http_probe.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace tabellan::test {

namespace {

// Every read waits at most this long: a server that stops answering fails
// the test instead of hanging it.
constexpr int kReadTimeoutMs = 30000;

// Appends what one recv delivers. A timeout, an error and an orderly close all give false, so
// callers learn only that no more data came. The time limit applies to each wait, not to the whole
// reply.
bool ReadMore(int fd, std::string& data) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, kReadTimeoutMs) <= 0)
        return false;
    char buffer[65536];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0)
        return false;
    data.append(buffer, static_cast<size_t>(n));
    return true;
}

}  // namespace

// Read stores names in lower case, so lowerName must be lower case to match. An absent header and
// an empty one both give an empty string.
std::string SHttpReply::Header(const std::string& lowerName) const {
    const auto it = headers.find(lowerName);
    return it == headers.end() ? std::string() : it->second;
}

// Returns a connected descriptor that the caller must close, or -1. A colon in host selects IPv6;
// host is a numeric address, as no name lookup is done. from sets the local address and is used
// for IPv4 only.
int CHttpProbe::Connect(int port, const std::string& host, const std::string& from) {
    const bool v6 = host.find(':') != std::string::npos;
    const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_storage address{};
    socklen_t length = 0;
    if (v6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&address);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(static_cast<uint16_t>(port));
        ::inet_pton(AF_INET6, host.c_str(), &a->sin6_addr);
        length = sizeof *a;
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&address);
        a->sin_family = AF_INET;
        a->sin_port = htons(static_cast<uint16_t>(port));
        ::inet_pton(AF_INET, host.c_str(), &a->sin_addr);
        length = sizeof *a;
        if (!from.empty()) {
            sockaddr_in local{};
            local.sin_family = AF_INET;
            ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
            // The local port is left at zero, so the system picks a free one.
            if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
                ::close(fd);
                return -1;
            }
        }
    }
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool CHttpProbe::Send(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // send may take only part of the bytes, so the loop goes on from done. MSG_NOSIGNAL turns
        // a connection closed by the server into an error return; otherwise SIGPIPE would end the
        // test process.
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

SHttpReply CHttpProbe::Read(int fd, bool head) {
    SHttpReply reply;
    std::string data;
    size_t end;
    while ((end = data.find("\r\n\r\n")) == std::string::npos) {
        if (!ReadMore(fd, data))
            return reply;
    }
    const std::string head_ = data.substr(0, end);
    // The last read may already have brought the start of the body, so only the head and its
    // four-byte blank line are removed.
    data.erase(0, end + 4);
    size_t lineEnd = head_.find("\r\n");
    const std::string statusLine = head_.substr(0, lineEnd);
    const size_t space = statusLine.find(' ');
    if (space == std::string::npos)
        return reply;
    reply.status = std::atoi(statusLine.c_str() + space + 1);
    while (lineEnd != std::string::npos) {
        const size_t start = lineEnd + 2;
        // The head was cut before its final line break, so the last line finds none: lineEnd
        // becomes npos, substr stops at the end of the text, and the loop ends after this line.
        lineEnd = head_.find("\r\n", start);
        const std::string line = head_.substr(start, lineEnd - start);
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string name = line.substr(0, colon);
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const size_t value = line.find_first_not_of(' ', colon + 1);
        reply.headers[name] = value == std::string::npos ? "" : line.substr(value);
    }
    // These replies have no body even when they state a length; waiting for one would last until
    // the connection closes or the read times out.
    if (head || reply.status == 304 || reply.status == 204) {
        return reply;
    }
    const std::string length = reply.Header("content-length");
    // Without a length the body ends where the server closes the connection.
    if (length.empty()) {
        while (ReadMore(fd, data)) {
        }
        reply.body = data;
        return reply;
    }
    const size_t want = std::strtoull(length.c_str(), nullptr, 10);
    while (data.size() < want && ReadMore(fd, data)) {
    }
    // Bytes beyond the stated length are dropped. If the connection ends early, the shorter body
    // is returned, so a test can notice the difference.
    reply.body = data.substr(0, want);
    return reply;
}

// Reads and discards until recv reports the end or an error, both of which count as closed. False
// means that nothing at all happened within one time limit.
bool CHttpProbe::ClosedByServer(int fd) {
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kReadTimeoutMs) <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return true;
    }
}

SHttpReply CHttpProbe::Get(int port, const std::string& target, const std::string& headers,
                           const std::string& method) {
    const int fd = Connect(port);
    if (fd < 0)
        return {};
    // headers is pasted in as it stands, so each header in it must end with its own "\r\n".
    Send(fd, method + " " + target + " HTTP/1.1\r\nHost: localhost\r\n" + headers +
                 "Connection: close\r\n\r\n");
    SHttpReply reply = Read(fd, method == "HEAD");
    ::close(fd);
    return reply;
}

std::vector<SSearchEntry> CHttpProbe::Search(int port, const std::string& query) {
    const std::string body =
        Get(port, "/wireless/?screen=tbl_search&start=1&size=100" + query).body;
    // "FIRST:LAST:TOTAL:" then five "^!"-ended tokens per entry.
    size_t at = 0;
    // Moves at past the third colon: for "1:2:2:" it ends at 6, where the first token starts.
    for (int colons = 0; colons < 3 && at != std::string::npos; ++colons)
        at = body.find(':', at) + 1;
    std::vector<std::string> tokens;
    for (size_t end; (end = body.find("^!", at)) != std::string::npos; at = end + 2)
        tokens.push_back(body.substr(at, end - at));
    std::vector<SSearchEntry> entries;
    // The fifth token of each group is skipped over, and a group with fewer than five tokens is
    // left out: eleven tokens give two entries.
    for (size_t i = 0; i + 5 <= tokens.size(); i += 5)
        entries.push_back({tokens[i], tokens[i + 1], tokens[i + 2], tokens[i + 3]});
    return entries;
}

}  // namespace tabellan::test
