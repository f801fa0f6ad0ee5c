#include "byte_block.h"

#include <sys/mman.h>

#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define TABELLAN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TABELLAN_ASAN 1
#endif
#endif

namespace tabellan {

namespace {

// The block's own fields come first in its memory; the bytes follow on a
// cache line of their own.
constexpr size_t kHeaderBytes = 64;
static_assert(sizeof(CByteBlock) <= kHeaderBytes);

#ifdef TABELLAN_ASAN
// The sanitizer watches heap memory only: every block comes from the heap.
constexpr bool kUseMappings = false;
#else
constexpr bool kUseMappings = true;
#endif

size_t RoundUp(size_t n, size_t to) {
    return (n + to - 1) / to * to;
}

// An anonymous mapping of `length` bytes (a multiple of the huge-page size)
// aligned to the huge-page size, of which the huge pages that `used` bytes
// fill are advised for huge pages; null on failure. The part of a last
// huge page that the bytes do not fill keeps small pages, so that the
// memory resident is what the bytes need (a huge page is made resident
// whole at its first touch).
void* MapAligned(size_t length, size_t used) {
    const size_t slack = CByteBlock::kHugePageSize;
    void* raw =
        ::mmap(nullptr, length + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    auto* begin = static_cast<uint8_t*>(raw);
    const auto address = reinterpret_cast<uintptr_t>(begin);
    uint8_t* aligned = begin + (RoundUp(address, slack) - address);
    // Give back what lies outside the aligned range.
    if (aligned > begin)
        ::munmap(begin, static_cast<size_t>(aligned - begin));
    uint8_t* const end = begin + length + slack;
    if (aligned + length < end)
        ::munmap(aligned + length, static_cast<size_t>(end - (aligned + length)));
    // Advice only: without transparent huge pages the block still works.
    if (const size_t whole = used / slack * slack; whole > 0)
        ::madvise(aligned, whole, MADV_HUGEPAGE);
    return aligned;
}

// The mapping of the last large block freed, kept for the next one: loading
// a database again, or another of its size, then costs no page faults and
// no clearing of fresh pages by the system. Its pages are given to the
// system as free (MADV_FREE), which takes them back when it needs memory and
// otherwise leaves them in place.
class CSpareMapping {
public:
    // A kept mapping of at least `length` bytes (and not far more), or null.
    void* Take(size_t length, size_t& mapped) {
        FinishPreparing();
        void* memory = nullptr;
        size_t held = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            std::swap(memory, m_memory);
            std::swap(held, m_length);
        }
        if (memory && held >= length && held <= 2 * length) {
            mapped = held;
            return memory;
        }
        if (memory)
            ::munmap(memory, held);
        return nullptr;
    }
    // Keeps the mapping, or unmaps it when one is kept already.
    void Give(void* memory, size_t length) {
        ::madvise(memory, length, MADV_FREE);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_memory) {
                m_memory = memory;
                m_length = length;
                return;
            }
        }
        ::munmap(memory, length);
    }
    // Maps `length` bytes on another thread, makes the first `used` of them
    // resident and keeps the mapping in place of any other. One at a time.
    void Prepare(size_t length, size_t used) {
        std::lock_guard<std::mutex> lock(m_preparingMutex);
        if (m_preparing.joinable())
            return;
        try {
            m_preparing = std::thread([this, length, used] {
                void* memory = MapAligned(length, used);
                if (!memory)
                    return;
                // A write to each page makes it resident (a read would map the
                // shared zero page).
                auto* bytes = static_cast<volatile uint8_t*>(memory);
                const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
                for (size_t i = 0; i < used; i += page)
                    bytes[i] = 0;
                void* old = nullptr;
                size_t oldLength = 0;
                {
                    std::lock_guard<std::mutex> keep(m_mutex);
                    std::swap(old, m_memory);
                    std::swap(oldLength, m_length);
                    m_memory = memory;
                    m_length = length;
                }
                if (old)
                    ::munmap(old, oldLength);
            });
        } catch (const std::system_error&) {
            // No thread: the block is made when it is allocated.
        }
    }

private:
    void FinishPreparing() {
        std::thread preparing;
        {
            std::lock_guard<std::mutex> lock(m_preparingMutex);
            std::swap(preparing, m_preparing);
        }
        if (preparing.joinable())
            preparing.join();
    }

    std::mutex m_preparingMutex;
    std::thread m_preparing;
    std::mutex m_mutex;
    void* m_memory = nullptr;
    size_t m_length = 0;
};

CSpareMapping& Spare() {
    // Never destroyed: blocks may be released while the program ends.
    static CSpareMapping* const spare = new CSpareMapping();
    return *spare;
}

}  // namespace

CByteBlock::CRef CByteBlock::Allocate(size_t size) noexcept {
    if (size > SIZE_MAX / 2 - kHeaderBytes - kHugePageSize)
        return {};
    void* memory = nullptr;
    size_t mapped = 0;
    if (kUseMappings && size >= kHugePageSize) {
        const size_t length = RoundUp(kHeaderBytes + size, kHugePageSize);
        memory = Spare().Take(length, mapped);
        if (!memory) {
            memory = MapAligned(length, kHeaderBytes + size);
            mapped = memory ? length : 0;
        }
    }
    if (!memory)
        memory = std::malloc(kHeaderBytes + size);
    if (!memory)
        return {};
    uint8_t* const data = static_cast<uint8_t*>(memory) + kHeaderBytes;
    return CRef(new (memory) CByteBlock(data, size, mapped));
}

void CByteBlock::Prepare(size_t size) noexcept {
    if (!kUseMappings || size < kHugePageSize || size > SIZE_MAX / 2 - kHeaderBytes - kHugePageSize)
        return;
    Spare().Prepare(RoundUp(kHeaderBytes + size, kHugePageSize), kHeaderBytes + size);
}

void CByteBlock::Release(CByteBlock* block, size_t count) noexcept {
    if (!block || count == 0)
        return;
    if (block->m_refs.fetch_sub(count, std::memory_order_acq_rel) != count)
        return;
    const size_t mapped = block->m_mappedBytes;
    block->~CByteBlock();
    if (mapped)
        Spare().Give(block, mapped);
    else
        std::free(block);
}

}  // namespace tabellan
