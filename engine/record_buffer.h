#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <vector>

#include "byte_block.h"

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
//
// The bytes lie either in storage of the buffer's own, or in a part of a
// shared block (the file as it was loaded, CByteBlock) that the buffer
// views and keeps alive: a buffer never dangles, whatever happens to the
// database it came from. No two buffers view the same bytes. Of a view's
// bytes only the category byte is ever written in place (filter and
// show-all): any other change (an assignment, an insertion, an erasure,
// growth) first copies the bytes into own storage. So the bytes after the
// category byte of a view stay as they were made for as long as its block
// lives, and a holder of the block may keep them by reference in place of a
// copy (the undo history's base does, ViewedBytesStay).
//
// Value semantics as a std::vector<uint8_t>: a copy is a deep copy (into
// own storage, or into the target's own storage where the bytes fit), a
// move takes the storage along, a view included. A view's capacity is the
// part it views.
// Iterators and references are invalidated as a vector's are.
//
// Thread-safety: as a std::vector; buffers viewing one block may be used
// and dropped from different threads.
class CRecordBuffer {
public:
    using value_type = uint8_t;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using reference = uint8_t&;
    using const_reference = const uint8_t&;
    using pointer = uint8_t*;
    using const_pointer = const uint8_t*;
    using iterator = uint8_t*;
    using const_iterator = const uint8_t*;

    CRecordBuffer() noexcept = default;
    CRecordBuffer(std::initializer_list<uint8_t> bytes) {
        AssignBytes(bytes.begin(), bytes.size());
    }
    template <std::input_iterator It>
    CRecordBuffer(It first, It last) {
        assign(first, last);
    }
    CRecordBuffer(const CRecordBuffer& other) { AssignBytes(other.m_data, other.m_size); }
    CRecordBuffer(CRecordBuffer&& other) noexcept
        : m_data(other.m_data),
          m_size(other.m_size),
          m_capacity(other.m_capacity),
          m_block(other.m_block) {
        other.m_data = nullptr;
        other.m_size = other.m_capacity = 0;
        other.m_block = nullptr;
    }
    CRecordBuffer& operator=(const CRecordBuffer& other) {
        if (this != &other)
            AssignBytes(other.m_data, other.m_size);
        return *this;
    }
    CRecordBuffer& operator=(CRecordBuffer&& other) noexcept {
        CRecordBuffer taken(std::move(other));
        swap(taken);
        return *this;
    }
    CRecordBuffer& operator=(std::initializer_list<uint8_t> bytes) {
        AssignBytes(bytes.begin(), bytes.size());
        return *this;
    }
    ~CRecordBuffer() {
        if (m_data || m_block)
            Free();
    }

    // A buffer viewing [data, data + size) of `block`, which it keeps alive.
    // REQUIRES: the bytes lie in the block and no other buffer views any of
    // them. View takes a reference to the block; the constructor with
    // kAdoptView takes over one that the caller took for it
    // (CByteBlock::Retain), so that a loader making thousands of views counts
    // them once, and builds each in place.
    static CRecordBuffer View(CByteBlock& block, uint8_t* data, size_t size) noexcept {
        block.Retain(1);
        return CRecordBuffer(kAdoptView, block, data, size);
    }
    struct CAdoptView {};
    static constexpr CAdoptView kAdoptView{};
    CRecordBuffer(CAdoptView, CByteBlock& block, uint8_t* data, size_t size) noexcept
        : m_data(data), m_size(size), m_capacity(size), m_block(&block) {}
    // True while the bytes lie in a shared block; the block, or null.
    bool IsView() const { return m_block != nullptr; }
    const CByteBlock* Block() const { return m_block; }
    // A counted reference to the viewed block (empty for own storage): while
    // it is held, the bytes after the category byte stay readable and
    // unchanged at data(), whatever happens to the buffer.
    CByteBlock::CRef ShareBlock() const { return m_block ? m_block->Share() : CByteBlock::CRef(); }

    uint8_t* data() { return m_data; }
    const uint8_t* data() const { return m_data; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    size_t capacity() const { return m_capacity; }
    // REQUIRES: i < size().
    uint8_t& operator[](size_t i) { return m_data[i]; }
    const uint8_t& operator[](size_t i) const { return m_data[i]; }
    iterator begin() { return m_data; }
    iterator end() { return m_data + m_size; }
    const_iterator begin() const { return m_data; }
    const_iterator end() const { return m_data + m_size; }
    const_iterator cbegin() const { return m_data; }
    const_iterator cend() const { return m_data + m_size; }
    // REQUIRES: not empty.
    uint8_t& front() { return m_data[0]; }
    const uint8_t& front() const { return m_data[0]; }
    uint8_t& back() { return m_data[m_size - 1]; }
    const uint8_t& back() const { return m_data[m_size - 1]; }

    void push_back(uint8_t byte) {
        if (m_size == m_capacity || m_block)
            Reallocate(Grown(m_size + 1));
        m_data[m_size++] = byte;
    }
    // REQUIRES: not empty.
    void pop_back() { --m_size; }
    // Inserts before `pos` and returns where the first inserted byte is.
    iterator insert(const_iterator pos, uint8_t byte) { return InsertBytes(pos, &byte, 1); }
    template <std::input_iterator It>
    iterator insert(const_iterator pos, It first, It last) {
        if constexpr (IsByteRange<It>) {
            const auto count = static_cast<size_t>(std::distance(first, last));
            return InsertBytes(pos, count ? ToBytes(std::to_address(first)) : nullptr, count);
        } else {
            const std::vector<uint8_t> bytes(first, last);
            return InsertBytes(pos, bytes.data(), bytes.size());
        }
    }
    // Removes [first, last) and returns where the byte after them now is.
    iterator erase(const_iterator first, const_iterator last);
    iterator erase(const_iterator pos) { return erase(pos, pos + 1); }
    // New bytes are `byte` (zero by default).
    void resize(size_t size, uint8_t byte = 0);
    void reserve(size_t capacity) {
        if (capacity > m_capacity)
            Reallocate(capacity);
    }
    // Keeps the storage, as a vector does.
    void clear() { m_size = 0; }
    // Own storage of exactly size() bytes (a view stays as it is).
    void shrink_to_fit();
    void swap(CRecordBuffer& other) noexcept {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
        std::swap(m_block, other.m_block);
    }
    friend void swap(CRecordBuffer& a, CRecordBuffer& b) noexcept { a.swap(b); }
    template <std::input_iterator It>
    void assign(It first, It last) {
        if constexpr (IsByteRange<It>) {
            const auto count = static_cast<size_t>(std::distance(first, last));
            AssignBytes(count ? ToBytes(std::to_address(first)) : nullptr, count);
        } else {
            const std::vector<uint8_t> bytes(first, last);
            AssignBytes(bytes.data(), bytes.size());
        }
    }
    void assign(std::initializer_list<uint8_t> bytes) { AssignBytes(bytes.begin(), bytes.size()); }

    friend bool operator==(const CRecordBuffer& a, const CRecordBuffer& b) {
        return a.m_size == b.m_size &&
               (a.m_size == 0 || std::memcmp(a.m_data, b.m_data, a.m_size) == 0);
    }

private:
    // Iterators over contiguous bytes, whose ranges are copied at once.
    template <typename It>
    static constexpr bool IsByteRange =
        std::contiguous_iterator<It> &&
        sizeof(std::iter_value_t<It>) == 1 && std::is_trivially_copyable_v<std::iter_value_t<It>>;
    template <typename T>
    static const uint8_t* ToBytes(const T* p) {
        return reinterpret_cast<const uint8_t*>(p);
    }

    // The capacity to grow to for at least `needed` bytes.
    size_t Grown(size_t needed) const;
    // Own storage of `capacity` bytes (at least size()) holding the bytes.
    void Reallocate(size_t capacity);
    // The bytes become a copy of [bytes, bytes + count), which may lie in
    // this buffer.
    void AssignBytes(const uint8_t* bytes, size_t count);
    iterator InsertBytes(const_iterator pos, const uint8_t* bytes, size_t count);
    void Free() noexcept;

    uint8_t* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
    CByteBlock* m_block = nullptr;  // set for a view
};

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
// True when CloseRecordEntries would leave [data, data + size) as it is.
// The second form decides by walking the entries; the first decides the
// usual ends at once.
bool RecordEntriesClosedByWalk(const uint8_t* data, size_t size);
inline bool RecordEntriesClosed(const uint8_t* data, size_t size) {
    // "X 00" with X not 0x00 ends a closed text, the usual end.
    if (size >= 4 && data[size - 1] == 0 && data[size - 2] != 0)
        return true;
    return RecordEntriesClosedByWalk(data, size);
}
// True for [category] 00 (index text 00)* FF with no other 0xFF: the shape every
// buffer held by a database has.
bool IsWellFormedRecord(const CRecordBuffer& buffer);
// True when any of [data, data + size) is 0xFF.
bool HasRecordEnd(const uint8_t* data, size_t size);
// Number of bytes before the first 0xFF (the whole span when there is none).
// A record in a file as written ends its span with its only 0xFF: that is
// checked first, by a look at every byte that does not stop at the first.
inline size_t MeasureRecord(const uint8_t* data, size_t size) {
    if (size > 0 && data[size - 1] == kRecordEnd && !HasRecordEnd(data, size - 1))
        return size - 1;
    const void* end = std::memchr(data, kRecordEnd, size);
    return end ? static_cast<size_t>(static_cast<const uint8_t*>(end) - data) : size;
}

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
