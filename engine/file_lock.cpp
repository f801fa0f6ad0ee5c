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
// The byte writers lock beside the readers' shared locks.
constexpr off_t kWritersByte = off_t{1} << 62;

bool NoLocksHere(int err) {
    return err == ENOLCK || err == EOPNOTSUPP || err == EINVAL;
}

}  // namespace

int CFileLock::TryLock(int fd, const std::string& path, int& byteFd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return 1;
    if (NoLocksHere(errno))
        return 1;  // no locks on this file system
    if (errno != EWOULDBLOCK && errno != EINTR)
        return -1;
    // Held: by a writer (exclusive), or only by readers (shared)?
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        return errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
    // A write lock needs a descriptor open for writing; one that may not
    // write the file cannot save it either, and the shared lock must do.
    const int wfd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (wfd < 0)
        return 1;
    struct flock byte {};
    byte.l_type = F_WRLCK;
    byte.l_whence = SEEK_SET;
    byte.l_start = kWritersByte;
    byte.l_len = 1;
    if (::fcntl(wfd, F_OFD_SETLK, &byte) == 0) {
        byteFd = wfd;
        return 1;
    }
    const int err = errno;
    struct flock holder = byte;
    const bool reader = (err != EAGAIN && err != EACCES) ||
                        (::fcntl(wfd, F_OFD_GETLK, &holder) == 0 && holder.l_type == F_RDLCK);
    ::close(wfd);
    if (reader)
        return 1;  // no such locks here, or a reader holds the byte: not a writer
    ::flock(fd, LOCK_UN);
    return 0;
}

CFileLock::~CFileLock() {
    Release();
}

void CFileLock::Release() {
    if (m_fd >= 0) {
        ::close(m_fd);  // closing the last descriptor releases the lock
        m_fd = -1;
    }
    if (m_byteFd >= 0) {
        ::close(m_byteFd);
        m_byteFd = -1;
    }
    m_path.clear();
}

CStatus CFileLock::Acquire(const std::string& path, std::chrono::milliseconds wait) {
    Release();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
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
        int byteFd = -1;
        const int taken = TryLock(fd, path, byteFd);
        if (taken != 1) {
            ::close(fd);
            if (taken < 0)
                return {CStatus::ECode::kIoError,
                        "Unable to lock " + file_messages::Quoted(path) + "."};
            if (std::chrono::steady_clock::now() >= deadline)
                return file_messages::Locked(path);
            std::this_thread::sleep_for(kPollInterval);
            continue;
        }
        // A save may have put a new file in place while this one waited.
        struct stat now {};
        if (::stat(path.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino) {
            m_fd = fd;
            m_byteFd = byteFd;
            m_path = path;
            return {};
        }
        ::close(fd);
        if (byteFd >= 0)
            ::close(byteFd);
        if (std::chrono::steady_clock::now() >= deadline)
            return file_messages::Locked(path);
    }
}

}  // namespace tabellan
