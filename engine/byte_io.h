#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tabellan {

// The engine reads databases from a CByteSource and writes them to a
// CByteSink. Files are one implementation (file_io.h); memory and failing
// devices serve the tests.

class CByteSource {
public:
    virtual ~CByteSource() = default;
    // Reads the first min(maxBytes, size) bytes into `out`. On failure
    // returns false and sets `error` to a precise reason.
    virtual bool Read(size_t maxBytes, std::vector<uint8_t>& out, std::string& error) = 0;
};

// A piece of bytes to write.
struct CByteSpan {
    const uint8_t* data;
    size_t size;
};

// A sink receives one whole file: Open, Write…, then Commit (the new content
// becomes the file) or Abort (nothing changes). After a failed call the
// caller aborts.
class CByteSink {
public:
    virtual ~CByteSink() = default;
    virtual bool Open(std::string& error) = 0;
    virtual bool Write(const uint8_t* data, size_t size, std::string& error) = 0;
    // Writes several pieces in order; the default writes them one by one.
    virtual bool WriteVector(const CByteSpan* pieces, size_t count, std::string& error);
    virtual bool Commit(std::string& error) = 0;
    virtual void Abort() = 0;
};

class CMemorySource : public CByteSource {
public:
    explicit CMemorySource(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    bool Read(size_t maxBytes, std::vector<uint8_t>& out, std::string& error) override;

private:
    std::vector<uint8_t> m_bytes;
};

// Collects what is written; Bytes() holds the committed content.
class CMemorySink : public CByteSink {
public:
    bool Open(std::string& error) override;
    bool Write(const uint8_t* data, size_t size, std::string& error) override;
    bool Commit(std::string& error) override;
    void Abort() override;
    const std::vector<uint8_t>& Bytes() const { return m_committed; }
    bool Committed() const { return m_isCommitted; }

private:
    std::vector<uint8_t> m_pending;
    std::vector<uint8_t> m_committed;
    bool m_isCommitted = false;
};

// Accepts `limit` bytes, then fails every write as a full disk would.
class CFailingSink : public CByteSink {
public:
    explicit CFailingSink(size_t limit) : m_limit(limit) {}
    bool Open(std::string& error) override;
    bool Write(const uint8_t* data, size_t size, std::string& error) override;
    bool Commit(std::string& error) override;
    void Abort() override { m_aborted = true; }
    bool Aborted() const { return m_aborted; }

private:
    size_t m_limit;
    size_t m_written = 0;
    bool m_aborted = false;
};

}  // namespace tabellan
