#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabellan::server {

// Reads a zip archive (libzip): its file members and the bytes of one.
// Each call opens the archive afresh, so many threads may read at once.
class CZipArchive {
public:
    struct SMember {
        std::string name;  // the name inside the archive, "/" separated
        uint64_t size = 0;
    };

    explicit CZipArchive(std::string path) : m_path(std::move(path)) {}

    // The file members (folders left out), in archive order.
    bool List(std::vector<SMember>& members, std::string& error) const;
    // The bytes of the member of that exact name; at most maxBytes.
    bool Read(const std::string& name, uint64_t maxBytes, std::string& bytes,
              std::string& error) const;

private:
    std::string m_path;
};

}  // namespace tabellan::server
