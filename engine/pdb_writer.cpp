#include "pdb_writer.h"

#include <cstring>

namespace tabellan {

using namespace pdb;

namespace {

// Collects bytes and hands them to the sink in blocks.
class CBufferedOut {
public:
    CBufferedOut(CByteSink& sink, std::string& error) : m_sink(sink), m_error(error) {
        m_buffer.reserve(kBlock);
    }
    bool Put(const void* data, size_t size) {
        if (!m_ok)
            return false;
        const auto* p = static_cast<const uint8_t*>(data);
        if (m_buffer.size() + size > kBlock && !Flush())
            return false;
        if (size >= kBlock)
            return m_ok = m_sink.Write(p, size, m_error);
        m_buffer.insert(m_buffer.end(), p, p + size);
        return true;
    }
    bool Flush() {
        if (m_ok && !m_buffer.empty())
            m_ok = m_sink.Write(m_buffer.data(), m_buffer.size(), m_error);
        m_buffer.clear();
        return m_ok;
    }

private:
    static constexpr size_t kBlock = 1 << 20;
    CByteSink& m_sink;
    std::string& m_error;
    std::vector<uint8_t> m_buffer;
    bool m_ok = true;
};

}  // namespace

std::string CPdbWriter::DefinitionBody(const std::vector<std::string>& entries) {
    std::string body;
    for (size_t i = 0; i < entries.size(); ++i) {
        body += static_cast<char>(i >> 8);  // for entry 0 this is the lead byte
        body += static_cast<char>(i & 0xFF);
        body += entries[i];
    }
    body += '\0';
    body += static_cast<char>(0xFF);
    return body;
}

bool CPdbWriter::Write(CByteSink& sink, std::array<uint8_t, kHeaderSize>& header,
                       const std::array<uint8_t, kAppInfoSize>& appInfo,
                       const std::vector<CRecord>& records, std::string& error) {
    const size_t n = records.size();
    const size_t appInfoOffset = kHeaderSize + kEntrySize * n + kEntryListGap;
    Put32(header.data() + kHdrAppInfoOffset, static_cast<uint32_t>(appInfoOffset));
    Put32(header.data() + kHdrUniqueIdSeed, static_cast<uint32_t>(n));
    Put16(header.data() + kHdrRecordCount, static_cast<uint16_t>(n));

    std::vector<uint8_t> front(appInfoOffset + kAppInfoSize, 0);
    std::memcpy(front.data(), header.data(), kHeaderSize);
    size_t offset = front.size();
    for (size_t i = 0; i < n; ++i) {
        uint8_t* e = front.data() + kHeaderSize + i * kEntrySize;
        Put32(e, static_cast<uint32_t>(offset));
        e[4] = records[i].category;
        const uint32_t uid = static_cast<uint32_t>(i + 1);
        e[5] = static_cast<uint8_t>(uid >> 16);
        e[6] = static_cast<uint8_t>(uid >> 8);
        e[7] = static_cast<uint8_t>(uid);
        offset += kRecordPrefixSize + records[i].body.size();
    }
    std::memcpy(front.data() + appInfoOffset, appInfo.data(), kAppInfoSize);

    CBufferedOut out(sink, error);
    out.Put(front.data(), front.size());
    for (const CRecord& r : records) {
        out.Put(kRecordPrefix, kRecordPrefixSize);
        out.Put(r.body.data(), r.body.size());
    }
    return out.Flush();
}

}  // namespace tabellan
