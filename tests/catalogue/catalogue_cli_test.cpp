// tabellan-cli catalogue search|details|download against the project's server.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

#include "catalogue_fixtures.h"
#include "cli_runner.h"
#include "scripted_server.h"

namespace tabellan::test {

namespace {

class CatalogueCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 1; i <= 30; ++i)
            m_root.Write("Db " + std::to_string(100 + i) + ".pdb", "db" + std::to_string(i));
        WriteZip(m_root.File("Games.zip"), {{"Chess.pdb", "chess"}, {"README.txt", "hello"}});
        m_server = std::make_unique<CRunningCatalogue>(m_root.Path());
        // The settings file names the server, so no option is needed.
        m_config.Write("Vantorel", "");
        std::filesystem::remove(m_config.File("Vantorel"));
        std::filesystem::create_directory(m_config.File("Vantorel"));
        m_config.Write("Vantorel/Tabellan.conf",
                       "[Preferences]\nCatalogueServer=" + m_server->Url() +
                           "\nDownloadServer=" + m_server->Url() + "\n");
        ::setenv("XDG_CONFIG_HOME", m_config.Path().c_str(), 1);
    }
    void TearDown() override { ::unsetenv("XDG_CONFIG_HOME"); }

    CScratchFolder m_root;
    CScratchFolder m_config;
    CScratchFolder m_target;
    std::unique_ptr<CRunningCatalogue> m_server;
};

TEST_F(CatalogueCliTest, SearchPrintsOnePageOrEveryPageAsJson) {
    CCliResult page = CCliRunner::Run({"catalogue", "search", "--json"});
    ASSERT_EQ(page.status, 0) << page.err;
    const auto first = nlohmann::json::parse(page.out);
    EXPECT_EQ(first["total"], 31);
    EXPECT_EQ(first["items"].size(), 25u);

    CCliResult all = CCliRunner::Run({"catalogue", "search", "--all", "--json"});
    ASSERT_EQ(all.status, 0) << all.err;
    const auto every = nlohmann::json::parse(all.out);
    ASSERT_EQ(every["items"].size(), 31u);
    const auto& games = every["items"][30];
    EXPECT_EQ(games["name"], "Games");
    EXPECT_EQ(games["kind"], "1");
    ASSERT_EQ(games["members"].size(), 2u);
    EXPECT_EQ(games["members"][1]["name"], "README.txt");
    for (const char* key : {"name", "docId", "fileId", "kind", "size", "members"})
        EXPECT_TRUE(every["items"][0].contains(key)) << key;
    // Numbers are JSON numbers.
    EXPECT_TRUE(every["items"][0]["size"].is_number()) << every["items"][0];
    EXPECT_TRUE(games["members"][0]["size"].is_number()) << games;

    CCliResult quiet = CCliRunner::Run({"catalogue", "search", "Db 101", "--quiet"});
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_TRUE(quiet.out.starts_with("file\tDb 101\t")) << quiet.out;
    EXPECT_TRUE(CCliRunner::Run({"catalogue", "search", "Db 101"})
                    .out.starts_with("Downloaded 1 of 1 results.\n"));
}

TEST_F(CatalogueCliTest, DetailsAndDownloadsWork) {
    const auto items =
        nlohmann::json::parse(CCliRunner::Run({"catalogue", "search", "Db 101", "--json"}).out);
    const std::string docId = items["items"][0]["docId"];
    const std::string fileId = items["items"][0]["fileId"];
    CCliResult details = CCliRunner::Run({"catalogue", "details", docId, fileId});
    ASSERT_EQ(details.status, 0) << details.err;
    EXPECT_NE(details.out.find("# Downloads: 0"), std::string::npos) << details.out;
    const auto json = nlohmann::json::parse(
        CCliRunner::Run({"catalogue", "details", docId, fileId, "--json"}).out);
    EXPECT_EQ(json["downloads"], 0);

    // A name never makes a hidden file, and an empty one none at all.
    CCliResult saved = CCliRunner::Run(
        {"catalogue", "download", "--file", fileId, "--name", "../Db", "--to", m_target.Path()});
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(saved.out, m_target.File("-Db.pdb") + "\n");
    EXPECT_EQ(m_target.Read("-Db.pdb"), "db1");
    for (const char* name : {"", ".."}) {
        CCliResult refused = CCliRunner::Run(
            {"catalogue", "download", "--file", fileId, "--name", name, "--to", m_target.Path()});
        EXPECT_EQ(refused.status, 2) << name;
    }
    EXPECT_EQ(m_target.Names(), (std::vector<std::string>{"-Db.pdb"}));

    // An existing file stays unless --replace is given.
    m_target.Write("Chess.pdb", "mine");
    const auto all =
        nlohmann::json::parse(CCliRunner::Run({"catalogue", "search", "games", "--json"}).out);
    const std::string path = all["items"][0]["members"][0]["path"];
    // A member's name gets ".pdb" as a file's does.
    CCliResult kept = CCliRunner::Run(
        {"catalogue", "download", "--member", path, "--name", "Chess", "--to", m_target.Path()});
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
    CCliResult down = CCliRunner::Run({"catalogue", "--catalogue", refused, "search"});
    EXPECT_EQ(down.status, 1);
    EXPECT_NE(down.err.find("catalogue server " + refused), std::string::npos) << down.err;

    CCliResult missing = CCliRunner::Run(
        {"catalogue", "download", "--file", "1", "--name", "X", "--to", m_target.Path()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("HTTP status 404"), std::string::npos) << missing.err;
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

    CCliResult badUrl = CCliRunner::Run({"catalogue", "--catalogue", "ftp://x", "search"});
    EXPECT_EQ(badUrl.status, 2);
}

TEST_F(CatalogueCliTest, ServerTextIsEscapedPagingThatDoesNotAdvanceStopsAndDeadlinesApply) {
    // Every page is the first one again, with names meant for a terminal.
    CScriptedServer looping([](CScriptedConnection& c) {
        c.ReadRequest();
        c.Send(CScriptedServer::Reply(
            200, "OK", "1:2:40:Evil\x1b]0;owned\x07\nname^!1^!1^!0^!1.5^!B\tC^!2^!2^!0^!1^!"));
    });
    CCliResult all =
        CCliRunner::Run({"catalogue", "--catalogue", looping.Url(), "search", "--all"});
    EXPECT_EQ(all.status, 1);
    EXPECT_NE(all.err.find("does not go on from result 3; the search stops here."),
              std::string::npos)
        << all.err;
    EXPECT_EQ(all.out,
              "Downloaded 2 of 40 results.\n"
              "file\tEvil\\x1b]0;owned\\x07\\nname\t1\t1\t1.5\n"
              "file\tB\\tC\t2\t2\t1\n");
    EXPECT_EQ(looping.Connections(), 2);

    // Deadlines: an option, else the settings file, else 30 seconds.
    CScriptedServer hanging([](CScriptedConnection& c) {
        c.ReadRequest();
        c.WaitForStop(60);
    });
    CCliResult hung = CCliRunner::Run(
        {"catalogue", "--catalogue", hanging.Url(), "--reply-timeout", "1", "search"});
    EXPECT_EQ(hung.status, 1);
    EXPECT_NE(
        hung.err.find("The catalogue server " + hanging.Url() + " did not answer within 1 second."),
        std::string::npos)
        << hung.err;
    m_config.Write("Vantorel/Tabellan.conf", "[Preferences]\nCatalogueServer=" + hanging.Url() +
                                                 "\nCatalogueReplyTimeout=1\n");
    EXPECT_NE(CCliRunner::Run({"catalogue", "search"}).err.find("within 1 second"),
              std::string::npos);
    EXPECT_EQ(CCliRunner::Run({"catalogue", "--reply-timeout", "0", "search"}).status, 2);

    // https with a private certificate: refused, then trusted with --cacert.
    CTestCertificate certificate;
    if (!certificate.Made())
        GTEST_SKIP() << "the openssl tool could not make a certificate";
    CScriptedServer secure(
        [](CScriptedConnection& c) {
            c.ReadRequest();
            c.Send(CScriptedServer::Reply(200, "OK", "1:1:1:Safe^!1^!1^!0^!2^!"));
        },
        &certificate);
    CCliResult untrusted =
        CCliRunner::Run({"catalogue", "--catalogue", secure.Url(), "search", "--quiet"});
    EXPECT_EQ(untrusted.status, 1);
    EXPECT_NE(untrusted.err.find("its certificate is not trusted"), std::string::npos)
        << untrusted.err;
    CCliResult trusted = CCliRunner::Run({"catalogue", "--catalogue", secure.Url(), "--cacert",
                                          certificate.CertFile(), "search", "--quiet"});
    EXPECT_EQ(trusted.status, 0) << trusted.err;
    EXPECT_EQ(trusted.out, "file\tSafe\t1\t1\t2\n");
}

}  // namespace

}  // namespace tabellan::test
