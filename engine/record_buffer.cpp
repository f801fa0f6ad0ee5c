#include "record_buffer.h"

#include <algorithm>
#include <cstring>

namespace tabellan {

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

void CloseRecordEntries(CRecordBuffer& buffer) {
    const size_t n = buffer.size();
    if (n <= 2)
        return;
    // A last byte other than 0x00 is a text's last character or an index
    // byte: either way one 0x00 completes the record.
    if (buffer[n - 1] != 0) {
        buffer.push_back(0);
        return;
    }
    // "X 00" with X not 0x00 is a closed text. Only "00 00" is ambiguous (an
    // index 0 after a closed text, or an empty text of index 0): walk.
    if (n >= 4 && buffer[n - 2] != 0)
        return;
    size_t p = 2;
    while (p < buffer.size()) {
        ++p;  // the index byte
        const void* zero =
            p < buffer.size() ? std::memchr(buffer.data() + p, 0, buffer.size() - p) : nullptr;
        if (!zero) {
            buffer.push_back(0);
            return;
        }
        p = static_cast<size_t>(static_cast<const uint8_t*>(zero) - buffer.data()) + 1;
    }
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

size_t MeasureRecord(const uint8_t* data, size_t size) {
    const void* end = std::memchr(data, kRecordEnd, size);
    return end ? static_cast<size_t>(static_cast<const uint8_t*>(end) - data) : size;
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
