/*
 * Remembers converted texts in a hash table with one entry per slot: Keep overwrites whatever
 * shares the slot, so Find may miss a key kept earlier.
 */
#include "csv_text_memo.h"

#include <cstdint>

namespace tabellan {

// At least one slot, because SlotOf takes the hash modulo their number.
CCsvTextMemo::CCsvTextMemo(size_t slots) : m_slots(slots ? slots : 1) {}

size_t CCsvTextMemo::SlotOf(std::string_view key) const {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : key)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash % m_slots.size();
}

const std::string* CCsvTextMemo::Find(std::string_view key) const {
    const CSlot& slot = m_slots[SlotOf(key)];
    // The used flag keeps an unfilled slot from matching an empty key.
    return slot.used && slot.key == key ? &slot.text : nullptr;
}

const std::string& CCsvTextMemo::Keep(std::string_view key, std::string_view text) {
    CSlot& slot = m_slots[SlotOf(key)];
    slot.used = true;
    slot.key.assign(key);
    slot.text.assign(text);
    return slot.text;
}

}  // namespace tabellan
