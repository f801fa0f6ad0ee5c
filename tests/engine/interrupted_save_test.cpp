// Saves that end at any moment, files cut short, attributes kept, copies of
// damaged files, readers' locks and files too large to read.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>

#include "file_io.h"
#include "file_lock.h"
#include "test_support.h"
#include "undo_history.h"
#include "utf.h"

using namespace tabellan;
using namespace tabellan::test;

namespace {

using ECode = CStatus::ECode;

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Hidden files in `folder` (the copies and temporaries of saves).
std::set<std::string> HiddenFiles(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            if (name.size() > 2 && name[0] == '.')
                names.insert(name);
        }
        closedir(dir);
    }
    return names;
}

// A database of `count` records with dates, saved at `path`.
void MakeBig(const std::string& path, int count) {
    auto db = MakeDb({{u"Name", kFieldText}, {u"Born", kFieldDate}}, {});
    for (int i = 0; i < count; ++i)
        db->Changes()
            .AddRecord(
                db->Changes().BuildRecord({u"name " + std::u16string(40 + i % 50, u'a' + i % 26),
                                           Utf8ToU16(std::to_string(18000 + i))}))
            .IgnoreError();
    db->File().SetPath(path);
    ASSERT_TRUE(db->File().Save().IsOk());
}

// The change the window makes and takes back: a sort, saved, then undone.
void SortDescending(CTBLDatabase& db) {
    db.Sort().SetSortKeys({{u"Name", true}});
    db.Sort().SortRecords();
}

// A child saves a change and its undo over and over, as the window does,
// and is killed at random moments; after each kill the next load sees the
// file as before the change or after it, whole, and nothing is left over.
void KillSavesAtRandom(const std::string& path, const std::string& otherName) {
    const std::vector<uint8_t> before = ReadAll(path);
    std::vector<uint8_t> after;
    {
        CTBLDatabase db;
        ASSERT_TRUE(db.File().Load(path).IsOk());
        SortDescending(db);
        after = db.File().MakeFileImage();
    }
    ASSERT_NE(before, after);
    std::mt19937 random(20270102);
    int seenBefore = 0, seenAfter = 0;
    for (int round = 0; round < 30; ++round) {
        const pid_t pid = fork();
        if (pid == 0) {
            CTBLDatabase db;
            CUndoHistory history;
            if (!db.File().Load(path).IsOk())
                _exit(2);
            history.Reset(db);
            for (;;) {
                if (db.Sort().GetSortKeyCount() == 0) {
                    SortDescending(db);
                    if (!db.File().Save().IsOk())
                        _exit(3);
                    history.Record(db, "Sort");
                } else if (const CStatus s = history.Undo(db); !s.IsOk()) {
                    fprintf(stderr, "undo: %s\n", s.ToString().c_str());
                    _exit(4);
                }
            }
        }
        usleep(std::uniform_int_distribution<useconds_t>(2000, 40000)(random));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
        CTBLDatabase db;
        ASSERT_TRUE(db.File().Load(path).IsOk()) << "round " << round;
        EXPECT_EQ(db.File().DamagedRecordCount(), 0) << "round " << round;
        const std::vector<uint8_t> now = ReadAll(path);
        const bool old = now == before, fresh = now == after;
        EXPECT_TRUE(old || fresh) << "round " << round << ": neither old nor new";
        seenBefore += old;
        seenAfter += fresh;
        if (!otherName.empty()) {
            EXPECT_EQ(ReadAll(otherName), now) << "round " << round;
        }
        // The start-up clean-up leaves nothing behind.
        RemoveLeftoverTemporaries(path.substr(0, path.rfind('/')), {});
        EXPECT_TRUE(HiddenFiles(path.substr(0, path.rfind('/'))).empty()) << "round " << round;
        // Each round starts before the change (written in place: the names
        // stay one file).
        if (fresh)
            WriteAll(path, before);
    }
    EXPECT_GT(seenBefore + seenAfter, 0);
}

TEST(InterruptedSave, AWindowSaveAndUndoKilledAtRandomLeaveTheFileOldOrNew) {
    CTempDir dir;
    const std::string path = dir.File("Renamed.pdb");
    MakeBig(path, 3000);
    KillSavesAtRandom(path, {});
}

TEST(InterruptedSave, AnInPlaceSaveKilledAtRandomLeavesEveryNameOldOrNew) {
    CTempDir dir;
    const std::string path = dir.File("Linked.pdb");
    const std::string other = dir.File("Other.pdb");
    MakeBig(path, 3000);
    ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
    KillSavesAtRandom(path, other);
}

// The state a save killed while writing in place leaves: the target under
// the marker, half old and half new, and the whole new content beside it.
struct CHalfWritten {
    std::string path, copy;
    std::vector<uint8_t> fresh;
};

CHalfWritten MakeHalfWritten(const CTempDir& dir, const std::string& suffix) {
    CHalfWritten h;
    h.path = dir.File("H.pdb");
    MakeBig(h.path, 50);
    std::vector<uint8_t> target = ReadAll(h.path);
    {
        CTBLDatabase db;
        EXPECT_TRUE(db.File().Load(h.path).IsOk());
        SortDescending(db);
        h.fresh = db.File().MakeFileImage();
    }
    std::string marker = "TABELLAN UNFINISHED SAVE " + suffix;
    marker.resize(63, ' ');
    marker += '\n';
    std::copy(marker.begin(), marker.end(), target.begin());
    std::copy(h.fresh.begin() + 64, h.fresh.begin() + 500, target.begin() + 64);
    WriteAll(h.path, target);
    h.copy = dir.File(".H.pdb." + suffix);
    WriteAll(h.copy, h.fresh);
    return h;
}

TEST(InterruptedSave, TheNextLoadOrStartFinishesItFromTheCopyAndRemovesNoNeededCopy) {
    {
        CTempDir dir;
        const CHalfWritten h = MakeHalfWritten(dir, "AbC123");
        EXPECT_FALSE(CDatabaseFile::IsDatabaseFile(h.path));
        CTBLDatabase db;
        ASSERT_TRUE(db.File().Load(h.path).IsOk());
        EXPECT_EQ(db.Sort().GetSortKeyCount(), 1);
        EXPECT_EQ(ReadAll(h.path), h.fresh);
        EXPECT_TRUE(HiddenFiles(dir.Path()).empty());
    }
    {
        // The document list's clean-up finishes it too, and removes only
        // the leftovers nothing needs.
        CTempDir dir;
        const CHalfWritten h = MakeHalfWritten(dir, "Zz9Zz9");
        WriteAll(dir.File(".H.pdb.q1w2e3"), {1, 2, 3});
        RemoveLeftoverTemporaries(dir.Path(), {});
        EXPECT_EQ(ReadAll(h.path), h.fresh);
        EXPECT_TRUE(HiddenFiles(dir.Path()).empty());
    }
    {
        // A save of the file finishes it first, then writes its own change.
        CTempDir dir;
        const CHalfWritten h = MakeHalfWritten(dir, "Save01");
        auto db = MakeDb({{u"Name", kFieldText}}, {{u"x"}});
        db->File().SetPath(h.path);
        ASSERT_TRUE(db->File().Save(CDatabaseFile::ESaveCheck::kReplaceChanged).IsOk());
        EXPECT_EQ(ReadAll(h.path), db->File().MakeFileImage());
        EXPECT_TRUE(HiddenFiles(dir.Path()).empty());
    }
    {
        // Without its copy the file is refused with the reason; nothing is
        // removed, and the marked file is never taken for a database.
        CTempDir dir;
        const CHalfWritten h = MakeHalfWritten(dir, "Gone00");
        ASSERT_EQ(unlink(h.copy.c_str()), 0);
        const std::vector<uint8_t> marked = ReadAll(h.path);
        CTBLDatabase db;
        const CStatus s = db.File().Load(h.path);
        EXPECT_TRUE(s.Is(ECode::kInvalidDatabase)) << s.ToString();
        EXPECT_NE(s.Message().find("holds an unfinished save whose new content is missing"),
                  std::string::npos)
            << s.Message();
        EXPECT_EQ(ReadAll(h.path), marked);
    }
}

TEST(DamagedFiles, AFileCutShortCountsItsLastRecordAsDamagedAndChangesNoValue) {
    CTempDir dir;
    const std::string path = dir.File("Cut.pdb");
    MakeBig(path, 4);
    const std::vector<uint8_t> whole = ReadAll(path);
    CTBLDatabase original;
    ASSERT_TRUE(original.File().Load(path).IsOk());
    const std::vector<std::u16string> names = Column(original, 0), dates = Column(original, 1);
    for (size_t cut = 1; cut <= 40; ++cut) {
        WriteAll(path, std::vector<uint8_t>(whole.begin(), whole.end() - static_cast<long>(cut)));
        CTBLDatabase db;
        ASSERT_TRUE(db.File().Load(path).IsOk()) << cut;
        EXPECT_EQ(db.File().DamagedRecordCount(), 1) << cut;
        // The records read are the first ones, each as it was written.
        ASSERT_EQ(db.Records().GetRecordCount(), 3) << cut;
        const std::vector<std::u16string> n = Column(db, 0), d = Column(db, 1);
        EXPECT_TRUE(std::equal(n.begin(), n.end(), names.begin())) << cut;
        EXPECT_TRUE(std::equal(d.begin(), d.end(), dates.begin())) << cut;
        EXPECT_TRUE(db.File().Save().Is(ECode::kRecordsWouldBeLost)) << cut;
    }
}

TEST(DamagedFiles, TheCopyOfADamagedFileNeverFollowsALinkNorReplacesAnEarlierCopy) {
    CTempDir dir;
    const std::string path = dir.File("D.pdb");
    MakeBig(path, 3);
    std::vector<uint8_t> bytes = ReadAll(path);
    bytes.pop_back();  // the last record loses its end marker
    WriteAll(path, bytes);
    const std::string victim = dir.File("victim.txt");
    WriteAll(victim, {'k', 'e', 'e', 'p'});
    ASSERT_EQ(symlink(victim.c_str(), (path + ".damaged").c_str()), 0);

    CTBLDatabase db;
    ASSERT_TRUE(db.File().Load(path).IsOk());
    ASSERT_EQ(db.File().DamagedRecordCount(), 1);
    EXPECT_EQ(db.File().DamagedCopyPath(), path + ".damaged.2");
    ASSERT_TRUE(db.File().KeepDamagedCopy().IsOk());
    EXPECT_EQ(db.File().DamagedCopyPath(), path + ".damaged.2");
    EXPECT_EQ(ReadAll(path + ".damaged.2"), bytes);
    EXPECT_EQ(ReadAll(victim), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));

    CTBLDatabase again;
    ASSERT_TRUE(again.File().Load(path).IsOk());
    ASSERT_TRUE(again.File().KeepDamagedCopy().IsOk());
    EXPECT_EQ(again.File().DamagedCopyPath(), path + ".damaged.3");
    EXPECT_EQ(ReadAll(path + ".damaged.2"), bytes);
}

// An ACL in the kernel's form: user rw-, nobody r--, group ---, mask r--,
// other ---.
std::vector<uint8_t> AclGivingNobodyRead() {
    std::vector<uint8_t> acl = {2, 0, 0, 0};  // version 2
    auto entry = [&](uint16_t tag, uint16_t perm, uint32_t id) {
        for (int i = 0; i < 2; ++i)
            acl.push_back(static_cast<uint8_t>(tag >> (8 * i)));
        for (int i = 0; i < 2; ++i)
            acl.push_back(static_cast<uint8_t>(perm >> (8 * i)));
        for (int i = 0; i < 4; ++i)
            acl.push_back(static_cast<uint8_t>(id >> (8 * i)));
    };
    entry(0x01, 6, 0xFFFFFFFF);  // owner
    entry(0x02, 4, 65534);       // nobody
    entry(0x04, 0, 0xFFFFFFFF);  // owning group
    entry(0x10, 4, 0xFFFFFFFF);  // mask
    entry(0x20, 0, 0xFFFFFFFF);  // other
    return acl;
}

std::vector<uint8_t> Attribute(const std::string& path, const char* name) {
    std::vector<uint8_t> value(4096);
    const ssize_t n = getxattr(path.c_str(), name, value.data(), value.size());
    value.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return value;
}

TEST(SavedAttributes, AclsAndExtendedAttributesStayAndGroupAccessIsNotWidened) {
    CTempDir dir;
    const std::string path = dir.File("A.pdb");
    MakeBig(path, 3);
    const std::vector<uint8_t> acl = AclGivingNobodyRead();
    if (setxattr(path.c_str(), "user.tabellan.test", "kept", 4, 0) != 0 ||
        setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "no extended attributes or ACLs on this file system";
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0070, 0040u);  // the mask shows as the group's bits
    const std::vector<uint8_t> aclBefore = Attribute(path, "system.posix_acl_access");

    for (int save = 0; save < 2; ++save) {
        CTBLDatabase db;
        ASSERT_TRUE(db.File().Load(path).IsOk());
        db.Sort().SetSortKeys({{u"Name", save == 0}});
        db.Sort().SortRecords();
        ASSERT_TRUE(db.File().Save().IsOk());
        struct stat now {};
        ASSERT_EQ(stat(path.c_str(), &now), 0);
        EXPECT_EQ(now.st_mode & 07777, st.st_mode & 07777) << save;
        EXPECT_EQ(Attribute(path, "system.posix_acl_access"), aclBefore) << save;
        EXPECT_EQ(Attribute(path, "user.tabellan.test"), (std::vector<uint8_t>{'k', 'e', 'p', 't'}))
            << save;
    }
    // A file without an ACL gets none from its folder's default.
    const std::string plain = dir.File("P.pdb");
    MakeBig(plain, 2);
    std::vector<uint8_t> folderDefault = acl;
    if (setxattr(dir.Path().c_str(), "system.posix_acl_default", folderDefault.data(),
                 folderDefault.size(), 0) == 0) {
        CTBLDatabase db;
        ASSERT_TRUE(db.File().Load(plain).IsOk());
        ASSERT_TRUE(db.File().Save().IsOk());
        EXPECT_TRUE(Attribute(plain, "system.posix_acl_access").empty());
    }
}

TEST(LargeFiles, AFileLargerThanADatabaseHoldsIsRefusedBeforeItIsRead) {
    CTempDir dir;
    const std::string path = dir.File("Huge.pdb");
    MakeBig(path, 2);
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(CDatabaseFile::kMaxFileBytes) + 1), 0);
    CTBLDatabase db;
    const CStatus s = db.File().Load(path);
    EXPECT_TRUE(s.Is(ECode::kInvalidDatabase));
    EXPECT_EQ(s.Message(), "The file \"" + path +
                               "\" is too large to be a database (513 MB; a database file "
                               "holds at most 512 MB).");
}

TEST(Readers, ASharedLockDoesNotHoldUpASaveButAWriterStillWaitsForAnother) {
    CTempDir dir;
    const std::string path = dir.File("R.pdb");
    MakeBig(path, 3);
    const int reader = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(flock(reader, LOCK_SH), 0);
    CTBLDatabase db;
    ASSERT_TRUE(db.File().LockFile(path, std::chrono::milliseconds(50)).IsOk());
    ASSERT_TRUE(db.File().Load(path).IsOk());
    // A second writer beside the reader still waits for the first.
    CFileLock second;
    EXPECT_TRUE(second.Acquire(path, std::chrono::milliseconds(50)).Is(ECode::kLocked));
    SortDescending(db);
    EXPECT_TRUE(db.File().Save().IsOk());
    db.File().UnlockFile();
    EXPECT_TRUE(second.Acquire(path, std::chrono::milliseconds(50)).IsOk());
    close(reader);
}

}  // namespace
