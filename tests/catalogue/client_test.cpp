// The catalogue client: request sequences, reply parsing and failures,
// against the project's server and a fixture server.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "catalogue/catalogue_client.h"
#include "catalogue_fixtures.h"
#include "scripted_server.h"

namespace tabellan::test {

namespace {

// Points both addresses at one server, so that a single test server gets the searches and the
// downloads.
CCatalogueServers Servers(const std::string& url) {
    CCatalogueServers servers;
    servers.catalogue = url;
    servers.download = url;
    return servers;
}

// Decodes one query value with httplib's own parser, so a test compares the text the server would
// see and not its escaped form. For "/wireless/?start=1&size=25" and the key "size" it gives "25";
// a key that is not there gives an empty string.
std::string Param(const std::string& target, const std::string& key) {
    httplib::Request request;
    httplib::detail::parse_query_text(target.substr(target.find('?') + 1), request.params);
    return request.get_param_value(key.c_str());
}

class CatalogueClientTest : public ::testing::Test {
protected:
    // Sixty entries Entry 01 .. Entry 60; 01 to 05 in the category Business.
    void MakeSixty() {
        // The two digits keep the order by name equal to the order by number: "Entry 02" sorts
        // before "Entry 10", and the last of the sixty is "Entry 60".
        for (int i = 1; i <= 60; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Entry %02d", i);
            m_root.Write(std::string(name) + ".pdb", "data");
            if (i <= 5)
                m_root.Write(std::string(name) + ".meta", "Category: Business\n");
        }
    }

    // Belongs to the fixture, so the folder outlives the servers that the test bodies create over
    // it.
    CScratchFolder m_root;
};

// Sixty entries at 25 a page start at 1, 26 and 51, and the last page holds only ten.
TEST_F(CatalogueClientTest, PagesOfSixtyAreRequestedAtOneTwentySixAndFiftyOneThenNoMore) {
    MakeSixty();
    CRunningCatalogue server(m_root.Path());
    CCatalogueClient client(Servers(server.Url()), 25);
    client.StartNewSearch("", "");
    std::string error;
    std::vector<size_t> rows;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(client.FetchNextPage().ToString(), "OK");
        rows.push_back(client.Items().size());
    }
    EXPECT_EQ(rows, (std::vector<size_t>{25, 50, 60}));
    EXPECT_TRUE(client.AllFetched());
    // Once everything is fetched, a further call succeeds without a request; the count of three
    // below proves it.
    EXPECT_TRUE(client.FetchNextPage().IsOk());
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
    // Written before the server is created, because its constructor loads the index from the
    // folder.
    m_root.Write("Fish & Chips = Good.pdb", "x");
    CRunningCatalogue server(m_root.Path());
    CCatalogueClient client(Servers(server.Url()), 25);
    std::string error;

    // Matching ignores case: "business" finds the five entries filed under "Business", while the
    // request carries the word as typed.
    client.StartNewSearch("", "business");
    ASSERT_EQ(client.FetchNextPage().ToString(), "OK");
    EXPECT_EQ(client.Items().size(), 5u);
    EXPECT_EQ(server.Requests().back(),
              "/wireless/?screen=tbl_search&start=1&size=25&category=business");

    // Part of a name is enough to find an entry, again without regard to case. One item and not
    // six shows that StartNewSearch drops the earlier results.
    client.StartNewSearch("chips = g", "");
    ASSERT_EQ(client.FetchNextPage().ToString(), "OK");
    ASSERT_EQ(client.Items().size(), 1u);
    EXPECT_EQ(client.Items()[0]->m_name, "Fish & Chips = Good");

    // Blanks, "&", "=" and a line break arrive as typed, not as extra keys.
    CFixtureServer fixture(
        [](const httplib::Request&, httplib::Response& r) { r.set_content("", "text/plain"); });
    CCatalogueClient fixtureClient(Servers(fixture.Url()), 25);
    // The text brings its own "&size=1". Sent unescaped, it would end the title at "a b" and add a
    // second size key. The category is given in UTF-8, where the accented letter takes the two
    // bytes C3 A9.
    fixtureClient.StartNewSearch("a b&size=1=\nx", "caf\xC3\xA9");
    ASSERT_EQ(fixtureClient.FetchNextPage().ToString(), "OK");
    const std::string target = fixture.Requests().at(0);
    EXPECT_EQ(Param(target, "title"), "a b&size=1=\nx");
    EXPECT_EQ(Param(target, "size"), "25");
    EXPECT_EQ(Param(target, "category"), "caf\xE9");  // Windows-1252 on the wire
}

// A reply opens with the first position, the last position and the total, each closed by a colon.
// Five fields for each entry follow, each closed by "^!": name, id or path, file id, kind and
// size.
TEST(CatalogueReplyTest, SearchRepliesParse) {
    struct SCase {
        const char* reply;
        std::vector<std::string> names;
        int nextStart;
        int total;
    };
    // The next start is the header's last position plus one, whatever the data holds: "1:5:5:"
    // with a single entry gives 6, and "3:1:9:" gives 2. Text without a usable header leaves a
    // next start of 1 and a total of 0.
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
    // Parses the first case again to check which field lands in which member.
    CCatalogueClient client(CCatalogueServers{}, 25);
    client.ParseSearchReply("1:2:40:Recipes^!301^!877^!0^!12.5^!Games^!302^!880^!1^!^!");
    const CCatalogueItem& games = *client.Items()[1];
    EXPECT_EQ(games.m_idOrPath, "302");
    EXPECT_EQ(games.m_fileId, "880");
    EXPECT_TRUE(games.IsOpenableArchive());
    // The entry ends in "1^!^!": an empty size stays an empty field and does not shift the others.
    EXPECT_EQ(games.m_size, "");
    EXPECT_EQ(client.Items()[0]->m_size, "12.5");
}

TEST(CatalogueReplyTest, DetailsAndMemberListsParse) {
    CCatalogueClient client(CCatalogueServers{}, 25);
    // Only some ratings are rewritten: "4" and "3.456" become two decimals, "4.00" and "3.46",
    // while "0", an empty rating and text that is no number are shown as sent.
    const std::pair<const char*, const char*> ratings[] = {
        {"4", "4.00"}, {"3.456", "3.46"}, {"0", "0"}, {"", ""}, {"x", "x"}};
    for (const auto& [sent, shown] : ratings) {
        CCatalogueItem item;
        // The rating is the seventh of eight fields and the download count the eighth, so checking
        // the count shows that an odd or empty rating does not disturb what follows it.
        client.ParseDetailsReply(
            std::string("Ann^!Food^!Good^!English^!2026^!n^!") + sent + "^!7^!", item);
        EXPECT_EQ(item.m_details->rating, shown) << sent;
        EXPECT_EQ(item.m_details->author, "Ann");
        EXPECT_EQ(item.m_details->downloads, "7");
    }
    // A reply cut in the middle of a field keeps the part that came, "Fo", and leaves the later
    // fields empty.
    CCatalogueItem cut;
    client.ParseDetailsReply("Ann^!Fo", cut);
    EXPECT_EQ(cut.m_details->category, "Fo");
    EXPECT_EQ(cut.m_details->downloads, "");

    // The line break ends the member list. Coming first, it makes the list empty, although a whole
    // member follows it.
    CCatalogueItem empty;
    client.ParseMembersReply("\nA^!/a^!1^!", empty);
    EXPECT_TRUE(empty.Members().empty());

    CCatalogueItem archive;
    // Selected before it has any members, so that the choice can only reach them when the reply is
    // parsed.
    archive.SetSelected(true, false);
    client.ParseMembersReply("A.pdb^!/archive/1/A.pdb^!1.5^!B.txt^!/archive/1/B.txt^!0.1^!\n",
                             archive);
    ASSERT_EQ(archive.Members().size(), 2u);
    EXPECT_EQ(archive.Members()[1]->m_idOrPath, "/archive/1/B.txt");
    EXPECT_TRUE(archive.Members()[0]->Selected());  // members take the archive's choice
    EXPECT_TRUE(archive.Members()[1]->CanShowInformation());
    EXPECT_FALSE(archive.Members()[0]->CanShowInformation());
}

// Downwards, a choice made on the archive with a second argument of true reaches its members.
// Upwards, the archive is selected only while all its members are: clearing the middle one clears
// the archive, and selecting it again restores it.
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

// The fixture picks its reply by the search text, so each text below names one kind of failure.
// One client goes through them all, which also shows that a new search works after a failed one.
TEST(CatalogueFailureTest, BadRepliesAndUnreachableServersFailWithTheServersName) {
    CFixtureServer fixture([](const httplib::Request& request, httplib::Response& response) {
        const std::string screen = request.get_param_value("screen");
        if (screen == "tbl_search" && request.get_param_value("title") == "500") {
            response.status = 500;
            // The body is a well-formed result with one entry. The empty item list below therefore
            // shows that an error status keeps the body from being parsed.
            response.set_content("1:1:1:Error page^!1^!1^!0^!1^!", "text/plain");
        } else if (request.get_param_value("title") == "big") {
            response.set_content(std::string(CCatalogueClient::kMaxReplyBytes + 10, 'x'),
                                 "text/plain");
        } else if (request.get_param_value("title") == "cut") {
            // Announces more bytes than it sends, then closes.
            response.set_content_provider(100, "text/plain",
                                          [](size_t offset, size_t, httplib::DataSink& sink) {
                                              // The first call, at offset 0, sends eight bytes.
                                              // The next comes at offset 8 and returns false,
                                              // which makes httplib drop the connection with 92 of
                                              // the announced 100 bytes unsent, hence "8 of 100
                                              // bytes".
                                              if (offset > 0)
                                                  return false;
                                              sink.write("1:1:1:Cu", 8);
                                              return true;
                                          });
        } else if (request.get_param_value("title") == "slow") {
            // Must stay well above the one second the client waits, or the case would no longer
            // time out.
            std::this_thread::sleep_for(std::chrono::milliseconds(2500));
            response.set_content("", "text/plain");
        } else {
            response.set_content("", "text/plain");
        }
    });
    CNetSettings net;
    // Keeps the slow case short; the expected message names this limit.
    net.replySeconds = 1;
    CCatalogueClient client(CCatalogueServers{fixture.Url(), fixture.Url()}, 25, {}, net);
    for (const auto& [text, said] : {std::pair{"500", "refused the request (HTTP status 500"},
                                     std::pair{"big", "sent a reply larger than 4.0 MB"},
                                     std::pair{"cut", "closed the connection after 8 of 100 bytes"},
                                     std::pair{"slow", "did not answer within 1 second"}}) {
        client.StartNewSearch(text, "");
        const CStatus status = client.FetchNextPage();
        // Looks for a part of the message, since it may go on after the words given here.
        EXPECT_NE(status.Message().find("The catalogue server " + fixture.Url() + " " + said),
                  std::string::npos)
            << status.Message();
        EXPECT_TRUE(client.Items().empty()) << text;
    }
    client.StartNewSearch("empty", "");
    EXPECT_EQ(client.FetchNextPage().ToString(), "OK");  // an empty reply is no error
    EXPECT_TRUE(client.Items().empty());

    // Nothing listens on this port, so the connection is refused at once and no timeout is
    // involved. Here the whole text is compared, with the status name in front.
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort());
    CCatalogueClient unreachable(CCatalogueServers{refused, refused}, 25);
    unreachable.StartNewSearch("", "");
    EXPECT_EQ(unreachable.FetchNextPage().ToString(),
              "Unreachable: The catalogue server " + refused +
                  " cannot be reached: it refused the connection.");
}

// After a first page of 1 to 2 the client expects the next to start at 3. The first case starts at
// 1 again, although its entries are new. The second has a right header but repeats A. The third
// ends at 4 with a total of 3. The last ends at 2, before its own start: accepted, it would leave
// the next start at 3, and the same page would be asked for again and again.
TEST(CataloguePagingTest, APageThatDoesNotAdvanceRepeatsOrOvershootsEndsTheSearch) {
    // The second page of each case; the first is "1:2:TOTAL:" with A and B.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"1:2:40:C^!3^!3^!0^!1^!D^!4^!4^!0^!1^!", 40, "does not go on from result 3"},
        {"3:4:40:C^!3^!3^!0^!1^!A^!1^!1^!0^!1^!", 40, "lists \"A\" again"},
        {"3:4:3:C^!3^!3^!0^!1^!D^!4^!4^!0^!1^!", 3, "goes beyond the 3 results it announced"},
        {"3:2:40:", 40, "does not go on from result 3"},
    };
    for (const auto& [second, total, said] : cases) {
        const std::string first =
            "1:2:" + std::to_string(total) + ":A^!1^!1^!0^!1^!B^!2^!2^!0^!1^!";
        // The init capture copies the text under its own name, as a C++17 lambda cannot capture a
        // structured binding directly. The first page is taken by reference and must be declared
        // before the server, so that it outlives it.
        CScriptedServer server([&, second = std::string(second)](CScriptedConnection& c) {
            const std::string request = c.ReadRequest();
            // The "&" belongs to the search text: without it "start=1" would also match a start
            // such as 10. The second request has "start=3&" and gets the second page.
            c.Send(CScriptedServer::Reply(
                200, "OK", request.find("start=1&") != std::string::npos ? first : second));
        });
        CCatalogueClient client(Servers(server.Url()), 2);
        client.StartNewSearch("", "");
        ASSERT_EQ(client.FetchNextPage().ToString(), "OK");
        const CStatus status = client.FetchNextPage();
        EXPECT_EQ(status.Message(), "The catalogue server " + server.Url() +
                                        " sent a page of results that " + said +
                                        "; the search stops here.");
        // The results before the page stay; nothing more is asked.
        EXPECT_EQ(client.Items().size(), 2u) << second;
        EXPECT_TRUE(client.AllFetched());
        EXPECT_EQ(client.FetchNextPage().ToString(), "OK");
        // One connection for each of the two pages; the fetch after the failure opened none.
        EXPECT_EQ(server.Connections(), 2);
    }
}

TEST(CatalogueServersTest, OnlyPlainHttpAndHttpsAddressesAreAccepted) {
    for (const char* good : {"http://127.0.0.1:8470", "https://catalogue.example.org/tbl/"})
        EXPECT_TRUE(CCatalogueServers::CheckUrl(good).IsOk()) << good;
    // Refused in turn: another scheme, no host, a user name, a query, a blank in the host, a
    // scheme without a web host, and no scheme.
    for (const char* bad : {"ftp://host", "http://", "http://user@host", "http://host/?a=1",
                            "http://ho st", "file:///etc/passwd", "127.0.0.1:8470"})
        EXPECT_FALSE(CCatalogueServers::CheckUrl(bad).IsOk()) << bad;
    // Trailing slashes go, so that a path beginning with "/" can be appended without doubling
    // them.
    EXPECT_EQ(CCatalogueServers::Root("http://h/x//"), "http://h/x");

    CScratchFolder folder;
    // The key appears in two sections and only the one under [Preferences] counts, although the
    // other comes first. The quotes around the download address are not part of the value.
    folder.Write("Tabellan.conf",
                 "[General]\nCatalogueServer=http://wrong\n[Preferences]\nMaxRemoteResults=10\n"
                 "CatalogueServer=https://cat.example.org\n"
                 "DownloadServer=\"http://dl.example.org:81/files\"\n");
    const CCatalogueServers read =
        CCatalogueServers::FromSettingsFile(folder.File("Tabellan.conf"));
    EXPECT_EQ(read.catalogue, "https://cat.example.org");
    EXPECT_EQ(read.download, "http://dl.example.org:81/files");
    // A settings file that does not exist gives the default address, not an error.
    EXPECT_EQ(CCatalogueServers::FromSettingsFile(folder.File("none")).catalogue,
              CCatalogueServers::kDefaultUrl);
}

TEST(CatalogueFailureTest, MemberPathsThatNameAnotherHostAreNotRequested) {
    CCatalogueClient client(CCatalogueServers{"http://127.0.0.1:1", "http://127.0.0.1:1"}, 25);
    CCatalogueItem archive;
    for (const char* path : {"@evil.example/x", "//evil.example/x", "x.txt", "/a b", "/a\nb"}) {
        auto member = std::make_unique<CCatalogueItem>();
        member->m_idOrPath = path;
        // An empty address is how MemberUrl refuses a path. The archive takes ownership of the
        // member.
        EXPECT_EQ(client.MemberUrl(archive.AddMember(std::move(member))), "") << path;
    }
    auto good = std::make_unique<CCatalogueItem>();
    good->m_idOrPath = "/archive/1/A%20B.pdb";
    // The path is already escaped and must stay as it is; escaping it again would turn "%20" into
    // "%2520".
    EXPECT_EQ(client.MemberUrl(archive.AddMember(std::move(good))),
              "http://127.0.0.1:1/archive/1/A%20B.pdb");
}

}  // namespace

}  // namespace tabellan::test
