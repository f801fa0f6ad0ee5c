#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace tabellan {

// A block of bytes of fixed size shared by reference count: a whole file
// as it was read, whose records view their parts of it (CRecordBuffer).
// Allocate leaves the bytes uninitialised; large blocks lie in 2 MiB-aligned
// memory advised for transparent huge pages, so that filling them costs a
// few page faults instead of thousands.
//
// The size never changes once the block is shared (Shrink comes first).
// The bytes may be written by whoever has the right to that part: the one
// holder of an unshared block, a holder in the parts no record views yet,
// or the single record that views a part, in its category byte only
// (CRecordBuffer), so that a record's other bytes may be kept by reference.
//
// Thread-safety: references may be taken and dropped from any thread.
class CByteBlock {
public:
    // Blocks from this size on get huge-page memory.
    static constexpr size_t kHugePageSize = size_t{2} << 20;

    // A counted reference to a block; empty by default. Moving takes the
    // reference along, copying takes another one.
    class CRef {
    public:
        CRef() = default;
        CRef(const CRef& other) noexcept : m_block(other.m_block) {
            if (m_block)
                m_block->Retain(1);
        }
        CRef(CRef&& other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
        CRef& operator=(CRef other) noexcept {
            CByteBlock* const held = m_block;
            m_block = other.m_block;
            other.m_block = held;
            return *this;
        }
        ~CRef() { CByteBlock::Release(m_block); }

        CByteBlock* Get() const { return m_block; }
        CByteBlock* operator->() const { return m_block; }
        CByteBlock& operator*() const { return *m_block; }
        explicit operator bool() const { return m_block != nullptr; }

    private:
        friend class CByteBlock;
        explicit CRef(CByteBlock* adopted) : m_block(adopted) {}
        CByteBlock* m_block = nullptr;
    };

    // A block of `size` uninitialised bytes with one reference, or an empty
    // reference when the memory cannot be had.
    static CRef Allocate(size_t size) noexcept;
    // Makes the memory of a block of `size` bytes ready on another thread
    // (mapped, its pages made resident) for an Allocate of that size to
    // come, which takes it, waiting for it to be ready: a file to be read
    // once the caller has done other work costs no page faults then. Nothing
    // for blocks below the huge-page size, or when blocks come from the heap.
    static void Prepare(size_t size) noexcept;

    CByteBlock(const CByteBlock&) = delete;
    CByteBlock& operator=(const CByteBlock&) = delete;

    uint8_t* Data() { return m_data; }
    const uint8_t* Data() const { return m_data; }
    size_t Size() const { return m_size; }
    // Forgets the bytes from `size` on (a file that shrank while it was
    // read). REQUIRES: size <= Size(); the block is not shared yet.
    void Shrink(size_t size) {
        if (size < m_size)
            m_size = size;
    }
    // True when the block lies in memory advised for huge pages.
    bool InHugePages() const { return m_mappedBytes != 0; }

    // For holders that keep a plain pointer (CRecordBuffer): Retain takes
    // `count` more references; Release drops `count` of them and frees the
    // block with the last one. Release of null does nothing.
    void Retain(size_t count) noexcept { m_refs.fetch_add(count, std::memory_order_relaxed); }
    // One more counted reference to this block.
    CRef Share() noexcept {
        Retain(1);
        return CRef(this);
    }
    static void Release(CByteBlock* block, size_t count = 1) noexcept;

private:
    CByteBlock(uint8_t* data, size_t size, size_t mappedBytes)
        : m_data(data), m_size(size), m_mappedBytes(mappedBytes) {}
    ~CByteBlock() = default;

    std::atomic<size_t> m_refs{1};
    uint8_t* m_data;
    size_t m_size;
    size_t m_mappedBytes;  // the mapping's length for huge-page memory, else 0
};

}  // namespace tabellan
