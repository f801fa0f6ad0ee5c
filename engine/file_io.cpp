#include "file_io.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tabellan {

namespace {

std::string ErrorText(const std::string& what, const std::string& path) {
    return what + " '" + path + "': " + std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool CFileSource::Read(size_t maxBytes, std::vector<uint8_t>& out, std::string& error) {
    out.clear();
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = ErrorText("cannot open", m_path);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error =
            S_ISDIR(st.st_mode) ? "'" + m_path + "' is a folder" : ErrorText("cannot stat", m_path);
        ::close(fd);
        return false;
    }
    const size_t want = std::min(maxBytes, static_cast<size_t>(st.st_size));
    out.resize(want);
    size_t got = 0;
    while (got < want) {
        const ssize_t n = ::read(fd, out.data() + got, want - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = ErrorText("cannot read", m_path);
            ::close(fd);
            out.clear();
            return false;
        }
        if (n == 0)
            break;  // the file shrank meanwhile
        got += static_cast<size_t>(n);
    }
    out.resize(got);
    ::close(fd);
    return true;
}

CAtomicFileSink::CAtomicFileSink(std::string path, bool noReplace)
    : m_path(std::move(path)), m_noReplace(noReplace) {}

CAtomicFileSink::~CAtomicFileSink() {
    Abort();
}

bool CAtomicFileSink::Open(std::string& error) {
    Abort();
    // Saving through a symbolic link replaces the file it points to.
    struct stat lst {};
    if (::lstat(m_path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        if (char* real = ::realpath(m_path.c_str(), nullptr)) {
            m_path = real;
            ::free(real);
        }
    }
    const size_t slash = m_path.rfind('/');
    const std::string base = slash == std::string::npos ? m_path : m_path.substr(slash + 1);
    const std::string folder = FolderOf(m_path);
    std::string templ = (folder == "/" ? "" : folder) + "/." + base + ".XXXXXX";
    if (slash == std::string::npos)
        templ = "." + base + ".XXXXXX";
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    m_fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (m_fd < 0) {
        error = ErrorText("cannot create a temporary file in", folder);
        return false;
    }
    m_tempPath = name.data();
    // Keep the permissions of the file being replaced; a new file gets the
    // usual 0666 less the umask.
    struct stat st {};
    mode_t mode;
    if (::stat(m_path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(m_fd, mode);
    return true;
}

bool CAtomicFileSink::Write(const uint8_t* data, size_t size, std::string& error) {
    if (m_fd < 0) {
        error = "write without open";
        return false;
    }
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(m_fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = ErrorText("cannot write", m_tempPath);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool CAtomicFileSink::WriteVector(const CByteSpan* pieces, size_t count, std::string& error) {
    if (m_fd < 0) {
        error = "write without open";
        return false;
    }
    std::vector<struct iovec> iov;
    iov.reserve(std::min<size_t>(count, IOV_MAX));
    size_t i = 0;
    while (i < count) {
        iov.clear();
        for (; i < count && iov.size() < IOV_MAX; ++i) {
            if (pieces[i].size)
                iov.push_back({const_cast<uint8_t*>(pieces[i].data), pieces[i].size});
        }
        // Write this batch, resuming after short writes.
        size_t first = 0;
        while (first < iov.size()) {
            const ssize_t n =
                ::writev(m_fd, iov.data() + first, static_cast<int>(iov.size() - first));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                error = ErrorText("cannot write", m_tempPath);
                return false;
            }
            size_t done = static_cast<size_t>(n);
            while (first < iov.size() && done >= iov[first].iov_len) {
                done -= iov[first].iov_len;
                ++first;
            }
            if (first < iov.size() && done) {
                iov[first].iov_base = static_cast<uint8_t*>(iov[first].iov_base) + done;
                iov[first].iov_len -= done;
            }
        }
    }
    return true;
}

bool CAtomicFileSink::Commit(std::string& error) {
    if (m_fd < 0) {
        error = "commit without open";
        return false;
    }
    if (::fsync(m_fd) != 0) {
        error = ErrorText("cannot sync", m_tempPath);
        return false;
    }
    if (::close(m_fd) != 0) {
        m_fd = -1;
        error = ErrorText("cannot close", m_tempPath);
        return false;
    }
    m_fd = -1;
    if (m_noReplace) {
        // Never replaces an existing file: renameat2 refuses with EEXIST;
        // where the file system lacks it, link() does the same.
        if (::renameat2(AT_FDCWD, m_tempPath.c_str(), AT_FDCWD, m_path.c_str(), RENAME_NOREPLACE) !=
            0) {
            if (errno == EEXIST || ::link(m_tempPath.c_str(), m_path.c_str()) != 0) {
                error = ErrorText("cannot create", m_path);
                return false;
            }
            ::unlink(m_tempPath.c_str());
        }
    } else if (::rename(m_tempPath.c_str(), m_path.c_str()) != 0) {
        error = ErrorText("cannot replace", m_path);
        return false;
    }
    m_tempPath.clear();
    SyncFolder(FolderOf(m_path));
    return true;
}

void CAtomicFileSink::Abort() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempPath.empty()) {
        ::unlink(m_tempPath.c_str());
        m_tempPath.clear();
    }
}

bool FileOpensForReading(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

}  // namespace tabellan
