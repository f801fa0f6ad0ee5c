#pragma once

#include <chrono>
#include <string>

#include "status.h"

namespace tabellan {

// An advisory lock on a database file, held by every writer from the read a
// change starts from to the end of its save, so that two writers never
// interleave (flock: whole file, exclusive, released when the lock object
// goes or the process ends).
//
// A save renames a new file over the old one, so the lock is taken on the
// file that the path names at the moment it is granted: Acquire checks after
// locking that the path still leads to the locked file, and otherwise locks
// again.
//
// Locks are per lock object: two CFileLock objects in one process exclude
// each other as two processes do. Where the file system has no locks
// (flock fails with ENOLCK or EOPNOTSUPP) the lock is taken as granted.
//
// Readers do not hold up a writer. A program that only reads may keep a
// shared lock on the file for as long as it likes (any user who may read
// the file can take one); a save does not disturb it, since the reader
// keeps the file it opened while the new one is renamed into place. So
// when only shared locks are held, the writer takes a shared lock too and
// excludes other writers by a write lock (fcntl, open file description) on
// one byte far past any file's end, which only writers take. Should a
// reader hold even that byte, with a read lock, the writer goes on: the
// check that the file did not change since it was read still keeps one
// writer's change from replacing another's.
class CFileLock {
public:
    // How long a writer waits for another one by default.
    static constexpr std::chrono::milliseconds kDefaultWait{5000};

    CFileLock() = default;
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    // Locks the regular file at `path` (symbolic links followed), waiting up
    // to `wait` for another holder. Releases a lock this object held before.
    // Ok when there is no file at the path (nothing to lock: a new file).
    // kLocked after the wait; kNotRegularFile for a FIFO, folder or device
    // (never blocks on opening it).
    CStatus Acquire(const std::string& path, std::chrono::milliseconds wait = kDefaultWait);
    void Release();
    // True while this object holds a lock on a file at `path`.
    bool Holds(const std::string& path) const { return m_fd >= 0 && path == m_path; }
    bool IsHeld() const { return m_fd >= 0; }

private:
    // Takes the lock on the file at `path` open at `fd`: 1 granted (with
    // `byteFd` the descriptor holding the writers' byte, or -1), 0 held by
    // a writer, -1 failed (errno set).
    static int TryLock(int fd, const std::string& path, int& byteFd);

    std::string m_path;
    int m_fd = -1;
    int m_byteFd = -1;
};

}  // namespace tabellan
