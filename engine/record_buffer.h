#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace tabellan {

// The in-memory form of one data record: a category byte (2 visible,
// 3 filtered out), the lead byte 0x00, then for each field its index byte,
// its text in the code page and 0x00, ending with 0xFF:
//
//   [category] 00 ([index] [text…] 00)* FF
//
// Invariant kept by every producer (the reader, CRecordBuilder): the buffer
// ends with 00 FF and holds no other 0xFF, so walking the entries never
// leaves it (IsWellFormedRecord).
using CRecordBuffer = std::vector<uint8_t>;

constexpr uint8_t kRecordVisible = 2;
constexpr uint8_t kRecordFilteredOut = 3;
constexpr uint8_t kRecordEnd = 0xFF;

// The position of the first 0x00 in data[from, size), or size when there is
// none. Entry texts are short, so eight bytes at a time without a call beats
// memchr's setup; long texts go to memchr.
inline size_t FindZero(const uint8_t* data, size_t from, size_t size) {
    size_t p = from;
    if constexpr (std::endian::native == std::endian::little) {
        for (int words = 0; words < 4 && p + 8 <= size; ++words, p += 8) {
            uint64_t v;
            std::memcpy(&v, data + p, 8);
            const uint64_t zero = (v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull;
            if (zero)
                return p + static_cast<size_t>(std::countr_zero(zero) / 8);
        }
        if (p + 8 <= size) {
            const void* z = std::memchr(data + p, 0, size - p);
            return z ? static_cast<size_t>(static_cast<const uint8_t*>(z) - data) : size;
        }
    }
    while (p < size && data[p] != 0)
        ++p;
    return p;
}

// Finds entry `index` of a record body (the bytes from the lead byte to the
// end marker; for a buffer, everything after the category byte). Returns
// false when the body has no such entry.
bool FindBodyEntry(std::string_view body, int index, std::string_view& text);
// The same on a well-formed record buffer (IsWellFormedRecord), faster.
bool FindRecordEntry(const CRecordBuffer& buffer, int index, std::string_view& text);
// All entries of a record at once: texts[i] is the text of entry i (the
// first entry of that index, as FindRecordEntry finds it) and present[i]
// says whether the record has one, for i below count.
void SplitRecordEntries(const CRecordBuffer& buffer, int count,
                        std::vector<std::string_view>& texts, std::vector<bool>& present);
// Completes a buffer that holds a category byte, a lead byte and entries
// but no end marker yet, as a body cut short may leave it: a last text
// without its 0x00 (or an index byte without a text) gets one.
void CloseRecordEntries(CRecordBuffer& buffer);
// True for [category] 00 (index text 00)* FF with no other 0xFF: the shape every
// buffer held by a database has.
bool IsWellFormedRecord(const CRecordBuffer& buffer);
// Number of bytes before the first 0xFF (the whole span when there is none).
size_t MeasureRecord(const uint8_t* data, size_t size);

// Builds a record buffer entry by entry. Bytes 0x00 and 0xFF inside a text
// are replaced by '?' so that the buffer stays well-formed.
class CRecordBuilder {
public:
    explicit CRecordBuilder(uint8_t category, size_t reserve = 64);
    void Add(int index, std::string_view text);
    // The same for a text taken from a well-formed record (no 0x00 or 0xFF).
    void AddTrusted(int index, std::string_view text);
    // Finishes the buffer; the builder is empty afterwards.
    CRecordBuffer Finish();
    // Finishes into an existing buffer, without a copy, and starts the
    // builder over with the given category, in the storage the buffer had
    // (for rebuilding many records).
    void FinishInto(CRecordBuffer& target, uint8_t nextCategory);

private:
    // Appends `bytes` bytes and returns where they start.
    uint8_t* Grow(size_t bytes);

    CRecordBuffer m_buffer;
};

}  // namespace tabellan
