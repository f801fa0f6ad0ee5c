#pragma once

#include <memory>
#include <string>

#include "body_source.h"
#include "status.h"

struct zip;
struct zip_file;

namespace tabellan::server {

// One member of a zip archive, inflated piece by piece as the reply goes
// out (libzip), so that memory stays small whatever the member's size.
// libzip checks the member's CRC at its end; a mismatch ends the reply
// short.
class CZipMemberBody : public IBodySource {
public:
    ~CZipMemberBody() override;
    CZipMemberBody(const CZipMemberBody&) = delete;
    CZipMemberBody& operator=(const CZipMemberBody&) = delete;

    // Opens the member of that exact name if the archive (a regular file,
    // not followed through a link) and the member each hold at most
    // maxBytes, into `body`.
    static CStatus Open(const std::string& archivePath, const std::string& member,
                        uint64_t maxBytes, std::unique_ptr<CZipMemberBody>& body);

    uint64_t Size() const override { return m_size; }
    std::string ETag() const override { return m_etag; }
    ssize_t Read(uint64_t position, char* buffer, size_t max) override;

private:
    CZipMemberBody() = default;

    struct zip* m_archive = nullptr;
    struct zip_file* m_file = nullptr;
    uint64_t m_size = 0;
    uint64_t m_position = 0;
    std::string m_etag;
};

}  // namespace tabellan::server
