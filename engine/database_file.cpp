/*
 * Loads a database from a file and saves it back. Loading goes from a byte source through
 * CPdbReader to CDatabaseCodec, which fills m_db; saving runs the codec into a byte sink that is
 * then committed. A successful load or save stores the file's identity, which Save and
 * FileChangedOnDisk use to notice later changes. Damaged records counted by the load hold back
 * saves until their loss is accepted, and KeepDamagedCopy can copy the file aside.
 */
#include "database_file.h"

#include <errno.h>
#include <sys/stat.h>

#include "database_codec.h"
#include "number_text.h"
#include "pdb_reader.h"
#include "tbl_database.h"
#include "translatable.h"
#include "utf.h"

namespace tabellan {

namespace {

using ECode = CStatus::ECode;

CStatus InvalidDatabase(const std::string& reason) {
    return {ECode::kInvalidDatabase, std::string(msg::kInvalidDatabase) + " (" + reason + ")"};
}

CStatus NoFileName() {
    return {ECode::kInvalidArgument, TBL_TRANSLATE_NOOP("engine", "No filename specified.")};
}

}  // namespace

// --- Reading and writing ---------------------------------------------------

bool CDatabaseFile::IsDatabaseFile(const std::string& path) {
    // The field labels entry is nearly always among the first: the header
    // and a few entries decide without reading the whole entry list (which
    // can be 256 KB), and a folder of thousands of files is checked quickly.
    constexpr size_t kFirstEntries = 16;
    constexpr size_t kFirstBytes = pdb::kHeaderSize + pdb::kEntrySize * kFirstEntries;
    CFileSource source(path);
    std::vector<uint8_t> bytes;
    if (!source.Read(kFirstBytes, bytes).IsOk())
        return false;
    if (CPdbReader::QuickCheck(bytes.data(), bytes.size()))
        return true;
    if (bytes.size() < kFirstBytes)
        return false;  // the whole file was read
    if (!source.Read(CPdbReader::kQuickCheckBytes, bytes).IsOk())
        return false;
    return CPdbReader::QuickCheck(bytes.data(), bytes.size());
}

CStatus CDatabaseFile::Load(const std::string& path) {
    if (path.empty()) {
        m_db.Clear();
        return NoFileName();
    }
    CFileSource source(path);
    source.SetSizeLimit(kMaxFileBytes);
    CStatus status = LoadFrom(source, path);
    if (status.Is(ECode::kInvalidDatabase)) {
        // A save interrupted while it wrote the file in place leaves a
        // marker there, no header: finish that save and read again.
        std::optional<CFileLock> lock;
        // A lock already held on this path serves; otherwise a local one covers both the repair
        // and the second read.
        if (!m_lock.Holds(path)) {
            lock.emplace();
            // Without the lock another writer may be in the middle of a save, so no repair is
            // tried and the first read's error is returned.
            if (CStatus s = lock->Acquire(path); !s.IsOk())
                return status;
        }
        bool finished = false;
        if (CStatus s = FinishInterruptedSave(path, &finished); !s.IsOk())
            return s;
        if (finished) {
            // A fresh source, since the repair changed the file; the identity must come from the
            // source that was actually loaded.
            CFileSource again(path);
            again.SetSizeLimit(kMaxFileBytes);
            status = LoadFrom(again, path);
            if (status.IsOk())
                m_identity = again.Identity();
            return status;
        }
    }
    if (status.IsOk())
        m_identity = source.Identity();
    return status;
}

CStatus CDatabaseFile::LoadFrom(CByteSource& source, const std::string& path) {
    m_db.Clear();
    CByteBlock::CRef block;
    if (CStatus s = source.ReadBlock(SIZE_MAX, block); !s.IsOk())
        return s;
    // The reader's refusal names the precise reason. Its checks include
    // those of IsDatabaseFile (version 0, a field labels record).
    CPdbReader reader;
    if (CStatus s = reader.Read(block->Data(), block->Size()); !s.IsOk())
        return InvalidDatabase(s.Message());
    m_path = path;
    SetNameFromPath();
    m_db.NewFile().InitNew(false);
    // Records may view the block's bytes; the codec takes a reference for each such view, so the
    // block outlives this function's own reference.
    m_damagedRecords = CDatabaseCodec(m_db).Read(reader, *block);
    return {};
}

// Does not go through SaveTo, so neither the record limit nor the damaged-record check applies to
// the image.
std::vector<uint8_t> CDatabaseFile::MakeFileImage() {
    CMemorySink sink;  // a memory sink never refuses
    sink.Open().IgnoreError();
    CDatabaseCodec(m_db).Write(sink).IgnoreError();
    sink.Commit().IgnoreError();
    return sink.Bytes();
}

CStatus CDatabaseFile::Save(ESaveCheck check) {
    CWaitScope wait(m_db.Reporter());
    if (m_path.empty())
        return NoFileName();
    // A writer that does not hold the lock takes it for the save.
    std::optional<CFileLock> own;
    if (!HoldsLock()) {
        own.emplace();
        if (CStatus s = own->Acquire(m_path); !s.IsOk())
            return s;
    }
    // Left empty for a new file or when the caller waives the check, so the sink then gets no
    // identity to compare.
    std::optional<CFileIdentity> expected;
    if (!m_isNew && check == ESaveCheck::kRefuseChanged)
        expected = m_identity;
    CAtomicFileSink sink(
        m_path, m_isNew ? CAtomicFileSink::EMode::kCreateNew : CAtomicFileSink::EMode::kReplace,
        expected);
    if (CStatus s = SaveTo(sink); !s.IsOk())
        return s;
    // The file exists now, so the next Save replaces it; with the new identity, this write does
    // not count as a change on disk.
    m_isNew = false;
    m_identity = sink.Written();
    return {};
}

CStatus CDatabaseFile::SaveAs(const std::string& path) {
    CWaitScope wait(m_db.Reporter());
    if (path.empty())
        return NoFileName();
    CFileLock lock;
    if (CStatus s = lock.Acquire(path); !s.IsOk())
        return s;
    CAtomicFileSink sink(path, CAtomicFileSink::EMode::kReplace);
    if (CStatus s = SaveTo(sink); !s.IsOk())
        return s;
    // Reached only after the commit, so a failed SaveAs leaves the database tied to its old path
    // and lock. The local lock on the new path ends on return.
    m_lock.Release();
    m_path = path;
    m_isNew = false;
    m_identity = sink.Written();
    return {};
}

CStatus CDatabaseFile::SaveTo(CByteSink& sink) {
    // Both refusals come before Open, so a refused save leaves the sink unopened.
    if (m_db.Records().GetTotalRecordCount() > pdb::kMaxDataRecords)
        return {ECode::kDatabaseFull, msg::kDatabaseFull};
    if (m_damagedRecords > 0 && !m_recordLossAccepted) {
        return {ECode::kRecordsWouldBeLost,
                Counted(m_damagedRecords, "damaged record", "damaged records") +
                    " could not be read; a change saved to this file will leave " +
                    (m_damagedRecords == 1 ? "it out." : "them out.")};
    }
    CStatus status = sink.Open();
    if (status.IsOk())
        status = CDatabaseCodec(m_db).Write(sink);
    if (status.IsOk())
        status = sink.Commit();
    if (!status.IsOk())
        sink.Abort();
    return status;
}

// --- Path and name ---------------------------------------------------------

void CDatabaseFile::SetNameFromPath() {
    // "/data/Stock.v2.pdb" gives "Stock": the name ends at the first dot of the last path part,
    // and one without a dot is kept whole.
    const size_t slash = m_path.rfind('/');
    const std::string file = slash == std::string::npos ? m_path : m_path.substr(slash + 1);
    m_name = Utf8ToU16(file.substr(0, file.find('.')));
}

// --- Lock, identity, damaged records ----------------------------------------

CStatus CDatabaseFile::LockFile(const std::string& path, std::chrono::milliseconds wait) {
    return m_lock.Acquire(path, wait);
}

bool CDatabaseFile::FileChangedOnDisk() const {
    // With no identity there is nothing to compare. A file whose identity cannot be obtained, such
    // as a deleted one, counts as changed.
    if (!m_identity)
        return false;
    const std::optional<CFileIdentity> now = IdentityOf(m_path);
    return !now || !(*now == *m_identity);
}

namespace {

// The n-th name for a copy of a damaged file: NAME.damaged, NAME.damaged.2 …
std::string DamagedCopyName(const std::string& path, int n) {
    return path + ".damaged" + (n > 1 ? "." + std::to_string(n) : std::string());
}

constexpr int kDamagedCopyNames = 1000;

}  // namespace

std::string CDatabaseFile::DamagedCopyPath() const {
    if (!m_damagedCopy.empty())
        return m_damagedCopy;
    for (int n = 1; n < kDamagedCopyNames; ++n) {
        struct stat st {};
        const std::string name = DamagedCopyName(m_path, n);
        // lstat does not follow links, so a dangling symbolic link counts as a taken name; so does
        // a path that fails for a reason other than ENOENT.
        if (::lstat(name.c_str(), &st) != 0 && errno == ENOENT)
            return name;
    }
    return DamagedCopyName(m_path, kDamagedCopyNames);
}

CStatus CDatabaseFile::KeepDamagedCopy() {
    if (FileChangedOnDisk())
        return file_messages::ChangedOnDisk(m_path);
    CStatus status;
    for (int n = 1; n <= kDamagedCopyNames; ++n) {
        const std::string name = DamagedCopyName(m_path, n);
        status = CopyFile(m_path, name, CAtomicFileSink::EMode::kCreateNew);
        if (status.IsOk()) {
            m_damagedCopy = name;
            return {};
        }
        // Only a taken name leads on to the next; if all 1000 are taken, the last kExists is
        // returned.
        if (!status.Is(ECode::kExists))
            return status;
    }
    return status;
}

// Forgets what was learned of the loaded file, while path, name and lock stay. Without an
// identity, FileChangedOnDisk answers false until the next successful load or save.
void CDatabaseFile::Clear() {
    m_damagedRecords = 0;
    m_damagedCopy.clear();
    m_recordLossAccepted = false;
    m_identity.reset();
}

}  // namespace tabellan
