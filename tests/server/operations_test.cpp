// What a person who runs the server meets: its options and exit statuses,
// the configuration file, the health check, the access log, signals.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "catalogue_fixtures.h"
#include "http_probe.h"
#include "server_process.h"
#include "tabellan_version.h"

namespace tabellan::test {

namespace {

TEST(ServerOperationsTest, ExitStatusesAreTheDocumentedOnes) {
    CScratchFolder root;
    root.Write("bad.conf", "port = 0\nno-such-key = 1\n");
    struct SCase {
        std::vector<std::string> args;
        int status;
        std::string output;  // in standard output or standard error
    } cases[] = {
        {{"--version"}, 0, "tabellan-catalogue " TABELLAN_VERSION},
        {{"--help"}, 0, "--max-per-address"},
        {{"--no-such-flag"}, 2, "no-such-flag"},
        {{"--port", "70000"}, 2, "70000"},
        {{"--threads", "many"}, 2, "many"},
        {{"--config", root.File("bad.conf")}, 2, "no-such-key"},
        {{"--config", root.File("missing.conf")}, 2, "missing.conf"},
        {{"--root", root.File("missing"), "--port", "0"}, 1, "not a folder"},
        {{"--root", root.Path(), "--bind", "203.0.113.7", "--port", "0"}, 1, "cannot listen"},
    };
    for (const SCase& c : cases) {
        const auto run = CServerProcess::Run(c.args);
        EXPECT_EQ(run.status, c.status) << c.args[0] << "\n" << run.err;
        EXPECT_NE((run.out + run.err).find(c.output), std::string::npos)
            << c.args[0] << ": " << run.out << run.err;
    }
}

TEST(ServerOperationsTest, ConfigFileTakesTheFlagsKeysAndTheHealthCheckCountsEntries) {
    CScratchFolder root;
    CScratchFolder state;
    root.Write("One.pdb", "one");
    root.Write("Two.pdb", "two");
    root.Write("server.conf", "# comment\nroot = \"" + root.Path() +
                                  "\"\nport = 0\nstate = " + state.File("counts") +
                                  "\nmax-per-address = 4\nheader-timeout = 5\n");
    CServerProcess server({"--config", root.File("server.conf")});
    ASSERT_TRUE(server.WaitUntilServing());
    EXPECT_NE(server.OutLines()[0].find("2 entries from " + root.Path()), std::string::npos);
    const SHttpReply health = CHttpProbe::Get(server.Port(), "/health");
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.Header("content-type"), "application/json");
    EXPECT_EQ(health.body, "{\"status\":\"ok\",\"entries\":2}\n");
    EXPECT_EQ(health.Header("cache-control"), "no-store");
    // The state file named in the configuration was made.
    EXPECT_TRUE(state.Exists("counts"));
}

TEST(ServerOperationsTest, EachRequestGetsACommonLogFormatLineWithItsDuration) {
    CScratchFolder root;
    root.Write("One.pdb", "12345");
    CServerProcess server({"--root", root.Path(), "--port", "0"});
    ASSERT_TRUE(server.WaitUntilServing());
    // One connection: its requests end, and are logged, in order.
    const int fd = CHttpProbe::Connect(server.Port());
    CHttpProbe::Send(fd, "GET /nothing?a=\"b\" HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(CHttpProbe::Read(fd).status, 404);
    CHttpProbe::Send(fd, "GET /health HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(CHttpProbe::Read(fd).status, 200);
    ::close(fd);
    ASSERT_TRUE(server.WaitForLine("/health"));
    const auto lines = server.OutLines();
    ASSERT_EQ(lines.size(), 3u);
    // host ident user [time] "request" status bytes seconds
    const std::regex format(
        R"(^127\.0\.0\.1 - - \[\d\d/[A-Z][a-z]{2}/\d{4}:\d\d:\d\d:\d\d [+-]\d{4}\] )"
        R"("GET (\S+) HTTP/1\.1" (\d{3}) (\d+|-) \d+\.\d{6}$)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[1], m, format)) << lines[1];
    // A quote in the target cannot end the request field early.
    EXPECT_EQ(m[1], "/nothing?a=\\x22b\\x22");
    EXPECT_EQ(m[2], "404");
    ASSERT_TRUE(std::regex_match(lines[2], m, format)) << lines[2];
    EXPECT_EQ(m[2], "200");
    EXPECT_EQ(m[3], "28");
}

// Whether this machine has IPv6 at all (containers often have it turned off).
bool HasIpv6() {
    const int fd = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in6 any{};
    any.sin6_family = AF_INET6;
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&any), sizeof any) == 0;
    ::close(fd);
    return bound;
}

TEST(ServerOperationsTest, BindingEveryAddressShowsABracketedUrlAndTakesIpv4AndIpv6) {
    if (!HasIpv6())
        GTEST_SKIP() << "no IPv6 on this machine";
    CScratchFolder root;
    CServerProcess server({"--root", root.Path(), "--bind", "::", "--port", "0"});
    ASSERT_TRUE(server.WaitUntilServing());
    ASSERT_EQ(server.Url(), "http://[::]:" + std::to_string(server.Port()) + "/");
    EXPECT_EQ(CHttpProbe::Get(server.Port(), "/health").status, 200);
    const int fd = CHttpProbe::Connect(server.Port(), "::1");
    if (fd < 0)
        GTEST_SKIP() << "no IPv6 loopback on this machine";
    CHttpProbe::Send(fd, "GET /health HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(CHttpProbe::Read(fd).status, 200);
    ::close(fd);
}

TEST(ServerOperationsTest, HangupReadsTheFolderAgainWithoutDroppingConnections) {
    CScratchFolder root;
    root.Write("One.pdb", "one");
    CScratchFolder logs;
    CServerProcess server(
        {"--root", root.Path(), "--port", "0", "--access-log", logs.File("access.log")});
    ASSERT_TRUE(server.WaitUntilServing());
    const int fd = CHttpProbe::Connect(server.Port());
    const std::string request = "GET /health HTTP/1.1\r\nHost: x\r\n\r\n";
    // Twice: the first is surely logged once the second is answered.
    for (int i = 0; i < 2; ++i) {
        CHttpProbe::Send(fd, request);
        EXPECT_EQ(CHttpProbe::Read(fd).body, "{\"status\":\"ok\",\"entries\":1}\n");
    }

    // A log rotation: the file is moved away, SIGHUP opens a new one.
    ASSERT_EQ(std::rename(logs.File("access.log").c_str(), logs.File("access.log.1").c_str()), 0);
    root.Write("Two.pdb", "two");
    server.Signal(SIGHUP);
    ASSERT_TRUE(server.WaitForLine("read the folder again: 2 entries", true));
    // The same connection, kept open across the reload, sees the new entry.
    ASSERT_TRUE(CHttpProbe::Send(fd, request));
    EXPECT_EQ(CHttpProbe::Read(fd).body, "{\"status\":\"ok\",\"entries\":2}\n");
    // A request on a connection is logged when it ends, before the next one
    // on it is answered: the one just read is in the new file, the first in
    // the old one.
    CHttpProbe::Send(fd, request);
    EXPECT_EQ(CHttpProbe::Read(fd).status, 200);
    ::close(fd);
    EXPECT_NE(logs.Read("access.log.1").find("\"GET /health HTTP/1.1\" 200"), std::string::npos);
    EXPECT_NE(logs.Read("access.log").find("\"GET /health HTTP/1.1\" 200"), std::string::npos);

    // A folder that cannot be read any more keeps the entries read before.
    ::chmod(root.Path().c_str(), 0);
    std::rename(root.Path().c_str(), (root.Path() + ".gone").c_str());
    server.Signal(SIGHUP);
    ASSERT_TRUE(server.WaitForLine("the entries read before are served on", true));
    std::rename((root.Path() + ".gone").c_str(), root.Path().c_str());
    ::chmod(root.Path().c_str(), 0700);
    EXPECT_EQ(CHttpProbe::Get(server.Port(), "/health").body,
              "{\"status\":\"ok\",\"entries\":2}\n");
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
    // Stopped, every request has ended: each of the five is logged once, in
    // one of the two files.
    size_t logged = 0;
    for (const char* name : {"access.log", "access.log.1"}) {
        const std::string text = logs.Read(name);
        for (size_t at = text.find("\"GET /health "); at != std::string::npos;
             at = text.find("\"GET /health ", at + 1))
            ++logged;
    }
    EXPECT_EQ(logged, 5u);
}

TEST(ServerOperationsTest, TerminateFinishesTheDownloadsInFlightAndRefusesNewConnections) {
    CScratchFolder root;
    std::string big(32 * 1024 * 1024, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7 + i / 4096);
    root.Write("Big.pdb", big);
    CServerProcess server({"--root", root.Path(), "--port", "0", "--quiet"});
    ASSERT_TRUE(server.WaitUntilServing());
    const std::string fileId = CHttpProbe::Search(server.Port()).at(0).fileId;

    const int fd = CHttpProbe::Connect(server.Port());
    CHttpProbe::Send(
        fd, "GET /?global_op=download_file&file_id=" + fileId + " HTTP/1.1\r\nHost: x\r\n\r\n");
    // The reply has begun (its headers are here) but is far from complete:
    // 32 MB do not fit into the socket buffers while this test reads nothing.
    char first[256];
    const ssize_t got = ::recv(fd, first, sizeof first, 0);
    ASSERT_GT(got, 0);
    server.Signal(SIGTERM);
    // Once it stops listening, new connections are refused...
    int probe;
    while ((probe = CHttpProbe::Connect(server.Port())) >= 0)
        ::close(probe);
    // ...while the download in flight goes on to its last byte.
    std::string rest(first, static_cast<size_t>(got));
    char buffer[65536];
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
        rest.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    const size_t bodyStart = rest.find("\r\n\r\n");
    ASSERT_NE(bodyStart, std::string::npos);
    EXPECT_TRUE(rest.compare(bodyStart + 4, std::string::npos, big) == 0);
    EXPECT_EQ(rest.size() - bodyStart - 4, big.size());
    EXPECT_EQ(server.Wait(), 0);
}

TEST(ServerOperationsTest, TheShippedUnitStartsTheServerWithTheShippedConfiguration) {
    std::ifstream unitFile(TABELLAN_CATALOGUE_UNIT);
    std::stringstream unit;
    unit << unitFile.rdbuf();
    for (const char* line : {"Type=notify", "DynamicUser=yes", "StateDirectory=tabellan-catalogue",
                             "ProtectSystem=strict", "ExecReload=/bin/kill -HUP $MAINPID",
                             "RestartPreventExitStatus=2"})
        EXPECT_NE(unit.str().find(std::string("\n") + line + "\n"), std::string::npos) << line;
    const std::regex exec(
        R"(\nExecStart=(\S+)/tabellan-catalogue --config (\S+)/tabellan-catalogue\.conf\n)");
    EXPECT_TRUE(std::regex_search(unit.str(), exec)) << unit.str();

    // Every key of the shipped configuration is one the server knows; the
    // folder and the state file are the ones the unit may read and write.
    std::ifstream confFile(TABELLAN_CATALOGUE_CONF);
    std::stringstream conf;
    conf << confFile.rdbuf();
    EXPECT_NE(conf.str().find("root = \"/srv/tabellan-catalogue\""), std::string::npos);
    EXPECT_NE(conf.str().find("state = \"/var/lib/tabellan-catalogue/downloads\""),
              std::string::npos);
    CScratchFolder root;
    root.Write("One.pdb", "one");
    CServerProcess server({"--config", TABELLAN_CATALOGUE_CONF, "--root", root.Path(), "--state",
                           root.File("counts"), "--port", "0"});
    ASSERT_TRUE(server.WaitUntilServing())
        << (server.ErrLines().empty() ? "" : server.ErrLines()[0]);
    EXPECT_EQ(CHttpProbe::Get(server.Port(), "/health").status, 200);
}

TEST(ServerOperationsTest, SystemdHearsWhenItIsReadyReloadingAndStopping) {
    CScratchFolder root;
    const std::string path = root.File("notify");
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const timeval patience{30, 0};  // a server that never says fails the test, not hangs it
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    auto next = [fd] {
        char buffer[256];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
    };
    CServerProcess server({"--root", root.Path(), "--port", "0", "--quiet"},
                          {"NOTIFY_SOCKET=" + path});
    EXPECT_EQ(next(), "READY=1");
    server.Signal(SIGHUP);
    EXPECT_EQ(next(), "RELOADING=1");
    EXPECT_EQ(next(), "READY=1");
    server.Signal(SIGTERM);
    EXPECT_EQ(next(), "STOPPING=1");
    EXPECT_EQ(server.Wait(), 0);
    ::close(fd);
}

}  // namespace

}  // namespace tabellan::test
