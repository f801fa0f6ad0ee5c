/*
 * Keeps per-path download totals in an append-only text file that several processes can write, and
 * folds the file into totals once it grows large. Adding a download takes the file lock, appends a
 * line and may compact; reading a count first parses whatever the file has gained. The read side
 * and the append side hold separate descriptors, and each checks by device and inode that its file
 * is still the one the path names. That check matters because compaction renames a new file over
 * the old one. The file functions run with the object's mutex held, and compaction also needs the
 * file lock.
 */
#include "download_counter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tabellan::server {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Reads errno, so call it before any other call that could change it.
CStatus Failure(const std::string& path, const char* what) {
    return {CStatus::ECode::kIoError, path + ": " + what + ": " + std::strerror(errno)};
}

// Adds the whole lines of `text` to the counts; returns the bytes used.
size_t ParseLines(const std::string& text, std::map<std::string, long long>& counts) {
    // Ends just past the last newline: "1\ta\n1\tb" returns 4, leaving the unfinished "1\tb" to
    // the caller.
    size_t used = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', used)) {
        const std::string line = text.substr(used, end - used);
        used = end + 1;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size())
            continue;
        char* stop = nullptr;
        const long long n = std::strtoll(line.c_str(), &stop, 10);
        // The number must run right up to the first tab: "3\tp" adds 3 to p, while "3x\tp" stops
        // at the x and is skipped.
        if (stop != line.c_str() + tab || n <= 0)
            continue;  // a damaged line counts nothing
        counts[line.substr(tab + 1)] += n;
    }
    return used;
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        // A write may take only part of the text, so each round continues after the bytes already
        // accepted.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

CDownloadCounter::CDownloadCounter(std::string stateFile, off_t compactBytes)
    : m_stateFile(std::move(stateFile)), m_compactBytes(compactBytes) {}

CDownloadCounter::~CDownloadCounter() {
    if (m_readFd >= 0)
        ::close(m_readFd);
    if (m_appendFd >= 0)
        ::close(m_appendFd);
}

CStatus CDownloadCounter::Load() {
    std::lock_guard lock(m_mutex);
    if (m_stateFile.empty())
        return CStatus::Ok();
    CatchUp();
    // Locking opens or creates the file, which proves it can be appended to; the descriptor stays
    // open for later use.
    if (CStatus locked = LockForAppend(); !locked.IsOk())
        return locked;
    ::flock(m_appendFd, LOCK_UN);
    return CStatus::Ok();
}

long long CDownloadCounter::Get(const std::string& key) const {
    std::lock_guard lock(m_mutex);
    CatchUp();
    const auto it = m_counts.find(key);
    const auto unsaved = m_unsaved.find(key);
    return (it == m_counts.end() ? 0 : it->second) +
           (unsaved == m_unsaved.end() ? 0 : unsaved->second);
}

CStatus CDownloadCounter::Add(const std::string& key) {
    std::lock_guard lock(m_mutex);
    if (m_stateFile.empty()) {
        ++m_counts[key];
        return CStatus::Ok();
    }
    // With a state file, m_counts is left alone here: CatchUp later reads this process's own line
    // like any other, so incrementing it too would count the download twice.
    if (CStatus locked = LockForAppend(); !locked.IsOk()) {
        ++m_unsaved[key];
        return locked;
    }
    CStatus status;
    if (!WriteAll(m_appendFd, "1\t" + key + "\n")) {
        status = Failure(m_stateFile, "cannot append");
        ++m_unsaved[key];
    }
    struct stat st {};
    if (status.IsOk() && ::fstat(m_appendFd, &st) == 0 && st.st_size >= m_compactBytes)
        status = Compact();  // the count is in the file whatever happens here
    // After a successful compaction the descriptor is -1 and its lock is already gone.
    if (m_appendFd >= 0)
        ::flock(m_appendFd, LOCK_UN);
    return status;
}

void CDownloadCounter::CatchUp() const {
    if (m_stateFile.empty())
        return;
    struct stat named {};
    if (::stat(m_stateFile.c_str(), &named) != 0)
        return;  // no file yet: nothing counted
    struct stat current {};
    // An offset into the old file means nothing in a new one, and the new totals already include
    // the old counts, so both start again from zero.
    if (m_readFd < 0 || ::fstat(m_readFd, &current) != 0 || !SameFile(current, named)) {
        // Replaced (compacted) or never read: read the new file whole.
        if (m_readFd >= 0)
            ::close(m_readFd);
        m_readFd = ::open(m_stateFile.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        m_readOffset = 0;
        m_counts.clear();
        if (m_readFd < 0)
            return;
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::pread(m_readFd, buffer, sizeof buffer,
                                  m_readOffset + static_cast<off_t>(text.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
    }
    // A line still being written stays for the next look.
    m_readOffset += static_cast<off_t>(ParseLines(text, m_counts));
}

CStatus CDownloadCounter::LockForAppend() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (m_appendFd < 0) {
            m_appendFd =
                ::open(m_stateFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
            if (m_appendFd < 0)
                return Failure(m_stateFile, "cannot open for counting downloads");
        }
        if (::flock(m_appendFd, LOCK_EX) != 0)
            return Failure(m_stateFile, "cannot lock");
        // While this process waited for the lock, its holder may have renamed a new file into
        // place; a line appended to the old one would be lost to readers.
        struct stat locked {};
        struct stat named {};
        if (::fstat(m_appendFd, &locked) == 0 && ::stat(m_stateFile.c_str(), &named) == 0 &&
            SameFile(locked, named))
            return CStatus::Ok();
        // Another process replaced the file meanwhile: lock the new one.
        ::close(m_appendFd);
        m_appendFd = -1;
    }
    return {CStatus::ECode::kLocked, m_stateFile + ": replaced too often while locking it"};
}

CStatus CDownloadCounter::Compact() {
    // Rereads the file instead of using m_counts, which may lag behind what other processes
    // appended. The held lock keeps them from adding lines meanwhile.
    const int in = ::open(m_stateFile.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        return Failure(m_stateFile, "cannot read for compaction");
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(in);
    std::map<std::string, long long> totals;
    // Lines "1\ta", "1\ta" and "3\tb" become "2\ta" and "3\tb".
    ParseLines(text, totals);
    std::string out;
    for (const auto& [path, count] : totals)
        out += std::to_string(count) + "\t" + path + "\n";

    const size_t slash = m_stateFile.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : m_stateFile.substr(0, slash);
    const std::string name =
        slash == std::string::npos ? m_stateFile : m_stateFile.substr(slash + 1);
    // The temporary file sits in the same folder because rename cannot replace a file across
    // filesystems.
    const std::string pattern = folder + "/." + name + ".XXXXXX";
    std::vector<char> temp(pattern.begin(), pattern.end());
    temp.push_back('\0');
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return Failure(m_stateFile, "cannot compact");
    struct stat old {};
    // mkostemp creates the file for its owner alone; copying the old mode keeps access as it was
    // for other processes.
    if (::fstat(m_appendFd, &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    // The data is synced before the rename, so a crash does not leave the name on a half-written
    // file.
    const bool written = WriteAll(fd, out) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temp.data(), m_stateFile.c_str()) != 0) {
        // Built before unlink, which could change errno.
        CStatus failed = Failure(m_stateFile, "cannot compact");
        ::unlink(temp.data());
        return failed;
    }
    // Syncing the folder makes the rename itself durable; failure here is ignored, as the new file
    // is already in place.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    // Closing the old file ends its lock; the others find the new one.
    ::close(m_appendFd);
    // Makes the next LockForAppend open the new file.
    m_appendFd = -1;
    return CStatus::Ok();
}

}  // namespace tabellan::server
