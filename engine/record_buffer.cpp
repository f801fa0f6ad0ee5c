#include "record_buffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace tabellan {

// --- CRecordBuffer -----------------------------------------------------------

// Sorts and filters move tens of thousands of buffers: they stay small.
static_assert(sizeof(CRecordBuffer) <= 32);

namespace {

// Room a view gets beyond what it needs when it grows into own storage: a
// record mostly grows by a field or two.
constexpr size_t kViewGrowthRoom = 16;

uint8_t* AllocateBytes(size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    return static_cast<uint8_t*>(p);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TABELLAN_AVX2_SCAN 1
// 64 bytes a step, with no branch on what they hold: where a record's bytes
// are checked as a whole, the early stop of memchr only costs a mispredicted
// branch per record. The last 32 bytes are looked at once more, so that no
// byte needs a step of its own.
using V32 = uint8_t __attribute__((vector_size(32)));

__attribute__((target("avx2"), always_inline)) inline V32 RecordEnds32(const uint8_t* at) {
    V32 v;
    std::memcpy(&v, at, sizeof(v));
    return (V32)(v == kRecordEnd);
}

__attribute__((target("avx2"))) bool HasRecordEndAvx2(const uint8_t* data, size_t size) {
    V32 seen = RecordEnds32(data + size - 32);
    size_t i = 0;
    for (; i + 64 <= size; i += 64)
        seen |= RecordEnds32(data + i) | RecordEnds32(data + i + 32);
    if (i + 32 <= size)
        seen |= RecordEnds32(data + i);
    uint64_t words[4];
    std::memcpy(words, &seen, sizeof(words));
    return (words[0] | words[1] | words[2] | words[3]) != 0;
}

bool CpuHasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#endif

}  // namespace

bool HasRecordEnd(const uint8_t* data, size_t size) {
#ifdef TABELLAN_AVX2_SCAN
    static const bool avx2 = CpuHasAvx2();
    if (avx2 && size >= 32)
        return HasRecordEndAvx2(data, size);
#endif
    return std::memchr(data, kRecordEnd, size) != nullptr;
}

size_t CRecordBuffer::Grown(size_t needed) const {
    if (m_block)
        return needed + kViewGrowthRoom;
    return std::max({needed, 2 * m_capacity, size_t{16}});
}

void CRecordBuffer::Reallocate(size_t capacity) {
    if (!m_block) {
        void* p = std::realloc(m_data, capacity ? capacity : 1);
        if (!p)
            throw std::bad_alloc();
        m_data = static_cast<uint8_t*>(p);
        m_capacity = capacity;
        return;
    }
    // A view moves into own storage; the block loses this reference.
    uint8_t* own = AllocateBytes(capacity);
    if (m_size)
        std::memcpy(own, m_data, m_size);
    CByteBlock::Release(m_block);
    m_block = nullptr;
    m_data = own;
    m_capacity = capacity;
}

void CRecordBuffer::AssignBytes(const uint8_t* bytes, size_t count) {
    if (count <= m_capacity && !m_block) {
        if (count)
            std::memmove(m_data, bytes, count);
        m_size = count;
        return;
    }
    uint8_t* own = AllocateBytes(count);
    std::memcpy(own, bytes, count);
    Free();
    m_data = own;
    m_size = m_capacity = count;
    m_block = nullptr;
}

CRecordBuffer::iterator CRecordBuffer::InsertBytes(const_iterator pos, const uint8_t* bytes,
                                                   size_t count) {
    const auto at = static_cast<size_t>(pos - m_data);
    if (count == 0)
        return m_data + at;
    if (m_size > 0 && bytes >= m_data && bytes < m_data + m_size) {
        // Bytes of this buffer: copied first, as moving the tail or the
        // storage would change them.
        const std::vector<uint8_t> copy(bytes, bytes + count);
        return InsertBytes(pos, copy.data(), count);
    }
    if (m_size + count > m_capacity || m_block)
        Reallocate(Grown(m_size + count));
    std::memmove(m_data + at + count, m_data + at, m_size - at);
    std::memcpy(m_data + at, bytes, count);
    m_size += count;
    return m_data + at;
}

CRecordBuffer::iterator CRecordBuffer::erase(const_iterator first, const_iterator last) {
    const auto at = static_cast<size_t>(first - m_data);
    const auto count = static_cast<size_t>(last - first);
    if (count) {
        if (m_block)
            Reallocate(m_size);  // a view's bytes stay as they are
        std::memmove(m_data + at, m_data + at + count, m_size - at - count);
        m_size -= count;
    }
    return m_data + at;
}

void CRecordBuffer::resize(size_t size, uint8_t byte) {
    if (size > m_capacity || (m_block && size > m_size))
        Reallocate(Grown(size));
    if (size > m_size)
        std::memset(m_data + m_size, byte, size - m_size);
    m_size = size;
}

void CRecordBuffer::shrink_to_fit() {
    if (m_block || m_capacity == m_size)
        return;
    if (m_size == 0) {
        std::free(m_data);
        m_data = nullptr;
        m_capacity = 0;
        return;
    }
    Reallocate(m_size);
}

void CRecordBuffer::Free() noexcept {
    if (m_block)
        CByteBlock::Release(m_block);
    else
        std::free(m_data);
}

// --- Entries -----------------------------------------------------------------

bool FindBodyEntry(std::string_view body, int index, std::string_view& text) {
    // body[0] is the lead byte; entries follow.
    size_t p = 1;
    const size_t n = body.size();
    while (p < n) {
        const auto idx = static_cast<uint8_t>(body[p]);
        if (idx == kRecordEnd)
            return false;
        ++p;
        // The text ends at its 0x00; a body cut short (no 0x00 before 0xFF
        // or the end) ends the text there.
        const void* zero = std::memchr(body.data() + p, 0, n - p);
        size_t end = zero ? static_cast<size_t>(static_cast<const char*>(zero) - body.data()) : n;
        if (const void* ff = std::memchr(body.data() + p, 0xFF, end - p))
            end = static_cast<size_t>(static_cast<const char*>(ff) - body.data());
        if (idx == index) {
            text = body.substr(p, end - p);
            return true;
        }
        if (end < n && body[end] == '\0')
            ++end;
        p = end;
    }
    return false;
}

bool FindRecordEntry(const CRecordBuffer& buffer, int index, std::string_view& text) {
    const char* data = reinterpret_cast<const char*>(buffer.data());
    const size_t n = buffer.size();
    size_t p = 2;  // category and lead bytes
    while (p < n) {
        const auto idx = static_cast<uint8_t>(data[p]);
        if (idx == kRecordEnd)
            return false;
        ++p;
        // Every text of a well-formed buffer ends with 0x00 before the 0xFF.
        const size_t end = FindZero(buffer.data(), p, n - 1);
        if (idx == index) {
            text = std::string_view(data + p, end - p);
            return true;
        }
        p = end + 1;
    }
    return false;
}

void SplitRecordEntries(const CRecordBuffer& buffer, int count,
                        std::vector<std::string_view>& texts, std::vector<bool>& present) {
    texts.assign(static_cast<size_t>(std::max(count, 0)), std::string_view());
    present.assign(static_cast<size_t>(std::max(count, 0)), false);
    const char* data = reinterpret_cast<const char*>(buffer.data());
    const size_t n = buffer.size();
    size_t p = 2;  // category and lead bytes
    while (p < n) {
        const auto idx = static_cast<uint8_t>(data[p]);
        if (idx == kRecordEnd)
            break;
        ++p;
        // A well-formed buffer closes every text with 0x00 before its 0xFF.
        const size_t end = FindZero(buffer.data(), p, n - 1);
        // The first entry of an index is the one a lookup finds.
        if (idx < count && !present[idx]) {
            texts[idx] = std::string_view(data + p, end - p);
            present[idx] = true;
        }
        p = end + 1;
    }
}

bool RecordEntriesClosedByWalk(const uint8_t* data, size_t n) {
    if (n <= 2)
        return true;
    // A last byte other than 0x00 is a text's last character or an index
    // byte: either way one 0x00 completes the record.
    if (data[n - 1] != 0)
        return false;
    // "X 00" with X not 0x00 is a closed text. Only "00 00" is ambiguous (an
    // index 0 after a closed text, or an empty text of index 0): walk.
    if (n >= 4 && data[n - 2] != 0)
        return true;
    size_t p = 2;
    while (p < n) {
        ++p;  // the index byte
        const void* zero = p < n ? std::memchr(data + p, 0, n - p) : nullptr;
        if (!zero)
            return false;
        p = static_cast<size_t>(static_cast<const uint8_t*>(zero) - data) + 1;
    }
    return true;
}

void CloseRecordEntries(CRecordBuffer& buffer) {
    if (!RecordEntriesClosed(buffer.data(), buffer.size()))
        buffer.push_back(0);
}

bool IsWellFormedRecord(const CRecordBuffer& buffer) {
    const size_t n = buffer.size();
    if (n < 3 || buffer[n - 1] != kRecordEnd || buffer[1] != 0)
        return false;
    if (std::memchr(buffer.data(), kRecordEnd, n - 1) != nullptr)
        return false;
    // Every entry is an index byte and a text closed by 0x00, ending
    // exactly at the end marker.
    size_t p = 2;
    while (p < n - 1) {
        ++p;
        const void* zero = p < n - 1 ? std::memchr(buffer.data() + p, 0, n - 1 - p) : nullptr;
        if (!zero)
            return false;
        p = static_cast<size_t>(static_cast<const uint8_t*>(zero) - buffer.data()) + 1;
    }
    return p == n - 1;
}

CRecordBuilder::CRecordBuilder(uint8_t category, size_t reserve) {
    m_buffer.reserve(reserve);
    m_buffer.push_back(category);
    m_buffer.push_back(0);
}

void CRecordBuilder::Add(int index, std::string_view text) {
    if (index < 0 || index >= kRecordEnd)
        return;  // not representable: 0xFF is the end marker
    uint8_t* out = Grow(text.size() + 2);
    *out++ = static_cast<uint8_t>(index);
    for (unsigned char c : text)
        *out++ = c == 0 || c == kRecordEnd ? '?' : c;
    *out = 0;
}

void CRecordBuilder::AddTrusted(int index, std::string_view text) {
    if (index < 0 || index >= kRecordEnd)
        return;
    uint8_t* out = Grow(text.size() + 2);
    *out++ = static_cast<uint8_t>(index);
    if (!text.empty())
        std::memcpy(out, text.data(), text.size());
    out[text.size()] = 0;
}

uint8_t* CRecordBuilder::Grow(size_t bytes) {
    const size_t at = m_buffer.size();
    if (m_buffer.capacity() < at + bytes)
        m_buffer.reserve(std::max(2 * m_buffer.capacity(), at + bytes));
    m_buffer.resize(at + bytes);
    return m_buffer.data() + at;
}

void CRecordBuilder::FinishInto(CRecordBuffer& target, uint8_t nextCategory) {
    m_buffer.push_back(kRecordEnd);
    // The target's storage becomes the builder's for the next record.
    target.swap(m_buffer);
    m_buffer.clear();
    m_buffer.push_back(nextCategory);
    m_buffer.push_back(0);
}

CRecordBuffer CRecordBuilder::Finish() {
    m_buffer.push_back(kRecordEnd);
    CRecordBuffer out = std::move(m_buffer);
    m_buffer.clear();
    return out;
}

}  // namespace tabellan
