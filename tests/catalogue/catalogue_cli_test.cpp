// tabellan-cli catalogue search|details|download against the project's server.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

#include "catalogue_fixtures.h"
#include "cli_runner.h"

namespace tabellan::test {

namespace {

// Runs the command-line program through CCliRunner against a catalogue server started afresh for
// each test, and judges it by exit status, printed output and error text. SetUp fills m_root with
// 30 small databases and one archive, starts the server on that folder and then writes the
// settings file, an order it must keep because the server's address is known only once the server
// exists. XDG_CONFIG_HOME leads the program to those settings, so a test names a server only to
// override them. Downloads go to m_target, where a test compares names and contents with what was
// put into m_root.
class CatalogueCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 1; i <= 30; ++i)
            m_root.Write("Db " + std::to_string(100 + i) + ".pdb", "db" + std::to_string(i));
        WriteZip(m_root.File("Games.zip"), {{"Chess.pdb", "chess"}, {"README.txt", "hello"}});
        m_server = std::make_unique<CRunningCatalogue>(m_root.Path());
        // The settings file names the server, so no option is needed.
        m_config.Write("Vantorel", "");
        // The plain file written above has to go first: a folder cannot be created under a name
        // that a file still holds.
        std::filesystem::remove(m_config.File("Vantorel"));
        std::filesystem::create_directory(m_config.File("Vantorel"));
        m_config.Write("Vantorel/Tabellan.conf",
                       "[Preferences]\nCatalogueServer=" + m_server->Url() +
                           "\nDownloadServer=" + m_server->Url() + "\n");
        ::setenv("XDG_CONFIG_HOME", m_config.Path().c_str(), 1);
    }
    // The variable belongs to the whole process, so it would otherwise lead later tests to this
    // test's folder.
    void TearDown() override { ::unsetenv("XDG_CONFIG_HOME"); }

    CScratchFolder m_root;
    CScratchFolder m_config;
    CScratchFolder m_target;
    // Declared last and therefore destroyed first, while the folder it was started on still
    // exists.
    std::unique_ptr<CRunningCatalogue> m_server;
};

TEST_F(CatalogueCliTest, SearchPrintsOnePageOrEveryPageAsJson) {
    CCliResult page = CCliRunner::Run({"catalogue", "search", "--json"});
    ASSERT_EQ(page.status, 0) << page.err;
    const auto first = nlohmann::json::parse(page.out);
    // The total counts the 30 databases and the archive, while the page itself stops at 25 items.
    EXPECT_EQ(first["total"], 31);
    EXPECT_EQ(first["items"].size(), 25u);

    CCliResult all = CCliRunner::Run({"catalogue", "search", "--all", "--json"});
    ASSERT_EQ(all.status, 0) << all.err;
    const auto every = nlohmann::json::parse(all.out);
    ASSERT_EQ(every["items"].size(), 31u);
    // Items come in name order: Db 101 to Db 130 take places 0 to 29, which leaves 30 for Games.
    const auto& games = every["items"][30];
    EXPECT_EQ(games["name"], "Games");
    EXPECT_EQ(games["kind"], "1");
    ASSERT_EQ(games["members"].size(), 2u);
    EXPECT_EQ(games["members"][1]["name"], "README.txt");
    for (const char* key : {"name", "docId", "fileId", "kind", "size", "members"})
        EXPECT_TRUE(every["items"][0].contains(key)) << key;
}

TEST_F(CatalogueCliTest, DetailsAndDownloadsWork) {
    const auto items =
        nlohmann::json::parse(CCliRunner::Run({"catalogue", "search", "Db 101", "--json"}).out);
    const std::string docId = items["items"][0]["docId"];
    const std::string fileId = items["items"][0]["fileId"];
    CCliResult details = CCliRunner::Run({"catalogue", "details", docId, fileId});
    ASSERT_EQ(details.status, 0) << details.err;
    EXPECT_NE(details.out.find("# Downloads: 0"), std::string::npos) << details.out;

    CCliResult saved = CCliRunner::Run(
        {"catalogue", "download", "--file", fileId, "--name", "../Db", "--to", m_target.Path()});
    ASSERT_EQ(saved.status, 0) << saved.err;
    // The slash in "../Db" becomes a dash, so the name stays a single file inside the target
    // folder, and the extension is added.
    EXPECT_EQ(saved.out, m_target.File("..-Db.pdb") + "\n");
    // Db 101 was written with i = 1, hence the content "db1".
    EXPECT_EQ(m_target.Read("..-Db.pdb"), "db1");

    // An existing file stays unless --replace is given.
    m_target.Write("Chess.pdb", "mine");
    const auto all =
        nlohmann::json::parse(CCliRunner::Run({"catalogue", "search", "games", "--json"}).out);
    // A file inside an archive is asked for by the path from the search reply, not by a file id.
    const std::string path = all["items"][0]["members"][0]["path"];
    CCliResult kept = CCliRunner::Run({"catalogue", "download", "--member", path, "--name",
                                       "Chess.pdb", "--to", m_target.Path()});
    EXPECT_EQ(kept.status, 1);
    EXPECT_NE(kept.err.find("exists"), std::string::npos) << kept.err;
    EXPECT_EQ(m_target.Read("Chess.pdb"), "mine");
    CCliResult replaced = CCliRunner::Run({"catalogue", "download", "--member", path, "--name",
                                           "Chess.pdb", "--to", m_target.Path(), "--replace"});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_EQ(m_target.Read("Chess.pdb"), "chess");
}

TEST_F(CatalogueCliTest, FailuresExitWithOneAndAMessage) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort());
    // The settings name a running server, so this failure also shows that the option takes
    // precedence over them.
    CCliResult down = CCliRunner::Run({"catalogue", "--catalogue", refused, "search"});
    EXPECT_EQ(down.status, 1);
    EXPECT_NE(down.err.find("catalogue server " + refused), std::string::npos) << down.err;

    CCliResult missing = CCliRunner::Run(
        {"catalogue", "download", "--file", "1", "--name", "X", "--to", m_target.Path()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("HTTP status 404"), std::string::npos) << missing.err;
    // A failed download leaves nothing behind in the target folder, not even an empty file.
    EXPECT_TRUE(m_target.Names().empty());

    // The server may be named after the subcommand and before `catalogue`
    // too (where the program's --help lists it).
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"catalogue", "search", "--catalogue", refused},
          std::vector<std::string>{"--catalogue", refused, "catalogue", "search"}}) {
        CCliResult placed = CCliRunner::Run(args);
        EXPECT_EQ(placed.status, 1) << args[0];
        EXPECT_NE(placed.err.find(refused), std::string::npos) << placed.err;
    }

    // An address of the wrong kind ends with status 2, which sets it apart from the 1 of a request
    // that failed.
    CCliResult badUrl = CCliRunner::Run({"catalogue", "--catalogue", "ftp://x", "search"});
    EXPECT_EQ(badUrl.status, 2);
}

}  // namespace

}  // namespace tabellan::test
