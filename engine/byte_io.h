#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "byte_block.h"
#include "status.h"

namespace tabellan {

// The engine reads databases from a CByteSource and writes them to a
// CByteSink. Files are one implementation (file_io.h); memory and failing
// devices serve the tests.

class CByteSource {
public:
    virtual ~CByteSource() = default;
    // Reads the first min(maxBytes, size) bytes into `out`. On failure `out`
    // is empty and the status names the reason.
    virtual CStatus Read(size_t maxBytes, std::vector<uint8_t>& out) = 0;
    // The same into a new block of exactly the bytes read (for loading:
    // the records view the block). The default reads through Read and
    // copies; sources override it to fill the block directly.
    virtual CStatus ReadBlock(size_t maxBytes, CByteBlock::CRef& out);
};

// A piece of bytes to write.
struct CByteSpan {
    const uint8_t* data;
    size_t size;
};

// A sink receives one whole file: Open, Write…, then Commit (the new content
// becomes the file) or Abort (nothing changes). After a failed call the
// caller aborts; Abort is always safe to call, also twice.
class CByteSink {
public:
    virtual ~CByteSink() = default;
    virtual CStatus Open() = 0;
    virtual CStatus Write(const uint8_t* data, size_t size) = 0;
    // Writes several pieces in order; the default writes them one by one.
    // The pieces need stay valid only for the call.
    virtual CStatus WriteVector(const CByteSpan* pieces, size_t count);
    virtual CStatus Commit() = 0;
    virtual void Abort() = 0;
};

class CMemorySource : public CByteSource {
public:
    explicit CMemorySource(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    CStatus Read(size_t maxBytes, std::vector<uint8_t>& out) override;
    CStatus ReadBlock(size_t maxBytes, CByteBlock::CRef& out) override;

private:
    std::vector<uint8_t> m_bytes;
};

// Collects what is written; Bytes() holds the committed content.
class CMemorySink : public CByteSink {
public:
    CStatus Open() override;
    CStatus Write(const uint8_t* data, size_t size) override;
    CStatus Commit() override;
    void Abort() override;
    const std::vector<uint8_t>& Bytes() const { return m_committed; }
    bool Committed() const { return m_isCommitted; }

private:
    std::vector<uint8_t> m_pending;
    std::vector<uint8_t> m_committed;
    bool m_isCommitted = false;
};

// Accepts `limit` bytes, then fails every write as a full disk would
// (kNoSpace).
class CFailingSink : public CByteSink {
public:
    explicit CFailingSink(size_t limit) : m_limit(limit) {}
    CStatus Open() override;
    CStatus Write(const uint8_t* data, size_t size) override;
    CStatus Commit() override;
    void Abort() override { m_aborted = true; }
    bool Aborted() const { return m_aborted; }

private:
    size_t m_limit;
    size_t m_written = 0;
    bool m_aborted = false;
};

}  // namespace tabellan
