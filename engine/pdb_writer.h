#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "pdb_format.h"

namespace tabellan {

// Lays out a container file in memory: the header, the entry list, two zero
// bytes, the 428-byte app-info block, then the records in the order they are
// added, each with the record prefix. Unique IDs are 1, 2, 3, … in that order.
class CPdbWriter {
public:
    // REQUIRES: recordCount is the number of AddRecord calls that follow.
    CPdbWriter(size_t recordCount, size_t expectedBytes);

    // The app-info block; call once, before the first record.
    void SetAppInfo(const std::array<uint8_t, pdb::kAppInfoSize>& appInfo);
    // Appends a record: prefix, then the body (lead byte … 0xFF).
    void AddRecord(uint8_t category, std::string_view body);
    // A definition record from entry texts, written as 16-bit indexes and
    // texts, closed by 00 FF.
    void AddDefinitionRecord(uint8_t category, const std::vector<std::string>& entries);

    // Writes the header (record count, seed and app-info offset filled in)
    // and the entries; returns the image.
    std::vector<uint8_t> Finish(std::array<uint8_t, pdb::kHeaderSize> header);

    size_t AppInfoOffset() const { return m_appInfoOffset; }

private:
    std::vector<uint8_t> m_bytes;
    size_t m_recordCount;
    size_t m_added = 0;
    size_t m_appInfoOffset;
};

}  // namespace tabellan
