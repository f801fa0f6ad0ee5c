/*
 * Opens a file after checking its kind and size, then serves its bytes by position. Open gets a
 * checked descriptor from OpenRegular and wraps it in an object whose destructor closes it. The
 * size, the tag and the bounds of Read all rest on the status taken at opening, so they agree for
 * the object's whole life.
 */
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

CStatus CFileBody::OpenRegular(const std::string& path, uint64_t maxBytes, struct stat& st,
                               int& fd) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return {CStatus::ECode::kNotFound, path + ": " + std::strerror(errno)};
    CStatus refused;
    // The open descriptor is checked, not the path, so the file checked is the file read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        refused = {CStatus::ECode::kNotRegularFile, path + ": not a regular file"};
    else if (static_cast<uint64_t>(st.st_size) > maxBytes)
        refused = {
            CStatus::ECode::kRefused,
            path + ": larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB, not served"};
    if (!refused.IsOk()) {
        ::close(fd);
        // The closed number may soon belong to another file, so the caller must not see it.
        fd = -1;
    }
    return refused;
}

CStatus CFileBody::Open(const std::string& path, uint64_t maxBytes,
                        std::unique_ptr<CFileBody>& body) {
    struct stat st {};
    int fd = -1;
    if (CStatus opened = OpenRegular(path, maxBytes, st, fd); !opened.IsOk())
        return opened;
    body.reset(new CFileBody(fd, st));
    return CStatus::Ok();
}

std::string CFileBody::FileTag(const struct stat& st) {
    char tag[96];
    // Inode 16, size 255 and time 1.5 s give "10-ff-1.1dcd6500", quotes included.
    std::snprintf(tag, sizeof tag, "\"%llx-%llx-%llx.%lx\"",
                  static_cast<unsigned long long>(st.st_ino),
                  static_cast<unsigned long long>(st.st_size),
                  static_cast<unsigned long long>(st.st_mtim.tv_sec),
                  static_cast<unsigned long>(st.st_mtim.tv_nsec));
    return tag;
}

ssize_t CFileBody::Read(uint64_t position, char* buffer, size_t max) {
    // REQUIRES: position is at most Size(), or the unsigned subtraction wraps.
    const uint64_t left = Size() - position;
    if (max > left)
        max = static_cast<size_t>(left);
    const ssize_t got = ::pread(m_fd, buffer, max, static_cast<off_t>(position));
    return got > 0 ? got : -1;  // nothing where bytes should be: the file shrank
}

}  // namespace tabellan::server
