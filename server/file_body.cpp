#include "file_body.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tabellan::server {

CFileBody::~CFileBody() {
    ::close(m_fd);
}

int CFileBody::OpenRegular(const std::string& path, uint64_t maxBytes, struct stat& st,
                           std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        error = path + ": " + std::strerror(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = path + ": not a regular file";
        ::close(fd);
        return -1;
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        error =
            path + ": larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB, not served";
        ::close(fd);
        return -1;
    }
    return fd;
}

std::unique_ptr<CFileBody> CFileBody::Open(const std::string& path, uint64_t maxBytes,
                                           std::string& error) {
    struct stat st {};
    const int fd = OpenRegular(path, maxBytes, st, error);
    if (fd < 0)
        return nullptr;
    return std::unique_ptr<CFileBody>(new CFileBody(fd, st));
}

std::string CFileBody::FileTag(const struct stat& st) {
    char tag[96];
    std::snprintf(tag, sizeof tag, "\"%llx-%llx-%llx.%lx\"",
                  static_cast<unsigned long long>(st.st_ino),
                  static_cast<unsigned long long>(st.st_size),
                  static_cast<unsigned long long>(st.st_mtim.tv_sec),
                  static_cast<unsigned long>(st.st_mtim.tv_nsec));
    return tag;
}

ssize_t CFileBody::Read(uint64_t position, char* buffer, size_t max) {
    const uint64_t left = Size() - position;
    if (max > left)
        max = static_cast<size_t>(left);
    const ssize_t got = ::pread(m_fd, buffer, max, static_cast<off_t>(position));
    return got > 0 ? got : -1;  // nothing where bytes should be: the file shrank
}

}  // namespace tabellan::server
