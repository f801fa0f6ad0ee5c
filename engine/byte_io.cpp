#include "byte_io.h"

#include <algorithm>

namespace tabellan {

bool CByteSink::WriteVector(const CByteSpan* pieces, size_t count, std::string& error) {
    for (size_t i = 0; i < count; ++i) {
        if (!Write(pieces[i].data, pieces[i].size, error))
            return false;
    }
    return true;
}

bool CMemorySource::Read(size_t maxBytes, std::vector<uint8_t>& out, std::string&) {
    const size_t n = std::min(maxBytes, m_bytes.size());
    out.assign(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(n));
    return true;
}

bool CMemorySink::Open(std::string&) {
    m_pending.clear();
    return true;
}

bool CMemorySink::Write(const uint8_t* data, size_t size, std::string&) {
    m_pending.insert(m_pending.end(), data, data + size);
    return true;
}

bool CMemorySink::Commit(std::string&) {
    m_committed = std::move(m_pending);
    m_pending.clear();
    m_isCommitted = true;
    return true;
}

void CMemorySink::Abort() {
    m_pending.clear();
}

bool CFailingSink::Open(std::string&) {
    m_written = 0;
    return true;
}

bool CFailingSink::Write(const uint8_t*, size_t size, std::string& error) {
    if (m_written + size > m_limit) {
        m_written = m_limit;
        error = "No space left on device";
        return false;
    }
    m_written += size;
    return true;
}

bool CFailingSink::Commit(std::string&) {
    return true;
}

}  // namespace tabellan
