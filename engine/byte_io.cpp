#include "byte_io.h"

#include <algorithm>

namespace tabellan {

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
