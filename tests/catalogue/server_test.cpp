// The catalogue server: what it lists, what it refuses, what it keeps.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include "catalogue/catalogue_client.h"
#include "catalogue_fixtures.h"

namespace tabellan::test {

namespace {

// Gives -1 when no response came at all, so a lost connection is never mistaken for a refusal. A
// new client for each call keeps one request's connection from affecting the next.
int Status(const std::string& url, const std::string& target) {
    httplib::Client client(url);
    const auto result = client.Get(target);
    return result ? result->status : -1;
}

TEST(CatalogueServerTest, RefusesWhatItDoesNotKnowAndServesNothingOutsideItsFolder) {
    CScratchFolder outside;
    outside.Write("secret.pdb", "secret");
    CScratchFolder root;
    root.Write("Open.pdb", "open");
    root.Write(".hidden.pdb", "hidden");
    // Both links sit inside the served folder but lead out of it. The first ends in .pdb like a
    // real database, so its name alone would not keep it out of the index.
    ASSERT_EQ(::symlink(outside.File("secret.pdb").c_str(), root.File("Link.pdb").c_str()), 0);
    ASSERT_EQ(::symlink(outside.Path().c_str(), root.File("linked-folder").c_str()), 0);
    WriteZip(root.File("A.zip"), {{"in.pdb", "in"}});
    CRunningCatalogue server(root.Path());
    EXPECT_EQ(server.Index().Size(), 2u);  // Open.pdb and A.zip only

    const auto found = server.Index().Search("", "");
    // Relies on the empty search putting A.zip before Open.pdb. The 200 check after the loop would
    // fail if this were the id of the plain file.
    const std::string archiveId = found[0]->fileId;
    // Mixes unknown paths, screens, operations and ids with attempts to climb out through "..".
    // The last target uses an id that exists, but asks for the archive as a whole rather than for
    // a file in it, and that is refused too.
    const std::vector<std::string> refused = {"/nothing",
                                              "/wireless/?screen=tbl_unknown",
                                              "/?global_op=delete",
                                              "/?global_op=download_file&file_id=1",
                                              "/archive/" + archiveId + "/../Open.pdb",
                                              "/archive/" + archiveId + "/other.pdb",
                                              "/../" + outside.Path() + "/secret.pdb",
                                              "/?global_op=download_file&file_id=" + archiveId};
    for (const std::string& target : refused) {
        EXPECT_EQ(Status(server.Url(), target), 404) << target;
    }
    // The same id with the name really in the zip succeeds, which shows that the archive refusals
    // above come from the rest of the target and not from a bad id.
    EXPECT_EQ(Status(server.Url(), "/archive/" + archiveId + "/in.pdb"), 200);
    // A title of 2000 characters must be turned down for its length, with 414 (URI Too Long),
    // rather than searched for.
    EXPECT_EQ(Status(server.Url(), "/wireless/?screen=tbl_search&title=" + std::string(2000, 'a')),
              414);
}

TEST(CatalogueServerTest, DetailsCarryTheMetadataAndTheDownloadCountSurvivesARestart) {
    CScratchFolder root;
    CScratchFolder state;
    root.Write("Recipes.pdb", "recipes");
    // The line that starts with a space continues the description.
    root.Write("Recipes.meta",
               "# comment\nName: Family Recipes\nCategory: Food\nAuthor: Ann\n"
               "Description: Two lines\n of text\nLanguage: English\nUpdated: 2026-01-02\n"
               "Notes: none\nRating: 4\n");
    const std::string stateFile = state.File("downloads");
    {
        // The block ends the first server before the second one opens the same state file, so the
        // count can only reach the second through that file.
        CRunningCatalogue server(root.Path(), stateFile);
        CCatalogueClient client(CCatalogueServers{server.Url(), server.Url()}, 25);
        // "FAMILY" occurs in the Name line but not in the file name Recipes.pdb, so a hit shows
        // that the metadata is searched, and without regard to case.
        client.StartNewSearch("FAMILY", "food");
        ASSERT_EQ(client.FetchNextPage().ToString(), "OK");
        ASSERT_EQ(client.Items().size(), 1u);
        CScratchFolder target;
        EXPECT_EQ(client.Download(client.Item(0), target.File("r.pdb"), false).ToString(), "OK");
    }
    CRunningCatalogue restarted(root.Path(), stateFile);
    CCatalogueClient client(CCatalogueServers{restarted.Url(), restarted.Url()}, 25);
    client.StartNewSearch("", "");
    ASSERT_EQ(client.FetchNextPage().ToString(), "OK");
    CCatalogueItem& item = client.Item(0);
    ASSERT_EQ(client.FetchDetails(item).ToString(), "OK");
    // The details are there to dereference only because FetchDetails succeeded, hence the ASSERT
    // before this line.
    const CCatalogueDetails& d = *item.m_details;
    EXPECT_EQ(d.author, "Ann");
    EXPECT_EQ(d.category, "Food");
    EXPECT_EQ(d.description, "Two lines\r\nof text");
    EXPECT_EQ(d.lastUpdated, "2026-01-02");
    EXPECT_EQ(d.rating, "4.00");
    EXPECT_EQ(d.downloads, "1");
}

TEST(CatalogueServerTest, ServesManyClientsAtOnce) {
    CScratchFolder root;
    for (int i = 0; i < 10; ++i)
        root.Write("Db" + std::to_string(i) + ".pdb", std::string(20000, char('a' + i)));
    CRunningCatalogue server(root.Path());
    std::vector<std::thread> threads;
    std::atomic<int> good{0};
    for (int t = 0; t < 24; ++t) {
        threads.emplace_back([&server, &good] {
            CCatalogueClient client(CCatalogueServers{server.Url(), server.Url()}, 3);
            client.StartNewSearch("db", "");
            CStatus status;
            // A failed fetch ends the loop; otherwise a thread that never gets all items would
            // spin forever.
            while (status.IsOk() && !client.AllFetched())
                status = client.FetchNextPage();
            if (status.IsOk() && client.Items().size() == 10)
                ++good;
        });
    }
    // All threads must end before the count is read and before the server they hold by reference
    // goes away.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(good.load(), 24);
}

}  // namespace

}  // namespace tabellan::test
