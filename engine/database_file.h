#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "byte_io.h"
#include "file_io.h"
#include "file_lock.h"
#include "status.h"

namespace tabellan {

class CTBLDatabase;

// The database's file: its path and name, reading and writing it, its lock
// and identity, and the policy for damaged records.
//
// Writers: a command that changes the file holds the file's lock from the
// read its change starts from to the end of its save (LockFile before Load,
// or around the change in a program that keeps the file open); Save takes
// the lock itself for its own duration when it is not held. Load remembers
// the file's identity, and Save refuses (kChangedOnDisk) to write over a
// file that changed on disk since then.
class CDatabaseFile {
public:
    // Files larger than this are refused before they are read: 32767
    // records of a few kilobytes each come to far less.
    static constexpr size_t kMaxFileBytes = size_t{512} << 20;

    // The database must outlive the file (it owns it).
    explicit CDatabaseFile(CTBLDatabase& db) : m_db(db) {}
    CDatabaseFile(const CDatabaseFile&) = delete;
    CDatabaseFile& operator=(const CDatabaseFile&) = delete;

    // --- Reading and writing ---------------------------------------------
    // Reads the whole file (a regular file only; never blocks on a FIFO)
    // and remembers its identity. Not ok when it cannot be read
    // (kNotFound, kNotRegularFile, kPermissionDenied, kIoError) or is no
    // database (kInvalidDatabase, the reader's reason in the message); the
    // database is then cleared. Does not touch the lock.
    CStatus Load(const std::string& path);
    // The same from any source; no identity is remembered.
    CStatus LoadFrom(CByteSource& source, const std::string& path);
    // The quick check: a regular file with version 0 and a field labels
    // record. Never blocks.
    static bool IsDatabaseFile(const std::string& path);

    enum class ESaveCheck {
        kRefuseChanged,   // refuse (kChangedOnDisk) when the file changed on disk
        kReplaceChanged,  // write over it all the same (the user chose so)
    };
    // Writes the whole database to its path safely (CAtomicFileSink), under
    // the file's lock. Refusals, with nothing written: kDatabaseFull;
    // kRecordsWouldBeLost while the load skipped damaged records and
    // AcceptRecordLoss() was not called; kChangedOnDisk; kLocked; the file
    // layer's refusals (write protection, folder, not a regular file); for a
    // new database kExists. A file deleted since the load is written anew.
    // On success the remembered identity is the written file's.
    CStatus Save(ESaveCheck check = ESaveCheck::kRefuseChanged);
    // Writes a copy to another path (replacing a file there) and makes that
    // path the database's own: the next Save writes there.
    CStatus SaveAs(const std::string& path);
    // Writes to any sink; the checks of Save() apart from the file's.
    CStatus SaveTo(CByteSink& sink);
    // The complete file image in memory (tests and tools).
    std::vector<uint8_t> MakeFileImage();

    // --- Path and name ---------------------------------------------------
    const std::string& GetPath() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }
    // Database name = file name up to its first '.'.
    void SetNameFromPath();
    const std::u16string& GetName() const { return m_name; }
    // True for a database not yet written: its first save creates the file
    // and refuses (kExists) to write over one.
    bool IsNew() const { return m_isNew; }
    void SetNew(bool isNew) { m_isNew = isNew; }

    // --- The file's lock and identity ------------------------------------
    // Locks the file at `path` for a read-change-save (CFileLock), waiting
    // at most `wait` for another writer (then kLocked).
    CStatus LockFile(const std::string& path,
                     std::chrono::milliseconds wait = CFileLock::kDefaultWait);
    // Locks the database's own file.
    CStatus LockFile(std::chrono::milliseconds wait = CFileLock::kDefaultWait) {
        return LockFile(m_path, wait);
    }
    void UnlockFile() { m_lock.Release(); }
    bool HoldsLock() const { return m_lock.Holds(m_path); }
    // The identity of the file as last read or written; empty for a
    // database that has no file yet.
    const std::optional<CFileIdentity>& FileIdentity() const { return m_identity; }
    // True when the file at the path is no longer the one read or written
    // (changed, replaced or deleted).
    bool FileChangedOnDisk() const;

    // --- Damaged records -------------------------------------------------
    // Records the last load could not read (their entries point outside the
    // file, or overlap, or the body lacks its end marker, as in a file cut
    // short): a save leaves them out.
    int DamagedRecordCount() const { return m_damagedRecords; }
    // Allows the next saves to leave the damaged records out.
    void AcceptRecordLoss() { m_recordLossAccepted = true; }
    bool IsRecordLossAccepted() const { return m_recordLossAccepted; }
    // The path of the copy KeepDamagedCopy wrote, or else would write: the
    // file's path and ".damaged", or with ".2", ".3" … after it when that
    // name is taken.
    std::string DamagedCopyPath() const;
    // Copies the file as it is on disk to a new file at DamagedCopyPath(),
    // never over anything that has that name (a symbolic link included);
    // kChangedOnDisk when the file is not the one loaded.
    CStatus KeepDamagedCopy();

    // Forgets the identity and the damaged records (the path and name stay).
    void Clear();

private:
    CTBLDatabase& m_db;
    std::string m_path;
    std::u16string m_name;
    bool m_isNew = false;
    int m_damagedRecords = 0;
    std::string m_damagedCopy;  // the copy KeepDamagedCopy wrote
    bool m_recordLossAccepted = false;
    std::optional<CFileIdentity> m_identity;
    CFileLock m_lock;
};

}  // namespace tabellan
