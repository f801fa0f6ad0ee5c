/*
 * Supplies the default block read and vector write of the abstract source and sink, plus in-memory
 * versions and a sink that runs out of space. The defaults are built on the virtual Read and
 * Write, so a subclass needs only those two to get them.
 */
#include "byte_io.h"

#include <algorithm>
#include <cstring>

namespace tabellan {

namespace {

CStatus OutOfMemory(size_t bytes) {
    return {CStatus::ECode::kIoError,
            "Not enough memory to read a file of " + std::to_string(bytes) + " bytes."};
}

// A new block holding a copy of `bytes`.
CStatus CopyToBlock(const uint8_t* bytes, size_t size, CByteBlock::CRef& out) {
    out = CByteBlock::Allocate(size);
    if (!out)
        return OutOfMemory(size);
    // An empty vector may hand over a null pointer, which memcpy must not get even for zero bytes.
    if (size)
        std::memcpy(out->Data(), bytes, size);
    return {};
}

}  // namespace

CStatus CByteSource::ReadBlock(size_t maxBytes, CByteBlock::CRef& out) {
    // Dropping the old reference first leaves `out` empty if Read fails.
    out = {};
    std::vector<uint8_t> bytes;
    if (CStatus s = Read(maxBytes, bytes); !s.IsOk())
        return s;
    return CopyToBlock(bytes.data(), bytes.size(), out);
}

CStatus CMemorySource::ReadBlock(size_t maxBytes, CByteBlock::CRef& out) {
    return CopyToBlock(m_bytes.data(), std::min(maxBytes, m_bytes.size()), out);
}

// Stops at the first failure; the pieces before it are already written, so the caller has to
// abort.
CStatus CByteSink::WriteVector(const CByteSpan* pieces, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (CStatus s = Write(pieces[i].data, pieces[i].size); !s.IsOk())
            return s;
    }
    return {};
}

CStatus CMemorySource::Read(size_t maxBytes, std::vector<uint8_t>& out) {
    const size_t n = std::min(maxBytes, m_bytes.size());
    out.assign(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(n));
    return {};
}

CStatus CMemorySink::Open() {
    m_pending.clear();
    return {};
}

CStatus CMemorySink::Write(const uint8_t* data, size_t size) {
    m_pending.insert(m_pending.end(), data, data + size);
    return {};
}

CStatus CMemorySink::Commit() {
    // Content committed earlier stays readable until this point, since Open, Write and Abort touch
    // only the pending bytes.
    m_committed = std::move(m_pending);
    m_pending.clear();
    m_isCommitted = true;
    return {};
}

void CMemorySink::Abort() {
    m_pending.clear();
}

CStatus CFailingSink::Open() {
    m_written = 0;
    return {};
}

CStatus CFailingSink::Write(const uint8_t*, size_t size) {
    if (m_written + size > m_limit) {
        // Filling up to the limit makes later non-empty writes fail too: with a limit of 10,
        // writes of 6 and 6 fail at the second, and so does a following 1.
        m_written = m_limit;
        return {CStatus::ECode::kNoSpace,
                "Unable to write the database file completely (is the disk full?). The file "
                "was left as it was."};
    }
    m_written += size;
    return {};
}

CStatus CFailingSink::Commit() {
    return {};
}

}  // namespace tabellan
