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
    std::string m_path;
    int m_fd = -1;
};

}  // namespace tabellan
