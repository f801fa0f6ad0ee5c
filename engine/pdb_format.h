#pragma once

#include <cstddef>
#include <cstdint>

namespace tabellan::pdb {

// Layout of the handheld database container. All numbers are big-endian.

constexpr size_t kHeaderSize = 78;
constexpr size_t kEntrySize = 8;
constexpr size_t kEntryListGap = 2;   // two zero bytes after the entry list
constexpr size_t kAppInfoSize = 428;  // on disk
constexpr size_t kRecordPrefixSize = 6;
constexpr uint8_t kRecordPrefix[kRecordPrefixSize] = {0xFF, 0xFF, 0xFF, 0x01, 0xFF, 0x00};

// Header offsets.
constexpr size_t kHdrName = 0;  // 32 bytes, zero-padded
constexpr size_t kHdrNameSize = 32;
constexpr size_t kHdrAttributes = 32;
constexpr size_t kHdrVersion = 34;
constexpr size_t kHdrCreationDate = 36;
constexpr size_t kHdrModificationDate = 40;
constexpr size_t kHdrAppInfoOffset = 52;
constexpr size_t kHdrSortInfoOffset = 56;
constexpr size_t kHdrType = 60;
constexpr size_t kHdrCreator = 64;
constexpr size_t kHdrUniqueIdSeed = 68;
constexpr size_t kHdrNextRecordList = 72;
constexpr size_t kHdrRecordCount = 76;

constexpr uint16_t kNewDatabaseAttributes = 0x0008;
constexpr char kTypeCreator[5] = "Tbl1";

// App-info block offsets.
constexpr size_t kAiCategoryNames = 2;  // 16 names of 16 bytes
constexpr size_t kAiCategoryNameSize = 16;
constexpr size_t kAiCategoryIds = 258;
constexpr size_t kAiLastUniqueId = 274;
constexpr size_t kAiSettingsVersion = 276;
constexpr size_t kAiPasswordHash = 278;
constexpr size_t kAiLongDate = 283;
constexpr size_t kAiEditOnSelect = 284;
constexpr size_t kAiFilterSlots = 290;  // 3 slots of 42 bytes
constexpr size_t kFilterSlotSize = 42;
constexpr size_t kFilterTextSize = 40;  // zero-terminated: at most 39 bytes of text
constexpr size_t kFilterMaxTextBytes = kFilterTextSize - 1;
constexpr size_t kFilterSelector = 40;
constexpr size_t kFilterOperator = 41;
constexpr size_t kAiSortSlots = 416;  // 3 slots of 4 bytes
constexpr size_t kSortSlotSize = 4;
constexpr uint16_t kSettingsVersion = 3;

// Record categories (the low four bits of an entry's attribute byte).
constexpr uint8_t kCatFieldLabels = 1;
constexpr uint8_t kCatDataVisible = 2;
constexpr uint8_t kCatDataFilteredOut = 3;
constexpr uint8_t kCatPreferences = 4;
constexpr uint8_t kCatFieldTypes = 5;
constexpr uint8_t kCatFieldLengths = 6;
constexpr uint8_t kCatFlag = 0x40;  // the only flag a recognised attribute may carry

// Entries written in the definition records (more when there are more columns).
constexpr int kDefinitionEntries = 20;

// The format holds at most 32767 records, four of them the definitions.
constexpr int kMaxRecords = 32767;
constexpr int kMaxDataRecords = kMaxRecords - 4;

inline uint16_t Get16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
inline uint32_t Get32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
inline void Put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}
inline void Put32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

// The category of a recognised attribute byte (0x01..0x06 or 0x41..0x46), else 0.
inline uint8_t CategoryOf(uint8_t attribute) {
    const uint8_t cat = attribute & ~kCatFlag;
    return cat >= 1 && cat <= 6 ? cat : 0;
}

}  // namespace tabellan::pdb
