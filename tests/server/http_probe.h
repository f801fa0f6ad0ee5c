#pragma once

#include <map>
#include <string>
#include <vector>

namespace tabellan::test {

// A reply as it came over the wire.
struct SHttpReply {
    int status = -1;                             // -1: no reply (refused, closed)
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    std::string Header(const std::string& lowerName) const;
};

// One entry of a search reply.
struct SSearchEntry {
    std::string name;
    std::string docId;
    std::string fileId;
    std::string kind;
};

// Plain sockets, so that a test can send exactly the bytes it means.
class CHttpProbe {
public:
    // A connection to 127.0.0.1 (or the host: "::1") and the port, from the
    // local address `from` when given (any of 127.0.0.0/8); -1 when refused.
    static int Connect(int port, const std::string& host = "127.0.0.1",
                       const std::string& from = {});
    static bool Send(int fd, const std::string& bytes);
    // Reads one reply: its headers, then its body by Content-Length (or to
    // the end when none); a HEAD or 304 reply has no body.
    static SHttpReply Read(int fd, bool head = false);
    // Whether the server closed the connection (reads and drops what is
    // left until then).
    static bool ClosedByServer(int fd);
    // GET (or another method) of the target on a fresh connection, which is
    // closed afterwards; extra header lines end with "\r\n".
    static SHttpReply Get(int port, const std::string& target, const std::string& headers = {},
                          const std::string& method = "GET");
    // The entries of the protocol's search (all of them, or those the
    // query keys, "&title=T", choose).
    static std::vector<SSearchEntry> Search(int port, const std::string& query = {});
};

}  // namespace tabellan::test
