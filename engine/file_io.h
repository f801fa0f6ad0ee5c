#pragma once

#include <string>

#include "byte_io.h"

namespace tabellan {

// Reads a file (shared: others may read and write it meanwhile).
class CFileSource : public CByteSource {
public:
    explicit CFileSource(std::string path) : m_path(std::move(path)) {}
    bool Read(size_t maxBytes, std::vector<uint8_t>& out, std::string& error) override;

private:
    std::string m_path;
};

// Replaces a file safely: the content goes to a temporary file in the same
// folder, which is flushed, synced and renamed over the target (keeping the
// target's permissions); then the folder is synced. Until Commit succeeds the
// old file stays whole. With noReplace, Commit fails when the target exists
// (for the first save of a new database) and never overwrites it.
class CAtomicFileSink : public CByteSink {
public:
    CAtomicFileSink(std::string path, bool noReplace);
    ~CAtomicFileSink() override;
    CAtomicFileSink(const CAtomicFileSink&) = delete;
    CAtomicFileSink& operator=(const CAtomicFileSink&) = delete;

    bool Open(std::string& error) override;
    bool Write(const uint8_t* data, size_t size, std::string& error) override;
    // Gathers the pieces into as few writev calls as the system allows.
    bool WriteVector(const CByteSpan* pieces, size_t count, std::string& error) override;
    bool Commit(std::string& error) override;
    void Abort() override;

private:
    std::string m_path;
    std::string m_tempPath;
    bool m_noReplace;
    int m_fd = -1;
};

// True when something exists at the path that can be opened for reading.
bool FileOpensForReading(const std::string& path);

}  // namespace tabellan
