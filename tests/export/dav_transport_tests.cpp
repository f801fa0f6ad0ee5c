// The export's run against servers that hang, refuse, ask for a password
// again or refuse single items, and over https with a private certificate:
// one connection per run, a run that ends at the first failure that is not
// an item's own, cancellation, and vdir folders cancelled between files.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <thread>

#include "export/dav_store.h"
#include "export/export_tally.h"
#include "export/pim_session.h"
#include "export/vdir_store.h"
#include "scripted_server.h"

namespace tabellan::test {
namespace {

namespace fs = std::filesystem;

// Runs an export session against servers scripted in the test process, and once against a folder,
// then checks how the run ended. A handler answers the store's requests on the server's side; on
// the test's side ExportNames takes a store through Begin, one ExportContact for each name, Prune
// and Ended. Three results are compared: the status that ended the run, the tally's counts and
// problem lines, and the requests the server recorded. State used by a handler or a second thread
// is declared before its user, so that it outlives it.
constexpr const char* kEmptyListing = "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\"/>";

// A reply that keeps the connection open for the next request.
std::string KeptReply(int status, const std::string& reason, const std::string& body,
                      const std::string& extraHeaders = {}) {
    // Content-Length tells the client where the body ends, so the reply is complete without
    // closing the connection. Each header in `extraHeaders` must bring its own CRLF, since the
    // blank line that ends the head follows directly; with none given, the CRLF after the length
    // does that work.
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extraHeaders + "\r\n" +
           body;
}

// A CardDAV collection at /book/ that lists nothing and answers each PUT
// with the status `put` gives for its item's URL; a connection serves
// request after request.
CScriptedServer::CHandler Collection(std::function<int(const std::string& url)> put) {
    // `put` is captured by value because the handler runs long after Collection has returned.
    return [put](CScriptedConnection& c) {
        // An empty request is taken as the end of the connection and ends the handler.
        for (std::string request = c.ReadRequest(); !request.empty(); request = c.ReadRequest()) {
            const std::string line = request.substr(0, request.find("\r\n"));
            if (line.starts_with("REPORT")) {
                c.Send(KeptReply(207, "Multi-Status", kEmptyListing));
                continue;
            }
            // Cuts the URL out of the request line: in "PUT /book/x.vcf HTTP/1.1" the first space
            // is at 3, so `from` is 4, the next space is at 15, and 11 characters remain. Whatever
            // is not a REPORT comes here, not PUT alone.
            const size_t from = line.find(' ') + 1;
            const int status = put(line.substr(from, line.find(' ', from) - from));
            // 412 has no branch of its own and takes the last text, so a new status needs a branch
            // or it is sent as "Precondition Failed".
            const char* reason = status == 201   ? "Created"
                                 : status == 401 ? "Unauthorized"
                                 : status == 403 ? "Forbidden"
                                                 : "Precondition Failed";
            // HTTP wants a challenge with each 401, and the client learns from it which scheme to
            // log in with.
            c.Send(KeptReply(status, reason, "",
                             status == 401 ? "WWW-Authenticate: Basic realm=\"dav\"\r\n" : ""));
        }
    };
}

// One second for the reply keeps the tests with hanging servers short; a test that must not meet
// this deadline passes a larger number.
CNetSettings Quick(int replySeconds = 1) {
    CNetSettings net;
    net.connectSeconds = 2;
    net.replySeconds = replySeconds;
    return net;
}

// Exports contacts named by `names` through one session; the run's end.
CStatus ExportNames(IPimStore& store, const std::vector<std::u16string>& names, CExportTally& tally,
                    const std::atomic<bool>* cancel = nullptr) {
    CPimSession session(store, u"People", tally);
    session.SetCancelFlag(cancel);
    // Without a session there is nothing to export or prune, so Begin's failure is itself the end
    // of the run.
    if (CStatus began = session.Begin(); !began.IsOk())
        return began;
    // HasEnded is asked before each record, so a failure that ends the run on "A" leaves "B" and
    // "C" untried.
    for (size_t i = 0; i < names.size() && !session.HasEnded(); ++i) {
        CContactRecord c;
        c.texts[kLastName] = names[i];
        // The name is also the item's key: exporting the same name again addresses the same item.
        // Labels count from 1, so index 1 is the "record 2" expected in the problem lines.
        session.ExportContact(c, {names[i]}, "record " + std::to_string(i + 1));
    }
    // Prune is called on an ended session too; it must then remove nothing, and Ended still has to
    // report what stopped the run.
    session.Prune();
    return session.Ended();
}

size_t Count(const std::vector<std::string>& lines, const std::string& start) {
    size_t n = 0;
    for (const std::string& line : lines)
        n += line.starts_with(start) ? 1 : 0;
    return n;
}

TEST(DavRunTest, ItemsTheServerRefusesFailAloneOverOneConnection) {
    // Atomic because the handler counts on the server's side while the test runs on its own
    // thread. PUT 1 gets 201, PUT 2 gets 403, PUT 3 gets 412 and PUT 4 gets 201, so A and D are
    // added while B and C fail.
    std::atomic<int> puts{0};
    CScriptedServer server(Collection([&](const std::string&) {
        const int n = ++puts;
        return n == 2 ? 403 : n == 3 ? 412 : 201;
    }));
    CDavStore store(server.Url() + "/book/", EPimKind::kContacts, {}, {}, Quick());
    ASSERT_TRUE(store.Open().IsOk());
    CExportTally tally;
    EXPECT_TRUE(ExportNames(store, {u"A", u"B", u"C", u"D"}, tally).IsOk());
    EXPECT_EQ(tally.Added(), 2);
    EXPECT_EQ(tally.Failed(), 2);
    ASSERT_EQ(tally.Problems().size(), 2u);
    EXPECT_EQ(tally.Problems()[0], "record 2: the server refused the item: HTTP 403 Forbidden");
    EXPECT_EQ(tally.Problems()[1],
              "record 3: an item of the same UID was added on the server meanwhile");
    // The listing and four PUTs share one connection, the refused ones included: a 403 or 412 must
    // not make the store reconnect.
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(Count(server.Requests(), "PUT"), 4u);
}

TEST(DavRunTest, ARefusedPasswordEndsTheRunAtItsFirstRequest) {
    CScriptedServer server(Collection([](const std::string&) { return 401; }));
    CDavStore store(server.Url() + "/book/", EPimKind::kContacts, "ann", "wrong", Quick());
    // Open succeeds with the wrong password, and Collection answers the REPORT without looking at
    // it, so the refusal first shows at a PUT.
    ASSERT_TRUE(store.Open().IsOk());
    CExportTally tally;
    const CStatus ended = ExportNames(store, {u"A", u"B", u"C"}, tally);
    EXPECT_TRUE(ended.Is(CStatus::ECode::kUnauthorized)) << ended.ToString();
    EXPECT_EQ(ended.Message(),
              "The CardDAV server " + server.Url() +
                  " refused the user name or password (HTTP status 401 Unauthorized).");
    // Only the first record's item was tried, with the password once.
    std::set<std::string> puts;
    for (const std::string& line : server.Requests()) {
        if (line.starts_with("PUT"))
            puts.insert(line);
    }
    EXPECT_EQ(puts.size(), 1u);
    EXPECT_EQ(tally.Failed(), 0);  // the run's end is its one message
    EXPECT_TRUE(tally.Problems().empty());
    // The store does not send the refused password again.
    const size_t sent = server.Requests().size();
    // Calls the store directly, past the ended session, so it is the store itself that must
    // remember the refusal.
    EXPECT_TRUE(store.Put("x", "x", "").status.Is(CStatus::ECode::kUnauthorized));
    EXPECT_EQ(server.Requests().size(), sent);
}

TEST(DavRunTest, AServerThatCannotBeReachedEndsTheRunAfterOneFailure) {
    // Hangs after listing: the first PUT waits for its deadline, then
    // nothing more is sent.
    CScriptedServer hangsOnPut([](CScriptedConnection& c) {
        for (std::string request = c.ReadRequest(); !request.empty(); request = c.ReadRequest()) {
            if (!request.starts_with("REPORT")) {
                // Holds the connection without a reply for far longer than the client's one
                // second, so the client's deadline ends the wait.
                c.WaitForStop(60);
                return;
            }
            c.Send(KeptReply(207, "Multi-Status", kEmptyListing));
        }
    });
    CScriptedServer silent([](CScriptedConnection& c) {
        // The listing is read, and so recorded, but not answered: the run ends in Begin's exchange
        // and no PUT follows.
        c.ReadRequest();
        c.WaitForStop(60);
    });
    const std::string closedPort = "http://127.0.0.1:" + std::to_string(UnusedPort());
    struct Case {
        std::string url;
        std::string message;
        size_t requests;
    } cases[] = {
        {hangsOnPut.Url(),
         "The CardDAV server " + hangsOnPut.Url() + " did not answer within 1 second.", 2},
        {silent.Url(), "The CardDAV server " + silent.Url() + " did not answer within 1 second.",
         1},
        {closedPort,
         "The CardDAV server " + closedPort + " cannot be reached: it refused the connection.", 0},
    };
    for (const Case& c : cases) {
        CDavStore store(c.url + "/book/", EPimKind::kContacts, {}, {}, Quick());
        // Open succeeds even for the closed port; an unreachable server shows only once the run
        // sends something.
        ASSERT_TRUE(store.Open().IsOk());
        CExportTally tally;
        const CStatus ended = ExportNames(store, {u"A", u"B", u"C"}, tally);
        EXPECT_TRUE(ended.Is(CStatus::ECode::kUnreachable)) << ended.ToString();
        EXPECT_EQ(ended.Message(), c.message);
        // A failure of the server is not counted against an item, so the summary has no failed
        // records.
        EXPECT_EQ(tally.Summary("contact"), "0 contacts added.");
    }
    // Two requests are the REPORT and the PUT of A; a PUT for B or C would raise the number.
    EXPECT_EQ(hangsOnPut.Requests().size(), 2u);
    EXPECT_EQ(silent.Requests().size(), 1u);
}

TEST(DavRunTest, CancelEndsARequestInProgress) {
    CScriptedServer silent([](CScriptedConnection& c) {
        c.ReadRequest();
        c.WaitForStop(60);
    });
    // A deadline far off: only the cancel flag can end the listing.
    CDavStore store(silent.Url() + "/book/", EPimKind::kContacts, {}, {}, Quick(600));
    ASSERT_TRUE(store.Open().IsOk());
    std::atomic<bool> cancel{false};
    std::thread canceller([&] {
        // Waits until the server has recorded the REPORT, so that the flag is raised while the
        // request is under way and not before it was sent.
        while (silent.Requests().empty())
            std::this_thread::yield();
        cancel = true;
    });
    CExportTally tally;
    const CStatus ended = ExportNames(store, {u"A"}, tally, &cancel);
    // Joined before the checks: the thread refers to `cancel` and `silent`, and a std::thread
    // destroyed while joinable ends the process.
    canceller.join();
    EXPECT_TRUE(ended.Is(CStatus::ECode::kCancelled)) << ended.ToString();
    EXPECT_EQ(silent.Requests().size(), 1u);
}

TEST(DavRunTest, HttpsWithAPrivateCertificateIsTrustedThroughTheCaFileOnly) {
    CTestCertificate certificate;
    if (!certificate.Made())
        GTEST_SKIP() << "the openssl tool could not make a certificate";
    CScriptedServer server(Collection([](const std::string&) { return 201; }), &certificate);
    CNetSettings net = Quick();
    CDavStore untrusted(server.Url() + "/book/", EPimKind::kContacts, "ann", "pw", net);
    ASSERT_TRUE(untrusted.Open().IsOk());
    CExportTally tally;
    const CStatus refused = ExportNames(untrusted, {u"A", u"B"}, tally);
    // A certificate that is not trusted counts as an unreachable server, so it ends the run rather
    // than failing A and B one by one.
    EXPECT_TRUE(refused.Is(CStatus::ECode::kUnreachable)) << refused.ToString();
    EXPECT_NE(refused.Message().find("cannot be reached securely: its certificate is not trusted"),
              std::string::npos)
        << refused.Message();

    // Set before the second store is built; apart from this file both stores get the same settings
    // and login, so trust can come from nowhere else.
    net.caFile = certificate.CertFile();
    CDavStore trusted(server.Url() + "/book/", EPimKind::kContacts, "ann", "pw", net);
    ASSERT_TRUE(trusted.Open().IsOk());
    CExportTally done;
    EXPECT_TRUE(ExportNames(trusted, {u"A", u"B"}, done).IsOk());
    EXPECT_EQ(done.Summary("contact"), "2 contacts added.");
}

TEST(DavRunTest, AddressesTheStoreRefusesBeforeSendingAnything) {
    struct Case {
        std::string url, user;
    } cases[] = {
        {"http://127.example.org/book/", "ann"},  // a name, not this machine
        {"https://ann:pw@dav.example.org/book/", ""},
        {"https://dav.example.org/book/#x", ""},
        {"http://", ""},
    };
    for (const Case& c : cases) {
        // The first case pairs plain http with a password; its host begins like a loopback address
        // but is a name. The others give no separate user, so they are refused for the URL alone:
        // a login inside it, a fragment, no host.
        CDavStore store(c.url, EPimKind::kContacts, c.user, c.user.empty() ? "" : "pw");
        EXPECT_TRUE(store.Open().Is(CStatus::ECode::kInvalidArgument)) << c.url;
    }
}

TEST(VdirRunTest, ACancelledRunStopsBetweenFilesAndPrunesNothing) {
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and `folder` may be taken
    // from `pattern` only after the call.
    std::string pattern = (fs::temp_directory_path() / "tabellan-cancel-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    CVdirStore store(folder.string(), EPimKind::kContacts);
    ASSERT_TRUE(store.Open().IsOk());
    CExportTally first;
    ASSERT_TRUE(ExportNames(store, {u"A", u"B", u"C"}, first).IsOk());

    // Cancelled after the first record: B and C keep their files, nothing
    // half-written is left.
    std::atomic<bool> cancel{false};
    CExportTally tally;
    // The session is driven by hand here, since ExportNames has no point between two records at
    // which to raise the flag.
    CPimSession session(store, u"People", tally);
    session.SetCancelFlag(&cancel);
    ASSERT_TRUE(session.Begin().IsOk());
    CContactRecord a;
    // The name changes but the key stays "A", so the existing file is updated and none is added.
    a.texts[kLastName] = u"A2";
    session.ExportContact(a, {u"A"}, "record 1");
    cancel = true;
    CContactRecord d;
    d.texts[kLastName] = u"D";
    session.ExportContact(d, {u"D"}, "record 2");
    // B and C were not exported in this session, so a Prune that ignored the cancellation would
    // take them for records that are gone.
    session.Prune();
    EXPECT_TRUE(session.Ended().Is(CStatus::ECode::kCancelled));
    EXPECT_EQ(tally.Summary("contact"), "0 contacts added, 1 updated.");
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().extension(), ".vcf") << entry.path();
        ++files;
    }
    // Three files are A, B and C. Writing D would give four, and pruning would leave fewer.
    EXPECT_EQ(files, 3u);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tabellan::test
