#include "pdb_writer.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tabellan {

using namespace pdb;

CPdbWriter::CPdbWriter(size_t recordCount, size_t expectedBytes)
    : m_recordCount(recordCount),
      m_appInfoOffset(kHeaderSize + kEntrySize * recordCount + kEntryListGap) {
    m_bytes.reserve(std::max(expectedBytes, m_appInfoOffset + kAppInfoSize));
    m_bytes.resize(m_appInfoOffset + kAppInfoSize, 0);
}

void CPdbWriter::SetAppInfo(const std::array<uint8_t, kAppInfoSize>& appInfo) {
    std::memcpy(m_bytes.data() + m_appInfoOffset, appInfo.data(), kAppInfoSize);
}

void CPdbWriter::AddRecord(uint8_t category, std::string_view body) {
    const size_t offset = m_bytes.size();
    m_bytes.insert(m_bytes.end(), kRecordPrefix, kRecordPrefix + kRecordPrefixSize);
    m_bytes.insert(m_bytes.end(), body.begin(), body.end());
    if (m_added < m_recordCount) {
        uint8_t* e = m_bytes.data() + kHeaderSize + m_added * kEntrySize;
        Put32(e, static_cast<uint32_t>(offset));
        e[4] = category;
        const uint32_t uid = static_cast<uint32_t>(m_added + 1);
        e[5] = static_cast<uint8_t>(uid >> 16);
        e[6] = static_cast<uint8_t>(uid >> 8);
        e[7] = static_cast<uint8_t>(uid);
    }
    ++m_added;
}

void CPdbWriter::AddDefinitionRecord(uint8_t category, const std::vector<std::string>& entries) {
    std::string body;
    for (size_t i = 0; i < entries.size(); ++i) {
        body += static_cast<char>(i >> 8);
        body += static_cast<char>(i & 0xFF);
        body += entries[i];
    }
    body += '\0';
    body += static_cast<char>(0xFF);
    AddRecord(category, body);
}

std::vector<uint8_t> CPdbWriter::Finish(std::array<uint8_t, kHeaderSize> header) {
    Put32(header.data() + kHdrAppInfoOffset, static_cast<uint32_t>(m_appInfoOffset));
    Put32(header.data() + kHdrUniqueIdSeed, static_cast<uint32_t>(m_recordCount));
    Put16(header.data() + kHdrRecordCount, static_cast<uint16_t>(m_recordCount));
    std::memcpy(m_bytes.data(), header.data(), kHeaderSize);
    return std::move(m_bytes);
}

}  // namespace tabellan
