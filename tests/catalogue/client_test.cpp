// The catalogue client: request sequences, reply parsing and failures,
// against the project's server and a fixture server.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "catalogue/catalogue_client.h"
#include "catalogue_fixtures.h"

namespace tabellan::test {

namespace {

CCatalogueServers Servers(const std::string& url) {
    CCatalogueServers servers;
    servers.catalogue = url;
    servers.download = url;
    return servers;
}

std::string Param(const std::string& target, const std::string& key) {
    httplib::Request request;
    httplib::detail::parse_query_text(target.substr(target.find('?') + 1), request.params);
    return request.get_param_value(key.c_str());
}

class CatalogueClientTest : public ::testing::Test {
protected:
    // Sixty entries Entry 01 .. Entry 60; 01 to 05 in the category Business.
    void MakeSixty() {
        for (int i = 1; i <= 60; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Entry %02d", i);
            m_root.Write(std::string(name) + ".pdb", "data");
            if (i <= 5)
                m_root.Write(std::string(name) + ".meta", "Category: Business\n");
        }
    }

    CScratchFolder m_root;
};

TEST_F(CatalogueClientTest, PagesOfSixtyAreRequestedAtOneTwentySixAndFiftyOneThenNoMore) {
    MakeSixty();
    CRunningCatalogue server(m_root.Path());
    CCatalogueClient client(Servers(server.Url()), 25);
    client.StartNewSearch("", "");
    std::string error;
    std::vector<size_t> rows;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(client.FetchNextPage(error)) << error;
        rows.push_back(client.Items().size());
    }
    EXPECT_EQ(rows, (std::vector<size_t>{25, 50, 60}));
    EXPECT_TRUE(client.AllFetched());
    EXPECT_FALSE(client.FetchNextPage(error));
    EXPECT_TRUE(error.empty());
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);  // the fourth page was never asked for
    EXPECT_EQ(requests[0], "/wireless/?screen=tbl_search&start=1&size=25");
    EXPECT_EQ(requests[1], "/wireless/?screen=tbl_search&start=26&size=25");
    EXPECT_EQ(requests[2], "/wireless/?screen=tbl_search&start=51&size=25");
    EXPECT_EQ(client.Total(), 60);
    EXPECT_EQ(client.Items()[59]->m_name, "Entry 60");
    EXPECT_EQ(client.Items()[0]->m_kind, "0");
}

TEST_F(CatalogueClientTest, CategoryAndTextReachTheServerAsTyped) {
    MakeSixty();
    m_root.Write("Fish & Chips = Good.pdb", "x");
    CRunningCatalogue server(m_root.Path());
    CCatalogueClient client(Servers(server.Url()), 25);
    std::string error;

    client.StartNewSearch("", "business");
    ASSERT_TRUE(client.FetchNextPage(error)) << error;
    EXPECT_EQ(client.Items().size(), 5u);
    EXPECT_EQ(server.Requests().back(),
              "/wireless/?screen=tbl_search&start=1&size=25&category=business");

    client.StartNewSearch("chips = g", "");
    ASSERT_TRUE(client.FetchNextPage(error)) << error;
    ASSERT_EQ(client.Items().size(), 1u);
    EXPECT_EQ(client.Items()[0]->m_name, "Fish & Chips = Good");

    // Blanks, "&", "=" and a line break arrive as typed, not as extra keys.
    CFixtureServer fixture(
        [](const httplib::Request&, httplib::Response& r) { r.set_content("", "text/plain"); });
    CCatalogueClient fixtureClient(Servers(fixture.Url()), 25);
    fixtureClient.StartNewSearch("a b&size=1=\nx", "caf\xC3\xA9");
    ASSERT_TRUE(fixtureClient.FetchNextPage(error)) << error;
    const std::string target = fixture.Requests().at(0);
    EXPECT_EQ(Param(target, "title"), "a b&size=1=\nx");
    EXPECT_EQ(Param(target, "size"), "25");
    EXPECT_EQ(Param(target, "category"), "caf\xE9");  // Windows-1252 on the wire
}

TEST(CatalogueReplyTest, SearchRepliesParse) {
    struct SCase {
        const char* reply;
        std::vector<std::string> names;
        int nextStart;
        int total;
    };
    const SCase cases[] = {
        {"1:2:40:Recipes^!301^!877^!0^!12.5^!Games^!302^!880^!1^!^!", {"Recipes", "Games"}, 3, 40},
        // The header announces five, the data holds one.
        {"1:5:5:Only^!1^!2^!0^!3^!", {"Only"}, 6, 5},
        {"1:1000000:1000000:", {}, 1000001, 1000000},
        {"garbage without separators", {}, 1, 0},
        {"3:1:9:", {}, 2, 9},
        {"", {}, 1, 0},
    };
    for (const SCase& c : cases) {
        CCatalogueClient client(CCatalogueServers{}, 25);
        client.ParseSearchReply(c.reply);
        std::vector<std::string> names;
        for (const auto& item : client.Items())
            names.push_back(item->m_name);
        EXPECT_EQ(names, c.names) << c.reply;
        EXPECT_EQ(client.NextStart(), c.nextStart) << c.reply;
        EXPECT_EQ(client.Total(), c.total) << c.reply;
    }
    CCatalogueClient client(CCatalogueServers{}, 25);
    client.ParseSearchReply("1:2:40:Recipes^!301^!877^!0^!12.5^!Games^!302^!880^!1^!^!");
    const CCatalogueItem& games = *client.Items()[1];
    EXPECT_EQ(games.m_idOrPath, "302");
    EXPECT_EQ(games.m_fileId, "880");
    EXPECT_TRUE(games.IsOpenableArchive());
    EXPECT_EQ(games.m_size, "");
    EXPECT_EQ(client.Items()[0]->m_size, "12.5");
}

TEST(CatalogueReplyTest, DetailsAndMemberListsParse) {
    CCatalogueClient client(CCatalogueServers{}, 25);
    const std::pair<const char*, const char*> ratings[] = {
        {"4", "4.00"}, {"3.456", "3.46"}, {"0", "0"}, {"", ""}, {"x", "x"}};
    for (const auto& [sent, shown] : ratings) {
        CCatalogueItem item;
        client.ParseDetailsReply(
            std::string("Ann^!Food^!Good^!English^!2026^!n^!") + sent + "^!7^!", item);
        EXPECT_EQ(item.m_details->rating, shown) << sent;
        EXPECT_EQ(item.m_details->author, "Ann");
        EXPECT_EQ(item.m_details->downloads, "7");
    }
    CCatalogueItem cut;
    client.ParseDetailsReply("Ann^!Fo", cut);
    EXPECT_EQ(cut.m_details->category, "Fo");
    EXPECT_EQ(cut.m_details->downloads, "");

    CCatalogueItem empty;
    client.ParseMembersReply("\nA^!/a^!1^!", empty);
    EXPECT_TRUE(empty.Members().empty());

    CCatalogueItem archive;
    archive.SetSelected(true, false);
    client.ParseMembersReply("A.pdb^!/archive/1/A.pdb^!1.5^!B.txt^!/archive/1/B.txt^!0.1^!\n",
                             archive);
    ASSERT_EQ(archive.Members().size(), 2u);
    EXPECT_EQ(archive.Members()[1]->m_idOrPath, "/archive/1/B.txt");
    EXPECT_TRUE(archive.Members()[0]->Selected());  // members take the archive's choice
    EXPECT_TRUE(archive.Members()[1]->CanShowInformation());
    EXPECT_FALSE(archive.Members()[0]->CanShowInformation());
}

TEST(CatalogueItemTest, SelectionWalksUpAndDown) {
    CCatalogueItem archive;
    archive.m_kind = "1";
    for (int i = 0; i < 3; ++i)
        archive.AddMember(std::make_unique<CCatalogueItem>());
    archive.SetSelected(true, true);
    for (const auto& m : archive.Members())
        EXPECT_TRUE(m->Selected());
    archive.Members()[1]->SetSelected(false, false);
    EXPECT_FALSE(archive.Selected());
    archive.Members()[1]->SetSelected(true, false);
    EXPECT_TRUE(archive.Selected());
    archive.SetSelected(false, true);
    EXPECT_FALSE(archive.Members()[2]->Selected());
}

TEST(CatalogueFailureTest, BadRepliesAndUnreachableServersFailWithTheServersName) {
    CFixtureServer fixture([](const httplib::Request& request, httplib::Response& response) {
        const std::string screen = request.get_param_value("screen");
        if (screen == "tbl_search" && request.get_param_value("title") == "500") {
            response.status = 500;
            response.set_content("1:1:1:Error page^!1^!1^!0^!1^!", "text/plain");
        } else if (request.get_param_value("title") == "big") {
            response.set_content(std::string(CCatalogueClient::kMaxReplyBytes + 10, 'x'),
                                 "text/plain");
        } else if (request.get_param_value("title") == "cut") {
            // Announces more bytes than it sends, then closes.
            response.set_content_provider(100, "text/plain",
                                          [](size_t offset, size_t, httplib::DataSink& sink) {
                                              if (offset > 0)
                                                  return false;
                                              sink.write("1:1:1:Cu", 8);
                                              return true;
                                          });
        } else if (request.get_param_value("title") == "slow") {
            std::this_thread::sleep_for(std::chrono::milliseconds(2500));
            response.set_content("", "text/plain");
        } else {
            response.set_content("", "text/plain");
        }
    });
    CCatalogueClient client(CCatalogueServers{fixture.Url(), fixture.Url()}, 25);
    client.Session().SetTimeouts(5, 1);
    std::string error;
    for (const char* text : {"500", "big", "cut", "slow"}) {
        client.StartNewSearch(text, "");
        EXPECT_FALSE(client.FetchNextPage(error)) << text;
        EXPECT_NE(error.find("catalogue server " + fixture.Url()), std::string::npos) << error;
        EXPECT_TRUE(client.Items().empty()) << text;
    }
    client.StartNewSearch("empty", "");
    EXPECT_TRUE(client.FetchNextPage(error)) << error;  // an empty reply is no error
    EXPECT_TRUE(client.Items().empty());

    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort());
    CCatalogueClient unreachable(CCatalogueServers{refused, refused}, 25);
    unreachable.StartNewSearch("", "");
    EXPECT_FALSE(unreachable.FetchNextPage(error));
    EXPECT_NE(error.find("The catalogue server " + refused + " cannot be reached"),
              std::string::npos)
        << error;

    CCatalogueClient unknown(
        CCatalogueServers{"http://no-such-host.invalid", "http://no-such-host.invalid"}, 25);
    unknown.StartNewSearch("", "");
    EXPECT_FALSE(unknown.FetchNextPage(error));
    EXPECT_NE(error.find("no-such-host.invalid"), std::string::npos) << error;
}

TEST(CatalogueServersTest, OnlyPlainHttpAndHttpsAddressesAreAccepted) {
    for (const char* good : {"http://127.0.0.1:8470", "https://catalogue.example.org/tbl/"})
        EXPECT_TRUE(CCatalogueServers::IsValidUrl(good, nullptr)) << good;
    for (const char* bad : {"ftp://host", "http://", "http://user@host", "http://host/?a=1",
                            "http://ho st", "file:///etc/passwd", "127.0.0.1:8470"})
        EXPECT_FALSE(CCatalogueServers::IsValidUrl(bad, nullptr)) << bad;
    EXPECT_EQ(CCatalogueServers::Root("http://h/x//"), "http://h/x");

    CScratchFolder folder;
    folder.Write("Tabellan.conf",
                 "[General]\nCatalogueServer=http://wrong\n[Preferences]\nMaxRemoteResults=10\n"
                 "CatalogueServer=https://cat.example.org\n"
                 "DownloadServer=\"http://dl.example.org:81/files\"\n");
    const CCatalogueServers read =
        CCatalogueServers::FromSettingsFile(folder.File("Tabellan.conf"));
    EXPECT_EQ(read.catalogue, "https://cat.example.org");
    EXPECT_EQ(read.download, "http://dl.example.org:81/files");
    EXPECT_EQ(CCatalogueServers::FromSettingsFile(folder.File("none")).catalogue,
              CCatalogueServers::kDefaultUrl);
}

TEST(CatalogueFailureTest, MemberPathsThatNameAnotherHostAreNotRequested) {
    CCatalogueClient client(CCatalogueServers{"http://127.0.0.1:1", "http://127.0.0.1:1"}, 25);
    CCatalogueItem archive;
    for (const char* path : {"@evil.example/x", "//evil.example/x", "x.txt", "/a b", "/a\nb"}) {
        auto member = std::make_unique<CCatalogueItem>();
        member->m_idOrPath = path;
        EXPECT_EQ(client.MemberUrl(archive.AddMember(std::move(member))), "") << path;
    }
    auto good = std::make_unique<CCatalogueItem>();
    good->m_idOrPath = "/archive/1/A%20B.pdb";
    EXPECT_EQ(client.MemberUrl(archive.AddMember(std::move(good))),
              "http://127.0.0.1:1/archive/1/A%20B.pdb");
}

}  // namespace

}  // namespace tabellan::test
