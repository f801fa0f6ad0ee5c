#pragma once

#include <map>
#include <mutex>
#include <string>

namespace tabellan::server {

// Counts the downloads of each entry, kept across restarts in a state file
// (one "COUNT<TAB>PATH" a line, replaced atomically after each count).
// Without a state file the counts live in memory only. Thread-safe.
class CDownloadCounter {
public:
    explicit CDownloadCounter(std::string stateFile) : m_stateFile(std::move(stateFile)) {}

    // Reads the state file; a missing file starts every count at 0.
    bool Load(std::string& error);
    long long Get(const std::string& key) const;
    // Adds one and writes the state file; false (the count still added)
    // when the file could not be written.
    bool Add(const std::string& key, std::string& error);

private:
    std::string m_stateFile;
    mutable std::mutex m_mutex;
    std::map<std::string, long long> m_counts;
};

}  // namespace tabellan::server
