#pragma once

#include <sys/types.h>

#include <map>
#include <mutex>
#include <string>

#include "status.h"

namespace tabellan::server {

// Counts the downloads of each entry in a state file that several server
// processes may share (on one host, or on shared storage): each download
// appends one line "1<TAB>PATH" under an exclusive lock (flock) on the
// file opened for appending, and each process reads the lines the others
// added before it answers a count. A line "N<TAB>PATH" adds N, so a file
// of totals (the older form, and what compaction writes) reads the same.
// When the file passes a size (kCompactBytes), the process that holds the lock
// replaces it by one line of totals per path; the others notice the new
// file and read it from the start. Every download is counted exactly once.
// Without a state file the counts live in memory only. Thread-safe.
class CDownloadCounter {
public:
    static constexpr off_t kCompactBytes = 1 << 20;

    // compactBytes: the size past which the file is compacted.
    explicit CDownloadCounter(std::string stateFile, off_t compactBytes = kCompactBytes);
    ~CDownloadCounter();
    CDownloadCounter(const CDownloadCounter&) = delete;
    CDownloadCounter& operator=(const CDownloadCounter&) = delete;

    // Reads the state file and checks that it can be appended to (it is
    // created when missing). Fails (kIoError) when it cannot; counting then
    // goes on in memory only.
    CStatus Load();
    // The count, including what other processes appended meanwhile.
    long long Get(const std::string& key) const;
    // Counts one download; fails (the count kept in memory) when the file
    // could not be written.
    CStatus Add(const std::string& key);

private:
    // Reads what was appended since the last look; the whole file again
    // when it was replaced. REQUIRES: m_mutex held.
    void CatchUp() const;
    // Opens the file for appending and locks it, making sure the lock is
    // on the file the path names now. REQUIRES: m_mutex held.
    CStatus LockForAppend();
    // Rewrites the locked file as one line of totals per path.
    // REQUIRES: m_mutex held, the file locked.
    CStatus Compact();

    std::string m_stateFile;
    const off_t m_compactBytes;
    mutable std::mutex m_mutex;
    mutable std::map<std::string, long long> m_counts;  // what the file holds
    std::map<std::string, long long> m_unsaved;         // what could not be written
    mutable int m_readFd = -1;
    mutable off_t m_readOffset = 0;  // bytes of m_readFd consumed, whole lines only
    int m_appendFd = -1;
};

}  // namespace tabellan::server
