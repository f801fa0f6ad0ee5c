#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "status.h"

namespace tabellan::server {

// Lists the file members of a zip archive (libzip). Each call opens the
// archive afresh, so many threads may read at once; CZipMemberBody streams
// one member.
class CZipArchive {
public:
    struct SMember {
        std::string name;  // the name inside the archive, "/" separated
        uint64_t size = 0;
    };

    explicit CZipArchive(std::string path) : m_path(std::move(path)) {}

    // The file members (folders left out), in archive order.
    CStatus List(std::vector<SMember>& members) const;

private:
    std::string m_path;
};

}  // namespace tabellan::server
