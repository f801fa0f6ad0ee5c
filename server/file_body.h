#pragma once

#include <sys/stat.h>

#include <memory>
#include <string>

#include "body_source.h"
#include "status.h"

namespace tabellan::server {

// A file on disk, read piece by piece. The size is taken when it opens: a
// file that grows meanwhile is sent as it was, one that shrinks ends the
// reply short.
class CFileBody : public IBodySource {
public:
    ~CFileBody() override;
    CFileBody(const CFileBody&) = delete;
    CFileBody& operator=(const CFileBody&) = delete;

    // Opens the file if it is a regular file (never through a symbolic
    // link, never blocking on a FIFO) of at most maxBytes, into `body`.
    static CStatus Open(const std::string& path, uint64_t maxBytes,
                        std::unique_ptr<CFileBody>& body);
    // The same checks, handing over the descriptor and its status. The
    // caller closes the descriptor.
    static CStatus OpenRegular(const std::string& path, uint64_t maxBytes, struct stat& st,
                               int& fd);
    // A validator made of the file's identity, size and modification time.
    static std::string FileTag(const struct stat& st);

    uint64_t Size() const override { return static_cast<uint64_t>(m_stat.st_size); }
    std::string ETag() const override { return FileTag(m_stat); }
    ssize_t Read(uint64_t position, char* buffer, size_t max) override;

private:
    CFileBody(int fd, const struct stat& st) : m_fd(fd), m_stat(st) {}

    int m_fd;
    struct stat m_stat;
};

}  // namespace tabellan::server
