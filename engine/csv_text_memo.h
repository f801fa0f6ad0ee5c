#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tabellan {

// Texts worked out once for each distinct key and kept, one per slot of a
// small table chosen by the key's hash (a later key of the same slot takes
// it over). For the values of a CSV column that repeat again and again
// (Checkbox, Time), whose conversion costs far more than a look-up.
class CCsvTextMemo {
public:
    explicit CCsvTextMemo(size_t slots = 2048);
    virtual ~CCsvTextMemo() = default;

    // The text kept for `key`, or null.
    const std::string* Find(std::string_view key) const;
    // Keeps `text` for `key` and returns the kept copy.
    const std::string& Keep(std::string_view key, std::string_view text);

private:
    struct CSlot {
        bool used = false;
        std::string key;
        std::string text;
    };
    size_t SlotOf(std::string_view key) const;

    std::vector<CSlot> m_slots;
};

}  // namespace tabellan
