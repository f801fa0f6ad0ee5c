/*
 * Takes and drops an exclusive flock on the file a path names. Acquire first drops any earlier
 * lock, then loops: open, check for a regular file, try the lock, and compare the path with the
 * locked descriptor, starting again from the open on a mismatch. The open descriptor is the lock,
 * so m_fd and m_path are set and cleared together, and a failed Acquire leaves the object holding
 * nothing.
 */
#include "file_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "file_messages.h"

namespace tabellan {

namespace {

constexpr std::chrono::milliseconds kPollInterval{5};

}  // namespace

CFileLock::~CFileLock() {
    Release();
}

void CFileLock::Release() {
    if (m_fd >= 0) {
        ::close(m_fd);  // closing the last descriptor releases the lock
        m_fd = -1;
    }
    m_path.clear();
}

CStatus CFileLock::Acquire(const std::string& path, std::chrono::milliseconds wait) {
    Release();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // O_NONBLOCK keeps the open of a FIFO from waiting for its other end; O_CLOEXEC keeps a
        // program started by exec from inheriting the descriptor and with it the lock.
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        // flock does not depend on the open mode, so a file that may only be written can still be
        // locked.
        if (fd < 0 && (errno == EACCES || errno == EPERM))
            fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            if (errno == ENOENT)
                return {};  // nothing to lock yet
            return file_messages::OpenForReading(errno, path);
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            const bool folder = S_ISDIR(st.st_mode);
            ::close(fd);
            return file_messages::NotRegular(path, folder);
        }
        bool granted = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        const int err = granted ? 0 : errno;
        if (!granted && (err == ENOLCK || err == EOPNOTSUPP || err == EINVAL))
            granted = true;  // no locks on this file system
        if (!granted) {
            ::close(fd);
            if (err != EWOULDBLOCK && err != EINTR)
                return {CStatus::ECode::kIoError,
                        "Unable to lock " + file_messages::Quoted(path) + "."};
            // Tested after an attempt, so a wait of zero still tries once.
            if (std::chrono::steady_clock::now() >= deadline)
                return file_messages::Locked(path);
            std::this_thread::sleep_for(kPollInterval);
            continue;
        }
        // A save may have put a new file in place while this one waited.
        struct stat now {};
        // Without this match the lock could sit on a replaced inode that other writers no longer
        // reach through the path.
        if (::stat(path.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino) {
            m_fd = fd;
            m_path = path;
            return {};
        }
        ::close(fd);
        if (std::chrono::steady_clock::now() >= deadline)
            return file_messages::Locked(path);
    }
}

}  // namespace tabellan
