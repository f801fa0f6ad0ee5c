// Download runs: names, existing files, cancel, exact bytes, failures.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "catalogue/catalogue_client.h"
#include "catalogue/download_name.h"
#include "catalogue_fixtures.h"

namespace tabellan::test {

namespace {

// Starts each test with three entries listed and none selected: an archive of three members and
// two single files. The members are declared so that the client goes before the server, and the
// server before the folders.
class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The files come first because the server's constructor loads the index, and the client
        // can only list what the running server offers.
        m_root.Write("Recipes.pdb", "recipes");
        m_root.Write("Wine Cellar.pdb", "wine");
        // Replaces the name taken from the file with one holding a colon, which cannot be used
        // unchanged for the saved file.
        m_root.Write("Wine Cellar.meta", "Name: Wine: Cellar\n");
        WriteZip(m_root.File("Games.zip"),
                 {{"Chess.pdb", "chess"}, {"Go.pdb", "go"}, {"README.txt", "read me"}});
        m_server = std::make_unique<CRunningCatalogue>(m_root.Path());
        m_client = std::make_unique<CCatalogueClient>(
            CCatalogueServers{m_server->Url(), m_server->Url()}, 25);
        m_client->StartNewSearch("", "");
        ASSERT_EQ(m_client->FetchNextPage().ToString(), "OK");
        ASSERT_EQ(m_client->Items().size(), 3u);  // Games, Recipes, Wine: Cellar
        m_prompts.folder = m_target.Path();
    }

    // Finds an entry by its shown name, so tests do not depend on its place in the list. An
    // unknown name throws and so fails the test.
    CCatalogueItem& Item(const std::string& name) {
        for (const auto& item : m_client->Items()) {
            if (item->m_name == name)
                return *item;
        }
        throw std::runtime_error("no item " + name);
    }

    // Returns the run after it has finished, for its results. The selection stays in m_client, so
    // a second call downloads the same entries again.
    CDownloadRun Run() {
        CDownloadRun run(*m_client, m_prompts, m_cancel);
        run.Run();
        return run;
    }

    CScratchFolder m_root;
    CScratchFolder m_target;
    std::unique_ptr<CRunningCatalogue> m_server;
    std::unique_ptr<CCatalogueClient> m_client;
    CScriptedPrompts m_prompts;
    std::atomic<bool> m_cancel{false};
};

TEST_F(DownloadTest, TwoFilesAreSavedUnderTheirCleanedNames) {
    Item("Recipes").SetSelected(true, false);
    Item("Wine: Cellar").SetSelected(true, false);
    // Counts the files to come before any is fetched; no folder has been asked for yet.
    EXPECT_EQ(CDownloadRun::PrepareAndCount(*m_client, nullptr), 2);
    const CDownloadRun run = Run();
    EXPECT_EQ(run.Count(), 2);
    EXPECT_EQ(run.Saved(), 2);
    EXPECT_TRUE(run.Failures().empty());
    EXPECT_EQ(m_prompts.folderQuestions, 1);
    EXPECT_EQ(m_target.Names(), (std::vector<std::string>{"Recipes.pdb", "Wine_ Cellar.pdb"}));
    EXPECT_EQ(m_target.Read("Wine_ Cellar.pdb"), "wine");
    // The last path is that of the file saved last, in the order of the list.
    EXPECT_EQ(run.LastPath(), m_target.File("Wine_ Cellar.pdb"));
}

TEST_F(DownloadTest, ASelectedArchiveNotOpenedIsFetchedAndSavedWhole) {
    CCatalogueItem& games = Item("Games");
    games.SetSelected(true, true);
    // Three and not one: preparing the run fetches the member list of a selected archive that was
    // never opened, and the members take over its selection.
    EXPECT_EQ(CDownloadRun::PrepareAndCount(*m_client, nullptr), 3);
    ASSERT_EQ(games.Members().size(), 3u);
    const CDownloadRun run = Run();
    EXPECT_EQ(m_target.Names(), (std::vector<std::string>{"Chess.pdb", "Go.pdb", "README.txt"}));
    EXPECT_EQ(m_target.Read("README.txt"), "read me");
    ASSERT_EQ(m_prompts.files.size(), 3u);
    for (const auto& [position, name] : m_prompts.files) {
        // The position stays 0 for all three files: it is that of the archive in the list, not a
        // running number of the files.
        EXPECT_EQ(position, 0);
        EXPECT_EQ(name, "Games");  // each step shows the archive's name
    }
}

TEST_F(DownloadTest, NothingSelectedAsksNothingAndCancelledFolderStopsTheRun) {
    CDownloadRun none = Run();
    EXPECT_EQ(m_prompts.folderQuestions, 0);
    EXPECT_EQ(none.Count(), 0);

    Item("Recipes").SetSelected(true, false);
    // An empty optional is the answer of a user who closes the folder question.
    m_prompts.folder.reset();
    const CDownloadRun cancelled = Run();
    EXPECT_TRUE(cancelled.FolderCancelled());
    EXPECT_EQ(cancelled.Count(), 0);
    EXPECT_TRUE(m_target.Names().empty());
}

TEST_F(DownloadTest, CancelDuringTheFirstFileAbandonsItAndDownloadsNothingMore) {
    Item("Games").SetSelected(true, true);
    Item("Recipes").SetSelected(true, false);
    Item("Wine: Cellar").SetSelected(true, false);
    CDownloadRun::PrepareAndCount(*m_client, nullptr);
    // Cancels from inside the run, as its first file is announced. That file still counts as
    // tried, hence a count of 1 out of 5 planned: three archive members and two single files.
    m_prompts.onFile = [this](int, const std::string&) { m_cancel = true; };
    {
        const CDownloadRun run = Run();
        EXPECT_EQ(run.Count(), 1);
        EXPECT_EQ(run.Planned(), 5);
        EXPECT_TRUE(run.Cancelled());
        EXPECT_FALSE(run.AllSaved());
        ASSERT_EQ(run.Failures().size(), 1u);
        EXPECT_NE(run.Failures()[0].reason.find("was cancelled"), std::string::npos);
        // Nothing is left of the abandoned file, not even a part.
        EXPECT_TRUE(m_target.Names().empty());
    }

    // The flag and the callback outlive the run. Left as they are, they would cancel the next one
    // as well.
    m_cancel = false;
    m_prompts.onFile = nullptr;
    m_prompts.existing = IDownloadPrompts::EExisting::kReplace;
    const CDownloadRun again = Run();
    EXPECT_EQ(again.Saved(), 5);
    EXPECT_TRUE(again.AllSaved());
    EXPECT_TRUE(m_target.Exists("Recipes.pdb"));
}

TEST_F(DownloadTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    Item("Recipes").SetSelected(true, false);
    // Differs from the server's "recipes", so the content tells whose file is there after each
    // run.
    m_target.Write("Recipes.pdb", "my own database");

    m_prompts.existing = IDownloadPrompts::EExisting::kSkip;
    const CDownloadRun skipped = Run();
    // Checked before the later runs, because the prompts go on adding to this list.
    EXPECT_EQ(m_prompts.existingAsked, (std::vector<std::string>{m_target.File("Recipes.pdb")}));
    EXPECT_EQ(m_target.Read("Recipes.pdb"), "my own database");
    // A skipped file is reported among the failures, with the reason.
    ASSERT_EQ(skipped.Failures().size(), 1u);
    EXPECT_NE(skipped.Failures()[0].reason.find("exists"), std::string::npos);

    m_prompts.existing = IDownloadPrompts::EExisting::kKeepBoth;
    const CDownloadRun both = Run();
    EXPECT_EQ(m_target.Read("Recipes.pdb"), "my own database");
    // Keeping both leaves the old file alone and saves the new one under a numbered name.
    EXPECT_EQ(m_target.Read("Recipes (2).pdb"), "recipes");
    EXPECT_EQ(both.LastPath(), m_target.File("Recipes (2).pdb"));

    m_prompts.existing = IDownloadPrompts::EExisting::kReplace;
    Run();
    EXPECT_EQ(m_target.Read("Recipes.pdb"), "recipes");
    // Replacing touches only the file of that name; the numbered copy from the run before stays.
    EXPECT_EQ(m_target.Names(), (std::vector<std::string>{"Recipes (2).pdb", "Recipes.pdb"}));
}

TEST(DownloadNameTest, NamesNeverLeaveTheFolderNorHide) {
    // Slashes turn into "-", colons and line breaks into "_", and leading dots and blanks are
    // dropped. So "../escape" becomes "..-escape" and then "-escape.pdb", the same result as for a
    // name sent as "..-escape".
    const std::pair<const char*, const char*> cases[] = {
        {"../escape", "-escape.pdb"},  {"/etc/passwd", "-etc-passwd.pdb"},
        {"a\\b:c", "a-b_c.pdb"},       {"Wine: Cellar", "Wine_ Cellar.pdb"},
        {"new\nline", "new_line.pdb"}, {"..-escape", "-escape.pdb"},
        {".Hidden", "Hidden.pdb"},     {" . x", "x.pdb"},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(DownloadFileName(name, ".pdb").value_or("(refused)"), file) << name;
    // Nothing is left of these names once dots and blanks are gone. They are refused even with an
    // extension, which alone would make a hidden file called ".pdb".
    for (const char* refused : {"", ".", "..", " . "}) {
        EXPECT_FALSE(DownloadFileName(refused, "").has_value()) << refused;
        EXPECT_FALSE(DownloadFileName(refused, ".pdb").has_value()) << refused;
    }
    // Longer than the 255 bytes a file name may usually have; it is refused, not shortened.
    EXPECT_FALSE(DownloadFileName(std::string(300, 'a'), ".pdb").has_value());
}

TEST(DownloadServerRepliesTest, HostileNamesBinaryBytesEmptyAndCutRepliesAreHandled) {
    // A file of more than 4096 bytes holding every troublesome byte.
    std::string binary;
    // The length of 8 is needed: the text begins with a zero byte and would otherwise be taken as
    // empty. It also holds the separators of the list replies, which must pass through a file
    // untouched. 3000 rounds make 24000 bytes.
    for (int i = 0; i < 3000; ++i)
        binary += std::string("\x00\xFF\x0D\x0A\x1A^!:", 8);
    CFixtureServer fixture([&binary](const httplib::Request& request, httplib::Response& r) {
        const std::string screen = request.get_param_value("screen");
        const std::string file = request.get_param_value("file_id");
        if (screen == "tbl_search") {
            // Two single files, an archive and an empty file; the archive's three members bring
            // the number of downloads to six.
            r.set_content(
                "1:4:4:../escape^!1^!1^!0^!1^!/abs/path^!2^!2^!0^!1^!"
                "Arch^!3^!3^!1^!^!Empty^!4^!4^!0^!0^!",
                "text/plain");
        } else if (screen == "tbl_view_zip") {
            r.set_content("../up.pdb^!/m/up^!1^!..^!/m/dots^!1^!cut.pdb^!/m/cut^!1^!\n",
                          "text/plain");
        } else if (file == "4") {
            r.set_content("", "application/octet-stream");
        } else if (request.path == "/m/cut") {
            r.set_content_provider(10000, "application/octet-stream",
                                   [](size_t offset, size_t, httplib::DataSink& sink) {
                                       // Ends the reply after 7 of the 10000 announced bytes.
                                       if (offset > 0)
                                           return false;
                                       sink.write("partial", 7);
                                       return true;
                                   });
        } else {
            r.set_content(binary, "application/octet-stream");
        }
    });
    // The target lies one level down, so a name that climbed out of it would show up beside it in
    // the outer folder.
    CScratchFolder outer;
    const std::string target = outer.File("target");
    std::filesystem::create_directory(target);
    CCatalogueClient client(CCatalogueServers{fixture.Url(), fixture.Url()}, 25);
    client.StartNewSearch("", "");
    ASSERT_EQ(client.FetchNextPage().ToString(), "OK");
    for (const auto& item : client.Items())
        item->SetSelected(true, true);
    EXPECT_EQ(CDownloadRun::PrepareAndCount(client, nullptr), 6);
    CScriptedPrompts prompts;
    prompts.folder = target;
    const std::atomic<bool> cancel{false};
    CDownloadRun run(client, prompts, cancel);
    run.Run();

    EXPECT_EQ(outer.Names(), (std::vector<std::string>{"target"}));  // nothing outside
    std::vector<std::string> saved;
    for (const auto& entry : std::filesystem::directory_iterator(target))
        saved.push_back(entry.path().filename().string());
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, (std::vector<std::string>{"-abs-path.pdb", "-escape.pdb", "-up.pdb"}));
    std::ifstream in(target + "/-escape.pdb", std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, binary);
    EXPECT_GT(bytes.size(), 4096u);

    // "..", the empty reply and the cut reply are each named with a reason.
    std::vector<std::string> failed;
    for (const auto& failure : run.Failures())
        failed.push_back(failure.name);
    // In the order of the run: the archive's members fail before "Empty", which comes after it in
    // the list. The count below includes the failed files.
    EXPECT_EQ(failed, (std::vector<std::string>{"..", "cut.pdb", "Empty"}));
    EXPECT_EQ(run.Count(), 6);
}

}  // namespace

}  // namespace tabellan::test
