// Saves in place killed or starved of space at chosen system calls (through
// strace's fault injection), files cut short, and the SQLite export and
// import on what is no regular file, on leftovers and on huge values.
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "cli_test.h"
#include "file_io.h"

namespace tabellan::test {
namespace {

class InterruptedSaveTest : public CCliTest {
protected:
    void SetUp() override {
        CCliTest::SetUp();
        if (system("strace -o /dev/null true >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "strace cannot trace here";
    }

    // Runs the tool under strace, which injects `fault` (its -e inject=…
    // rule) into the tool's system calls.
    CCliResult RunInjected(const std::string& fault, std::vector<std::string> args) const {
        std::vector<std::string> all = {
            "-f", "-o", "/dev/null", "-e", "inject=" + fault, TABELLAN_CLI_PATH};
        all.insert(all.end(), args.begin(), args.end());
        return RunProgram("/usr/bin/strace", all);
    }
    CCliResult RunProgram(const std::string& program, const std::vector<std::string>& args) const {
        std::string command = "cd '" + Path("") + "' && '" + program + "'";
        for (const std::string& a : args)
            command += " '" + a + "'";
        command += " 2>&1";
        CCliResult r;
        if (FILE* p = popen(command.c_str(), "r")) {
            char buf[4096];
            size_t n;
            while ((n = fread(buf, 1, sizeof(buf), p)) > 0)
                r.err.append(buf, n);
            const int status = pclose(p);
            r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return r;
    }
    std::set<std::string> Hidden() const {
        std::set<std::string> names;
        if (DIR* dir = opendir(Path("").c_str())) {
            while (const dirent* e = readdir(dir)) {
                const std::string name = e->d_name;
                if (name.size() > 2 && name[0] == '.')
                    names.insert(name);
            }
            closedir(dir);
        }
        return names;
    }
    // db.pdb with a second name, large enough to be written in several
    // pieces; `before` and `after` get its bytes before and after the
    // change `Change()` makes.
    void MakeLinked(std::string& before, std::string& after) {
        std::vector<std::vector<std::u16string>> rows;
        for (int i = 0; i < 9000; ++i)
            rows.push_back({u"title " + std::u16string(200 + i % 40, u'a' + i % 26), u"18000"});
        MakeDatabase("db.pdb", {{u"Title", kFieldText}, {u"Born", kFieldDate}}, rows);
        // The same change to a copy of the same name elsewhere.
        ASSERT_EQ(mkdir(Path("ref").c_str(), 0700), 0);
        MakeDatabase("ref/db.pdb", {{u"Title", kFieldText}, {u"Born", kFieldDate}}, rows);
        before = ReadFile(Path("db.pdb"));
        EXPECT_EQ(Run(Change("ref/db.pdb")).status, 0);
        after = ReadFile(Path("ref/db.pdb"));
        ASSERT_EQ(link(Path("db.pdb").c_str(), Path("other.pdb").c_str()), 0);
    }
    static std::vector<std::string> Change(const std::string& file) {
        return {"fields", file, "--add", "Z:Text"};
    }
};

constexpr const char* kLeftAsItWas =
    "Unable to write the database file completely (is the disk full?). The file was left as it "
    "was.";

TEST_F(InterruptedSaveTest, KilledAtAnyWriteIntoTheFileEveryNameIsOldOrNewOnceOpened) {
    std::string before, after;
    MakeLinked(before, after);
    // The first writes into the file are the marker and the pieces of the
    // content; the last ones the head and the check.
    for (int when = 1;; ++when) {
        const CCliResult killed =
            RunInjected("pwrite64:signal=KILL:when=" + std::to_string(when), Change("db.pdb"));
        if (killed.status == 0) {
            // Past the last write: the change is done.
            EXPECT_GT(when, 4);
            EXPECT_TRUE(ReadFile(Path("db.pdb")) == after);
            break;
        }
        ASSERT_LT(when, 20) << killed.err;
        // The next start (here: check) finishes the save or finds it undone.
        const CCliResult check = Run({"check", "db.pdb"});
        EXPECT_EQ(check.status, 0) << when << ": " << check.err;
        EXPECT_EQ(check.err, "") << when;
        const std::string now = ReadFile(Path("db.pdb"));
        EXPECT_TRUE(now == before || now == after) << when << ": neither old nor new";
        EXPECT_TRUE(ReadFile(Path("other.pdb")) == now) << when;
        // What is left over the window's start-up removes.
        RemoveLeftoverTemporaries(Path(""), {});
        EXPECT_TRUE(Hidden().empty()) << when << ": " << *Hidden().begin();
        // The next round starts from the old file again (in place: both
        // names stay one file).
        WriteFile("db.pdb", before);
    }
}

TEST_F(InterruptedSaveTest, AFullDiskDuringAnInPlaceSaveSaysTruthfullyWhatBecameOfTheFile) {
    std::string before, after;
    MakeLinked(before, after);
    // No room to reserve, or the disk full after the first pieces: the old
    // content is back and the message says so.
    for (const char* fault : {"fallocate:error=ENOSPC", "pwrite64:error=ENOSPC:when=3"}) {
        const CCliResult r = RunInjected(fault, Change("db.pdb"));
        EXPECT_EQ(r.status, 1) << fault;
        EXPECT_EQ(r.err, std::string("tabellan-cli: db.pdb: ") + kLeftAsItWas + "\n") << fault;
        EXPECT_TRUE(ReadFile(Path("db.pdb")) == before) << fault;
        EXPECT_TRUE(Hidden().empty()) << fault;
    }
    // Every write after the first pieces fails, the putting back too: the
    // message names the copy that holds the new content, which the next
    // start puts in place.
    const CCliResult r = RunInjected("pwrite64:error=ENOSPC:when=3+", Change("db.pdb"));
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(Hidden().size(), 1u);
    const std::string copy = *Hidden().begin();
    EXPECT_EQ(r.err,
              "tabellan-cli: db.pdb: Unable to write \"db.pdb\" completely (the disk is "
              "full). Its new content is kept in \"" +
                  copy + "\" and is put in place when the file is next opened or saved.\n");
    EXPECT_TRUE(ReadFile(Path(copy)) == after);
    EXPECT_EQ(Run({"info-text", "db.pdb", "--set", "x"}).status, 0);
    EXPECT_TRUE(Hidden().empty());
    const auto db = Load("db.pdb");
    EXPECT_EQ(db->Columns().GetColumnCount(), 3);
    EXPECT_EQ(db->Info().GetInfoText(), u"x");
    EXPECT_EQ(db->Records().GetRecordCount(), 9000);
}

TEST_F(InterruptedSaveTest, AFileCutShortIsReportedDamagedAndAChangeKeepsItsCopy) {
    MakeDatabase("Books.pdb", {{u"Title", kFieldText}, {u"Bought", kFieldDate}},
                 {{u"Dune", u"18000"}, {u"Emma", u"18523"}});
    const std::string whole = ReadFile(Path("Books.pdb"));
    for (size_t cut : {1u, 2u, 7u}) {
        WriteFile("Books.pdb", whole.substr(0, whole.size() - cut));
        const CCliResult check = Run({"check", "Books.pdb"});
        EXPECT_EQ(check.err,
                  "tabellan-cli: warning: Books.pdb: 1 damaged record could not be read and was "
                  "left out.\n")
            << cut;
    }
    const CCliResult changed = Run({"info-text", "Books.pdb", "--set", "x"});
    EXPECT_EQ(changed.status, 0) << changed.err;
    EXPECT_NE(changed.err.find("kept as Books.pdb.damaged\n"), std::string::npos) << changed.err;
    EXPECT_TRUE(ReadFile(Path("Books.pdb.damaged")) == whole.substr(0, whole.size() - 7));
}

using SqliteSafetyTest = InterruptedSaveTest;

TEST_F(SqliteSafetyTest, NoRegularFileIsReadOrWrittenAndNothingWaits) {
    MakeDatabase("b.pdb", {{u"Title", kFieldText}}, {{u"Dune"}});
    ASSERT_EQ(mkfifo(Path("pipe.db").c_str(), 0600), 0);
    const CCliResult import = Run({"import", "--sqlite", "pipe.db", "--table", "b", "-o", "c.pdb"});
    EXPECT_EQ(import.status, 1);
    EXPECT_NE(import.err.find("is not a regular file"), std::string::npos) << import.err;
    const CCliResult fifoOut = Run({"export", "b.pdb", "--sqlite", "pipe.db"});
    EXPECT_EQ(fifoOut.status, 1);
    EXPECT_NE(fifoOut.err.find("is not a regular file"), std::string::npos) << fifoOut.err;
    if (geteuid() == 0) {
        // A device: nothing beside it either.
        struct stat st {};
        const bool journalBefore = stat("/dev/null-journal", &st) == 0;
        const CCliResult dev = Run({"export", "b.pdb", "--sqlite", "/dev/null"});
        EXPECT_EQ(dev.status, 1);
        EXPECT_NE(dev.err.find("is not a regular file"), std::string::npos) << dev.err;
        if (!journalBefore) {
            EXPECT_NE(stat("/dev/null-journal", &st), 0);
        }
    }
}

TEST_F(SqliteSafetyTest, AKilledExportLeavesNothingTheNextOneDoesNotRemove) {
    std::vector<std::vector<std::u16string>> rows(3000, {u"some title of a book"});
    MakeDatabase("b.pdb", {{u"Title", kFieldText}}, rows);
    int killed = 0;
    for (int when = 5; when <= 40; when += 7) {
        const CCliResult r = RunInjected("pwrite64:signal=KILL:when=" + std::to_string(when),
                                         {"export", "b.pdb", "--sqlite", "out.db", "--force"});
        killed += r.status != 0;
    }
    EXPECT_GT(killed, 0);
    EXPECT_EQ(Run({"export", "b.pdb", "--sqlite", "out.db", "--force"}).status, 0);
    EXPECT_TRUE(Hidden().empty()) << *Hidden().begin();
}

TEST_F(SqliteSafetyTest, AValueLargerThanADatabaseHoldsIsRefusedBeforeItIsRead) {
    const std::string make = "sqlite3 '" + Path("big.db") +
                             "' \"CREATE TABLE t(a TEXT); INSERT INTO t VALUES ('x'), "
                             "(zeroblob(140*1024*1024));\"";
    ASSERT_EQ(system(make.c_str()), 0);
    const CCliResult r = Run({"import", "--sqlite", "big.db", "--table", "t", "-o", "t.pdb"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("row 2: the records would take more than 128 MB"), std::string::npos)
        << r.err;
    EXPECT_FALSE(Exists(Path("t.pdb")));
}

}  // namespace
}  // namespace tabellan::test
