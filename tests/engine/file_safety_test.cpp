// Saving safely: locks, files changed on disk, write protection, hard links
// and owners, non-regular files, leftovers, precise messages.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "code_page.h"
#include "file_io.h"
#include "file_lock.h"
#include "test_support.h"
#include "utf.h"

using namespace tabellan;
using namespace tabellan::test;

namespace {

using ECode = CStatus::ECode;

// The usual numeric id of the unprivileged user on Linux; fixed numbers spare a lookup in the user
// database.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// A file that cannot be opened gives an empty vector, not a failure of its own, so callers compare
// the result with known contents.
std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// On failure it records a test failure and returns a zeroed struct, so the caller goes on and may
// fail a second time on the zeros.
struct stat Stat(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return st;
}

// A saved two-record database at `path`.
void MakeFile(const std::string& path, const std::u16string& first = u"a") {
    auto db = MakeDb({{u"Name", kFieldText}}, {{first}, {u"b"}});
    db->File().SetPath(path);
    // An ASSERT in a helper leaves only the helper: the calling test goes on after a failed save.
    ASSERT_TRUE(db->File().Save().IsOk());
}

// Runs `body` in a child process as the unprivileged user nobody and
// returns its exit status; the test is skipped when it cannot run so.
// Without root the body runs as the current (unprivileged) user.
int AsUnprivileged(const std::function<int()>& body) {
    if (geteuid() != 0)
        return body();
    // Dropping root cannot be undone, so it happens in a child. Failed EXPECTs there would not
    // reach the parent's results; the bodies therefore report by their exit code, with 0 for the
    // expected outcome.
    const pid_t pid = fork();
    if (pid == 0) {
        // The user is changed last: once root is gone, the groups can no longer be set.
        if (setgroups(0, nullptr) != 0 || setgid(kNogroup) != 0 || setuid(kNobody) != 0)
            _exit(99);
        // Unlike exit, _exit runs no exit handlers and flushes no stdio buffers, which the child
        // has copied from the test program.
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // 99 says that root could not be dropped, 100 that the child did not end by itself, as after a
    // crash. Neither can pass for the 0 that the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

// A folder that the unprivileged user of AsUnprivileged owns.
void GiveAway(const std::string& path) {
    // Without root there is nothing to give away: the test's own user already owns the folder.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.c_str(), kNobody, kNogroup), 0);
    }
}

TEST(SafeSave, PiecesOfEverySizeArriveInOrder) {
    // Many small pieces, empty ones, and pieces around and above the sizes
    // at which the sink stops gathering and writes a piece as it is.
    std::vector<std::vector<uint8_t>> data;
    // Sizes of zero, a few bytes, and around 64 KiB and 256 KiB, mixed so that large pieces follow
    // small ones still being gathered.
    for (size_t size : {0u, 1u, 6u, 350u, 0u, 65535u, 65536u, 7u, 262143u, 262144u, 300000u, 3u})
        data.emplace_back(size);
    // 3000 pieces of 1 to 97 bytes, more than the 1024 that Linux takes in one writev call.
    for (int i = 0; i < 3000; ++i)
        data.emplace_back(1 + i % 97);
    std::vector<CByteSpan> pieces;
    std::vector<uint8_t> expected;
    uint8_t next = 0;
    for (auto& piece : data) {
        // The counter runs on across the pieces and wraps at 256, so a lost, repeated or swapped
        // piece shows as a wrong length or a break in the sequence.
        for (uint8_t& b : piece)
            b = next++;
        // The span points into data, which must not change from here until the write is done.
        pieces.push_back({piece.data(), piece.size()});
        expected.insert(expected.end(), piece.begin(), piece.end());
    }
    CTempDir dir;
    const std::string path = dir.File("Pieces.pdb");
    CAtomicFileSink sink(path, CAtomicFileSink::EMode::kCreateNew);
    ASSERT_TRUE(sink.Open().IsOk());
    const uint8_t head[] = {'T', 'b', 'l', '1', 0};
    // Written on its own ahead of the pieces, so the test also covers a plain Write followed by
    // WriteVector: the five bytes must come out first.
    ASSERT_TRUE(sink.Write(head, sizeof(head)).IsOk());
    ASSERT_TRUE(sink.WriteVector(pieces.data(), pieces.size()).IsOk());
    ASSERT_TRUE(sink.Commit().IsOk());
    expected.insert(expected.begin(), head, head + sizeof(head));
    EXPECT_EQ(ReadAll(path), expected);
}

TEST(SafeSave, AWriteFailingPartWayLeavesTheFileAsItWas) {
    CTempDir dir;
    const std::string path = dir.File("Limit.pdb");
    MakeFile(path);
    const std::vector<uint8_t> before = ReadAll(path);
    // In a child whose files may not grow past 100 kB, as on a full disk:
    // the save of a larger database fails in the middle of its records.
    const pid_t pid = fork();
    if (pid == 0) {
        // The signal's default action would end the child at the limit; ignored, the write fails
        // and Save can return its status.
        signal(SIGXFSZ, SIG_IGN);
        // The hard limit is lowered as well, which an unprivileged process cannot undo. That is
        // why this runs in a child.
        const struct rlimit limit = {100000, 100000};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(99);
        CTBLDatabase db;
        if (!db.File().Load(path).IsOk())
            _exit(98);
        // 2000 names of 74 characters are 148000 bytes, well past the limit of 100000, so the
        // writing stops among the records.
        for (int i = 0; i < 2000; ++i)
            db.Changes()
                .AddRecord(db.Changes().BuildRecord({u"a longer name " + std::u16string(60, u'x')}))
                .IgnoreError();
        const CStatus status = db.File().Save();
        // 0 is the expected I/O error, 1 a save that went through, 2 a refusal of another kind. 98
        // and 99 tell that the setup failed.
        _exit(status.IsOk() ? 1 : status.Is(ECode::kIoError) ? 0 : 2);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The old file must be untouched, byte for byte, although the new one was partly written.
    EXPECT_EQ(ReadAll(path), before);
}

TEST(SafeSave, ARefusedSaveOverAFileChangedOnDiskLeavesTheOtherChange) {
    CTempDir dir;
    const std::string path = dir.File("R.pdb");
    MakeFile(path);
    // Loaded before the other object saves, so this copy is the outdated one.
    CTBLDatabase mine;
    ASSERT_TRUE(mine.File().Load(path).IsOk());
    {
        CTBLDatabase other;  // another program stores a filter meanwhile
        ASSERT_TRUE(other.File().Load(path).IsOk());
        other.Filter().SetFilterConditions({{u"Name", 0, u"a", false}});
        other.Filter().ApplyFilter();
        ASSERT_TRUE(other.File().Save().IsOk());
    }
    const auto theirs = ReadAll(path);
    EXPECT_TRUE(mine.File().FileChangedOnDisk());
    // Gives this copy a change of its own, so that both sides have something to lose.
    mine.Sort().SetSortKeys({{u"Name", true}});
    const CStatus refused = mine.File().Save();
    EXPECT_TRUE(refused.Is(ECode::kChangedOnDisk)) << refused.ToString();
    EXPECT_NE(refused.Message().find("was changed by another program"), std::string::npos);
    // The refusal must come before anything is written: the other program's bytes are still there.
    EXPECT_EQ(ReadAll(path), theirs);
    // Reloading takes the other change; replacing writes this copy.
    EXPECT_TRUE(mine.File().Save(CDatabaseFile::ESaveCheck::kReplaceChanged).IsOk());
    // A successful save has to take note of the file it just wrote, or the next one would be
    // refused as a change made elsewhere.
    EXPECT_FALSE(mine.File().FileChangedOnDisk());
    EXPECT_TRUE(mine.File().Save().IsOk());  // its own save is no change on disk
}

TEST(SafeSave, AFileDeletedWhileOpenIsWrittenAnew) {
    CTempDir dir;
    const std::string path = dir.File("Gone.pdb");
    MakeFile(path);
    CTBLDatabase db;
    ASSERT_TRUE(db.File().Load(path).IsOk());
    // A missing file holds no change by others that could be lost, so the save is not refused but
    // creates it again, with both records.
    ASSERT_EQ(unlink(path.c_str()), 0);
    EXPECT_TRUE(db.File().Save().IsOk());
    CTBLDatabase back;
    ASSERT_TRUE(back.File().Load(path).IsOk());
    EXPECT_EQ(back.Records().GetRecordCount(), 2);
}

TEST(SafeSave, ALockedFileWaitsBoundedThenRefuses) {
    CTempDir dir;
    const std::string path = dir.File("L.pdb");
    MakeFile(path);
    CTBLDatabase holder, other;
    ASSERT_TRUE(holder.File().LockFile(path).IsOk());
    // The lock shuts out even another object in the same process, so two objects can stand for two
    // programs. The 30 ms bound the wait: the call must return with a status instead of hanging.
    const CStatus busy = other.File().LockFile(path, std::chrono::milliseconds(30));
    EXPECT_TRUE(busy.Is(ECode::kLocked)) << busy.ToString();
    EXPECT_NE(busy.Message().find("is being changed by another program"), std::string::npos);
    holder.File().UnlockFile();
    // The same call succeeds after the release, so the refusal came from the holder and not from
    // the file.
    EXPECT_TRUE(other.File().LockFile(path, std::chrono::milliseconds(30)).IsOk());
}

TEST(SafeSave, TheLockFollowsTheFileASaveRenamedIntoPlace) {
    CTempDir dir;
    const std::string path = dir.File("M.pdb");
    MakeFile(path);
    CTBLDatabase writer;
    ASSERT_TRUE(writer.File().LockFile(path).IsOk());
    ASSERT_TRUE(writer.File().Load(path).IsOk());
    ASSERT_TRUE(writer.File().Save().IsOk());  // a new file under the name
    // The lock object still holds the old file: a new lock is granted on
    // the new one only once the writer is done.
    CFileLock next;
    writer.File().UnlockFile();
    // The save put a new file under the name. This lock has to be taken on that one, not on the
    // old file the writer had locked.
    EXPECT_TRUE(next.Acquire(path, std::chrono::milliseconds(30)).IsOk());
    CFileLock third;
    // A third request for the path meets the lock of next, which shows that next holds the file
    // now found under the name.
    EXPECT_TRUE(third.Acquire(path, std::chrono::milliseconds(30)).Is(ECode::kLocked));
}

TEST(SafeSave, WriteProtectionAndFoldersAreRespected) {
    CTempDir dir;
    // Lets the unprivileged user pass through the temporary folder; without this it could not even
    // reach the file.
    chmod(dir.Path().c_str(), 0755);
    const std::string folder = dir.File("docs");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    // The user owns the folder and may create and rename files in it, so in the first part only
    // the file's own mode stands in the way of the save.
    GiveAway(folder);
    const std::string path = folder + "/P.pdb";
    MakeFile(path);
    GiveAway(path);
    // Renaming a new file over a read-only one needs rights on the folder alone and would succeed
    // here. The save therefore has to respect the file's mode by itself.
    chmod(path.c_str(), 0444);
    const auto before = ReadAll(path);
    const int readOnlyFile = AsUnprivileged([&] {
        CTBLDatabase db;
        if (!db.File().Load(path).IsOk())
            return 2;
        db.Sort().SetSortKeys({{u"Name", true}});
        const CStatus s = db.File().Save();
        return s.Is(ECode::kPermissionDenied) && s.Message() == msg::kCannotOpenForWriting ? 0 : 1;
    });
    EXPECT_EQ(readOnlyFile, 0);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(Stat(path).st_mode & 0777, 0444u);

    // A folder the user may not write: the message names it.
    chmod(path.c_str(), 0644);
    // The reverse case: the file may be written, but no new file can be made beside it.
    chmod(folder.c_str(), 0555);
    const int readOnlyFolder = AsUnprivileged([&] {
        CTBLDatabase db;
        if (!db.File().Load(path).IsOk())
            return 2;
        const CStatus s = db.File().Save();
        return s.Is(ECode::kPermissionDenied) &&
                       s.Message() == "Unable to write in the folder \"" + folder +
                                          "\". Check the folder's permissions."
                   ? 0
                   : 1;
    });
    // Some users can write despite the mode, as access reports; the refusal cannot be provoked
    // then.
    if (geteuid() != 0 && access(folder.c_str(), W_OK) == 0)
        GTEST_SKIP() << "the folder stays writable for this user";
    EXPECT_EQ(readOnlyFolder, 0);
    EXPECT_EQ(ReadAll(path), before);
    // Restored because files in a folder without write permission cannot be deleted by an ordinary
    // user.
    chmod(folder.c_str(), 0755);
}

TEST(SafeSave, AnotherUsersFileInAWorldWritableFolderIsNotReplaced) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to make a file of another user";
    CTempDir dir;
    chmod(dir.Path().c_str(), 0755);
    const std::string folder = dir.File("shared");
    ASSERT_EQ(mkdir(folder.c_str(), 01777), 0);
    // The mode given to mkdir is cut by the umask, so it is set again in full. The sticky bit lets
    // users create files here but not replace or delete those of others.
    chmod(folder.c_str(), 01777);
    const std::string path = folder + "/Theirs.pdb";
    MakeFile(path);
    chmod(path.c_str(), 0644);  // root's, readable by all
    const auto before = ReadAll(path);
    // The file is readable by everyone, so loading works; the save can neither write into it nor
    // rename another file over it.
    EXPECT_EQ(AsUnprivileged([&] {
                  CTBLDatabase db;
                  if (!db.File().Load(path).IsOk())
                      return 2;
                  return db.File().Save().Is(ECode::kPermissionDenied) ? 0 : 1;
              }),
              0);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(Stat(path).st_uid, 0u);
}

TEST(SafeSave, HardLinksOwnerAndGroupAreKept) {
    CTempDir dir;
    // Anyone may create and replace files here, with no sticky bit. The unprivileged save further
    // down could therefore swap the file, and has to keep the owner by its own choice.
    chmod(dir.Path().c_str(), 0777);
    const std::string path = dir.File("H.pdb");
    const std::string other = dir.File("Other name.pdb");
    MakeFile(path);
    ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
    CTBLDatabase db;
    ASSERT_TRUE(db.File().Load(path).IsOk());
    // The descending order turns a, b into b, a, so the two names can be compared on changed
    // contents.
    db.Sort().SetSortKeys({{u"Name", true}});
    db.Sort().SortRecords();
    ASSERT_TRUE(db.File().Save().IsOk());
    EXPECT_EQ(ReadAll(other), ReadAll(path));
    // One inode under both names: a file renamed into place would have left the second name with
    // the old contents.
    EXPECT_EQ(Stat(other).st_ino, Stat(path).st_ino);
    EXPECT_EQ(Stat(path).st_nlink, 2u);
    EXPECT_EQ(Column(*Reload(ReadAll(other)), 0), (std::vector<std::u16string>{u"b", u"a"}));

    if (geteuid() != 0)
        GTEST_SKIP() << "owner and group of another user need root";
    // Root saving a user's file leaves it the user's.
    ASSERT_EQ(unlink(other.c_str()), 0);
    ASSERT_EQ(chown(path.c_str(), kNobody, kNogroup), 0);
    chmod(path.c_str(), 0640);
    CTBLDatabase asRoot;
    ASSERT_TRUE(asRoot.File().Load(path).IsOk());
    ASSERT_TRUE(asRoot.File().Save().IsOk());
    EXPECT_EQ(Stat(path).st_uid, kNobody);
    EXPECT_EQ(Stat(path).st_gid, kNogroup);
    EXPECT_EQ(Stat(path).st_mode & 0777, 0640u);
    // A user who may write another user's file, but not give a new file
    // that owner, writes in place: owner and group stay.
    ASSERT_EQ(chown(path.c_str(), 0, 0), 0);
    chmod(path.c_str(), 0666);
    const ino_t inode = Stat(path).st_ino;
    // The file belongs to root but is writable by all. The user cannot give a new file to root, so
    // the contents have to go into the existing one.
    EXPECT_EQ(AsUnprivileged([&] {
                  CTBLDatabase db;
                  if (!db.File().Load(path).IsOk())
                      return 2;
                  db.Sort().SetSortKeys({{u"Name", false}});
                  return db.File().Save().IsOk() ? 0 : 1;
              }),
              0);
    EXPECT_EQ(Stat(path).st_uid, 0u);
    // The same inode shows that the file was written in place and not replaced.
    EXPECT_EQ(Stat(path).st_ino, inode);
    CTBLDatabase back;
    ASSERT_TRUE(back.File().Load(path).IsOk());
    EXPECT_EQ(back.Sort().GetSortKeyCount(), 1);
}

TEST(SafeSave, NewFilesGetTheUmasksModeAndTheUmaskStays) {
    CTempDir dir;
    // The umask belongs to the whole process and is put back below. With 027, the 0666 of a new
    // file becomes 0640.
    const mode_t old = umask(027);
    auto db = MakeDb({{u"Name", kFieldText}}, {});
    db->File().SetPath(dir.File("New.pdb"));
    db->NewFile().InitNew(true);
    EXPECT_TRUE(db->File().Save().IsOk());
    // umask returns the mask in force while setting another, so this one call checks that the save
    // left 027 alone and restores the old value.
    EXPECT_EQ(umask(old), 027u);
    EXPECT_EQ(Stat(dir.File("New.pdb")).st_mode & 0777, 0640u);
    // A second first save under the name is refused.
    db->NewFile().InitNew(true);
    // A database that counts as new must not overwrite a file that already bears its name, not
    // even one it wrote itself.
    EXPECT_TRUE(db->File().Save().Is(ECode::kExists));
}

TEST(SafeSave, FifosDevicesAndFoldersAreRefusedWithoutBlocking) {
    CTempDir dir;
    const std::string fifo = dir.File("f.pdb");
    // Opening a FIFO for reading normally waits for a writer. None ever comes here, so a careless
    // open would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = dir.File("x.pdb");
    // A link is judged by what it points to, while the message names the path that was given.
    ASSERT_EQ(symlink(fifo.c_str(), link.c_str()), 0);
    EXPECT_FALSE(CDatabaseFile::IsDatabaseFile(link));
    CTBLDatabase db;
    struct Case {
        std::string path;
        ECode code;
        std::string message;
    } cases[] = {
        {fifo, ECode::kNotRegularFile,
         "\"" + fifo + "\" is not a regular file, not a database file."},
        {link, ECode::kNotRegularFile,
         "\"" + link + "\" is not a regular file, not a database file."},
        {"/dev/zero", ECode::kNotRegularFile,
         "\"/dev/zero\" is not a regular file, not a database file."},
        {dir.Path(), ECode::kNotRegularFile,
         "\"" + dir.Path() + "\" is a folder, not a database file."},
        {dir.File("none.pdb"), ECode::kNotFound,
         "The file \"" + dir.File("none.pdb") + "\" does not exist."},
    };
    // One database object tries all paths in turn, so a refused load must leave it fit for the
    // next. /dev/zero never ends: it has to be refused before its contents are read.
    for (const Case& c : cases) {
        const CStatus s = db.File().Load(c.path);
        EXPECT_TRUE(s.Is(c.code)) << c.path << ": " << s.ToString();
        EXPECT_EQ(s.Message(), c.message);
        // Locking must refuse the same things with the same code, except for the missing file,
        // where either result is accepted.
        EXPECT_TRUE(db.File().LockFile(c.path).Is(c.code) || c.code == ECode::kNotFound);
    }
    // Saving over a FIFO or a folder is refused too.
    auto sample = MakeDb({{u"Name", kFieldText}}, {});
    EXPECT_TRUE(sample->File().SaveAs(fifo).Is(ECode::kNotRegularFile));
    EXPECT_TRUE(sample->File().SaveAs(dir.Path()).Is(ECode::kNotRegularFile));
}

TEST(SafeSave, LeftoverTemporariesAreRemovedByTheNextSave) {
    CTempDir dir;
    const std::string path = dir.File("T.pdb");
    MakeFile(path);
    // The form of a temporary name: a dot, the name of the file being saved, a dot and six
    // characters. The second file has the same form but belongs to U.pdb.
    const std::string leftover = dir.File(".T.pdb.Ab12Cd");
    const std::string stranger = dir.File(".U.pdb.Ab12Cd");
    std::ofstream(leftover) << "half a save";
    std::ofstream(stranger) << "another file's";
    CTBLDatabase db;
    ASSERT_TRUE(db.File().Load(path).IsOk());
    ASSERT_TRUE(db.File().Save().IsOk());
    EXPECT_NE(access(leftover.c_str(), F_OK), 0);
    // A save clears up only after its own file; another file's temporary might belong to a save
    // still under way.
    EXPECT_EQ(access(stranger.c_str(), F_OK), 0);
    // Opening the folder removes those of files no save is writing.
    MakeFile(dir.File("U.pdb"));
    // The result counts the files removed: only the one for U.pdb is left, since the one for T.pdb
    // went with the save.
    EXPECT_EQ(RemoveLeftoverTemporaries(dir.Path(), {}), 1);
    EXPECT_NE(access(stranger.c_str(), F_OK), 0);
}

TEST(SafeSave, AFolderRemovedDuringTheSaveIsNamed) {
    CTempDir dir;
    const std::string folder = dir.File("gone");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const std::string path = folder + "/G.pdb";
    MakeFile(path);
    CAtomicFileSink sink(path, CAtomicFileSink::EMode::kReplace);
    ASSERT_TRUE(sink.Open().IsOk());
    ASSERT_TRUE(sink.Write(reinterpret_cast<const uint8_t*>("x"), 1).IsOk());
    // The folder is moved while the sink is open, between writing and Commit, so the path no
    // longer leads anywhere when the file should take its name.
    ASSERT_EQ(rename(folder.c_str(), dir.File("moved").c_str()), 0);
    const CStatus s = sink.Commit();
    EXPECT_TRUE(s.Is(ECode::kNotFound)) << s.ToString();
    EXPECT_NE(s.Message().find("was removed or renamed during the save"), std::string::npos)
        << s.Message();
    // Abort has to work after a failed Commit as well, with the folder gone from its old path.
    sink.Abort();
}

TEST(SafeSave, DamagedRecordsAskBeforeTheyAreLeftOut) {
    CTempDir dir;
    const std::string path = dir.File("D.pdb");
    MakeFile(path);
    // The offset is changed in the table at the front of the file. 0x00FFFFF0 is about 16 million,
    // far beyond the end of a file with two short records.
    auto bytes = ReadAll(path);
    // Entry 4 (the first data record) points past the end of the file.
    pdb::Put32(bytes.data() + pdb::kHeaderSize + 4 * pdb::kEntrySize, 0x00FFFFF0);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    CTBLDatabase db;
    // Damage to one record does not fail the load: the other is read and the damaged one only
    // counted.
    ASSERT_TRUE(db.File().Load(path).IsOk());
    EXPECT_EQ(db.File().DamagedRecordCount(), 1);
    // Saving would drop the unread record for good, so it is refused until the loss is accepted,
    // and the file keeps its bytes.
    const CStatus refused = db.File().Save();
    EXPECT_TRUE(refused.Is(ECode::kRecordsWouldBeLost));
    EXPECT_EQ(refused.Message(),
              "1 damaged record could not be read; a change saved to this file will leave it "
              "out.");
    EXPECT_EQ(ReadAll(path), bytes);
    // The copy is taken before the save that leaves the record out, and holds the damaged file
    // byte for byte.
    ASSERT_TRUE(db.File().KeepDamagedCopy().IsOk());
    EXPECT_EQ(ReadAll(db.File().DamagedCopyPath()), bytes);
    db.File().AcceptRecordLoss();
    EXPECT_TRUE(db.File().Save().IsOk());
    CTBLDatabase back;
    ASSERT_TRUE(back.File().Load(path).IsOk());
    EXPECT_EQ(back.File().DamagedRecordCount(), 0);
    // Of the two records the sound one remains, and the new file counts no damage.
    EXPECT_EQ(back.Records().GetRecordCount(), 1);
}

TEST(Api, SchemaChangesRefuseAKeptColumnNamedTwice) {
    auto db = MakeDb({{u"A", kFieldText}, {u"B", kFieldNumber}}, {{u"a", u"1"}});
    const auto before = Image(*db);
    // Each entry pairs the number of an existing column with its new description. Column 0 is
    // named twice here; the next call names column 5 of a database that has two.
    const CStatus twice = db->Schema().ChangeSchema(
        {{0, *db->Columns().GetColumn(0)}, {0, *db->Columns().GetColumn(0)}});
    EXPECT_TRUE(twice.Is(ECode::kInvalidArgument));
    EXPECT_TRUE(db->Schema().ChangeSchema({{5, CTBLColumn(u"X")}}).Is(ECode::kInvalidArgument));
    // A refused change must leave nothing half done: the image is the same as before both
    // attempts.
    EXPECT_EQ(Image(*db), before);
    // A malformed record is refused with a reason.
    const CStatus bad = db->Changes().AddRecord({2, 0, 0, 'x'});
    // Refused when it is added, with a text that can be shown, so that a record that cannot be
    // read never gets into the database.
    EXPECT_TRUE(bad.Is(ECode::kInvalidArgument));
    EXPECT_FALSE(bad.Message().empty());
    // Options of another type go through the schema change.
    EXPECT_TRUE(db->Columns().SetColumnOptions(0, CSequenceOptions()).Is(ECode::kInvalidArgument));
}

TEST(Utf, AnInvalidByteReplacesOnlyItself) {
    struct Case {
        std::string in;
        std::u16string out;
    } cases[] = {
        {"caf\xE9s", u"caf\uFFFDs"},
        {"caf\xE9", u"caf\uFFFD"},
        {"\xC3", u"\uFFFD"},
        {"a\xF0\x9F\x98z", u"a\uFFFD\uFFFD\uFFFDz"},
        {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
    };
    // E9 announces a longer sequence, but the s after it does not continue it: E9 alone becomes
    // U+FFFD and the s is kept. F0 9F 98 cut off by z gives three replacements, one for each byte.
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToU16(c.in), c.out) << c.in;
}

TEST(Utf, CodePageBytesGoStraightToUtf8AndBackAsThroughUtf16) {
    // Two pages with different gaps: ISO-8859-5 has the Cyrillic letter of the sample text below
    // but neither é nor €.
    for (const char* name : {CCodePage::kDefaultName, "ISO-8859-5"}) {
        const auto cp = CCodePage::Get(name);
        ASSERT_TRUE(cp) << name;
        std::string every;
        // Starts at 1 because U+0000 is replaced when encoding; a text further down covers it.
        for (int b = 1; b < 256; ++b)
            every += static_cast<char>(b);
        std::string out;
        for (const std::string& bytes : {every, std::string("Plain ASCII, longer than a word")}) {
            // The same string takes every result, so each call must replace its contents and not
            // append to them.
            cp->DecodeUtf8Into(bytes, out);
            EXPECT_EQ(out, U16ToUtf8(cp->Decode(bytes))) << name;
        }
        // Unencodable characters, malformed and cut-short sequences, U+0000,
        // a character beyond U+FFFF and the whole page read back.
        for (const std::string& in :
             {U16ToUtf8(cp->Decode(every)), std::string("caf\xC3\xA9 \xD0\x96 \xE2\x82\xAC"),
              std::string("a\xF0\x9F\x98\x80z\xE9\xC3"), std::string("x\0y", 3),
              std::string("\xC3\xBF\xED\xA0\x80"), std::string("Plain ASCII, longer than a word"),
              std::string()}) {
            // The longer way through UTF-16 gives the expected bytes, so replacements for
            // malformed input must agree in number and place too.
            const std::u16string wide = Utf8ToU16(in);
            std::string expected;
            cp->EncodeInto(wide, expected);
            // The returned flag tells whether all of the text could be encoded, and must agree
            // with CanEncode on the same text even where the input is malformed.
            EXPECT_EQ(cp->EncodeUtf8Into(in, out), cp->CanEncode(wide)) << name << ' ' << in;
            EXPECT_EQ(out, expected) << name << ' ' << in;
        }
    }
}

}  // namespace
