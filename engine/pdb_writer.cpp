/*
 * Computes the whole layout before anything is written: one front buffer takes the header, entry
 * list and app-info block, with record offsets summed from the body sizes. The sink then gets a
 * list of pieces pointing into that buffer and the caller's bodies, so both must live until
 * WriteVector returns. DefinitionBody makes bodies in the form Write takes.
 */
#include "pdb_writer.h"

#include <cstring>

namespace tabellan {

using namespace pdb;

std::string CPdbWriter::DefinitionBody(const std::vector<std::string>& entries) {
    std::string body;
    for (size_t i = 0; i < entries.size(); ++i) {
        // The high byte, 0 below index 256, also closes the text before it: "A" and "B" give 00 00
        // 41 00 01 42 00 FF.
        body += static_cast<char>(i >> 8);  // for entry 0 this is the lead byte
        body += static_cast<char>(i & 0xFF);
        body += entries[i];
    }
    body += '\0';
    body += static_cast<char>(0xFF);
    return body;
}

CStatus CPdbWriter::Write(CByteSink& sink, std::array<uint8_t, kHeaderSize>& header,
                          const std::array<uint8_t, kAppInfoSize>& appInfo,
                          const std::vector<CRecord>& records) {
    const size_t n = records.size();
    const size_t appInfoOffset = kHeaderSize + kEntrySize * n + kEntryListGap;
    Put32(header.data() + kHdrAppInfoOffset, static_cast<uint32_t>(appInfoOffset));
    Put32(header.data() + kHdrUniqueIdSeed, static_cast<uint32_t>(n));
    Put16(header.data() + kHdrRecordCount, static_cast<uint16_t>(n));

    std::vector<uint8_t> front(appInfoOffset + kAppInfoSize, 0);
    std::memcpy(front.data(), header.data(), kHeaderSize);
    // Records start right after the app-info block: with 4 records it lies at 78 + 32 + 2 = 112,
    // and the first record at 540.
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

    // The pieces go to the sink as they are: no copy of the records.
    std::vector<CByteSpan> pieces;
    pieces.reserve(1 + 2 * n);
    pieces.push_back({front.data(), front.size()});
    for (const CRecord& r : records) {
        pieces.push_back({kRecordPrefix, kRecordPrefixSize});
        pieces.push_back({reinterpret_cast<const uint8_t*>(r.body.data()), r.body.size()});
    }
    return sink.WriteVector(pieces.data(), pieces.size());
}

}  // namespace tabellan
