// Downloads: streamed whole, validated for caches, never past the size
// limit, and counted exactly once however many servers share the folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "catalogue_fixtures.h"
#include "http_probe.h"
#include "server/download_counter.h"
#include "server_process.h"

namespace tabellan::test {

namespace {

// Fills the string from a linear congruential generator with a fixed seed, so the same size gives
// the same bytes on every run. The arithmetic wraps at 32 bits by design. The top byte of x is
// taken because the low bits of such a generator repeat after short periods, and a repeating
// pattern could hide blocks that arrive swapped or doubled.
std::string Pattern(size_t size) {
    std::string bytes(size, '\0');
    uint32_t x = 12345;
    for (char& c : bytes) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    return bytes;
}

std::string DownloadTarget(const SSearchEntry& entry) {
    return "/?global_op=download_file&file_id=" + entry.fileId;
}

// Asks for the detail page and cuts out the text between the last two "^!" marks. With a body
// ending in "b^!7^!", end is the final mark, the search from end - 1 finds the mark after b, and
// "7" is left. The count stays a string, so callers compare it with a string. Asking does not
// itself raise the count, which the exact totals below rely on.
std::string Downloads(int port, const SSearchEntry& entry) {
    const std::string body =
        CHttpProbe::Get(port, "/wireless/?screen=tbl_detail&one_file=1&doc_id=" + entry.docId +
                                  "&file_id=" + entry.fileId)
            .body;
    // The eighth and last token.
    const size_t end = body.rfind("^!");
    const size_t start = body.rfind("^!", end - 1);
    return body.substr(start + 2, end - start - 2);
}

TEST(ServerDownloadsTest, MembersAndFilesArriveWholeWithValidatorsThatCachesCanUse) {
    CScratchFolder root;
    // 17 bytes past 3 MiB, so the member does not end on a power-of-two block boundary and a short
    // last block has to arrive too.
    const std::string member = Pattern(3 * 1024 * 1024 + 17);
    WriteZip(root.File("Games.zip"), {{"big/Chess.pdb", member}, {"readme.txt", "Read me"}});
    root.Write("Caf\xC3\xA9.pdb", "coffee");
    CServerProcess server({"--root", root.Path(), "--port", "0", "--quiet"});
    ASSERT_TRUE(server.WaitUntilServing());
    const auto entries = CHttpProbe::Search(server.Port());
    ASSERT_EQ(entries.size(), 2u);
    // The test relies on the order of the results: the loose file comes before the archive, and
    // the archive is one entry however many members it has.
    const SSearchEntry& cafe = entries[0];
    const SSearchEntry& games = entries[1];

    const std::string memberTarget = "/archive/" + games.fileId + "/big/Chess.pdb";
    const SHttpReply whole = CHttpProbe::Get(server.Port(), memberTarget);
    ASSERT_EQ(whole.status, 200);
    // Compared inside EXPECT_TRUE so that a failure prints the size received and not two strings
    // of 3 MB.
    EXPECT_TRUE(whole.body == member) << whole.body.size();
    EXPECT_EQ(whole.Header("content-disposition"),
              "attachment; filename=\"Chess.pdb\"; filename*=UTF-8''Chess.pdb");
    const std::string tag = whole.Header("etag");
    ASSERT_FALSE(tag.empty());
    // With "no-cache" a cache may store the reply but must ask again before using it, which is
    // what makes the entity tag above matter.
    EXPECT_EQ(whole.Header("cache-control"), "no-cache");

    const SHttpReply file = CHttpProbe::Get(server.Port(), DownloadTarget(cafe));
    EXPECT_EQ(file.body, "coffee");
    // The accented letter is two bytes in UTF-8, C3 A9. The plain name gets one underscore for
    // each byte, and the extended name carries both bytes percent-encoded.
    EXPECT_EQ(file.Header("content-disposition"),
              "attachment; filename=\"Caf__.pdb\"; filename*=UTF-8''Caf%C3%A9.pdb");

    // A cache that holds the bytes asks again and is told they still hold;
    // a changed validator gets the bytes.
    EXPECT_EQ(CHttpProbe::Get(server.Port(), memberTarget, "If-None-Match: " + tag + "\r\n").status,
              304);
    EXPECT_EQ(CHttpProbe::Get(server.Port(), memberTarget, "If-None-Match: \"other\"\r\n").status,
              200);
    const SHttpReply search = CHttpProbe::Get(server.Port(), "/wireless/?screen=tbl_search");
    EXPECT_EQ(search.Header("cache-control"), "public, max-age=60");
    EXPECT_EQ(CHttpProbe::Get(server.Port(), "/wireless/?screen=tbl_search",
                              "If-None-Match: " + search.Header("etag") + "\r\n")
                  .status,
              304);

    // HEAD tells the size and sends nothing; it is no download.
    const SHttpReply head = CHttpProbe::Get(server.Port(), memberTarget, {}, "HEAD");
    // The length is that of the full member, 3145745 bytes, although no body follows.
    EXPECT_EQ(head.Header("content-length"), std::to_string(member.size()));
    // Two downloads and one revalidation of the member; reading the text
    // member is no download.
    EXPECT_EQ(CHttpProbe::Get(server.Port(), "/archive/" + games.fileId + "/readme.txt").body,
              "Read me");
    // The count belongs to the archive's entry, so fetches of a member inside it add up there. The
    // 304 reply counts as well: the first fetch, the revalidation and the fetch with the other tag
    // make 3.
    EXPECT_EQ(Downloads(server.Port(), games), "3");
    EXPECT_EQ(Downloads(server.Port(), cafe), "1");
}

TEST(ServerDownloadsTest, AFileThatGrowsPastTheLimitAfterStartUpIsNotServed) {
    CScratchFolder root;
    root.Write("Grows.pdb", "small");
    CServerProcess server({"--root", root.Path(), "--port", "0", "--quiet"});
    ASSERT_TRUE(server.WaitUntilServing());
    const auto entries = CHttpProbe::Search(server.Port());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(CHttpProbe::Get(server.Port(), DownloadTarget(entries[0])).body, "small");
    // truncate lengthens the file with zero bytes to 67108865, one more than 64 MiB. The server
    // listed it while it was small, so only a check made at download time can refuse it.
    ASSERT_EQ(::truncate(root.File("Grows.pdb").c_str(), 64 * 1024 * 1024 + 1), 0);
    EXPECT_EQ(CHttpProbe::Get(server.Port(), DownloadTarget(entries[0])).status, 404);
    EXPECT_TRUE(server.WaitForLine("larger than 64 MB, not served", true));
}

TEST(ServerDownloadsTest, TwoServersOnOneFolderCountEveryDownloadOnce) {
    CScratchFolder root;
    CScratchFolder state;
    root.Write("Db.pdb", "database");
    WriteZip(root.File("A.zip"), {{"m.pdb", "member"}});
    const std::vector<std::string> args = {
        "--root", root.Path(), "--port", "0", "--state", state.File("downloads"), "--quiet"};
    CServerProcess first(args);
    // The same arguments mean the same state file; port 0 lets each server have a free port of its
    // own.
    CServerProcess second(args);
    ASSERT_TRUE(first.WaitUntilServing());
    ASSERT_TRUE(second.WaitUntilServing());
    const auto entries = CHttpProbe::Search(first.Port());
    ASSERT_EQ(entries.size(), 2u);
    const SSearchEntry& archive = entries[0];
    const SSearchEntry& db = entries[1];

    constexpr int kThreads = 8;
    constexpr int kEach = 25;
    std::atomic<int> good{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is copied because the loop goes on changing it while the threads start. Even threads
        // use the first server and odd ones the second, so each server takes half of the load.
        threads.emplace_back([&, t] {
            const int port = t % 2 ? second.Port() : first.Port();
            for (int i = 0; i < kEach; ++i) {
                good += CHttpProbe::Get(port, DownloadTarget(db)).body == "database";
                good +=
                    CHttpProbe::Get(port, "/archive/" + archive.fileId + "/m.pdb").body == "member";
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Both targets are fetched 8 * 25 = 200 times, 400 in all. The counts below mean something
    // only if every fetch succeeded, hence the ASSERT.
    ASSERT_EQ(good.load(), 2 * kThreads * kEach);
    const std::string expected = std::to_string(kThreads * kEach);
    for (const int port : {first.Port(), second.Port()}) {
        // Each server handed out only 100 of the 200 downloads itself, so a server that reported
        // just its own would show 100 here.
        EXPECT_EQ(Downloads(port, db), expected);
        EXPECT_EQ(Downloads(port, archive), expected);
    }
    // A server started later reads the same counts.
    CServerProcess third(args);
    ASSERT_TRUE(third.WaitUntilServing());
    EXPECT_EQ(Downloads(third.Port(), db), expected);
}

TEST(ServerDownloadsTest, CountersSharingAFileStayExactAcrossItsCompaction) {
    CScratchFolder state;
    const std::string file = state.File("downloads");
    // The older form: one line of totals per path.
    state.Write("downloads", "5\ta.pdb\n2\tb.pdb\n");
    // The two counters add 6000 times together. Even at six bytes a line that would be 36000
    // bytes, so the size checked at the end can only be met if the file was compacted along the
    // way.
    constexpr int kAdds = 3000;
    std::vector<std::unique_ptr<server::CDownloadCounter>> counters;
    for (int i = 0; i < 2; ++i) {
        counters.push_back(std::make_unique<server::CDownloadCounter>(file, 4096));
        ASSERT_EQ(counters.back()->Load().ToString(), "OK");
    }
    EXPECT_EQ(counters[1]->Get("a.pdb"), 5);
    std::vector<std::thread> threads;
    for (auto& counter : counters) {
        // Each thread works on its own counter object, so what they share is the file. The
        // captured reference stays valid because the vector does not change until both threads are
        // joined.
        threads.emplace_back([&counter] {
            for (int i = 0; i < kAdds; ++i) {
                counter->Get("a.pdb");  // reads between the appends of the other
                ASSERT_EQ(counter->Add(i % 3 ? "a.pdb" : "b.pdb").ToString(), "OK");
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (auto& counter : counters) {
        // Of i = 0 to 2999, the 1000 multiples of 3 go to b.pdb and the other 2000 to a.pdb. With
        // two threads and the starting totals, both counters must show 5 + 4000 = 4005 and 2 +
        // 2000 = 2002.
        EXPECT_EQ(counter->Get("a.pdb"), 5 + 2 * (kAdds - kAdds / 3));
        EXPECT_EQ(counter->Get("b.pdb"), 2 + 2 * (kAdds / 3));
    }
    // Compacted meanwhile: far smaller than one line per download.
    EXPECT_LT(state.Read("downloads").size(), 4096u + 64u);
}

}  // namespace

}  // namespace tabellan::test
