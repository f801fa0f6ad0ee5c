#include "record_buffer.h"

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
        size_t end = p;
        while (end < n && body[end] != '\0' && static_cast<uint8_t>(body[end]) != kRecordEnd)
            ++end;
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
    m_buffer.push_back(static_cast<uint8_t>(index));
    for (char c : text) {
        const auto b = static_cast<uint8_t>(c);
        m_buffer.push_back(b == 0 || b == kRecordEnd ? '?' : b);
    }
    m_buffer.push_back(0);
}

CRecordBuffer CRecordBuilder::Finish() {
    m_buffer.push_back(kRecordEnd);
    CRecordBuffer out = std::move(m_buffer);
    m_buffer.clear();
    return out;
}

}  // namespace tabellan
