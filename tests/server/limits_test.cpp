// Slow, idle and greedy clients: what the server refuses and what it cuts.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include "catalogue_fixtures.h"
#include "http_probe.h"
#include "server_process.h"

namespace tabellan::test {

namespace {

std::string Lines(int count, size_t valueBytes = 1) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "X-" + std::to_string(i) + ": " + std::string(valueBytes, 'v') + "\r\n";
    return lines;
}

TEST(ServerLimitsTest, BodiesOtherMethodsAndOversizedHeadersAreRefusedAndTheConnectionClosed) {
    CScratchFolder root;
    CServerProcess server({"--root", root.Path(), "--port", "0", "--quiet"});
    ASSERT_TRUE(server.WaitUntilServing());
    struct SCase {
        const char* what;
        std::string request;
        int status;
    } cases[] = {
        {"POST", "POST /health HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc", 405},
        {"PUT", "PUT /x HTTP/1.1\r\nHost: x\r\n\r\n", 405},
        {"GET with a body", "GET /health HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello",
         413},
        {"GET with a chunked body",
         "GET /health HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
         "5\r\nhello\r\n0\r\n\r\nGET /health HTTP/1.1\r\nHost: x\r\n\r\n",
         413},
        {"101 header lines", "GET /health HTTP/1.1\r\nHost: x\r\n" + Lines(100) + "\r\n", 431},
        {"9 KB of headers", "GET /health HTTP/1.1\r\nHost: x\r\n" + Lines(3, 3000) + "\r\n", 431},
        {"20,000 header lines", "GET /health HTTP/1.1\r\nHost: x\r\n" + Lines(20000) + "\r\n", 431},
        {"a 64 KB request line", "GET /health?" + std::string(65536, 'a') + " HTTP/1.1\r\n\r\n",
         414},
    };
    for (const SCase& c : cases) {
        const int fd = CHttpProbe::Connect(server.Port());
        CHttpProbe::Send(fd, c.request);
        const SHttpReply reply = CHttpProbe::Read(fd);
        EXPECT_EQ(reply.status, c.status) << c.what;
        // Nothing after the refusal is read as a request: the server hangs up.
        EXPECT_TRUE(CHttpProbe::ClosedByServer(fd)) << c.what;
        ::close(fd);
    }
    // Within the limits, all is well.
    EXPECT_EQ(CHttpProbe::Get(server.Port(), "/health", Lines(90)).status, 200);
}

TEST(ServerLimitsTest, HeadersTrickledInAreCutAtTheDeadlineWhileOthersAreServed) {
    CScratchFolder root;
    root.Write("One.pdb", "one");
    // The idle timeout is far away: only the whole-request deadline can cut.
    CServerProcess server({"--root", root.Path(), "--port", "0", "--header-timeout", "1",
                           "--idle-timeout", "600", "--quiet"});
    ASSERT_TRUE(server.WaitUntilServing());
    const int slow = CHttpProbe::Connect(server.Port());
    const int idle = CHttpProbe::Connect(server.Port());
    ASSERT_TRUE(CHttpProbe::Send(slow, "GET /health HTTP/1.1\r\n"));
    bool closed = false;
    int linesSent = 0;
    while (!closed && linesSent < 200) {
        // A header line every 100 ms, until the server hangs up.
        pollfd p{slow, POLLIN, 0};
        if (::poll(&p, 1, 100) > 0) {
            char buffer[256];
            closed = ::recv(slow, buffer, sizeof buffer, 0) <= 0;
            continue;
        }
        closed = !CHttpProbe::Send(slow, "X-Line-" + std::to_string(linesSent++) + ": 1\r\n");
        EXPECT_EQ(CHttpProbe::Search(server.Port()).size(), 1u);
    }
    EXPECT_TRUE(closed);
    EXPECT_LT(linesSent, 100);  // cut after about ten lines, not left to go on
    // A connection that never sends anything is cut as well.
    EXPECT_TRUE(CHttpProbe::ClosedByServer(idle));
    ::close(slow);
    ::close(idle);
}

TEST(ServerLimitsTest, OneAddressGetsOnlyItsShareOfConnections) {
    CScratchFolder root;
    CServerProcess server(
        {"--root", root.Path(), "--port", "0", "--max-per-address", "3", "--quiet"});
    ASSERT_TRUE(server.WaitUntilServing());
    int held[3];
    for (int& fd : held) {
        fd = CHttpProbe::Connect(server.Port());
        ASSERT_GE(fd, 0);
        // Each is in use: a request answered, the connection kept.
        CHttpProbe::Send(fd, "GET /health HTTP/1.1\r\nHost: x\r\n\r\n");
        ASSERT_EQ(CHttpProbe::Read(fd).status, 200);
    }
    const int fourth = CHttpProbe::Connect(server.Port());
    CHttpProbe::Send(fourth, "GET /health HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(CHttpProbe::Read(fourth).status, -1);
    ::close(fourth);
    // Another address is served meanwhile.
    const int other = CHttpProbe::Connect(server.Port(), "127.0.0.1", "127.0.0.2");
    ASSERT_GE(other, 0);
    CHttpProbe::Send(other, "GET /health HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(CHttpProbe::Read(other).status, 200);
    ::close(other);
    for (int fd : held)
        ::close(fd);
}

}  // namespace

}  // namespace tabellan::test
