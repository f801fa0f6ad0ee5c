// Writers on one file: the lock from read to save, write protection, hard
// links, files that are no database files, damaged records, and input that
// never ends.
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <future>

#include "cli_test.h"
#include "pdb_format.h"

namespace tabellan::test {
namespace {

// On many Unix systems 65534 is the id of the unprivileged user nobody. The write protection test
// hands files to this user and runs the tool under it when the tests themselves run as root.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
// Just the part of the message that names no file, so it can be searched for in stderr. The
// bounded wait test below spells the whole message out.
constexpr const char* kBusy = "is being changed by another program";

class SafeSaveTest : public CCliTest {
protected:
    // The records are out of order on purpose: a sort by Name must turn pear, apple, fig into
    // apple, fig, pear, and "Qty less than 10" must drop apple (12) and keep the other two.
    // Calling it again with the same name replaces the file, which the concurrency test uses as
    // its reset.
    std::string MakeNames(const std::string& name) const {
        return MakeDatabase(name, {{u"Name", kFieldText}, {u"Qty", kFieldNumber}},
                            {{u"pear", u"3"}, {u"apple", u"12"}, {u"fig", u"1"}});
    }
};

// Nineteen runs per round race for one file: one sets a password, nine sort, nine filter. Which of
// them win is left open. What must hold is that status 0 means the change is in the file at the
// end; a writer that saved over another's result from an older read would break this.
TEST_F(SafeSaveTest, OfConcurrentChangesEachIsStoredOrRefused) {
    MakeNames("r.pdb");
    for (int round = 0; round < 3; ++round) {
        std::vector<std::future<CCliResult>> runs;
        runs.push_back(std::async(std::launch::async, [this] {
            return Run({"password", "r.pdb"}, "\npw\npw\n");
        }));
        for (int i = 0; i < 9; ++i) {
            runs.push_back(std::async(std::launch::async, [this] {
                // Whether the password run came first is unknown here, so the line pw is passed in
                // either case. Without it, a run that finds the password already set would fail
                // for another reason than the lock.
                return Run({"sort", "r.pdb", "--by", "Name"}, "pw\n");
            }));
            runs.push_back(std::async(std::launch::async, [this] {
                return Run({"filter", "r.pdb", "--where", "Qty less than 10"}, "pw\n");
            }));
        }
        std::vector<CCliResult> results;
        // get() waits for the run, so the file is loaded after the last writer has ended. The
        // results stand in launch order, not in the order of finishing, and the index therefore
        // tells the command.
        for (auto& run : runs)
            results.push_back(run.get());
        bool sorted = false, filtered = false;
        // Index 0 is the password run. After it sort and filter alternate: 1, 3, ... 17 are sorts
        // and 2, 4, ... 18 are filters, hence the test for an odd index below.
        for (size_t i = 0; i < results.size(); ++i) {
            const CCliResult& r = results[i];
            if (r.status != 0) {
                // Refused, and said so.
                EXPECT_EQ(r.status, 1) << r.err;
                EXPECT_NE(r.err.find(kBusy), std::string::npos) << r.err;
            } else if (i > 0) {
                (i % 2 ? sorted : filtered) = true;
            }
        }
        const auto db = Load("r.pdb");
        if (results[0].status == 0) {
            EXPECT_TRUE(db->Passwords().HasPassword()) << "round " << round;
        }
        // Compared in both directions: if all nine sorts were refused, no key may be stored.
        // Several successful sorts still leave one key, as a sort replaces the keys and does not
        // add to them. The same goes for the filter condition.
        EXPECT_EQ(db->Sort().GetSortKeyCount() == 1, sorted) << "round " << round;
        EXPECT_EQ(db->Filter().GetFilterCount() == 1, filtered) << "round " << round;
        // The next round starts again without password and settings.
        MakeNames("r.pdb");
    }
}

TEST_F(SafeSaveTest, AWriterWaitsABoundedTimeForTheLock) {
    MakeNames("held.pdb");
    const std::string before = ReadFile(Path("held.pdb"));
    // flock() takes an exclusive lock on a read-only descriptor too. O_CLOEXEC closes the
    // descriptor in a program started with exec, so the tool does not inherit the lock's open
    // file.
    const int fd = open(Path("held.pdb").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    // The lock is still held during this run. The tool has to give up by itself; if it waited
    // without limit, the close() below would never be reached and the test would hang.
    const CCliResult r = Run({"sort", "held.pdb", "--by", "Name"});
    close(fd);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "tabellan-cli: held.pdb: The file \"held.pdb\" is being changed by another "
              "program. Try again in a moment.\n");
    EXPECT_EQ(ReadFile(Path("held.pdb")), before);
}

TEST_F(SafeSaveTest, AWriteProtectedFileIsLeftAsItIs) {
    // The checks are those of an ordinary user: as root the tool runs as
    // nobody in a folder of nobody's.
    const bool root = geteuid() == 0;
    std::string why;
    // Running as root without being able to change user proves nothing, because root may write
    // despite the mode bits. The test is then skipped with the reason from CanRunAs.
    if (root && !CCliRunner::CanRunAs(kNobody, kNogroup, why))
        GTEST_SKIP() << why;
    // The other user needs search permission on the test's own folder to reach docs inside it.
    chmod(Path("").c_str(), 0755);
    const std::string folder = Path("docs");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    MakeNames("docs/ro.pdb");
    WriteFile("docs/in.csv", "Name\nx\n");
    // MakeNames and WriteFile ran as root, so the results belong to root until they are handed
    // over. The folder goes along, which leaves the file's mode as the one obstacle in the first
    // half.
    if (root) {
        ASSERT_EQ(chown(folder.c_str(), kNobody, kNogroup), 0);
        ASSERT_EQ(chown(Path("docs/ro.pdb").c_str(), kNobody, kNogroup), 0);
        ASSERT_EQ(chown(Path("docs/in.csv").c_str(), kNobody, kNogroup), 0);
    }
    chmod(Path("docs/ro.pdb").c_str(), 0444);
    const std::string before = ReadFile(Path("docs/ro.pdb"));
    // Four commands that would change the file. The import shows that --force, which allows
    // replacing an existing file, does not override write protection.
    const std::vector<std::vector<std::string>> commands = {
        {"sort", "ro.pdb", "--by", "Name"},
        {"filter", "ro.pdb", "--where", "Qty is 3"},
        {"password", "ro.pdb"},
        {"import", "in.csv", "-o", "ro.pdb", "--force"},
    };
    for (const auto& args : commands) {
        // The commands run inside docs and name the file relative to it, which is why the messages
        // say ro.pdb and not docs/ro.pdb.
        const CCliResult r = root ? CCliRunner::RunAs(kNobody, kNogroup, args, "\npw\npw\n", folder)
                                  : CCliRunner::Run(args, "\npw\npw\n", folder);
        EXPECT_EQ(r.status, 1) << args[0];
        EXPECT_EQ(r.err,
                  "tabellan-cli: ro.pdb: Unable to open file for writing. Check the file "
                  "permissions.\n")
            << args[0];
        EXPECT_EQ(ReadFile(Path("docs/ro.pdb")), before) << args[0];
    }
    struct stat st {};
    ASSERT_EQ(stat(Path("docs/ro.pdb").c_str(), &st), 0);
    // The mask drops the file type bits of st_mode. A refused command may not have loosened the
    // permissions on the way.
    EXPECT_EQ(st.st_mode & 0777, 0444u);

    // A folder the user may not write is named.
    chmod(Path("docs/ro.pdb").c_str(), 0644);
    // The file itself is writable again, so the refusal can come from the folder alone.
    chmod(folder.c_str(), 0555);
    const std::vector<std::string> sort = {"sort", "ro.pdb", "--by", "Name"};
    const CCliResult r = root ? CCliRunner::RunAs(kNobody, kNogroup, sort, {}, folder)
                              : CCliRunner::Run(sort, {}, folder);
    // Write permission returns before the checks, since an ordinary user cannot remove files from
    // a folder without it.
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "tabellan-cli: ro.pdb: Unable to write in the folder \".\". Check the "
              "folder's permissions.\n");
    EXPECT_EQ(ReadFile(Path("docs/ro.pdb")), before);
}

TEST_F(SafeSaveTest, EveryNameOfAFileSeesTheChange) {
    MakeNames("a.pdb");
    // Both names now lead to one inode. A save that moved a new file over a.pdb would leave b.pdb
    // with the old inode and the old order, and the two comparisons below would fail.
    ASSERT_EQ(link(Path("a.pdb").c_str(), Path("b.pdb").c_str()), 0);
    ASSERT_EQ(Run({"sort", "a.pdb", "--by", "Name"}).status, 0);
    EXPECT_EQ(ReadFile(Path("b.pdb")), ReadFile(Path("a.pdb")));
    EXPECT_EQ(Column("b.pdb", 0), (std::vector<std::string>{"apple", "fig", "pear"}));
}

TEST_F(SafeSaveTest, WhatIsNoRegularFileIsRefusedAtOnce) {
    // Opening a FIFO for reading normally blocks until a writer appears, and here none ever does.
    // /dev/zero below is the opposite case, a read that never reaches an end. Both must be
    // recognised by their file type before any content is read.
    ASSERT_EQ(mkfifo(Path("f.pdb").c_str(), 0600), 0);
    ASSERT_EQ(mkdir(Path("folder.pdb").c_str(), 0755), 0);
    WriteFile("in.csv", "Name\nx\n");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"check", "f.pdb"},
         "tabellan-cli: f.pdb: \"f.pdb\" is not a regular file, not a database file.\n"},
        {{"sort", "f.pdb", "--by", "Name"},
         "tabellan-cli: f.pdb: \"f.pdb\" is not a regular file, not a database file.\n"},
        {{"info", "/dev/zero"},
         "tabellan-cli: /dev/zero: \"/dev/zero\" is not a regular file, not a database file.\n"},
        {{"import", "in.csv", "-o", "folder.pdb", "--force"},
         "tabellan-cli: folder.pdb: \"folder.pdb\" is a folder, not a database file.\n"},
        {{"import", "in.csv", "-o", "no/such/Db.pdb"},
         "tabellan-cli: no/such/Db.pdb: The folder \"no/such\" does not exist.\n"},
    };
    for (const Case& c : cases) {
        const CCliResult r = Run(c.args);
        EXPECT_EQ(r.status, 1) << c.args[0];
        EXPECT_EQ(r.err, c.err);
    }
}

// Damage does not stop a change: the sort succeeds with status 0, warns on stderr and keeps a copy
// of the file first found.
TEST_F(SafeSaveTest, AChangeToADamagedFileKeepsTheOriginalBeside) {
    MakeNames("d.pdb");
    std::string bytes = ReadFile(Path("d.pdb"));
    // The first data record's entry points past the end of the file.
    pdb::Put32(reinterpret_cast<uint8_t*>(bytes.data()) + pdb::kHeaderSize + 4 * pdb::kEntrySize,
               0x00FFFFF0);
    WriteFile("d.pdb", bytes);
    const CCliResult r = Run({"sort", "d.pdb", "--by", "Name"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err,
              "tabellan-cli: warning: d.pdb: 1 damaged record could not be read; a change saved "
              "to this file will leave it out.\n"
              "tabellan-cli: warning: d.pdb: the file as it was is kept as d.pdb.damaged\n");
    // The copy must equal the bytes with the broken entry, not the intact file MakeNames wrote.
    EXPECT_EQ(ReadFile(Path("d.pdb.damaged")), bytes);
    // The broken entry belonged to pear, the first of the three records. The other two are kept
    // and sorted.
    EXPECT_EQ(Column("d.pdb", 0), (std::vector<std::string>{"apple", "fig"}));
}

TEST_F(SafeSaveTest, EndlessInputStopsAtTheLimitWithinLittleMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#else
    // 400 MB of address space: the whole input held at once would not fit.
    const std::string script = "yes a,b | (ulimit -v 400000; exec '" +
                               std::string(TABELLAN_CLI_PATH) + "' import - -o z.pdb)";
    // The redirection of stderr applies to the last part of the pipe, and $? is that part's
    // status, so err.txt and st.txt tell about the tool and not about yes.
    const std::string command =
        "cd '" + Path("") + "' && " + script + " 2>err.txt; echo $? >st.txt";
    // system() reports the closing echo here, which says nothing about the tool. Its own status is
    // read from st.txt.
    ASSERT_EQ(system(command.c_str()), 0);
    EXPECT_EQ(ReadFile(Path("st.txt")), "1\n");
    EXPECT_EQ(ReadFile(Path("err.txt")),
              "tabellan-cli: -: line 32765: The database is full: it can hold at most 32763 "
              "records.\n");
    EXPECT_FALSE(Exists(Path("z.pdb")));
    // One endless line is refused at its length.
    const std::string line = "cd '" + Path("") + "' && (printf 'A\\n'; yes | tr -d '\\n') | '" +
                             std::string(TABELLAN_CLI_PATH) +
                             "' import - -o y.pdb 2>err2.txt; echo $? >st2.txt";
    ASSERT_EQ(system(line.c_str()), 0);
    EXPECT_EQ(ReadFile(Path("st2.txt")), "1\n");
    EXPECT_EQ(ReadFile(Path("err2.txt")),
              "tabellan-cli: -: line 2, column 1: the row is longer than 1048576 characters\n");
#endif
}

}  // namespace
}  // namespace tabellan::test
