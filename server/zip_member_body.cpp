/*
 * Streams one member of a zip archive, unpacking it as the reply goes out. Open checks the archive
 * file through CFileBody, hands its descriptor to libzip, finds the member and builds a tag from
 * the archive's tag and the member's. Read then only goes forward, with m_position as the one
 * place it may continue from.
 */
#include "zip_member_body.h"

#include <unistd.h>
#include <zip.h>

#include <cstdio>

#include "file_body.h"

namespace tabellan::server {

CZipMemberBody::~CZipMemberBody() {
    // The member is closed before the archive it reads from. Either may be null when Open gave up
    // partway.
    if (m_file)
        zip_fclose(m_file);
    if (m_archive)
        zip_discard(m_archive);
}

CStatus CZipMemberBody::Open(const std::string& archivePath, const std::string& member,
                             uint64_t maxBytes, std::unique_ptr<CZipMemberBody>& opened) {
    struct stat st {};
    int fd = -1;
    if (CStatus regular = CFileBody::OpenRegular(archivePath, maxBytes, st, fd); !regular.IsOk())
        return regular;
    int code = 0;
    // libzip takes over the descriptor only on success, so the failure branch has to close it.
    zip_t* archive = zip_fdopen(fd, ZIP_RDONLY, &code);
    if (!archive) {
        ::close(fd);
        zip_error_t ze;
        zip_error_init_with_code(&ze, code);
        CStatus failed(CStatus::ECode::kIoError, archivePath + ": " + zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return failed;
    }
    // Built before the remaining checks, so that each early return below releases the archive
    // through the destructor.
    std::unique_ptr<CZipMemberBody> body(new CZipMemberBody);
    body->m_archive = archive;  // owns the descriptor now
    const zip_int64_t index = zip_name_locate(archive, member.c_str(), 0);
    zip_stat_t ms;
    if (index < 0 || zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &ms) != 0 ||
        !(ms.valid & ZIP_STAT_SIZE))
        return {CStatus::ECode::kNotFound, archivePath + ": no member " + member};
    // The limit applies a second time, now to the unpacked size, since a small archive can hold a
    // very large member.
    if (ms.size > maxBytes)
        return {CStatus::ECode::kRefused, archivePath + ": member " + member + " larger than " +
                                              std::to_string(maxBytes / (1024 * 1024)) +
                                              " MB, not served"};
    body->m_file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (!body->m_file)
        return {CStatus::ECode::kIoError, archivePath + ": " + zip_strerror(archive)};
    body->m_size = ms.size;
    char tag[48];
    // Index 3 and checksum 0xabcd give -3-abcd and a closing quote, so an archive tag "10-ff-1.0"
    // becomes "10-ff-1.0-3-abcd". An unknown checksum counts as 0.
    std::snprintf(tag, sizeof tag, "-%llx-%x\"", static_cast<unsigned long long>(index),
                  (ms.valid & ZIP_STAT_CRC) ? ms.crc : 0u);
    std::string archiveTag = CFileBody::FileTag(st);
    archiveTag.pop_back();  // the closing quote
    body->m_etag = archiveTag + tag;
    opened = std::move(body);
    return CStatus::Ok();
}

ssize_t CZipMemberBody::Read(uint64_t position, char* buffer, size_t max) {
    if (position != m_position)
        return -1;  // a member can only be read in order
    const zip_int64_t got = zip_fread(m_file, buffer, max);
    if (got <= 0)
        return -1;
    // A short read moves on by what arrived, and the next call must ask for just that position.
    m_position += static_cast<uint64_t>(got);
    return static_cast<ssize_t>(got);
}

}  // namespace tabellan::server
