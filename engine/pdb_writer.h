#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "byte_io.h"
#include "pdb_format.h"

namespace tabellan {

// Writes a container file to a sink in one pass: the header, the entry
// list, two zero bytes, the 428-byte app-info block, then the records in the
// order given, each with the record prefix. Unique IDs are 1, 2, 3, … in
// that order. The records are handed to the sink where they lie; the file
// is never assembled in memory.
class CPdbWriter {
public:
    struct CRecord {
        uint8_t category;
        std::string_view body;  // lead byte … 0xFF
    };

    // A definition record body from entry texts: 16-bit big-endian indexes
    // and texts, closed by 00 FF.
    static std::string DefinitionBody(const std::vector<std::string>& entries);

    // Fills in the header's record count, unique-ID seed and app-info offset
    // and writes everything to an opened sink (the caller commits). The
    // sink's status when it refuses a write.
    static CStatus Write(CByteSink& sink, std::array<uint8_t, pdb::kHeaderSize>& header,
                         const std::array<uint8_t, pdb::kAppInfoSize>& appInfo,
                         const std::vector<CRecord>& records);
};

}  // namespace tabellan
