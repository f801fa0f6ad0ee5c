// The HTTP session: deadlines, cancellation, progress, statuses, TLS trust
// and the messages that say what happened, against scripted local servers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "net/byte_count.h"
#include "net/http_session.h"
#include "scripted_server.h"

namespace tabellan::test {

namespace {

using namespace std::chrono_literals;

constexpr uint64_t kMB = 1024 * 1024;

// The expected messages show the session setting this label into its own sentences, after "The" or
// "to the", so it starts in lower case and without an article.
std::string Label(const CScriptedServer& server) {
    return "test server " + server.Url();
}

// Deadlines of one second keep the failing cases short. The expected messages quote that figure,
// so a change here changes the texts compared below.
CNetSettings Quick() {
    CNetSettings settings;
    settings.connectSeconds = 2;
    settings.replySeconds = 1;
    settings.stallSeconds = 1;
    return settings;
}

// Sends the head of a reply announcing `length` bytes, then `sent` of them.
void SendPart(CScriptedConnection& c, uint64_t length, uint64_t sent) {
    c.ReadRequest();
    c.Send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n");
    c.Send(std::string(sent, 'x'));
}

TEST(ByteCountTest, AmountsReadAsPeopleWriteThem) {
    // A total of 0 gives the amount alone. Otherwise both amounts share the total's unit while the
    // part still shows there: 60000 of 20 MB is 0.057 MB, written 0.1. A part above zero that
    // would round to nothing keeps its own unit, so 40000 bytes of 1 GB read "39 KB of 1.0 GB".
    const std::tuple<uint64_t, uint64_t, const char*> cases[] = {
        {1, 0, "1 byte"},
        {512, 0, "512 bytes"},
        {12 * 1024, 0, "12 KB"},
        {1258291, 0, "1.2 MB"},
        {1258291, 18 * kMB, "1.2 of 18 MB"},
        {10, 1000, "10 of 1000 bytes"},
        {0, 3 * 1024 * kMB + 512 * kMB, "0.0 of 3.5 GB"},
        {30, 100000, "30 bytes of 98 KB"},
        {40000, kMB * 1024, "39 KB of 1.0 GB"},
        {60000, 20 * kMB, "0.1 of 20 MB"},
    };
    for (const auto& [done, total, text] : cases)
        EXPECT_EQ(FormatByteProgress(done, total), text) << done << " " << total;
}

// One session makes the four requests in turn, so a request ended by its deadline must leave it
// fit for the next. kReply bounds the whole reply, kStall only the silence between bytes.
TEST(HttpSessionTest, ServersThatHangDripOrStallEndAtTheirDeadlineWithWhatHappened) {
    CScriptedServer hanging([](CScriptedConnection& c) {
        c.ReadRequest();
        // The 60 seconds are only an upper bound: the server's destructor wakes the wait, so the
        // test doesn't last that long.
        c.WaitForStop(60);
    });
    CScriptedServer dripping([](CScriptedConnection& c) {
        c.ReadRequest();
        c.Send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
        // At one byte every 0.2 seconds the 100 bytes would take about 20 seconds, yet the gaps
        // stay well under one. Only a deadline on the whole reply can end this. Send() turns false
        // once the client is gone, which ends the loop.
        while (c.Send("x") && !c.WaitForStop(0.2)) {
        }
    });
    CScriptedServer stalling([](CScriptedConnection& c) {
        SendPart(c, 1000, 10);
        c.WaitForStop(60);
    });
    CHttpSession session(Quick());
    const auto get = [&](const CScriptedServer& server, CHttpRequest::EDeadline deadline) {
        std::string body;
        return session.Get(
            server.Url() + "/x", Label(server), kMB,
            [&](std::string_view piece) {
                body.append(piece);
                return CStatus::Ok();
            },
            deadline);
    };
    const CStatus hung = get(hanging, CHttpRequest::EDeadline::kReply);
    EXPECT_EQ(hung.ToString(),
              "Unreachable: The test server " + hanging.Url() + " did not answer within 1 second.");
    const CStatus dripped = get(dripping, CHttpRequest::EDeadline::kReply);
    EXPECT_TRUE(dripped.Is(CStatus::ECode::kUnreachable));
    // How many bytes arrive within the second depends on timing, about five here, so the count is
    // left out of the comparison.
    EXPECT_NE(dripped.Message().find(" of 100 bytes of its reply within 1 second."),
              std::string::npos)
        << dripped.Message();
    // A download may take long; only a stall ends it.
    const CStatus stalled = get(stalling, CHttpRequest::EDeadline::kStall);
    EXPECT_EQ(stalled.Message(), "The test server " + stalling.Url() +
                                     " stopped sending for 1 second after 10 of 1000 bytes.");
    // No byte arrived at all, so the message speaks of no answer and not of a stall.
    const CStatus silent = get(hanging, CHttpRequest::EDeadline::kStall);
    EXPECT_EQ(silent.Message(),
              "The test server " + hanging.Url() + " did not answer within 1 second.");
}

TEST(HttpSessionTest, ABrokenOffDownloadSaysHowFarItCame) {
    CScriptedServer resetting([](CScriptedConnection& c) {
        // 1258291 bytes are 1.2 MB. The request allows 32 MB, more than the 18 MB announced, so
        // the size limit can't end it before the reset.
        SendPart(c, 18 * kMB, 1258291);
        c.WaitForStop(0.3);  // the client reads what came; then the server dies
        c.Reset();
    });
    CHttpSession session(Quick());
    uint64_t got = 0;
    const CStatus status = session.Get(
        resetting.Url() + "/big", Label(resetting), 32 * kMB,
        [&](std::string_view piece) {
            got += piece.size();
            return CStatus::Ok();
        },
        CHttpRequest::EDeadline::kStall);
    EXPECT_EQ(status.ToString(), "Unreachable: The test server " + resetting.Url() +
                                     " closed the connection after 1.2 of 18 MB.");
    EXPECT_GT(got, kMB);  // what the reset did not throw away

    const std::string refused = "http://127.0.0.1:" + std::to_string(UnusedPort());
    std::string body;
    EXPECT_EQ(session.GetAll(refused + "/", "test server " + refused, kMB, body).Message(),
              "The test server " + refused + " cannot be reached: it refused the connection.");
}

TEST(HttpSessionTest, CancelEndsARequestInProgressWithinASecond) {
    CScriptedServer hanging([](CScriptedConnection& c) {
        SendPart(c, 1000, 10);
        c.WaitForStop(60);
    });
    CNetSettings patient;
    // With ten minutes allowed for reply and stall, neither deadline can end the request during
    // the test; only the flag can.
    patient.replySeconds = patient.stallSeconds = 600;
    CHttpSession session(patient);
    std::atomic<bool> cancel{false};
    session.SetCancelFlag(&cancel);
    std::atomic<uint64_t> seen{0};
    session.SetProgress([&](uint64_t received, uint64_t) { seen = received; });
    // A plain object shared with the request thread: it is read only after join(), which makes the
    // write visible here.
    CStatus status;
    std::atomic<bool> done{false};
    std::thread request([&] {
        std::string body;
        status = session.GetAll(hanging.Url() + "/", Label(hanging), kMB, body);
        done = true;
    });
    // Waiting for all ten bytes makes sure the flag is raised in the middle of a reply and not
    // before the connection exists.
    while (seen.load() < 10)
        std::this_thread::yield();
    const auto asked = std::chrono::steady_clock::now();
    cancel = true;
    // Five seconds bound the measuring, not the request: past them join() still waits for it to
    // return, and the check for one second fails.
    while (!done.load() && std::chrono::steady_clock::now() - asked < 5s)
        std::this_thread::yield();
    const auto took = std::chrono::steady_clock::now() - asked;
    request.join();
    EXPECT_LT(took, 1s);
    EXPECT_EQ(status.ToString(),
              "Cancelled: The request to the test server " + hanging.Url() + " was cancelled.");
    // A flag already set sends nothing.
    const int connections = hanging.Connections();
    std::string body;
    EXPECT_TRUE(session.GetAll(hanging.Url() + "/", Label(hanging), kMB, body)
                    .Is(CStatus::ECode::kCancelled));
    EXPECT_EQ(hanging.Connections(), connections);
}

TEST(HttpSessionTest, StatusesCapsAndHeadersOfTheAnswer) {
    // Reply() announces Connection: close and the handler serves one request, so each call below
    // needs a new connection. The PUT gets its 201 only if header and body arrive exactly as
    // given; otherwise it falls through to 400.
    CScriptedServer server([](CScriptedConnection& c) {
        const std::string request = c.ReadRequest();
        if (request.starts_with("GET /locked"))
            c.Send(CScriptedServer::Reply(401, "Unauthorized", "no",
                                          "WWW-Authenticate: Basic realm=\"x\"\r\n"));
        else if (request.starts_with("GET /gone"))
            c.Send(CScriptedServer::Reply(404, "Not \x1b[31mFound", "error page"));
        else if (request.starts_with("GET /big"))
            c.Send(CScriptedServer::Reply(200, "OK", std::string(5000, 'x')));
        else if (request.starts_with("PUT /item") &&
                 request.find("\r\nIf-Match: \"1\"\r\n") != std::string::npos &&
                 request.ends_with("\r\n\r\nBEGIN:VCARD"))
            c.Send(CScriptedServer::Reply(201, "Created", "", "ETag: \"2\"\r\n"));
        else
            c.Send(CScriptedServer::Reply(400, "Bad Request", ""));
    });
    CHttpSession session(Quick());
    std::string body;
    const CStatus locked = session.GetAll(server.Url() + "/locked", Label(server), kMB, body);
    EXPECT_EQ(locked.ToString(), "Unauthorized: The test server " + server.Url() +
                                     " refused the user name or password (HTTP status 401 "
                                     "Unauthorized).");
    // The reason phrase holds an escape character, which would start a colour sequence on a
    // terminal. The message must show it as "?", while the printable rest, "[31m", stays.
    const CStatus gone = session.GetAll(server.Url() + "/gone", Label(server), kMB, body);
    EXPECT_EQ(gone.ToString(), "Refused: The test server " + server.Url() +
                                   " refused the request (HTTP status 404 Not ?[31mFound).");
    EXPECT_TRUE(body.empty());  // an error page is never handed on
    const CStatus big = session.GetAll(server.Url() + "/big", Label(server), 4096, body);
    EXPECT_EQ(big.ToString(), "Refused: The test server " + server.Url() +
                                  " sent a reply larger than 4.0 KB; it was not accepted.");

    CHttpRequest put;
    put.method = "PUT";
    put.url = server.Url() + "/item";
    put.server = Label(server);
    put.headers = {"If-Match: \"1\""};
    put.body = "BEGIN:VCARD";
    CHttpReply reply;
    ASSERT_EQ(session.Perform(put, reply).ToString(), "OK");
    EXPECT_EQ(reply.status, 201);
    EXPECT_EQ(reply.reason, "Created");
    // Sent as "ETag" and asked for as "etag": the lookup ignores case, and the value keeps its
    // quotes.
    EXPECT_EQ(reply.Header("etag"), "\"2\"");
}

TEST(HttpSessionTest, HttpsTrustsACertificateOnlyWhenTheCaFileOrTheEnvironmentNamesIt) {
    CTestCertificate certificate;
    if (!certificate.Made())
        GTEST_SKIP() << "the openssl tool could not make a certificate";
    CScriptedServer server(
        [](CScriptedConnection& c) {
            c.ReadRequest();
            c.Send(CScriptedServer::Reply(200, "OK", "secret"));
        },
        &certificate);
    // Each call makes a new session, so settings and environment are taken up afresh. The result
    // is the body on success and the message otherwise, which lets one comparison cover both.
    const auto get = [&](const CNetSettings& settings) {
        CHttpSession session(settings);
        std::string body;
        const CStatus status = session.GetAll(server.Url() + "/", Label(server), kMB, body);
        return status.IsOk() ? body : status.Message();
    };
    ::unsetenv("SSL_CERT_FILE");
    ::unsetenv("CURL_CA_BUNDLE");
    CNetSettings settings = Quick();
    const std::string refused = get(settings);
    EXPECT_NE(refused.find("The test server " + server.Url() +
                           " cannot be reached securely: its certificate is not trusted"),
              std::string::npos)
        << refused;
    settings.caFile = certificate.CertFile();
    EXPECT_EQ(get(settings), "secret");
    {
        // Trusted, but made out for 127.0.0.1 and not for the name asked for.
        const std::string url = server.Url();
        // rfind() finds the colon before the port, not the one after the scheme. Only the host
        // changes: the same ":40000" now follows localhost.
        const std::string byName = "https://localhost" + url.substr(url.rfind(':')) + "/";
        CHttpSession session(settings);
        std::string body;
        EXPECT_EQ(session.GetAll(byName, "test server", kMB, body).Message(),
                  "The test server cannot be reached securely: its certificate is made out for "
                  "another name.");
    }
    // Quick() names no CA file, so trust can come only from the variable. Each is removed before
    // the next is tried, or the second could pass on the strength of the first.
    for (const char* variable : {"SSL_CERT_FILE", "CURL_CA_BUNDLE"}) {
        ::setenv(variable, certificate.CertFile().c_str(), 1);
        EXPECT_EQ(get(Quick()), "secret") << variable;
        ::unsetenv(variable);
    }
    // An unreadable CA file must end the request before any connection, although this server has
    // answered earlier calls.
    settings.caFile = certificate.CertFile() + ".missing";
    EXPECT_EQ(get(settings), "The CA file \"" + settings.caFile +
                                 "\" cannot be read; test server " + server.Url() +
                                 " was not contacted.");
}

}  // namespace

}  // namespace tabellan::test
