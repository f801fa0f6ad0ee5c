#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace tabellan::server {

// The bytes of a reply that is sent as it is read (a file, an archive
// member), so that a download never sits in memory whole. The server reads
// it in order, from one thread at a time.
class IBodySource {
public:
    virtual ~IBodySource() = default;
    // The number of bytes the reply carries, fixed when the source opened.
    virtual uint64_t Size() const = 0;
    // A validator that changes whenever the bytes may have changed.
    virtual std::string ETag() const = 0;
    // Reads up to `max` bytes at `position` (which follows the previous
    // read) into `buffer`. Returns the count, or -1 when the bytes cannot be
    // read any more (the file shrank, the archive is damaged).
    virtual ssize_t Read(uint64_t position, char* buffer, size_t max) = 0;
};

}  // namespace tabellan::server
